#include "BenchProbe.h"

#include "BenchEcho.h"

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
        mPongs.fetch_add(1, std::memory_order_acq_rel);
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
