#pragma once

#include "foundation/conf_key/conf_key_stream_interface.h"

#include <memory>
#include <string>
#include <string_view>

namespace basic {

/// A named node of a settings tree. A tree belongs to one thread at a time.
class ConfKeyInterface : public ConfKeyStreamInterface {
public:
    virtual std::unique_ptr<ConfKeyInterface> clone() const = 0;

    const std::string& get_name() const { return name_; }
    void set_name(std::string name);
    /// Throws std::runtime_error when the name holds a path separator; so do set_name() and the constructors.
    void check_name_throw() const;

    /// A comment is written on one line, and never read back.
    const std::string& get_comment() const { return comment_; }
    void set_comment(std::string text);

    /// `text` with "_" for everything but ASCII letters and digits.
    static std::string make_valid_name(std::string_view text);

protected:
    static constexpr std::string_view path_separators = "/\\";

    ConfKeyInterface() = default;
    explicit ConfKeyInterface(std::string name);

    virtual int do_write_key_to_string(std::string& out, int depth) const = 0;
    /// Appends the indentation, the name and " =".
    [[nodiscard]] int write_head(std::string& out, int depth) const;

private:
    int do_write_to_string(std::string& out, int depth) const final;

    std::string name_;
    std::string comment_;
};

} // namespace basic
