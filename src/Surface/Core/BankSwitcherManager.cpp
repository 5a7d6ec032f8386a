#include "Surface/Core/BankSwitcherManager.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr UWORD PARAMETER_1000_METHOD = 0x1000;
constexpr UWORD LINK_PAFL_TO_SEL_METHOD = 0x1001;
constexpr UWORD RESET_FREEZE_METHOD = 0x1007;
constexpr UWORD SHOW_RTA_PEAK_METHOD = 0x1008;
constexpr UWORD VIEW_METHOD = 0x100A;
constexpr UWORD IGNORED_METHOD = 0x100B;
constexpr UWORD ROTARY_FUNCTION_METHOD = 0x100C;
constexpr UWORD CUSTOM_ROTARY_METHOD = 0x100D;
constexpr UWORD SHOW_GEQ_VALUES_METHOD = 0x1011;
constexpr UWORD NO_SENDS_ON_FADERS_METHOD = 0x1013;
constexpr UWORD PAFL_NUMBER_METHOD = 0x1015;
constexpr UWORD SPILL_MODE_METHOD = 0x1018;
constexpr UWORD SPILL_ORDER_METHOD = 0x1019;
constexpr UWORD SPILL_LAYOUT_METHOD = 0x101A;
constexpr UWORD SPILL_BANK_METHOD = 0x101B;
constexpr UWORD SPILL_CHANNEL_METHOD = 0x101E;
constexpr UWORD SPILL_DIRECTION_METHOD = 0x101F;
constexpr UWORD SPILL_KEEP_FROZEN_METHOD = 0x1020;
constexpr UWORD SPILL_PLACE_DCA_METHOD = 0x1021;
constexpr UBYTE NUMBER_OF_BANKS = 3;
constexpr int ROTARY_BYTES = 4;
constexpr SLONG HIGHEST_KNOWN_ROTARY_MODE = 12;
constexpr UBYTE SPILL_SETTING_LIMIT = 2;
// Status lengths of versions 1 to 5.
constexpr UWORD STATUS_LENGTHS[] = {27, 33, 34, 35, 37};

// The bytes a handler reads from a parameter message.
int RequiredLength(UWORD method)
{
    switch (method)
    {
    case cBankSwitcherManager::SELECTED_CHANNEL_METHOD:
        return 2;
    case cBankSwitcherManager::MIX_CHANNEL_METHOD:
    case cBankSwitcherManager::LAYER_LINKS_METHOD:
        return 3;
    case RESET_FREEZE_METHOD:
    case IGNORED_METHOD:
    case SPILL_CHANNEL_METHOD:
    case cBankSwitcherManager::SHOW_NOTIFICATION_METHOD:
    case cBankSwitcherManager::HIDE_NOTIFICATION_METHOD:
        return 0;
    default:
        return method >= CUSTOM_ROTARY_METHOD && method < SHOW_GEQ_VALUES_METHOD ? ROTARY_BYTES : 1;
    }
}

template <typename T> T* Allocate(cNonVolatileStorageManager& storage, int count = 1)
{
    return static_cast<T*>(storage.AllocateBBSRAM(sizeof(T) * count));
}

// Reads the status fields in order.
class cStatusReader
{
public:
    explicit cStatusReader(const cTVNetMessage& message) : mMessage(message) {}
    UBYTE Next() { return mMessage.GetDataBufferUBYTE(mOffset++); }
    int Offset() const { return mOffset; }
    void Skip(int bytes) { mOffset += bytes; }

private:
    const cTVNetMessage& mMessage;
    int mOffset = 1;
};
} // namespace

cBankSwitcherManager::cBankSwitcherManager(cReridOdoDiscoveryObjectBase* rackDiscovery,
                                           cSwitchLEDUSBDriver* switchLEDDriver, cDisplayADriver** displayDrivers,
                                           cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackStatus,
                                           cPortBSocketType** socketTypes, cNonVolatileStorageManager& storage,
                                           const cSurfaceHardwareDiscoveryBase& hardware)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mRackDiscovery(rackDiscovery), mStored(AllocateSettings(storage)),
      mSurfaceChannels(this, rackDiscovery, &storage, *mStored.mPAFLNumber, surfacePortStatus, rackStatus, socketTypes)
{
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        const eBank which = eBank(bank);
        mBanks[bank] = std::make_unique<cBankSwitcher>(
            hardware.GetBankSwitcherName(which), this, switchLEDDriver, which, displayDrivers, storage,
            hardware.GetNumberOfStripsForBank(which), hardware.GetStripOffsetForBank(which), NUMBER_OF_LAYERS,
            &mSurfaceChannels, hardware.GetUnitType());
    }
    mSpillManager = std::make_unique<cSpillManager>(
        mStored.mSpillModeActive, mStored.mSpillOrder, mStored.mSpillLayout, mStored.mSpillBanks,
        mStored.mSpillDirection, mStored.mSpillKeepFrozenChannels, mStored.mSpillPlaceSoftkeyActivatedDCAOnSurface,
        this, cSpillManager::tBanks{mBanks[BANK_LEFT].get(), mBanks[BANK_MIDDLE].get(), mBanks[BANK_RIGHT].get()},
        &mSurfaceChannels);
    ComputePAFLBusSlots();
    CopyPAFLLinksToBanks();
    CreateAssignments();
    LinkPAFLActiveLED(false);
    LinkPAFLMeters(false);
}

