#include "Surface/Core/SpillManager.h"

#include "AES-Standards/Convert.h"
#include "Surface/Core/BankSwitcherManagerInterface.h"
#include "Surface/Core/BankSwitcherSpillInterface.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/SpillSourceStripInterface.h"
#include "Surface/Core/SurfaceChannelsInterface.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

cSpillManager::cSpillManager(UBYTE* spillModeActive, ULONG* spillOrder, ULONG* spillLayout, UBYTE* spillBanks,
                             UBYTE* rightToLeft, UBYTE* keepFrozenChannels, UBYTE* placeSoftkeyDCAOnSurface,
                             cBankSwitcherManagerInterface* manager, tBanks banks,
                             const cSurfaceChannelsInterface* channels)
    : mSpillModeActive(spillModeActive), mSpillOrder(spillOrder), mSpillLayout(spillLayout), mSpillBanks(spillBanks),
      mRightToLeft(rightToLeft), mKeepFrozenChannels(keepFrozenChannels),
      mPlaceSoftkeyDCAOnSurface(placeSoftkeyDCAOnSurface), mManager(manager), mBanks(banks), mChannels(channels)
{
}

UBYTE cSpillManager::StripsOf(UBYTE bank) const
{
    return mBanks[bank] ? mBanks[bank]->GetNumberOfStrips() : 0;
}

void cSpillManager::SetPreviousSpillEligibleMixSource(UBYTE bank, UBYTE layer, UBYTE strip, eChannelStripType type,
                                                      UBYTE number)
{
    mPreviousEligibleSource = {bank, layer, strip, type, number};
}

void cSpillManager::ToggleSpill(UBYTE bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number)
{
    SetMixFlashing(false);
    if (type == mSource.mType && number == mSource.mNumber)
    {
        mSource = sSource();
        UpdateCurrentSpill(false);
    }
    else
    {
        mSource = {bank, layer, strip, type, number};
        SetMixFlashing(true);
        UpdateCurrentSpill(true);
    }
    mManager->SendSpillChannelMessage();
}

void cSpillManager::Unspill()
{
    SetMixFlashing(false);
    mSource = sSource();
    UpdateCurrentSpill(false);
    mManager->SendSpillChannelMessage();
}

void cSpillManager::SetSpillModeActive(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, "Spill Manager"))
    {
        return;
    }
    const bool active = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (active == bool(*mSpillModeActive))
    {
        return;
    }
    *mSpillModeActive = active;
    if (active && mManager->GetSelectedMixChannelType() == DCA_CHANNEL)
    {
        // The DCA picked as the mix is spilled instead.
        mManager->SelectDefaultMixChannel();
        if (mPreviousEligibleSource.mType == DCA_CHANNEL)
        {
            mSource.mType = NO_CHANNEL;
            ToggleSpill(mPreviousEligibleSource.mBank, mPreviousEligibleSource.mLayer, mPreviousEligibleSource.mStrip,
                        DCA_CHANNEL, mPreviousEligibleSource.mNumber);
            mManager->SendSpillChannelMessage();
        }
        else
        {
            TRACE_ERROR("Unexpected channel type");
        }
    }
    SetMixFlashing(mSource.mType != NO_CHANNEL && *mSpillModeActive);
    UpdateCurrentSpill(false);
}

void cSpillManager::SetSpillOrder(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, "Spill Manager"))
    {
        return;
    }
    const UBYTE order = message.GetDataBufferUBYTE(0);
    if (order > STRIP_ORDER)
    {
        TRACE_ERROR("Unknown spill order");
        return;
    }
    if (order != *mSpillOrder)
    {
        *mSpillOrder = order;
        UpdateCurrentSpill(false);
    }
}

void cSpillManager::SetSpillLayout(const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, "Spill Manager"))
    {
        return;
    }
    const UBYTE layout = message.GetDataBufferUBYTE(0);
    if (layout > MANUAL_LAYOUT)
    {
        TRACE_ERROR("Unknown spill layout");
        return;
    }
    if (layout != *mSpillLayout)
    {
        *mSpillLayout = layout;
        UpdateCurrentSpill(false);
    }
}

void cSpillManager::SetSpillBank(const cTVNetMessage& message)
{
    if (message.mMethod < SPILL_BANK_METHOD || message.mMethod >= SPILL_BANK_METHOD + NUMBER_OF_BANKS)
    {
        TRACE_ERROR("Bank out of range");
        return;
    }
    UpdateFlag(&mSpillBanks[message.mMethod - SPILL_BANK_METHOD], message);
}

void cSpillManager::SetSpillDirection(const cTVNetMessage& message)
{
    UpdateFlag(mRightToLeft, message);
}

void cSpillManager::SetSpillKeepFrozenChannels(const cTVNetMessage& message)
{
    UpdateFlag(mKeepFrozenChannels, message);
}

void cSpillManager::SetSpillPlaceSoftkeyActivatedDCAOnSurface(const cTVNetMessage& message)
{
    UpdateFlag(mPlaceSoftkeyDCAOnSurface, message);
}

