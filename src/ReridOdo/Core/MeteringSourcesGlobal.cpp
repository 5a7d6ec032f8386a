#include "ReridOdo/Core/MeteringSourcesGlobal.h"

#include "Common/Qt/NonVolatileStorageManager.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0xA55A;
constexpr UWORD SECOND_SENTINEL = 0x12AC;
// An input point no longer offered; the next one replaces it.
constexpr ULONG RETIRED_INPUT_METER_POINT = 1;
constexpr ULONG REPLACING_INPUT_METER_POINT = 2;
} // namespace

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
    : cNetObject("Global Metering Sources", NUMBER_OF_PARAMETERS),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    for (ULONG*& point : mMeterPoints)
    {
        point = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    }
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                     "Global Metering Sources"))
    {
        *mMeterPoints[0] = DEFAULT_INPUT_METER_POINT;
        *mMeterPoints[1] = DEFAULT_MIX_METER_POINT;
        *mMeterPoints[2] = DEFAULT_AUTO_MIC_MIXER_METER_POINT;
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    if (*mMeterPoints[0] == RETIRED_INPUT_METER_POINT)
    {
        *mMeterPoints[0] = REPLACING_INPUT_METER_POINT;
    }
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

ULONG cMeteringSourcesGlobal::GetMeterPoint(int index) const
{
    return index >= 0 && index < NUMBER_OF_PARAMETERS ? *mMeterPoints[index] : 0;
}
