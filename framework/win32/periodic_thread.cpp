#include "framework/periodic_thread.h"

#include <process.h>
#include <windows.h>

#include <type_traits>
#include <utility>

namespace mppi {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct LibraryReleaser {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using LibraryReference = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryReleaser>;

/// All that the thread uses. It belongs to the thread.
struct Job {
    std::function<void()> pass;
    DWORD pause_ms;
    std::shared_ptr<void> end_request;
    LibraryReference library;
};

LibraryReference reference_own_library() {
    static const wchar_t inside_library = 0;
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &inside_library, &library);
    return LibraryReference(library);
}

unsigned __stdcall run_job(void* argument) {
    std::unique_ptr<Job> job(static_cast<Job*>(argument));
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
    do {
        job->pass();
    } while (WaitForSingleObject(job->end_request.get(), job->pause_ms) == WAIT_TIMEOUT);

    // The host may have let go of the library already, so the thread must not return into it after this.
    HMODULE library = job->library.release();
    job.reset();
    FreeLibraryAndExitThread(library, 0);
}

class PeriodicThreadWin32 final : public PeriodicThread {
public:
    bool launch(std::function<void()> pass, std::chrono::milliseconds pause) {
        end_request_ = Handle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        auto job = std::make_unique<Job>(
            Job{std::move(pass), static_cast<DWORD>(pause.count()), end_request_, reference_own_library()});
        if (!end_request_ || !job->library) {
            return false;
        }
        thread_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, run_job, job.get(), 0, nullptr)));
        if (!thread_) {
            return false;
        }
        static_cast<void>(job.release());
        return true;
    }

    bool finish(std::chrono::milliseconds patience) override {
        SetEvent(end_request_.get());
        return WaitForSingleObject(thread_.get(), static_cast<DWORD>(patience.count())) == WAIT_OBJECT_0;
    }

private:
    std::shared_ptr<void> end_request_;
    Handle thread_;
};

} // namespace

std::unique_ptr<PeriodicThread> PeriodicThread::start(std::function<void()> pass,
                                                      std::chrono::milliseconds pause) {
    auto thread = std::make_unique<PeriodicThreadWin32>();
    if (!thread->launch(std::move(pass), pause)) {
        return nullptr;
    }
    return thread;
}

} // namespace mppi
