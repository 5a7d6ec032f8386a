#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QZTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TouchScreen/Core/FXMenuHandler.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/MixrackSetupForm.h"
#include "TouchScreen/Forms/Pages/ScenesTabForm.h"
#include "TouchScreen/Forms/Pages/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Pages/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Pages/UtilitySetupForm.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <memory>

namespace
{
constexpr const char* SETUP_SWITCH_MANAGER = "Un TouchScreen Setup Switch Manager";
// The unified screen's network objects once its user interface exists.
constexpr const char* SCREEN_NET_OBJECTS[] = {
    "TFT Switch Rotary Manager Name", "TFT Settings Soft Rotary Manager Name", "Settings Screen State NetObject",
    "TalkbackAssignNetObject",        "Un Notification Popup Manager",         "Un System Info Surface Lock Name",
    "TouchScreen Home Switch"};

constexpr eTFTSwitchStates TFT_SWITCH_STATES[] = {TFT_PROCESSING, TFT_METERS,   TFT_FX,      TFT_IO,      TFT_SCENES,
                                                  TFT_GANGING,    TFT_MIX_RACK, TFT_SURFACE, TFT_UTILITY, TFT_ROUTING,
                                                  TFT_RTA1,       TFT_RTA2,     TFT_NONE};

QString HolderName(const cFormHolder* Holder)
{
    return Holder != nullptr ? Holder->objectName() : QStringLiteral("<none>");
}
} // namespace

namespace
{
// Channels of a mixer whose bus 20 is mono FX send 3: one mono and eight
// stereo groups come first.
class cFXSendMixerChannels
{
public:
    cFXSendMixerChannels()
    {
        mMixer.mNumberOfMonoGroups = 1;
        mMixer.mNumberOfStereoGroups = 8;
        mMixer.mNumberOfMonoFXSends = 4;
        mPoints.NewMixerConfiguration(mMixer);
    }
    std::unique_ptr<cChannel> Make(cChannel::eChannelType type, UBYTE number)
    {
        return std::make_unique<cChannel>(type, number, &mPoints, nullptr, mMixer, sInputConfigurationSettings(),
                                          false);
    }

private:
    sMixerConfigurationSettings mMixer;
    cAudioSendReceivePointManager mPoints{"Test Audio Send Receive Point Manager"};
};
} // namespace

class tst_UserInterfaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void heldSetupKeyOpensTheBrightnessPageAfterASecond();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void unifiedDialogIsNamedTitledAndRegistersItsSetupSwitchManager();
    void settingsScreenStateGoesToTheScreenStateSubscribers();
    void fullScreenPositionsMoveTheSoundCheckNote();
    void positionsAreScaledExceptTheFullScreen_data();
    void positionsAreScaledExceptTheFullScreen();
    void unknownPositionIsReportedAndMovesNothing();
    void showingTheSameHolderAgainHidesAndShowsIt();
    void workingScreenShowsItsAreasAfterTheInitialEnquiry();
    void scenesStateCreatesTheScenesFormOnFirstUse();
    void onlyTheLastStateWhileTransitionsAreDisabledIsApplied();
    void channelSelectionSwitchesBetweenHomeAndProcessing();
    void fullScreenStateShowsItsFormAtTheFullScreenPosition();
    void homeKeyShowsTheHomeFormWithoutChannel();
    void screenStatesReachTheirForms_data();
    void screenStatesReachTheirForms();
    void unknownScreenStateIsReported();
    void shortFXSendSelectsItsUnitOnTheFXPage();
    void fxUnitOutsideTheRackIsDropped();
    void globalLayerTakesAFormsPopupUntilItIsRemoved();
    void globalPopupGoesWithItsForm();
    void powerRequestsReturnAtOnceAndChangeNothing();

private:
    void StartWorkingScreen();
    // The page form of a TFT state's handler, made if needed; null without handler.
    cPlaceholderPageForm* Page(eTFTSwitchStates State) const
    {
        cMenuHandlerBase* handler = mDialog->GetMenuHandlerForState(State);
        return handler != nullptr ? qobject_cast<cPlaceholderPageForm*>(handler->GetCurrentForm()->GetForm()) : nullptr;
    }
    cSurfaceSetupForm* SurfaceSetupForm() const { return qobject_cast<cSurfaceSetupForm*>(Page(TFT_SURFACE)); }

    std::unique_ptr<cTraceCapture> mCapture;
    std::unique_ptr<cRouterFixture> mFixture;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