void cSpillManager::UpdateFlag(UBYTE* setting, const cTVNetMessage& message)
{
    if (!HasParameterData(message, 1, "Spill Manager"))
    {
        return;
    }
    const UBYTE value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (value != *setting)
    {
        *setting = value;
        UpdateCurrentSpill(false);
    }
}

void cSpillManager::InformDCAAssign(UBYTE dca)
{
    if (mSource.mType == DCA_CHANNEL && mSource.mNumber == dca)
    {
        UpdateCurrentSpill(false);
    }
}

void cSpillManager::VisibleChannelStripSettingsUpdated()
{
    if (*mSpillOrder == STRIP_ORDER)
    {
        UpdateCurrentSpill(false);
    }
}

cChannelStripControl* cSpillManager::GetSpillSourceChannelStripControl() const
{
    if (mSource.mType == NO_CHANNEL || !mChannels)
    {
        return nullptr;
    }
    for (cChannelStripControl* strip : mChannels->GetAllChannelStrips())
    {
        if (strip->GetStripType() == mSource.mType && strip->GetStripNumber() == mSource.mNumber)
        {
            return strip;
        }
    }
    return nullptr;
}

void cSpillManager::ShowFlashing(bool on)
{
    if (mSource.mType != DCA_CHANNEL)
    {
        return;
    }
    if (auto* strip = dynamic_cast<cSpillSourceStripInterface*>(GetSpillSourceChannelStripControl()))
    {
        strip->SetMixFlashing(on);
    }
}

void cSpillManager::SetMixFlashing(bool on)
{
    if (mSource.mType != DCA_CHANNEL || !dynamic_cast<cSpillSourceStripInterface*>(GetSpillSourceChannelStripControl()))
    {
        return;
    }
    mMixFlashing = on;
    if (mInhibitCount == 0)
    {
        ShowFlashing(on);
    }
}

void cSpillManager::InhibitDCAMixFlash(bool inhibit)
{
    if (inhibit)
    {
        if (mInhibitCount++ == 0)
        {
            ShowFlashing(false);
        }
        return;
    }
    if (mInhibitCount == 0)
    {
        return;
    }
    if (--mInhibitCount == 0)
    {
        ShowFlashing(mMixFlashing);
    }
}

void cSpillManager::UpdateCurrentSpillBanks()
{
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        bool shows = false;
        if (mSource.mType != NO_CHANNEL && *mSpillModeActive)
        {
            switch (*mSpillLayout)
            {
            case AUTOMATIC_LAYOUT:
            {
                int banksWithStrips = 0;
                for (UBYTE other = 0; other < NUMBER_OF_BANKS; ++other)
                {
                    banksWithStrips += StripsOf(other) != 0 ? 1 : 0;
                }
                shows = mSource.mBank != bank || banksWithStrips < 2;
                break;
            }
            case MANUAL_LAYOUT:
                shows = mSpillBanks[bank] != 0;
                break;
            default:
                break;
            }
        }
        mBankShowsSpill[bank] = shows;
    }
}

void cSpillManager::RemoveSpillFromShowingBanks()
{
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        if (mBankShowsSpill[bank] && mBanks[bank])
        {
            mBanks[bank]->RemoveSpillConfig();
        }
    }
    UpdateCurrentSpillBanks();
}

void cSpillManager::UpdateCurrentSpill(bool newSpill)
{
    if (mUpdating)
    {
        return;
    }
    mUpdating = true;
    if (mSource.mType != NO_CHANNEL && mSource.mType != DCA_CHANNEL)
    {
        TRACE_ERROR("Currently only DCA spills are supported %d", int(mSource.mType));
    }
    else if (mSource.mType == NO_CHANNEL || !*mSpillModeActive)
    {
        RemoveSpillFromShowingBanks();
    }
    else
    {
        bool showedBefore[NUMBER_OF_BANKS];
        std::copy(std::begin(mBankShowsSpill), std::end(mBankShowsSpill), showedBefore);
        UpdateCurrentSpillBanks();
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            if (!mBankShowsSpill[bank] && mBanks[bank])
            {
                mBanks[bank]->RemoveSpillConfig();
            }
        }
        const tSpillList spill = *mSpillOrder == NUMERICAL_ORDER ? GetSpillStripsNumericalOrder()
                                 : *mSpillOrder == STRIP_ORDER   ? GetSpillStripsStripOrder()
                                                                 : tSpillList();
        std::array<tSpillList, NUMBER_OF_BANKS> configs;
        FillSpillStripConfigs(configs, spill);
        bool newBank = false;
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            if (mBankShowsSpill[bank] && mBanks[bank])
            {
                mBanks[bank]->UseSpillConfig(configs[bank]);
                newBank = newBank || !showedBefore[bank];
            }
        }
        if (newSpill || newBank)
        {
            for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
            {
                if (mBankShowsSpill[bank] && mBanks[bank])
                {
                    mBanks[bank]->SetCurrentLayer(0);
                }
            }
        }
    }
    mUpdating = false;
}

