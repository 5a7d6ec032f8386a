#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>

// The surface's safes travel as a fixed message form and as a stream form whose
// older versions are still in scene files and shows.
class tst_SurfaceSceneSafesOrRecallFilter : public QObject
{
    Q_OBJECT
private slots:
    void olderStreamsSetWhatTheyCarry_data();
    void olderStreamsSetWhatTheyCarry();
    void oldSoftRotaryByteSetsEveryPage();
    void settingsPageSitsAtItsPlaceInEachForm();
    void everyFlagRoundTripsThroughBothForms_data();
    void everyFlagRoundTripsThroughBothForms();
    void unknownVersionLeavesTheRecord_data();
    void unknownVersionLeavesTheRecord();
    void shortStreamLeavesTheRecord();
    void wrongEndByteStillFillsTheRecord();
    void shortMessageIsRefused();
    void orAndAnySet();
};

namespace
{
using cSurfaceFilter = cSurfaceSceneSafesOrRecallFilter;
using tRanges = QList<QPair<int, int>>;

const int BODY_SIZE[] = {0, 96, 104, 106, 140, 172, 177, 433, 449, 577};

QByteArray SurfaceStream(int version, const QByteArray& body)
{
    return QByteArray(1, char(version)) + body;
}

// Every flag byte set, and the end byte.
QByteArray AllSetStream(int version)
{
    return SurfaceStream(version, QByteArray(BODY_SIZE[version] - 1, '\x01') + QByteArray(1, char(0x92)));
}

bool Read(const QByteArray& bytes, cSurfaceFilter& filter)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return buffer >> filter;
}

QByteArray Write(const cSurfaceFilter& filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    return buffer.data();
}

cSurfaceFilter Pattern()
{
    cSurfaceFilter filter;
    for (int i = 0; i < cSurfaceFilter::NUMBER_OF_FLAGS; i += 3)
    {
        filter.SetFlag(i, true);
    }
    return filter;
}
} // namespace

void tst_SurfaceSceneSafesOrRecallFilter::olderStreamsSetWhatTheyCarry_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<tRanges>("set");
    QTest::newRow("1") << 1 << tRanges{{2, 4}, {8, 90}, {442, 6}};
    QTest::newRow("6") << 6 << tRanges{{0, 138}, {394, 32}, {442, 6}};
    QTest::newRow("7") << 7 << tRanges{{0, 426}, {442, 6}};
    QTest::newRow("9") << 9 << tRanges{{0, 576}};
}

void tst_SurfaceSceneSafesOrRecallFilter::olderStreamsSetWhatTheyCarry()
{
    QFETCH(int, version);
    QFETCH(tRanges, set);
    cTraceCapture traces;
    cSurfaceFilter filter = Pattern();
    QVERIFY(Read(AllSetStream(version), filter));
    QVector<bool> expected(cSurfaceFilter::NUMBER_OF_FLAGS, false);
    for (const auto& range : set)
    {
        for (int i = range.first; i < range.first + range.second; ++i)
        {
            expected[i] = true;
        }
    }
    for (int i = 0; i < cSurfaceFilter::NUMBER_OF_FLAGS; ++i)
    {
        QVERIFY2(filter.GetFlag(i) == expected[i], qPrintable(QString("flag %1").arg(i)));
    }
    QVERIFY(traces.Errors().isEmpty());
}

void tst_SurfaceSceneSafesOrRecallFilter::oldSoftRotaryByteSetsEveryPage()
{
    QByteArray body(BODY_SIZE[5], '\0');
    // After the two Port B flags, the fader banks and the LED brightness.
    body[6] = 1;
    body[BODY_SIZE[5] - 1] = char(0x92);
    cSurfaceFilter filter;
    QVERIFY(Read(SurfaceStream(5, body), filter));
    for (int i = 0; i < cSurfaceFilter::NUMBER_OF_FLAGS; ++i)
    {
        QCOMPARE(filter.GetFlag(i),
                 i >= cSurfaceFilter::SOFT_ROTARIES_FIRST && i < cSurfaceFilter::SOFT_ROTARIES_FIRST + 6);
    }
}

