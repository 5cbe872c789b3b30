/*
 * Keeps a bus name and one name per channel; the length of the name list is itself the channel
 * count.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mppi {

/// A named audio bus with named channels.
class IoBus {
public:
    explicit IoBus(int nbr_channels = 1) : channel_names_(nbr_channels) {}

    const std::string& get_name() const { return name_; }
    void set_name(std::string_view name) { name_ = name; }

    int get_nbr_channels() const { return static_cast<int>(channel_names_.size()); }
    // Growing adds empty names and keeps the others; shrinking drops the names past the new count.
    void set_nbr_channels(int count) { channel_names_.resize(count); }

    const std::string& get_channel_name(int channel) const { return channel_names_[channel]; }
    void set_channel_name(int channel, std::string_view name) { channel_names_[channel] = name; }

private:
    std::string name_;
    std::vector<std::string> channel_names_;
};

} // namespace mppi