void tst_UserInterfaceDialog::initTestCase()
{
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
}

void tst_UserInterfaceDialog::cleanupTestCase()
{
    cTouchScreenFontManager::Cleanup();
}

void tst_UserInterfaceDialog::init()
{
    mCapture = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
}

void tst_UserInterfaceDialog::cleanup()
{
    mDialog.reset();
    cUIManagerHolder::DeleteInstance();
    mFixture.reset();
    mCapture.reset();
    cScreenScaling::SetScalingFactor(1.0);
}

void tst_UserInterfaceDialog::StartWorkingScreen()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    mDialog->InitialEnquiryComplete();
    // The switch rotary manager hands the first page back through the event loop.
    QTRY_VERIFY(mDialog->GetFormAtPosition(POSITION_MAIN) != nullptr);
}

void tst_UserInterfaceDialog::unifiedDialogIsNamedTitledAndRegistersItsSetupSwitchManager()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    QCOMPARE(mDialog->objectName(), QStringLiteral("UserInterfaceDialog"));
    QCOMPARE(mDialog->windowTitle(), QStringLiteral("Norix Firmware UI - Unified"));
    QCOMPARE(mDialog->GetTouchScreenType(), UNIFIED_SCREEN);
    QCOMPARE(mDialog->GetControlFlags(), cControlData::ControlFlags(2));
    QVERIFY(mDialog->GetExternalControllerManager() != nullptr);
    QVERIFY(mDialog->GetSetupSwitchManager() != nullptr);
    QVERIFY(gRegistryRouter->FindLocalObject(SETUP_SWITCH_MANAGER) != nullptr);
    QCOMPARE(cUserInterfaceDialog::GetDialogForScreen(SETTINGS_SCREEN), mDialog.get());
    QVERIFY(cUserInterfaceDialog::GetDialogForScreen(EXTERNAL_SCREEN) == nullptr);

    QCOMPARE(mDialog->GetTFTState(), TFT_NONE);
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    mDialog->InitialEnquiryComplete();
    for (const char* name : SCREEN_NET_OBJECTS)
    {
        QVERIFY2(gRegistryRouter->FindLocalObject(name) != nullptr, name);
    }
    // The shared record goes once, and its two managers with it.
    QSignalSpy controllerDestroyed(mDialog->GetExternalControllerManager(), &QObject::destroyed);
    QSignalSpy setupSwitchDestroyed(mDialog->GetSetupSwitchManager(), &QObject::destroyed);
    mDialog.reset();
    QCOMPARE(controllerDestroyed.size(), 1);
    QCOMPARE(setupSwitchDestroyed.size(), 1);
    QVERIFY(gRegistryRouter->FindLocalObject(SETUP_SWITCH_MANAGER) == nullptr);
    for (const char* name : SCREEN_NET_OBJECTS)
    {
        QVERIFY2(gRegistryRouter->FindLocalObject(name) == nullptr, name);
    }
    QVERIFY(cUserInterfaceDialog::GetDialogForScreen(UNIFIED_SCREEN) == nullptr);
    QCOMPARE(mCapture->Errors(), QStringList());
}

// The other screen follows through the screen state object's parameter 0.
void tst_UserInterfaceDialog::settingsScreenStateGoesToTheScreenStateSubscribers()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    // Before the object exists nothing is sent, and nothing fails.
    mDialog->SetSettingsScreenState(TFT_SURFACE, eScreenState(9));
    mDialog.reset();
    StartWorkingScreen();
    cControlProbe echo("Surface Screen State Echo");
    cNetObject* screenState = gRegistryRouter->FindLocalObject("Settings Screen State NetObject");
    QVERIFY(screenState != nullptr);
    echo.Subscribe(screenState->GetHandle(), PARAMETER_BASE, PARAMETER_BASE, false);
    mFixture->DeliverPending();
    mDialog->SetSettingsScreenState(TFT_SCENES, eScreenState(11));
    mFixture->DeliverPending();
    const QList<cControlProbe::sReceived> received = echo.Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().mMethod, UWORD(PARAMETER_BASE));
    QCOMPARE(received.first().mData, QByteArray::fromHex("040b"));
}

