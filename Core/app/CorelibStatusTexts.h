#pragma once
#include <span>

namespace qel::trestan {

// Every text the device core library gives a status (StatusToString, NVMeStatusToString),
// once each, marked for translation in the context CorelibCategoryImpl translates them in,
// "qel::zazorucore". The library itself has no Qt; this list is what lupdate reads.
std::span<const char* const> corelibStatusTexts();

}  // namespace qel::trestan
