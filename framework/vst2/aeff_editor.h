#pragma once

#include "framework/vst2/abi.h"

namespace vst2 {

/// An editor as the host drives it, on the host's editor thread.
class AEffEditor {
public:
    virtual ~AEffEditor() = default;

    /// The host goes on reading the rectangle after the call.
    virtual ERect& getRect() = 0;
    /// Returns whether the editor now shows inside the host's window `parent`.
    virtual bool open(void* parent) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void idle() {}
};

} // namespace vst2
