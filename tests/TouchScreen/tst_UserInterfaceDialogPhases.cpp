#include "QZTCommon/FileLocations.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "QZTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QZTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/GainShareNotification.h"
#include "TouchScreen/Forms/Pages/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <memory>

namespace
{
constexpr const char* LOCK_SWITCH = "Un System Info Surface Lock Name";

cUIUserProfileManager* Profiles()
{
    return cUIManagerHolder::Instance()->GetUIUserProfileManager();
}

// Input channels of a plain mixer, for selections.
class cPlainMixerInputs
{
public:
    cPlainMixerInputs() { mPoints.NewMixerConfiguration(mMixer); }
    std::unique_ptr<cChannel> Make(UBYTE Number)
    {
        return std::make_unique<cChannel>(cChannel::CHANNEL_TYPE_INPUT, Number, &mPoints, nullptr, mMixer,
                                          sInputConfigurationSettings(), false);
    }

private:
    sMixerConfigurationSettings mMixer;
    cAudioSendReceivePointManager mPoints{"Test Audio Send Receive Point Manager"};
};

bool WriteFile(const QString& Path, const QByteArray& Data)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Data) == Data.size();
}
} // namespace

class tst_UserInterfaceDialogPhases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void userInterfaceWaitsForTheUserProfilesAndIsBuiltOnce();
    void userProfilesCompleteBeforeTheEnquiryBuildAtOnce();
    void anEnquiryAfterTheUnconnectedScreenBuildsAgain();
    void loginIsShownUntilTheFirstLogin();
    void surfaceLockSwitchIsLinkedToTheSurfaceIdentification();
    void lockedSurfaceCoversTheScreenAndAppliesItsSelectionAtTheUnlock();
    void lockAndUnlockWithoutSelectionLeaveTheMainArea();
    void lostCommsFreezesFormAndChannelChanges();
    void showRecallTearsDownAnswersReadyAndRebuilds();
    void recallWaitsForABusySystemBuilder();
    void recallGoesOnWhenTheBuilderStaysBusy();
    void homeSwitchIsLinkedAndShowsTheHomeForm();
    void externalAppFileSelectsTheState_data();
    void externalAppFileSelectsTheState();
    void vgaHotPlugShowsTheSplashUntilComplete();
    void vgaSplashEndsByItselfAfterTheHotPlugTime();
    void autoUpdateTestWritesTheRequestFileAndAsksForARestart();
    void surfaceFailureTestSavesTheKernelLogAndAsksForARestart();

private:
    static QString HolderName(const cFormHolder* Holder);

    void CreateDialog(eTouchScreenType Type = UNIFIED_SCREEN)
    {
        mDialog = std::make_unique<cUserInterfaceDialog>(Type, 2);
        mDialog->show();
    }
    void StartWorkingScreen()
    {
        CreateDialog();
        DeliverInitialInquiry(*Profiles());
        mDialog->InitialEnquiryComplete();
        QTRY_VERIFY(mDialog->GetFormAtPosition(POSITION_MAIN) != nullptr);
    }
    cControlProbe* LockingSurface()
    {
        if (mSurfaceIdentification == nullptr)
        {
            mSurfaceIdentification = std::make_unique<cControlProbe>("Surface Identification");
        }
        return mSurfaceIdentification.get();
    }
    // What the surface's identification object sends when its lock changes.
    void SetSurfaceLocked(bool Locked)
    {
        cNetObject* lockSwitch = gRegistryRouter->FindLocalObject(LOCK_SWITCH);
        QVERIFY(lockSwitch != nullptr);
        LockingSurface()->Send(lockSwitch->GetHandle(), PARAMETER_BASE, QByteArray(1, char(Locked ? 1 : 0)));
        mFixture->DeliverPending();
        // The driver's signal crosses to the GUI thread queued or direct alike.
        QTRY_COMPARE(mDialog->IsSurfaceLocked(), Locked);
    }

    std::unique_ptr<cTraceCapture> mCapture;
    std::unique_ptr<cRouterFixture> mFixture;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    cSystemBuilder* mPreviousBuilder = nullptr;
    std::unique_ptr<cControlProbe> mSurfaceIdentification;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

QString tst_UserInterfaceDialogPhases::HolderName(const cFormHolder* Holder)
{
    return Holder != nullptr ? Holder->objectName() : QStringLiteral("<none>");
}

