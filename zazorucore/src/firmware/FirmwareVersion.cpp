#include "firmware/FirmwareVersion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qel::zazorucore {

namespace {

// Families whose 8-character revisions have a numbering of their own and compare as they are.
constexpr std::array<std::string_view, 10> kFamilyPrefixes = {"TSAE", "TOAE", "TPAE", "TZAE", "E8HE",
                                                              "EMHE", "EUHE", "ELHE", "JYAE", "RWAE"};

bool IsFamilyRevision(const std::string& s) {
  if (s.size() != 8) return false;
  return std::find(kFamilyPrefixes.begin(), kFamilyPrefixes.end(), std::string_view(s).substr(0, 4)) !=
         kFamilyPrefixes.end();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Normalises; answers true when the text is final as it stands (no leading-text strip).
bool Normalise(std::string& s, const char* original) {
  if (IsFamilyRevision(s)) return true;
  if (s.size() >= 8 && s.back() == 'A') {
    s = s.substr(0, 1) + "." + s.substr(1, 2) + "." + s.substr(3, 4);
  } else if (s.size() == 8) {
    char seventh = s[6];
    if (seventh == '.' || seventh == 'T' || seventh == 'P') return true;
    if (s.find('.') == std::string::npos)
      s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }),
              s.end());
  }
  if (s.size() == 7 && std::string_view(original).substr(0, 4) == "JYAM") {
    s.erase(0, 4);
    s.insert(2, ".");
  }
  // A short revision c1 c2 c3 c4 reads as c1 c2 . c4: its third character does not count.
  if (s.size() == 4) {
    s.erase(2, 1);
    s.insert(2, ".");
  }
  return false;
}

// Digit runs compare by value; a tie (leading zeros) goes to the plain character order.
int CompareDigitRuns(std::string_view a, std::string_view b) {
  auto significant = [](std::string_view run) {
    size_t first = run.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : run.substr(first);
  };
  std::string_view sa = significant(a), sb = significant(b);
  if (sa.size() != sb.size()) return sa.size() < sb.size() ? -1 : 1;
  if (int c = sa.compare(sb)) return c < 0 ? -1 : 1;
  if (int c = a.compare(b)) return c < 0 ? -1 : 1;
  return 0;
}

size_t DigitRunEnd(const std::vector<char>& v, size_t from) {
  while (from < v.size() && IsDigit(v[from])) ++from;
  return from;
}

int Compare(const std::vector<char>& a, const std::vector<char>& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      size_t ei = DigitRunEnd(a, i), ej = DigitRunEnd(b, j);
      int c = CompareDigitRuns(std::string_view(a.data() + i, ei - i), std::string_view(b.data() + j, ej - j));
      if (c != 0) return c;
      i = ei;
      j = ej;
      continue;
    }
    // Other characters compare as signed bytes.
    signed char ca = static_cast<signed char>(a[i]), cb = static_cast<signed char>(b[j]);
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  bool aLeft = i < a.size(), bLeft = j < b.size();
  if (aLeft == bLeft) return 0;
  return aLeft ? 1 : -1;  // the one that ends first is less
}

}  // namespace

FirmwareVersion::FirmwareVersion(const char* revision) {
  if (revision == nullptr) throw std::logic_error("FirmwareVersion: null revision");
  std::string s = revision;
  if (!Normalise(s, revision)) {
    auto digit = std::find_if(s.begin(), s.end(), IsDigit);
    s.erase(s.begin(), digit);
  }
  version.assign(s.begin(), s.end());
}

bool FirmwareVersion::operator==(const FirmwareVersion& other) const { return version == other.version; }

bool FirmwareVersion::operator<(const FirmwareVersion& other) const { return Compare(version, other.version) < 0; }

bool FirmwareVersion::operator>(const FirmwareVersion& other) const { return Compare(version, other.version) > 0; }

}  // namespace qel::zazorucore