cBankSwitcherManager::sStoredSettings cBankSwitcherManager::AllocateSettings(cNonVolatileStorageManager& storage)
{
    sStoredSettings stored;
    stored.mSentinelBeginning = Allocate<UWORD>(storage);
    stored.mLinkPAFLToSel = Allocate<UBYTE>(storage);
    stored.mLinkInputPAFLToMix = Allocate<UBYTE>(storage);
    stored.mLinkMixPAFLToMix = Allocate<UBYTE>(storage);
    stored.mParameter1000Value = Allocate<UBYTE>(storage);
    stored.mShowRTAPeak = Allocate<UBYTE>(storage);
    stored.mCustomRotaries = Allocate<sCustomRotary>(storage, NUMBER_OF_CUSTOM_ROTARIES);
    stored.mShowGEQValues = Allocate<UBYTE>(storage);
    stored.mRotaryFunction = Allocate<ULONG>(storage);
    stored.mLayerLinks = Allocate<UBYTE>(storage, NUMBER_OF_BANKS);
    stored.mNoSendsOnFaders = Allocate<UBYTE>(storage);
    stored.mView = Allocate<ULONG>(storage);
    stored.mPAFLNumber = Allocate<UBYTE>(storage);
    stored.mSelectedStripPosition = Allocate<UBYTE>(storage);
    stored.mSelectedStripBank = Allocate<ULONG>(storage);
    stored.mSpillModeActive = Allocate<UBYTE>(storage);
    stored.mSpillOrder = Allocate<ULONG>(storage);
    stored.mSpillLayout = Allocate<ULONG>(storage);
    stored.mSpillBanks = Allocate<UBYTE>(storage, NUMBER_OF_BANKS);
    stored.mSpillDirection = Allocate<UBYTE>(storage);
    stored.mSpillKeepFrozenChannels = Allocate<UBYTE>(storage);
    stored.mSpillPlaceSoftkeyActivatedDCAOnSurface = Allocate<UBYTE>(storage);
    stored.mSentinelEnd = Allocate<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(stored.mSentinelBeginning, SENTINEL_BEGINNING, stored.mSentinelEnd, SENTINEL_END,
                                     OBJECT_NAME))
    {
        // The rest was cleared to 0 by the check.
        *stored.mShowRTAPeak = 1;
        *stored.mShowGEQValues = 1;
        stored.mSpillBanks[BANK_LEFT] = 1;
        stored.mSpillBanks[BANK_MIDDLE] = 1;
        *stored.mSpillPlaceSoftkeyActivatedDCAOnSurface = 1;
        std::memcpy(stored.mSentinelBeginning, &SENTINEL_BEGINNING, sizeof(UWORD));
        std::memcpy(stored.mSentinelEnd, &SENTINEL_END, sizeof(UWORD));
    }
    return stored;
}

cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
    mSpillManager.reset();
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank.reset();
    }
}

cBankSwitcher* cBankSwitcherManager::GetBank(eBank bank) const
{
    return bank >= BANK_LEFT && bank <= BANK_RIGHT ? mBanks[bank].get() : nullptr;
}

void cBankSwitcherManager::InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery)
{
    mChannelMapperDiscovery = channelMapperDiscovery;
    mChannelColours = std::make_unique<cSurfaceChannelColours>(this, mRackDiscovery);
    mSelectedStrip = mSurfaceChannels.GetUnusedChannel();
    mSurfaceChannels.InitialEnquiryComplete(channelMapperDiscovery);
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->InitialEnquiryComplete();
    }
    const bool mains = mRackDiscovery && mRackDiscovery->GetMixerConfiguration().GetNumberOfMainMixChannels() > 0;
    mDefaultMixChannel = mains ? sStripConfig(MAIN_CHANNEL, 0) : sStripConfig();
    SelectDefaultMixChannel();
    SelectChannel(mSurfaceChannels.GetUnusedChannel());
}

void cBankSwitcherManager::NewInputConfiguration()
{
    mSpillManager->Unspill();
    mSurfaceChannels.NewInputConfiguration();
    SelectDefaultMixChannel();
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->NewInputConfiguration();
    }
    SelectChannel(mSurfaceChannels.GetUnusedChannel());
}

void cBankSwitcherManager::NewMixerConfiguration(bool loading)
{
    mSpillManager->Unspill();
    mSurfaceChannels.NewMixerConfiguration(loading);
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->ClearChannels();
    }
    const bool mains = mRackDiscovery && mRackDiscovery->GetMixerConfiguration().GetNumberOfMainMixChannels() > 0;
    mDefaultMixChannel = mains ? sStripConfig(MAIN_CHANNEL, 0) : sStripConfig();
    SelectDefaultMixChannel();
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->NewMixerConfiguration();
    }
    SelectChannel(mSurfaceChannels.GetUnusedChannel());
}

