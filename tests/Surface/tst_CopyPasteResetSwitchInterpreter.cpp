#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <map>
#include <memory>
#include <string>

namespace
{
using cInterpreter = cCopyPasteResetSwitchInterpreter;

// The bank switcher manager as far as the interpreter sees it: its selected
// channel, given to a new subscriber at once.
class cSelectedChannelSource : public cTestControl
{
public:
    cSelectedChannelSource() : cTestControl("Bank Switcher Manager", 36) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD) override
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 3);
        mReplyMessage.SetDataBufferUBYTE(MONO_AUX_CHANNEL, 0);
        mReplyMessage.SetDataBufferUBYTE(3, 1);
        mReplyMessage.SetDataBufferUBYTE(5, 2);
        SyscallSendMessage(mReplyMessage);
    }
};
} // namespace

class tst_CopyPasteResetSwitchInterpreter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void heldTaskKeyIsAnnouncedAndOthersAreIgnored();
    void stripKeysBecomeRequestsOfTheHeldTask_data();
    void stripKeysBecomeRequestsOfTheHeldTask();
    void stripKeyWithoutATaskSendsNothing();
    void selectedChannelArrivesWithTheLink();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();

private:
    void Settle();
    cTestControl* Control(const char* name) { return mControls.at(name).get(); }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::map<std::string, std::unique_ptr<cTestControl>> mControls;
    std::unique_ptr<cSelectedChannelSource> mBankSwitcherManager;
    std::unique_ptr<cInterpreter> mInterpreter;
};

