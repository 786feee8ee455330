#pragma once

namespace qel::zazorucore::Platform {

// Windows 8 (6.2) or later; false when the version cannot be read.
bool IsWindows8OrLater();

}  // namespace qel::zazorucore::Platform
