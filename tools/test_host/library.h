#pragma once

#include "tools/test_host/abi.h"

#include <filesystem>
#include <memory>

namespace host {

/// A plug-in library, loaded for as long as this object lives.
class Library {
public:
    /// Throws std::runtime_error when the file cannot be loaded or is no plug-in.
    explicit Library(const std::filesystem::path& file);

    Entry entry() const { return entry_; }
    void* module() const { return module_.get(); }

private:
    struct Unload {
        void operator()(void* module) const;
    };

    std::unique_ptr<void, Unload> module_;
    Entry entry_ = nullptr;
};

} // namespace host