void cBankSwitcherManager::ShowRecalling()
{
    mSurfaceChannels.ShowRecalling();
}

void cBankSwitcherManager::ReloadAllStrips()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->ReloadStrips();
    }
}

void cBankSwitcherManager::FlipFaderGEQ()
{
    if (mSelectedStrip && mSelectedStrip->GetGEQType() == 4)
    {
        return;
    }
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->FlipFaderGEQ();
    }
}

void cBankSwitcherManager::CancelFlipFaderGEQ()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->CancelFaderGEQ();
    }
}

void cBankSwitcherManager::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    mRecallFilters = &filter;
    mSurfaceChannels.SetRecallFilters(filter);
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        mBanks[bank]->SetRecallSafe(filter.GetFlag(cSurfaceSceneSafesOrRecallFilter::FADER_BANKS_FIRST + bank));
    }
}

void cBankSwitcherManager::NewIPChannelPatch()
{
    ++mInputPatchRefreshes;
    mSurfaceChannels.NewIPChannelPatch();
}

void cBankSwitcherManager::NewLocalOutputPatch()
{
    ++mOutputPatchRefreshes;
    mSurfaceChannels.NewOutputPatch();
}

void cBankSwitcherManager::NewGVNXOutputPatch()
{
    ++mOutputPatchRefreshes;
    mSurfaceChannels.NewOutputPatch();
}

void cBankSwitcherManager::NewQSnake1OutputPatch()
{
    ++mOutputPatchRefreshes;
    mSurfaceChannels.NewOutputPatch();
}

void cBankSwitcherManager::NewQSnake2OutputPatch()
{
    ++mOutputPatchRefreshes;
    mSurfaceChannels.NewOutputPatch();
}

void cBankSwitcherManager::NewPMXOutputPatch()
{
    ++mOutputPatchRefreshes;
    mSurfaceChannels.NewOutputPatch();
}

void cBankSwitcherManager::LinkExternalInput(UBYTE bus, bool remove)
{
    ++mExternalInputLinks;
    mSurfaceChannels.LinkExternalInput(bus, remove ? 1 : 0);
}

void cBankSwitcherManager::UpdateChannelColours()
{
    mSurfaceChannels.ChannelColoursChanged();
}

void cBankSwitcherManager::ChangeSurfaceHeadphoneSource()
{
    PrepareInformMessage(mInformMessage, HEADPHONE_SOURCE_METHOD, 2);
    mInformMessage.SetDataBufferUBYTE(0, 0);
    mInformMessage.SetDataBufferUBYTE(*mStored.mPAFLNumber, 1);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::SelectChannel(cChannelStripControl* strip)
{
    if (!strip)
    {
        TRACE_ERROR("Attempt to select non-existant channel");
        return;
    }
    mSelectedStrip = strip;
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->OnSelectedChannel(strip);
    }
    PublishSelectedChannel();
}

void cBankSwitcherManager::PublishSelectedChannel()
{
    PrepareInformMessage(mInformMessage, SELECTED_CHANNEL_METHOD, 3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(mSelectedStrip->GetStripType()), 0);
    mInformMessage.SetDataBufferUBYTE(mSelectedStrip->GetStripNumber(), 1);
    mInformMessage.SetDataBufferUBYTE(mSelectedStrip->GetDSPChannel(), 2);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::StripSelected(UBYTE position, eBank bank, UBYTE layer)
{
    *mStored.mSelectedStripPosition = position;
    *mStored.mSelectedStripBank = bank;
    mSelectedStripLayer = layer;
    PrepareInformMessage(mInformMessage, STRIP_SELECTED_METHOD, 3);
    mInformMessage.SetDataBufferUBYTE(position, 0);
    mInformMessage.SetDataBufferUBYTE(UBYTE(bank), 1);
    mInformMessage.SetDataBufferUBYTE(layer, 2);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte, eBank bank,
                                            UBYTE layer, UBYTE position)
{
    if (type == DCA_CHANNEL)
    {
        mSpillManager->SetPreviousSpillEligibleMixSource(UBYTE(bank), layer, position, type, number);
        if (*mStored.mSpillModeActive)
        {
            // A DCA's mix key spills it instead of selecting it.
            mSpillManager->ToggleSpill(UBYTE(bank), layer, position, type, number);
            if (cBankSwitcher* switcher = GetBank(bank))
            {
                switcher->UpdateMixSwitch(position, false);
            }
            return;
        }
    }
    mMixChannel = sStripConfig(type, number);
    mMixChannelByte = channelByte;
    mSurfaceChannels.SelectMixChannel(type, number, channelByte);
    PrepareInformMessage(mInformMessage, MIX_CHANNEL_METHOD, 3);
    mInformMessage.SetDataBufferUBYTE(UBYTE(type), 0);
    mInformMessage.SetDataBufferUBYTE(number, 1);
    mInformMessage.SetDataBufferUBYTE(channelByte, 2);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::SelectDefaultMixChannel()
{
    SelectMixChannel(mDefaultMixChannel.mStripType, mDefaultMixChannel.mStripNumber, 0, eBank(3), 0, 0);
}

void cBankSwitcherManager::SendSpillChannelMessage()
{
    Publish(SPILL_CHANNEL_METHOD);
}

void cBankSwitcherManager::BankLayerChanged(eBank bank)
{
    if (bank > BANK_RIGHT)
    {
        return;
    }
    const bool spilled = LayerLinked(bank, true);
    if (!spilled && !LayerLinked(bank, false))
    {
        return;
    }
    const UBYTE layer = mBanks[bank]->GetCurrentLayer();
    for (int other = BANK_LEFT; other <= BANK_RIGHT; ++other)
    {
        if (other != bank && LayerLinked(UBYTE(other), spilled))
        {
            mBanks[other]->SetCurrentLayer(layer, spilled);
        }
    }
}

void cBankSwitcherManager::UpdateLinkedLayers()
{
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        if (LayerLinked(UBYTE(bank), false) && !LayerLinked(UBYTE(bank), true))
        {
            BankLayerChanged(eBank(bank));
            break;
        }
    }
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        if (LayerLinked(UBYTE(bank), true))
        {
            BankLayerChanged(eBank(bank));
            break;
        }
    }
}

