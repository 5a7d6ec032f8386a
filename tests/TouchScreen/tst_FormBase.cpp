#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/MenuHandlerParent.h"
#include "TouchScreen/Core/XcbHelper.h"
#include "TraceCapture.h"

#include <QSignalSpy>

namespace
{
// A form that can own a context menu.
class cMenuForm : public cFormBase
{
public:
    cMenuForm(const cControlData& ControlData, const QString& Name) : cFormBase(ControlData, nullptr)
    {
        setObjectName(Name);
    }
    cFormContextMenu* AddMenu()
    {
        cFormContextMenu* menu =
            new cFormContextMenu(QSize(100, 80), this, QStringLiteral("Test Options"), Qt::Vertical, Qt::blue, false);
        SetContextMenu(menu);
        return menu;
    }
};

class cHelpWidget : public QWidget, public cHelpLinkedObject
{
};

class cRecordingHandlerParent : public cMenuHandlerParent
{
public:
    explicit cRecordingHandlerParent(const cControlData& ControlData) : cMenuHandlerParent(ControlData) {}
    void ShowForm(cFormHolder* Holder, eFormPosition Position) override { mShown.append({Holder, Position}); }

    QList<QPair<cFormHolder*, eFormPosition>> mShown;
};

class cHolderHandler : public cMenuHandlerBase
{
public:
    cHolderHandler(cMenuHandlerParent* Parent, cFormHolder* Holder) : cMenuHandlerBase(Parent), mHolder(Holder) {}
    cFormHolder* GetCurrentForm() override { return mHolder; }
    void ResetStateToDefault() override {}

private:
    cFormHolder* mHolder;
};

QWidget* NewPopup(const QString& Name)
{
    QWidget* popup = new QWidget();
    popup->setObjectName(Name);
    return popup;
}
} // namespace

class tst_FormBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<sLayeredWidgetDetail>();
        // Drop-downs draw their button text.
        cProjectFontManager::Init(1.0f);
    }
    void cleanupTestCase() { cProjectFontManager::Cleanup(); }
    void init();
    void cleanup();

    void sameWidgetTwiceOnTheLocalLayerLeavesOneRecord();
    void localWidgetsOfAHiddenFormComeAndGoWithTheForm();
    void layerRequestsWithoutHolderAreRefused_data();
    void layerRequestsWithoutHolderAreRefused();
    void popupClosesTheOpenContextMenuAndRemovingItReopensIt();
    void disabledMenuWidgetStaysClosedWhenThePopupGoes();
    void hidingClosesTheMenuAndShowingReopensIt();
    void childFormsShareTheHolderAndFollowShowAndHide();
    void removingAFormThatIsNoChildChangesNothing();
    void linkedChildIsTheTopHelpLinkedPopupElseTheActiveChild();
    void formWithoutActiveChildAgreesToCloseAtOnce();
    void holderDeletesItsFormAndTakesItsSize();
    void activatingANullWidgetIsReported();
    void hidingClosesTheListsOfTheFormsDropDowns();
    void dropDownsOutliveNeitherTheirFormNorTheirRegistration();

private:
    static constexpr QSize HOLDER_SIZE{400, 300};

    cFormHolder* Hold(cFormBase* Form)
    {
        return mHolders.emplace_back(new cFormHolder(DEFAULT_CONTROL_DATA, Form, HOLDER_SIZE));
    }

    std::vector<cFormHolder*> mHolders;
};

void tst_FormBase::init()
{
    mHolders.clear();
}

void tst_FormBase::cleanup()
{
    qDeleteAll(mHolders);
    mHolders.clear();
}

void tst_FormBase::sameWidgetTwiceOnTheLocalLayerLeavesOneRecord()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormHolder* holder = Hold(form);
    holder->show();
    holder->AboutToShowForm();
    QWidget* popup = NewPopup(QStringLiteral("w"));
    form->AddToLocalLayer(popup, QRect(10, 10, 50, 40), UI_LAYER_POPUP, false);
    form->AddToLocalLayer(popup, QRect(20, 30, 60, 50), UI_LAYER_KEYBOARD, false);

    QCOMPARE(form->GetLocalLayerQueue().size(), 1);
    QCOMPARE(form->GetLocalLayerQueue().first().mLayer, int(UI_LAYER_KEYBOARD));
    QVERIFY(holder->GetLayeredWidgetLayout()->Contains(popup));
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), QRect(20, 30, 60, 50));
}

