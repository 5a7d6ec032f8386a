#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "Surface/Core/SpillManager.h"
#include "Surface/Core/SurfaceChannelColours.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceStripTypes.h"
#include "TVNet/Core/NetObject.h"

#include <memory>

class cBankSwitcher;
class cChannelStripControl;
class cReridOdoDiscoveryObjectBase;
class cSwitchLEDUSBDriver;
class cDisplayADriver;
class cQSnakeStatusManager;
class cPortBSocketType;
class cNonVolatileStorageManager;
class cCX5000ChannelMapperDiscovery;
class cSurfaceSceneSafesOrRecallFilter;
class cSurfaceUserIdentification;

// The surface's fader banks and layers, and the strips bound to channels.
// Not finished: it creates and starts the three banks, keeps the selected
// strip and mix channel and relays the banks' calls; its settings stay at
// their defaults and are not stored, layers are never linked, and its own
// parameters, links and status come later; of the patch reactions only the
// headphone source is published, the others are counted.
class cBankSwitcherManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Bank Switcher Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 36;
    static constexpr UWORD SELECTED_CHANNEL_METHOD = 0x1005;
    static constexpr UWORD MIX_CHANNEL_METHOD = 0x1006;
    static constexpr UWORD STRIP_SELECTED_METHOD = 0x1014;
    static constexpr UWORD HEADPHONE_SOURCE_METHOD = 0x1017;
    static constexpr UWORD SHOW_NOTIFICATION_METHOD = 0x1022;
    static constexpr UWORD HIDE_NOTIFICATION_METHOD = 0x1023;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;

    cBankSwitcherManager(cReridOdoDiscoveryObjectBase* rackDiscovery, cSwitchLEDUSBDriver* switchLEDDriver,
                         cDisplayADriver** displayDrivers, cQSnakeStatusManager* surfacePortStatus,
                         cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes,
                         cNonVolatileStorageManager& storage, const cSurfaceHardwareDiscoveryBase& hardware);
    ~cBankSwitcherManager() override;

    void InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery);
    void NewInputConfiguration();
    void NewMixerConfiguration(bool loading);
    void ShowRecalling();
    void ReloadAllStrips();
    void FlipFaderGEQ();
    void CancelFlipFaderGEQ();
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter);

    void NewIPChannelPatch();
    void NewLocalOutputPatch();
    void NewGVNXOutputPatch();
    void NewQSnake1OutputPatch();
    void NewQSnake2OutputPatch();
    void NewPMXOutputPatch();
    void LinkExternalInput(UBYTE bus, bool remove);
    void ChangeSurfaceHeadphoneSource();

    // Selection and the banks' calls.
    // A null strip is traced and changes nothing.
    void SelectChannel(cChannelStripControl* strip);
    void StripSelected(UBYTE position, eBank bank, UBYTE layer);
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte, eBank bank, UBYTE layer,
                          UBYTE position);
    void SelectDefaultMixChannel();
    void BankLayerChanged(eBank bank);
    void ShowNotificationMessage(UWORD code);
    void HideNotificationMessage();
    void TalkbackAssignChanged(bool on);
    void SceneSafeAssignChanged(bool on);
    bool HasPermission(eUserPermissions permission) const;
    void PermissionBlocked() const;
    void SetUserIdentification(cSurfaceUserIdentification* identification) { mUserIdentification = identification; }

    cChannelStripControl* GetSelectedStrip() const { return mSelectedStrip; }
    sStripConfig GetMixChannel() const { return mMixChannel; }
    bool GetTalkbackAssign() const { return mTalkbackAssign; }
    bool GetSceneSafeAssign() const { return mSceneSafeAssign; }
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const;
    ULONG GetView() const { return mView; }
    bool GetShowGEQValues() const { return mShowGEQValues; }
    bool GetShowRTAPeak() const { return mShowRTAPeak; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

    cBankSwitcher* GetBank(eBank bank) const;
    cSpillManager* GetSpillManager() { return &mSpillManager; }
    cReridOdoDiscoveryObjectBase* GetReridOdoDiscovery() const { return mRackDiscovery; }
    int GetNumberOfInputPatchRefreshes() const { return mInputPatchRefreshes; }
    int GetNumberOfOutputPatchRefreshes() const { return mOutputPatchRefreshes; }
    int GetNumberOfExternalInputLinks() const { return mExternalInputLinks; }

    cSurfaceChannels* GetSurfaceChannels() { return &mSurfaceChannels; }
    cCX5000ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    const cSurfaceSceneSafesOrRecallFilter* GetRecallFilters() const { return mRecallFilters; }

private:
    void PublishSelectedChannel();

    cReridOdoDiscoveryObjectBase* mRackDiscovery;
    cSurfaceChannels mSurfaceChannels;
    cSpillManager mSpillManager;
    std::unique_ptr<cSurfaceChannelColours> mChannelColours;
    std::unique_ptr<cBankSwitcher> mBanks[3];
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    const cSurfaceSceneSafesOrRecallFilter* mRecallFilters = nullptr;
    cSurfaceUserIdentification* mUserIdentification = nullptr;
    cChannelStripControl* mSelectedStrip = nullptr;
    sStripConfig mMixChannel;
    UBYTE mMixChannelByte = 0;
    sStripConfig mDefaultMixChannel;
    bool mTalkbackAssign = false;
    bool mSceneSafeAssign = false;
    ULONG mView = 0;
    bool mShowGEQValues = true;
    bool mShowRTAPeak = true;
    UBYTE mPAFLNumber = 0;
    int mInputPatchRefreshes = 0;
    int mOutputPatchRefreshes = 0;
    int mExternalInputLinks = 0;
};
