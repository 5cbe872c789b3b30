/*
 * Turns text into a tree of keys in two passes. tokenize() cooks the text line by line and splits
 * it into tokens. Only if that succeeds does Parser walk them, looking ahead to choose between a
 * plain value, a list and a key list. An error code travels up through the recursion, so a result
 * may hold both an error and a partly built key, and the factory keeps the latest code.
 */
#include "foundation/conf_key/conf_key_factory.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_multi.h"
#include "foundation/txt/string_utils.h"

#include <algorithm>
#include <span>

namespace basic {
namespace {

using Result = ConfKeyFactory::Result;

/// Drops comments and sets "=" and braces apart, a line at a time, so that blanks separate all tokens.
class LineCooker {
public:
    std::string cook(std::string_view line) {
        std::string cooked;
        bool quoted = false;
        // Inside quotes // is ordinary text, so "a//b" stays whole, while outside them it drops
        // the rest of the line.
        for (; !line.empty() && (quoted || !line.starts_with("//")); line.remove_prefix(1)) {
            const char c = line.front();
            if (c == '"') {
                quoted = !quoted;
            }
            // Quotes are kept for the splitting, and what they enclose is not set apart: x={a
            // "b=c"} gives x, =, {, a, "b=c" and }.
            if (quoted || !qrv::txt::is_char_in_set(c, "={}\r")) {
                cooked += c;
            } else if (c != '\r') {
                cooked += {' ', c, ' '};
                count_brace(c);
            }
        }
        // The quote state starts afresh with each line, so a quoted string cannot run over a line
        // end.
        if (quoted) {
            error_ = conf_key_error::open_quote;
        }
        return cooked;
    }

    bool has_failed() const { return error_ != 0; }
    // An open brace outranks the other errors, so an unclosed quote inside a list is reported as
    // open_brace.
    int get_result() const { return open_braces_ > 0 ? conf_key_error::open_brace : error_; }

private:
    void count_brace(char c) {
        if (c == '{') {
            ++open_braces_;
        } else if (c == '}' && --open_braces_ < 0) {
            error_ = conf_key_error::stray_brace;
        }
    }

    int open_braces_ = 0;
    int error_ = 0;
};

/// Recursive descent over the tokens. `depth` counts the lists that are open around the next token; it is
/// limited here and not in the tokenizer, because a quoted brace opens a list too.
class Parser {
public:
    explicit Parser(std::span<const std::string> tokens) : tokens_(tokens) {}

    Result parse_root() {
        Result root = at_key() ? parse_key(0) : Result();
        if (root.error == 0 && !tokens_.empty()) {
            root.error = conf_key_error::bad_root;
        }
        return root;
    }

private:
    /// A name, "=" and a value.
    static constexpr std::size_t min_key_tokens = 3;

    bool is(std::size_t offset, std::string_view token) const {
        return offset < tokens_.size() && tokens_[offset] == token;
    }

    bool at_key() const {
        return tokens_.size() >= min_key_tokens && !is(0, "=") && is(1, "=") && !is(2, "=");
    }

    const std::string& take() {
        const std::string& token = tokens_.front();
        tokens_ = tokens_.subspan(1);
        return token;
    }

    bool accept(std::string_view token) {
        const bool found = is(0, token);
        if (found) {
            take();
        }
        return found;
    }

    // The caller has checked at_key(), so the name, the = and one more token are there to take.
    Result parse_key(int depth) {
        const std::string& name = take();
        accept("=");
        if (!accept("{")) {
            return {std::make_unique<ConfKeyData>(name, take())};
        }
        // The opening brace is already taken, so offset 1 is the second token after it: { a = b }
        // is a key list and { a b } a plain one.
        if (is(1, "=")) {
            auto key = std::make_unique<ConfKeyMulti>(name);
            const int error = parse_children(*key, depth + 1);
            return {std::move(key), error};
        }
        // The tokenizer does not count a quoted brace, so the text can end right after one, as in
        // x = "{".
        if (tokens_.empty()) {
            return {std::make_unique<ConfKeyData>(name), conf_key_error::no_content};
        }
        ConfKeyContentMulti list;
        const int error = parse_items(list, depth + 1);
        return {std::make_unique<ConfKeyData>(name, list), error};
    }

    int parse_children(ConfKeyMulti& parent, int depth) {
        if (depth > ConfKeyFactory::max_depth) {
            return conf_key_error::bad_key_list;
        }
        while (!accept("}")) {
            // A key takes at least 3 tokens and the list's closing brace one more, so 4 must
            // remain.
            const bool leaves_closing_brace = tokens_.size() > min_key_tokens;
            if (!leaves_closing_brace || !at_key()) {
                return conf_key_error::bad_key_list;
            }
            Result child = parse_key(depth);
            if (child.error != 0) {
                return child.error;
            }
            parent.add_key(std::move(child.key));
        }
        return 0;
    }

    int parse_items(ConfKeyContentMulti& list, int depth) {
        if (depth > ConfKeyFactory::max_depth) {
            return conf_key_error::bad_list;
        }
        while (!accept("}")) {
            // The closing brace must still follow, so an item needs at least one more token behind
            // it.
            const bool leaves_closing_brace = tokens_.size() > 1;
            if (!leaves_closing_brace) {
                return conf_key_error::bad_list;
            }
            if (accept("{")) {
                auto nested = std::make_unique<ConfKeyContentMulti>();
                if (const int error = parse_items(*nested, depth + 1)) {
                    return error;
                }
                list.push_back(std::move(nested));
            } else {
                list.push_back(std::make_unique<ConfKeyContentString>(take()));
            }
        }
        return 0;
    }

    std::span<const std::string> tokens_;
};

} // namespace

ConfKeyFactory& ConfKeyFactory::use_instance() {
    static ConfKeyFactory instance;
    return instance;
}

Result ConfKeyFactory::create_from_string(std::string_view text) {
    std::vector<std::string> tokens;
    Result result = tokenize(text, tokens) == 0 ? Parser(tokens).parse_root()
                                                : Result{nullptr, conf_key_error::bad_tokens};
    last_error_ = result.error;
    return result;
}

int ConfKeyFactory::tokenize(std::string_view text, std::vector<std::string>& tokens) {
    tokens.clear();
    LineCooker cooker;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no newline to drop, hence the limit: for a final "ab" the sum is
        // 3, but only 2 characters are left.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const std::string cooked = cooker.cook(line);
        if (cooker.has_failed()) {
            break;
        }
        qrv::txt::split_tokens(tokens, cooked, " \t\b\v");
    }
    return cooker.get_result();
}

} // namespace basic
