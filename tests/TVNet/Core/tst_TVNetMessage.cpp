#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/TVNetMessagePool.h"

#include "TraceCapture.h"
#include "TestMain.h"

#include <cstring>

class tst_TVNetMessage : public QObject
{
    Q_OBJECT
private slots:
    void freshMessageHasDefaultHeader();
    void valuesAreStoredBigEndian();
    void signedValuesReadBack_data();
    void signedValuesReadBack();
    void growingDiscardsDataShrinkingKeepsIt();
    void assignmentReallocatesOnlyWhenTooSmall();
    void copyHoldsExactlyTheLength();
    void qstringLengthCountsUtf8AndNul_data();
    void qstringLengthCountsUtf8AndNul();
    void stringsRoundTrip();
    void readsPastTheEndGiveZero();
    void writesPastTheEndAreRefused();
    void unterminatedStringReadsAsEmpty();
    void poolsAreChosenByLength_data();
    void poolsAreChosenByLength();
    void resizedMessageReturnsToTheMatchingPool();
    void staticPoolGrowsByItsIncrement();
    void staticPoolAtItsMaximumRefuses();
    void staticPoolChecksItsGrowthSettings();
    void dynamicPoolRefusesOverItsCap();
};

void tst_TVNetMessage::freshMessageHasDefaultHeader()
{
    const cTVNetMessage message;
    QCOMPARE(message.mConnectionId, UWORD(0xFFFF));
    QCOMPARE(message.mDestination, UWORD(0xFFFF));
    QCOMPARE(message.mSource, UWORD(0));
    QCOMPARE(message.mMethod, UWORD(0));
    QCOMPARE(message.GetLength(), UWORD(0));
    QCOMPARE(message.GetBufferSize(), UWORD(0));
}

void tst_TVNetMessage::valuesAreStoredBigEndian()
{
    cTVNetMessage message(12);
    QVERIFY(message.SetDataBufferUWORD(0x1234, 3));
    QCOMPARE(message.GetData()[3], uchar(0x12));
    QCOMPARE(message.GetData()[4], uchar(0x34));
    QVERIFY(message.SetDataBufferULONG(0xA1B2C3D4, 5));
    QCOMPARE(message.GetData()[5], uchar(0xA1));
    QCOMPARE(message.GetData()[8], uchar(0xD4));
    QCOMPARE(message.GetDataBufferULONG(5), ULONG(0xA1B2C3D4));
    QCOMPARE(message.GetDataBufferUWORD(3), UWORD(0x1234));
}

void tst_TVNetMessage::signedValuesReadBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qlonglong>("sbyte");
    QTest::addColumn<qlonglong>("sword");
    QTest::addColumn<qlonglong>("slong");
    QTest::newRow("minus two") << QByteArray("\xFF\xFE\xFF\xFE", 4) << -1LL << -2LL << qlonglong(SLONG(0xFFFEFFFE));
    QTest::newRow("all ones") << QByteArray("\xFF\xFF\xFF\xFF", 4) << -1LL << -1LL << -1LL;
    QTest::newRow("positive") << QByteArray("\x01\x02\x03\x04", 4) << 1LL << 0x0102LL << 0x01020304LL;
}

void tst_TVNetMessage::signedValuesReadBack()
{
    QFETCH(QByteArray, bytes);
    cTVNetMessage message(UWORD(bytes.size()));
    std::memcpy(message.GetData(), bytes.constData(), size_t(bytes.size()));
    QTEST(qlonglong(message.GetDataBufferSBYTE(0)), "sbyte");
    QTEST(qlonglong(message.GetDataBufferSWORD(0)), "sword");
    QTEST(qlonglong(message.GetDataBufferSLONG(0)), "slong");
}

void tst_TVNetMessage::growingDiscardsDataShrinkingKeepsIt()
{
    cTVNetMessage message(4);
    message.SetDataBufferULONG(0x11223344, 0);
    message.SetLength(2);
    QCOMPARE(message.GetBufferSize(), UWORD(4));
    QCOMPARE(message.GetDataBufferUWORD(0), UWORD(0x1122));

    message.SetLength(8);
    QCOMPARE(message.GetBufferSize(), UWORD(8));
    QCOMPARE(message.GetDataBufferULONG(0), ULONG(0));
}

