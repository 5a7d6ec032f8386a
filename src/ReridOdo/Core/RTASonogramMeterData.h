#pragma once

#include "ReridOdo/Core/RTAMeterDataRaw.h"

class cTVNetMessage;

// One sonogram frame of one analyser.
struct sRTASonogramMeterData
{
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = 0;
    static constexpr int NUMBER_OF_BANDS = sRTAMeterDataRaw::NUMBER_OF_BANDS;

    static UWORD GetSizeofData() { return 124; }

    void SetFloor();
    void PackMessage(cTVNetMessage& message, UWORD& position) const;
    // False, with a trace, for a short message or an unknown version.
    bool UnpackMessage(const cTVNetMessage& message, UWORD& position);

    GAIN mLevels[NUMBER_OF_BANDS] = {};
    // The frame does not continue the previous ones.
    bool mRestart = true;
};
