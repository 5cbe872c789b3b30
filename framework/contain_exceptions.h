#pragma once

#include <type_traits>

namespace mppi {

/// Runs `action` where an exception would have nowhere to go but into the host. When it throws, the result is
/// 0, false or null.
template <class Action>
std::invoke_result_t<Action> contain_exceptions(Action&& action) noexcept {
    try {
        return action();
    } catch (...) {
        return std::invoke_result_t<Action>();
    }
}

} // namespace mppi
