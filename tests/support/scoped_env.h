// An environment variable set for a while: put back as it was (or unset
// again) when the object goes.
#pragma once
#include <string>

class ScopedEnv {
 public:
  // value nullptr: unset.
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void set(const char* value);

 private:
  std::string name_;
  bool was_set_ = false;
  std::string old_value_;
};