bool cBankSwitcherManager::LayerLinked(UBYTE bank, bool spill) const
{
    if (bank >= NUMBER_OF_BANKS)
    {
        return false;
    }
    return spill ? mSpillManager->BankIsCurrentSpillBank(bank) : mStored.mLayerLinks[bank] != 0;
}

void cBankSwitcherManager::HomeKeyPresssed()
{
    mSpillManager->Unspill();
    SelectDefaultMixChannel();
    SelectChannel(mSurfaceChannels.GetUnusedChannel());
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->SetCurrentLayer(0);
    }
}

void cBankSwitcherManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
        return;
    }
    if (method < PARAMETER_1000_METHOD || method > HIDE_NOTIFICATION_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int needed = RequiredLength(method);
    if (!HasParameterData(message, needed, GetName()))
    {
        return;
    }
    const UBYTE value = needed > 0 ? message.GetDataBufferUBYTE(0) : 0;
    bool passOn = true;
    switch (method)
    {
    case PARAMETER_1000_METHOD:
        *mStored.mParameter1000Value = UBYTEToBool(value);
        break;
    case LINK_PAFL_TO_SEL_METHOD:
    case LINK_PAFL_TO_SEL_METHOD + 1:
    case LINK_PAFL_TO_SEL_METHOD + 2:
        SetPAFLLink(UBYTE(method - LINK_PAFL_TO_SEL_METHOD), UBYTEToBool(value));
        break;
    case GEQ_FLIP_METHOD:
        if (value != 0)
        {
            if (HasPermission(USER_PERMISSION_FLIP_FADER_GEQ))
            {
                FlipFaderGEQ();
            }
            else
            {
                PermissionBlocked();
            }
        }
        break;
    case SELECTED_CHANNEL_METHOD:
        SelectChannel(mSurfaceChannels.GetChannel(eChannelStripType(value), message.GetDataBufferUBYTE(1)));
        passOn = false;
        break;
    case MIX_CHANNEL_METHOD:
        SelectMixChannel(eChannelStripType(value), message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2),
                         eBank(NUMBER_OF_BANKS), 0, 0);
        passOn = false;
        break;
    case RESET_FREEZE_METHOD:
        for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
        {
            bank->ResetFreezeInLayers();
        }
        passOn = false;
        break;
    case SHOW_RTA_PEAK_METHOD:
        *mStored.mShowRTAPeak = UBYTEToBool(value);
        break;
    case VIEW_METHOD:
        SetView(value);
        passOn = false;
        break;
    case ROTARY_FUNCTION_METHOD:
        *mStored.mRotaryFunction = value;
        mSurfaceChannels.RotaryFunctionChange();
        passOn = false;
        break;
    case SHOW_GEQ_VALUES_METHOD:
        *mStored.mShowGEQValues = UBYTEToBool(value);
        break;
    case LAYER_LINKS_METHOD:
        for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            mStored.mLayerLinks[bank] = UBYTEToBool(message.GetDataBufferUBYTE(bank));
        }
        UpdateLinkedLayers();
        break;
    case NO_SENDS_ON_FADERS_METHOD:
        *mStored.mNoSendsOnFaders = UBYTEToBool(value);
        mSurfaceChannels.NoSendsOnFadersChanged();
        break;
    case PAFL_NUMBER_METHOD:
        SetPAFLNumber(value);
        break;
    case HOME_METHOD:
        if (value != 0)
        {
            HomeKeyPresssed();
        }
        passOn = false;
        break;
    case SPILL_MODE_METHOD:
        mSpillManager->SetSpillModeActive(message);
        break;
    case SPILL_ORDER_METHOD:
        mSpillManager->SetSpillOrder(message);
        break;
    case SPILL_LAYOUT_METHOD:
        mSpillManager->SetSpillLayout(message);
        break;
    case SPILL_BANK_METHOD:
    case SPILL_BANK_METHOD + 1:
    case SPILL_BANK_METHOD + 2:
        mSpillManager->SetSpillBank(message);
        break;
    case SPILL_CHANNEL_METHOD:
        TRACE_ERROR("Spill channel should not be set from outside BSM");
        passOn = false;
        break;
    case IGNORED_METHOD:
        passOn = false;
        break;
    case SPILL_DIRECTION_METHOD:
        mSpillManager->SetSpillDirection(message);
        break;
    case SPILL_KEEP_FROZEN_METHOD:
        mSpillManager->SetSpillKeepFrozenChannels(message);
        break;
    case SPILL_PLACE_DCA_METHOD:
        mSpillManager->SetSpillPlaceSoftkeyActivatedDCAOnSurface(message);
        break;
    default:
        if (method >= CUSTOM_ROTARY_METHOD && method < SHOW_GEQ_VALUES_METHOD)
        {
            SetCustomRotary(method - CUSTOM_ROTARY_METHOD, message, 0);
            break;
        }
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (passOn)
    {
        InformOtherObjects(message);
    }
}

