#include "QtGUIComponents/Widgets/ComboBoxSwitchDriverQObject.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/ListboxCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListboxSwitchDriverQObject.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/TextListItem.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TestExternalControllerManager.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
void Fill(cListboxWidget* List, int Count)
{
    QList<cAbstractListItem*> items;
    for (int i = 0; i < Count; ++i)
    {
        items.append(new cTextListItem(nullptr, QStringLiteral("Entry %1").arg(i)));
    }
    List->AddItems(items);
}

void FillCombo(cComboBoxWidget* Combo, int Count)
{
    for (int i = 0; i < Count; ++i)
    {
        Combo->addItem(QStringLiteral("Entry %1").arg(i));
    }
}

template <class tDriver, class tWidget>
std::unique_ptr<tDriver> Make(tWidget* Widget, cExternalControllerManagerBase* Manager)
{
    cSyscallLocker lock;
    auto driver = std::make_unique<tDriver>(Widget, "Test List", Manager);
    driver->setParent(nullptr);
    return driver;
}

template <class tDriver> void Drop(std::unique_ptr<tDriver>& Driver)
{
    cSyscallLocker lock;
    Driver.reset();
}
} // namespace

class tst_ListDrivers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoEntrySwitchListNeeds86StepsAndOneBack();
    void switchListStepsPerEntry_data();
    void switchListStepsPerEntry();
    void switchValueBeyondTheListSelectsTheLast_data();
    void switchValueBeyondTheListSelectsTheLast();
    void switchListFollowsTheUsersPick();
    void switchListIgnoresDeltasWhenEmpty();
    void comboTakesTheIndexOnTheGuiThread();
    void comboTakesTheEncoderWhileOpen();
    void deltaListStepsThroughTheEntries_data();
    void deltaListStepsThroughTheEntries();
    void deltaListStopsAtTheTop();
    void deltaListValueFollowsThePosition();
    void listHandsTheEncoderOverOnItsDeltaParameter_data();
    void listHandsTheEncoderOverOnItsDeltaParameter();
    void wrapperCreatesItsTypeAndLinksBothWays_data();
    void wrapperCreatesItsTypeAndLinksBothWays();
    void wrapperDropsItsDriverWithTheList();

private:
    void Tick();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cControlProbe> mProbe;
};

void tst_ListDrivers::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mProbe = std::make_unique<cControlProbe>("Control Surface Processing TFT Rotary");
}

void tst_ListDrivers::cleanup()
{
    mProbe.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_ListDrivers::Tick()
{
    gRegistryRouter->RegistryTick();
    mRouter->DeliverPending();
}

void tst_ListDrivers::twoEntrySwitchListNeeds86StepsAndOneBack()
{
    cListboxWidget list;
    Fill(&list, 2);
    list.SetIndex(0, true);
    auto driver = Make<cListboxSwitchDriverQObject>(&list, nullptr);
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    for (int step = 1; step <= 85; ++step)
    {
        mProbe->Send(handle, 0x1001, Word(1));
    }
    mRouter->DeliverPending();
    QCOMPARE(list.GetSelectedIndex(), 0);
    mProbe->Send(handle, 0x1001, Word(1));
    mRouter->DeliverPending();
    QCOMPARE(list.GetSelectedIndex(), 1);
    QCOMPARE(driver->ReadSwitch(), UBYTE(1));
    mProbe->Send(handle, 0x1001, Word(UWORD(-1)));
    mRouter->DeliverPending();
    QCOMPARE(list.GetSelectedIndex(), 0);
    Drop(driver);
}

void tst_ListDrivers::switchListStepsPerEntry_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("index");
    QTest::newRow("one entry") << 1 << 5 << 0;
    QTest::newRow("10 entries") << 10 << 10 << 1;
    // Up to 86 entries one step moves 3 * (n - 1) of an entry's 256 units.
    QTest::newRow("86 entries") << 86 << 3 << 2;
    QTest::newRow("87 entries") << 87 << 3 << 3;
    QTest::newRow("100 entries") << 100 << 7 << 7;
    QTest::newRow("300 entries") << 300 << 300 << 255;
}

void tst_ListDrivers::switchListStepsPerEntry()
{
    QFETCH(int, entries);
    QFETCH(int, steps);
    QFETCH(int, index);
    cListboxWidget list;
    Fill(&list, entries);
    list.SetIndex(0, true);
    auto driver = Make<cListboxSwitchDriverQObject>(&list, nullptr);
    for (int step = 0; step < steps; ++step)
    {
        driver->WriteSwitchDelta(1);
    }
    QCOMPARE(list.GetSelectedIndex(), index);
    Drop(driver);
}

void tst_ListDrivers::switchValueBeyondTheListSelectsTheLast_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("inside") << 5 << 3 << 3;
    QTest::newRow("at the count") << 5 << 5 << 4;
    QTest::newRow("far beyond") << 5 << 255 << 4;
    QTest::newRow("no entries") << 0 << 2 << -1;
}

