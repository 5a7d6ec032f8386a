#pragma once

#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

// A view with no settings of its own: its record is its type alone.
class cSouthFieldlessConfigDataBase : public cSouthConfigDataBase
{
public:
    explicit cSouthFieldlessConfigDataBase(eSouthViewType type) : cSouthConfigDataBase(type) {}

    UWORD CalculateConfigMessageLength() const override { return 0; }
    void FillMessageWithConfig(cTVNetMessage&, int&) const override {}
};
