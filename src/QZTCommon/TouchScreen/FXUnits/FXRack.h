#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <array>
#include <memory>

class cAudioSendReceivePointManager;
class cFXUnit;

// The sixteen effect units of the touch screen's FX rack.
// Not finished: only the units; their library, racks and forms come with the effects screens.
class cFXRack
{
public:
    static constexpr UBYTE NUMBER_OF_FX_UNITS = 16;

    cFXRack();
    ~cFXRack();

    // Null, with a trace, for a unit outside 0 to 15: unit numbers come from
    // configurations and peers.
    cFXUnit* GetFXUnit(UBYTE Unit) const;

    // The units own their patch points while the point manager exists.
    void ClaimAudioParentage(cAudioSendReceivePointManager* points);
    void ReleaseAudioParentage();

private:
    std::array<std::unique_ptr<cFXUnit>, NUMBER_OF_FX_UNITS> mUnits;
};
