#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QuietApplications.h"
#include "RouterFixture.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"
#include "TraceCapture.h"

#include <QPointer>
#include <memory>

namespace
{
enum eUnits
{
    NO_UNITS = 0,
    SURFACE_ONLY = 1,
    MIX_RACK_ONLY = 2,
    BOTH_UNITS = 3
};

constexpr const char* HARDWARE_STATE_UNKNOWN = "Hardware state unknown";
} // namespace

Q_DECLARE_METATYPE(eUnits)

class tst_UnconnectedRootForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init();
    void cleanup();

    void connectionFailedScreenShowsTitleAndStates_data();
    void connectionFailedScreenShowsTitleAndStates();
    void missingDiscoveryObjectsReadNotConnected();
    void networkSettingsOfferedOnlyWithTheSurface_data();
    void networkSettingsOfferedOnlyWithTheSurface();
    void networkSettingsWithoutSurfaceShowsNoForm_data();
    void networkSettingsWithoutSurfaceShowsNoForm();
    void networkFormTakesTheMixRackOnlyBesideTheSurface_data();
    void networkFormTakesTheMixRackOnlyBesideTheSurface();
    void toolSubFormIsReusedAndBackRestoresHelp();
    void newScreenDeletesThePreviousForm();
    void dialogShowsEveryScreenOnItsOneDisplay();
    void powerRequestsNeverActOnTheHost_data();
    void powerRequestsNeverActOnTheHost();
    void declinedPowerRequestCanBeAskedAgain();

private:
    void CreateUnits(eUnits Units);
    cUnconnectedRootForm* ShowConnectionFailed(ULONG SubType);
    QString Text(const char* Name) const;
    cSwitchWidget* Button(const char* Name) const;
    static void Click(QWidget* Widget);
    static cSwitchWidget* PopupButton(cPopupMessage* Popup, const QString& Label);

    std::unique_ptr<cRouterFixture> mFixture;
    std::unique_ptr<cTraceCapture> mCapture;
    cQuietSurfaceApplication mSurfaceApplication;
    cQuietMixRackApplication mMixRackApplication;
    cControlData::cControlDataInternal mControlDataInternal = {nullptr, 0, UNIFIED_SCREEN, nullptr};
    cControlData mControlData{&mControlDataInternal};
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

void tst_UnconnectedRootForm::init()
{
    mCapture = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>(true);
}

void tst_UnconnectedRootForm::cleanup()
{
    mDialog.reset();
    cSurfaceDiscovery::DeleteInstance();
    cDiscovery::DeleteInstance();
    mFixture.reset();
    mCapture.reset();
}

void tst_UnconnectedRootForm::CreateUnits(eUnits Units)
{
    if (Units & SURFACE_ONLY)
    {
        cSurfaceDiscovery::Instance()->Connect("", &mSurfaceApplication);
    }
    if (Units & MIX_RACK_ONLY)
    {
        cDiscovery::Instance()->Connect("", &mMixRackApplication, false);
    }
}

cUnconnectedRootForm* tst_UnconnectedRootForm::ShowConnectionFailed(ULONG SubType)
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    mDialog->ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes(SubType));
    return mDialog->findChild<cUnconnectedRootForm*>(QStringLiteral("UnconnectedRootForm"));
}

QString tst_UnconnectedRootForm::Text(const char* Name) const
{
    cTextDisplay* text = mDialog->findChild<cTextDisplay*>(QString::fromLatin1(Name));
    return text != nullptr ? text->GetText() : QStringLiteral("<missing>");
}

cSwitchWidget* tst_UnconnectedRootForm::Button(const char* Name) const
{
    return mDialog->findChild<cSwitchWidget*>(QString::fromLatin1(Name));
}

void tst_UnconnectedRootForm::Click(QWidget* Widget)
{
    QVERIFY(Widget != nullptr);
    QTest::mouseClick(Widget, Qt::LeftButton);
}

cSwitchWidget* tst_UnconnectedRootForm::PopupButton(cPopupMessage* Popup, const QString& Label)
{
    for (cSwitchWidget* candidate : Popup->findChildren<cSwitchWidget*>())
    {
        if (candidate->GetLabelText() == Label)
        {
            return candidate;
        }
    }
    return nullptr;
}

