#include "Surface/Core/BankSwitcherManager.h"

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/BankSwitcher.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

cBankSwitcherManager::cBankSwitcherManager(cReridOdoDiscoveryObjectBase* rackDiscovery,
                                           cSwitchLEDUSBDriver* switchLEDDriver, cDisplayADriver** displayDrivers,
                                           cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackStatus,
                                           cPortBSocketType** socketTypes, cNonVolatileStorageManager& storage,
                                           const cSurfaceHardwareDiscoveryBase& hardware)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mRackDiscovery(rackDiscovery),
      mSurfaceChannels(this, rackDiscovery, &storage, 0, surfacePortStatus, rackStatus, socketTypes)
{
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        const eBank which = eBank(bank);
        mBanks[bank] = std::make_unique<cBankSwitcher>(
            hardware.GetBankSwitcherName(which), this, switchLEDDriver, which, displayDrivers, storage,
            hardware.GetNumberOfStripsForBank(which), hardware.GetStripOffsetForBank(which), NUMBER_OF_LAYERS,
            &mSurfaceChannels, hardware.GetUnitType());
    }
}

cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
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
    mSpillManager.Unspill();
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
    mSpillManager.Unspill();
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
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        mBanks[bank]->SetRecallSafe(filter.GetFlag(cSurfaceSceneSafesOrRecallFilter::FADER_BANKS_FIRST + bank));
    }
}

void cBankSwitcherManager::NewIPChannelPatch()
{
    ++mInputPatchRefreshes;
}

void cBankSwitcherManager::NewLocalOutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewGVNXOutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewQSnake1OutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewQSnake2OutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewPMXOutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::LinkExternalInput(UBYTE, bool)
{
    ++mExternalInputLinks;
}

void cBankSwitcherManager::ChangeSurfaceHeadphoneSource()
{
    PrepareInformMessage(mInformMessage, HEADPHONE_SOURCE_METHOD, 2);
    mInformMessage.SetDataBufferUBYTE(0, 0);
    mInformMessage.SetDataBufferUBYTE(mPAFLNumber, 1);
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
    PrepareInformMessage(mInformMessage, STRIP_SELECTED_METHOD, 3);
    mInformMessage.SetDataBufferUBYTE(position, 0);
    mInformMessage.SetDataBufferUBYTE(UBYTE(bank), 1);
    mInformMessage.SetDataBufferUBYTE(layer, 2);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcherManager::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte, eBank, UBYTE,
                                            UBYTE)
{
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

void cBankSwitcherManager::BankLayerChanged(eBank) {}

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

eCustomRotaryMode cBankSwitcherManager::GetCustomRotaryMode(eCustomRotaryId id) const
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        TRACE_ERROR("Unknown Custom Rotary ID %d", int(id));
    }
    return CUSTOM_ROTARY_UNUSED;
}
