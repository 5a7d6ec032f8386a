#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A mixer that re-applies follow pan to its channels when the list changes.
class cFollowPanSettingsListener
{
public:
    virtual ~cFollowPanSettingsListener() = default;
    // frames: the pan cross-fade length, 0 for at once.
    virtual void SyncFollowPans(UWORD frames) = 0;
};