void tst_UnconnectedRootForm::connectionFailedScreenShowsTitleAndStates_data()
{
    QTest::addColumn<ULONG>("subType");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("surfaceState");
    QTest::addColumn<QString>("mixRackState");

    // Boot status and unit type come from units that never answered here:
    // "not built" and no type text.
    QTest::newRow("0 invalid state") << ULONG(0) << "Unknown error"
                                     << "Connected"
                                     << "Connected";
    QTest::newRow("1 surface timeout") << ULONG(1) << "Connection to Surface failed"
                                       << "Touchscreen connection to Surface timed out."
                                       << "Connected";
    QTest::newRow("2 surface hardware") << ULONG(2) << "Surface hardware failure" << HARDWARE_STATE_UNKNOWN
                                        << "Connected";
    QTest::newRow("3 surface firmware") << ULONG(3) << "Version mismatch with Surface"
                                        << "Touchscreen Firmware mismatch with Surface."
                                        << "Connected";
    QTest::newRow("4 surface type") << ULONG(4) << "Invalid Surface type"
                                    << "Invalid Surface Unit Type: "
                                    << "Connected";
    QTest::newRow("5 rack timeout") << ULONG(5) << "Connection to RurOdaz failed"
                                    << "Connected"
                                    << "Touchscreen connection to RurOdaz timed out.";
    QTest::newRow("6 rack hardware") << ULONG(6) << "RurOdaz hardware failure"
                                     << "Connected" << HARDWARE_STATE_UNKNOWN;
    QTest::newRow("7 rack firmware") << ULONG(7) << "Version mismatch with RurOdaz"
                                     << "Connected"
                                     << "Touchscreen Firmware mismatch with RurOdaz.";
    QTest::newRow("8 rack type") << ULONG(8) << "Invalid RurOdaz type"
                                 << "Connected"
                                 << "Invalid RurOdaz Unit Type: ";
    QTest::newRow("9 surface reports timeout") << ULONG(9) << "Surface's connection to RurOdaz failed"
                                               << "Surface reports connection to RurOdaz timed out."
                                               << "Connected";
    QTest::newRow("10 surface reports hardware") << ULONG(10) << "RurOdaz hardware failure"
                                                 << "Surface reports RurOdaz Hardware Failure."
                                                 << "Connected";
    QTest::newRow("11 surface reports firmware") << ULONG(11) << "Version mismatch with RurOdaz"
                                                 << "Surface reports Firmware mismatch with RurOdaz."
                                                 << "Connected";
    QTest::newRow("12 surface reports type") << ULONG(12) << "Invalid RurOdaz type"
                                             << "Surface reports Invalid RurOdaz Unit Type."
                                             << "Connected";
    QTest::newRow("13 cancelled") << ULONG(13) << "Connection cancelled"
                                  << "Connected"
                                  << "Connection Cancelled";
    QTest::newRow("14 past the table") << ULONG(14) << "Unknown error"
                                       << "Connected"
                                       << "Connected";
}

void tst_UnconnectedRootForm::connectionFailedScreenShowsTitleAndStates()
{
    QFETCH(ULONG, subType);
    QFETCH(QString, title);
    QFETCH(QString, surfaceState);
    QFETCH(QString, mixRackState);
    CreateUnits(BOTH_UNITS);

    QVERIFY(ShowConnectionFailed(subType) != nullptr);

    cUnconnectedDisplayDriver* driver = mDialog->GetUnconnectedDisplayDriver();
    QCOMPARE(driver->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_CONNECTION_FAILED);
    QCOMPARE(ULONG(driver->GetFailedSubType()), subType);
    QVERIFY(driver->findChild<cFormHolder*>(QStringLiteral("UnconnectedRootForm")) != nullptr);
    QCOMPARE(Text("TitleText"), title);
    QCOMPARE(Text("SurfaceStateText"), surfaceState);
    QCOMPARE(Text("MixRackStateText"), mixRackState);
    QVERIFY(mCapture->Histories().filter(title).size() == 1);
    // The help note belongs to the mix rack's failures.
    const bool helpNote = subType >= 5 && subType <= 13;
    QCOMPARE(mDialog->findChild<cTextDisplay*>(QStringLiteral("HelpNoteText")) != nullptr, helpNote);
}

