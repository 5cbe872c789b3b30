#pragma once

#include "foundation/conf_key/clone_list.h"
#include "foundation/conf_key/conf_key_stream_interface.h"

#include <memory>
#include <string>
#include <utility>

namespace basic {

/// What a data key holds: a string or a list.
class ConfKeyContentInterface : public ConfKeyStreamInterface {
public:
    virtual std::unique_ptr<ConfKeyContentInterface> clone() const = 0;

    /// Whether this is a string, and equal to `text`.
    bool is_string(std::string_view text) const;
};

class ConfKeyContentString final : public ConfKeyContentInterface {
public:
    ConfKeyContentString() = default;
    explicit ConfKeyContentString(std::string value) : value_(std::move(value)) {}

    std::unique_ptr<ConfKeyContentInterface> clone() const override;

    const std::string& get_string() const { return value_; }
    void set_string(std::string value) { value_ = std::move(value); }

private:
    int do_write_to_string(std::string& out, int depth) const override;

    std::string value_;
};

/// A list of strings and lists. It stores a clone of what it is given by reference. Indices must be in range.
class ConfKeyContentMulti final : public ConfKeyContentInterface {
public:
    std::unique_ptr<ConfKeyContentInterface> clone() const override;

    int get_nbr_items() const { return static_cast<int>(items_.size()); }
    const ConfKeyContentInterface& get_item(int index) const { return *items_[index]; }
    ConfKeyContentInterface& get_item(int index) { return *items_[index]; }

    void set_item(int index, const ConfKeyContentInterface& content) { items_[index] = content.clone(); }
    void erase_item(int index) { items_.erase(items_.begin() + index); }
    void push_back(const ConfKeyContentInterface& content) { push_back(content.clone()); }
    void push_back(std::unique_ptr<ConfKeyContentInterface> content) { items_.push_back(std::move(content)); }
    void clear() { items_.clear(); }

private:
    int do_write_to_string(std::string& out, int depth) const override;

    CloneList<ConfKeyContentInterface> items_;
};

} // namespace basic
