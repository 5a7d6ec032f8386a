#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "Surface/Core/StripConfig.h"
#include "TVNet/Core/TVNetTypes.h"

#include <array>
#include <vector>

class cBankSwitcherManagerInterface;
class cBankSwitcherSpillInterface;
class cChannelStripControl;
class cSurfaceChannelsInterface;
class cTVNetMessage;

// Spill lays the members of one DCA out over the fader banks, all six layers
// of each spill bank, while the DCA's strip flashes its mix LED. The settings
// belong to the bank switcher manager, which hands their places over at
// construction and routes their messages here.
class cSpillManager
{
public:
    static constexpr UBYTE NUMBER_OF_BANKS = 3;
    static constexpr UBYTE NO_BANK = 3;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;
    static constexpr UBYTE NOT_FROZEN = 0xFF;
    static constexpr UWORD SPILL_BANK_METHOD = 0x101B;

    enum eSpillOrder : ULONG
    {
        NUMERICAL_ORDER = 0,
        STRIP_ORDER = 1
    };

    enum eSpillLayout : ULONG
    {
        // Every bank but the one holding the pressed DCA strip.
        AUTOMATIC_LAYOUT = 0,
        // The banks whose spill bank flag is set.
        MANUAL_LAYOUT = 1
    };

    using tBanks = std::array<cBankSwitcherSpillInterface*, NUMBER_OF_BANKS>;
    using tSpillList = std::vector<sStripConfig>;

    cSpillManager(UBYTE* spillModeActive, ULONG* spillOrder, ULONG* spillLayout, UBYTE* spillBanks, UBYTE* rightToLeft,
                  UBYTE* keepFrozenChannels, UBYTE* placeSoftkeyDCAOnSurface, cBankSwitcherManagerInterface* manager,
                  tBanks banks, const cSurfaceChannelsInterface* channels);
    virtual ~cSpillManager() = default;

    cSpillManager(const cSpillManager&) = delete;
    cSpillManager& operator=(const cSpillManager&) = delete;

    void SetPreviousSpillEligibleMixSource(UBYTE bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number);
    // Spills the DCA, or ends its spill when it is the one spilled.
    void ToggleSpill(UBYTE bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number);
    void Unspill();

    // The setting messages, one byte each.
    void SetSpillModeActive(const cTVNetMessage& message);
    void SetSpillOrder(const cTVNetMessage& message);
    void SetSpillLayout(const cTVNetMessage& message);
    // The bank is the message's method less SPILL_BANK_METHOD.
    void SetSpillBank(const cTVNetMessage& message);
    void SetSpillDirection(const cTVNetMessage& message);
    void SetSpillKeepFrozenChannels(const cTVNetMessage& message);
    void SetSpillPlaceSoftkeyActivatedDCAOnSurface(const cTVNetMessage& message);

    void InformDCAAssign(UBYTE dca);
    void VisibleChannelStripSettingsUpdated();
    bool BankIsCurrentSpillBank(UBYTE bank) const { return bank < NUMBER_OF_BANKS && mBankShowsSpill[bank]; }
    bool CurrentlySpilling() const { return mSource.mType != NO_CHANNEL && *mSpillModeActive; }
    // The spilled channel: type 0 when there is none.
    sStripConfig GetSpillChannel() const { return sStripConfig(mSource.mType, mSource.mNumber); }
    cChannelStripControl* GetSpillSourceChannelStripControl() const;

    void SetMixFlashing(bool on);
    // Nested: the flashing pauses from the first inhibit to the last release.
    void InhibitDCAMixFlash(bool inhibit);

private:
    struct sSource
    {
        UBYTE mBank = NO_BANK;
        UBYTE mLayer = 0;
        UBYTE mStrip = 0;
        eChannelStripType mType = NO_CHANNEL;
        UBYTE mNumber = 0;
    };

    void UpdateCurrentSpill(bool newSpill);
    void UpdateCurrentSpillBanks();
    void RemoveSpillFromShowingBanks();
    tSpillList GetSpillStripsNumericalOrder() const;
    tSpillList GetSpillStripsStripOrder() const;
    void FillSpillStripConfigs(std::array<tSpillList, NUMBER_OF_BANKS>& configs, const tSpillList& spill) const;
    UBYTE StripsOf(UBYTE bank) const;
    void ShowFlashing(bool on);
    // Stores a one-byte flag and recomputes the spill when it changed.
    void UpdateFlag(UBYTE* setting, const cTVNetMessage& message);

    UBYTE* mSpillModeActive;
    ULONG* mSpillOrder;
    ULONG* mSpillLayout;
    UBYTE* mSpillBanks;
    UBYTE* mRightToLeft;
    UBYTE* mKeepFrozenChannels;
    UBYTE* mPlaceSoftkeyDCAOnSurface;
    cBankSwitcherManagerInterface* mManager;
    tBanks mBanks;
    const cSurfaceChannelsInterface* mChannels;

    sSource mSource;
    sSource mPreviousEligibleSource;
    bool mBankShowsSpill[NUMBER_OF_BANKS] = {};
    bool mMixFlashing = false;
    UBYTE mInhibitCount = 0;
    // Applying a spill reloads the banks, which report their strips back here.
    bool mUpdating = false;
};