void tst_UserInterfaceDialogPhases::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_UserInterfaceDialogPhases::cleanupTestCase()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_UserInterfaceDialogPhases::init()
{
    mCapture = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    mPreviousBuilder = gSystemBuilder;
    gSystemBuilder = mBuilder.get();
    cUIManagerHolder::CreateInstance();
}

void tst_UserInterfaceDialogPhases::cleanup()
{
    mDialog.reset();
    mSurfaceIdentification.reset();
    cUIManagerHolder::DeleteInstance();
    gSystemBuilder = mPreviousBuilder;
    mBuilder.reset();
    mFixture.reset();
    mCapture.reset();
    cScreenScaling::SetScalingFactor(1.0);
}

void tst_UserInterfaceDialogPhases::userInterfaceWaitsForTheUserProfilesAndIsBuiltOnce()
{
    CreateDialog();
    mDialog->InitialEnquiryComplete();
    QVERIFY(mDialog->GetMainWidget() == nullptr);
    QVERIFY(mDialog->GetUnconnectedDisplayDriver() != nullptr);

    DeliverInitialInquiry(*Profiles());
    QTRY_VERIFY(mDialog->GetMainWidget() != nullptr);
    QCOMPARE(mDialog->GetMainWidget()->objectName(), QStringLiteral("Main Widget"));
    QVERIFY(mDialog->GetUnconnectedDisplayDriver() == nullptr);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QWidget* mainWidget = mDialog->GetMainWidget();

    // The second answer, through the signal and called directly, builds nothing more.
    DeliverInitialInquiry(*Profiles());
    mDialog->UserProfileInquiryComplete();
    QCoreApplication::processEvents();
    QCOMPARE(mDialog->GetMainWidget(), mainWidget);
    QCOMPARE(mDialog->findChildren<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")).size(), 1);
    // A new enquiry while the user interface stands keeps it.
    mDialog->InitialEnquiryComplete();
    QCoreApplication::processEvents();
    QCOMPARE(mDialog->GetMainWidget(), mainWidget);
    QCOMPARE(mDialog->findChildren<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")).size(), 1);
    QVERIFY(mDialog->GetUnconnectedDisplayDriver() == nullptr);
    QCOMPARE(mCapture->Errors(), QStringList());
}

void tst_UserInterfaceDialogPhases::userProfilesCompleteBeforeTheEnquiryBuildAtOnce()
{
    CreateDialog();
    DeliverInitialInquiry(*Profiles());
    mDialog->InitialEnquiryComplete();
    QVERIFY(mDialog->GetMainWidget() != nullptr);
    QVERIFY(mDialog->findChild<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")) != nullptr);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_EAST)), QStringLiteral("EastFormHolder"));
}

void tst_UserInterfaceDialogPhases::anEnquiryAfterTheUnconnectedScreenBuildsAgain()
{
    StartWorkingScreen();
    mDialog->ShowConnectingToMixRackScreen();
    QVERIFY(mDialog->GetMainWidget() == nullptr);
    QVERIFY(mDialog->GetFormAtPosition(POSITION_MAIN) == nullptr);
    QCOMPARE(mDialog->GetUnconnectedDisplayDriver()->GetCurrentScreen(),
             cUnconnectedDisplayDriver::SCREEN_CONNECTING_TO_MIX_RACK);
    QVERIFY(mDialog->GetShowRecallSplashScreen() != nullptr);
    QVERIFY(cUIManagerHolder::Instance()->GetNorthWestCornerForm() == nullptr);

    mDialog->InitialEnquiryComplete();
    QVERIFY(mDialog->GetMainWidget() != nullptr);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QVERIFY(mDialog->GetFormAtPosition(POSITION_MAIN)->isVisible());
    QCOMPARE(mDialog->findChildren<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")).size(), 1);
    QCOMPARE(mCapture->Errors(), QStringList());
}

void tst_UserInterfaceDialogPhases::loginIsShownUntilTheFirstLogin()
{
    CreateDialog();
    DeliverInitialInquiry(*Profiles(), cUIUserProfileManager::NO_USER);
    mDialog->InitialEnquiryComplete();
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_FULL_SCREEN)), QStringLiteral("LoginFormHolder"));
    QVERIFY(mDialog->GetFormAtPosition(POSITION_FULL_SCREEN)->isVisible());
    QVERIFY(mDialog->findChild<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")) == nullptr);
    QVERIFY(mDialog->GetVirtualSoundCheckNotification()->IsSuspended());
    QVERIFY(mDialog->GetGainShareNotification()->IsSuspended());
    QVERIFY(mDialog->GetExternalSplashLabel()->isVisible());

    LogInUser(*Profiles(), 1, cUserProfile());
    QTRY_VERIFY(mDialog->findChild<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")) != nullptr);
    QVERIFY(mDialog->GetFormAtPosition(POSITION_FULL_SCREEN) == nullptr);
    QVERIFY(mDialog->findChild<cFormHolder*>(QStringLiteral("LoginFormHolder")) == nullptr);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QVERIFY(!mDialog->GetVirtualSoundCheckNotification()->IsSuspended());
    QVERIFY(!mDialog->GetGainShareNotification()->IsSuspended());
    QTRY_VERIFY(mDialog->GetExternalSplashLabel()->isHidden());
}

void tst_UserInterfaceDialogPhases::surfaceLockSwitchIsLinkedToTheSurfaceIdentification()
{
    CreateDialog();
    const int before = mBuilder->mCommands.size();
    mDialog->InitialEnquiryComplete();
    QVERIFY(mBuilder->Links(before).contains(
        Describe("Surface Identification", 0x1005, LOCK_SWITCH, 0x1000, true, false, false)));
}

void tst_UserInterfaceDialogPhases::lockedSurfaceCoversTheScreenAndAppliesItsSelectionAtTheUnlock()
{
    StartWorkingScreen();
    SetSurfaceLocked(true);
    cFormHolder* lock = mDialog->GetFormAtPosition(POSITION_FULL_SCREEN);
    QCOMPARE(HolderName(lock), QStringLiteral("SurfaceLockFormHolder"));
    QVERIFY(lock->isVisible());
    QCOMPARE(lock->pos(), QPoint(0, 0));
    QVERIFY(mDialog->GetVirtualSoundCheckNotification()->IsSuspended());

    // Chosen on the surface while locked: remembered, not shown.
    cPlainMixerInputs channels;
    const std::unique_ptr<cChannel> channel = channels.Make(3);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel.get());
    QVERIFY(mDialog->GetSelectedChannel() == nullptr);
    QCOMPARE(mDialog->GetRequestedChannel(), channel.get());
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));

    SetSurfaceLocked(false);
    QVERIFY(lock->isHidden());
    QVERIFY(!mDialog->GetVirtualSoundCheckNotification()->IsSuspended());
    QVERIFY(!mDialog->GetVirtualSoundCheckNotification()->IsFullScreenPosition());
    QCOMPARE(mDialog->GetSelectedChannel(), channel.get());
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ProcessingFormHolder"));
    QVERIFY(mDialog->GetFormAtPosition(POSITION_MAIN)->isVisible());
}

