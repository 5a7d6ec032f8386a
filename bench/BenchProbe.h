#pragma once

#include "TVNet/Core/NetObject.h"

#include <atomic>
#include <cstdint>

// The near end of the transport runs: notes what comes back from the bench
// echo, for the main thread to wait on. Delivered to on the dispatcher.
class cBenchProbe : public cNetObject
{
public:
    cBenchProbe();
    ~cBenchProbe() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // The handle a seek answered with, or INVALID_HANDLE.
    UWORD FoundHandle() const { return mFoundHandle.load(); }
    std::uint64_t Pongs() const { return mPongs.load(std::memory_order_acquire); }
    std::uint64_t BatchesCounted() const { return mBatchesCounted.load(std::memory_order_acquire); }
    // What the echo counted in the last batch.
    std::uint32_t LastBatchCount() const { return mLastBatchCount.load(); }

private:
    std::atomic<UWORD> mFoundHandle{INVALID_HANDLE};
    std::atomic<std::uint64_t> mPongs{0};
    std::atomic<std::uint64_t> mBatchesCounted{0};
    std::atomic<std::uint32_t> mLastBatchCount{0};
};
