#pragma once

#include <memory>
#include <vector>

namespace basic {

/// A vector of owned objects that is copied deeply. An assignment that throws leaves it unchanged.
template <class T>
class CloneList : public std::vector<std::unique_ptr<T>> {
public:
    CloneList() = default;
    CloneList(CloneList&&) noexcept = default;

    CloneList(const CloneList& other) : std::vector<std::unique_ptr<T>>() {
        this->reserve(other.size());
        for (const auto& object : other) {
            this->push_back(object->clone());
        }
    }

    CloneList& operator=(CloneList other) noexcept {
        this->swap(other);
        return *this;
    }
};

} // namespace basic
