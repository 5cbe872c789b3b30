#pragma once

#include "foundation/txt/dev_interface.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace qrv::txt::out {

/// Formats text with numbered placeholders, without allocating or locking:
///
///     printer.print("%1% is 0x%2rm8w0X%").arg(name).arg(code);
///
/// A placeholder is "%", the argument's number from 1, a spec (see FmtInfo) and "%"; "%%" is a percent sign.
/// The text is produced when the last argument that the format needs arrives, and the format and the string
/// arguments must live until then. A format that ends inside a placeholder, or needs more than max_args,
/// prints nothing. A number that is not finite throws std::runtime_error.
class PrintInterface : public DevInterface {
public:
    static constexpr int max_args = 64;

    /// Forgets the output.
    virtual void reset() = 0;
    virtual bool is_truncated() const = 0;
    /// The length that the output would have without truncation.
    virtual int get_len() const = 0;

    /// Starts a new output.
    PrintInterface& print(std::string_view format);
    /// Appends to the output.
    PrintInterface& print_cont(std::string_view format);
    /// Starts anew or appends, as the previous format did.
    PrintInterface& set_fmt(std::string_view format);

    /// Adds the next argument. Its spec can read the four parameters with "!" and "$".
    template <class T>
    PrintInterface& arg(const T& value, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
        return add({to_value(value), {p1, p2, p3, p4}});
    }

private:
    using Value = std::variant<std::int64_t, double, std::string_view>;

    struct Argument {
        Value value;
        std::array<int, 4> spec_params{};
    };

    static Value to_value(std::integral auto value) { return static_cast<std::int64_t>(value); }
    static Value to_value(double value) { return value; }
    static Value to_value(std::string_view value) { return value; }
    static Value to_value(const char* value) { return std::string_view(value != nullptr ? value : ""); }
    static Value to_value(const std::type_info& type) { return to_value(type.name()); }

    PrintInterface& add(const Argument& argument);
    void clear();
    void print_when_complete();
    void print_arg(int number, std::string_view spec);

    std::optional<std::string_view> format_;
    int needed_ = 0;
    int added_ = 0;
    std::array<Argument, max_args> arguments_;
    bool continue_ = false;
    bool begun_ = false;
};

} // namespace qrv::txt::out