bool cBankSwitcherManager::ParameterBytes(UWORD method, QByteArray& bytes) const
{
    const auto byte = [&bytes](int value) { bytes.append(char(UBYTE(value))); };
    switch (method)
    {
    case PARAMETER_1000_METHOD:
        byte(*mStored.mParameter1000Value);
        return true;
    case LINK_PAFL_TO_SEL_METHOD:
        byte(*mStored.mLinkPAFLToSel);
        return true;
    case LINK_PAFL_TO_SEL_METHOD + 1:
        byte(*mStored.mLinkInputPAFLToMix);
        return true;
    case LINK_PAFL_TO_SEL_METHOD + 2:
        byte(*mStored.mLinkMixPAFLToMix);
        return true;
    case SELECTED_CHANNEL_METHOD:
        if (!mSelectedStrip)
        {
            return false;
        }
        byte(mSelectedStrip->GetStripType());
        byte(mSelectedStrip->GetStripNumber());
        byte(mSelectedStrip->GetDSPChannel());
        return true;
    case MIX_CHANNEL_METHOD:
        byte(mMixChannel.mStripType);
        byte(mMixChannel.mStripNumber);
        byte(mMixChannelByte);
        return true;
    case SHOW_RTA_PEAK_METHOD:
        byte(*mStored.mShowRTAPeak);
        return true;
    case VIEW_METHOD:
        byte(int(*mStored.mView));
        return true;
    case ROTARY_FUNCTION_METHOD:
        byte(int(*mStored.mRotaryFunction));
        return true;
    case SHOW_GEQ_VALUES_METHOD:
        byte(*mStored.mShowGEQValues);
        return true;
    case LAYER_LINKS_METHOD:
        for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            byte(mStored.mLayerLinks[bank]);
        }
        return true;
    case NO_SENDS_ON_FADERS_METHOD:
        byte(*mStored.mNoSendsOnFaders);
        return true;
    case STRIP_SELECTED_METHOD:
        byte(*mStored.mSelectedStripPosition);
        byte(int(*mStored.mSelectedStripBank));
        byte(mSelectedStripLayer);
        return true;
    case PAFL_NUMBER_METHOD:
        byte(*mStored.mPAFLNumber);
        return true;
    case HEADPHONE_SOURCE_METHOD:
        byte(0);
        byte(*mStored.mPAFLNumber);
        return true;
    case SPILL_MODE_METHOD:
        byte(*mStored.mSpillModeActive);
        return true;
    case SPILL_ORDER_METHOD:
        byte(int(*mStored.mSpillOrder));
        return true;
    case SPILL_LAYOUT_METHOD:
        byte(int(*mStored.mSpillLayout));
        return true;
    case SPILL_DIRECTION_METHOD:
        byte(*mStored.mSpillDirection);
        return true;
    case SPILL_KEEP_FROZEN_METHOD:
        byte(*mStored.mSpillKeepFrozenChannels);
        return true;
    case SPILL_PLACE_DCA_METHOD:
        byte(*mStored.mSpillPlaceSoftkeyActivatedDCAOnSurface);
        return true;
    case SPILL_CHANNEL_METHOD:
        byte(mSpillManager->GetSpillChannel().mStripType);
        byte(mSpillManager->GetSpillChannel().mStripNumber);
        return true;
    default:
        break;
    }
    if (method >= SPILL_BANK_METHOD && method < SPILL_BANK_METHOD + NUMBER_OF_BANKS)
    {
        byte(mStored.mSpillBanks[method - SPILL_BANK_METHOD]);
        return true;
    }
    if (method >= CUSTOM_ROTARY_METHOD && method < CUSTOM_ROTARY_METHOD + NUMBER_OF_CUSTOM_ROTARIES)
    {
        const sCustomRotary& rotary = mStored.mCustomRotaries[method - CUSTOM_ROTARY_METHOD];
        byte(rotary.mMode);
        byte(int(rotary.mKey.mChannelStripType));
        byte(rotary.mKey.mChannelStripTypeNumber);
        byte(rotary.mColour);
        return true;
    }
    return false;
}

void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    QByteArray bytes;
    if (!ParameterBytes(sourceMethod, bytes))
    {
        if (sourceMethod != SELECTED_CHANNEL_METHOD)
        {
            cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        }
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
    }
    SyscallSendMessage(mReplyMessage);
}

