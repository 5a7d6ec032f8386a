#pragma once

#include "TVNet/Core/NetObject.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

// The near end of the transport runs, delivered to on the dispatcher. It plays
// ping-pong with the bench echo by itself, so a round trip is timed from the
// dispatcher sending to the dispatcher receiving, with no other thread
// involved; the main thread only waits for the end.
class cBenchProbe : public cNetObject
{
public:
    cBenchProbe();
    ~cBenchProbe() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Sends the ping count times, each after the answer to the one before.
    void StartRoundTrips(const cTVNetMessage& ping, int count);
    bool RoundTripsDone() const { return mRoundTripsDone.load(std::memory_order_acquire); }
    // Microseconds, in order; valid once RoundTripsDone().
    const std::vector<double>& RoundTrips() const { return mRoundTrips; }

    // The handle a seek answered with, or INVALID_HANDLE.
    UWORD FoundHandle() const { return mFoundHandle.load(); }
    std::uint64_t BatchesCounted() const { return mBatchesCounted.load(std::memory_order_acquire); }
    // What the echo counted in the last batch.
    std::uint32_t LastBatchCount() const { return mLastBatchCount.load(); }

private:
    void SendPing();

    cTVNetMessage mPing;
    // Answers still to come.
    int mRemaining = 0;
    std::chrono::steady_clock::time_point mSentAt;
    std::vector<double> mRoundTrips;
    std::atomic<bool> mRoundTripsDone{false};
    std::atomic<UWORD> mFoundHandle{INVALID_HANDLE};
    std::atomic<std::uint64_t> mBatchesCounted{0};
    std::atomic<std::uint32_t> mLastBatchCount{0};
};
