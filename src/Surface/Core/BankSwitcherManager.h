#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "Surface/Core/BankSwitcherManagerInterface.h"
#include "Surface/Core/SpillManager.h"
#include "Surface/Core/SurfaceChannelColours.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceFollowPanSettings.h"
#include "Surface/Core/SurfaceStripTypes.h"
#include "TVNet/Core/NetObject.h"

#include <QByteArray>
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

// The surface's fader banks and layers, and the strips bound to channels: it
// keeps the settings the banks share in its storage block, answers its
// parameters, carries them in its status and links the banks' layers.
class cBankSwitcherManager : public cNetObject, public cBankSwitcherManagerInterface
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
    static constexpr UWORD SENTINEL_BEGINNING = 0x3F49;
    static constexpr UWORD SENTINEL_END = 0x590E;
    static constexpr UBYTE BANK_SWITCHER_MANAGER_VERSION5 = 5;
    static constexpr UWORD STATUS_LENGTH = 37;
    static constexpr UWORD LAYER_LINKS_METHOD = 0x1012;
    static constexpr UWORD HOME_METHOD = 0x1016;
    static constexpr UWORD GEQ_FLIP_METHOD = 0x1004;

    // One custom rotary as stored: 16 bytes.
    struct sCustomRotary
    {
        SLONG mMode;
        sChannelStripKey mKey;
        SLONG mColour;
    };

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
    // The channel colours changed: the strips take theirs again.
    void UpdateChannelColours();

    // Selection and the banks' calls.
    // A null strip is traced and changes nothing.
    void SelectChannel(cChannelStripControl* strip);
    void StripSelected(UBYTE position, eBank bank, UBYTE layer);
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte, eBank bank, UBYTE layer,
                          UBYTE position);
    void SelectDefaultMixChannel() override;
    eChannelStripType GetSelectedMixChannelType() const override { return mMixChannel.mStripType; }
    void SendSpillChannelMessage() override;
    void BankLayerChanged(eBank bank);
    void UpdateLinkedLayers();
    bool LayerLinked(UBYTE bank, bool spill) const;
    void HomeKeyPresssed();

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void GetStatus(cTVNetMessage& request);
    void SetStatus(cTVNetMessage& message);
    void ShowNotificationMessage(UWORD code);
    void HideNotificationMessage();
    void TalkbackAssignChanged(bool on);
    void SceneSafeAssignChanged(bool on);
    bool HasPermission(eUserPermissions permission) const;
    void PermissionBlocked() const;
    // Redraws every bank after strips changed behind the surface's back.
    void UpdateSurfaceToNewLayer();
    void SetUserIdentification(cSurfaceUserIdentification* identification) { mUserIdentification = identification; }

    cChannelStripControl* GetSelectedStrip() const { return mSelectedStrip; }
    sStripConfig GetMixChannel() const { return mMixChannel; }
    bool GetTalkbackAssign() const { return mTalkbackAssign; }
    bool GetSceneSafeAssign() const { return mSceneSafeAssign; }
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const;
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId id) const;
    SLONG GetCustomRotaryColour(eCustomRotaryId id) const;
    // The follow flag of the first follow-pan entry on that bus; false when none is.
    bool IsMixNumberFollowPanOn(UBYTE mix) const;
    ULONG GetView() const { return *mStored.mView; }
    ULONG GetRotaryFunction() const { return *mStored.mRotaryFunction; }
    const cSurfaceChannelColours* GetChannelColours() const { return mChannelColours.get(); }
    bool GetShowGEQValues() const { return *mStored.mShowGEQValues; }
    bool GetNoSendsOnFaders() const { return *mStored.mNoSendsOnFaders != 0; }
    bool GetShowRTAPeak() const { return *mStored.mShowRTAPeak; }
    UBYTE GetPAFLNumber() const { return *mStored.mPAFLNumber; }
    bool GetLayerLink(eBank bank) const { return bank <= BANK_RIGHT && mStored.mLayerLinks[bank]; }
    ULONG GetSpillOrder() const { return *mStored.mSpillOrder; }
    bool GetSpillModeActive() const { return *mStored.mSpillModeActive; }
    UBYTE GetSpillDirection() const { return *mStored.mSpillDirection; }

    cBankSwitcher* GetBank(eBank bank) const;
    cSpillManager* GetSpillManager() { return mSpillManager.get(); }
    cReridOdoDiscoveryObjectBase* GetReridOdoDiscovery() const { return mRackDiscovery; }
    int GetNumberOfInputPatchRefreshes() const { return mInputPatchRefreshes; }
    int GetNumberOfOutputPatchRefreshes() const { return mOutputPatchRefreshes; }
    int GetNumberOfExternalInputLinks() const { return mExternalInputLinks; }

    cSurfaceChannels* GetSurfaceChannels() { return &mSurfaceChannels; }
    cCX5000ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    const cSurfaceSceneSafesOrRecallFilter* GetRecallFilters() const { return mRecallFilters; }

