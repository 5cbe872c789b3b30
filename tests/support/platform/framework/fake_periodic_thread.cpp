/*
 * Supplies the periodic background threads of the program in a form that tests control. By default
 * start only stores the pass, and run_background_pass runs the stored ones on the caller's thread.
 * While a RealBackgroundThreads object exists, start launches true threads instead, which its
 * destructor joins. One mutex guards the switches, the stored passes and the thread handles.
 */
#include "framework/periodic_thread.h"
#include "tests/support/fake_threads.h"

#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Pass = std::function<void()>;
using std::chrono::milliseconds;

constexpr int speed_up = 4;

std::mutex state_mutex;
bool threads_are_real = false;
bool threads_are_denied = false;
std::list<Pass> stepped_passes;
std::vector<std::thread> real_threads;

class SteppedThread final : public mppi::PeriodicThread {
public:
    // Runs under the lock taken in start. A list keeps this iterator valid while other passes come
    // and go.
    explicit SteppedThread(Pass pass) : pass_(stepped_passes.insert(stepped_passes.end(), std::move(pass))) {}

    bool finish(milliseconds /*patience*/) override {
        const std::lock_guard lock(state_mutex);
        stepped_passes.erase(pass_);
        return true;
    }

private:
    std::list<Pass>::iterator pass_;
};

class RealThread final : public mppi::PeriodicThread {
public:
    RealThread(Pass pass, milliseconds pause) {
        std::promise<void> ended;
        ended_ = ended.get_future();
        // start already holds state_mutex, which guards real_threads, so it must not be locked
        // again here. The division is in whole milliseconds: a pause of 100 becomes 25, one of 3
        // becomes 0.
        real_threads.emplace_back(run, std::move(pass), pause / speed_up, end_request_.get_future(),
                                  std::move(ended));
    }

    bool finish(milliseconds patience) override {
        // A promise can be set once, so a second finish would throw.
        end_request_.set_value();
        return ended_.wait_for(patience / speed_up) == std::future_status::ready;
    }

private:
    static void run(Pass pass, milliseconds pause, std::future<void> end_request, std::promise<void> ended) {
        // The pass runs at least once, even if the end is requested at once. Destroying the object
        // without finish also makes the future ready and so ends the loop.
        do {
            pass();
        } while (end_request.wait_for(pause) == std::future_status::timeout);
        // Destroys what the pass captured before the end is reported, so nothing of it is left
        // once finish returns true.
        pass = nullptr;
        ended.set_value();
    }

    std::promise<void> end_request_;
    std::future<void> ended_;
};

} // namespace

std::unique_ptr<mppi::PeriodicThread> mppi::PeriodicThread::start(Pass pass, milliseconds pause) {
    const std::lock_guard lock(state_mutex);
    if (threads_are_denied) {
        return nullptr;
    }
    if (threads_are_real) {
        return std::make_unique<RealThread>(std::move(pass), pause);
    }
    return std::make_unique<SteppedThread>(std::move(pass));
}

namespace test {

void run_background_pass() {
    std::unique_lock lock(state_mutex);
    // Run from a copy with the lock released, since a pass may itself start or finish a thread. A
    // pass that is finished during the round still runs in it.
    const std::list<Pass> passes = stepped_passes;
    lock.unlock();
    for (const Pass& pass : passes) {
        pass();
    }
}

RealBackgroundThreads::RealBackgroundThreads() {
    const std::lock_guard lock(state_mutex);
    threads_are_real = true;
}

RealBackgroundThreads::~RealBackgroundThreads() {
    std::unique_lock lock(state_mutex);
    threads_are_real = false;
    // Joined without the lock, because a pass that is still running may need it in start. Each
    // thread must have been told to end by now, or join would wait forever.
    auto threads = std::exchange(real_threads, {});
    lock.unlock();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void deny_background_threads(bool denied) {
    const std::lock_guard lock(state_mutex);
    threads_are_denied = denied;
}

} // namespace test
