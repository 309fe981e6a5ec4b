/*
 * Remembers an environment variable's state, changes it, and puts it back when destroyed.
 */
#include "scoped_env.h"

#include <cstdlib>

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // Copied at once: setenv may overwrite what getenv returned.
  const char* old = getenv(name);
  was_set_ = old != nullptr;
  if (was_set_)
    old_value_ = old;
  set(value);
}

ScopedEnv::~ScopedEnv() { set(was_set_ ? old_value_.c_str() : nullptr); }

void ScopedEnv::set(const char* value) {
  if (value != nullptr)
    setenv(name_.c_str(), value, 1);
  else
    unsetenv(name_.c_str());
}
