#include "Surface/Core/SurfaceChannels.h"

#include "TVNet/Core/Trace.h"

cSurfaceChannels::cSurfaceChannels()
{
    for (UWORD& value : mMCAValues)
    {
        value = MCA_ZERO;
    }
}

void cSurfaceChannels::CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove)
{
    if (location < 0 || location >= NUMBER_OF_QSNAKE_LOCATIONS)
    {
        TRACE_ERROR("Unhandled QSnakeLocation %d", int(location));
        return;
    }
    mQSnakeAssigned[location] = remove == 0;
}

void cSurfaceChannels::CreatePortBAssignments(UBYTE slot, UBYTE socket, UBYTE remove)
{
    if (slot >= NUMBER_OF_PORTB_SLOTS || socket >= NUMBER_OF_PORTB_SOCKETS)
    {
        TRACE_ERROR("Invalid Port B socket %d, %d", slot, socket);
        return;
    }
    mPortBAssigned[slot][socket] = remove == 0;
}

void cSurfaceChannels::RotaryFunctionChange() {}

void cSurfaceChannels::SetAllMCAToZero()
{
    for (UWORD& value : mMCAValues)
    {
        value = MCA_ZERO;
    }
}

bool cSurfaceChannels::HasQSnakeAssignments(eQSnakeLocation location) const
{
    return location >= 0 && location < NUMBER_OF_QSNAKE_LOCATIONS && mQSnakeAssigned[location];
}

bool cSurfaceChannels::HasPortBAssignments(UBYTE slot, UBYTE socket) const
{
    return slot < NUMBER_OF_PORTB_SLOTS && socket < NUMBER_OF_PORTB_SOCKETS && mPortBAssigned[slot][socket];
}

UWORD cSurfaceChannels::GetMCAValue(int strip) const
{
    return strip >= 0 && strip < NUMBER_OF_MCA_STRIPS ? mMCAValues[strip] : MCA_ZERO;
}
