/*
 * Replaces the C allocation functions and the global operator new and delete, each passing the
 * work to glibc's __libc_ entry points. Each allocating entry hands its return address to note,
 * which counts only while start_heap_count has raised the flag and stop_heap_count has not lowered
 * it. A second count keeps callers whose address lies in the program's own code, between the
 * linker's __executable_start and etext. Frees pass through uncounted.
 */
#include "heap_count.h"

#include <cerrno>
#include <cstddef>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
// The linker's bounds of the program's code.
extern const char __executable_start;
extern const char etext;
}

static volatile int counting = 0;
static volatile long all_allocations = 0;
static volatile long program_allocations = 0;

// The address is that of the allocation's immediate caller, so a malloc made inside a library
// counts as the library's even when game code led to it.
static void note(const void* caller) {
  if (!counting)
    return;
  all_allocations = all_allocations + 1;
  const char* c = static_cast<const char*>(caller);
  if (c >= &__executable_start && c < &etext)
    program_allocations = program_allocations + 1;
}

// Both counts are zeroed before the flag goes up, so one count covers one start-stop span.
void start_heap_count() {
  all_allocations = 0;
  program_allocations = 0;
  counting = 1;
}

HeapCount stop_heap_count() {
  counting = 0;
  return {all_allocations, program_allocations};
}

extern "C" {
void* malloc(size_t size) {
  note(__builtin_return_address(0));
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  note(__builtin_return_address(0));
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  note(__builtin_return_address(0));
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t alignment, size_t size) {
  note(__builtin_return_address(0));
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  note(__builtin_return_address(0));
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  note(__builtin_return_address(0));
  void* p = __libc_memalign(alignment, size);
  // On failure posix_memalign reports ENOMEM and leaves *out untouched.
  if (p == nullptr)
    return ENOMEM;
  *out = p;
  return 0;
}
}

// operator new in the program, so that its callers are seen.
void* operator new(size_t size) {
  note(__builtin_return_address(0));
  // A zero-byte request asks for one byte so the result is not null; a null result becomes
  // std::bad_alloc, as operator new must not return null.
  void* p = __libc_malloc(size != 0 ? size : 1);
  if (p == nullptr)
    throw std::bad_alloc();
  return p;
}
void* operator new[](size_t size) {
  note(__builtin_return_address(0));
  void* p = __libc_malloc(size != 0 ? size : 1);
  if (p == nullptr)
    throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }
