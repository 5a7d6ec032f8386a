#include "QZTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/KeyboardForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/NamePopup.h"
#include "TouchScreen/Core/QuickNameWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <memory>

namespace
{
// A form with nothing of its own, for a name popup to show on.
class cNamePopupHost : public cFormBase
{
public:
    cNamePopupHost() : cFormBase(DEFAULT_CONTROL_DATA, nullptr) { setObjectName(QStringLiteral("PlainForm")); }
};
} // namespace

class tst_NameEntryWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        cUIManagerHolder::CreateInstance();
    }
    void cleanup()
    {
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void aLongNameIsCutToEightCharactersOnApply()
    {
        cNameEditWidget widget(nullptr);
        QSignalSpy applied(&widget, &cNameEditWidget::NameApplied);
        // Past the keyboard's own limit, as a caller may set a longer one.
        widget.SetMaxLength(20);
        widget.SetText(QStringLiteral("Kick Drum1"));
        widget.SetMaxLength(8);
        widget.Apply();
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral("Kick Dru"));
    }

    void keyboardTakesOnlyEightNamingCharacters()
    {
        cNameEditWidget widget(nullptr);
        QLineEdit* edit = widget.GetKeyboard()->GetTextEdit();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("a@b\\c~defghijk"));
        QCOMPARE(widget.GetText(), QStringLiteral("abcdefgh"));
    }

    void keyboardResultsCloseOrApply_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("applied");
        QTest::addColumn<int>("closed");
        QTest::newRow("apply") << int(MESSAGE_RESULT_POSITIVE_ACTION) << 1 << 0;
        QTest::newRow("negative") << int(MESSAGE_RESULT_NEGATIVE_ACTION) << 0 << 1;
        QTest::newRow("cancel") << int(MESSAGE_RESULT_NO_ACTION) << 0 << 1;
        QTest::newRow("custom") << int(MESSAGE_RESULT_CUSTOM_ACTION) << 0 << 0;
    }
    void keyboardResultsCloseOrApply()
    {
        QFETCH(int, result);
        QFETCH(int, applied);
        QFETCH(int, closed);
        cNameEditWidget widget(QUICK_NAME_TYPE_CHANNEL, false, true, nullptr);
        QSignalSpy appliedSpy(&widget, &cNameEditWidget::NameApplied);
        QSignalSpy closedSpy(&widget, &cNameEditWidget::Close);
        emit widget.GetKeyboard()->KeyboardResult(widget.GetKeyboard(), eMessageResult(result));
        QCOMPARE(appliedSpy.size(), applied);
        QCOMPARE(closedSpy.size(), closed);
    }

    void anotherKeyboardsResultIsIgnored()
    {
        cNameEditWidget widget(nullptr);
        cNameEditWidget other(nullptr);
        QSignalSpy closed(&widget, &cNameEditWidget::Close);
        widget.KeyboardResult(other.GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
        QCOMPARE(closed.size(), 0);
    }

    void cancelKeyOnlyWhenAsked()
    {
        cNameEditWidget plain(QUICK_NAME_TYPE_CHANNEL, false, false, nullptr);
        cNameEditWidget withCancel(QUICK_NAME_TYPE_CHANNEL, false, true, nullptr);
        QCOMPARE(ActionLabels(plain), QStringList{QStringLiteral("Apply")});
        QCOMPARE(ActionLabels(withCancel), (QStringList{QStringLiteral("Apply"), QStringLiteral("Cancel")}));
        QSignalSpy closed(&withCancel, &cNameEditWidget::Close);
        Click(withCancel.GetKeyboard()->findChild<cSwitchWidget*>(QStringLiteral("ActionButton1")));
        QCOMPARE(closed.size(), 1);
    }

    void withoutQuickNamesThereIsNoGrid()
    {
        cNameEditWidget widget(QUICK_NAME_TYPE_CHANNEL, false, false, nullptr);
        QVERIFY(widget.GetQuickNameWidget() == nullptr);
        QVERIFY(widget.findChild<cQuickNameWidget*>() == nullptr);
        widget.SetQuickNameWidth(300);
        QVERIFY(widget.findChild<cQuickNameWidget*>() == nullptr);
    }

    void pressingACellTakesItsNameAndLightsIt()
    {
        Client()->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Vocal"), 2);
        cNameEditWidget widget(nullptr);
        widget.show();
        widget.SetText(QStringLiteral("typed"));
        const QList<cSwitchWidget*>& cells = widget.GetQuickNameWidget()->GetCells();
        QCOMPARE(cells.size(), 15);
        QCOMPARE(cells[2]->GetLabelText(), QStringLiteral("Vocal"));
        Click(cells[5]);
        QCOMPARE(widget.GetText(), QStringLiteral("typed"));
        QCOMPARE(widget.GetQuickNameWidget()->GetSelectedCell(), cells[5]);
        Click(cells[2]);
        QCOMPARE(widget.GetText(), QStringLiteral("Vocal"));
        QCOMPARE(cells[2]->GetStateProperty(), 1u);
        QCOMPARE(cells[5]->GetStateProperty(), 0u);
    }

    void storeSavesTheTypedTextInTheLitCell()
    {
        cNameEditWidget widget(nullptr);
        widget.show();
        QSignalSpy changed(Client(), &cQuickNameManagerClient::QuickNamesChanged);
        cQuickNameWidget* grid = widget.GetQuickNameWidget();
        // Nothing lit: Store does nothing.
        widget.SetText(QStringLiteral("Nothing"));
        Click(grid->GetStoreButton());
        QCOMPARE(changed.size(), 0);
        Click(grid->GetCells()[4]);
        widget.SetText(QStringLiteral("Bass"));
        Click(grid->GetStoreButton());
        QCOMPARE(grid->GetCells()[4]->GetLabelText(), QStringLiteral("Bass"));
        QCOMPARE(Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(4), QStringLiteral("Bass"));
        QCOMPARE(changed.size(), 1);
    }

    void aCellThatIsNotInTheGridIsReported()
    {
        cQuickNameWidget grid(QUICK_NAME_TYPE_CHANNEL, nullptr);
        cSwitchWidget stranger;
        QSignalSpy selected(&grid, &cQuickNameWidget::QuickNameSelected);
        grid.CellReleased(&stranger);
        QCOMPARE(mTraces->CountErrors(QStringLiteral("A button has been linked that we have no record of!")), 1);
        QCOMPARE(selected.size(), 1);
    }

    void otherListsChangesLeaveTheGrid()
    {
        cQuickNameWidget grid(QUICK_NAME_TYPE_CHANNEL, nullptr);
        Client()->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("Gtr"), 0);
        QTRY_COMPARE(grid.GetCells()[0]->GetLabelText(), QStringLiteral("Gtr"));
        // Unknown types and indexes from callers are dropped.
        Client()->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, QStringLiteral("x"), 15);
        Client()->SetQuickNameAtIndex(eQuickNameType(3), QStringLiteral("x"), 1);
        QCOMPARE(mTraces->Errors().size(), 2);
        QCOMPARE(Client()->GetQuickNames(eQuickNameType(3)), QStringList());
    }

    void namePopupWithoutAFormNeitherOpensNorCloses()
    {
        cNamePopupHost* form = new cNamePopupHost();
        cFormHolder holder(DEFAULT_CONTROL_DATA, form, QSize(800, 640));
        holder.show();
        holder.AboutToShowForm();
        cNamePopup popup(nullptr, true);
        popup.Display();
        QVERIFY(!form->IsOnLocalLayer(&popup));
        QVERIFY(popup.isHidden());
        popup.SetFormBase(form);
        popup.Display();
        QVERIFY(form->IsOnLocalLayer(&popup));
        QCOMPARE(popup.GetLayerRect(), QRect((790 - 744) / 2, (637 - 450) / 2, 744, 450));
        // A press inside keeps it, outside closes it.
        popup.ExternalCloseRequest(QPoint(100, 100));
        QVERIFY(form->IsOnLocalLayer(&popup));
        popup.ExternalCloseRequest(QPoint(5, 5));
        QVERIFY(!form->IsOnLocalLayer(&popup));
    }

    void namePopupClosesBeforeItReportsTheName()
    {
        cNamePopupHost* form = new cNamePopupHost();
        cFormHolder holder(DEFAULT_CONTROL_DATA, form, QSize(800, 640));
        holder.show();
        holder.AboutToShowForm();
        cNamePopup popup(nullptr, false);
        popup.SetFormBase(form);
        popup.Display();
        bool onLayerWhenApplied = true;
        connect(&popup, &cNamePopup::NameApplied, this,
                [&](const QString&) { onLayerWhenApplied = form->IsOnLocalLayer(&popup); });
        QSignalSpy applied(&popup, &cNamePopup::NameApplied);
        popup.SetText(QStringLiteral("Keys"));
        popup.GetNameEditWidget()->Apply();
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.at(0).at(0).toString(), QStringLiteral("Keys"));
        QVERIFY(!onLayerWhenApplied);
    }

private:
    static cQuickNameManagerClient* Client() { return cUIManagerHolder::Instance()->GetQuickNameManagerClient(); }
    static void Click(QWidget* widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    static QStringList ActionLabels(const cNameEditWidget& widget)
    {
        QStringList labels;
        for (int index = 0; index < cKeyboardForm::ACTION_BUTTON_COUNT; ++index)
        {
            const cSwitchWidget* button =
                widget.GetKeyboard()->findChild<cSwitchWidget*>(QStringLiteral("ActionButton%1").arg(index));
            if (button != nullptr)
            {
                labels.append(button->GetLabelText());
            }
        }
        return labels;
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

CZ_TEST_MAIN(tst_NameEntryWidgets)
#include "tst_NameEntryWidgets.moc"