void cBankSwitcherManager::Publish(UWORD method)
{
    QByteArray bytes;
    ParameterBytes(method, bytes);
    PrepareInformMessage(mInformMessage, method, UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
    {
        mInformMessage.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
    }
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::GetStatus(cTVNetMessage& request)
{
    QByteArray bytes;
    bytes.append(char(BANK_SWITCHER_MANAGER_VERSION5));
    for (UWORD method : {LINK_PAFL_TO_SEL_METHOD,
                         UWORD(LINK_PAFL_TO_SEL_METHOD + 1),
                         UWORD(LINK_PAFL_TO_SEL_METHOD + 2),
                         SHOW_RTA_PEAK_METHOD,
                         SHOW_GEQ_VALUES_METHOD,
                         CUSTOM_ROTARY_METHOD,
                         UWORD(CUSTOM_ROTARY_METHOD + 1),
                         UWORD(CUSTOM_ROTARY_METHOD + 2),
                         UWORD(CUSTOM_ROTARY_METHOD + 3),
                         ROTARY_FUNCTION_METHOD,
                         VIEW_METHOD,
                         LAYER_LINKS_METHOD,
                         NO_SENDS_ON_FADERS_METHOD,
                         SPILL_MODE_METHOD,
                         SPILL_ORDER_METHOD,
                         SPILL_LAYOUT_METHOD,
                         SPILL_BANK_METHOD,
                         UWORD(SPILL_BANK_METHOD + 1),
                         UWORD(SPILL_BANK_METHOD + 2),
                         SPILL_DIRECTION_METHOD,
                         SPILL_KEEP_FROZEN_METHOD,
                         SPILL_PLACE_DCA_METHOD})
    {
        ParameterBytes(method, bytes);
    }
    if (bytes.size() != STATUS_LENGTH)
    {
        TRACE_ERROR("Length is wrong %d %d", STATUS_LENGTH, bytes.size());
    }
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
    }
    SyscallSendMessage(mReplyMessage);
}

void cBankSwitcherManager::SetStatus(cTVNetMessage& message)
{
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : 0;
    if (version < 1 || version > BANK_SWITCHER_MANAGER_VERSION5)
    {
        TRACE_ERROR("Bank Switcher Manager - Mismatch version numbers");
        return;
    }
    // Every field is read at a fixed place: a short status would set settings from bytes it lacks.
    const UWORD expected = STATUS_LENGTHS[version - 1];
    if (message.GetLength() < expected)
    {
        TRACE_ERROR("Length is wrong %d %d", expected, message.GetLength());
        return;
    }
    cStatusReader reader(message);
    for (UBYTE index = 0; index < 3; ++index)
    {
        const bool on = UBYTEToBool(reader.Next());
        if (on != bool(*(index == 0   ? mStored.mLinkPAFLToSel
                         : index == 1 ? mStored.mLinkInputPAFLToMix
                                      : mStored.mLinkMixPAFLToMix)))
        {
            SetPAFLLink(index, on);
            Publish(UWORD(LINK_PAFL_TO_SEL_METHOD + index));
        }
    }
    UpdateByte(mStored.mShowRTAPeak, UBYTEToBool(reader.Next()), SHOW_RTA_PEAK_METHOD);
    UpdateByte(mStored.mShowGEQValues, UBYTEToBool(reader.Next()), SHOW_GEQ_VALUES_METHOD);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (!IsCustomRotaryUnchanged(id, message, reader.Offset()))
        {
            SetCustomRotary(id, message, reader.Offset());
            Publish(UWORD(CUSTOM_ROTARY_METHOD + id));
        }
        reader.Skip(ROTARY_BYTES);
    }
    UpdateLong(mStored.mRotaryFunction, reader.Next(), ROTARY_FUNCTION_METHOD);
    if (version >= 3)
    {
        const UBYTE view = reader.Next();
        if (view != *mStored.mView)
        {
            SetView(view);
            Publish(VIEW_METHOD);
        }
    }
    for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        mStored.mLayerLinks[bank] = UBYTEToBool(reader.Next());
    }
    UpdateLinkedLayers();
    Publish(LAYER_LINKS_METHOD);
    UpdateByte(mStored.mNoSendsOnFaders, UBYTEToBool(reader.Next()), NO_SENDS_ON_FADERS_METHOD);
    if (version >= 2)
    {
        UpdateByte(mStored.mSpillModeActive, UBYTEToBool(reader.Next()), SPILL_MODE_METHOD);
        const UBYTE order = reader.Next();
        if (order < SPILL_SETTING_LIMIT)
        {
            UpdateLong(mStored.mSpillOrder, order, SPILL_ORDER_METHOD);
        }
        else
        {
            TRACE_ERROR("Unknown spill order");
        }
        const UBYTE layout = reader.Next();
        if (layout < SPILL_SETTING_LIMIT)
        {
            UpdateLong(mStored.mSpillLayout, layout, SPILL_LAYOUT_METHOD);
        }
        else
        {
            TRACE_ERROR("Unknown spill layout");
        }
        for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        {
            UpdateByte(&mStored.mSpillBanks[bank], UBYTEToBool(reader.Next()), UWORD(SPILL_BANK_METHOD + bank));
        }
    }
    if (version >= 4)
    {
        UpdateByte(mStored.mSpillDirection, UBYTEToBool(reader.Next()), SPILL_DIRECTION_METHOD);
    }
    if (version >= 5)
    {
        UpdateByte(mStored.mSpillKeepFrozenChannels, UBYTEToBool(reader.Next()), SPILL_KEEP_FROZEN_METHOD);
        UpdateByte(mStored.mSpillPlaceSoftkeyActivatedDCAOnSurface, UBYTEToBool(reader.Next()), SPILL_PLACE_DCA_METHOD);
    }
    if (reader.Offset() != message.GetLength())
    {
        TRACE_ERROR("Length is wrong %d %d", reader.Offset(), message.GetLength());
    }
}