void tst_ListDrivers::switchValueBeyondTheListSelectsTheLast()
{
    QFETCH(int, entries);
    QFETCH(int, value);
    QFETCH(int, index);
    cListboxWidget list;
    Fill(&list, entries);
    auto driver = Make<cListboxSwitchDriverQObject>(&list, nullptr);
    mProbe->Send(driver->GetAudioObject()->GetHandle(), 0x1000, Byte(UBYTE(value)));
    mRouter->DeliverPending();
    QCOMPARE(list.GetSelectedIndex(), index);
    QCOMPARE(driver->GetAccumulator(), UWORD(driver->ReadSwitch() * 256));
    Drop(driver);
}

void tst_ListDrivers::switchListFollowsTheUsersPick()
{
    cListboxWidget list;
    list.resize(100, 300);
    Fill(&list, 5);
    auto driver = Make<cListboxSwitchDriverQObject>(&list, nullptr);
    mProbe->Subscribe(driver->GetAudioObject()->GetHandle(), 0x1000, 0x1000, false);
    mRouter->DeliverPending();
    Tick();
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(10, 3 * cListboxWidget::ROW_HEIGHT + 5));
    QCOMPARE(list.GetSelectedIndex(), 3);
    QCOMPARE(driver->ReadSwitch(), UBYTE(3));
    QCOMPARE(driver->GetAccumulator(), UWORD(3 * 256));
    Tick();
    const auto received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].mData, Byte(3));
    Drop(driver);
}

void tst_ListDrivers::switchListIgnoresDeltasWhenEmpty()
{
    cListboxWidget list;
    auto driver = Make<cListboxSwitchDriverQObject>(&list, nullptr);
    driver->WriteSwitchDelta(100);
    driver->WriteSwitchDelta(-100);
    QCOMPARE(list.GetSelectedIndex(), -1);
    QCOMPARE(driver->GetAccumulator(), UWORD(0));
    Drop(driver);
}

void tst_ListDrivers::comboTakesTheIndexOnTheGuiThread()
{
    cComboBoxWidget combo;
    FillCombo(&combo, 4);
    combo.setCurrentIndex(0);
    auto driver = Make<cComboBoxSwitchDriverQObject>(&combo, nullptr);
    QCOMPARE(combo.objectName(), QStringLiteral("Test List"));
    mProbe->Send(driver->GetAudioObject()->GetHandle(), 0x1000, Byte(9));
    mRouter->DeliverPending();
    QCOMPARE(driver->ReadSwitch(), UBYTE(3));
    // Handed over queued: the dispatcher thread never touches the combo box.
    QCOMPARE(combo.currentIndex(), 0);
    QTRY_COMPARE(combo.currentIndex(), 3);
    combo.setCurrentIndex(1);
    QCOMPARE(driver->ReadSwitch(), UBYTE(1));
    QCOMPARE(driver->GetAccumulator(), UWORD(256));
    Drop(driver);
}

void tst_ListDrivers::comboTakesTheEncoderWhileOpen()
{
    cTestExternalControllerManager manager;
    cComboBoxWidget combo;
    FillCombo(&combo, 3);
    auto driver = Make<cComboBoxSwitchDriverQObject>(&combo, &manager);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QCOMPARE(manager.GetCurrentWidget(), &combo);
    QVERIFY(combo.IsConnectedToExternalControl());
    QCOMPARE(mBuilder->Links(), QStringList{Describe("Test List", 0x1001, cTestExternalControllerManager::ENCODER_NAME,
                                                     0x1004, false, true, false)});
    combo.hidePopup();
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    QVERIFY(!combo.IsConnectedToExternalControl());
    Drop(driver);
}

void tst_ListDrivers::deltaListStepsThroughTheEntries_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("index");
    QTest::newRow("one entry ignores") << 1 << 5 << 3 << 0;
    QTest::newRow("20 entries, five steps") << 20 << 1 << 5 << 0;
    QTest::newRow("20 entries, six steps") << 20 << 1 << 6 << 1;
    QTest::newRow("5 entries, nine steps") << 5 << 1 << 9 << 0;
    QTest::newRow("5 entries, ten steps") << 5 << 1 << 10 << 1;
    QTest::newRow("200 entries, +3") << 200 << 3 << 1 << 3;
    QTest::newRow("200 entries, +1") << 200 << 1 << 1 << 1;
}

void tst_ListDrivers::deltaListStepsThroughTheEntries()
{
    QFETCH(int, entries);
    QFETCH(int, delta);
    QFETCH(int, times);
    QFETCH(int, index);
    cListboxWidget list;
    Fill(&list, entries);
    list.SetIndex(0, true);
    auto driver = Make<cListboxCCDeltaDriverQObject>(&list, nullptr);
    const UWORD handle = driver->GetAudioObject()->GetHandle();
    for (int i = 0; i < times; ++i)
    {
        mProbe->Send(handle, 0x1004, Word(UWORD(delta)));
    }
    mRouter->DeliverPending();
    QCOMPARE(list.GetSelectedIndex(), index);
    for (int i = 0; i < times; ++i)
    {
        mProbe->Send(handle, 0x1004, Word(UWORD(-delta)));
    }
    mRouter->DeliverPending();
    QCOMPARE(list.GetSelectedIndex(), 0);
    Drop(driver);
}