void tst_UnconnectedRootForm::missingDiscoveryObjectsReadNotConnected()
{
    QVERIFY(ShowConnectionFailed(14) != nullptr);

    QCOMPARE(Text("TitleText"), QStringLiteral("Unknown error"));
    QCOMPARE(Text("SurfaceStateText"), QStringLiteral("Not Connected"));
    QCOMPARE(Text("MixRackStateText"), QStringLiteral("Not Connected"));
    QVERIFY(Button("NetworkSettingsButton")->isHidden());
    QVERIFY(Button("ChooseMixRackButton")->isHidden());
    QVERIFY(!Button("FirmwareButton")->isHidden());
    QVERIFY(!Button("DiagnosticsButton")->isHidden());
    QVERIFY(Button("ChooseSurfaceButton")->isHidden());
    QVERIFY(Button("HelpButton")->isHidden());
    QVERIFY(Button("ChangeUserButton")->isHidden());
    QCOMPARE(Button("PowerDownButton")->pos(), QPoint(237, 669));
    QCOMPARE(Button("RestartButton")->pos(), QPoint(607, 669));
}

void tst_UnconnectedRootForm::networkSettingsOfferedOnlyWithTheSurface_data()
{
    QTest::addColumn<ULONG>("subType");
    QTest::addColumn<eUnits>("units");
    QTest::addColumn<bool>("offered");

    // Sub-types 1, 3 and 4 leave only the mix rack connected: the form would
    // be handed no surface, so it is not offered.
    QTest::newRow("1 both units") << ULONG(1) << BOTH_UNITS << false;
    QTest::newRow("3 both units") << ULONG(3) << BOTH_UNITS << false;
    QTest::newRow("4 both units") << ULONG(4) << BOTH_UNITS << false;
    QTest::newRow("1 mix rack only") << ULONG(1) << MIX_RACK_ONLY << false;
    QTest::newRow("0 mix rack only") << ULONG(0) << MIX_RACK_ONLY << false;
    QTest::newRow("5 both units") << ULONG(5) << BOTH_UNITS << true;
    QTest::newRow("5 surface only") << ULONG(5) << SURFACE_ONLY << true;
    QTest::newRow("13 both units") << ULONG(13) << BOTH_UNITS << true;
    QTest::newRow("0 both units") << ULONG(0) << BOTH_UNITS << true;
}

void tst_UnconnectedRootForm::networkSettingsOfferedOnlyWithTheSurface()
{
    QFETCH(ULONG, subType);
    QFETCH(eUnits, units);
    QFETCH(bool, offered);
    CreateUnits(units);

    QVERIFY(ShowConnectionFailed(subType) != nullptr);

    cSwitchWidget* button = Button("NetworkSettingsButton");
    QCOMPARE(!button->isHidden(), offered);
    if (offered)
    {
        Click(button);
        cNetworkFormParent* form = mDialog->findChild<cNetworkFormParent*>();
        QVERIFY(form != nullptr);
        QVERIFY(form->GetSurfaceManager() != nullptr);
        QVERIFY(form->isVisible());
        QCOMPARE(mCapture->CountErrors("No valid network settings managers"), 0);
    }
}

void tst_UnconnectedRootForm::networkSettingsWithoutSurfaceShowsNoForm_data()
{
    QTest::addColumn<ULONG>("subType");
    QTest::newRow("1") << ULONG(1);
    QTest::newRow("3") << ULONG(3);
    QTest::newRow("4") << ULONG(4);
}

void tst_UnconnectedRootForm::networkSettingsWithoutSurfaceShowsNoForm()
{
    QFETCH(ULONG, subType);
    CreateUnits(BOTH_UNITS);
    cUnconnectedRootForm* form = ShowConnectionFailed(subType);
    QVERIFY(form != nullptr);

    // However the slot is reached, a form without its surface is never built.
    QVERIFY(QMetaObject::invokeMethod(form, "NetworkSettingsPressed"));

    QCOMPARE(mCapture->CountErrors("No valid network settings managers"), 1);
    QVERIFY(mDialog->findChild<cNetworkFormParent*>() == nullptr);
    QVERIFY(mDialog->findChild<cUnconnectedSubForm*>() == nullptr);
}

void tst_UnconnectedRootForm::networkFormTakesTheMixRackOnlyBesideTheSurface_data()
{
    QTest::addColumn<ULONG>("subType");
    QTest::addColumn<eUnits>("units");
    QTest::addColumn<bool>("withMixRack");

    QTest::newRow("0 both units") << ULONG(0) << BOTH_UNITS << true;
    QTest::newRow("9 both units") << ULONG(9) << BOTH_UNITS << true;
    QTest::newRow("5 rack not connected") << ULONG(5) << BOTH_UNITS << false;
    QTest::newRow("0 surface only") << ULONG(0) << SURFACE_ONLY << false;
}

