#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The rack-wide meter tap points of the inputs, the mixes and the automatic
// mic mixer, kept in storage.
//
// Not finished: the points are stored with their defaults; their messages and
// status come with the meter acquisition.
class cMeteringSourcesGlobal : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr ULONG DEFAULT_INPUT_METER_POINT = 5;
    static constexpr ULONG DEFAULT_MIX_METER_POINT = 15;
    static constexpr ULONG DEFAULT_AUTO_MIC_MIXER_METER_POINT = 2;

    explicit cMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    ~cMeteringSourcesGlobal() override;

    // index 0 input, 1 mix, 2 automatic mic mixer; others give 0.
    ULONG GetMeterPoint(int index) const;

private:
    UWORD* mFirstSentinel;
    ULONG* mMeterPoints[NUMBER_OF_PARAMETERS];
    UWORD* mSecondSentinel;
};
