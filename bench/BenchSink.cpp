#include "BenchSink.h"

#include "TVNet/Core/TVNetTypes.h"

cBenchSink::cBenchSink() : cNetObject("Bench Sink", 0) {}

cBenchSink::~cBenchSink()
{
    Unregister();
}

void cBenchSink::Expect(std::uint64_t count, UWORD length)
{
    mExpected = count;
    mLength = length;
    mWrong = 0;
    mDelivered.store(0, std::memory_order_release);
}

void cBenchSink::EntrypointMessage(cTVNetMessage& message)
{
    Take(message);
}

void cBenchSink::Take(const cTVNetMessage& message)
{
    // Reading the last byte makes every transport hand over the whole message.
    if (message.mMethod != PARAMETER_BASE || message.GetLength() != mLength ||
        (mLength > 0 && message.GetDataBufferUBYTE(mLength - 1) != UBYTE(mLength - 1)))
    {
        ++mWrong;
    }
    const std::uint64_t delivered = mDelivered.load(std::memory_order_relaxed) + 1;
    if (delivered == mExpected)
    {
        mLastArrival = std::chrono::steady_clock::now();
    }
    // Publishes mLastArrival together with the count.
    mDelivered.store(delivered, std::memory_order_release);
}
