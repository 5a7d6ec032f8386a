#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/InsertDriver.h"
#include "ReridOdo/Core/InsertIntermediate.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// The shared lookup is built during static start-up, so it is read on first use.
ULONG Muted()
{
    return COEFF_LOOKUP.GetCoeffS3d24(-16384, false) & 0xFFFFFFF0;
}
} // namespace

class tst_InsertNetObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void assignedInsertMutesThenTakesItsLevelOnTheFourthTick();
    void levelsAndBypassWriteTheirWords_data();
    void levelsAndBypassWriteTheirWords();
    void fixedLevelDrivesTheDigitalLevelWhateverIsStored();
    void assignedParameterIsRefusedByMessage();
    void assignOnlyInformsWhenTheFlagChanges();
    void bypassWithItsValueIsPassedOnWithoutASwitch();
    void resetInformsOnlyWhenSomethingMoves();
    void statusVersionsAndRefusals_data();
    void statusVersionsAndRefusals();
    void trackingRepliesFailUntilAChange();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void storedSettingSurvivesARestart();
    void proxyCarriesBypassAndLevelToTheSecondInsertOnly();
    void proxyOfAMissingInsertShowsTheBuildersTrace();

private:
    // Channel 3's insert 1: send, return and direct path.
    static constexpr int BASE = 3 * 128;
    static constexpr int SEND = BASE + 116;
    static constexpr int RETURN = BASE + 61;
    static constexpr int THROUGH = BASE + 62;
    static constexpr long long IMAGE_SIZE = 1 << 16;

    cInsertNetObject* Create();
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    void Tick(int count);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cInsertDriver> mDriver;
};

void tst_InsertNetObject::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe = std::make_unique<cInputProcessorProbe>();
    mView = std::make_unique<cMessageRecorder>("View");
}

void tst_InsertNetObject::cleanup()
{
    mDriver.reset();
    mView.reset();
    mProbe.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cInsertNetObject* tst_InsertNetObject::Create()
{
    mDriver = std::make_unique<cInsertDriver>("Insert 1, Input Channel 04", *mStorage, mProbe->Processor(), SEND,
                                              RETURN, THROUGH, false);
    mRouter->DeliverPending();
    // The stored setting reaches the hardware four ticks after start-up.
    Tick(4);
    mProbe->Clear();
    return mDriver->GetInsert();
}

void tst_InsertNetObject::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mView->Send(target, method, data);
    mRouter->DeliverPending();
}

void tst_InsertNetObject::Tick(int count)
{
    for (int i = 0; i < count; ++i)
    {
        mDriver->GetInsert()->ActionTick();
    }
}

void tst_InsertNetObject::assignedInsertMutesThenTakesItsLevelOnTheFourthTick()
{
    cInsertNetObject* insert = Create();
    mDriver->AssignInsert(true, false);
    Tick(1);
    QCOMPARE(mProbe->At(RETURN), QVector<ULONG>{Muted()});
    QCOMPARE(mProbe->At(THROUGH), QVector<ULONG>{Muted()});
    Tick(2);
    QCOMPARE(mProbe->Writes().size(), 2);
    Tick(1);
    QCOMPARE(mProbe->At(RETURN), (QVector<ULONG>{Muted(), 0x04000000}));
    QCOMPARE(mProbe->At(SEND), QVector<ULONG>{0x40000000});
    QCOMPARE(mProbe->At(THROUGH), (QVector<ULONG>{Muted(), 0}));
    QVERIFY(insert->IsAssigned());
    // Nothing more until the next change.
    mProbe->Clear();
    Tick(5);
    QVERIFY(mProbe->Writes().isEmpty());
}

