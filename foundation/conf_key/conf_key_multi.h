#pragma once

#include "foundation/conf_key/clone_list.h"
#include "foundation/conf_key/conf_key_interface.h"

#include <utility>

namespace basic {

/// A list of keys, of which several may bear the same name. It stores a clone of what it is given by
/// reference. Indices must be in range.
///
/// A path is names separated by "/" or "\", and leads through the first key of each name. An empty name in a
/// path throws std::runtime_error when the walk reaches it.
class ConfKeyMulti final : public ConfKeyInterface {
public:
    ConfKeyMulti() = default;
    explicit ConfKeyMulti(std::string name) : ConfKeyInterface(std::move(name)) {}
    ConfKeyMulti(const ConfKeyMulti&) = default;
    ConfKeyMulti(ConfKeyMulti&&) = default;
    ConfKeyMulti& operator=(ConfKeyMulti other) noexcept;

    std::unique_ptr<ConfKeyInterface> clone() const override;

    int get_nbr_keys() const { return static_cast<int>(children_.size()); }
    const ConfKeyInterface& get_key_at(int index) const { return *children_[index]; }
    ConfKeyInterface& get_key_at(int index) { return *children_[index]; }
    void set_key_at(int index, const ConfKeyInterface& key) { children_[index] = key.clone(); }
    void erase_key_at(int index) { children_.erase(children_.begin() + index); }
    void clear() { children_.clear(); }

    /// The first key of that name from `start` on (of any kind, a key list, a data key), or -1.
    int find_index(std::string_view name, int start = 0) const;
    int find_multi_index(std::string_view name, int start = 0) const;
    int find_data_index(std::string_view name, int start = 0) const;
    int find_index_throw(std::string_view name) const;

    /// Null when the path leads nowhere.
    const ConfKeyInterface* find_key(std::string_view path) const;
    ConfKeyInterface* find_key(std::string_view path);
    /// Throws std::runtime_error when the path leads nowhere.
    const ConfKeyInterface& use_key(std::string_view path) const;
    ConfKeyInterface& use_key(std::string_view path);
    bool has_key(std::string_view path) const { return find_key(path) != nullptr; }
    /// False when a name along the path fits more than one key.
    bool is_key_path_unique(std::string_view path) const;
    /// Empty unless the path leads to a data key that holds a string.
    std::string get_data_string(std::string_view path) const;

    void add_key(const ConfKeyInterface& key) { add_key(key.clone()); }
    void add_key(std::unique_ptr<ConfKeyInterface> key) { children_.push_back(std::move(key)); }
    /// Replaces the first key of the same name, or appends.
    void set_key(const ConfKeyInterface& key);
    /// Stores a data key, making key lists on the way and replacing whatever else stands in it.
    void set_key_path(std::string_view path, std::string value);

private:
    struct SplitPath {
        std::string_view first;
        std::string_view rest;
    };

    static SplitPath split_key_path_first(std::string_view path);

    template <class Kind>
    int find_index_of_kind(std::string_view name, int start) const;

    int do_write_key_to_string(std::string& out, int depth) const override;

    CloneList<ConfKeyInterface> children_;
};

} // namespace basic
