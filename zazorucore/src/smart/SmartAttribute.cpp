#include "smart/SmartAttribute.h"

#include <sstream>

#include "smart/SmartAttributeCatalog.h"
#include "common/my_numpunct.h"

namespace qel::zazorucore::SmartAttribute {

namespace {

// Writes part `index`, or "?<index>" when the record has fewer parts.
void WritePart(std::ostream& out, const SmartAttributeRecord& r, size_t index) {
  if (index < r.rawParts.size())
    out << r.rawParts[index];
  else
    out << '?' << index;
}

// Expands one placeholder; false for an unknown one, which ends the expansion.
bool Expand(std::ostream& out, char code, const SmartAttributeRecord& r) {
  switch (code) {
    case '!': out << '!'; return true;
    case '0': WritePart(out, r, 0); return true;
    case '1': WritePart(out, r, 1); return true;
    case '2': WritePart(out, r, 2); return true;
    case 'N': out << static_cast<unsigned>(r.normalized); return true;
    case 'W': out << static_cast<unsigned>(r.worst); return true;
    case 'b':
      if (r.rawParts.empty())
        out << "?b";
      else
        out << (r.rawParts[0] != 0 ? "yes" : "no");
      return true;
    default: return false;
  }
}

}  // namespace

std::string FormatValue(const SmartAttributeRecord& record) {
  return ExpandTemplate(SmartAttributeValueTemplate(record.kind), record);
}

std::string ExpandTemplate(const std::string& text, const SmartAttributeRecord& record) {
  std::ostringstream out;
  out.imbue(std::locale(std::locale::classic(), new my_numpunct));
  size_t pos = 0;
  while (pos < text.size()) {
    size_t bang = text.find('!', pos);
    if (bang == std::string::npos) {
      out << text.substr(pos);
      break;
    }
    out << text.substr(pos, bang - pos);
    // A lone '!' at the end, like an unknown placeholder, ends the text.
    if (bang + 1 >= text.size() || !Expand(out, text[bang + 1], record)) break;
    pos = bang + 2;
  }
  return out.str();
}

}  // namespace qel::zazorucore::SmartAttribute