void tst_InsertNetObject::levelsAndBypassWriteTheirWords_data()
{
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<int>("bypass");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<ULONG>>("words"); // return, send, through as last written; 1 for none
    QTest::newRow("digital") << true << 0 << 0 << QVector<ULONG>{0x04000000, 0x40000000, 0};
    QTest::newRow("analogue") << true << 0 << 1 << QVector<ULONG>{0x02763B30, 0x40000000, 0};
    QTest::newRow("-10 dBV") << true << 0 << 2 << QVector<ULONG>{0x09D8ECD0, 0x107A2130, 0};
    QTest::newRow("unknown mode") << true << 0 << 3 << QVector<ULONG>{Muted(), 1, 0};
    QTest::newRow("bypassed keeps the send") << true << 1 << 0 << QVector<ULONG>{0, 0x40000000, 0x10000000};
    QTest::newRow("bypassed at -10 dBV") << true << 1 << 2 << QVector<ULONG>{0, 0x107A2130, 0x10000000};
    QTest::newRow("unassigned") << false << 0 << 1 << QVector<ULONG>{0, 0x40000000, 0x10000000};
}

void tst_InsertNetObject::levelsAndBypassWriteTheirWords()
{
    QFETCH(bool, assigned);
    QFETCH(int, bypass);
    QFETCH(int, mode);
    QFETCH(QVector<ULONG>, words);
    cInsertNetObject* insert = Create();
    mDriver->AssignInsert(assigned, false);
    Send(*insert, cInsertNetObject::M_BYPASS, Byte(bypass));
    Send(*insert, cInsertNetObject::M_LEVEL_MODE, Byte(mode));
    Tick(4);
    QCOMPARE(mProbe->At(RETURN).last(), words[0]);
    if (words[1] == 1)
    {
        QVERIFY(mProbe->At(SEND).isEmpty());
    }
    else
    {
        QCOMPARE(mProbe->At(SEND).last(), words[1]);
    }
    QCOMPARE(mProbe->At(THROUGH).last(), words[2]);
    QCOMPARE(insert->GetLevelMode(), eInsertLevelMode(mode));
}

void tst_InsertNetObject::fixedLevelDrivesTheDigitalLevelWhateverIsStored()
{
    cInsertNetObject* insert = Create();
    Send(*insert, cInsertNetObject::M_LEVEL_MODE, Byte(2));
    mDriver->AssignInsert(true, true);
    Tick(4);
    QCOMPARE(mProbe->At(RETURN).last(), ULONG(0x04000000));
    QCOMPARE(mProbe->At(SEND).last(), ULONG(0x40000000));
    mView->Subscribe(*insert, cInsertNetObject::M_LEVEL_MODE);
    mRouter->DeliverPending();
    QCOMPARE(mView->Received(cInsertNetObject::M_LEVEL_MODE), QVector<QByteArray>{Byte(2)});
    // Only the fixed level changing still switches.
    mProbe->Clear();
    mDriver->AssignInsert(true, false);
    Tick(4);
    QCOMPARE(mProbe->At(RETURN).last(), ULONG(0x09D8ECD0));
}

void tst_InsertNetObject::assignedParameterIsRefusedByMessage()
{
    cInsertNetObject* insert = Create();
    cMessageRecorder other("Other");
    other.Subscribe(*insert, cInsertNetObject::M_ASSIGNED, false);
    mRouter->DeliverPending();
    Send(*insert, cInsertNetObject::M_ASSIGNED, Byte(1));
    Tick(4);
    QVERIFY(!insert->IsAssigned());
    QVERIFY(mProbe->Writes().isEmpty());
    QVERIFY(other.Received(cInsertNetObject::M_ASSIGNED).isEmpty());
    QCOMPARE(mTraces->CountErrors("Insert needs to be assigned via the channel mapper"), 1);
}

void tst_InsertNetObject::assignOnlyInformsWhenTheFlagChanges()
{
    cInsertNetObject* insert = Create();
    mView->Subscribe(*insert, cInsertNetObject::M_ASSIGNED, false);
    mRouter->DeliverPending();
    mDriver->AssignInsert(true, false);
    mRouter->DeliverPending();
    Tick(4);
    mProbe->Clear();
    mDriver->AssignInsert(true, false);
    mRouter->DeliverPending();
    Tick(4);
    QCOMPARE(mView->Received(cInsertNetObject::M_ASSIGNED), QVector<QByteArray>{Byte(1)});
    QVERIFY(mProbe->Writes().isEmpty());
}

