#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace basic {

/// A key or a content, which can write itself in the text form of the settings files.
class ConfKeyStreamInterface {
public:
    virtual ~ConfKeyStreamInterface() = default;

    /// Appends the text to `out`, its lines indented for `depth`. Returns 0, or conf_key_error::unwritable
    /// when a string would not read back. Throws std::runtime_error for a key without a name. After either
    /// failure `out` holds a part of the text.
    [[nodiscard]] int write_to_string(std::string& out, int depth = 0) const {
        return do_write_to_string(out, depth);
    }

protected:
    virtual int do_write_to_string(std::string& out, int depth) const = 0;

    /// Appends a name or a value, between quotes where it needs them. Returns as write_to_string() does.
    [[nodiscard]] static int write_string(std::string& out, std::string_view text);
    static std::string indentation(int depth);
};

/// A template, so that only its users link the stream library.
template <class Traits>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream,
                                             const ConfKeyStreamInterface& object) {
    std::string text;
    if (object.write_to_string(text) != 0) {
        stream.setstate(std::basic_ostream<char, Traits>::failbit);
    }
    return stream << text;
}

} // namespace basic
