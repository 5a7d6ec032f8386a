#include "ReridOdo/Core/SendSourceSelectDriver.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x5353;
constexpr UWORD SECOND_SENTINEL = 0x3535;
} // namespace

cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage,
                                                 bool filler)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMixNumber(mixNumber), mFiller(filler),
      mStorage(static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage))))
{
    if (mixNumber >= NUMBER_OF_MIXES)
    {
        TRACE_ERROR("MixNumber out of range: %d", mixNumber);
    }
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, name))
    {
        Reset();
    }
}

cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    Unregister();
}

void cSendSourceSelectDriver::Reset()
{
    mStorage->mTapPoint = DEFAULT_TAP_POINT;
    mStorage->mSpare = 0;
    mStorage->mFirstSentinel = FIRST_SENTINEL;
    mStorage->mSecondSentinel = SECOND_SENTINEL;
}
