#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class cChannel;
class cUIChannelMapperListener;
class cUIChannelSelectListener;
class cFXRack;
class QWidget;
class cActiveInputChannelManager;
class cAudioSendReceivePointManager;
class cChannelManager;
class cChannelProxyManager;
class cDynamicsRack;
class cPAFLManager;
class cSocketManager;
class cSocketProxyManager;
class cVirtualSoundCheckRangeNetObject;
class cDateTimeNTPClient;
class cLibraryFormIntermediate;
class cNotificationPopupProxy;
class cNotificationWidgetState;
class cShowRecallActivationClient;
class cSystemBusyStatusClient;
class cUINameColourManager;
class cUINetworkSettingsManager;
class cUIRoleManager;
class cUIUserProfileManager;
class cRotaryImages;
class cQuickNameManagerClient;
class cQSnakeStatusManagerParent;
class cTouchScreenQSnakeStatusManager;
class cUICustomRotaryManager;
class cUIExternalDeviceManager;
class cUIOptionCardManager;

// Holds the touch screen's UI managers; forms reach them through it. Runs on
// the GUI thread.
// Not finished: of the managers only those of the mixer model, the clients
// made here, the user-profile, role, name and colour, option card, custom
// rotary and external device managers and the two listeners exist, and the
// user-profile and role managers are made with the holder rather than at the
// enquiry. The rest of the managers, the connection counters and network
// settings managers of a live unit (so GetMixRackNetworkSettingsManager()
// gives null), giving the time client a live rack's address, the scene status
// notifications and the getters' final names come later.
class cUIManagerHolder : public QObject
{
    Q_OBJECT

public:
    static cUIManagerHolder* CreateInstance();
    // Null before CreateInstance and after DeleteInstance.
    static cUIManagerHolder* Instance();
    static void DeleteInstance();

    // The mix rack's enquiry is complete: makes the network time client of
    // that rack, replacing any earlier one.
    void InitialEnquiryComplete();
    void EditorRemoteMixRackDisconnected();
    // The image caches are drawn by the widget layer above: the application
    // hands the holder, before creating it, the maker of a rotary cache for
    // the current scale (which also loads the fixed bitmaps once).
    using tRotaryImagesMaker = std::shared_ptr<cRotaryImages> (*)();
    static void SetRotaryImagesMaker(tRotaryImagesMaker Maker) { mRotaryImagesMaker = Maker; }
    // Told of every expander change the touch screen's status managers see.
    static void SetQSnakeStatusManagerParent(cQSnakeStatusManagerParent* Parent) { mQSnakeStatusParent = Parent; }
    // Null without a maker.
    cRotaryImages* GetRotaryImages() const { return mRotaryImages.get(); }
    // For a new screen scale: the old rotary sets go, new ones are drawn on
    // their first use.
    void RecreateImageCaches();
    // The rack's configurations changed: the mixer model follows them on the
    // GUI thread, point manager first, then the channels.
    void NewMixerConfiguration(bool loading);
    void NewInputConfiguration();

    cUIUserProfileManager* GetUIUserProfileManager() const { return mUserProfileManager; }
    cUIRoleManager* GetUIRoleManager() const { return mRoleManager; }
    cUINetworkSettingsManager* GetMixRackNetworkSettingsManager() const { return nullptr; }
    // Null until the first initial enquiry.
    cDateTimeNTPClient* GetDateTimeClient() const { return mDateTimeClient; }