void tst_UserInterfaceDialogPhases::lockAndUnlockWithoutSelectionLeaveTheMainArea()
{
    StartWorkingScreen();
    cPlainMixerInputs channels;
    const std::unique_ptr<cChannel> channel = channels.Make(5);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel.get());
    cFormHolder* processing = mDialog->GetFormAtPosition(POSITION_MAIN);
    QCOMPARE(HolderName(processing), QStringLiteral("ProcessingFormHolder"));
    SetSurfaceLocked(true);
    // The same value again changes nothing.
    mDialog->SurfaceLockChanged(true);
    SetSurfaceLocked(false);
    QCOMPARE(mDialog->GetSelectedChannel(), channel.get());
    QCOMPARE(mDialog->GetFormAtPosition(POSITION_MAIN), processing);
    QVERIFY(processing->isVisible());
}

void tst_UserInterfaceDialogPhases::lostCommsFreezesFormAndChannelChanges()
{
    StartWorkingScreen();
    mDialog->ShowLostCommsScreen(true, false, true);
    QVERIFY(mDialog->IsFrozen());
    QVERIFY(mDialog->GetMainWidget() == nullptr);
    QCOMPARE(mDialog->GetUnconnectedDisplayDriver()->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_LOST_COMMS);

    cFormBase* form = new cFormBase(*mDialog, nullptr);
    cFormHolder* holder = new cFormHolder(*mDialog, form, QSize(10, 10), mDialog.get());
    mDialog->ShowForm(holder, POSITION_WEST);
    QVERIFY(mDialog->GetFormAtPosition(POSITION_WEST) == nullptr);
    QVERIFY(!form->IsShowingForm());
    cPlainMixerInputs channels;
    const std::unique_ptr<cChannel> channel = channels.Make(2);
    mDialog->ChangeChannel(channel.get());
    QVERIFY(mDialog->GetSelectedChannel() == nullptr);
    QVERIFY(mDialog->GetRequestedChannel() == nullptr);
    // A later enquiry does not thaw it.
    mDialog->InitialEnquiryComplete();
    mDialog->ChangeChannel(channel.get());
    QVERIFY(mDialog->GetSelectedChannel() == nullptr);
    QVERIFY(mDialog->IsFrozen());
}

