#include "ConnectedSurface.h"
#include "QZTQtGUIComponents/IPKeyboardForm.h"
#include "QZTQtGUIComponents/PopupMessage.h"
#include "QZTQtGUIComponents/QZTListboxWidget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetMixRackForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetMixRackFormParent.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"

namespace
{
// Units are only listed: nothing is ever sent to these addresses.
const sUnit STAGE_RACK{QHostAddress("127.0.0.2"), "Stage-Rack", "QZT Find", "V1.0"};
const sUnit FOH_RACK{QHostAddress("127.0.0.3"), "FOH-Rack", "QZT Find", "V1.0"};
const sUnit MONITOR_SURFACE{QHostAddress("127.0.0.4"), "Monitor-Desk", "QZT Surface Find", "V1.0"};
const sUnit SIDE_SURFACE{QHostAddress("127.0.0.6"), "Side-Desk", "QZT Surface Find", "V1.0"};

class cRecordingApplication : public cTouchScreenApplicationInterface
{
public:
    QString GetTargetSurfaceHostName() const override { return mTargetSurfaceHostName; }
    void SetTargetSurfaceHostName(const char* Name) override { mSetTargets.append(QString::fromLocal8Bit(Name)); }

    QString mTargetSurfaceHostName;
    QStringList mSetTargets;
};

template <class T> T* Find(const QWidget& Parent, const QString& Name)
{
    T* child = Parent.findChild<T*>(Name);
    if (child == nullptr)
    {
        qWarning("No %s", qPrintable(Name));
    }
    return child;
}

void Click(QWidget* Widget)
{
    QVERIFY(Widget != nullptr);
    QTest::mouseClick(Widget, Qt::LeftButton);
}

void ClickRow(cListboxWidget* List, int Row)
{
    QVERIFY(List != nullptr);
    QTest::mouseClick(List, Qt::LeftButton, {}, QPoint(10, Row * cListboxWidget::ROW_HEIGHT + 5));
}

QStringList Descriptions(const cListboxWidget& List)
{
    QStringList descriptions;
    for (int index = 0; index < List.GetItemCount(); ++index)
    {
        descriptions.append(List.GetItem(index)->GetDescription());
    }
    return descriptions;
}

// A form in its holder, shown as the dialog shows it: popups go on the
// holder's layers.
template <class T> struct sHeldForm
{
    template <class... Arguments>
    explicit sHeldForm(Arguments&&... Args)
        : mForm(new T(std::forward<Arguments>(Args)...)), mHolder(DEFAULT_CONTROL_DATA, mForm, mForm->size())
    {
        mHolder.AboutToShowForm();
    }

    T* mForm;
    cFormHolder mHolder;
};

// Types an address on the keyboard the address button opens and confirms it.
void TypeAddress(cFormBase& Holder, const QString& Digits)
{
    Click(Find<cSwitchWidget>(*Holder.GetFormHolder(), QStringLiteral("AddressButton")));
    cIPKeyboardForm* keyboard = Find<cIPKeyboardForm>(*Holder.GetFormHolder(), QStringLiteral("cIPKeyboardForm"));
    QVERIFY(keyboard != nullptr);
    QVERIFY(Holder.IsOnLocalLayer(keyboard));
    for (const QChar digit : Digits)
    {
        Click(Find<cSwitchWidget>(*keyboard, QStringLiteral("Btn") + digit));
    }
    Click(Find<cSwitchWidget>(*keyboard, QStringLiteral("OK Button 0")));
    QVERIFY(!Holder.IsOnLocalLayer(keyboard));
}
} // namespace

class tst_SelectTargetForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { cTouchScreenFontManager::Init(1.0f); }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init()
    {
        gMultiUnitFinder = new cMultiUnitFinder(nullptr);
        gMultiUnitFinder->UnitSeen(STAGE_RACK);
        gMultiUnitFinder->UnitSeen(MONITOR_SURFACE);
        gMultiUnitFinder->UnitSeen(FOH_RACK);
        gMultiUnitFinder->UnitSeen(SIDE_SURFACE);
    }
    void cleanup()
    {
        delete gMultiUnitFinder;
        gMultiUnitFinder = nullptr;
    }

    void mixRackListShowsRacksAndSelectsTheTarget();
    void choosingARackAndConfirmingSendsTheTargetAndAsksForARestart();
    void applyAndCancelFollowTheChoice_data();
    void applyAndCancelFollowTheChoice();
    void cancelledConfirmationKeepsTheChoice();
    void choosingASurfaceAndConfirmingRestartsForIt();
};

