#pragma once

#include "QZTCommon/QSnakeStatusManager.h"
#include "TVNet/Core/TVNetTypes.h"

// The surface's channel strips: the controls bound to the rack's channels and
// their links to the expander and I/O port inputs.
// Not finished: holds which expander locations and I/O port sockets have their
// strip links made and the MCA strip values; the strip controls, their
// listeners and the links themselves come with the bank switchers.
class cSurfaceChannels
{
public:
    static constexpr int NUMBER_OF_QSNAKE_LOCATIONS = cQSnakeStatusManager::SURFACE_PORTB_2 + 1;
    static constexpr int NUMBER_OF_PORTB_SLOTS = 8;
    static constexpr int NUMBER_OF_PORTB_SOCKETS = 8;
    static constexpr int NUMBER_OF_MCA_STRIPS = 24;
    // An MCA strip at this value does not alter its channels.
    static constexpr UWORD MCA_ZERO = 0x8000;

    cSurfaceChannels();

    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    // A remove value of 0 makes the links, any other removes them.
    void CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove);
    void CreatePortBAssignments(UBYTE slot, UBYTE socket, UBYTE remove);
    void RotaryFunctionChange();
    void SetAllMCAToZero();

    bool HasQSnakeAssignments(eQSnakeLocation location) const;
    bool HasPortBAssignments(UBYTE slot, UBYTE socket) const;
    UWORD GetMCAValue(int strip) const;

private:
    bool mQSnakeAssigned[NUMBER_OF_QSNAKE_LOCATIONS] = {};
    bool mPortBAssigned[NUMBER_OF_PORTB_SLOTS][NUMBER_OF_PORTB_SOCKETS] = {};
    UWORD mMCAValues[NUMBER_OF_MCA_STRIPS];
};