void cBankSwitcherManager::UpdateByte(UBYTE* setting, UBYTE value, UWORD method)
{
    if (*setting != value)
    {
        *setting = value;
        Publish(method);
    }
}

void cBankSwitcherManager::UpdateLong(ULONG* setting, UBYTE value, UWORD method)
{
    if (*setting != value)
    {
        *setting = value;
        Publish(method);
    }
}

void cBankSwitcherManager::CopyPAFLLinksToBanks()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        bank->SetLinkPAFLToSel(*mStored.mLinkPAFLToSel);
        bank->SetLinkInputPAFLToMix(*mStored.mLinkInputPAFLToMix);
        bank->SetLinkMixPAFLToMix(*mStored.mLinkMixPAFLToMix);
    }
}

void cBankSwitcherManager::SetPAFLLink(UBYTE index, bool on)
{
    UBYTE* settings[] = {mStored.mLinkPAFLToSel, mStored.mLinkInputPAFLToMix, mStored.mLinkMixPAFLToMix};
    *settings[index] = on;
    CopyPAFLLinksToBanks();
}

void cBankSwitcherManager::SetView(ULONG view)
{
    *mStored.mView = view;
    mSurfaceChannels.ViewChanged();
    UpdateGEQFadersOfBanks();
}

void cBankSwitcherManager::UpdateGEQFadersOfBanks()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        if (bank->IsGEQActive())
        {
            bank->UpdateGEQFaders();
        }
    }
}

void cBankSwitcherManager::SetPAFLNumber(UBYTE number)
{
    LinkPAFLActiveLED(true);
    LinkPAFLMeters(true);
    *mStored.mPAFLNumber = number;
    LinkPAFLActiveLED(false);
    LinkPAFLMeters(false);
    mSurfaceChannels.PAFLNumberChanged(number);
    ChangeSurfaceHeadphoneSource();
}

bool cBankSwitcherManager::IsCustomRotaryIdValid(int id)
{
    return id >= CUSTOM_ROTARY_1 && id < NUMBER_OF_CUSTOM_ROTARIES;
}

void cBankSwitcherManager::SetCustomRotary(int id, const cTVNetMessage& message, int offset)
{
    sCustomRotary& rotary = mStored.mCustomRotaries[id];
    rotary.mMode = message.GetDataBufferUBYTE(offset);
    rotary.mKey = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(offset + 1)),
                                   message.GetDataBufferUBYTE(offset + 2));
    rotary.mColour = message.GetDataBufferUBYTE(offset + 3);
    mSurfaceChannels.NewRotaryMode(eCustomRotaryId(id));
}

bool cBankSwitcherManager::IsCustomRotaryUnchanged(int id, const cTVNetMessage& message, int offset) const
{
    const sCustomRotary& rotary = mStored.mCustomRotaries[id];
    const SLONG mode = message.GetDataBufferUBYTE(offset);
    if (mode != rotary.mMode)
    {
        return false;
    }
    if (mode > HIGHEST_KNOWN_ROTARY_MODE || mode == CUSTOM_ROTARY_UNUSED || mode == CUSTOM_ROTARY_CHANNEL_LEVEL)
    {
        return true;
    }
    if (mode == CUSTOM_ROTARY_SEND_LEVEL)
    {
        return message.GetDataBufferUBYTE(offset + 1) == rotary.mKey.mChannelStripType &&
               message.GetDataBufferUBYTE(offset + 2) == rotary.mKey.mChannelStripTypeNumber;
    }
    return message.GetDataBufferUBYTE(offset + 3) == rotary.mColour;
}