private:
    // The settings' places in the storage image, in the order they are allocated.
    struct sStoredSettings
    {
        UWORD* mSentinelBeginning;
        UBYTE* mLinkPAFLToSel;
        UBYTE* mLinkInputPAFLToMix;
        UBYTE* mLinkMixPAFLToMix;
        UBYTE* mParameter1000Value;
        UBYTE* mShowRTAPeak;
        sCustomRotary* mCustomRotaries;
        UBYTE* mShowGEQValues;
        ULONG* mRotaryFunction;
        UBYTE* mLayerLinks;
        UBYTE* mNoSendsOnFaders;
        ULONG* mView;
        UBYTE* mPAFLNumber;
        UBYTE* mSelectedStripPosition;
        ULONG* mSelectedStripBank;
        UBYTE* mSpillModeActive;
        ULONG* mSpillOrder;
        ULONG* mSpillLayout;
        UBYTE* mSpillBanks;
        UBYTE* mSpillDirection;
        UBYTE* mSpillKeepFrozenChannels;
        UBYTE* mSpillPlaceSoftkeyActivatedDCAOnSurface;
        UWORD* mSentinelEnd;
    };
    // Allocates the settings and writes their defaults when the sentinels are wrong.
    static sStoredSettings AllocateSettings(cNonVolatileStorageManager& storage);

    void PublishSelectedChannel();
    void Publish(UWORD method);
    // The bytes a parameter carries; false for a parameter with no stored value.
    bool ParameterBytes(UWORD method, QByteArray& bytes) const;
    void CopyPAFLLinksToBanks();
    void SetPAFLLink(UBYTE index, bool on);
    void SetView(ULONG view);
    void SetPAFLNumber(UBYTE number);
    void SetCustomRotary(int id, const cTVNetMessage& message, int offset);
    bool IsCustomRotaryUnchanged(int id, const cTVNetMessage& message, int offset) const;
    // Stores a one-byte setting and publishes it when it differs.
    void UpdateByte(UBYTE* setting, UBYTE value, UWORD method);
    void UpdateLong(ULONG* setting, UBYTE value, UWORD method);
    void UpdateGEQFadersOfBanks();
    void CreateAssignments();
    void LinkPAFLActiveLED(bool remove);
    void LinkPAFLMeters(bool remove);
    void ComputePAFLBusSlots();
    static bool IsCustomRotaryIdValid(int id);

    cReridOdoDiscoveryObjectBase* mRackDiscovery;
    sStoredSettings mStored;
    cSurfaceChannels mSurfaceChannels;
    std::unique_ptr<cSurfaceChannelColours> mChannelColours;
    std::unique_ptr<cBankSwitcher> mBanks[3];
    std::unique_ptr<cSpillManager> mSpillManager;
    cSurfaceFollowPanSettings mFollowPanSettings;
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    const cSurfaceSceneSafesOrRecallFilter* mRecallFilters = nullptr;
    cSurfaceUserIdentification* mUserIdentification = nullptr;
    cChannelStripControl* mSelectedStrip = nullptr;
    sStripConfig mMixChannel;
    UBYTE mMixChannelByte = 0;
    sStripConfig mDefaultMixChannel;
    bool mTalkbackAssign = false;
    bool mSceneSafeAssign = false;
    UBYTE mSelectedStripLayer = 0;
    UBYTE mPAFLFirstBusSlot = 0;
    UBYTE mNumberOfPAFLBuses = 0;
    int mInputPatchRefreshes = 0;
    int mOutputPatchRefreshes = 0;
    int mExternalInputLinks = 0;
};
