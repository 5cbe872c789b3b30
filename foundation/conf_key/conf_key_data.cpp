/*
 * Implements a key with one content and writes it as a head, the content and an optional comment.
 * Contents that the parser would read as something else are refused, so is_taken_for_syntax()
 * mirrors the parser's lookahead and must change along with it.
 */
#include "foundation/conf_key/conf_key_data.h"

#include "foundation/conf_key/conf_key_error.h"

namespace basic {
namespace {

/// The parser takes "{" for the start of a key list when the second token after it is "=".
bool looks_like_key_list(const ConfKeyContentMulti& list) {
    if (list.get_nbr_items() == 0) {
        return false;
    }
    // A nested list puts its own brace first, so the second token is its first item: { { = } }
    // would be taken for a key list.
    if (const auto* nested = dynamic_cast<const ConfKeyContentMulti*>(&list.get_item(0))) {
        return nested->get_nbr_items() > 0 && nested->get_item(0).is_string("=");
    }
    return list.get_nbr_items() > 1 && list.get_item(1).is_string("=");
}

/// The parser sees tokens without their quotes.
bool is_taken_for_syntax(const ConfKeyContentInterface& content) {
    if (const auto* list = dynamic_cast<const ConfKeyContentMulti*>(&content)) {
        return looks_like_key_list(*list);
    }
    // A lone } may pass here, because the parser takes the token after = as the value unless it is
    // an opening brace or another =.
    return content.is_string("=") || content.is_string("{");
}

} // namespace

ConfKeyData::ConfKeyData(std::string name, std::string value)
    : ConfKeyInterface(std::move(name)), content_(std::make_unique<ConfKeyContentString>(std::move(value))) {}

ConfKeyData::ConfKeyData(std::string name, const ConfKeyContentInterface& content)
    : ConfKeyInterface(std::move(name)), content_(content.clone()) {}

ConfKeyData::ConfKeyData(const ConfKeyData& other)
    : ConfKeyInterface(other), content_(other.content_->clone()) {}

std::unique_ptr<ConfKeyInterface> ConfKeyData::clone() const {
    return std::make_unique<ConfKeyData>(*this);
}

int ConfKeyData::do_write_key_to_string(std::string& out, int depth) const {
    // Checked before anything is appended, so this refusal leaves the output as it was.
    if (is_taken_for_syntax(*content_)) {
        return conf_key_error::unwritable;
    }
    if (const int error = write_head(out, depth)) {
        return error;
    }
    out += ' ';
    if (const int error = content_->write_to_string(out, depth)) {
        return error;
    }
    if (!get_comment().empty()) {
        out += "\t// " + get_comment();
    }
    return 0;
}

} // namespace basic
