#pragma once

namespace vst2 {
class HostLink;
}

namespace mppi {

/// A piece of the MIDI layer that belongs to one plug-in, which it knows by that plug-in's link to the host.
class Vst2Component {
public:
    virtual ~Vst2Component() = default;

    void set_plugin(vst2::HostLink& plugin) {
        plugin_ = &plugin;
        plugin_changed(plugin);
    }
    vst2::HostLink* get_plugin() const { return plugin_; }

private:
    virtual void plugin_changed(vst2::HostLink& /*plugin*/) {}

    vst2::HostLink* plugin_ = nullptr;
};

} // namespace mppi
