#pragma once

namespace qrv::txt::out {

/// Where formatted text goes, one character at a time.
class DevInterface {
public:
    virtual ~DevInterface() = default;

    virtual void begin() = 0;
    virtual void put_char(char c) = 0;
    virtual void end() = 0;
};

} // namespace qrv::txt::out
