#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthFieldlessConfigDataBase.h"

// The view of a big clock.
class cBigClockConfigData : public cSouthFieldlessConfigDataBase
{
public:
    cBigClockConfigData() : cSouthFieldlessConfigDataBase(SOUTH_BIG_CLOCK) {}

    cSouthConfigDataBase* Clone() const override { return new cBigClockConfigData(*this); }
};
