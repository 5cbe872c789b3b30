#include "foundation/system.h"

#include "foundation/path.h"
#include "foundation/system_calls.h"
#include "foundation/win32/conv_string.h"

#include <windows.h>

#include <io.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>

namespace sys {
namespace {

HMODULE own_module() {
    return static_cast<HMODULE>(get_module());
}

std::wstring widen(const std::string& utf8) {
    return conv_to_utf16(utf8.c_str(), CP_UTF8).value_or(L"");
}

} // namespace

std::string get_module_file_name() {
    char name[MAX_PATH];
    const DWORD length = GetModuleFileNameA(own_module(), name, MAX_PATH);
    return length < MAX_PATH ? std::string(name, length) : std::string();
}

std::uint32_t get_tick_count() {
    return timeGetTime();
}

void print_debug(const char* text) {
    OutputDebugStringA(text);
}

std::string print_win_error(unsigned long error_code) {
    char buffer[4096];
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error_code,
                       MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, sizeof buffer - 1, nullptr);
    std::string text(buffer, length);
    print_debug(text.c_str());
    return text;
}

bool replace_file(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::span<const std::uint8_t> calls::find_resource(const char* type, const char* name) {
    HRSRC resource = FindResourceA(own_module(), name, type);
    HGLOBAL loaded = resource != nullptr ? LoadResource(own_module(), resource) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(own_module(), resource)};
}

bool calls::shell_open(const std::string& url) {
    constexpr INT_PTR highest_error = 32;
    return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", url.c_str(), nullptr, ".", 0)) >
           highest_error;
}

bool calls::is_lead_byte(char byte) {
    return IsDBCSLeadByte(static_cast<BYTE>(byte)) != FALSE;
}

std::string calls::make_app_data_path(const std::string& folder, const std::string& subfolder,
                                      const std::string& file) {
    constexpr std::size_t max_folder = 512;
    constexpr std::size_t max_subfolder = 256;
    constexpr std::size_t max_path = 1284;

    wchar_t app_data[MAX_PATH];
    if (!SHGetSpecialFolderPathW(nullptr, app_data, CSIDL_APPDATA, TRUE)) {
        return {};
    }
    std::wstring path = app_data;
    for (const std::wstring& name :
         {widen(folder).substr(0, max_folder), widen(subfolder).substr(0, max_subfolder)}) {
        path += L'\\' + name;
        CreateDirectoryW(path.c_str(), nullptr);
    }
    path += L'\\' + widen(file);
    return conv_from_utf16(path.substr(0, max_path), CP_UTF8).value_or("");
}

std::FILE* calls::create_text_file(const std::string& name) {
    return _wfopen(widen(name).c_str(), L"w");
}

bool calls::flush_to_device(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return std::fflush(file) == 0 && handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != FALSE;
}

} // namespace sys
