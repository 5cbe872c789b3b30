#include "foundation/conf_key/conf_key_stream_interface.h"

#include "foundation/conf_key/conf_key_error.h"
#include "foundation/txt/string_utils.h"

namespace basic {
namespace {

constexpr int spaces_per_level = 3;

bool holds_any_of(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool needs_quotes(std::string_view text) {
    return text.empty() || holds_any_of(text, " \t\r\b\v,={}") || text.find("//") != std::string_view::npos;
}

} // namespace

int ConfKeyStreamInterface::write_string(std::string& out, std::string_view text) {
    // The format has no escapes, and a quoted string ends with its line.
    if (holds_any_of(text, "\"\n")) {
        return conf_key_error::unwritable;
    }
    const std::string_view quote = needs_quotes(text) ? "\"" : "";
    out.append(quote).append(text).append(quote);
    return 0;
}

std::string ConfKeyStreamInterface::indentation(int depth) {
    return qrv::txt::repeat_char(' ', spaces_per_level * depth);
}

} // namespace basic
