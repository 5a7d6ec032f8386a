#pragma once

#include "TVNet/Core/NetObject.h"

#include <atomic>
#include <chrono>
#include <cstdint>

// The far end of every benchmark run: takes each message as a network object
// does, checks it is the one sent, and notes when the last expected one came.
// One thread at a time delivers to it.
class cBenchSink : public cNetObject
{
public:
    cBenchSink();
    ~cBenchSink() override;

    // Call before any producer of the run starts.
    void Expect(std::uint64_t count, UWORD length);

    void EntrypointMessage(cTVNetMessage& message) override;
    // The same work for messages that do not come through the router.
    void Take(const cTVNetMessage& message);

    std::uint64_t Delivered() const { return mDelivered.load(std::memory_order_acquire); }
    bool Complete() const { return Delivered() >= mExpected; }
    // Valid once Complete().
    std::chrono::steady_clock::time_point LastArrival() const { return mLastArrival; }
    std::uint64_t Wrong() const { return mWrong; }

private:
    std::atomic<std::uint64_t> mDelivered{0};
    std::uint64_t mExpected = 0;
    UWORD mLength = 0;
    std::uint64_t mWrong = 0;
    std::chrono::steady_clock::time_point mLastArrival;
};
