#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/NetObject.h"

#include <vector>

// Whether sends to one stereo bus follow the sending channel's pan.
struct sFollowPanSetting
{
    sChannelStripKey mKey;
    bool mFollow = false;
    bool mInvert = false;
};

// The follow-pan list and its message form: four bytes per entry, strip type,
// strip number, follow and invert.
class cFollowPanSettingsBase : public cNetObject
{
public:
    using tList = std::vector<sFollowPanSetting>;

    static constexpr UWORD BYTES_PER_ENTRY = 4;
    static constexpr ULONG HIGHEST_STRIP_TYPE = STEREO_PAFL_CHANNEL;

    cFollowPanSettingsBase(const char* name, UWORD numberOfParameters, bool tick = false, bool tock = false)
        : cNetObject(name, numberOfParameters, tick, tock)
    {
    }

    static void PackTVNetMessage(cTVNetMessage& message, const tList& list);
    // A length that is not a whole number of entries leaves the list as it was
    // and gives false. Empty slots and unknown strip types are dropped.
    static bool UnpackTVNetMessage(tList& list, const cTVNetMessage& message);

    const tList& GetSettings() const { return mSettings; }

protected:
    tList mSettings;
};