void tst_FormBase::localWidgetsOfAHiddenFormComeAndGoWithTheForm()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormHolder* holder = Hold(form);
    holder->show();
    QWidget* first = NewPopup(QStringLiteral("first"));
    QWidget* second = NewPopup(QStringLiteral("second"));
    form->AddToLocalLayer(first, QRect(0, 0, 20, 20), UI_LAYER_POPUP, false);
    form->AddToLocalLayer(second, QRect(0, 0, 20, 20), UI_LAYER_POPUP, false);
    // Hidden forms keep their widgets back.
    QVERIFY(!holder->GetLayeredWidgetLayout()->Contains(first));
    QVERIFY(first->isHidden());
    QCOMPARE(first->parentWidget(), form);

    QSignalSpy added(holder, &cFormHolder::AddToLayer);
    holder->AboutToShowForm();
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(0).at(0).value<sLayeredWidgetDetail>().mWidget, first);
    QCOMPARE(added.at(1).at(0).value<sLayeredWidgetDetail>().mWidget, second);
    QVERIFY(first->isVisible() && second->isVisible());

    QSignalSpy removed(holder, &cFormHolder::RemoveFromLayer);
    holder->AboutToHideForm();
    QCOMPARE(removed.size(), 2);
    QCOMPARE(removed.at(0).at(0).value<QWidget*>(), first);
    QVERIFY(first->isHidden() && second->isHidden());
    QCOMPARE(second->parentWidget(), form);
    QCOMPARE(form->GetLocalLayerQueue().size(), 2);
}

void tst_FormBase::layerRequestsWithoutHolderAreRefused_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("trace");
    QTest::newRow("add local") << 0 << "\"w\" - Request to AddToLocalLayer when mFormHolder is NULL in \"f\"";
    QTest::newRow("remove local") << 1 << "\"w\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"f\"";
    QTest::newRow("add global") << 2 << "Request to AddToGlobalLayer when mFormHolder is NULL";
    QTest::newRow("remove global") << 3 << "Request to RemoveFromGlobalLayer when mFormHolder is NULL";
}

void tst_FormBase::layerRequestsWithoutHolderAreRefused()
{
    QFETCH(int, request);
    QFETCH(QString, trace);
    cTraceCapture capture;
    cMenuForm form(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    form.show();
    QWidget* widget = NewPopup(QStringLiteral("w"));
    QWidget* home = new QWidget(&form);
    widget->setParent(home);
    widget->show();
    switch (request)
    {
    case 0:
        form.AddToLocalLayer(widget, QRect(0, 0, 5, 5), UI_LAYER_POPUP, true);
        break;
    case 1:
        form.RemoveFromLocalLayer(widget);
        break;
    case 2:
        form.AddToGlobalLayer(widget, QRect(0, 0, 5, 5), UI_LAYER_POPUP, true);
        break;
    default:
        form.RemoveFromGlobalLayer(widget);
        break;
    }
    QCOMPARE(capture.Errors().size(), 1);
    QCOMPARE(capture.CountErrors(trace), 1);
    QVERIFY(form.GetLocalLayerQueue().isEmpty());
    QCOMPARE(widget->parentWidget(), home);
    QVERIFY(!widget->isHidden());
}

void tst_FormBase::popupClosesTheOpenContextMenuAndRemovingItReopensIt()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormContextMenu* menu = form->AddMenu();
    cFormHolder* holder = Hold(form);
    holder->show();
    holder->AboutToShowForm();
    form->SetContextMenuEnabled(true);
    menu->RequestOpen();
    QVERIFY(!menu->IsClosed());

    QWidget* popup = NewPopup(QStringLiteral("popup"));
    form->AddToLocalLayer(popup, QRect(0, 0, 20, 20), UI_LAYER_POPUP, false);
    QVERIFY(menu->IsClosed());
    // The menu stays closed while the popup is up, whoever asks.
    form->SetContextMenuEnabled(true);
    QVERIFY(menu->IsClosed());

    form->RemoveFromLocalLayer(popup);
    QVERIFY(!menu->IsClosed());
    QVERIFY(popup->isHidden());
}

