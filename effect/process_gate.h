#pragma once

#include "foundation/thread_mgr.h"

#include <atomic>

/// Keeps the audio thread out while another thread rebuilds what it works on. Only that other thread ever
/// waits: the audio thread skips its block.
class ProcessGate {
public:
    /// Held by the audio thread for a block, which it may process only if the pass is valid.
    class Pass {
    public:
        explicit Pass(ProcessGate& gate) : gate_(gate) {
            gate_.in_use_ = true;
            valid_ = !gate_.closed_;
        }
        ~Pass() { gate_.in_use_.store(false, std::memory_order_release); }

        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

        bool is_valid() const { return valid_; }

    private:
        ProcessGate& gate_;
        bool valid_;
    };

    /// Returns once the block under way, if any, has ended.
    void lock() {
        while (closed_.exchange(true)) {
            qrv::sys::ThreadMgr::yield();
        }
        while (in_use_) {
            qrv::sys::ThreadMgr::yield();
        }
    }

    void unlock() { closed_ = false; }

private:
    std::atomic<bool> closed_ = false;
    std::atomic<bool> in_use_ = false;
};
