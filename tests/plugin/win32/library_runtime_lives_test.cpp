#include "plugin/win32/library_runtime.h"
#include "tests/plugin/win32/probe_library/probe_library.h"
#include "tests/plugin/win32/process_census.h"

#include <gtest/gtest.h>

#include <bit>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <windows.h>

// The libraries' own share of the C++ runtime inside a library that a host loads and frees, as the plug-in
// is: its thread_local variables and exceptions on the loading thread, on host threads that end while it is
// loaded, and on a host thread that outlives it and uses the next load.
namespace {

/// The probe library, loaded for as long as this object lives.
class ProbeLibrary {
public:
    ProbeLibrary() : module_(LoadLibraryA(VELTRANE_PROBE_LIBRARY)) {
        if (module_ == nullptr) {
            throw std::runtime_error("cannot load " VELTRANE_PROBE_LIBRARY);
        }
        visit_ = std::bit_cast<probe::VisitFunction>(GetProcAddress(module_, probe::visit_name));
        if (visit_ == nullptr) {
            FreeLibrary(module_);
            throw std::runtime_error("the probe library exports no visit");
        }
    }
    ~ProbeLibrary() { FreeLibrary(module_); }

    ProbeLibrary(const ProbeLibrary&) = delete;
    ProbeLibrary& operator=(const ProbeLibrary&) = delete;

    probe::Visit visit(int count) const { return visit_(count); }

    /// On a new host thread, which ends before this returns.
    probe::Visit visit_from_a_new_thread(int count) const {
        probe::Visit visit{};
        std::thread([&] {
            visit = visit_(count);
            // What the thread's end gives back of this program's own thread_locals.
            library_runtime::end_thread();
        }).join();
        return visit;
    }

private:
    HMODULE module_;
    probe::VisitFunction visit_ = nullptr;
};

/// A host thread that runs what it is given, one work at a time, for as long as this object lives.
class LastingThread {
public:
    LastingThread() : thread_([this] { serve(); }) {}
    ~LastingThread() {
        run({});
        thread_.join();
    }

    LastingThread(const LastingThread&) = delete;
    LastingThread& operator=(const LastingThread&) = delete;

    /// Returns once the thread has run it.
    void run(std::function<void()> work) {
        std::unique_lock lock(mutex_);
        work_ = std::move(work);
        pending_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !pending_; });
    }

private:
    /// Until it is given no work.
    void serve() {
        for (bool more = true; more;) {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return pending_; });
            more = static_cast<bool>(work_);
            if (more) {
                work_();
            }
            work_ = nullptr;
            pending_ = false;
            changed_.notify_all();
        }
        library_runtime::end_thread();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    bool pending_ = false;
    std::thread thread_;
};

/// Whether a visit found the variables as a thread's first use of them in a life must: fresh, aligned, and
/// with exceptions that work.
testing::AssertionResult is_first(const probe::Visit& visit) {
    if (visit.count == probe::first_count && visit.block_was_zero &&
        visit.block_address % probe::block_alignment == 0 && visit.caught == probe::throws_per_visit) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "count " << visit.count << ", block " << (visit.block_was_zero ? "" : "not ") << "zero at "
           << visit.block_address % probe::block_alignment << " past its alignment, " << visit.caught
           << " of " << probe::throws_per_visit << " exceptions caught";
}

TEST(LibraryRuntimeInALibrary, EveryLifeGivesBackItsSlotAndTheVariablesOfEveryThread) {
    // A host that frees the library with its last instance loads it again for the next one, all day long, and
    // a process has only about a thousand thread-local slots.
    constexpr int lives = 20;
    constexpr int ending_threads = 2;
    LastingThread lasting;
    std::vector<probe::Visit> visits;
    std::vector<DWORD> slots;
    visits.reserve((lives + 2) * (ending_threads + 2));
    slots.reserve(lives + 2);
    const auto live = [&] {
        {
            const ProbeLibrary library;
            visits.push_back(library.visit(1));
            for (int thread = 0; thread < ending_threads; ++thread) {
                visits.push_back(library.visit_from_a_new_thread(2));
            }
            lasting.run([&] { visits.push_back(library.visit(3)); });
            // While loaded, as the library's slots leave gaps below those that others keep.
            slots.push_back(test::next_free_slot());
        }
    };
    // The first lives also load parts of Windows that stay.
    live();
    live();
    slots.clear();
    const std::int64_t before = test::heap_bytes_in_use();
    for (int life = 0; life < lives; ++life) {
        live();
    }
    const std::int64_t kept = test::heap_bytes_in_use() - before;

    EXPECT_EQ(slots, std::vector<DWORD>(lives, slots.front()));
    EXPECT_LE(kept, 1024) << kept / lives << " bytes a life";
    for (const probe::Visit& visit : visits) {
        EXPECT_TRUE(is_first(visit));
    }
}

TEST(LibraryRuntimeInALibrary, ThreadsThatEndGiveBackTheirVariablesAndLeaveTheirPlaceToTheNext) {
    // Hosts may run each offline render or each scan on a thread of its own, for as long as the library stays
    // loaded.
    constexpr int threads = 32;
    const ProbeLibrary library;
    library.visit(1);
    // The first thread also makes what the others then reuse.
    EXPECT_TRUE(is_first(library.visit_from_a_new_thread(2)));
    const std::int64_t before = test::heap_bytes_in_use();
    for (int thread = 0; thread < threads; ++thread) {
        EXPECT_TRUE(is_first(library.visit_from_a_new_thread(2)));
    }
    const std::int64_t kept = test::heap_bytes_in_use() - before;

    EXPECT_LE(kept, 1024) << kept / threads << " bytes a thread";
    EXPECT_EQ(library.visit(4).count, 1) << "the loading thread's own variables are its own";
}

} // namespace
