#include "foundation/conf_key/conf_key_interface.h"

#include "foundation/conf_key/conf_key_error.h"
#include "foundation/txt/string_utils.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace basic {
namespace {

bool is_letter_or_digit(char c) {
    const char lower = qrv::txt::to_lower(c);
    return (lower >= 'a' && lower <= 'z') || qrv::txt::is_digit(c);
}

} // namespace

ConfKeyInterface::ConfKeyInterface(std::string name) {
    set_name(std::move(name));
}

void ConfKeyInterface::set_name(std::string name) {
    name_ = std::move(name);
    check_name_throw();
}

void ConfKeyInterface::check_name_throw() const {
    if (name_.find_first_of(path_separators) != std::string::npos) {
        throw std::runtime_error("basic::ConfKeyInterface::check_name_throw() : Invalid name.");
    }
}

void ConfKeyInterface::set_comment(std::string text) {
    comment_ = std::move(text);
    std::ranges::replace(comment_, '\n', ' ');
}

std::string ConfKeyInterface::make_valid_name(std::string_view text) {
    std::string name(text);
    std::ranges::replace_if(name, std::not_fn(is_letter_or_digit), '_');
    return name;
}

int ConfKeyInterface::write_head(std::string& out, int depth) const {
    out += indentation(depth);
    if (name_ == "=" || write_string(out, name_) != 0) {
        return conf_key_error::unwritable;
    }
    out += " =";
    return 0;
}

int ConfKeyInterface::do_write_to_string(std::string& out, int depth) const {
    if (name_.empty()) {
        throw std::runtime_error("basic::ConfKeyInterface::do_write_to_string() : Key can't be anonymous.");
    }
    return do_write_key_to_string(out, depth);
}

} // namespace basic
