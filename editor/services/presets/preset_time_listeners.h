#pragma once

#include "editor/services/presets/generic_preset_listener.h"

#include <string_view>

namespace mppi {

/// Listens to the pot that sets how long a fade takes. Times are in seconds.
class PresetTimeFaderListener : public GenericPresetListener {
public:
    static constexpr double max_time = 99;

    /// Exponential, from 0 to max_time, so that short fades get most of the travel.
    static double conv_pos_to_time(double position);
    static double conv_time_to_pos(double time);

    double get_fade_time() const { return fade_time_; }

    double apply_value(double value, int tag) override;

private:
    double fade_time_ = 0;
};

/// Listens to the text box that shows the fade time and takes a typed one.
class PresetTimeDisplayListener : public GenericPresetListener {
public:
    /// Limited to the pot's range; 0 for a text without a number.
    static double parse_time(std::string_view text);

    virtual void set_time(double time);

    // These show from the next time that is set.
    void set_decimals(int decimals) { decimals_ = decimals; }
    /// A shorter text gets leading zeros, or trailing blanks when it is aligned left.
    void set_width(int width) { width_ = width; }
    void set_left_align(bool left_align) { left_align_ = left_align; }

    void notify(pengui::NotifyCode code, const pengui::MouseClick* click) override;

private:
    int decimals_ = 0;
    int width_ = 0;
    bool left_align_ = false;
};

} // namespace mppi
