#include "foundation/svn_rev.h"

#include <cstdio>

namespace qrv::svnrev {

SvnRev::SvnRev(const char* keyword) {
    long number = 0;
    char closing = 0;
    if (std::sscanf(keyword, "%*s %ld %c", &number, &closing) == 2) {
        revision_ = static_cast<int>(number);
        text_ = std::to_string(number);
    }
}

} // namespace qrv::svnrev
