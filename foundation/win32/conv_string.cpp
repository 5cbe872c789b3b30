#include "foundation/win32/conv_string.h"

#include "foundation/win32/last_error.h"

#include <windows.h>

namespace {

std::nullopt_t fail(const char* step, const qrv::util::LogSite& site) {
    qrv::sys::log_last_error(
        site, "ConvString_conv_multipurpose(): %1% failed. Returned Windows error code 0x%2rm8w0X%.", step);
    return std::nullopt;
}

} // namespace

std::optional<std::wstring> sys::conv_to_utf16(const char* source, unsigned page) {
    const int size = MultiByteToWideChar(page, 0, source, -1, nullptr, 0);
    if (size == 0) {
        return fail("1st string length retrieval", QRV_LOG_SITE);
    }
    std::wstring text(size, L'\0');
    if (MultiByteToWideChar(page, 0, source, -1, text.data(), size) == 0) {
        return fail("1st string conversion", QRV_LOG_SITE);
    }
    text.pop_back();
    return text;
}

std::optional<std::string> sys::conv_from_utf16(const std::wstring& source, unsigned page,
                                                bool* used_default) {
    const int size = WideCharToMultiByte(page, 0, source.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size == 0) {
        return fail("2nd string lenth retrieval", QRV_LOG_SITE);
    }
    std::string text(size, '\0');
    BOOL replaced = FALSE;
    if (WideCharToMultiByte(page, 0, source.c_str(), -1, text.data(), size, nullptr,
                            used_default != nullptr ? &replaced : nullptr) == 0) {
        return fail("2nd string conversion", QRV_LOG_SITE);
    }
    if (used_default != nullptr) {
        *used_default = replaced != FALSE;
    }
    text.pop_back();
    return text;
}

int ConvString_conv_multipurpose(std::string& destination, const char* source, unsigned destination_page,
                                 unsigned source_page, bool* used_default) {
    if (*source == '\0') {
        destination.clear();
        return 0;
    }
    const auto wide = sys::conv_to_utf16(source, source_page);
    const auto text = wide ? sys::conv_from_utf16(*wide, destination_page, used_default) : std::nullopt;
    if (!text) {
        return ConvString_error;
    }
    destination = *text;
    return 0;
}

int ConvString_conv_native_to_utf8(std::string& destination, const char* source) {
    return ConvString_conv_multipurpose(destination, source, CP_UTF8, CP_ACP);
}

int ConvString_conv_utf8_to_native(std::string& destination, const char* source, bool lossy_allowed) {
    bool used_default = false;
    const int status = ConvString_conv_multipurpose(destination, source, CP_ACP, CP_UTF8,
                                                    lossy_allowed ? nullptr : &used_default);
    return used_default ? ConvString_error : status;
}
