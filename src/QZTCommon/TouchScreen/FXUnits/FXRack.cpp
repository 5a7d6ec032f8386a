#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"

#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "TVNet/Core/Trace.h"

cFXRack::cFXRack()
{
    for (UBYTE unit = 0; unit < NUMBER_OF_FX_UNITS; ++unit)
    {
        mUnits[unit] = std::make_unique<cFXUnit>(unit);
    }
}

cFXRack::~cFXRack() = default;

cFXUnit* cFXRack::GetFXUnit(UBYTE Unit) const
{
    if (Unit >= NUMBER_OF_FX_UNITS)
    {
        TRACE_ERROR("FX unit %d out of range", int(Unit));
        return nullptr;
    }
    return mUnits[Unit].get();
}

void cFXRack::ClaimAudioParentage(cAudioSendReceivePointManager* points)
{
    for (const std::unique_ptr<cFXUnit>& unit : mUnits)
    {
        unit->ClaimAudioParentage(points);
    }
}

void cFXRack::ReleaseAudioParentage()
{
    for (const std::unique_ptr<cFXUnit>& unit : mUnits)
    {
        unit->ReleaseAudioParentage();
    }
}
