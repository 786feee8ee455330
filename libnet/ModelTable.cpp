#include "ModelTable.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "LibNet.h"
#include "LibNetState.h"

namespace qel::libnet {
namespace {

struct Product {
  const char* code;
  const char* category;
};

struct ModelRow {
  const char* key;
  const Product* product;
};

constexpr Product lhs755{"lhs755", "consumer"}, lyejos{"lyejos", "consumer"}, lhs7b6{"lhs7b6", "consumer"},
    lb9{"lb9", "consumer"}, lhn755{"lhn755", "consumer"}, lhn7b6{"lhn7b6", "consumer"}, fb8n{"fb8n", "consumer"},
    lhs7b9{"lhs7b9", "consumer"}, vb4{"vb4", "consumer"}, ftb755{"ftb755", "consumer"},
    lhn7fh{"lhn7fh", "consumer"}, lfhib6{"lfhib6", "consumer"}, ljege{"ljege", "consumer"},
    qb3{"qb3", "consumer"}, lqj355{"lqj355", "consumer"}, htzi{"htzi", "consumer"}, htzi9{"htzi9", "consumer"},
    htzi975{"htzi975", "consumer"}, htzi9q6{"htzi9q6", "consumer"}, htzi255{"htzi255", "consumer"},
    pirsk8555{"pirsk8555", "enterprise"}, ulmar855{"ulmar855", "consumer"}, ulmar875{"ulmar875", "consumer"},
    qb9{"qb9", "consumer"}, hs855{"hs855", "consumer"}, hs755{"hs755", "consumer"}, hn755{"hn755", "consumer"},
    gp855{"gp855", "consumer"}, gh655{"gh655", "consumer"}, lumbra805{"lumbra805", "consumer"},
    zq755{"zq755", "consumer"}, qj355{"qj355", "consumer"};

ModelRow g_rows[] = {
    {"VEDRIX-VANDERA", &lhs755},
    {"VEDRIX-VANDERA_BASIC", &lyejos},
    {"VEDRIX-VANDERA_BASIC_SSD", &lyejos},
    {"VEDRIX-VANDERA_G2", &lhs7b6},
    {"VEDRIX-VANDERA_G3", &lb9},
    {"VEDRIX-VANDERA_PLUS", &lhn755},
    {"VEDRIX-VANDERA_PLUS_G2", &lhn7b6},
    {"VEDRIX-VANDERA_PLUS_G2_PORTABLE", &fb8n},
    {"VEDRIX-VANDERA_PLUS_G3", &lhs7b9},
    {"VEDRIX-VANDERA_PLUS_G4", &vb4},
    {"VEDRIX-VANDERA_PLUS_G4_SSD", &vb4},
    {"VEDRIX-VANDERA_PLUS_PORTABLE", &ftb755},
    {"VEDRIX-VANDERA_PRO", &lhn7fh},
    {"VEDRIX-VANDERA_PRO_G2", &lfhib6},
    {"VEDRIX-VANDERA_PRO_G2_SSD", &lfhib6},
    {"VEDRIX-VANDERA_SATA", &ljege},
    {"VEDRIX-VANDERA_WITH_HEATSINK", &qb3},
    {"VEDRIX-VANDERA_QJ355", &lqj355},
    {"QEL-HTZINHOZT", &htzi},
    {"QEL-HTZINHOZT9", &htzi9},
    {"QEL-HTZINHOZT975", &htzi975},
    {"QEL-HTZINHOZT9_Q6", &htzi9q6},
    {"QEL-HTZINHOZT255", &htzi255},
    {"QEL-HTZINHOZT_255", &htzi255},
    {"HN255", &htzi255},
    {"BRENMOR-HN255", &htzi255},
    {"BRENMOR_HN255", &htzi255},
    {"QEL-PIRSK8555", &pirsk8555},
    {"QEL-ULMAR855", &ulmar855},
    {"QEL-ULMAR875", &ulmar875},
    {"GH875", &ulmar875},
    {"BRENMOR-GH875", &ulmar875},
    {"BRENMOR_GH875", &ulmar875},
    {"GWDJD7860BFR3", &qb9},
    {"GWDJD7674BFR3", &qb9},
    {"GWDJD7786BFR3", &qb9},
    {"GWDJD78G56NR3", &qb9},
    {"BRENMOR-HS855", &hs855},
    {"BRENMOR-HS755", &hs755},
    {"BRENMOR-HN755", &hn755},
    {"BRENMOR-GP855", &gp855},
    {"BRENMOR-GH655", &gh655},
    {"ZG805", &lumbra805},
    {"BRENMOR-ZG805", &lumbra805},
    {"BRENMOR_ZG805", &lumbra805},
    {"BRENMOR-ZQ755", &zq755},
    {"BRENMOR-QJ355", &qj355},
};
static_assert(std::size(g_rows) == 47);

void CopyField(char* out, const char* text) {
  // At most 50 bytes; the caller's 51-byte zero-filled buffer supplies the terminator.
  std::strncpy(out, text, 50);
}

}  // namespace

void SortModelTable() {
  std::sort(std::begin(g_rows), std::end(g_rows),
            [](const ModelRow& a, const ModelRow& b) { return std::strcmp(a.key, b.key) < 0; });
}

}  // namespace qel::libnet

using namespace qel::libnet;

extern "C" int LibNet_lookupModel(const char* model, char* category, char* productCode) {
  if (State() == nullptr) return LIBNET_NOT_INITIALISED;
  if (model == nullptr) return LIBNET_OK;
  std::string normalised(model);
  for (char& c : normalised) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const ModelRow* found = nullptr;
  size_t foundLength = 0;
  for (const ModelRow& row : g_rows) {
    const std::string_view key(row.key);
    if (key == normalised) {
      found = &row;
      break;
    }
    if (key.size() > foundLength && std::string_view(normalised).starts_with(key)) {
      found = &row;
      foundLength = key.size();
    }
  }
  if (found != nullptr) {
    if (category) CopyField(category, found->product->category);
    if (productCode) CopyField(productCode, found->product->code);
  }
  return LIBNET_OK;
}
