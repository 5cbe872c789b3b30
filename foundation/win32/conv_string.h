#pragma once

#include <optional>
#include <string>

// Conversion between code pages. Failures are logged, and leave the destination as it was.

constexpr int ConvString_error = -2959;

/// Returns 0 or ConvString_error. `used_default`, which must be null for UTF-8, learns whether a character
/// was replaced.
int ConvString_conv_multipurpose(std::string& destination, const char* source, unsigned destination_page,
                                 unsigned source_page, bool* used_default = nullptr);

int ConvString_conv_native_to_utf8(std::string& destination, const char* source);

/// A character that the system's code page lacks is replaced; unless `lossy_allowed`, that also counts as an
/// error.
int ConvString_conv_utf8_to_native(std::string& destination, const char* source, bool lossy_allowed);

namespace sys {

// The two halves of a conversion.
std::optional<std::wstring> conv_to_utf16(const char* source, unsigned page);
std::optional<std::string> conv_from_utf16(const std::wstring& source, unsigned page,
                                           bool* used_default = nullptr);

} // namespace sys
