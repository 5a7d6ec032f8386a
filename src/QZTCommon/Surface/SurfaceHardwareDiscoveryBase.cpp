#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include "TVNet/Core/Trace.h"

const cSurfaceHardwareDiscoveryBase::sModel cSurfaceHardwareDiscoveryBase::MODELS[] = {
    {2, 20, 0, {{1, 0, 11, 12, 0, BANK_LEFT}, {0, 0, 0, 0, NO_ORDINAL, BANK_RIGHT}, {1, 12, 19, 8, 1, 0}}},
    {3, 28, 1, {{1, 0, 11, 12, 0, BANK_LEFT}, {1, 12, 19, 8, 1, BANK_MIDDLE}, {1, 20, 27, 8, 2, BANK_RIGHT}}},
    {3, 36, 1, {{1, 0, 11, 12, 0, BANK_LEFT}, {1, 12, 23, 12, 1, BANK_MIDDLE}, {1, 24, 35, 12, 2, BANK_RIGHT}}},
    {1, 12, 0, {{1, 0, 11, 12, 0, BANK_LEFT}, {0, 0, 0, 0, NO_ORDINAL, 0}, {0, 0, 0, 0, NO_ORDINAL, 0}}},
    {2, 20, 0, {{1, 0, 11, 12, 0, BANK_LEFT}, {0, 0, 0, 0, NO_ORDINAL, BANK_RIGHT}, {1, 12, 19, 8, 1, 0}}},
    {2, 24, 1, {{1, 0, 11, 12, 0, BANK_LEFT}, {0, 0, 0, 0, NO_ORDINAL, BANK_RIGHT}, {1, 12, 23, 12, 1, 0}}},
};

namespace
{
constexpr const char* BANK_SWITCHER_NAMES[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                               "Channel Right Bank Switcher"};

bool IsSurfaceModel(eUnitType unitType)
{
    return unitType >= UNIT_TYPE_KS1 && unitType <= UNIT_TYPE_KC3;
}

bool IsBank(eBank bank)
{
    return bank >= BANK_LEFT && bank <= BANK_RIGHT;
}
} // namespace

cSurfaceHardwareDiscoveryBase::cSurfaceHardwareDiscoveryBase()
    : mBankTable(MODELS[0].mBanks), mNumberOfBanks(MODELS[0].mNumberOfBanks),
      mTotalNumberOfStrips(MODELS[0].mTotalNumberOfStrips), mModelFlag(MODELS[0].mFlag)
{
}

const char* cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    if (!IsBank(bank))
    {
        TRACE_ERROR("Unknown Bank %d", int(bank));
        return "";
    }
    return BANK_SWITCHER_NAMES[bank];
}

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType unitType)
{
    mUnitType = unitType;
    if (!IsSurfaceModel(unitType))
    {
        return;
    }
    const sModel& model = MODELS[unitType - UNIT_TYPE_KS1];
    mBankTable = model.mBanks;
    mNumberOfBanks = model.mNumberOfBanks;
    mTotalNumberOfStrips = model.mTotalNumberOfStrips;
    mModelFlag = model.mFlag;
    // A surface found again, or found as another model, keeps only that
    // model's banks.
    mBanks.clear();
    for (int k = 0; k < mNumberOfBanks; ++k)
    {
        mBanks.push_back(eBank(mBankTable[k].mPresentBank));
    }
}

bool cSurfaceHardwareDiscoveryBase::IsKCSurface() const
{
    return mUnitType >= UNIT_TYPE_KC1 && mUnitType <= UNIT_TYPE_KC3;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    return IsBank(bank) ? mBankTable[bank].mNumberOfStrips : 0;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    return IsBank(bank) ? mBankTable[bank].mFirstStrip : 0;
}