    // The touch screen's current channels follow the surface through the
    // channel select listener; forms select through the listener. A stereo
    // channel is always named by its pair's left-hand side. GUI thread.
    cChannel* GetCurrentlySelectedChannel() const;
    void SetCurrentlySelectedChannel(cChannel* Channel);
    cChannel* GetCurrentMixChannel() const;
    void SetCurrentMixChannel(cChannel* Channel);
    cChannel* GetCurrentSpillChannel() const;
    void SetCurrentSpillChannel(cChannel* Channel);
    struct sSelectedStrip
    {
        UBYTE mStripNumber = 0;
        eBank mBank = eBank(3);
        UBYTE mLayer = 0;
    };
    sSelectedStrip GetCurrentlySelectedStrip() const { return mSelectedStrip; }
    void SetCurrentlySelectedStrip(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void SetTalkbackState(bool On);
    // The channel of that key in the current model; null for none or before
    // the model exists.
    cChannel* FindChannel(sChannelStripKey Key) const;
    // Null until the first initial enquiry.
    cUIChannelSelectListener* GetUIChannelSelectListener() const { return mChannelSelectListener; }
    cUIChannelMapperListener* GetUIChannelMapperListener() const { return mChannelMapperListener; }

    // The frame-rate overlay is a widget of the layer above: the application
    // hands the holder its maker. Without one nothing is shown.
    using tFPSWidgetMaker = QObject* (*)(const char* Name);
    static void SetFPSWidgetMaker(tFPSWidgetMaker Maker) { mFPSWidgetMaker = Maker; }
    void ToggleFPSAnalysis();
    void RemoveFPS();

    cFXRack* GetFXRack() const { return mFXRack.get(); }
    QWidget* GetNorthWestCornerForm() const { return mNorthWestCornerForm; }
    void SetNorthWestCornerForm(QWidget* Form) { mNorthWestCornerForm = Form; }

    // The touch screen's mixer model; null until the first initial enquiry.
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mPointManager; }
    cActiveInputChannelManager* GetActiveInputChannelManager() const { return mActiveInputChannelManager; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    cChannelProxyManager* GetChannelProxyManager() const { return mChannelProxyManager; }
    cUIOptionCardManager* GetOptionCardManager() const { return mOptionCardManager; }
    cUINameColourManager* GetUINameColourManager() const { return mNameColourManager; }

    // The touch screen's notifications.
    cNotificationPopupProxy* GetNotificationPopupProxy() const { return mNotificationPopupProxy; }
    cNotificationWidgetState* GetNotificationWidgetState() const { return mNotificationWidgetState; }
    // The touch screen's clients of the rack's and the surface's managers;
    // null until the first initial enquiry, then kept.
    cLibraryFormIntermediate* GetLibraryFormIntermediate() const { return mLibraryFormIntermediate; }
    cShowRecallActivationClient* GetShowRecallActivationClient() const { return mShowRecallActivationClient; }
    cSystemBusyStatusClient* GetSystemBusyStatusClient() const { return mSystemBusyStatusClient; }
    // Makes the clients at their first call and links them to the rack's
    // managers; the initial enquiry calls it.
    void CreateTouchScreenClients(const char* MixRackPrefix);
    // The home screen registers itself; null while there is none.
    QObject* GetHomeScreen() const { return mHomeScreen; }
    void SetHomeScreen(QObject* HomeScreen) { mHomeScreen = HomeScreen; }
    // The other owners of patch points; null until the first initial enquiry.
    cSocketManager* GetSocketManager() const { return mSocketManager; }
    cSocketProxyManager* GetSocketProxyManager() const { return mSocketProxyManager; }
    // The expander status manager of one link location 0 to 6; null before the model.
    cTouchScreenQSnakeStatusManager* GetQSnakeStatusManager(int Location) const;
    cPAFLManager* GetPAFLManager() const { return mPAFLManager; }
    cDynamicsRack* GetDynamicsRack() const { return mDynamicsRack; }
    cVirtualSoundCheckRangeNetObject* GetVirtualSoundCheckRangeNetObject() const { return mVirtualSoundCheckRange; }
    // The mirrors of the rack's wireless devices; null until the first initial enquiry.
    cUIExternalDeviceManager* GetExternalDeviceManager() const { return mExternalDeviceManager.get(); }
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameManagerClient; }
    cUICustomRotaryManager* GetCustomRotaryManager() const { return mCustomRotaryManager; }

signals:
    void ChannelChanged(cChannel* Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void MixChannelChanged(cChannel* Channel);
    void SpillChannelChanged(cChannel* Channel);
    void TalkbackStateChanged(bool On);
    // First and last of a mixer configuration change; the selected channel
    // is cleared in between.
    void ChannelManagerAboutToChange();
    void MixerConfigurationChanged(bool Loading);
    void InputConfigurationChanged();
    // Every second, the clock as "hh:mm:ss": the rack's once its time client
    // exists, the local one before.
    void TimeSignal(QString Time);
    // Emitted by the dialog once its menu handlers exist.
    void UserInterfaceDialogCreated();
    void TFTSwitchChanged(eTFTSwitchStates State, bool Pressed);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void timerEvent(QTimerEvent* Event) override;

private:
    cUIManagerHolder();
    ~cUIManagerHolder();
    cUIManagerHolder(const cUIManagerHolder&) = delete;
    cUIManagerHolder& operator=(const cUIManagerHolder&) = delete;

    void DeleteDateTimeClient();
    void CreateMixerModel();
    void MoveMixerModelToRack(const QByteArray& prefix);
    void DeleteMixerModel();
    void DeleteTouchScreenClients();
    void CreatePointOwners(const sMixerConfigurationSettings& mixer);
    void CreateSocketModel();
    void CreateQSnakeStatusManagers();
    void DeletePointOwners();
    void SelectFirstChannels();
    void LinkManagersToUnits(const char* rackPrefix);
    void CreateListeners(const QByteArray& surfacePrefix);
    void DeleteListeners();

    cUIUserProfileManager* mUserProfileManager = nullptr;
    cUIRoleManager* mRoleManager = nullptr;
    cDateTimeNTPClient* mDateTimeClient = nullptr;

    QPointer<cChannel> mSelectedChannel;
    QPointer<cChannel> mMixChannel;
    QPointer<cChannel> mSpillChannel;
    sSelectedStrip mSelectedStrip;
    cUIChannelSelectListener* mChannelSelectListener = nullptr;
    cUIChannelMapperListener* mChannelMapperListener = nullptr;
    // The surface the select listener is linked to.
    QByteArray mListenerSurfacePrefix;
    QBasicTimer mClockTimer;
    QPointer<QObject> mFPSWidget;
    static inline tFPSWidgetMaker mFPSWidgetMaker = nullptr;
    std::unique_ptr<cFXRack> mFXRack;
    QWidget* mNorthWestCornerForm = nullptr;
    // The mixer model, in creation order.
    cUINameColourManager* mNameColourManager = nullptr;
    cAudioSendReceivePointManager* mPointManager = nullptr;
    cActiveInputChannelManager* mActiveInputChannelManager = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cChannelProxyManager* mChannelProxyManager = nullptr;
    cUIOptionCardManager* mOptionCardManager = nullptr;
    // Owners of patch points besides the channels.
    cVirtualSoundCheckRangeNetObject* mVirtualSoundCheckRange = nullptr;
    cPAFLManager* mPAFLManager = nullptr;
    cDynamicsRack* mDynamicsRack = nullptr;
    cSocketManager* mSocketManager = nullptr;
    cSocketProxyManager* mSocketProxyManager = nullptr;
    QList<cTouchScreenQSnakeStatusManager*> mQSnakeStatusManagers;
    static inline cQSnakeStatusManagerParent* mQSnakeStatusParent = nullptr;

    std::shared_ptr<cRotaryImages> mRotaryImages;
    static inline tRotaryImagesMaker mRotaryImagesMaker = nullptr;
    // The name prefix of the rack the model is linked to.
    QByteArray mModelRackPrefix;
    cNotificationPopupProxy* mNotificationPopupProxy = nullptr;
    cNotificationWidgetState* mNotificationWidgetState = nullptr;
    cLibraryFormIntermediate* mLibraryFormIntermediate = nullptr;
    cShowRecallActivationClient* mShowRecallActivationClient = nullptr;
    cSystemBusyStatusClient* mSystemBusyStatusClient = nullptr;
    QPointer<QObject> mHomeScreen;

    // Guarded: the channels go with the mixer model.
    std::unique_ptr<cUIExternalDeviceManager> mExternalDeviceManager;
    cQuickNameManagerClient* mQuickNameManagerClient;
    cUICustomRotaryManager* mCustomRotaryManager;
};
