#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class cChannel;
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
// Not finished: only the user-profile manager and the network time client
// exist. The other managers, the mix rack's network settings manager (so
// GetMixRackNetworkSettingsManager() gives null) and giving the time client a
// live rack's address, which needs the remote connection manager, come later.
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

    cUIUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    cUINetworkSettingsManager* GetMixRackNetworkSettingsManager() const { return nullptr; }
    // Null until the first initial enquiry.
    cDateTimeNTPClient* GetDateTimeClient() const { return mDateTimeClient; }

    // The touch screen's selection and dialog. The channel select listener
    // makes the selection; until it exists, SetSelectedChannel stands in.
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    void SetSelectedChannel(cChannel* Channel);
    cFXRack* GetFXRack() const { return mFXRack.get(); }
    QWidget* GetNorthWestCornerForm() const { return mNorthWestCornerForm; }
    void SetNorthWestCornerForm(QWidget* Form) { mNorthWestCornerForm = Form; }

    // The touch screen's mixer model; null until the first initial enquiry.
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mPointManager; }
    cActiveInputChannelManager* GetActiveInputChannelManager() const { return mActiveInputChannelManager; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    cChannelProxyManager* GetChannelProxyManager() const { return mChannelProxyManager; }
    cUIOptionCardManager* GetOptionCardManager() const { return mOptionCardManager; }
    cUINameColourManager* GetNameColourManager() const { return mNameColourManager; }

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
    // The mix the surface is on and the strip whose spill is shown; the bank
    // switcher client sets them, until it exists the setters stand in. Null
    // while there is none, and after the mixer model is rebuilt.
    cChannel* GetMixChannel() const;
    void SetMixChannel(cChannel* Channel);
    cChannel* GetSpillChannel() const;
    void SetSpillChannel(cChannel* Channel);
    // The mirrors of the rack's wireless devices; null until the first initial enquiry.
    cUIExternalDeviceManager* GetExternalDeviceManager() const { return mExternalDeviceManager.get(); }
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameManagerClient; }
    cUICustomRotaryManager* GetCustomRotaryManager() const { return mCustomRotaryManager; }

signals:
    void ChannelChanged(cChannel* Channel);
    void MixChannelChanged(cChannel* Channel);
    void SpillChannelChanged(cChannel* Channel);
    void MixerConfigurationChanged(bool Loading);
    // Emitted by the dialog once its menu handlers exist.
    void UserInterfaceDialogCreated();
    void TFTSwitchChanged(eTFTSwitchStates State, bool Pressed);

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

    cUIUserProfileManager* mUserProfileManager;
    cDateTimeNTPClient* mDateTimeClient = nullptr;

    cChannel* mSelectedChannel = nullptr;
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
    QPointer<cChannel> mMixChannel;
    QPointer<cChannel> mSpillChannel;
    cQuickNameManagerClient* mQuickNameManagerClient;
    cUICustomRotaryManager* mCustomRotaryManager;
};