void tst_UnconnectedRootForm::networkFormTakesTheMixRackOnlyBesideTheSurface()
{
    QFETCH(ULONG, subType);
    QFETCH(eUnits, units);
    QFETCH(bool, withMixRack);
    CreateUnits(units);
    QVERIFY(ShowConnectionFailed(subType) != nullptr);

    Click(Button("NetworkSettingsButton"));

    cNetworkFormParent* form = mDialog->findChild<cNetworkFormParent*>();
    QVERIFY(form != nullptr);
    QVERIFY(form->GetSurfaceManager() != nullptr);
    QCOMPARE(form->GetMixRackManager() != nullptr, withMixRack);
    QCOMPARE(form->GetMixRackTitle(), withMixRack ? QStringLiteral("RurOdaz Network Settings") : QString());
    QVERIFY(mDialog->findChild<cUnconnectedSubForm*>(QStringLiteral("UnconnectedSubForm Surface Network Settings")) !=
            nullptr);
    // The counters carry the screen's prefix and go with the screen.
    QVERIFY(gRegistryRouter->FindLocalObject("Un Surface UI Unit Name Manager") != nullptr);
    QCOMPARE(gRegistryRouter->FindLocalObject("Un RurOdaz UI Unit Name Manager") != nullptr, withMixRack);
    mDialog.reset();
    QVERIFY(gRegistryRouter->FindLocalObject("Un Surface UI Unit Name Manager") == nullptr);
    QVERIFY(gRegistryRouter->FindLocalObject("Un RurOdaz UI Unit Name Manager") == nullptr);
}

void tst_UnconnectedRootForm::toolSubFormIsReusedAndBackRestoresHelp()
{
    cUnconnectedRootForm* form = ShowConnectionFailed(1);
    QVERIFY(form != nullptr);
    QCOMPARE(form->GetHelpSubTags(), QStringList{QStringLiteral("UnconnectedRoot")});

    Click(Button("DiagnosticsButton"));

    cUnconnectedSubForm* subForm =
        form->findChild<cUnconnectedSubForm*>(QStringLiteral("UnconnectedSubForm Diagnostics"));
    QVERIFY(subForm != nullptr);
    QVERIFY(subForm->isVisible());
    QCOMPARE(subForm->GetHelpKey(), QStringLiteral("UnconnectedEventLogForm"));
    QCOMPARE(form->GetActiveChild(), subForm);
    QVERIFY(form->GetHelpSubTags().isEmpty());
    cEventLogForm* eventLogForm = subForm->findChild<cEventLogForm*>();
    QVERIFY(eventLogForm != nullptr);
    QCOMPARE(eventLogForm->GetFormType(), EVENT_FORM_DETAILED_EVENT_LOGS);
    QCOMPARE(eventLogForm->GetHelpKey(), QStringLiteral("UnconnectedEventLogs"));

    Click(subForm->findChild<cSwitchWidget*>(QStringLiteral("BackButton")));

    QVERIFY(!subForm->isVisible());
    QVERIFY(form->GetActiveChild() == nullptr);
    QCOMPARE(form->GetHelpSubTags(), QStringList{QStringLiteral("UnconnectedRoot")});

    eventLogForm->ChangeFormType(EVENT_FORM_HISTORY);
    Click(Button("DiagnosticsButton"));

    QCOMPARE(form->findChildren<cUnconnectedSubForm*>().size(), 1);
    QVERIFY(subForm->isVisible());
    QCOMPARE(eventLogForm->GetFormType(), EVENT_FORM_DETAILED_EVENT_LOGS);
}

void tst_UnconnectedRootForm::newScreenDeletesThePreviousForm()
{
    QPointer<cUnconnectedRootForm> rootForm = ShowConnectionFailed(5);
    QVERIFY(rootForm != nullptr);
    cUnconnectedDisplayDriver* driver = mDialog->GetUnconnectedDisplayDriver();
    // A tool left open goes with its screen.
    Click(Button("FirmwareButton"));
    QVERIFY(rootForm->GetActiveChild() != nullptr);

    driver->ShowLostCommsScreen(false, true, false);

    QVERIFY(rootForm == nullptr);
    QCOMPARE(driver->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_LOST_COMMS);
    QCOMPARE(driver->findChildren<cFormHolder*>().size(), 1);
    QVERIFY(driver->findChild<cFormHolder*>(QStringLiteral("LostCommsFormHolder")) != nullptr);

    driver->DeleteCurrentForm();

    QVERIFY(driver->GetFormBase() == nullptr);
    QCOMPARE(driver->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_NONE);
}