void tst_InsertNetObject::bypassWithItsValueIsPassedOnWithoutASwitch()
{
    cInsertNetObject* insert = Create();
    cMessageRecorder other("Other");
    other.Subscribe(*insert, cInsertNetObject::M_BYPASS, false);
    mView->Subscribe(*insert, cInsertNetObject::M_BYPASS, false);
    mRouter->DeliverPending();
    Send(*insert, cInsertNetObject::M_BYPASS, Byte(0));
    Tick(4);
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(other.Received(cInsertNetObject::M_BYPASS), QVector<QByteArray>{Byte(0)});
    // The sender does not hear its own value back.
    QVERIFY(mView->Received(cInsertNetObject::M_BYPASS).isEmpty());
}

void tst_InsertNetObject::resetInformsOnlyWhenSomethingMoves()
{
    cInsertNetObject* insert = Create();
    mView->Subscribe(*insert, cInsertNetObject::M_BYPASS, false);
    mView->Subscribe(*insert, cInsertNetObject::M_LEVEL_MODE, false);
    mRouter->DeliverPending();
    mDriver->Reset();
    mRouter->DeliverPending();
    QVERIFY(mView->mReceived.isEmpty());
    cMessageRecorder sender("Sender");
    sender.Send(*insert, cInsertNetObject::M_LEVEL_MODE, Byte(1));
    mRouter->DeliverPending();
    mView->mReceived.clear();
    mDriver->Reset();
    mRouter->DeliverPending();
    QCOMPARE(mView->mReceived.size(), 2);
    QCOMPARE(mView->mReceived[0].mMethod, cInsertNetObject::M_BYPASS);
    QCOMPARE(mView->mReceived[1].mMethod, cInsertNetObject::M_LEVEL_MODE);
    QCOMPARE(insert->GetLevelMode(), INSERT_LEVEL_DIGITAL);
}

void tst_InsertNetObject::statusVersionsAndRefusals_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<QString>("trace");
    QTest::newRow("version 2") << QByteArray("\x02\x01\x01", 3) << 1 << true << QString();
    QTest::newRow("version 1 digital") << QByteArray("\x01\x00\x01", 3) << 0 << false << QString();
    QTest::newRow("version 1 -10 dBV") << QByteArray("\x01\x00\x00", 3) << 2 << false << QString();
    QTest::newRow("version 3") << QByteArray("\x03\x01\x01", 3) << 0 << false << "insert version mismatch 3";
    QTest::newRow("short") << QByteArray("\x02\x01", 2) << 0 << false << "Short parameter message dropped";
}

void tst_InsertNetObject::statusVersionsAndRefusals()
{
    QFETCH(QByteArray, status);
    QFETCH(int, mode);
    QFETCH(bool, bypass);
    QFETCH(QString, trace);
    cInsertNetObject* insert = Create();
    Send(*insert, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(int(insert->GetLevelMode()), mode);
    QCOMPARE(insert->GetBypass(), bypass);
    QCOMPARE(mTraces->Errors().size(), trace.isEmpty() ? 0 : 1);
    if (!trace.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }
    Send(*insert, M_ALL_GET_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> replies = mView->Received(M_REPLY_OK);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0], QByteArray(1, '\2') + Byte(bypass ? 1 : 0) + Byte(mode));
}

void tst_InsertNetObject::trackingRepliesFailUntilAChange()
{
    cInsertNetObject* insert = Create();
    Send(*insert, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*insert, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_FAIL).size(), 1);
    QVERIFY(mView->Received(M_REPLY_OK).isEmpty());
    Send(*insert, cInsertNetObject::M_BYPASS, Byte(1));
    Send(*insert, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray("\x02\x01\x00", 3)});
    // A recall-safe insert ignores a guarded status write.
    mDriver->SetRecallFilter(true);
    Send(*insert, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, QByteArray("\x02\x00\x02", 3));
    QVERIFY(insert->GetBypass());
}

