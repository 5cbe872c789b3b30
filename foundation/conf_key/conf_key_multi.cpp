#include "foundation/conf_key/conf_key_multi.h"

#include "foundation/conf_key/conf_key_data.h"
#include "foundation/conf_key/conf_key_error.h"

#include <algorithm>
#include <stdexcept>

namespace basic {

ConfKeyMulti& ConfKeyMulti::operator=(ConfKeyMulti other) noexcept {
    children_.swap(other.children_);
    ConfKeyInterface::operator=(std::move(other));
    return *this;
}

std::unique_ptr<ConfKeyInterface> ConfKeyMulti::clone() const {
    return std::make_unique<ConfKeyMulti>(*this);
}

template <class Kind>
int ConfKeyMulti::find_index_of_kind(std::string_view name, int start) const {
    for (int index = std::max(start, 0); index < get_nbr_keys(); ++index) {
        const auto* key = dynamic_cast<const Kind*>(children_[index].get());
        if (key != nullptr && key->get_name() == name) {
            return index;
        }
    }
    return -1;
}

int ConfKeyMulti::find_index(std::string_view name, int start) const {
    return find_index_of_kind<ConfKeyInterface>(name, start);
}

int ConfKeyMulti::find_multi_index(std::string_view name, int start) const {
    return find_index_of_kind<ConfKeyMulti>(name, start);
}

int ConfKeyMulti::find_data_index(std::string_view name, int start) const {
    return find_index_of_kind<ConfKeyData>(name, start);
}

int ConfKeyMulti::find_index_throw(std::string_view name) const {
    const int index = find_index(name);
    if (index < 0) {
        throw std::runtime_error("basic::ConfKeyMulti::find_index_throw() : Key not found.");
    }
    return index;
}

const ConfKeyInterface* ConfKeyMulti::find_key(std::string_view path) const {
    const auto [first, rest] = split_key_path_first(path);
    const int index = find_index(first);
    const ConfKeyInterface* key = index < 0 ? nullptr : &get_key_at(index);
    if (rest.empty()) {
        return key;
    }
    const auto* list = dynamic_cast<const ConfKeyMulti*>(key);
    return list != nullptr ? list->find_key(rest) : nullptr;
}

ConfKeyInterface* ConfKeyMulti::find_key(std::string_view path) {
    return const_cast<ConfKeyInterface*>(std::as_const(*this).find_key(path));
}

const ConfKeyInterface& ConfKeyMulti::use_key(std::string_view path) const {
    const ConfKeyInterface* key = find_key(path);
    if (key == nullptr) {
        throw std::runtime_error("basic::ConfKeyMulti::use_key() : Key doesn't exist.");
    }
    return *key;
}

ConfKeyInterface& ConfKeyMulti::use_key(std::string_view path) {
    return const_cast<ConfKeyInterface&>(std::as_const(*this).use_key(path));
}

bool ConfKeyMulti::is_key_path_unique(std::string_view path) const {
    const auto [first, rest] = split_key_path_first(path);
    const int index = find_index(first);
    if (index < 0) {
        return true;
    }
    if (find_index(first, index + 1) >= 0) {
        return false;
    }
    const auto* list = dynamic_cast<const ConfKeyMulti*>(&get_key_at(index));
    return rest.empty() || list == nullptr || list->is_key_path_unique(rest);
}

std::string ConfKeyMulti::get_data_string(std::string_view path) const {
    if (const auto* data = dynamic_cast<const ConfKeyData*>(find_key(path))) {
        if (const auto* string = dynamic_cast<const ConfKeyContentString*>(data->get_content())) {
            return string->get_string();
        }
    }
    return {};
}

void ConfKeyMulti::set_key(const ConfKeyInterface& key) {
    if (const int index = find_index(key.get_name()); index >= 0) {
        set_key_at(index, key);
    } else {
        add_key(key);
    }
}

void ConfKeyMulti::set_key_path(std::string_view path, std::string value) {
    const auto [first, rest] = split_key_path_first(path);
    if (rest.empty()) {
        set_key(ConfKeyData(std::string(first), std::move(value)));
        return;
    }
    if (dynamic_cast<ConfKeyMulti*>(find_key(first)) == nullptr) {
        set_key(ConfKeyMulti(std::string(first)));
    }
    static_cast<ConfKeyMulti&>(use_key(first)).set_key_path(rest, std::move(value));
}

ConfKeyMulti::SplitPath ConfKeyMulti::split_key_path_first(std::string_view path) {
    const std::string_view first = path.substr(0, path.find_first_of(path_separators));
    if (first.empty()) {
        throw std::runtime_error("basic::ConfKeyMulti::split_key_path_first() : Invalid key path.");
    }
    return {first, path.substr(std::min(first.size() + 1, path.size()))};
}

int ConfKeyMulti::do_write_key_to_string(std::string& out, int depth) const {
    const std::string indent = indentation(depth);
    if (!get_comment().empty()) {
        out += indent + "// " + get_comment() + '\n';
    }
    if (const int error = write_head(out, depth)) {
        return error;
    }
    out += '\n' + indent + "{\n";
    for (const auto& child : children_) {
        // Even between quotes, this name would close the list.
        if (child->get_name() == "}") {
            return conf_key_error::unwritable;
        }
        if (const int error = child->write_to_string(out, depth + 1)) {
            return error;
        }
        out += '\n';
    }
    out += indent + '}';
    return 0;
}

} // namespace basic
