#pragma once

namespace dsp {

/// Linear glide to a target. Audio thread only.
class Ramp {
public:
    /// The length of the glides that start from now on, in seconds; 0 makes them jumps.
    void set_time(float time) { time_ = time; }

    /// A glide under way keeps its length in seconds.
    void set_sample_freq(float sample_freq);

    /// Starts a glide from the current value; it takes `time` seconds however far it goes.
    void set_target(float value);

    /// Ends any glide and rests at `value`.
    void jump_to(float value);

    void advance(int nbr_samples);

    double get_val() const { return cur_; }
    float get_target() const { return target_; }

private:
    float time_ = 0.1f;
    float sample_freq_ = 44100;
    float target_ = 0;
    double cur_ = 0;
    double step_ = 0; ///< Per sample; 0 at rest.
};

} // namespace dsp
