/*
 * Copies the contents of data keys deeply and writes them as text, going through lists recursively
 * until an error code stops the writing.
 */
#include "foundation/conf_key/conf_key_content.h"

#include "foundation/conf_key/conf_key_error.h"

namespace basic {
namespace {

constexpr int max_items_on_one_line = 7;

} // namespace

bool ConfKeyContentInterface::is_string(std::string_view text) const {
    const auto* string = dynamic_cast<const ConfKeyContentString*>(this);
    return string != nullptr && string->get_string() == text;
}

std::unique_ptr<ConfKeyContentInterface> ConfKeyContentString::clone() const {
    return std::make_unique<ConfKeyContentString>(*this);
}

int ConfKeyContentString::do_write_to_string(std::string& out, int /*depth*/) const {
    return write_string(out, value_);
}

std::unique_ptr<ConfKeyContentInterface> ConfKeyContentMulti::clone() const {
    return std::make_unique<ConfKeyContentMulti>(*this);
}

int ConfKeyContentMulti::do_write_to_string(std::string& out, int depth) const {
    // Only the list's own items count, so 7 stay on one line and 8 get a line each, whatever
    // nested lists hold. On one line the depth is not raised, since no item starts a new line.
    const bool one_line = get_nbr_items() <= max_items_on_one_line;
    const int item_depth = one_line ? depth : depth + 1;
    const auto gap = [one_line](int level) { return one_line ? " " : '\n' + indentation(level); };

    out += '{';
    for (const auto& item : items_) {
        // Quotes do not hide a lone brace from the parser.
        if (item->is_string("{") || item->is_string("}")) {
            // What has been appended so far, at least the opening brace, stays in the output.
            return conf_key_error::unwritable;
        }
        out += gap(item_depth);
        if (const int error = item->write_to_string(out, item_depth)) {
            return error;
        }
    }
    // An empty list gets only this gap and comes out as { }.
    out += gap(depth) + '}';
    return 0;
}

} // namespace basic
