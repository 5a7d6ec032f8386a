#pragma once

#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/Core/UnitType.h"

#include <vector>

// The surface's fader banks, left to right.
enum eBank
{
    BANK_LEFT = 0,
    BANK_MIDDLE = 1,
    BANK_RIGHT = 2,
};

// A surface's fader banks and strips, by model.
//
class cSurfaceHardwareDiscoveryBase
{
public:
    cSurfaceHardwareDiscoveryBase() = default;
    virtual ~cSurfaceHardwareDiscoveryBase() = default;

    cSurfaceHardwareDiscoveryBase(const cSurfaceHardwareDiscoveryBase&) = delete;
    cSurfaceHardwareDiscoveryBase& operator=(const cSurfaceHardwareDiscoveryBase&) = delete;

    // Name of the bank's switcher object; empty, with a trace, for no bank.
    virtual const char* GetBankSwitcherName(eBank bank) const;

    // A surface model takes its bank table; any other value keeps the current one.
    void SetUnitType(eUnitType unitType);
    eUnitType GetUnitType() const { return mUnitType; }
    bool IsKCSurface() const;
    // 0 for no model.
    UBYTE GetTotalNumberOfStrips() const;
    int GetNumberOfBanks() const { return int(mBanks.size()); }
    const std::vector<eBank>& GetBankList() const { return mBanks; }
    // Analogue inputs on the surface's own rear panel.
    int GetNumberOfAnalogueInputs() const { return IsKCSurface() ? 6 : 8; }
    // 0 strips for a bank the model lacks.
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    // The surface index of the bank's first strip.
    UBYTE GetStripOffsetForBank(eBank bank) const;

private:
    eUnitType mUnitType = UNIT_TYPE_NONE;
    std::vector<eBank> mBanks;
};
