#pragma once

#include "gui_toolkit/core/watch_ptr.h"

#include <string>
#include <string_view>
#include <vector>

namespace sys {

/// The system's dialogs for choosing a file, and what they remember from one time to the next. GUI thread
/// only.
class FileSelector : public pengui::Watchable {
public:
    struct Filter {
        std::string name;
        /// Separated by "," or ";".
        std::string patterns;
    };

    enum class Result { chosen = 0, cancelled = 1, error = -1024 };

    /// Starts with the filter "All files".
    FileSelector();

    void add_filter(Filter filter);
    void set_filter_index(int index) { filter_index_ = index; }
    int get_filter_index() const { return filter_index_; }

    /// The file to propose, and afterwards the one that was chosen.
    void set_path(std::string_view path) { path_ = path; }
    const std::string& get_path() const { return path_; }

    void set_title(std::string_view title) { title_ = title; }
    const std::string& get_title() const { return title_; }

    /// Modal. A chosen name without an extension gets that of the chosen filter. When the selector is
    /// destroyed meanwhile the answer is `cancelled`, so an owner that stops at a cancel needs no WatchPtr of
    /// its own.
    Result run_load() { return run(false); }
    Result run_save() { return run(true); }

private:
    Result run(bool save);
    std::string get_filter_text() const;
    std::string get_default_extension() const;

    std::string path_;
    std::string title_;
    std::vector<Filter> filters_;
    int filter_index_ = 0;
};

} // namespace sys
