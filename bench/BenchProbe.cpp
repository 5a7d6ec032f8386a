#include "BenchProbe.h"

#include "BenchEcho.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

cBenchProbe::cBenchProbe() : cNetObject("Bench Probe", 2) {}

cBenchProbe::~cBenchProbe()
{
    Unregister();
}

void cBenchProbe::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
        mFoundHandle = message.GetDataBufferUWORD(0);
        break;
    case cBenchEcho::PING:
        if (mRemaining > 0)
        {
            mRoundTrips.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - mSentAt).count());
            --mRemaining;
            SendPing();
        }
        break;
    case cBenchEcho::ONE_WAY:
        mLastBatchCount = message.GetDataBufferULONG(0);
        mBatchesCounted.fetch_add(1, std::memory_order_acq_rel);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cBenchProbe::StartRoundTrips(const cTVNetMessage& ping, int count)
{
    mPing = ping;
    mRemaining = count;
    mRoundTrips.clear();
    mRoundTrips.reserve(std::size_t(count));
    mRoundTripsDone = false;
    SendPing();
}

void cBenchProbe::SendPing()
{
    if (mRemaining == 0)
    {
        mRoundTripsDone.store(true, std::memory_order_release);
        return;
    }
    mSentAt = std::chrono::steady_clock::now();
    SyscallSendMessage(mPing);
}
