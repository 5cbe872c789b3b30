#pragma once

#include "gui_toolkit/core/geometry.h"
#include "gui_toolkit/core/watch_ptr.h"

namespace pengui {

/// A message is told by its dynamic type. It lives on its sender's stack, so no receiver keeps it.
struct MessageInterface {
    virtual ~MessageInterface() = default;

    /// This message as a class, family or kind `T`; null when it is not one.
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }
};

/// Travels from the window down the trees, to whatever `area` touches. An answer other than 0 consumes it.
struct MessageDown : MessageInterface {
    explicit MessageDown(const Rect& where = {}) : area(where) {}

    Rect area;
};

/// A request that climbs to the window. The answer is `request_done` or `request_refused`.
struct MessageUp : MessageInterface {};

inline constexpr int request_done = 0;
inline constexpr int request_refused = -1;

// The kinds, which cut across the two families.
struct MouseMessage {
    virtual ~MouseMessage() = default;
};
struct GraphicMessage {
    virtual ~GraphicMessage() = default;
};
struct KeyboardMessage {
    virtual ~KeyboardMessage() = default;
};
struct TimerMessage {
    virtual ~TimerMessage() = default;
};

/// Anything that receives messages. GUI thread only.
class MessageHandlerInterface : public Watchable {
public:
    virtual ~MessageHandlerInterface() = default;

    /// The handler, and its caller, may have been destroyed by the time that this returns: see WatchPtr.
    virtual int process(const MessageInterface& message) = 0;
};

} // namespace pengui