cSpillManager::tSpillList cSpillManager::GetSpillStripsNumericalOrder() const
{
    tSpillList list;
    if (mSource.mType != DCA_CHANNEL)
    {
        TRACE_ERROR("Only DCA spills supported at present");
        return list;
    }
    if (!mChannels)
    {
        return list;
    }
    for (const cChannelStripControl* strip : mChannels->GetAllChannelStrips())
    {
        if (strip->GetDCAAssign(mSource.mNumber))
        {
            list.push_back(strip->GetStripConfig());
        }
    }
    return list;
}

cSpillManager::tSpillList cSpillManager::GetSpillStripsStripOrder() const
{
    tSpillList numerical = GetSpillStripsNumericalOrder();
    std::vector<bool> taken(numerical.size(), false);
    tSpillList result;
    std::array<std::vector<sStripConfig>, NUMBER_OF_BANKS> shown;
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        if (mBanks[bank])
        {
            shown[bank] = mBanks[bank]->GetStripConfigs();
        }
    }
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            const int strips = StripsOf(bank);
            for (int strip = 0; strip < strips; ++strip)
            {
                const size_t index = size_t(layer * strips + strip);
                if (index >= shown[bank].size())
                {
                    continue;
                }
                for (size_t entry = 0; entry < numerical.size(); ++entry)
                {
                    if (!taken[entry] && numerical[entry] == shown[bank][index])
                    {
                        taken[entry] = true;
                        result.push_back(numerical[entry]);
                        break;
                    }
                }
            }
        }
    }
    for (size_t entry = 0; entry < numerical.size(); ++entry)
    {
        if (!taken[entry])
        {
            result.push_back(numerical[entry]);
        }
    }
    return result;
}

void cSpillManager::FillSpillStripConfigs(std::array<tSpillList, NUMBER_OF_BANKS>& configs,
                                          const tSpillList& spill) const
{
    const UBYTE source = mSource.mBank;
    const sStripConfig dca(mSource.mType, mSource.mNumber);
    const bool placeDCA = *mPlaceSoftkeyDCAOnSurface != 0;
    const bool keepFrozen = *mKeepFrozenChannels != 0;
    const bool rightToLeft = *mRightToLeft != 0;

    // The bank that carries a DCA spilled from a soft key rather than a strip.
    UBYTE dcaBank = 0;
    if (source == NO_BANK)
    {
        for (UBYTE bank : {UBYTE(2), UBYTE(1)})
        {
            if (mBankShowsSpill[bank] && StripsOf(bank) != 0)
            {
                dcaBank = bank;
                break;
            }
        }
    }
    int reserved[NUMBER_OF_BANKS];
    int frozen[NUMBER_OF_BANKS] = {};
    std::array<std::vector<sStripConfig>, NUMBER_OF_BANKS> own;
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        const int strips = StripsOf(bank);
        configs[bank].clear();
        configs[bank].reserve(size_t(NUMBER_OF_LAYERS * strips));
        reserved[bank] = source == bank                                     ? mSource.mStrip
                         : source == NO_BANK && bank == dcaBank && placeDCA ? strips - 1
                                                                            : -1;
        if (keepFrozen && mBanks[bank])
        {
            own[bank] = mBanks[bank]->GetStripConfigs();
            for (int strip = 0; strip < strips; ++strip)
            {
                frozen[bank] +=
                    strip != reserved[bank] && mBanks[bank]->GetChannelStripFreezeLayer(UBYTE(strip)) != NOT_FROZEN;
            }
        }
    }

    size_t next = 0;
    size_t remaining = spill.size();
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        // Right to left, the layer's unfilled strips come first.
        size_t blanks = 0;
        if (rightToLeft)
        {
            for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
            {
                if (!mBankShowsSpill[bank] || StripsOf(bank) == 0)
                {
                    continue;
                }
                const size_t free = size_t(std::max(0, StripsOf(bank) - frozen[bank] - (reserved[bank] >= 0 ? 1 : 0)));
                if (remaining < free)
                {
                    blanks += free - remaining;
                    remaining = 0;
                }
                else
                {
                    remaining -= free;
                }
            }
        }
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            if (!mBankShowsSpill[bank])
            {
                continue;
            }
            const int strips = StripsOf(bank);
            for (int strip = 0; strip < strips; ++strip)
            {
                const UBYTE freezeLayer =
                    keepFrozen ? mBanks[bank]->GetChannelStripFreezeLayer(UBYTE(strip)) : NOT_FROZEN;
                const size_t ownIndex = size_t(freezeLayer) * size_t(strips) + size_t(strip);
                if (strip == reserved[bank])
                {
                    configs[bank].push_back(dca);
                }
                else if (freezeLayer != NOT_FROZEN && ownIndex < own[bank].size())
                {
                    configs[bank].push_back(own[bank][ownIndex]);
                }
                else if (blanks > 0)
                {
                    configs[bank].push_back(sStripConfig());
                    --blanks;
                }
                else if (next >= spill.size())
                {
                    configs[bank].push_back(sStripConfig());
                }
                else
                {
                    configs[bank].push_back(spill[next++]);
                }
            }
        }
    }
}