void tst_ListDrivers::deltaListStopsAtTheTop()
{
    cListboxWidget list;
    Fill(&list, 200);
    list.SetIndex(199, true);
    auto driver = Make<cListboxCCDeltaDriverQObject>(&list, nullptr);
    QCOMPARE(driver->ReadControllerValue(), UWORD(65535));
    driver->WriteControllerDelta(30);
    QCOMPARE(driver->ReadControllerValue(), UWORD(65535));
    QCOMPARE(list.GetSelectedIndex(), 199);
    // Three entries' worth down from the top lands just past the third entry's
    // edge, and a list position selects the entry at or above it.
    driver->WriteControllerDelta(-3);
    QCOMPARE(list.GetSelectedIndex(), 197);
    Drop(driver);
}

void tst_ListDrivers::deltaListValueFollowsThePosition()
{
    cListboxWidget list;
    Fill(&list, 5);
    auto driver = Make<cListboxCCDeltaDriverQObject>(&list, nullptr);
    driver->WriteControllerValue(0x8000);
    QCOMPARE(list.GetSelectedIndex(), 3);
    QCOMPARE(driver->ReadControllerValue(), UWORD(0x8000));
    QCOMPARE(driver->ReadControllerTouched(), UBYTE(0));
    Drop(driver);
}

void tst_ListDrivers::listHandsTheEncoderOverOnItsDeltaParameter_data()
{
    QTest::addColumn<bool>("switchType");
    QTest::addColumn<int>("parameter");
    QTest::newRow("switch") << true << 0x1001;
    QTest::newRow("controller") << false << 0x1004;
}

void tst_ListDrivers::listHandsTheEncoderOverOnItsDeltaParameter()
{
    QFETCH(bool, switchType);
    QFETCH(int, parameter);
    cTestExternalControllerManager manager;
    cListboxWidget list(cUserControl::CREATION_FLAG_EXTERNAL_CONTROL);
    list.resize(100, 300);
    Fill(&list, 3);
    {
        cListboxControlDriverWrapper wrapper(&list, "Test List", &manager,
                                             switchType ? cListboxControlDriverWrapper::LISTBOX_SWITCH
                                                        : cListboxControlDriverWrapper::LISTBOX_CC_DELTA);
        QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(manager.GetCurrentWidget(), &list);
        QVERIFY(list.IsControlConnected());
        QCOMPARE(mBuilder->Links(),
                 QStringList{Describe("Test List", UWORD(parameter), cTestExternalControllerManager::ENCODER_NAME,
                                      0x1004, false, true, false)});
    }
    // The driver went while the list held the encoder: the manager forgot it.
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    QCOMPARE(mBuilder->mCommands.size(), 1);
}

void tst_ListDrivers::wrapperCreatesItsTypeAndLinksBothWays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("switch") << int(cListboxControlDriverWrapper::LISTBOX_SWITCH)
                            << QStringList{Describe("Input Source", 0x1003, "Test List", 0x1000, true, true, false)};
    QTest::newRow("controller") << int(cListboxControlDriverWrapper::LISTBOX_CC_DELTA)
                                << QStringList{
                                       Describe("Input Source", 0x1003, "Test List", 0x1000, true, true, false)};
    QTest::newRow("unknown") << 5 << QStringList{};
}

void tst_ListDrivers::wrapperCreatesItsTypeAndLinksBothWays()
{
    QFETCH(int, type);
    QFETCH(QStringList, links);
    cListboxWidget list;
    Fill(&list, 5);
    cListboxControlDriverWrapper wrapper(&list, "Test List", nullptr, cListboxControlDriverWrapper::eListboxType(type));
    wrapper.Link("Input Source", 0x1003, 0);
    QCOMPARE(mBuilder->Links(), links);
    wrapper.PostValue(type == cListboxControlDriverWrapper::LISTBOX_CC_DELTA ? 0xFFFF : 2);
    mRouter->DeliverPending();
    const int expected = type == cListboxControlDriverWrapper::LISTBOX_SWITCH     ? 2
                         : type == cListboxControlDriverWrapper::LISTBOX_CC_DELTA ? 4
                                                                                  : -1;
    QCOMPARE(list.GetSelectedIndex(), expected);
}

void tst_ListDrivers::wrapperDropsItsDriverWithTheList()
{
    auto* list = new cListboxWidget;
    new cListboxControlDriverWrapper(list, "Test List", nullptr, cListboxControlDriverWrapper::LISTBOX_SWITCH);
    QVERIFY(gRegistryRouter->FindLocalObject("Test List") != nullptr);
    delete list;
    QCOMPARE(gRegistryRouter->FindLocalObject("Test List"), nullptr);
}

CZ_TEST_MAIN(tst_ListDrivers)
#include "tst_ListDrivers.moc"