void tst_CopyPasteResetSwitchInterpreter::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mHardware->SetUnitType(UNIT_TYPE_KS3);
    for (const char* name : {"Surface Switch Manager", "Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                             "Channel Right Bank Switcher", "Copy Paste Reset Manager", "Touch Screen"})
    {
        mControls[name] = std::make_unique<cTestControl>(name, 0x20);
    }
    mBankSwitcherManager = std::make_unique<cSelectedChannelSource>();
    mInterpreter = std::make_unique<cInterpreter>(mHardware.get());
    Settle();
    Control("Touch Screen")->Subscribe(*mInterpreter, cInterpreter::TASK_PENDING_METHOD, false);
    mRouter->DeliverPending();
}

void tst_CopyPasteResetSwitchInterpreter::cleanup()
{
    mInterpreter.reset();
    mBankSwitcherManager.reset();
    mControls.clear();
    mHardware.reset();
    mTraces.reset();
    mRouter.reset();
}

// Delivers until the builder has made every queued link.
void tst_CopyPasteResetSwitchInterpreter::Settle()
{
    for (int pass = 0; pass < 100; ++pass)
    {
        mRouter->DeliverPending();
        if (mRouter->Buffered() == 0 && !gSystemBuilder->IsBusy())
        {
            return;
        }
    }
    QFAIL("the builder did not settle");
}

void tst_CopyPasteResetSwitchInterpreter::heldTaskKeyIsAnnouncedAndOthersAreIgnored()
{
    cTestControl* keys = Control("Surface Switch Manager");
    cTestControl* screen = Control("Touch Screen");
    keys->Press(0x1003, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(screen->Received(cInterpreter::TASK_PENDING_METHOD), QVector<QByteArray>{Bytes({PASTE_TASK})});

    // Copy pressed and released meanwhile changes nothing.
    keys->Press(0x1002, Bytes({1}));
    keys->Press(0x1002, Bytes({0}));
    Control("Channel Left Bank Switcher")->Press(0x1000, Bytes({1, 2}));
    mRouter->DeliverPending();
    QCOMPARE(Control("Copy Paste Reset Manager")->Received(0x1001), QVector<QByteArray>{Bytes({1, 1, 2})});
    QVERIFY(Control("Copy Paste Reset Manager")->Received(0x1000).isEmpty());
    QCOMPARE(screen->Received(cInterpreter::TASK_PENDING_METHOD).size(), 1);
    QCOMPARE(mInterpreter->GetPendingTask(), PASTE_TASK);

    keys->Press(0x1003, Bytes({0}));
    mRouter->DeliverPending();
    QCOMPARE(screen->Last(cInterpreter::TASK_PENDING_METHOD), Bytes({NO_TASK}));
    keys->Press(0x1002, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(screen->Last(cInterpreter::TASK_PENDING_METHOD), Bytes({COPY_TASK}));
}

void tst_CopyPasteResetSwitchInterpreter::stripKeysBecomeRequestsOfTheHeldTask_data()
{
    QTest::addColumn<int>("taskKey");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<int>("stripKey");
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("copy, Sel on the left")
        << 0x1002 << "Channel Left Bank Switcher" << 0x1000 << 0x1000 << Bytes({CHANNEL_TARGET, INPUT_CHANNEL, 2});
    QTest::newRow("paste, Mix in the middle") << 0x1003 << "Channel Middle Bank Switcher" << 0x1003 << 0x1001
                                              << Bytes({MIX_ASSIGNMENTS_TARGET, INPUT_CHANNEL, 2});
    QTest::newRow("reset, Mix on the right") << 0x1004 << "Channel Right Bank Switcher" << 0x1003 << 0x1002
                                             << Bytes({MIX_ASSIGNMENTS_TARGET, INPUT_CHANNEL, 2});
}

void tst_CopyPasteResetSwitchInterpreter::stripKeysBecomeRequestsOfTheHeldTask()
{
    QFETCH(int, taskKey);
    QFETCH(QString, bank);
    QFETCH(int, stripKey);
    QFETCH(int, request);
    QFETCH(QByteArray, data);
    Control("Surface Switch Manager")->Press(UWORD(taskKey), Bytes({1}));
    mRouter->DeliverPending();
    // The task stays held for several strips.
    for (int press = 0; press < 2; ++press)
    {
        Control(bank.toLatin1().constData())->Press(UWORD(stripKey), Bytes({INPUT_CHANNEL, 2}));
    }
    mRouter->DeliverPending();
    QCOMPARE(Control("Copy Paste Reset Manager")->Received(UWORD(request)), (QVector<QByteArray>{data, data}));

    // A task from the touch screen's own list goes the same way.
    Control("Touch Screen")
        ->Send(*mInterpreter, cInterpreter::CUSTOM_TASK_METHOD, Bytes({HPF_TARGET, INPUT_CHANNEL, 7}));
    mRouter->DeliverPending();
    QCOMPARE(Control("Copy Paste Reset Manager")->Last(UWORD(request)), Bytes({HPF_TARGET, INPUT_CHANNEL, 7}));
}

void tst_CopyPasteResetSwitchInterpreter::stripKeyWithoutATaskSendsNothing()
{
    Control("Channel Left Bank Switcher")->Press(0x1000, Bytes({INPUT_CHANNEL, 4}));
    Control("Touch Screen")
        ->Send(*mInterpreter, cInterpreter::CUSTOM_TASK_METHOD, Bytes({HPF_TARGET, INPUT_CHANNEL, 7}));
    Control("Surface Switch Manager")->Press(0x1004, Bytes({1}));
    Control("Channel Left Bank Switcher")->Press(0x1000, Bytes({INPUT_CHANNEL, 5}));
    mRouter->DeliverPending();
    cTestControl* manager = Control("Copy Paste Reset Manager");
    QCOMPARE(manager->mReceived.size(), 1);
    QCOMPARE(manager->Last(0x1002), Bytes({CHANNEL_TARGET, INPUT_CHANNEL, 5}));
}

void tst_CopyPasteResetSwitchInterpreter::selectedChannelArrivesWithTheLink()
{
    QCOMPARE(mInterpreter->GetSelectedChannel(), sChannelStripKey(MONO_AUX_CHANNEL, 3));
    mBankSwitcherManager->Press(0x1005, Bytes({INPUT_CHANNEL, 9, 9}));
    mRouter->DeliverPending();
    QCOMPARE(mInterpreter->GetSelectedChannel(), sChannelStripKey(INPUT_CHANNEL, 9));
}

void tst_CopyPasteResetSwitchInterpreter::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("held task key without its state") << 0x1003 << QByteArray();
    QTest::newRow("Sel key of one byte") << 0x1015 << Bytes({1});
    QTest::newRow("custom task of two bytes") << 0x101A << Bytes({1, 1});
    QTest::newRow("selected channel of one byte") << 0x1017 << Bytes({1});
}

void tst_CopyPasteResetSwitchInterpreter::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    // Copy is held, so its interpreter parameter is 0x1003.
    Control("Surface Switch Manager")->Press(0x1002, Bytes({1}));
    Control("Touch Screen")->Send(*mInterpreter, UWORD(method), data);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QVERIFY(Control("Copy Paste Reset Manager")->mReceived.isEmpty());
    QCOMPARE(mInterpreter->GetPendingTask(), COPY_TASK);
    QCOMPARE(mInterpreter->GetSelectedChannel(), sChannelStripKey(MONO_AUX_CHANNEL, 3));
}

CZ_TEST_GUILESS_MAIN(tst_CopyPasteResetSwitchInterpreter)
#include "tst_CopyPasteResetSwitchInterpreter.moc"
