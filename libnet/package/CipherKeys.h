#pragma once
// Built-in values of the client's keys; each can be replaced at start-up (LibPkg_setCipher).
// The update server enciphers its folder listings with the listing key.
#include <array>
#include <cstdint>

namespace qel::libnet {

using CipherBlock = std::array<uint8_t, 16>;

inline constexpr CipherBlock kDefaultPackageKey = {0x5a, 0x1f, 0x93, 0x6c, 0xe2, 0x07, 0xb8, 0x4d,
                                                   0x31, 0xc6, 0x7e, 0xa9, 0x12, 0xf5, 0x60, 0x8b};
// Printable, as packages made by earlier tools carry it.
inline constexpr CipherBlock kDefaultPackageIv = {'d', 'r', 's', 't', '-', 'p', 'k', 'g',
                                                  '-', 'v', 'e', 'c', 't', 'o', 'r', '1'};
inline constexpr CipherBlock kDefaultListingKey = {0xc4, 0x58, 0x0b, 0x7d, 0x96, 0x2e, 0xf1, 0x43,
                                                   0xa0, 0x6f, 0x19, 0xd2, 0x85, 0x3c, 0xe7, 0x54};

}  // namespace qel::libnet