void tst_TVNetMessage::assignmentReallocatesOnlyWhenTooSmall()
{
    cTVNetMessage target(10);
    cTVNetMessage twenty(20);
    twenty.SetDataBufferUWORD(0xBEEF, 18);
    twenty.mMethod = 0x1005;
    target = twenty;
    QCOMPARE(target.GetBufferSize(), UWORD(20));
    QCOMPARE(target.GetLength(), UWORD(20));
    QCOMPARE(target.GetDataBufferUWORD(18), UWORD(0xBEEF));
    QCOMPARE(target.mMethod, UWORD(0x1005));

    cTVNetMessage five(5);
    cTVNetMessage tenBuffer(10);
    tenBuffer = five;
    QCOMPARE(tenBuffer.GetBufferSize(), UWORD(10));
    QCOMPARE(tenBuffer.GetLength(), UWORD(5));
}

void tst_TVNetMessage::copyHoldsExactlyTheLength()
{
    cTVNetMessage original(10);
    original.SetLength(3);
    original.mDestination = 7;
    const cTVNetMessage copy(original);
    QCOMPARE(copy.GetLength(), UWORD(3));
    QCOMPARE(copy.GetBufferSize(), UWORD(3));
    QCOMPARE(copy.mDestination, UWORD(7));
}

void tst_TVNetMessage::qstringLengthCountsUtf8AndNul_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("two-byte letter") << QString::fromUtf8("\xC3\xA9") << 3;
    QTest::newRow("ascii") << QStringLiteral("Mix") << 4;
}

void tst_TVNetMessage::qstringLengthCountsUtf8AndNul()
{
    QFETCH(QString, text);
    QTEST(cTVNetMessage::GetQStringLength(text), "length");
}

void tst_TVNetMessage::stringsRoundTrip()
{
    const QString name = QString::fromUtf8("Kan\xC3\xA4l 1");
    cTVNetMessage message(UWORD(2 + cTVNetMessage::GetQStringLength(name) + 4));
    message.SetDataBufferUWORD(7, 0);
    QVERIFY(message.SetDataBufferQString(name, 2));
    const int next = 2 + cTVNetMessage::GetQStringLength(name);
    QVERIFY(message.SetDataBufferString("abc", next));
    QCOMPARE(QString::fromUtf8(message.GetDataBufferString(2)), name);
    QCOMPARE(QByteArray(message.GetDataBufferString(next)), QByteArray("abc"));
}

void tst_TVNetMessage::readsPastTheEndGiveZero()
{
    // A short request from a peer reads as zeros beyond its end.
    cTVNetMessage message(3);
    message.SetDataBufferUWORD(0xFFFF, 1);
    QCOMPARE(message.GetDataBufferUWORD(2), UWORD(0));
    QCOMPARE(message.GetDataBufferULONG(0), ULONG(0));
    QCOMPARE(message.GetDataBufferUBYTE(3), UBYTE(0));
    QCOMPARE(message.GetDataBufferUBYTE(-1), UBYTE(0));
    QCOMPARE(message.GetDataBufferUBYTE(2), UBYTE(0xFF));
}

void tst_TVNetMessage::writesPastTheEndAreRefused()
{
    cTraceCapture traces;
    cTVNetMessage message(4);
    message.SetDataBufferULONG(0x01020304, 0);
    QVERIFY(!message.SetDataBufferUWORD(0xFFFF, 3));
    QVERIFY(!message.SetDataBufferString("abcd", 0));
    QVERIFY(!message.SetDataBufferUBYTE(1, -1));
    QCOMPARE(message.GetDataBufferULONG(0), ULONG(0x01020304));
    QCOMPARE(traces.CountErrors(QStringLiteral("beyond length")), 3);
}

void tst_TVNetMessage::unterminatedStringReadsAsEmpty()
{
    cTVNetMessage message(3);
    std::memcpy(message.GetData(), "abc", 3);
    QCOMPARE(QByteArray(message.GetDataBufferString(0)), QByteArray());
    QCOMPARE(QByteArray(message.GetDataBufferString(5)), QByteArray());
}

void tst_TVNetMessage::poolsAreChosenByLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pool"); // 0 small, 1 large, 2 dynamic
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("10") << 10 << 0;
    QTest::newRow("11") << 11 << 1;
    QTest::newRow("1280") << 1280 << 1;
    QTest::newRow("1281") << 1281 << 2;
}

