#include "QZTCommon/TouchScreen/Dynamics/DynamicsRack.h"

#include "QZTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager* points)
{
    for (UBYTE unit = 0; unit < NUMBER_OF_UNITS; ++unit)
    {
        char name[40];
        std::snprintf(name, sizeof(name), "Dynamics Unit Client %02d", unit + 1);
        mClients[unit] = std::make_unique<cDynamicsUnitClient>(unit, name, points);
    }
    for (UBYTE unit = 0; unit < NUMBER_OF_UNITS; unit += 2)
    {
        mClients[unit]->SetPairedUnit(mClients[unit + 1].get());
        mClients[unit + 1]->SetPairedUnit(mClients[unit].get());
        points->PerformInitialSendPointValidation(mClients[unit].get());
        points->PerformInitialSendPointValidation(mClients[unit + 1].get());
    }
}

cDynamicsRack::~cDynamicsRack() = default;

cDynamicsUnitClient* cDynamicsRack::GetDynamicsUnitClient(UBYTE unit) const
{
    if (unit >= NUMBER_OF_UNITS)
    {
        TRACE_ERROR("Dynamics unit %d out of range", int(unit));
        return nullptr;
    }
    return mClients[unit].get();
}