void tst_SelectTargetForms::mixRackListShowsRacksAndSelectsTheTarget()
{
    cConnectedSurface surface("FOH-Rack");
    sHeldForm<cSelectTargetMixRackFormParent> held(false, DEFAULT_CONTROL_DATA, nullptr);
    cSelectTargetMixRackFormParent& holder = *held.mForm;
    QCOMPARE(holder.GetHelpKey(), QStringLiteral("UnconnectedSelectTargetMixRackFormParent"));
    QCOMPARE(holder.size(), QSize(790, 520));
    cQZTListboxWidget* list = Find<cQZTListboxWidget>(held.mHolder, QStringLiteral("ReridodoList"));
    QVERIFY(list != nullptr);
    // Surfaces are not racks, and the target is found by its name.
    QCOMPARE(Descriptions(*list), (QStringList{"Stage-Rack", "FOH-Rack"}));
    QCOMPARE(list->GetSelectedIndex(), 1);
    QCOMPARE(Find<cSwitchWidget>(held.mHolder, QStringLiteral("AddressButton"))->GetLabelText(),
             QStringLiteral("FOH-Rack"));
    QVERIFY(!Find<cSwitchWidget>(held.mHolder, QStringLiteral("ApplyButton"))->isEnabled());
    QVERIFY(!Find<cSwitchWidget>(held.mHolder, QStringLiteral("CancelButton"))->isEnabled());

    // A surface found later does not refill the rack list; a rack does.
    gMultiUnitFinder->UnitSeen({QHostAddress("127.0.0.7"), "Spare-Desk", "QZT Surface Find", ""});
    QCOMPARE(list->GetItemCount(), 2);
    gMultiUnitFinder->UnitSeen({QHostAddress("127.0.0.8"), "Spare-Rack", "QZT Find", ""});
    QCOMPARE(Descriptions(*list), (QStringList{"Stage-Rack", "FOH-Rack", "Spare-Rack"}));
}

void tst_SelectTargetForms::choosingARackAndConfirmingSendsTheTargetAndAsksForARestart()
{
    cConnectedSurface surface("FOH-Rack");
    sHeldForm<cSelectTargetMixRackFormParent> held(false, DEFAULT_CONTROL_DATA, nullptr);
    cSelectTargetMixRackFormParent& holder = *held.mForm;
    held.mHolder.show();
    ClickRow(Find<cQZTListboxWidget>(held.mHolder, QStringLiteral("ReridodoList")), 0);
    cSwitchWidget* apply = Find<cSwitchWidget>(held.mHolder, QStringLiteral("ApplyButton"));
    QVERIFY(apply->isEnabled());
    Click(apply);
    cPopupMessage* popup = Find<cPopupMessage>(held.mHolder, QStringLiteral("Set Target RurOdazPopup"));
    QVERIFY(popup != nullptr);
    QVERIFY(popup->IsDisplaying());
    QVERIFY(surface.GetParent().mShutDowns.isEmpty());

    Click(Find<cSwitchWidget>(*popup, QStringLiteral("OK")));
    cSelectTargetMixRackForm* form = holder.GetForm();
    QVERIFY(!form->isVisible());
    // The target goes out from the event loop, once the popup has closed.
    QCOMPARE(QByteArray(surface.GetIdentification().GetStoredReridOdoHostName()), QByteArray("FOH-Rack"));
    QCoreApplication::processEvents();
    surface.DeliverPending();
    QCOMPARE(QByteArray(surface.GetDiscoveryObject()->GetTargetReridOdoHostName()), QByteArray("Stage-Rack"));
    QCOMPARE(QByteArray(surface.GetIdentification().GetStoredReridOdoHostName()), QByteArray("Stage-Rack"));
    QCOMPARE(surface.GetParent().mShutDowns, QVector<bool>{true});
    QVERIFY(!Find<cSwitchWidget>(held.mHolder, QStringLiteral("AddressButton"))->isEnabled());
    QVERIFY(!apply->isEnabled());
    QVERIFY(!Find<cSwitchWidget>(held.mHolder, QStringLiteral("CancelButton"))->isEnabled());
}

void tst_SelectTargetForms::applyAndCancelFollowTheChoice_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QString>("label");
    QTest::newRow("other rack from the list") << QByteArray("FOH-Rack") << 0 << QString() << true << "Stage-Rack";
    // Same name, but the target in force is known only by name.
    QTest::newRow("target's name from the list") << QByteArray("FOH-Rack") << 1 << QString() << true << "FOH-Rack";
    // Three-digit octets move the entry on by themselves.
    QTest::newRow("other address typed") << QByteArray("127.100.100.5") << -1 << "1271001009" << true
                                         << "127.100.100.9";
    QTest::newRow("target's address typed")
        << QByteArray("127.100.100.5") << -1 << "1271001005" << false << "127.100.100.5";
}

