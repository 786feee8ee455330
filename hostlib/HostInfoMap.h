#pragma once
// The extra properties of a host record, under fixed keys beginning with NT_.
#include <map>
#include <string>

namespace hostlib {

class HostInfoMap {
 public:
  using Entries = std::map<std::string, std::string>;

  // A key holds the last value written.
  void Replace(const std::string& key, const std::string& value) {
    entries_.erase(key);
    entries_.emplace(key, value);
  }
  const Entries& entries() const { return entries_; }
  // The value of a key, or "" when it has none.
  std::string value(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? std::string() : it->second;
  }
  bool contains(const std::string& key) const { return entries_.count(key) != 0; }

 private:
  Entries entries_;
};

}  // namespace hostlib
