#pragma once

#include "QZTCommon/MeteringRepeaterBase.h"

// The touch screen's metering repeater: besides the base's meters it follows
// the channel the surface selects and repeats that channel's main meters.
// Not finished: only the base's part exists; the selected-channel meters and
// the mirroring link table come with the touch screen's meter views.
class cTouchScreenMeteringRepeater : public cMeteringRepeaterBase
{
public:
    // The base's parameters and four of its own.
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3532;

    cTouchScreenMeteringRepeater(const char* name, bool ownSettingsWords);
};
