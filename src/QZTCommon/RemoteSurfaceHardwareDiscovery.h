#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

// The banks of a surface reached through a unit prefix: its bank switchers
// are named behind that prefix.
class cRemoteSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int NAME_SIZE = 128;

    explicit cRemoteSurfaceHardwareDiscovery(const char* prefix);

    const char* GetBankSwitcherName(eBank bank) const override;
    void SetSurfaceUnitType(eUnitType unitType) { SetUnitType(unitType); }

private:
    char mBankSwitcherNames[BANK_RIGHT + 1][NAME_SIZE] = {};
};