void tst_TVNetMessage::poolsAreChosenByLength()
{
    QFETCH(int, length);
    QFETCH(int, pool);
    cTVNetMessagePool pools;
    const ULONG small = pools.SmallPool().GetNumberReady();
    const ULONG large = pools.LargePool().GetNumberReady();
    cTVNetMessage* message = pools.GetTVNetMessage(UWORD(length));
    QVERIFY(message);
    QCOMPARE(pools.SmallPool().GetNumberReady(), pool == 0 ? small - 1 : small);
    QCOMPARE(pools.LargePool().GetNumberReady(), pool == 1 ? large - 1 : large);
    QCOMPARE(pools.DynamicPool().GetBytesInUse(), pool == 2 ? SLONG(length) : 0);
    message->SetLength(UWORD(length));
    pools.ReturnTVNetMessage(message);
    QCOMPARE(pools.SmallPool().GetNumberReady(), small);
    QCOMPARE(pools.LargePool().GetNumberReady(), large);
    QCOMPARE(pools.DynamicPool().GetBytesInUse(), 0);
}

void tst_TVNetMessage::resizedMessageReturnsToTheMatchingPool()
{
    cTVNetMessagePool pools;
    const ULONG large = pools.LargePool().GetNumberReady();
    cTVNetMessage* message = pools.GetTVNetMessage(10);
    message->SetLength(20);
    pools.ReturnTVNetMessage(message);
    QCOMPARE(pools.LargePool().GetNumberReady(), large + 1);
}

void tst_TVNetMessage::staticPoolGrowsByItsIncrement()
{
    cStaticTVNetMessPool pool(10, 2, 0, 3);
    cTVNetMessage* a = pool.GetTVNetMessage();
    cTVNetMessage* b = pool.GetTVNetMessage();
    cTVNetMessage* c = pool.GetTVNetMessage();
    QVERIFY(a && b && c);
    QCOMPARE(pool.GetNumberCreated(), ULONG(5));
    QCOMPARE(pool.GetNumberReady(), ULONG(2));
    // Last in, first out: the message just returned is the next one out.
    pool.ReturnTVNetMessage(b);
    QCOMPARE(pool.GetTVNetMessage(), b);
    for (cTVNetMessage* message : {a, b, c})
    {
        pool.ReturnTVNetMessage(message);
    }
}

void tst_TVNetMessage::staticPoolAtItsMaximumRefuses()
{
    cTraceCapture traces;
    cStaticTVNetMessPool pool(10, 1, 2, 1);
    cTVNetMessage* a = pool.GetTVNetMessage();
    cTVNetMessage* b = pool.GetTVNetMessage();
    QVERIFY(a && b);
    QCOMPARE(pool.GetTVNetMessage(), nullptr);
    QCOMPARE(traces.CountErrors(QStringLiteral("Mess Pools Full")), 1);
    pool.ReturnTVNetMessage(a);
    pool.ReturnTVNetMessage(b);
}

void tst_TVNetMessage::staticPoolChecksItsGrowthSettings()
{
    cTraceCapture traces;
    { cStaticTVNetMessPool noGrowth(10, 1, 4, 0); }
    QCOMPARE(traces.CountErrors(QStringLiteral("No GrowthIncrement set, but Initial != Max, so growth expected!")), 1);
    { cStaticTVNetMessPool badStep(10, 1, 4, 2); }
    QCOMPARE(traces.CountErrors(QStringLiteral("GrowthIncrement set, but not a modulo of the Max! 1")), 1);
}

void tst_TVNetMessage::dynamicPoolRefusesOverItsCap()
{
    cTraceCapture traces;
    cDynamicTVNetMessPool pool(100);
    cTVNetMessage* first = pool.GetTVNetMessage(60);
    cTVNetMessage* second = pool.GetTVNetMessage(60);
    QVERIFY(first && second);
    QCOMPARE(pool.GetTVNetMessage(10), nullptr);
    QCOMPARE(traces.CountErrors(QStringLiteral("Heap Memory Cap Reached")), 1);
    pool.ReturnTVNetMessage(first);
    pool.ReturnTVNetMessage(second);
    QCOMPARE(pool.GetBytesInUse(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_TVNetMessage)
#include "tst_TVNetMessage.moc"
