#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QZTCommon/BaseEventLogger.h"
#include "QZTCommon/DateTimeNTPClient.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyManager.h"
#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QZTCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "QZTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QZTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "QZTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"
#include "TVNet/Core/Syscall.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QKeyEvent>
#include <QThread>
#include <QTimerEvent>
#include <functional>

namespace
{
cUIManagerHolder* gInstance = nullptr;

constexpr const char* DATE_TIME_CLIENT_NAME = "Touch ScreenDate Time NTP Client";
constexpr const char* POINT_MANAGER_NAME = "Audio Send Receive Point Manager";
constexpr const char* ACTIVE_INPUT_MANAGER_NAME = "Active Input Channel Manager";
constexpr const char* FPS_WIDGET_NAME = "Global FPS Widget";
constexpr const char* NAME_COLOUR_MANAGER_NAME = "UI Name Colour Manager";
constexpr int CLOCK_PERIOD_MS = 1000;

// The current channels always name the left-hand side of a stereo pair.
cChannel* LeftHandSide(cChannel* channel)
{
    if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHandSide() &&
        channel->GetPairedChannel() != nullptr)
    {
        return channel->GetPairedChannel();
    }
    return channel;
}
} // namespace

cUIManagerHolder* cUIManagerHolder::CreateInstance()
{
    if (gInstance == nullptr)
    {
        gInstance = new cUIManagerHolder();
    }
    return gInstance;
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    return gInstance;
}

void cUIManagerHolder::DeleteInstance()
{
    delete gInstance;
    gInstance = nullptr;
}

cUIManagerHolder::cUIManagerHolder()
    : QObject(nullptr), mFXRack(std::make_unique<cFXRack>()),
mQuickNameManagerClient(new cQuickNameManagerClient(this)),
      mCustomRotaryManager(new cUICustomRotaryManager(this))
{
    {
        cSyscallLocker lock;
        mNameColourManager = new cUINameColourManager(NAME_COLOUR_MANAGER_NAME);
        mUserProfileManager = new cUIUserProfileManager(nullptr);
        mRoleManager = new cUIRoleManager(nullptr);
    }
    RecreateImageCaches();
    // Before any screen's popup manager, which connects to the proxy.
    mNotificationPopupProxy = new cNotificationPopupProxy(this);
    mNotificationWidgetState = new cNotificationWidgetState(this);
    mClockTimer.start(CLOCK_PERIOD_MS, Qt::CoarseTimer, this);
    if (QCoreApplication* application = QCoreApplication::instance())
    {
        application->installEventFilter(this);
    }
}

cUIManagerHolder::~cUIManagerHolder()
{
    DeleteListeners();
    RemoveFPS();
    {
        cSyscallLocker lock;
        mExternalDeviceManager.reset();
    }
    DeleteTouchScreenClients();
    DeleteMixerModel();
    DeleteDateTimeClient();
    cSyscallLocker lock;
    delete mRoleManager;
    delete mUserProfileManager;
    delete mNameColourManager;
}

void cUIManagerHolder::RecreateImageCaches()
{
    mRotaryImages.reset();
    if (mRotaryImagesMaker != nullptr)
    {
        mRotaryImages = mRotaryImagesMaker();
    }
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cReridOdoDiscoveryObject* mixRack = discovery != nullptr ? discovery->GetReridOdoDiscoveryObject() : nullptr;
    const char* prefix = mixRack != nullptr ? mixRack->GetUnitPrefix() : "";
    // The old client goes first: the new one registers under the same name.
    DeleteDateTimeClient();
    cSyscallLocker lock;
    // The editor never sets a rack's clock from its host's.
    mDateTimeClient = new cDateTimeNTPClient(DATE_TIME_CLIENT_NAME, prefix, false);
    if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
    {
        logger->SetTimeSource(mDateTimeClient);
    }
    const bool firstModel = mPointManager == nullptr;
    CreateMixerModel();
    if (firstModel)
    {
        SelectFirstChannels();
    }
    CreateTouchScreenClients(prefix);
    LinkManagersToUnits(prefix);
    CreateListeners(cSurfaceDiscovery::GetSurfacePrefix());
    if (mExternalDeviceManager == nullptr)
    {
        mExternalDeviceManager = std::make_unique<cUIExternalDeviceManager>();
    }
}

void cUIManagerHolder::SelectFirstChannels()
{
    // A surface starts on its first input and its first main.
    SetCurrentlySelectedChannel(mChannelManager->GetChannel(INPUT_CHANNEL, 0));
    SetCurrentMixChannel(mChannelManager->GetChannel(MAIN_CHANNEL, 0));
}