void tst_FormBase::disabledMenuWidgetStaysClosedWhenThePopupGoes()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormContextMenu* menu = form->AddMenu();
    cFormHolder* holder = Hold(form);
    holder->show();
    holder->AboutToShowForm();
    form->SetContextMenuEnabled(true);
    menu->RequestOpen();
    QWidget* popup = NewPopup(QStringLiteral("popup"));
    form->AddToLocalLayer(popup, QRect(0, 0, 20, 20), UI_LAYER_POPUP, false);
    menu->setEnabled(false);
    form->RemoveFromLocalLayer(popup);
    QVERIFY(menu->IsClosed());
    // Enabled again, the pending reopen happens.
    menu->setEnabled(true);
    form->SetContextMenuEnabled(true);
    QVERIFY(!menu->IsClosed());
}

void tst_FormBase::hidingClosesTheMenuAndShowingReopensIt()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormContextMenu* menu = form->AddMenu();
    cFormHolder* holder = Hold(form);
    holder->show();
    holder->AboutToShowForm();
    form->SetContextMenuEnabled(true);
    menu->RequestOpen();
    holder->AboutToHideForm();
    QVERIFY(menu->IsClosed());
    holder->AboutToShowForm();
    QVERIFY(!menu->IsClosed());
    // Deleting the menu is noticed.
    delete menu;
    QVERIFY(form->GetContextMenu() == nullptr);
    holder->AboutToHideForm();
}

void tst_FormBase::childFormsShareTheHolderAndFollowShowAndHide()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("parent"));
    cFormBase* first = new cFormBase(form);
    cFormBase* second = new cFormBase(form);
    cFormHolder* holder = Hold(form);
    form->AddChildForm(first);
    form->AddChildForm(second);
    QCOMPARE(first->GetFormHolder(), holder);
    QCOMPARE(second->GetFormHolder(), holder);
    QCOMPARE(form->GetActiveChild(), first);
    QVERIFY(!first->IsShowingForm());

    holder->show();
    holder->AboutToShowForm();
    QVERIFY(first->IsShowingForm());
    QVERIFY(!second->IsShowingForm());

    QSignalSpy bookmark(form, &cFormBase::UpdateBookmarkStateForFormChangeSignal);
    form->UpdateActiveChildAndInform(second);
    QVERIFY(!first->IsShowingForm());
    QVERIFY(second->IsShowingForm());
    QCOMPARE(bookmark.size(), 1);

    holder->AboutToHideForm();
    QVERIFY(!second->IsShowingForm());
    form->RemoveChildForm(second);
    QVERIFY(second->GetFormHolder() == nullptr);
    QVERIFY(form->GetActiveChild() == nullptr);
}

void tst_FormBase::removingAFormThatIsNoChildChangesNothing()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("parent"));
    cMenuForm* other = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("other"));
    Hold(form);
    cFormHolder* otherHolder = Hold(other);
    form->RemoveChildForm(other);
    QCOMPARE(other->GetFormHolder(), otherHolder);
}

void tst_FormBase::linkedChildIsTheTopHelpLinkedPopupElseTheActiveChild()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("parent"));
    cFormBase* child = new cFormBase(form);
    Hold(form);
    form->AddChildForm(child);
    QCOMPARE(form->GetLinkedChild(), child);

    // A queued popup that is not help-linked hides the active child from help.
    QWidget* plain = NewPopup(QStringLiteral("plain"));
    form->AddToLocalLayer(plain, QRect(0, 0, 5, 5), UI_LAYER_HELP, false);
    QVERIFY(form->GetLinkedChild() == nullptr);

    cHelpWidget* low = new cHelpWidget();
    cHelpWidget* high = new cHelpWidget();
    cHelpWidget* highLater = new cHelpWidget();
    form->AddToLocalLayer(low, QRect(0, 0, 5, 5), UI_LAYER_BANNER, false);
    form->AddToLocalLayer(high, QRect(0, 0, 5, 5), UI_LAYER_POPUP, false);
    form->AddToLocalLayer(highLater, QRect(0, 0, 5, 5), UI_LAYER_POPUP, false);
    QCOMPARE(form->GetLinkedChild(), high);
}

