#pragma once

#include "QZTCommon/DynamicsType.h"

// The eight-band dynamics unit of a channel.
// Not finished: only its dynamics type is kept; the bands, their network
// objects and the processing come with the channel processing engine.
class cDynamicsUnit
{
public:
    // Types other than 0 and 1 are traced and leave the type as it was.
    void SetZarelType(eDynamicsType Type);
    eDynamicsType GetZarelType() const { return mZarelType; }

private:
    eDynamicsType mZarelType = DYNAMICS_TYPE_0;
};
