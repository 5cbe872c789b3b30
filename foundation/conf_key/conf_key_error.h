#pragma once

// Status codes of the text form. Users see them in error messages, so the values are fixed.
namespace basic::conf_key_error {

/// Writer: a name or a value would not read back.
constexpr int unwritable = -1015;

/// Parser: the text does not begin with a key, or goes on after it.
constexpr int bad_root = -1015;
/// Parser: a list is not closed, or is nested too deeply.
constexpr int bad_list = -1017;
/// Parser: a data key is cut short.
constexpr int no_content = -1018;
/// Parser: a key list is cut short, holds something that is not a key, or is nested too deeply.
constexpr int bad_key_list = -1019;
/// Parser: the tokenizer failed, with one of the codes below.
constexpr int bad_tokens = -1020;

constexpr int open_quote = -1021;
constexpr int stray_brace = -1022;
constexpr int open_brace = -1023;

} // namespace basic::conf_key_error