void tst_SelectTargetForms::applyAndCancelFollowTheChoice()
{
    QFETCH(QByteArray, target);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, dirty);
    QFETCH(QString, label);
    cConnectedSurface surface(target);
    sHeldForm<cSelectTargetMixRackFormParent> held(false, DEFAULT_CONTROL_DATA, nullptr);
    cSelectTargetMixRackFormParent& holder = *held.mForm;
    held.mHolder.show();
    if (row >= 0)
    {
        ClickRow(Find<cQZTListboxWidget>(held.mHolder, QStringLiteral("ReridodoList")), row);
    }
    else
    {
        TypeAddress(holder, typed);
    }
    cSwitchWidget* address = Find<cSwitchWidget>(held.mHolder, QStringLiteral("AddressButton"));
    cSwitchWidget* apply = Find<cSwitchWidget>(held.mHolder, QStringLiteral("ApplyButton"));
    cSwitchWidget* cancel = Find<cSwitchWidget>(held.mHolder, QStringLiteral("CancelButton"));
    QCOMPARE(address->GetLabelText(), label);
    QCOMPARE(apply->isEnabled(), dirty);
    QCOMPARE(cancel->isEnabled(), dirty);
    if (dirty)
    {
        Click(cancel);
        QCOMPARE(address->GetLabelText(), QString::fromLatin1(target));
        QVERIFY(!apply->isEnabled());
        QVERIFY(!cancel->isEnabled());
    }
}

void tst_SelectTargetForms::cancelledConfirmationKeepsTheChoice()
{
    cConnectedSurface surface("FOH-Rack");
    sHeldForm<cSelectTargetMixRackFormParent> held(false, DEFAULT_CONTROL_DATA, nullptr);
    cSelectTargetMixRackFormParent& holder = *held.mForm;
    held.mHolder.show();
    ClickRow(Find<cQZTListboxWidget>(held.mHolder, QStringLiteral("ReridodoList")), 0);
    cSwitchWidget* apply = Find<cSwitchWidget>(held.mHolder, QStringLiteral("ApplyButton"));
    Click(apply);
    cPopupMessage* popup = Find<cPopupMessage>(held.mHolder, QStringLiteral("Set Target RurOdazPopup"));
    Click(Find<cSwitchWidget>(*popup, QStringLiteral("Cancel")));
    QCoreApplication::processEvents();
    surface.DeliverPending();
    QVERIFY(!popup->IsDisplaying());
    QVERIFY(holder.GetForm()->isVisible());
    QVERIFY(apply->isEnabled());
    QCOMPARE(QByteArray(surface.GetDiscoveryObject()->GetTargetReridOdoHostName()), QByteArray("FOH-Rack"));
    QVERIFY(surface.GetParent().mShutDowns.isEmpty());
    Click(apply);
    QVERIFY(popup->IsDisplaying());
}

void tst_SelectTargetForms::choosingASurfaceAndConfirmingRestartsForIt()
{
    cRecordingApplication application;
    application.mTargetSurfaceHostName = QStringLiteral("127.0.0.6");
    cTouchScreenApplicationInterface::SetInstance(&application);
    {
        sHeldForm<cSelectTargetSurfaceFormParent> held(DEFAULT_CONTROL_DATA, nullptr);
        cSelectTargetSurfaceFormParent& holder = *held.mForm;
        held.mHolder.show();
        cQZTListboxWidget* list = Find<cQZTListboxWidget>(held.mHolder, QStringLiteral("SurfaceList"));
        QCOMPARE(Descriptions(*list), (QStringList{"Monitor-Desk", "Side-Desk"}));
        // The surface in force is found by its address.
        QCOMPARE(list->GetSelectedIndex(), 1);
        cSwitchWidget* apply = Find<cSwitchWidget>(held.mHolder, QStringLiteral("ApplyButton"));
        QVERIFY(!apply->isEnabled());

        ClickRow(list, 0);
        QVERIFY(apply->isEnabled());
        Click(apply);
        cPopupMessage* popup = Find<cPopupMessage>(held.mHolder, QStringLiteral("Set target SurfacePopup"));
        QVERIFY(popup != nullptr);
        Click(Find<cSwitchWidget>(*popup, QStringLiteral("OK")));
        QVERIFY(application.mSetTargets.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(application.mSetTargets, QStringList{"Monitor-Desk"});
    }
    cTouchScreenApplicationInterface::SetInstance(nullptr);
}

CZ_TEST_MAIN(tst_SelectTargetForms)
#include "tst_SelectTargetForms.moc"
