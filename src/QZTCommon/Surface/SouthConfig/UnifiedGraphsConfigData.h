#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthGraphsConfigDataBase.h"

// The view of the one graph of the selected channel's whole processing.
class cUnifiedGraphsConfigData : public cSouthGraphsConfigDataBase
{
public:
    cUnifiedGraphsConfigData() : cSouthGraphsConfigDataBase(SOUTH_UNIFIED_GRAPH) {}
    cUnifiedGraphsConfigData(const cTVNetMessage& message, int& index)
        : cSouthGraphsConfigDataBase(SOUTH_UNIFIED_GRAPH, message, index)
    {
    }
    explicit cUnifiedGraphsConfigData(QStringList& fields) : cSouthGraphsConfigDataBase(SOUTH_UNIFIED_GRAPH, fields) {}

    cSouthConfigDataBase* Clone() const override { return new cUnifiedGraphsConfigData(*this); }
};