// Made with the holder, as forms ask them for names and permissions before
// the units answer; each enquiry moves their links to the units it names.
void cUIManagerHolder::LinkManagersToUnits(const char* rackPrefix)
{
    cSyscallLocker lock;
    mNameColourManager->CreateStaticAssignments(rackPrefix, cSurfaceDiscovery::GetSurfacePrefix());
    mUserProfileManager->CreateStaticAssignments(rackPrefix);
    mRoleManager->CreateStaticAssignments(rackPrefix);
}

// Kept across enquiries like the mixer model: a later one moves their links
// to the surface it names rather than registering the names again.
void cUIManagerHolder::CreateListeners(const QByteArray& surfacePrefix)
{
    cSyscallLocker lock;
    if (mChannelSelectListener == nullptr)
    {
        mChannelSelectListener = new cUIChannelSelectListener(this);
        mChannelMapperListener = new cUIChannelMapperListener(this);
    }
    else if (surfacePrefix != mListenerSurfacePrefix)
    {
        mChannelSelectListener->RemoveLinks(mListenerSurfacePrefix);
    }
    else
    {
        return;
    }
    mListenerSurfacePrefix = surfacePrefix;
    mChannelSelectListener->CreateLinks(surfacePrefix);
}

void cUIManagerHolder::DeleteListeners()
{
    cSyscallLocker lock;
    delete mChannelMapperListener;
    mChannelMapperListener = nullptr;
    delete mChannelSelectListener;
    mChannelSelectListener = nullptr;
}

void cUIManagerHolder::EditorRemoteMixRackDisconnected()
{
    if (mDateTimeClient != nullptr)
    {
        mDateTimeClient->SetHostAddress(QHostAddress());
    }
}

void cUIManagerHolder::DeleteDateTimeClient()
{
    if (mDateTimeClient != nullptr)
    {
        // Events stop asking the client for the time before it goes.
        if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
        {
            logger->SetTimeSource(nullptr);
        }
        cSyscallLocker lock;
        delete mDateTimeClient;
        mDateTimeClient = nullptr;
    }
}

void cUIManagerHolder::SetCurrentlySelectedChannel(cChannel* Channel)
{
    Channel = LeftHandSide(Channel);
    if (Channel != mSelectedChannel)
    {
        mSelectedChannel = Channel;
        emit ChannelChanged(Channel);
    }
}

cChannel* cUIManagerHolder::GetCurrentlySelectedChannel() const
{
    return mSelectedChannel;
}

cChannel* cUIManagerHolder::GetCurrentMixChannel() const
{
    return mMixChannel;
}

cChannel* cUIManagerHolder::GetCurrentSpillChannel() const
{
    return mSpillChannel;
}

void cUIManagerHolder::SetCurrentMixChannel(cChannel* Channel)
{
    Channel = LeftHandSide(Channel);
    if (Channel != mMixChannel)
    {
        mMixChannel = Channel;
        emit MixChannelChanged(Channel);
    }
}

void cUIManagerHolder::SetCurrentSpillChannel(cChannel* Channel)
{
    Channel = LeftHandSide(Channel);
    if (Channel != mSpillChannel)
    {
        mSpillChannel = Channel;
        emit SpillChannelChanged(Channel);
    }
}

void cUIManagerHolder::SetCurrentlySelectedStrip(UBYTE StripNumber, eBank Bank, UBYTE Layer)
{
    mSelectedStrip = {StripNumber, Bank, Layer};
    emit StripSelected(StripNumber, Bank, Layer);
}

void cUIManagerHolder::SetTalkbackState(bool On)
{
    emit TalkbackStateChanged(On);
}

cChannel* cUIManagerHolder::FindChannel(sChannelStripKey Key) const
{
    return mChannelManager != nullptr ? mChannelManager->GetChannel(Key.mChannelStripType, Key.mChannelStripTypeNumber)
                                      : nullptr;
}

void cUIManagerHolder::ToggleFPSAnalysis()
{
    if (mFPSWidget != nullptr)
    {
        RemoveFPS();
    }
    else if (mFPSWidgetMaker != nullptr)
    {
        mFPSWidget = mFPSWidgetMaker(FPS_WIDGET_NAME);
    }
}

void cUIManagerHolder::RemoveFPS()
{
    delete mFPSWidget.data();
}

