#pragma once

#include "QZTCommon/FollowPanSettingsBase.h"

// The surface's copy of the rack's follow-pan list, which the bank switcher
// manager reads.
class cSurfaceFollowPanSettings : public cFollowPanSettingsBase
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Follow Pan Settings";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    cSurfaceFollowPanSettings();
    ~cSurfaceFollowPanSettings() override;

    void EntrypointMessage(cTVNetMessage& message) override;
};