void tst_UserInterfaceDialogPhases::showRecallTearsDownAnswersReadyAndRebuilds()
{
    cControlProbe manager("Show Recall Activation Manager");
    cUIManagerHolder::Instance()->CreateTouchScreenClients("");
    cShowRecallActivationClient& client = *cUIManagerHolder::Instance()->GetShowRecallActivationClient();
    StartWorkingScreen();
    constexpr UWORD READY = PARAMETER_BASE + 2;
    manager.Subscribe(client.GetHandle(), cShowRecallActivationClient::PENDING_PARAMETER, READY, false);
    mFixture->DeliverPending();

    cPlainMixerInputs channels;
    const std::unique_ptr<cChannel> channel = channels.Make(7);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel.get());
    QPointer<QWidget> oldMain = mDialog->GetMainWidget();
    cLibraryFormIntermediate* library = cUIManagerHolder::Instance()->GetLibraryFormIntermediate();
    library->SetLibrarySwitchDisabled(UNIFIED_SCREEN, false, true);

    manager.Send(client.GetHandle(), cShowRecallActivationClient::PENDING_PARAMETER, QByteArray(1, 1));
    mFixture->DeliverPending();
    QTRY_VERIFY(mDialog->IsRecallInProgress());
    QVERIFY(oldMain.isNull());
    QVERIFY(mDialog->GetShowRecallSplashScreen()->isVisible());
    QVERIFY(mDialog->AreScreenTransitionsDisabled());
    // No library opens while the show is recalled.
    QVERIFY(library->IsLibrarySwitchDisabled());
    QVERIFY(mDialog->GetSelectedChannel() == nullptr);
    for (int position = POSITION_NORTH_WEST; position < NUMBER_OF_FORM_POSITIONS; ++position)
    {
        QVERIFY(mDialog->GetFormAtPosition(eFormPosition(position)) == nullptr);
    }
    // The home page outlives the recall, away from the deleted main widget.
    cFormHolder* home = mDialog->GetMenuHandlerForState(TFT_NONE)->GetCurrentForm();
    QVERIFY(home != nullptr && home->parentWidget() == nullptr);
    mFixture->DeliverPending();
    bool ready = false;
    for (const cControlProbe::sReceived& received : manager.Take())
    {
        ready = ready || (received.mMethod == READY && received.mData.isEmpty());
    }
    QVERIFY(ready);

    // A channel chosen during the recall is applied once it is complete.
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel.get());
    QVERIFY(mDialog->GetSelectedChannel() == nullptr);
    manager.Send(client.GetHandle(), cShowRecallActivationClient::COMPLETE_PARAMETER, QByteArray(1, 1));
    mFixture->DeliverPending();
    QTRY_VERIFY(!mDialog->IsRecallInProgress());
    QVERIFY(mDialog->GetMainWidget() != nullptr);
    QVERIFY(mDialog->GetShowRecallSplashScreen()->isHidden());
    QVERIFY(!mDialog->AreScreenTransitionsDisabled());
    QCOMPARE(mDialog->GetSelectedChannel(), channel.get());
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ProcessingFormHolder"));
    QCOMPARE(mDialog->findChildren<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")).size(), 1);
    QCOMPARE(mDialog->GetMenuHandlerForState(TFT_NONE)->GetCurrentForm(), home);
    QCOMPARE(mCapture->Errors(), QStringList());
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
    mDialog.reset();
}

