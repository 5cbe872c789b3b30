#pragma once

/// What the wet signal is. The codes are the routing parameter's natural values.
enum class Routing {
    feedback = 0, ///< The input and its shifted echoes.
    direct = 1,   ///< The shifted input and its echoes.
};
