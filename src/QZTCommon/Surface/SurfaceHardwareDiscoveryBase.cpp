#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include "TVNet/Core/Trace.h"

namespace
{
// Strips of the models KS-1, KS-2, KS-3, KC-1, KC-2 and KC-3.
constexpr UBYTE STRIPS_PER_MODEL[] = {20, 28, 36, 12, 20, 24};
// Strips of the left, middle and right banks, per model.
constexpr UBYTE STRIPS_PER_BANK[][3] = {{12, 0, 8}, {12, 8, 8}, {12, 12, 12}, {12, 0, 0}, {12, 0, 8}, {12, 0, 12}};
constexpr const char* BANK_SWITCHER_NAMES[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                               "Channel Right Bank Switcher"};
} // namespace

const char* cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    if (bank < BANK_LEFT || bank > BANK_RIGHT)
    {
        TRACE_ERROR("Unknown Bank %d", int(bank));
        return "";
    }
    return BANK_SWITCHER_NAMES[bank];
}

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType unitType)
{
    mUnitType = unitType;
    if (unitType < UNIT_TYPE_KS1 || unitType > UNIT_TYPE_KC3)
    {
        return;
    }
    mBanks.clear();
    // A two-bank surface has its left and right banks, not a middle one.
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        if (STRIPS_PER_BANK[unitType - UNIT_TYPE_KS1][bank] != 0)
        {
            mBanks.push_back(eBank(bank));
        }
    }
}

bool cSurfaceHardwareDiscoveryBase::IsKCSurface() const
{
    return mUnitType >= UNIT_TYPE_KC1 && mUnitType <= UNIT_TYPE_KC3;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetTotalNumberOfStrips() const
{
    if (mUnitType < UNIT_TYPE_KS1 || mUnitType > UNIT_TYPE_KC3)
    {
        return 0;
    }
    return STRIPS_PER_MODEL[mUnitType - UNIT_TYPE_KS1];
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    if (mUnitType < UNIT_TYPE_KS1 || mUnitType > UNIT_TYPE_KC3 || bank < BANK_LEFT || bank > BANK_RIGHT)
    {
        return 0;
    }
    return STRIPS_PER_BANK[mUnitType - UNIT_TYPE_KS1][bank];
}

UBYTE cSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    UBYTE offset = 0;
    for (int before = BANK_LEFT; before < bank && before <= BANK_RIGHT; ++before)
    {
        offset = UBYTE(offset + GetNumberOfStripsForBank(eBank(before)));
    }
    return offset;
}
