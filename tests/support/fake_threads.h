#pragma once

// The plug-in's background thread as the native builds see it. By default no thread starts, and a pass runs
// when the test says so.
namespace test {

/// Runs one pass of every background thread that was started and not stopped, on the calling thread.
void run_background_pass();

/// While it lives, the background threads that start are real ones, and their time runs four times as fast.
class RealBackgroundThreads {
public:
    RealBackgroundThreads();
    /// Waits for the threads to end, also for those that were given up on.
    ~RealBackgroundThreads();

    RealBackgroundThreads(const RealBackgroundThreads&) = delete;
    RealBackgroundThreads& operator=(const RealBackgroundThreads&) = delete;
};

/// While set, no background thread can be started.
void deny_background_threads(bool denied);

} // namespace test
