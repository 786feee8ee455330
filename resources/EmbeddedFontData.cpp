// The CJK font's binary resource (written by rcc at build time), included as it stands into
// the read-only data: no source of 19 MB to compile.
#include <cstddef>

#ifdef TRESTAN_CJK_FONT_RCC
asm(".section .rodata\n"
    ".balign 16\n"
    ".global trestan_cjk_font_rcc\n"
    "trestan_cjk_font_rcc:\n"
    ".incbin \"" TRESTAN_CJK_FONT_RCC "\"\n"
    ".byte 0\n"
    ".previous\n");
extern "C" const unsigned char trestan_cjk_font_rcc[];
#endif

namespace qel::trestan {

// The resource data for QResource::registerResource, or null when the build found no font.
const unsigned char* embeddedFontResource() {
#ifdef TRESTAN_CJK_FONT_RCC
  return trestan_cjk_font_rcc;
#else
  return nullptr;
#endif
}

}  // namespace qel::trestan
