#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <array>
#include <memory>

class cAudioSendReceivePointManager;
class cDynamicsUnitClient;

// The clients of the rack's 64 dynamics units, paired 2k and 2k + 1.
// Not finished: the free-unit search and the link to the rack's units come
// with the dynamics forms.
class cDynamicsRack
{
public:
    static constexpr UBYTE NUMBER_OF_UNITS = 64;

    explicit cDynamicsRack(cAudioSendReceivePointManager* points);
    ~cDynamicsRack();

    // Null, with a trace, for a unit outside 0 to 63.
    cDynamicsUnitClient* GetDynamicsUnitClient(UBYTE unit) const;

private:
    std::array<std::unique_ptr<cDynamicsUnitClient>, NUMBER_OF_UNITS> mClients;
};