// Alt+F toggles the frame-rate overlay anywhere in the program; F12's
// release is kept from every widget.
bool cUIManagerHolder::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress)
    {
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::AltModifier)
        {
            ToggleFPSAnalysis();
            return true;
        }
    }
    else if (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F12)
    {
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void cUIManagerHolder::timerEvent(QTimerEvent* Event)
{
    if (Event->timerId() != mClockTimer.timerId())
    {
        QObject::timerEvent(Event);
        return;
    }
    const QTime time = mDateTimeClient != nullptr ? mDateTimeClient->GetDateTime().time() : QTime::currentTime();
    emit TimeSignal(time.toString(QStringLiteral("hh:mm:ss")));
}

namespace
{
// The rack's discovery object reports configuration changes on the
// dispatcher thread; the mixer model lives on the GUI thread.
void OnGUIThread(std::function<void()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread())
    {
        work();
        return;
    }
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}
} // namespace

void cUIManagerHolder::CreateMixerModel()
{
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    const QByteArray prefix(rack != nullptr ? rack->GetUnitPrefix() : "");
    if (mPointManager != nullptr)
    {
        MoveMixerModelToRack(prefix);
        return;
    }
    const sMixerConfigurationSettings mixer =
        rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
    const sInputConfigurationSettings input =
        rack != nullptr ? rack->GetInputConfiguration() : sInputConfigurationSettings();
    {
        cSyscallLocker lock;
        mPointManager = new cAudioSendReceivePointManager(POINT_MANAGER_NAME);
        mActiveInputChannelManager = new cActiveInputChannelManager(ACTIVE_INPUT_MANAGER_NAME);
    }
    mPointManager->NewMixerConfiguration(mixer);
    mPointManager->NewInputConfiguration(input);
    CreatePointOwners(mixer);
    mChannelManager = new cChannelManager(mPointManager, mActiveInputChannelManager, mixer, input);
    mChannelProxyManager = new cChannelProxyManager(mChannelManager, mixer);
    {
        cSyscallLocker lock;
        mOptionCardManager = new cUIOptionCardManager();
    }
    mOptionCardManager->CreateStaticAssignments(prefix, cSurfaceDiscovery::GetSurfacePrefix());
    CreateSocketModel();
    CreateQSnakeStatusManagers();
    mModelRackPrefix = prefix;
    mPointManager->CreateAssignments(prefix.constData());
    mActiveInputChannelManager->CreateAssignments(prefix.constData());
}

// The model is built once. Objects made anew would take the names of the old
// ones before the link builder had taken the old rack's links away, leaving
// that rack subscribed to handles that are gone; so the same objects drop
// their links to the old rack, follow the new one and link to it.
void cUIManagerHolder::MoveMixerModelToRack(const QByteArray& prefix)
{
    if (prefix == mModelRackPrefix)
    {
        return;
    }
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    const sMixerConfigurationSettings mixer =
        rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
    const sInputConfigurationSettings input =
        rack != nullptr ? rack->GetInputConfiguration() : sInputConfigurationSettings();
    mPointManager->RemoveAssignments(mModelRackPrefix.constData());
    mActiveInputChannelManager->RemoveAssignments(mModelRackPrefix.constData());
    mVirtualSoundCheckRange->RemoveAssignments(mModelRackPrefix.constData());
    mModelRackPrefix = prefix;
    mPointManager->NewMixerConfiguration(mixer);
    mPointManager->NewInputConfiguration(input);
    mChannelManager->RackChanged(mixer, input);
    mChannelProxyManager->NewMixerConfiguration(mixer);
    mOptionCardManager->CreateStaticAssignments(prefix, cSurfaceDiscovery::GetSurfacePrefix());
    mPointManager->CreateAssignments(prefix.constData());
    mActiveInputChannelManager->CreateAssignments(prefix.constData());
    mVirtualSoundCheckRange->CreateAssignments(prefix.constData());
}

void cUIManagerHolder::DeleteMixerModel()
{
    // Followers let go of the channels before they go.
    SetCurrentlySelectedChannel(nullptr);
    SetCurrentMixChannel(nullptr);
    SetCurrentSpillChannel(nullptr);
    {
        // Proxies follow channels, and channels release their points before
        // the points go. The name and colour manager calls the channels on
        // the dispatcher thread.
        cSyscallLocker lock;
        delete mChannelProxyManager;
        mChannelProxyManager = nullptr;
        delete mChannelManager;
        mChannelManager = nullptr;
    }
    {
        cSyscallLocker lock;
        delete mOptionCardManager;
        mOptionCardManager = nullptr;
    }
    DeletePointOwners();
    cSyscallLocker lock;
    delete mActiveInputChannelManager;
    mActiveInputChannelManager = nullptr;
    delete mPointManager;
    mPointManager = nullptr;
}