void tst_UnconnectedRootForm::dialogShowsEveryScreenOnItsOneDisplay()
{
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    QPointer<cUnconnectedDisplayDriver> first = mDialog->GetUnconnectedDisplayDriver();
    QVERIFY(first != nullptr);
    QCOMPARE(first->objectName(), QStringLiteral("UnconnectedDisplayDriver"));
    QCOMPARE(first->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_CONNECTING_TO_SURFACE);
    QVERIFY(first->findChild<cFormHolder*>(QStringLiteral("ConnectingToSurfaceFormHolder")) != nullptr);
    QCOMPARE(first->size(), QSize(1024, 768));

    mDialog->ShowCancelConnectionScreen();

    QCOMPARE(mDialog->GetUnconnectedDisplayDriver(), first.data());
    QCOMPARE(first->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_CANCEL_CONNECTION);
    QVERIFY(first->findChild<cFormHolder*>(QStringLiteral("CancelConnectionFormHolder")) != nullptr);
    QVERIFY(first->findChild<cFormHolder*>(QStringLiteral("ConnectingToSurfaceFormHolder")) == nullptr);

    mDialog->ShowConnectingToMixRackScreen();

    cUnconnectedDisplayDriver* third = mDialog->GetUnconnectedDisplayDriver();
    QCOMPARE(third, first.data());
    QCOMPARE(third->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_CONNECTING_TO_MIX_RACK);
    QCOMPARE(mDialog->findChildren<cUnconnectedDisplayDriver*>().size(), 1);

    third->ShowAllForms();

    QCOMPARE(third->GetCurrentScreen(), cUnconnectedDisplayDriver::SCREEN_NONE);
    QVERIFY(third->findChildren<cFormHolder*>().isEmpty());

    // Restarting the program is no more the console's to ask than the host's.
    mDialog->RestartApplication();
    QTRY_COMPARE(mCapture->Notifications().filter(QStringLiteral("Application restart request ignored")).size(), 1);
}

void tst_UnconnectedRootForm::powerRequestsNeverActOnTheHost_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("ignored");

    QTest::newRow("power down") << "PowerDownButton"
                                << "Power Down?Popup"
                                << "Power down request ignored";
    QTest::newRow("restart") << "RestartButton"
                             << "Restart?Popup"
                             << "Computer restart request ignored";
}

void tst_UnconnectedRootForm::powerRequestsNeverActOnTheHost()
{
    QFETCH(QString, button);
    QFETCH(QString, popup);
    QFETCH(QString, ignored);
    QVERIFY(ShowConnectionFailed(1) != nullptr);
    cSwitchWidget* powerButton = Button(qPrintable(button));

    Click(powerButton);
    cPopupMessage* question = mDialog->findChild<cPopupMessage*>(popup);
    QVERIFY(question != nullptr);
    QVERIFY(question->IsDisplaying());
    // A second press while the question is open asks nothing more.
    Click(powerButton);
    QCOMPARE(mDialog->findChildren<cPopupMessage*>(popup).size(), 1);

    Click(PopupButton(question, QStringLiteral("Yes")));

    QVERIFY(!Button("PowerDownButton")->isEnabled());
    QVERIFY(!Button("RestartButton")->isEnabled());
    QVERIFY(!Button("FirmwareButton")->isEnabled());
    QVERIFY(Button("DiagnosticsButton")->isEnabled());
    // The request is queued; once delivered, the editor ignores it and goes on.
    QTRY_COMPARE(mCapture->Notifications().filter(ignored).size(), 1);
    QVERIFY(mDialog->isVisible());
    QVERIFY(!QCoreApplication::closingDown());
}

void tst_UnconnectedRootForm::declinedPowerRequestCanBeAskedAgain()
{
    QVERIFY(ShowConnectionFailed(1) != nullptr);
    Click(Button("RestartButton"));
    cPopupMessage* question = mDialog->findChild<cPopupMessage*>(QStringLiteral("Restart?Popup"));
    QVERIFY(question != nullptr);
    Click(PopupButton(question, QStringLiteral("No")));

    QVERIFY(!question->IsDisplaying());
    QVERIFY(Button("RestartButton")->isEnabled());
    Click(Button("RestartButton"));
    QVERIFY(question->IsDisplaying());
    QCoreApplication::processEvents();
    QVERIFY(mCapture->Notifications().filter(QStringLiteral("request ignored")).isEmpty());
}

CZ_TEST_MAIN(tst_UnconnectedRootForm)
#include "tst_UnconnectedRootForm.moc"
