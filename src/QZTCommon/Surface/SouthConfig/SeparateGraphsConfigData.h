#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthGraphsConfigDataBase.h"

// The view of the separate graphs of the selected channel's processing.
class cSeparateGraphsConfigData : public cSouthGraphsConfigDataBase
{
public:
    cSeparateGraphsConfigData() : cSouthGraphsConfigDataBase(SOUTH_SEPARATE_GRAPHS) {}
    cSeparateGraphsConfigData(const cTVNetMessage& message, int& index)
        : cSouthGraphsConfigDataBase(SOUTH_SEPARATE_GRAPHS, message, index)
    {
    }
    explicit cSeparateGraphsConfigData(QStringList& fields) : cSouthGraphsConfigDataBase(SOUTH_SEPARATE_GRAPHS, fields)
    {
    }

    cSouthConfigDataBase* Clone() const override { return new cSeparateGraphsConfigData(*this); }
};
