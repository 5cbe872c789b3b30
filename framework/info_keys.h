#pragma once

#include <string_view>

/// The keys of the info queries. A side answers a key that it does not know with 0.0 or an empty string.
namespace mppi::info_key {

// Numbers asked of the DSP.
/// Non-zero: the host sees no parameters and gets no automation.
inline constexpr std::string_view hide_parameters = "hide_parameters";
/// Non-zero: programs travel as chunks.
inline constexpr std::string_view force_chunk_storage = "force_chunk_storage";
inline constexpr std::string_view can_mono = "can_mono";
inline constexpr std::string_view can_scaled_val = "can_scaled_val";
inline constexpr std::string_view plugin_version = "plugin_version";

// Strings asked of the DSP.
inline constexpr std::string_view plugin_name = "plugin_name";
/// When not empty, the host shows it in place of the name.
inline constexpr std::string_view plugin_name_display = "plugin_name_display";
/// "effect", "hybrid", "instrument" or "analyser".
inline constexpr std::string_view plugin_category = "plugin_category";
inline constexpr std::string_view manufacturer = "manufacturer";

// Numbers that the DSP asks of the host.
/// 1.0 from the first time that the host has a valid tempo.
inline constexpr std::string_view can_tempo = "can_tempo";
/// The step of the host's normalized values; 0.0 when it has none.
inline constexpr std::string_view param_quantization = "param_quantization";

// A number and two strings that the editor asks of the host.
inline constexpr std::string_view can_resize_window = "can_resize_window";
inline constexpr std::string_view interface_standard = "interface_standard";
/// The trademark notice for the about box.
inline constexpr std::string_view interface_info = "interface_info";

} // namespace mppi::info_key