void cUIManagerHolder::NewMixerConfiguration(bool loading)
{
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    if (rack == nullptr)
    {
        return;
    }
    const sMixerConfigurationSettings mixer = rack->GetMixerConfiguration();
    const sInputConfigurationSettings input = rack->GetInputConfiguration();
    OnGUIThread(
        [mixer, input, loading]
        {
            cUIManagerHolder* holder = Instance();
            if (holder == nullptr || holder->mPointManager == nullptr)
            {
                return;
            }
            emit holder->ChannelManagerAboutToChange();
            holder->SetCurrentlySelectedChannel(nullptr);
            holder->mPointManager->NewMixerConfiguration(mixer);
            holder->mChannelManager->NewMixerConfiguration(mixer, input, loading);
            holder->mChannelProxyManager->NewMixerConfiguration(mixer);
            holder->mPAFLManager->NewMixerConfiguration(mixer);
            emit holder->MixerConfigurationChanged(loading);
        });
}

void cUIManagerHolder::NewInputConfiguration()
{
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    if (rack == nullptr)
    {
        return;
    }
    const sInputConfigurationSettings input = rack->GetInputConfiguration();
    OnGUIThread(
        [input]
        {
            cUIManagerHolder* holder = Instance();
            if (holder == nullptr || holder->mPointManager == nullptr)
            {
                return;
            }
            holder->mPointManager->NewInputConfiguration(input);
            holder->mChannelManager->NewInputConfiguration(input);
            emit holder->InputConfigurationChanged();
        });
}

void cUIManagerHolder::CreateTouchScreenClients(const char* MixRackPrefix)
{
    // Kept across enquiries: forms and the dialog stay connected to them.
    cSyscallLocker lock;
    if (mLibraryFormIntermediate == nullptr)
    {
        mLibraryFormIntermediate = new cLibraryFormIntermediate();
        mShowRecallActivationClient = new cShowRecallActivationClient();
        mSystemBusyStatusClient = new cSystemBusyStatusClient();
    }
    mShowRecallActivationClient->CreateAssignments(MixRackPrefix);
    mSystemBusyStatusClient->CreateAssignments(MixRackPrefix);
}

void cUIManagerHolder::DeleteTouchScreenClients()
{
    {
        cSyscallLocker lock;
        delete mSystemBusyStatusClient;
        mSystemBusyStatusClient = nullptr;
        delete mShowRecallActivationClient;
        mShowRecallActivationClient = nullptr;
        delete mLibraryFormIntermediate;
        mLibraryFormIntermediate = nullptr;
    }
    delete mNotificationWidgetState;
    mNotificationWidgetState = nullptr;
    delete mNotificationPopupProxy;
    mNotificationPopupProxy = nullptr;
}

// The patch points' other owners claim theirs before the channels validate
// against them; the sockets come after the channels, whose preamp sockets
// follow the link topology.
void cUIManagerHolder::CreatePointOwners(const sMixerConfigurationSettings& mixer)
{
    {
        cSyscallLocker lock;
        mVirtualSoundCheckRange = new cVirtualSoundCheckRangeNetObject();
        mDynamicsRack = new cDynamicsRack(mPointManager);
    }
    mFXRack->ClaimAudioParentage(mPointManager);
    mPAFLManager = new cPAFLManager(mPointManager, mixer);
}

void cUIManagerHolder::CreateSocketModel()
{
    mSocketManager = new cSocketManager(mPointManager, mVirtualSoundCheckRange);
    cSyscallLocker lock;
    mSocketProxyManager = new cSocketProxyManager(mSocketManager, mPointManager, mChannelManager);
}

namespace
{
struct sQSnakeStatusManagerDefinition
{
    eQSnakeLocation mLocation;
    const char* mName;
    int mNumber;
    QList<cSocket::eSocketLocation> mSocketLocations;
    const char* mEngineName;
};
} // namespace