void tst_SurfaceSceneSafesOrRecallFilter::settingsPageSitsAtItsPlaceInEachForm()
{
    cSurfaceFilter filter;
    filter.SetFlag(cSurfaceFilter::SOFT_ROTARIES_FIRST, true);
    cTVNetMessage message(cSurfaceFilter::GetMessageLength() + 2);
    int offset = 2;
    filter.AddSceneSafesOrRecallFilterToTVNetMessage(message, offset);
    QCOMPARE(offset, 578);
    for (int i = 0; i < 576; ++i)
    {
        QCOMPARE(int(message.GetDataBufferUBYTE(2 + i)), i == 442 ? 1 : 0);
    }
    const QByteArray stream = Write(filter);
    QCOMPARE(stream.size(), 578);
    QCOMPARE(int(stream.at(0)), 9);
    QCOMPARE(uchar(stream.at(577)), uchar(0x92));
    QCOMPARE(stream.mid(1, 576), QByteArray(187, '\0') + QByteArray(1, 1) + QByteArray(388, '\0'));
}

void tst_SurfaceSceneSafesOrRecallFilter::everyFlagRoundTripsThroughBothForms_data()
{
    QTest::addColumn<int>("flag");
    for (int flag : {0, 7, 97, 137, 138, 393, 394, 441, 442, 447, 448, 575})
    {
        QTest::newRow(qPrintable(QString::number(flag))) << flag;
    }
}

void tst_SurfaceSceneSafesOrRecallFilter::everyFlagRoundTripsThroughBothForms()
{
    QFETCH(int, flag);
    cSurfaceFilter filter;
    filter.SetFlag(flag, true);
    cSurfaceFilter fromStream;
    QVERIFY(Read(Write(filter), fromStream));
    QVERIFY(fromStream == filter);
    cTVNetMessage message(576);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToTVNetMessage(message, offset);
    cSurfaceFilter fromMessage;
    offset = 0;
    QVERIFY(fromMessage.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset));
    QVERIFY(fromMessage == filter);
    const cSurfaceFilter pattern = Pattern();
    QVERIFY(Read(Write(pattern), fromStream));
    QVERIFY(fromStream == pattern);
}

void tst_SurfaceSceneSafesOrRecallFilter::unknownVersionLeavesTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
}

void tst_SurfaceSceneSafesOrRecallFilter::unknownVersionLeavesTheRecord()
{
    QFETCH(int, version);
    cTraceCapture traces;
    cSurfaceFilter filter = Pattern();
    QVERIFY(!Read(SurfaceStream(version, AllSetStream(9).mid(1)), filter));
    QVERIFY(filter == Pattern());
    QCOMPARE(traces.CountErrors(QString("Invalid Surface Scene Safes Or Recall Filter Version: %1").arg(version)), 1);
}

void tst_SurfaceSceneSafesOrRecallFilter::shortStreamLeavesTheRecord()
{
    cTraceCapture traces;
    cSurfaceFilter filter = Pattern();
    QVERIFY(!Read(AllSetStream(9).left(577), filter));
    QVERIFY(filter == Pattern());
    QCOMPARE(traces.CountErrors("Truncated SceneSafesOrRecallFilter"), 1);
}

void tst_SurfaceSceneSafesOrRecallFilter::wrongEndByteStillFillsTheRecord()
{
    cTraceCapture traces;
    QByteArray stream = AllSetStream(9);
    stream[577] = 0;
    cSurfaceFilter filter;
    QVERIFY(Read(stream, filter));
    QVERIFY(filter.GetFlag(0) && filter.GetFlag(575));
    QCOMPARE(traces.CountErrors("Unexpected Surface Scene Safes Data length: 0"), 1);
}

void tst_SurfaceSceneSafesOrRecallFilter::shortMessageIsRefused()
{
    cTraceCapture traces;
    cTVNetMessage message(579);
    int offset = 4;
    cSurfaceFilter filter = Pattern();
    QVERIFY(!filter.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset));
    QCOMPARE(offset, 4);
    QVERIFY(filter == Pattern());
    QCOMPARE(traces.CountErrors("Surface Scene Safes message too short"), 1);
    offset = 3;
    QVERIFY(filter.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset));
    QVERIFY(!filter.AreAnyFiltersSet());
}

void tst_SurfaceSceneSafesOrRecallFilter::orAndAnySet()
{
    cSurfaceFilter filter;
    QVERIFY(!filter.AreAnyFiltersSet());
    cSurfaceFilter gpio;
    gpio.SetFlag(cSurfaceFilter::GPIO_CONTROLLERS_FIRST + 5, true);
    QVERIFY(gpio.AreAnyFiltersSet());
    filter.Or(gpio);
    QVERIFY(filter == gpio);
    const cSurfaceFilter pattern = Pattern();
    cSurfaceFilter same = pattern;
    same.Or(pattern);
    QVERIFY(same == pattern);
    same.Reset();
    QVERIFY(!same.AreAnyFiltersSet());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceSceneSafesOrRecallFilter)
#include "tst_SurfaceSceneSafesOrRecallFilter.moc"
