#include "ConnectedSurface.h"
#include "QZTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Unconnected/CancelConnectionForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToMixRackForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TraceCapture.h"

namespace
{
QStringList Texts(const QWidget& Form)
{
    QStringList texts;
    for (const cTextDisplay* text : Form.findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (!text->GetText().isEmpty())
        {
            texts.append(text->GetText());
        }
    }
    return texts;
}
} // namespace

class tst_UnconnectedStatusForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        cTouchScreenFontManager::Init(1.0f);
        // Blocking popups sit on a backdrop in the theme's colour.
        gThemeColours = new cThemeColours;
    }
    void cleanupTestCase()
    {
        cTouchScreenFontManager::Cleanup();
        delete gThemeColours;
        gThemeColours = nullptr;
    }

    void splashFormsSayWhatTheyWaitFor_data();
    void splashFormsSayWhatTheyWaitFor();
    void cancelPressedTwiceSendsOneCancel();
    void lostCommsFormSaysWhichLinkWasLost_data();
    void lostCommsFormSaysWhichLinkWasLost();
    void powerDownAskedAgainWhilePendingShowsNoSecondPopup();
    void answeringNoLetsTheUserAskAgain();
    void answeringYesDisablesBothButtonsAndLeavesTheHostAlone_data();
    void answeringYesDisablesBothButtonsAndLeavesTheHostAlone();

private:
    static void Click(QWidget* Widget);
};

void tst_UnconnectedStatusForms::Click(QWidget* Widget)
{
    QVERIFY(Widget != nullptr);
    QTest::mouseClick(Widget, Qt::LeftButton);
}

void tst_UnconnectedStatusForms::splashFormsSayWhatTheyWaitFor_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("surface") << 0 << "ConnectingToSurfaceForm"
                             << QStringList{"Connected to Surface", "Please wait ..."};
    QTest::newRow("mix rack") << 1 << "ConnectingToMixRackForm"
                              << QStringList{"Connected to RurOdaz", "Please wait ..."};
    QTest::newRow("cancel") << 2 << "CancelConnectionForm" << QStringList{"Connecting to RurOdaz", "Please wait..."};
}

void tst_UnconnectedStatusForms::splashFormsSayWhatTheyWaitFor()
{
    QFETCH(int, form);
    QFETCH(QString, objectName);
    QFETCH(QStringList, lines);
    std::unique_ptr<cSplashScreenBase> splash;
    switch (form)
    {
    case 0:
        splash = std::make_unique<cConnectingToSurfaceForm>(nullptr);
        break;
    case 1:
        splash = std::make_unique<cConnectingToMixRackForm>(nullptr);
        break;
    default:
        splash = std::make_unique<cCancelConnectionForm>(nullptr);
        break;
    }
    QCOMPARE(splash->objectName(), objectName);
    QCOMPARE(Texts(*splash), lines);
    // The splash needs no form context: none of the four screen types.
    QCOMPARE(int(splash->GetTouchScreenType()), 4);
    QCOMPARE(splash->GetControlFlags(), cControlData::ControlFlags(1));
    const cTextDisplay* line = splash->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly).first();
    QCOMPARE(line->geometry(), QRect(312, 500, 400, 40));
}

void tst_UnconnectedStatusForms::cancelPressedTwiceSendsOneCancel()
{
    cConnectedSurface surface("FOH-Rack");
    QVERIFY(surface.IsEnquiryComplete());
    cCancelConnectionForm form(nullptr);
    form.show();
    cSwitchWidget* cancel = form.findChild<cSwitchWidget*>(QStringLiteral("CancelConnectionButton"));
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->GetLabelText(), QStringLiteral("Cancel Connection"));
    Click(cancel);
    Click(cancel);
    surface.DeliverPending();
    QCOMPARE(surface.GetParent().mCancels, 1);
}

void tst_UnconnectedStatusForms::lostCommsFormSaysWhichLinkWasLost_data()
{
    QTest::addColumn<bool>("surfaceReportsLost");
    QTest::addColumn<bool>("lostSurface");
    QTest::addColumn<bool>("lostMixRack");
    QTest::addColumn<QStringList>("texts");
    const QString title = QStringLiteral("Lost Communications");
    QTest::newRow("none") << false << false << false << QStringList{title};
    QTest::newRow("surface reports") << true << false << false
                                     << QStringList{title, "Surface reports lost communications"};
    QTest::newRow("surface") << false << true << false << QStringList{title, "Lost communications to Surface"};
    QTest::newRow("mix rack") << false << false << true << QStringList{title, "Lost communications to RurOdaz"};
    QTest::newRow("all") << true << true << true
                         << QStringList{title, "Surface reports lost communications", "Lost communications to Surface",
                                        "Lost communications to RurOdaz"};
}