void tst_InsertNetObject::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("bypass") << int(cInsertNetObject::M_BYPASS);
    QTest::newRow("level mode") << int(cInsertNetObject::M_LEVEL_MODE);
}

void tst_InsertNetObject::shortMessagesAreDropped()
{
    QFETCH(int, method);
    cInsertNetObject* insert = Create();
    cMessageRecorder other("Other");
    other.Subscribe(*insert, UWORD(method), false);
    mRouter->DeliverPending();
    Send(*insert, UWORD(method), QByteArray());
    Tick(4);
    QVERIFY(mProbe->Writes().isEmpty());
    QVERIFY(other.mReceived.isEmpty());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
}

void tst_InsertNetObject::storedSettingSurvivesARestart()
{
    cInsertNetObject* insert = Create();
    Send(*insert, cInsertNetObject::M_BYPASS, Byte(1));
    Send(*insert, cInsertNetObject::M_LEVEL_MODE, Byte(2));
    mDriver.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mDriver = std::make_unique<cInsertDriver>("Insert 1, Input Channel 04", *mStorage, mProbe->Processor(), SEND,
                                              RETURN, THROUGH, false);
    QVERIFY(mDriver->GetInsert()->GetBypass());
    QCOMPARE(mDriver->GetInsert()->GetLevelMode(), INSERT_LEVEL_MINUS_10_DBV);
    mProbe->Clear();
    Tick(4);
    QCOMPARE(mProbe->At(SEND), QVector<ULONG>{0x107A2130});
    QCOMPARE(mProbe->At(THROUGH).last(), ULONG(0x10000000));
}

void tst_InsertNetObject::proxyCarriesBypassAndLevelToTheSecondInsertOnly()
{
    Create();
    cInsertDriver right("Insert 1, Input Channel 05", *mStorage, mProbe->Processor(), SEND + 128, RETURN + 128,
                        THROUGH + 128, false);
    cInsertIntermediate proxy("Insert 1, Input Channel 04 - Intermediate", "Insert 1, Input Channel 04",
                              "Insert 1, Input Channel 05");
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(mTraces->Errors(), QStringList());
    mDriver->AssignInsert(true, false);
    mRouter->DeliverPending();
    QVERIFY(proxy.IsAssigned());
    QVERIFY(!right.GetInsert()->IsAssigned());
    Send(proxy, cInsertIntermediate::M_BYPASS, Byte(1));
    Send(proxy, cInsertIntermediate::M_LEVEL_MODE, Byte(1));
    QVERIFY(mDriver->GetInsert()->GetBypass());
    QVERIFY(right.GetInsert()->GetBypass());
    QCOMPARE(right.GetInsert()->GetLevelMode(), INSERT_LEVEL_ANALOGUE);
    QCOMPARE(proxy.GetLevelMode(), ULONG(1));
    // A late view is synchronised from the proxy.
    cMessageRecorder late("Late");
    late.Subscribe(proxy, cInsertIntermediate::M_ASSIGNED);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(cInsertIntermediate::M_ASSIGNED), QVector<QByteArray>{Byte(1)});
}

void tst_InsertNetObject::proxyOfAMissingInsertShowsTheBuildersTrace()
{
    Create();
    cInsertIntermediate proxy("Insert 1, Input Channel 99 - Intermediate", "Insert 1, Input Channel 99", nullptr);
    QVERIFY(!BuildLinks(*mRouter));
    QCOMPARE(mTraces->CountErrors("Can't find = \"Insert 1, Input Channel 99\""), 1);
}

CZ_TEST_GUILESS_MAIN(tst_InsertNetObject)
#include "tst_InsertNetObject.moc"
