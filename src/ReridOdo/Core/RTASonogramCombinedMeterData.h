#pragma once

#include "ReridOdo/Core/RTASonogramMeterData.h"

// The sonogram frames of both analysers, as published every meter frame.
struct sRTASonogramCombinedMeterData
{
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = 0;
    static constexpr int NUMBER_OF_ANALYSERS = 2;

    static UWORD GetSizeofData() { return 249; }

    // Both frames at the floor, each a restart.
    sRTASonogramCombinedMeterData();

    void PackMessage(cTVNetMessage& message, UWORD& position) const;
    // False, with a trace, for a short message or an unknown version.
    bool UnpackMessage(const cTVNetMessage& message, UWORD& position);

    sRTASonogramMeterData mFrames[NUMBER_OF_ANALYSERS];
};
