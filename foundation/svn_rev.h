#pragma once

#include "foundation/singleton_base.h"

#include <string>

namespace qrv::svnrev {

/// The revision number that the about box shows.
class SvnRev : public util::SingletonBase<SvnRev> {
public:
    explicit SvnRev(const char* keyword = "$Revision: 68201 $");

    /// -1 when the keyword does not parse.
    int get_rev() const { return revision_; }
    const std::string& get_text() const { return text_; }

private:
    int revision_ = -1;
    std::string text_ = "error";
};

} // namespace qrv::svnrev
