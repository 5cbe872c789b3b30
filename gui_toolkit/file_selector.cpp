#include "gui_toolkit/file_selector.h"

#include "foundation/path.h"
#include "gui_toolkit/file_selector_impl.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sys {

FileSelector::FileSelector() {
    add_filter({"All files", "*.*"});
}

void FileSelector::add_filter(Filter filter) {
    filter_index_ = std::min(filter_index_, static_cast<int>(filters_.size()));
    filters_.push_back(std::move(filter));
}

FileSelector::Result FileSelector::run(bool save) try {
    const pengui::WatchPtr alive(this);
    FileSelectorImpl dialog{save,         title_, get_filter_text(), get_dir(path_), get_file_name(path_),
                            filter_index_};
    const Result result = dialog.run();
    if (!alive) {
        return Result::cancelled;
    }
    if (result == Result::chosen) {
        filter_index_ = dialog.filter_index;
        path_ = std::move(dialog.file);
        if (get_file_name(path_).find('.') == std::string::npos) {
            path_ += get_default_extension();
        }
    }
    return result;
} catch (...) {
    return Result::error;
}

std::string FileSelector::get_filter_text() const {
    std::string text;
    for (const Filter& filter : filters_) {
        text += filter.name + '\0';
        std::replace_copy(filter.patterns.begin(), filter.patterns.end(), std::back_inserter(text), ',', ';');
        text += '\0';
    }
    return text + '\0';
}

std::string FileSelector::get_default_extension() const {
    if (filter_index_ < 0 || filter_index_ >= std::ssize(filters_)) {
        return {};
    }
    const std::string& patterns = filters_[filter_index_].patterns;
    const std::size_t star = patterns.rfind('*');
    return star == std::string::npos ? std::string() : patterns.substr(star + 1);
}

} // namespace sys