void tst_UserInterfaceDialog::fullScreenPositionsMoveTheSoundCheckNote()
{
    StartWorkingScreen();
    cVirtualSoundCheckNotification* note = mDialog->GetVirtualSoundCheckNotification();
    QVERIFY(note != nullptr);
    QVERIFY(!note->IsFullScreenPosition());
    mDialog->FullScreenPopupDisplayed(true);
    QVERIFY(note->IsFullScreenPosition());
    mDialog->FullScreenPopupDisplayed(false);
    mDialog->ShowFullscreen(TFT_IO, true);
    QVERIFY(note->IsFullScreenPosition());
    mDialog->ShowFullscreen(TFT_IO, false);
    QVERIFY(!note->IsFullScreenPosition());
}

void tst_UserInterfaceDialog::positionsAreScaledExceptTheFullScreen_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("north east") << int(POSITION_NORTH_EAST) << QPoint(1368, 0);
    QTest::newRow("east") << int(POSITION_EAST) << QPoint(1368, 88);
    QTest::newRow("south") << int(POSITION_SOUTH) << QPoint(0, 907);
    QTest::newRow("main") << int(POSITION_MAIN) << QPoint(175, 0);
    QTest::newRow("full screen") << int(POSITION_FULL_SCREEN) << QPoint(0, 0);
}

void tst_UserInterfaceDialog::positionsAreScaledExceptTheFullScreen()
{
    QFETCH(int, position);
    QFETCH(QPoint, corner);
    cScreenScaling::SetScalingFactor(1.5);
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    QWidget widget(mDialog.get());
    widget.move(3, 3);
    mDialog->SetFormPosition(&widget, eFormPosition(position));
    QCOMPARE(widget.pos(), corner);
}

void tst_UserInterfaceDialog::unknownPositionIsReportedAndMovesNothing()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    cFormHolder* holder = new cFormHolder(*mDialog, new cFormBase(*mDialog, nullptr), QSize(10, 10), mDialog.get());
    holder->move(3, 3);
    mDialog->ShowForm(holder, eFormPosition(7));
    QCOMPARE(holder->pos(), QPoint(3, 3));
    QCOMPARE(mCapture->CountErrors("Unhandled SetFormPosition"), 1);
    QVERIFY(!holder->GetForm()->IsShowingForm());
}

void tst_UserInterfaceDialog::showingTheSameHolderAgainHidesAndShowsIt()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    cFormBase* form = new cFormBase(*mDialog, nullptr);
    cFormHolder* holder = new cFormHolder(*mDialog, form, QSize(10, 10));
    QSignalSpy hidden(form, &cFormBase::AboutToHideFormSignal);
    QSignalSpy shown(form, &cFormBase::AboutToShowFormSignal);
    mDialog->ShowForm(holder, POSITION_WEST);
    mDialog->ShowForm(holder, POSITION_WEST);
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(holder->parentWidget(), mDialog.get());
    QCOMPARE(mDialog->GetFormAtPosition(POSITION_WEST), holder);
}

void tst_UserInterfaceDialog::workingScreenShowsItsAreasAfterTheInitialEnquiry()
{
    StartWorkingScreen();
    QVERIFY(mDialog->GetUnconnectedDisplayDriver() == nullptr);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_EAST)), QStringLiteral("EastFormHolder"));
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_SOUTH)), QStringLiteral("SouthFormHolder"));
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_WEST)), QStringLiteral("WestFormHolder"));
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QVERIFY(mDialog->GetFormAtPosition(POSITION_MAIN)->isVisible());
    cFormHolder* northWest = mDialog->findChild<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder"));
    cFormHolder* northEast = mDialog->findChild<cFormHolder*>(QStringLiteral("NorthEastCornerFormHolder"));
    QVERIFY(northWest != nullptr && northEast != nullptr);
    QCOMPARE(northEast->geometry(), QRect(912, 0, 112, 55));
    QCOMPARE(cUIManagerHolder::Instance()->GetNorthWestCornerForm(), northWest->GetForm());
    const cTalkbackAssignmentForm* talkback = mDialog->findChild<cTalkbackAssignmentForm*>();
    QVERIFY(talkback != nullptr);
    QVERIFY(talkback->isHidden());
    QCOMPARE(talkback->geometry(), QRect(127, 88, 764, 496));
    QCOMPARE(mCapture->Errors(), QStringList());
}

