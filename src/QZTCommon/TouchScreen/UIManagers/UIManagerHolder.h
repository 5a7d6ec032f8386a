#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"

#include <QObject>

#include <memory>

class cChannel;
class cFXRack;
class QWidget;
class cActiveInputChannelManager;
class cAudioSendReceivePointManager;
class cChannelManager;
class cChannelProxyManager;
class cDateTimeNTPClient;
class cNotificationPopupProxy;
class cUINameColourManager;
class cUINetworkSettingsManager;
class cUIUserProfileManager;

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
    // The managers hold no images yet, so there is nothing to rebuild.
    void RecreateImageCaches() {}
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
    cUINameColourManager* GetNameColourManager() const { return mNameColourManager; }

    // The touch screen's notifications; null until the first initial enquiry, then kept.
    cNotificationPopupProxy* GetNotificationPopupProxy() const { return mNotificationPopupProxy; }

signals:
    void ChannelChanged(cChannel* Channel);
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
    void DeleteMixerModel();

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

    cNotificationPopupProxy* mNotificationPopupProxy = nullptr;
};
