#pragma once

#include "TVNet/Core/NetObject.h"

// The base of the processing units that own a hardware driver. The right-hand
// channel of a stereo input pair keeps storing and applying what it receives
// but stays silent, so views see the pair as its left-hand channel only.
class cAudioObject : public cNetObject
{
public:
    cAudioObject(const char* name, UWORD numberOfParameters, bool addToScan);
    ~cAudioObject() override;

    // Every parameter message of a unit goes out through here, so the flag
    // governs all of them.
    virtual void InformOtherObjects(const cTVNetMessage& message);

    // Written directly by the unit's owner; a cleared flag drops messages
    // silently and nothing is re-sent when it is set again.
    bool mAllowInformOtherObjects;
};
