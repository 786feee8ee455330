#pragma once
#include <locale>
#include <string>

namespace qel::zazorucore {

// Digit grouping for attribute display: groups of three, the standard separator (a comma).
class my_numpunct : public std::numpunct<char> {
 protected:
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace qel::zazorucore
