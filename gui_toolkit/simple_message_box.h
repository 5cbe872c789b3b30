#pragma once

#include <string_view>

namespace sys {

/// The system's message box. GUI thread only.
class SimpleMessageBox {
public:
    enum class Buttons { ok = 0, ok_cancel = 1, yes_no = 2 };
    /// OK counts as `yes`, Cancel as `no`.
    enum class Answer { yes = 0, no = 1, failed = -1 };

    /// `default_button` counts from 0. Modal: the caller may have been destroyed when it returns (see
    /// pengui::WatchPtr).
    static Answer show(std::string_view title, std::string_view text, Buttons buttons = Buttons::ok,
                       int default_button = 0);
};

} // namespace sys
