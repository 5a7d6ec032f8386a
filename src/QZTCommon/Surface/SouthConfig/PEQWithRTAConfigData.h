#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthFieldlessConfigDataBase.h"

// The view of the parametric EQ over the RTA.
class cPEQWithRTAConfigData : public cSouthFieldlessConfigDataBase
{
public:
    cPEQWithRTAConfigData() : cSouthFieldlessConfigDataBase(SOUTH_PEQ_WITH_RTA) {}

    cSouthConfigDataBase* Clone() const override { return new cPEQWithRTAConfigData(*this); }
};
