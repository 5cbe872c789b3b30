#pragma once

#include <cstdint>
#include <string>

namespace mppi {

/// Four characters as a number, the first in the most significant byte.
constexpr std::uint32_t four_char_code(const char (&code)[5]) {
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i) {
        number = number << 8 | static_cast<std::uint8_t>(code[i]);
    }
    return number;
}

/// The product's identity. It never changes, so any thread may read it.
class PluginInfo {
public:
    static const PluginInfo& get_instance() {
        static constexpr PluginInfo instance;
        return instance;
    }

    std::uint32_t get_maker_code_a() const { return four_char_code(maker_code); }
    std::uint32_t get_maker_code_b() const { return four_char_code(maker_code); }
    std::string get_maker_name() const { return "Quarvel"; }
    std::string get_maker_text() const { return get_maker_name() + '\n' + maker_code + '\n'; }
    std::string get_maker_path() const { return get_maker_name() + '\\' + get_plugin_name(); }

    /// What hosts know the plug-in by in their projects.
    std::uint32_t get_unique_id() const { return four_char_code("Kvpx"); }
    std::string get_plugin_name() const { return "Veltrane"; }
    std::string get_format_suffix() const { return " VST2"; }

    float get_version() const { return static_cast<float>(get_version_number() / 100.0); }
    /// The version times 100.
    std::uint32_t get_version_number() const { return major * 100 + minor * 10 + revision; }
    /// A byte each for the major number, the minor number and the revision.
    std::uint32_t get_version_packed() const { return major << 16 | minor << 8 | revision; }

    // Reserved: nothing in this product depends on these.
    std::string get_extra_text() const { return {}; }
    std::uint32_t get_extra_number() const { return 0; }
    bool get_flag_1() const { return true; }
    bool get_flag_2() const { return true; }
    bool get_flag_3() const { return true; }

private:
    static constexpr char maker_code[] = "Qvrl";
    static constexpr std::uint32_t major = 1;
    static constexpr std::uint32_t minor = 4;
    static constexpr std::uint32_t revision = 0;

    PluginInfo() = default;
};

} // namespace mppi
