#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;

// What one analyser listens to. Kept in the storage image as plain data.
struct sRTASourceData
{
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = 0;

    bool mChannelLocked = false;
    sChannelStripKey mLockedChannel;
    bool mPAFLOverride = false;
    UBYTE mPAFLNumber = 0;

    static constexpr UWORD GetSizeofData() { return 6; }

    void UpdateValues(bool locked, sChannelStripKey key, bool override, UBYTE pafl);

    // Logs a version this program cannot read.
    static bool IsMessageVersionValid(const cTVNetMessage& message, int position);
    void PackMessage(cTVNetMessage& message, UWORD& position) const;
    // True when any field changed. A record of another version changes nothing
    // and moves the position past its version byte only.
    bool UnpackMessage(const cTVNetMessage& message, UWORD& position);
};

static_assert(sizeof(sRTASourceData) <= 16, "the storage image keeps 16 bytes per analyser");