void tst_UserInterfaceDialog::scenesStateCreatesTheScenesFormOnFirstUse()
{
    StartWorkingScreen();
    QVERIFY(mDialog->findChild<cScenesTabForm*>() == nullptr);
    cFormHolder* home = mDialog->GetFormAtPosition(POSITION_MAIN);
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    cFormHolder* scenes = mDialog->GetFormAtPosition(POSITION_MAIN);
    QCOMPARE(HolderName(scenes), QStringLiteral("ScenesFormHolder"));
    QVERIFY(scenes->isVisible());
    QCOMPARE(scenes->pos(), QPoint(117, 0));
    QVERIFY(!home->isVisible());
    QCOMPARE(mDialog->GetCurrentTFTState(), TFT_SCENES);
    // A page chosen on the screen goes round the switch rotary manager.
    mDialog->SetTFTState(TFT_METERS);
    QCOMPARE(mDialog->GetTFTState(), TFT_METERS);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("MeteringFormHolder"));
    mDialog->TFTSwitchStateChanged(TFT_RTA2);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("RTA2FormHolder"));
    // A state without handler is only recorded.
    mDialog->TFTSwitchStateChanged(eTFTSwitchStates(13));
    QCOMPARE(mDialog->GetCurrentTFTState(), eTFTSwitchStates(13));
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("RTA2FormHolder"));
}

void tst_UserInterfaceDialog::onlyTheLastStateWhileTransitionsAreDisabledIsApplied()
{
    StartWorkingScreen();
    mDialog->DisableScreenTransition(true, true);
    mDialog->TFTSwitchStateChanged(TFT_IO);
    mDialog->TFTSwitchStateChanged(TFT_GANGING);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QCOMPARE(mDialog->GetCurrentTFTState(), TFT_PROCESSING);
    mDialog->DisableScreenTransition(false, false);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("GangingFormHolder"));
    // The I/O page was never shown, so never given a place in the dialog.
    QVERIFY(mDialog->findChild<cFormHolder*>(QStringLiteral("OutputsFormHolder")) == nullptr);
    QCOMPARE(mDialog->GetCurrentTFTState(), TFT_GANGING);
}

void tst_UserInterfaceDialog::channelSelectionSwitchesBetweenHomeAndProcessing()
{
    StartWorkingScreen();
    cFXSendMixerChannels channels;
    const std::unique_ptr<cChannel> input = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 4);
    cChannel& channel = *input;
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&channel);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ProcessingFormHolder"));
    QCOMPARE(mDialog->GetSelectedChannel(), &channel);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
    QVERIFY(mDialog->GetFormAtPosition(POSITION_MAIN)->isVisible());
    // On another page the selection leaves the main area alone.
    mDialog->TFTSwitchStateChanged(TFT_METERS);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&channel);
    QCOMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("MeteringFormHolder"));
}

void tst_UserInterfaceDialog::fullScreenStateShowsItsFormAtTheFullScreenPosition()
{
    StartWorkingScreen();
    mDialog->ShowFullscreen(TFT_IO, true);
    cFormHolder* outputs = mDialog->GetFormAtPosition(POSITION_FULL_SCREEN);
    QCOMPARE(HolderName(outputs), QStringLiteral("OutputsFormHolder"));
    QCOMPARE(outputs->pos(), QPoint(0, 0));
    QVERIFY(!mDialog->GetFormAtPosition(POSITION_MAIN)->isVisible());
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    QVERIFY(outputs->isHidden());
    mDialog->TFTSwitchStateChanged(TFT_IO);
    QCOMPARE(mDialog->GetFormAtPosition(POSITION_FULL_SCREEN), outputs);
    QVERIFY(outputs->isVisible());
}

void tst_UserInterfaceDialog::homeKeyShowsTheHomeFormWithoutChannel()
{
    StartWorkingScreen();
    cFXSendMixerChannels channels;
    const std::unique_ptr<cChannel> input = channels.Make(cChannel::CHANNEL_TYPE_INPUT, 1);
    cChannel& channel = *input;
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&channel);
    mDialog->SetTFTState(TFT_SCENES);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("ScenesFormHolder"));
    mDialog->ShowHomeScreen();
    QVERIFY(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == nullptr);
    QCOMPARE(mDialog->GetTFTState(), TFT_PROCESSING);
    QTRY_COMPARE(HolderName(mDialog->GetFormAtPosition(POSITION_MAIN)), QStringLiteral("HomeFormHolder"));
}

void tst_UserInterfaceDialog::screenStatesReachTheirForms_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("brightnessConnections");
    QTest::newRow("0 surface setup") << 0 << int(TFT_SURFACE) << 0;
    QTest::newRow("1 brightness") << 1 << int(TFT_SURFACE) << 1;
    QTest::newRow("3 utility") << 3 << int(TFT_UTILITY) << 0;
    QTest::newRow("11 scenes") << 11 << int(TFT_SCENES) << 0;
    QTest::newRow("12 mix rack") << 12 << int(TFT_MIX_RACK) << 0;
    QTest::newRow("14 surface setup") << 14 << int(TFT_SURFACE) << 0;
}