void tst_UnconnectedStatusForms::lostCommsFormSaysWhichLinkWasLost()
{
    QFETCH(bool, surfaceReportsLost);
    QFETCH(bool, lostSurface);
    QFETCH(bool, lostMixRack);
    QFETCH(QStringList, texts);
    cLostCommsForm form(surfaceReportsLost, lostSurface, lostMixRack, DEFAULT_CONTROL_DATA, nullptr);
    QCOMPARE(form.objectName(), QStringLiteral("LostCommsForm"));
    QCOMPARE(form.GetHelpKey(), QStringLiteral("LostCommsForm"));
    QCOMPARE(Texts(form), texts);
    QVERIFY(form.findChild<cSwitchWidget*>(QStringLiteral("PowerDownButton"))->isEnabled());
    QVERIFY(form.findChild<cSwitchWidget*>(QStringLiteral("RestartButton"))->isEnabled());
}

void tst_UnconnectedStatusForms::powerDownAskedAgainWhilePendingShowsNoSecondPopup()
{
    cRouterFixture router;
    cUserInterfaceDialog dialog(UNIFIED_SCREEN, 2);
    dialog.ShowLostCommsScreen(false, true, false);
    dialog.show();
    cLostCommsForm* form = dialog.findChild<cLostCommsForm*>(QStringLiteral("LostCommsForm"));
    QVERIFY(form != nullptr);
    cSwitchWidget* powerDown = form->findChild<cSwitchWidget*>(QStringLiteral("PowerDownButton"));
    Click(powerDown);
    cPopupMessage* popup = dialog.findChild<cPopupMessage*>(QStringLiteral("Power Down?Popup"));
    QVERIFY(popup != nullptr);
    QVERIFY(popup->IsDisplaying());
    QVERIFY(form->IsOnGlobalLayer(popup));
    // Taken away without an answer, it stays away: the question is still pending.
    popup->Close();
    Click(powerDown);
    QVERIFY(!popup->IsDisplaying());
}

void tst_UnconnectedStatusForms::answeringNoLetsTheUserAskAgain()
{
    cRouterFixture router;
    cUserInterfaceDialog dialog(UNIFIED_SCREEN, 2);
    dialog.ShowLostCommsScreen(false, false, true);
    dialog.show();
    cLostCommsForm* form = dialog.findChild<cLostCommsForm*>(QStringLiteral("LostCommsForm"));
    QVERIFY(form != nullptr);
    cSwitchWidget* powerDown = form->findChild<cSwitchWidget*>(QStringLiteral("PowerDownButton"));
    Click(powerDown);
    cPopupMessage* popup = dialog.findChild<cPopupMessage*>(QStringLiteral("Power Down?Popup"));
    QVERIFY(popup != nullptr);
    Click(popup->findChild<cSwitchWidget*>(QStringLiteral("No")));
    QVERIFY(!popup->IsDisplaying());
    QVERIFY(powerDown->isEnabled());
    QVERIFY(form->findChild<cSwitchWidget*>(QStringLiteral("RestartButton"))->isEnabled());
    Click(powerDown);
    QVERIFY(popup->IsDisplaying());
}

void tst_UnconnectedStatusForms::answeringYesDisablesBothButtonsAndLeavesTheHostAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("popupName");
    QTest::newRow("power down") << "PowerDownButton"
                                << "Power Down?Popup";
    QTest::newRow("restart") << "RestartButton"
                             << "Restart?Popup";
}

void tst_UnconnectedStatusForms::answeringYesDisablesBothButtonsAndLeavesTheHostAlone()
{
    QFETCH(QString, button);
    QFETCH(QString, popupName);
    cTraceCapture traces;
    cRouterFixture router;
    cUserInterfaceDialog dialog(UNIFIED_SCREEN, 2);
    dialog.ShowLostCommsScreen(false, true, true);
    dialog.show();
    cLostCommsForm* form = dialog.findChild<cLostCommsForm*>(QStringLiteral("LostCommsForm"));
    QVERIFY(form != nullptr);
    Click(form->findChild<cSwitchWidget*>(button));
    // A global-layer popup is shown over the whole screen.
    cPopupMessage* popup = dialog.findChild<cPopupMessage*>(popupName);
    QVERIFY(popup != nullptr);
    QVERIFY(popup->isVisible());
    Click(popup->findChild<cSwitchWidget*>(QStringLiteral("Yes")));
    QVERIFY(!form->findChild<cSwitchWidget*>(QStringLiteral("PowerDownButton"))->isEnabled());
    QVERIFY(!form->findChild<cSwitchWidget*>(QStringLiteral("RestartButton"))->isEnabled());
    // The dialog's queued request runs and does nothing to the host.
    QCoreApplication::processEvents();
    QCOMPARE(traces.Errors(), QStringList());
    QVERIFY(dialog.findChild<cLostCommsForm*>(QStringLiteral("LostCommsForm")) == form);
}

CZ_TEST_MAIN(tst_UnconnectedStatusForms)
#include "tst_UnconnectedStatusForms.moc"
