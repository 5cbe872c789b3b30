#pragma once

#include "foundation/conf_key/conf_key_error.h"
#include "foundation/conf_key/conf_key_interface.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace basic {

/// Reads the text form of a key tree. Any number of threads may use it at once.
class ConfKeyFactory {
public:
    /// Key lists and lists, counted together. Trees are parsed, copied and destroyed recursively.
    static constexpr int max_depth = 256;

    struct Result {
        /// Null for an empty text. After an error it may hold the part that was complete.
        std::unique_ptr<ConfKeyInterface> key;
        /// 0 or one of conf_key_error.
        int error = 0;
    };

    static ConfKeyFactory& use_instance();

    /// Throws std::runtime_error for a key whose name holds "/" or "\".
    Result create_from_string(std::string_view text);
    /// The error of the latest text, whichever thread gave it. A caller's own is in its Result.
    int get_last_error() const { return last_error_; }

    /// Replaces `tokens` by those of `text`. Returns 0 or one of the tokenizer's codes.
    static int tokenize(std::string_view text, std::vector<std::string>& tokens);

private:
    std::atomic<int> last_error_ = 0;
};

} // namespace basic