void tst_UserInterfaceDialog::screenStatesReachTheirForms()
{
    QFETCH(int, state);
    QFETCH(int, page);
    QFETCH(int, brightnessConnections);
    StartWorkingScreen();
    mDialog->SetScreenState(eScreenState(state));
    QCOMPARE(Page(TFT_SWITCH_STATES[page])->GetScreenState(), state);
    QCOMPARE(SurfaceSetupForm()->GetBrightnessConnections(), brightnessConnections);
}

void tst_UserInterfaceDialog::unknownScreenStateIsReported()
{
    StartWorkingScreen();
    mDialog->SetScreenState(eScreenState(6));
    QCOMPARE(mCapture->Errors(), QStringList());
    for (const eTFTSwitchStates page : TFT_SWITCH_STATES)
    {
        if (cPlaceholderPageForm* form = Page(page))
        {
            QCOMPARE(form->GetScreenState(), -1);
        }
    }
    mDialog->SetScreenState(eScreenState(18));
    QCOMPARE(mCapture->CountErrors("Unknown screen state 18"), 1);
    // While transitions are held only the brightness control is connected.
    mDialog->DisableScreenTransition(true, false);
    mDialog->SetScreenState(eScreenState(1));
    QCOMPARE(SurfaceSetupForm()->GetScreenState(), -1);
    QCOMPARE(SurfaceSetupForm()->GetBrightnessConnections(), 1);
}

void tst_UserInterfaceDialog::shortFXSendSelectsItsUnitOnTheFXPage()
{
    StartWorkingScreen();
    cFXUnit* unit = cUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(3);
    cFXSendMixerChannels channels;
    const std::unique_ptr<cChannel> fxSend = channels.Make(cChannel::CHANNEL_TYPE_MIX, 20);
    cChannel& send = *fxSend;
    QVERIFY(send.IsFXSend());
    QCOMPARE(int(send.GetFXUnitNumber()), 3);
    // A unit that is not short leaves the FX page alone.
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&send);
    QVERIFY(mDialog->GetFXMenuHandler()->GetFormHolder() == nullptr);

    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
    unit->SetFXSendShort(true);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&send);
    cFXForm* fxForm = mDialog->GetFXMenuHandler()->GetFXForm();
    QCOMPARE(fxForm->GetSelectedUnit(), 3);
    QVERIFY(!fxForm->GetSelectedShown());
    cFormHolder* fxHolder = mDialog->GetFXMenuHandler()->GetFormHolder();
    QCOMPARE(fxHolder->parentWidget(), mDialog->GetMainWidget());
    QVERIFY(fxHolder->isHidden());

    // An FX return of the same unit, with the FX page up.
    unit->SetFXReturnShort(true);
    mDialog->TFTSwitchStateChanged(TFT_FX);
    const std::unique_ptr<cChannel> fxReturn = channels.Make(cChannel::CHANNEL_TYPE_FX_RETURN, 7);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(fxReturn.get());
    QVERIFY(fxForm->GetSelectedShown());
    QVERIFY(fxHolder->isVisible());
}

void tst_UserInterfaceDialog::fxUnitOutsideTheRackIsDropped()
{
    StartWorkingScreen();
    cFXSendMixerChannels channels;
    const std::unique_ptr<cChannel> fxReturn = channels.Make(cChannel::CHANNEL_TYPE_FX_RETURN, 40);
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(fxReturn.get());
    QCOMPARE(mCapture->CountErrors("FX unit 20 out of range"), 1);
    QVERIFY(mDialog->GetFXMenuHandler()->GetFormHolder() == nullptr);
}

void tst_UserInterfaceDialog::globalLayerTakesAFormsPopupUntilItIsRemoved()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    cFormBase* form = new cFormBase(*mDialog, nullptr);
    mDialog->ShowForm(new cFormHolder(*mDialog, form, QSize(100, 100)), POSITION_MAIN);
    QWidget* popup = new QWidget(form);
    form->AddToGlobalLayer(popup, QRect(10, 20, 30, 40), UI_LAYER_SYSTEM_POPUP, false);
    QVERIFY(mDialog->IsOnGlobalLayer(popup));
    QVERIFY(form->IsOnGlobalLayer(popup));
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), QRect(10, 20, 30, 40));
    // Global widgets stay while their form is hidden.
    mDialog->HideForm(POSITION_MAIN);
    QVERIFY(mDialog->IsOnGlobalLayer(popup));
    form->RemoveFromGlobalLayer(popup);
    QVERIFY(!mDialog->IsOnGlobalLayer(popup));
    QCOMPARE(popup->parentWidget(), form);
    QVERIFY(popup->isHidden());
}

