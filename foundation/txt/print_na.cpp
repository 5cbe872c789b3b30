#include "foundation/txt/print_na.h"

#include <algorithm>

namespace qrv::txt::out {

void PrintNa::begin() {
    reset();
}

void PrintNa::put_char(char c) {
    if (count_ < capacity()) {
        buffer_[count_] = c;
    }
    ++count_;
}

void PrintNa::end() {
    if (!buffer_.empty()) {
        buffer_[std::min(count_, capacity())] = '\0';
    }
}

void PrintNa::reset() {
    count_ = 0;
}

bool PrintNa::is_truncated() const {
    return count_ > capacity();
}

int PrintNa::get_len() const {
    return static_cast<int>(count_);
}

std::size_t PrintNa::capacity() const {
    return buffer_.empty() ? 0 : buffer_.size() - 1;
}

} // namespace qrv::txt::out
