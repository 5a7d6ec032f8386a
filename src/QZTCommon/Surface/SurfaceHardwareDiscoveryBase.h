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

// A surface's fader banks and strips, by model. Every surface driver and
// manager sizes itself from it.
class cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int NUMBER_OF_BANK_RECORDS = BANK_RIGHT + 1;
    static constexpr ULONG NO_ORDINAL = 255;

    // One bank of one model, in eBank order. mPresentBank of record k is the
    // eBank of the model's k-th bank, left to right.
    struct sBankRecord
    {
        UBYTE mPresent;
        UBYTE mFirstStrip;
        UBYTE mLastStrip;
        UBYTE mNumberOfStrips;
        ULONG mOrdinal;
        ULONG mPresentBank;
    };
    using tBankTable = sBankRecord[NUMBER_OF_BANK_RECORDS];

    cSurfaceHardwareDiscoveryBase();
    virtual ~cSurfaceHardwareDiscoveryBase() = default;

    cSurfaceHardwareDiscoveryBase(const cSurfaceHardwareDiscoveryBase&) = delete;
    cSurfaceHardwareDiscoveryBase& operator=(const cSurfaceHardwareDiscoveryBase&) = delete;

    // Name of the bank's switcher object; empty, with a trace, for no bank.
    virtual const char* GetBankSwitcherName(eBank bank) const;

    // A surface model takes its bank table and bank list, replacing those of
    // an earlier model; any other value only changes the type.
    void SetUnitType(eUnitType unitType);
    eUnitType GetUnitType() const { return mUnitType; }
    bool IsKCSurface() const;
    UBYTE GetTotalNumberOfStrips() const { return mTotalNumberOfStrips; }
    int GetNumberOfBanks() const { return mNumberOfBanks; }
    // Empty until a model is set.
    const std::vector<eBank>& GetBankList() const { return mBanks; }
    // 1 for the models whose banks are not all alike in width or count.
    UBYTE GetModelFlag() const { return mModelFlag; }
    int GetNumberOfSoftKeys() const { return IsKCSurface() ? 19 : 26; }
    // Analogue inputs on the surface's own rear panel.
    int GetNumberOfAnalogueInputs() const { return IsKCSurface() ? 6 : 8; }
    // 0 strips for a bank the model lacks.
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    // The surface index of the bank's first strip.
    UBYTE GetStripOffsetForBank(eBank bank) const;

private:
    struct sModel
    {
        UBYTE mNumberOfBanks;
        UBYTE mTotalNumberOfStrips;
        UBYTE mFlag;
        tBankTable mBanks;
    };
    // The models from unit type 9 (KS-1) to 14 (KC-3).
    static const sModel MODELS[];

    eUnitType mUnitType = UNIT_TYPE_NONE;
    const sBankRecord* mBankTable;
    UBYTE mNumberOfBanks;
    UBYTE mTotalNumberOfStrips;
    UBYTE mModelFlag;
    std::vector<eBank> mBanks;
};