void cBankSwitcherManager::CreateAssignments()
{
    QueueLinkCommand("Control Surface GEQ Fader Flip Switch", 0x1000, GetName(), GEQ_FLIP_METHOD, false, false, false);
    QueueLinkCommand("Control Surface Home Switch", 0x1000, GetName(), HOME_METHOD, false, false, false);
    QueueLinkCommand(GetName(), VIEW_METHOD, "Control Surface View Switch Manager", 0x1000, false, true, true);
    QueueLinkCommand(GetName(), ROTARY_FUNCTION_METHOD, "Control Surface Encoder Function Switch Manager", 0x1000,
                     false, true, true);
    const UBYTE instance = mRackDiscovery ? mRackDiscovery->GetChannelSelectorInstanceNumber() : 0;
    const char* prefix = mRackDiscovery ? mRackDiscovery->GetUnitPrefix() : "";
    char name[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(name, sizeof(name), "%sControl Surface Channel Selector %02d", prefix, instance + 1);
    QueueLinkCommand(GetName(), PAFL_NUMBER_METHOD, name, 0x10D9, false, true, false);
    std::snprintf(name, sizeof(name), "%sChannel Mapper", prefix);
    QueueLinkCommand(GetName(), HEADPHONE_SOURCE_METHOD, name, 0x1157, false, true, false);
    std::snprintf(name, sizeof(name), "%sFollow Pan Settings", prefix);
    QueueLinkCommand(name, 0x1000, "Surface Follow Pan Settings", 0x1000, false, true, false);
}

void cBankSwitcherManager::LinkPAFLActiveLED(bool remove)
{
    char name[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(name, sizeof(name), "%sDCA Levels and Mutes", mRackDiscovery ? mRackDiscovery->GetUnitPrefix() : "");
    QueueLinkCommand(name, UWORD(0x12CA + *mStored.mPAFLNumber), "Control Surface PAFL LED", 0x1000, remove, true,
                     false);
}

void cBankSwitcherManager::LinkPAFLMeters(bool remove)
{
    UWORD left = 0x1DC1;
    UWORD right = 0x1DC1;
    if (*mStored.mPAFLNumber < mNumberOfPAFLBuses)
    {
        left = UWORD(0x15C9 + mPAFLFirstBusSlot + 2 * *mStored.mPAFLNumber);
        right = UWORD(left + 1);
    }
    QueueLinkCommand("Metering Repeater", left, "Control Surface Main Meter Left", 0x1001, remove, false, false);
    QueueLinkCommand("Metering Repeater", right, "Control Surface Main Meter Right", 0x1001, remove, false, false);
}

void cBankSwitcherManager::ComputePAFLBusSlots()
{
    if (!mRackDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& config = mRackDiscovery->GetMixerConfiguration();
    mPAFLFirstBusSlot =
        UBYTE(config.mNumberOfMonoGroups + config.mNumberOfMonoFXSends + config.mNumberOfMonoAuxes +
              config.GetNumberOfMainMixChannels() +
              2 * (config.mNumberOfStereoGroups + config.mNumberOfStereoFXSends + config.mNumberOfStereoAuxes));
    mNumberOfPAFLBuses = config.mNumberOfPAFL;
}

void cBankSwitcherManager::ShowNotificationMessage(UWORD code)
{
    PrepareInformMessage(mInformMessage, SHOW_NOTIFICATION_METHOD, 2);
    mInformMessage.SetDataBufferUWORD(code, 0);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::HideNotificationMessage()
{
    PrepareInformMessage(mInformMessage, HIDE_NOTIFICATION_METHOD, 0);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::TalkbackAssignChanged(bool on)
{
    mTalkbackAssign = on;
    mSurfaceChannels.TalkbackAssignChanged();
}

void cBankSwitcherManager::SceneSafeAssignChanged(bool on)
{
    mSceneSafeAssign = on;
    mSurfaceChannels.SceneSafeAssignChanged();
}

bool cBankSwitcherManager::HasPermission(eUserPermissions permission) const
{
    // Without a user identification (before the rack is known) nothing is locked.
    return !mUserIdentification || mUserIdentification->GetCurrentUserPermission(permission);
}

void cBankSwitcherManager::PermissionBlocked() const
{
    if (mUserIdentification)
    {
        mUserIdentification->PermissionBlocked();
    }
}

bool cBankSwitcherManager::IsMixNumberFollowPanOn(UBYTE mix) const
{
    const sMixerConfigurationSettings& config = mRackDiscovery->GetMixerConfiguration();
    for (const sFollowPanSetting& setting : mFollowPanSettings.GetSettings())
    {
        const UBYTE bus = config.GetNumberOfMixChannel(setting.mKey);
        // 255 is the answer for a mix this configuration does not have.
        if (bus != 255 && bus == mix)
        {
            return setting.mFollow;
        }
    }
    return false;
}

eCustomRotaryMode cBankSwitcherManager::GetCustomRotaryMode(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID %d", int(id));
        return CUSTOM_ROTARY_UNUSED;
    }
    return eCustomRotaryMode(mStored.mCustomRotaries[id].mMode);
}

sChannelStripKey cBankSwitcherManager::GetCustomRotaryChannelStripKey(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID %d", int(id));
        return sChannelStripKey();
    }
    return mStored.mCustomRotaries[id].mKey;
}

SLONG cBankSwitcherManager::GetCustomRotaryColour(eCustomRotaryId id) const
{
    if (!IsCustomRotaryIdValid(id))
    {
        TRACE_ERROR("Unknown Custom Rotary ID %d", int(id));
        return 0;
    }
    return mStored.mCustomRotaries[id].mColour;
}

void cBankSwitcherManager::UpdateSurfaceToNewLayer()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBanks)
    {
        if (bank)
        {
            bank->UpdateSurfaceToNewLayer();
        }
    }
}
