#pragma once
// Volume names, mount points and the description of a volume, and the text conversions
// the wide volume functions need. Wide text is WCHAR (UTF-16) text.
#include <string>
#include <vector>

#include "common/LogCallback.h"
#include "volumes/VolumeInfo.h"

namespace qel::zazorucore::WindowsHelpers {

// Throw std::runtime_error when the converting call fails after a successful size query.
std::u16string Utf8ToWide(const char* text);
std::string WideToUtf8(const char16_t* text);
// The device path form of a volume or SetupAPI name: every '?' becomes '.', and one
// trailing backslash goes ("\\?\Volume{...}\" -> "\\.\Volume{...}").
std::string ToDevicePath(const std::string& name);
std::u16string ToDevicePath(const std::u16string& name);
// The volume's mount paths: NUL-terminated texts ending with an empty one.
int GetVolumePathNames(const char16_t* volumeName, std::vector<char16_t>& names);
int GetVolumePathNames(const char* volumeName, std::vector<char>& names);
// Describes a fixed volume (a GUID path as FindFirstVolumeW gives it); -6 for a volume that
// is not on a fixed drive or lies on a RAM disk.
int QueryVolumeInfo(const char16_t* volumeName, VolumeInfo& info, LogCallback log);

}  // namespace qel::zazorucore::WindowsHelpers