void tst_UserInterfaceDialogPhases::recallWaitsForABusySystemBuilder()
{
    StartWorkingScreen();
    mBuilder->EnterBusy();
    mDialog->RecallShowStarted();
    QVERIFY(!mDialog->IsRecallInProgress());
    QVERIFY(mDialog->GetMainWidget() != nullptr);
    mBuilder->ExitBusy();
    QTRY_VERIFY(mDialog->IsRecallInProgress());
    QVERIFY(mDialog->GetMainWidget() == nullptr);
    QCOMPARE(mCapture->CountErrors("System builder still busy"), 0);
    // A complete recall without one in progress does nothing.
    mDialog->RecallShowComplete();
    QVERIFY(mDialog->GetMainWidget() != nullptr);
    mDialog->RecallShowComplete();
    QCOMPARE(mDialog->findChildren<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder")).size(), 1);
}

// A builder whose busy flag is never cleared must not hang the screen.
void tst_UserInterfaceDialogPhases::recallGoesOnWhenTheBuilderStaysBusy()
{
    StartWorkingScreen();
    mBuilder->EnterBusy();
    mDialog->RecallShowStarted();
    QTRY_VERIFY_WITH_TIMEOUT(mDialog->IsRecallInProgress(), 4 * cUserInterfaceDialog::RECALL_BUILDER_WAIT_MS);
    QCOMPARE(mCapture->CountErrors("System builder still busy after 3000 ms"), 1);
    QVERIFY(mDialog->GetShowRecallSplashScreen()->isVisible());
    mBuilder->ExitBusy();
}

void tst_UserInterfaceDialogPhases::homeSwitchIsLinkedAndShowsTheHomeForm()
{
    CreateDialog();
    QCOMPARE(mDialog->GetHomeSwitchDriver()->objectName(), QStringLiteral("TouchScreen Home Switch"));
    const int before = mBuilder->mCommands.size();
    DeliverInitialInquiry(*Profiles());
    mDialog->InitialEnquiryComplete();
    const QString homeLink =
        Describe("Control Surface Home Switch", 0x1000, "TouchScreen Home Switch", 0x1000, true, true, false);
    QCOMPARE(mBuilder->Links(before).filter(homeLink).size(), 1);
    // Built again, the switch is not linked again.
    mDialog->ShowConnectingToMixRackScreen();
    mDialog->InitialEnquiryComplete();
    QCOMPARE(mBuilder->Links(before).filter(homeLink).size(), 1);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));

    // The page LEDs the key switches: the scenes LED off, the processing LED on.
    cControlProbe leds("LED Probe");
    cNetObject* tftSwitches = gRegistryRouter->FindLocalObject("TFT Switch Rotary Manager Name");
    QVERIFY(tftSwitches != nullptr);
    constexpr UWORD PROCESSING_LED = 0x100D;
    constexpr UWORD SCENES_LED = 0x100D + TFT_SCENES;
    leds.Subscribe(tftSwitches->GetHandle(), PROCESSING_LED, PROCESSING_LED, false);
    leds.Subscribe(tftSwitches->GetHandle(), SCENES_LED, SCENES_LED, false);
    mFixture->DeliverPending();
    cPlainMixerInputs channels;
    const std::unique_ptr<cChannel> channel = channels.Make(1);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel.get());
    mDialog->SetTFTState(TFT_SCENES);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ScenesFormHolder"));
    // The page keys' own LED messages are not the home key's.
    mFixture->DeliverPending();
    leds.Take();

    cNetObject* homeSwitch = gRegistryRouter->FindLocalObject("TouchScreen Home Switch");
    QVERIFY(homeSwitch != nullptr);
    leds.Send(homeSwitch->GetHandle(), PARAMETER_BASE, QByteArray(1, 1));
    mFixture->DeliverPending();
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QVERIFY(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == nullptr);
    QCOMPARE(mDialog->GetTFTState(), TFT_PROCESSING);
    mFixture->DeliverPending();
    QStringList sent;
    for (const cControlProbe::sReceived& received : leds.Take())
    {
        sent += QStringLiteral("0x%1=%2").arg(received.mMethod, 0, 16).arg(received.mData.toHex().constData());
    }
    QCOMPARE(sent, QStringList({"0x1011=00", "0x100d=01"}));
    // A release does nothing.
    mDialog->SetTFTState(TFT_METERS);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("MeteringFormHolder"));
    mDialog->HardwareHomeSwitchPressed(false);
    QCOMPARE(mDialog->GetTFTState(), TFT_METERS);
}

