// Sets an environment variable for as long as it lives, then puts back what was there.
#pragma once

#include <cstdlib>
#include <string>

class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      hadValue_ = true;
      oldValue_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~EnvironmentOverride() {
    if (hadValue_) {
      setenv(name_, oldValue_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  const char* name_;
  bool hadValue_ = false;
  std::string oldValue_;
};
