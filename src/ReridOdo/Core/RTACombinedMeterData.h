#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/RTAProcessedMeterData.h"

// Both analysers' processed bands with the channel each was listening to, as
// published every meter frame.
struct sRTACombinedMeterData
{
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = 0;
    static constexpr int NUMBER_OF_ANALYSERS = 2;

    static UWORD GetSizeofData() { return 747; }

    // index 0 or 1; others are traced and dropped.
    void SetChannelStripKey(const sChannelStripKey& key, int index);

    void PackMessage(cTVNetMessage& message, UWORD& position) const;
    // False, with a trace, for a short message or an unknown version.
    bool UnpackMessage(const cTVNetMessage& message, UWORD& position);

    sChannelStripKey mKeys[NUMBER_OF_ANALYSERS];
    sRTAProcessedMeterData mProcessed[NUMBER_OF_ANALYSERS];
};