void tst_UserInterfaceDialogPhases::externalAppFileSelectsTheState_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("error");
    QTest::newRow("scenes") << QByteArray("3") << int(TFT_SCENES) << QString();
    QTest::newRow("meters") << QByteArray("0\n") << int(TFT_METERS) << QString();
    QTest::newRow("rta 2") << QByteArray("10") << int(TFT_RTA2) << QString();
    QTest::newRow("cut at a zero byte") << QByteArray("4\0"
                                                      "99",
                                                      4)
                                        << int(TFT_GANGING) << QString();
    QTest::newRow("not a number") << QByteArray("abc") << int(TFT_METERS) << QString();
    QTest::newRow("empty") << QByteArray() << int(TFT_METERS) << QString();
    QTest::newRow("too large") << QByteArray("11") << int(TFT_PROCESSING)
                               << QStringLiteral("Unknown External App type 11");
    QTest::newRow("negative") << QByteArray("-1") << int(TFT_PROCESSING)
                              << QStringLiteral("Unknown External App type -1");
}

void tst_UserInterfaceDialogPhases::externalAppFileSelectsTheState()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, state);
    QFETCH(QString, error);
    QVERIFY(WriteFile(cFileLocations::ExternalAppTypePath(), contents));
    CreateDialog(EXTERNAL_SCREEN);
    QCOMPARE(int(mDialog->GetCurrentTFTState()), state);
    QCOMPARE(mCapture->Errors().filter("Unknown External App type").size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(mCapture->CountErrors(error), 1);
    }
    mDialog.reset();
    QFile::remove(cFileLocations::ExternalAppTypePath());
    // Without the file the type stays 0.
    CreateDialog(EXTERNAL_SCREEN);
    QCOMPARE(mCapture->CountErrors("Could not open file"), 1);
    QCOMPARE(mDialog->GetCurrentTFTState(), TFT_METERS);
}

void tst_UserInterfaceDialogPhases::vgaHotPlugShowsTheSplashUntilComplete()
{
    CreateDialog();
    QLabel* splash = mDialog->GetVgaSplashLabel();
    QVERIFY(splash->isHidden());
    QVERIFY(splash->parentWidget() == nullptr);
    QCOMPARE(splash->geometry(), QRect(0, 0, 1024, 768));
    mDialog->VgaHotPlugStart();
    QVERIFY(splash->isVisible());
    mDialog->VgaHotPlugComplete();
    QVERIFY(splash->isHidden());
}

void tst_UserInterfaceDialogPhases::vgaSplashEndsByItselfAfterTheHotPlugTime()
{
    CreateDialog();
    mDialog->VgaHotPlugStart();
    QVERIFY(mDialog->GetVgaSplashLabel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(mDialog->GetVgaSplashLabel()->isHidden(), 3 * cUserInterfaceDialog::VGA_HOT_PLUG_MS);
}

void tst_UserInterfaceDialogPhases::autoUpdateTestWritesTheRequestFileAndAsksForARestart()
{
    CreateDialog();
    const QString path = cFileLocations::FirmwareUpdateRequestFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(WriteFile(path, "old request"));
    mDialog->AutoUpdateTest();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(0));
    // The restart is queued and, in the editor, only noted.
    QVERIFY(mCapture->Notifications().filter("restart").isEmpty());
    QTRY_COMPARE(mCapture->Notifications().filter("Application restart request ignored").size(), 1);
    QFile::remove(path);
}

// The kernel log tool runs without a shell and without holding the screen;
// whether it may read the log here or not, its output file is made.
void tst_UserInterfaceDialogPhases::surfaceFailureTestSavesTheKernelLogAndAsksForARestart()
{
    CreateDialog();
    QDir folder(cFileLocations::EventLogDirectory());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    for (const QString& old : folder.entryList({QStringLiteral("dmesg_*")}, QDir::Files))
    {
        folder.remove(old);
    }
    mDialog->AutoUpdateTestSurfaceFailure();
    QVERIFY(mCapture->Notifications().filter("Computer restart request ignored").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(mCapture->Notifications().filter("Computer restart request ignored").size(), 1, 10000);
    const QStringList saved = folder.entryList({QStringLiteral("dmesg_*")}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^dmesg_\\{[0-9a-f-]{36}\\}$")).match(saved.first()).hasMatch(),
             qPrintable(saved.first()));
    folder.remove(saved.first());
}

CZ_TEST_MAIN(tst_UserInterfaceDialogPhases)
#include "tst_UserInterfaceDialogPhases.moc"
