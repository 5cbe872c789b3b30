#pragma once

#include "foundation/conf_key/conf_key_content.h"
#include "foundation/conf_key/conf_key_interface.h"

namespace basic {

/// A key that holds one content, at first an empty string. It stores a clone of what it is given by
/// reference.
class ConfKeyData final : public ConfKeyInterface {
public:
    explicit ConfKeyData(std::string name = {}, std::string value = {});
    ConfKeyData(std::string name, const ConfKeyContentInterface& content);
    ConfKeyData(const ConfKeyData& other);
    ConfKeyData& operator=(const ConfKeyData&) = delete;

    std::unique_ptr<ConfKeyInterface> clone() const override;

    /// Never null.
    const ConfKeyContentInterface* get_content() const { return content_.get(); }
    ConfKeyContentInterface& use_content() { return *content_; }
    void set_content(const ConfKeyContentInterface& content) { content_ = content.clone(); }

private:
    int do_write_key_to_string(std::string& out, int depth) const override;

    std::unique_ptr<ConfKeyContentInterface> content_;
};

} // namespace basic