void cUIManagerHolder::CreateQSnakeStatusManagers()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    const QByteArray surfacePrefix(surface != nullptr ? surface->GetUnitPrefix() : "");
    const QByteArray rackPrefix(rack != nullptr ? rack->GetUnitPrefix() : "");
    const sQSnakeStatusManagerDefinition definitions[] = {
        {cQSnakeStatusManager::SURFACE_QSNAKE,
         "TouchScreen Surface QSnake Status Manager",
         0,
         {cSocket::LOC_SURFACE_Q_SNAKE},
         "Surface QSnake NetObject"},
        {cQSnakeStatusManager::MIXRACK_QSNAKE,
         "TouchScreen ReridOdo QSnake Status Manager",
         0,
         {cSocket::LOC_MIXRACK_Q_SNAKE_12, cSocket::LOC_MIXRACK_Q_SNAKE_34},
         "Reridodo QSnake NetObject"},
        {cQSnakeStatusManager::SURFACE_PORTB_1,
         "TouchScreen Surface Port B QSnake Status Manager, %d",
         1,
         {cSocket::LOC_SURFACE_IO_PORT_A},
         "Surface Port B Plus QSnake Option Card, %d"},
        {cQSnakeStatusManager::SURFACE_PORTB_2,
         "TouchScreen Surface Port B QSnake Status Manager, %d",
         2,
         {cSocket::LOC_SURFACE_IO_PORT_B},
         "Surface Port B Plus QSnake Option Card, %d"},
        {cQSnakeStatusManager::MIXRACK_PORTB_1,
         "TouchScreen ReridOdo Port B QSnake Status Manager, %d",
         1,
         {cSocket::LOC_MIXRACK_IO_PORT_A},
         "Reridodo Port B Plus QSnake Option Card, %d"},
        {cQSnakeStatusManager::MIXRACK_PORTB_2,
         "TouchScreen ReridOdo Port B QSnake Status Manager, %d",
         2,
         {cSocket::LOC_MIXRACK_IO_PORT_B},
         "Reridodo Port B Plus QSnake Option Card, %d"},
        {cQSnakeStatusManager::MIXRACK_PORTB_3,
         "TouchScreen ReridOdo Port B QSnake Status Manager, %d",
         3,
         {cSocket::LOC_MIXRACK_IO_PORT_C},
         "Reridodo Port B Plus QSnake Option Card, %d"},
    };
    cSyscallLocker lock;
    for (const sQSnakeStatusManagerDefinition& definition : definitions)
    {
        const QByteArray name = QString::asprintf(definition.mName, definition.mNumber).toLatin1();
        const QByteArray& prefix =
            cQSnakeStatusManager::IsMixrackQSnakeLocation(definition.mLocation) ? rackPrefix : surfacePrefix;
        const QByteArray engine = prefix + QString::asprintf(definition.mEngineName, definition.mNumber).toLatin1();
        cUIOptionCardManager* cards = mOptionCardManager;
        auto* manager = new cTouchScreenQSnakeStatusManager(
            mQSnakeStatusParent, definition.mLocation, name.constData(), definition.mSocketLocations, mSocketManager,
            mSocketProxyManager,
            [cards](UBYTE Port) { return cards != nullptr ? int(cards->GetOptionCardType(Port)) : 0; });
        if (cards != nullptr)
        {
            connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, manager,
                    &cTouchScreenQSnakeStatusManager::PortBCardIDDiscovered);
            connect(manager, &cTouchScreenQSnakeStatusManager::NotifyGigaVNXOptionCardTxFormatChanged, cards,
                    &cUIOptionCardManager::NotifyGigaVNXOptionCardTxFormatChanged);
        }
        manager->CreateAssignments(engine.constData());
        mQSnakeStatusManagers.append(manager);
    }
}

cTouchScreenQSnakeStatusManager* cUIManagerHolder::GetQSnakeStatusManager(int Location) const
{
    for (cTouchScreenQSnakeStatusManager* manager : mQSnakeStatusManagers)
    {
        if (manager->GetLocation() == Location)
        {
            return manager;
        }
    }
    return nullptr;
}

void cUIManagerHolder::DeletePointOwners()
{
    {
        cSyscallLocker lock;
        // They tell the sockets about their devices: they go first.
        qDeleteAll(mQSnakeStatusManagers);
        mQSnakeStatusManagers.clear();
        delete mSocketProxyManager;
        mSocketProxyManager = nullptr;
    }
    delete mSocketManager;
    mSocketManager = nullptr;
    delete mPAFLManager;
    mPAFLManager = nullptr;
    mFXRack->ReleaseAudioParentage();
    cSyscallLocker lock;
    delete mDynamicsRack;
    mDynamicsRack = nullptr;
    delete mVirtualSoundCheckRange;
    mVirtualSoundCheckRange = nullptr;
}
