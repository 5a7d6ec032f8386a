#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The status of the expanders on one expander link.
//
// Not finished: only the location codes and the device status record exist
// so far; the status manager object itself comes with the expander links.
class cQSnakeStatusManager
{
public:
    enum eQSnakeLocation
    {
        MIXRACK_QSNAKE = 0,
        MIXRACK_PORTB_1 = 1,
        MIXRACK_PORTB_2 = 2,
        MIXRACK_PORTB_3 = 3,
        SURFACE_QSNAKE = 4,
        SURFACE_PORTB_1 = 5,
        SURFACE_PORTB_2 = 6,
    };

    static bool IsMixrackQSnakeLocation(eQSnakeLocation location) { return location <= MIXRACK_PORTB_3; }
    static bool IsSurfaceQSnakeLocation(eQSnakeLocation location)
    {
        return location >= SURFACE_QSNAKE && location <= SURFACE_PORTB_2;
    }
};

using eQSnakeLocation = cQSnakeStatusManager::eQSnakeLocation;

// One expander's status: its product type, one identifier per card and the
// offset the channel mapper adds to its input numbers.
struct sQSnakeDeviceStatus
{
    static constexpr int MAX_CARDS = 6;

    UBYTE mProductType = 0;
    UBYTE mCardID[MAX_CARDS] = {};
    UBYTE mInputOffset = 0;
};