void tst_FormBase::formWithoutActiveChildAgreesToCloseAtOnce()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormHolder* holder = Hold(form);
    cRecordingHandlerParent parent(DEFAULT_CONTROL_DATA);
    cHolderHandler handler(&parent, holder);
    form->FormCanClose(&handler, 3);
    QCOMPARE(handler.GetCurrentFormIndex(), UBYTE(3));
    QCOMPARE(parent.mShown.size(), 1);
    QCOMPARE(parent.mShown.first().first, holder);
    QCOMPARE(parent.mShown.first().second, POSITION_MAIN);
    // The handler holds a borrowed holder here.
    mHolders.erase(std::find(mHolders.begin(), mHolders.end(), holder));
}

void tst_FormBase::holderDeletesItsFormAndTakesItsSize()
{
    QPointer<cMenuForm> form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormHolder* holder = new cFormHolder(DEFAULT_CONTROL_DATA, form, QSize(120, 80));
    QCOMPARE(form->GetFormHolder(), holder);
    QCOMPARE(form->parentWidget(), holder);
    QCOMPARE(holder->size(), QSize(120, 80));
    QCOMPARE(form->ListSelectionWidgetParentWidth(), 120);
    holder->Resize(QSize(200, 90));
    QCOMPARE(holder->size(), QSize(200, 90));
    delete holder;
    QVERIFY(form.isNull());
}

void tst_FormBase::activatingANullWidgetIsReported()
{
    cTraceCapture capture;
    cXcbHelper::ActivateWindow(nullptr);
    QCOMPARE(capture.CountErrors("Null widget"), 1);
    QWidget window;
    QWidget* child = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    cXcbHelper::ActivateWindow(child);
    QTRY_VERIFY(window.isActiveWindow());
}

void tst_FormBase::hidingClosesTheListsOfTheFormsDropDowns()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    cFormHolder* holder = Hold(form);
    holder->show();
    holder->AboutToShowForm();
    cListSelectionWidget* dropDown = new cListSelectionWidget(DEFAULT_CONTROL_DATA, form, false);
    dropDown->setGeometry(10, 250, 100, 20);
    dropDown->Init(form);
    dropDown->Init(form);
    QCOMPARE(form->GetListSelectionWidgets(), QList<cListSelectionWidget*>({dropDown}));
    for (const char* item : {"A", "B", "C"})
    {
        dropDown->AddItem(QString::fromLatin1(item), true);
    }
    QSignalSpy changed(dropDown, &cListSelectionWidget::CurrentIndexChanged);
    dropDown->SetCurrentIndex(3);
    dropDown->SetCurrentIndex(1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(dropDown->CurrentIndex(), 1);

    dropDown->OpenListBox();
    QVERIFY(dropDown->IsListBoxOpen());
    QVERIFY(form->IsOnLocalLayer(dropDown->GetListbox()));
    // Below the drop-down, cut at the holder's bottom edge.
    QCOMPARE(dropDown->GetListbox()->geometry(), QRect(10, 270, 100, 30));
    holder->AboutToHideForm();
    QVERIFY(!dropDown->IsListBoxOpen());
    QVERIFY(!form->IsOnLocalLayer(dropDown->GetListbox()));
    // Closed, it does not come back with the form.
    holder->AboutToShowForm();
    QVERIFY(dropDown->GetListbox()->isHidden());
}

void tst_FormBase::dropDownsOutliveNeitherTheirFormNorTheirRegistration()
{
    cMenuForm* form = new cMenuForm(DEFAULT_CONTROL_DATA, QStringLiteral("f"));
    Hold(form)->AboutToShowForm();
    cListSelectionWidget* gone = new cListSelectionWidget(DEFAULT_CONTROL_DATA, form, false);
    gone->Init(form);
    gone->AddItem(QStringLiteral("A"), true);
    gone->OpenListBox();
    delete gone;
    QVERIFY(form->GetListSelectionWidgets().isEmpty());
    QVERIFY(form->GetLocalLayerQueue().isEmpty());
    // An open list on a deleted form goes with it.
    cListSelectionWidget* open = new cListSelectionWidget(DEFAULT_CONTROL_DATA, form, false);
    open->Init(form);
    open->AddItem(QStringLiteral("A"), true);
    open->OpenListBox();
    qDeleteAll(mHolders);
    mHolders.clear();
}

CZ_TEST_MAIN(tst_FormBase)
#include "tst_FormBase.moc"
