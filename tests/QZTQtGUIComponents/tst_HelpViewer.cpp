#include "QZTQtGUIComponents/HelpViewer.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <memory>

class tst_HelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init();
    void cleanup();

    void pathDropsEmptyTags();
    void overrideGroupStandsInForThePathUntilPopped();
    void overrideChangesOnAnEmptyStackDoNothing();
    void showingPutsThePathOnTheHelpLayer();
    void pathChangesWhileShownFollowOnScreen();
    void hidingTakesTheHelpOffTheLayer();
    void pressingTheHelpAwayTurnsHelpOff();
    void viewerItselfIsNeverShown();

private:
    QString PanelText() const
    {
        QWidget* panel = mViewer->GetHelpPanel();
        const cTextDisplay* text = panel != nullptr ? panel->findChild<cTextDisplay*>() : nullptr;
        return text != nullptr ? text->GetText() : QString();
    }

    std::unique_ptr<QWidget> mScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
    cHelpViewer* mViewer = nullptr;
};

void tst_HelpViewer::init()
{
    mScreen = std::make_unique<QWidget>();
    mScreen->resize(1024, 768);
    mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mScreen.get());
    mViewer = new cHelpViewer(mLayout, mScreen.get());
    mScreen->show();
}

void tst_HelpViewer::cleanup()
{
    mScreen.reset();
}

void tst_HelpViewer::pathDropsEmptyTags()
{
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen"), QString(), QStringLiteral("HomeForm")});
    QCOMPARE(mViewer->GetCurrentHelpPath(), QStringList({"UnifiedScreen", "HomeForm"}));
}

void tst_HelpViewer::overrideGroupStandsInForThePathUntilPopped()
{
    mViewer->PushOverrideHelpTagGroup({QStringLiteral("Keyboard")});
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen")});
    QCOMPARE(mViewer->GetCurrentHelpPath(), QStringList({"Keyboard"}));
    mViewer->PushOverrideHelpTagGroup({QStringLiteral("Inner")});
    mViewer->SetCurrentOverrideHelpTagGroup({QStringLiteral("Replaced"), QStringLiteral("Second")});
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen")});
    QCOMPARE(mViewer->GetCurrentHelpPath(), QStringList({"Replaced", "Second"}));
    mViewer->PopOverrideHelpTagGroup();
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen")});
    QCOMPARE(mViewer->GetCurrentHelpPath(), QStringList({"Keyboard"}));
    mViewer->PopOverrideHelpTagGroup();
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen")});
    QCOMPARE(mViewer->GetCurrentHelpPath(), QStringList({"UnifiedScreen"}));
}

void tst_HelpViewer::overrideChangesOnAnEmptyStackDoNothing()
{
    mViewer->SetCurrentOverrideHelpTagGroup({QStringLiteral("Lost")});
    mViewer->PopOverrideHelpTagGroup();
    QCOMPARE(mViewer->GetOverrideHelpTagGroupCount(), 0);
    mViewer->SetHelpPath({QStringLiteral("Page")});
    QCOMPARE(mViewer->GetCurrentHelpPath(), QStringList({"Page"}));
}

void tst_HelpViewer::showingPutsThePathOnTheHelpLayer()
{
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen"), QStringLiteral("HomeForm")});
    QVERIFY(mViewer->GetHelpPanel() == nullptr);
    mViewer->Show();
    QVERIFY(mViewer->IsHelpShown());
    QWidget* panel = mViewer->GetHelpPanel();
    QVERIFY(panel != nullptr);
    QVERIFY(mLayout->Contains(panel));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->parentWidget(), mScreen.get());
    QCOMPARE(PanelText(), QStringLiteral("Help: UnifiedScreen / HomeForm"));
}

void tst_HelpViewer::pathChangesWhileShownFollowOnScreen()
{
    mViewer->Show();
    mViewer->SetHelpPath({QStringLiteral("UnifiedScreen"), QStringLiteral("ScenesForm")});
    QCOMPARE(PanelText(), QStringLiteral("Help: UnifiedScreen / ScenesForm"));
}

void tst_HelpViewer::hidingTakesTheHelpOffTheLayer()
{
    mViewer->Show();
    QPointer<QWidget> panel = mViewer->GetHelpPanel();
    mViewer->Hide();
    QVERIFY(!mViewer->IsHelpShown());
    QVERIFY(mViewer->GetHelpPanel() == nullptr);
    QVERIFY(!mLayout->Contains(panel));
    QTRY_VERIFY(panel.isNull());
    // A later path is kept for the next time help is on.
    mViewer->SetHelpPath({QStringLiteral("Next")});
    QVERIFY(mViewer->GetHelpPanel() == nullptr);
    mViewer->Show();
    QCOMPARE(PanelText(), QStringLiteral("Help: Next"));
}

void tst_HelpViewer::pressingTheHelpAwayTurnsHelpOff()
{
    QSignalSpy off(mViewer, &cHelpViewer::AllHelpTurnedOff);
    mViewer->Show();
    QWidget* panel = mViewer->GetHelpPanel();
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(off.size(), 0);
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(off.size(), 1);
    QVERIFY(!mViewer->IsHelpShown());
    QVERIFY(mViewer->GetHelpPanel() == nullptr);
}

void tst_HelpViewer::viewerItselfIsNeverShown()
{
    mViewer->Show();
    QVERIFY(mViewer->isHidden());
    QCOMPARE(mViewer->objectName(), QStringLiteral("HelpViewer"));
    QCOMPARE(mViewer->size(), QSize(1024, 768));
}

CZ_TEST_MAIN(tst_HelpViewer)
#include "tst_HelpViewer.moc"
