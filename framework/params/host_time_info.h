#pragma once

namespace mppi {

/// A question to the host about its transport, and the answer.
struct HostTimeInfo {
    /// Beats per minute; valid while has_tempo().
    double tempo = 0;
    /// The host gave no time information.
    bool error = false;
    /// Set by the asker, and cleared when the host's answer has no tempo.
    bool tempo_wanted = false;

    bool has_tempo() const { return tempo_wanted && !error; }

    void reset() {
        error = false;
        tempo_wanted = false;
    }
};

} // namespace mppi