// A popup left on the dialog by a deleted form would answer to nobody.
void tst_UserInterfaceDialog::globalPopupGoesWithItsForm()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    cFormBase* form = new cFormBase(*mDialog, nullptr);
    cFormHolder* holder = new cFormHolder(*mDialog, form, QSize(100, 100));
    mDialog->ShowForm(holder, POSITION_MAIN);
    QPointer<QWidget> popup = new QWidget(form);
    form->AddToGlobalLayer(popup, QRect(10, 20, 30, 40), UI_LAYER_SYSTEM_POPUP, true);
    QVERIFY(mDialog->IsOnGlobalLayer(popup));
    mDialog->HideForm(POSITION_MAIN);
    delete holder;
    QVERIFY(popup.isNull());
    QVERIFY(mDialog->findChild<QWidget*>(QStringLiteral("BlockingLayerWidget for ")) == nullptr);
}

void tst_UserInterfaceDialog::powerRequestsReturnAtOnceAndChangeNothing()
{
    StartWorkingScreen();
    cFormHolder* shown = mDialog->GetFormAtPosition(POSITION_MAIN);
    mDialog->ShutDown();
    mDialog->RestartApplication();
    mDialog->RestartSBC();
    QVERIFY(mCapture->Notifications().isEmpty());
    // The queued requests end in their notes, and nothing else happens.
    QTRY_COMPARE(mCapture->Notifications().size(), 3);
    QCOMPARE(mDialog->GetFormAtPosition(POSITION_MAIN), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(mCapture->Errors(), QStringList());
}

// The surface set-up key held for 50 action ticks opens the set-up page's
// brightness control; let go before that, it only changes the page.
void tst_UserInterfaceDialog::heldSetupKeyOpensTheBrightnessPageAfterASecond()
{
    StartWorkingScreen();
    auto* manager =
        dynamic_cast<cTFTSwitchRotaryManager*>(gRegistryRouter->FindLocalObject("TFT Switch Rotary Manager Name"));
    QVERIFY(manager);
    cControlProbe surface("Surface Keys");
    const UWORD setupKey = UWORD(cTFTSwitchRotaryManager::P_FIRST_KEY + TFT_SURFACE);
    const int connections = SurfaceSetupForm() ? SurfaceSetupForm()->GetBrightnessConnections() : 0;

    surface.Send(manager->GetHandle(), setupKey, Byte(1));
    mFixture->DeliverPending();
    QVERIFY(manager->IsSetupHeld());
    QTRY_COMPARE(manager->GetTFTState(), TFT_SURFACE);
    surface.Send(manager->GetHandle(), setupKey, Byte(0));
    mFixture->DeliverPending();
    QVERIFY(!manager->IsSetupHeld());
    for (int tick = 0; tick < cTFTSwitchRotaryManager::SETUP_HOLD_TICKS; ++tick)
    {
        gRegistryRouter->RegistryTick();
    }
    QCoreApplication::processEvents();
    QCOMPARE(SurfaceSetupForm()->GetBrightnessConnections(), connections);

    surface.Send(manager->GetHandle(), setupKey, Byte(1));
    mFixture->DeliverPending();
    for (int tick = 0; tick < cTFTSwitchRotaryManager::SETUP_HOLD_TICKS - 1; ++tick)
    {
        gRegistryRouter->RegistryTick();
    }
    QVERIFY(manager->IsSetupHeld());
    gRegistryRouter->RegistryTick();
    QVERIFY(!manager->IsSetupHeld());
    QTRY_COMPARE(SurfaceSetupForm()->GetBrightnessConnections(), connections + 1);
    // A key message without its byte is refused, and ticking the manager is expected.
    surface.Send(manager->GetHandle(), setupKey, QByteArray());
    mFixture->DeliverPending();
    QCOMPARE(mCapture->CountErrors("scanned with no ActionTick"), 0);
}

CZ_TEST_MAIN(tst_UserInterfaceDialog)
#include "tst_UserInterfaceDialog.moc"
