#pragma once

#include "foundation/log/log_mgr.h"
#include "foundation/txt/print_na.h"

#include <windows.h>

namespace qrv::sys {

/// Logs a failed call. `format` gets the arguments, then the calling thread's last Windows error code.
template <class... Args>
void log_last_error(const util::LogSite& site, const char* format, Args... args) {
    const unsigned long code = GetLastError();
    char message[1024];
    txt::out::PrintNa printer(message);
    printer.print(format);
    (printer.arg(args), ...);
    printer.arg(code);
    util::log_error(message, site);
}

} // namespace qrv::sys
