#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthFieldlessConfigDataBase.h"

// The view of the selected channel's processing values without graphs.
class cValuesOnlyConfigData : public cSouthFieldlessConfigDataBase
{
public:
    cValuesOnlyConfigData() : cSouthFieldlessConfigDataBase(SOUTH_VALUES_ONLY) {}

    cSouthConfigDataBase* Clone() const override { return new cValuesOnlyConfigData(*this); }
};
