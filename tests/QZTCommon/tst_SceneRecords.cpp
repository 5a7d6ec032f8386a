#include "QZTCommon/LastSceneInfo.h"
#include "QZTCommon/MessageTime.h"
#include "QZTCommon/SceneData.h"
#include "QZTCommon/SceneHeader.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <cstring>
#include <vector>

// The records every scene component passes around: they must pack to their
// fixed forms and keep texts and records within their fields whatever a peer sends.
class tst_SceneRecords : public QObject
{
    Q_OBJECT
private slots:
    void fullHeaderPacksToItsFixedForm();
    void headerRoundTripsThroughItsMessage();
    void oversizedTextsAreCutToTheirFields_data();
    void oversizedTextsAreCutToTheirFields();
    void headerTextsWithoutNulStayInTheirFields();
    void shortHeaderMessageIsRefused();
    void defaultLastSceneInfoPacks();
    void timeTravelsLeastSignificantByteFirst();
    void lastSceneInfoRoundTrips();
    void dataGoesInChunks_data();
    void dataGoesInChunks();
    void chunksRebuildTheData();
    void chunkPastTheBufferIsRefused();
    void assignmentCopiesOnlyTheUsedBytes();
    void recordsAreWalkedInOrder();
    void emptyDataHasNoRecords();
    void recordThatRunsPastTheDataEndsTheWalk_data();
    void recordThatRunsPastTheDataEndsTheWalk();
    void sceneStopsOneByteShortOfTheBuffer();
    void overlongRecordNameIsRefused();

private:
    static QByteArray Bytes(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }
};

namespace
{
void FillWithRecords(cSceneData& data, int count, ULONG statusLength)
{
    const std::vector<UBYTE> status(statusLength, 0xA5);
    for (int i = 0; i < count; ++i)
    {
        QVERIFY(data.AppendRecord(QByteArray("Object ").append(QByteArray::number(i)).constData(), status.data(),
                                  statusLength));
    }
}
} // namespace

void tst_SceneRecords::fullHeaderPacksToItsFixedForm()
{
    cSceneHeader header;
    header.SetName(QByteArray(20, 'n'));
    header.SetDescription(QByteArray(300, 'd'));
    header.mCrossFadeTime = 0x1234;
    header.mHasData = true;
    cTVNetMessage message;
    header.CreateTVNetMessage(message);
    QCOMPARE(int(message.GetLength()), 328);
    const QByteArray bytes = Bytes(message);
    QCOMPARE(bytes.mid(0, 20), QByteArray(20, 'n'));
    QCOMPARE(bytes.at(20), '\0');
    QCOMPARE(bytes.mid(21, 300), QByteArray(300, 'd'));
    QCOMPARE(bytes.at(321), '\0');
    QCOMPARE(bytes.mid(322, 6), QByteArray("\x12\x34\x00\x01\x00\x00", 6));
}

void tst_SceneRecords::headerRoundTripsThroughItsMessage()
{
    cSceneHeader header;
    header.SetName("Verse");
    header.SetDescription("Band on, choir off");
    header.mCrossFadeTime = 512;
    header.mLocked = true;
    header.mHasFilters = true;
    header.mHasEmbeddedRecalls = true;
    cTVNetMessage message;
    header.CreateTVNetMessage(message);
    cSceneHeader read;
    QVERIFY(read.UnpackTVNetMessage(message));
    QVERIFY(read == header);
}

void tst_SceneRecords::oversizedTextsAreCutToTheirFields_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("descriptionLength");
    QTest::newRow("25-byte name") << 25 << 0;
    QTest::newRow("301-byte description") << 0 << 301;
    QTest::newRow("both far over") << 4000 << 4000;
}

void tst_SceneRecords::oversizedTextsAreCutToTheirFields()
{
    QFETCH(int, nameLength);
    QFETCH(int, descriptionLength);
    cSceneHeader header;
    header.SetName(QByteArray(nameLength, 'a'));
    header.SetDescription(QByteArray(descriptionLength, 'b'));
    QCOMPARE(header.GetName(), QByteArray(qMin(nameLength, 20), 'a'));
    QCOMPARE(header.GetDescription(), QByteArray(qMin(descriptionLength, 300), 'b'));
    cTVNetMessage message;
    header.CreateTVNetMessage(message);
    QCOMPARE(int(message.GetLength()), 328);
}

void tst_SceneRecords::headerTextsWithoutNulStayInTheirFields()
{
    cTVNetMessage message(328);
    std::memset(message.GetData(), 'x', 328);
    cSceneHeader header;
    QVERIFY(header.UnpackTVNetMessage(message));
    QCOMPARE(header.GetName(), QByteArray(20, 'x'));
    QCOMPARE(header.GetDescription(), QByteArray(300, 'x'));
}

void tst_SceneRecords::shortHeaderMessageIsRefused()
{
    cTraceCapture traces;
    cSceneHeader header;
    header.SetName("Kept");
    cTVNetMessage message(327);
    std::memset(message.GetData(), 'y', 327);
    QVERIFY(!header.UnpackTVNetMessage(message));
    QCOMPARE(header.GetName(), QByteArray("Kept"));
    QCOMPARE(traces.CountErrors("Scene header message too short"), 1);
}

void tst_SceneRecords::defaultLastSceneInfoPacks()
{
    cTVNetMessage message(11);
    QCOMPARE(cLastSceneInfo().AddToMessage(message, 0), 11);
    QCOMPARE(Bytes(message), QByteArray("\xFF\xFF\0\0\0\0\0\0\0\0\0", 11));
}

void tst_SceneRecords::timeTravelsLeastSignificantByteFirst()
{
    cTVNetMessage message(10);
    QCOMPARE(cMessageTime::AddTimeToMessage(message, 0x0102030405060708LL, 2), 10);
    QCOMPARE(Bytes(message).mid(2), QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
    QCOMPARE(cMessageTime::GetTimeFromMessage(message, 2), 0x0102030405060708LL);
}

void tst_SceneRecords::lastSceneInfoRoundTrips()
{
    const cLastSceneInfo info(499, -1234567890123LL, true);
    cTVNetMessage message(15);
    QCOMPARE(info.AddToMessage(message, 4), 15);
    const cLastSceneInfo read(message, 4);
    QVERIFY(read == info);
}

void tst_SceneRecords::dataGoesInChunks_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("chunks");
    QTest::newRow("one chunk") << 35000 << QList<int>{35000};
    QTest::newRow("one byte over") << 35001 << QList<int>{35000, 1};
    QTest::newRow("full scene") << 449999 << QList<int>{35000, 35000, 35000, 35000, 35000, 35000, 35000,
                                                        35000, 35000, 35000, 35000, 35000, 29999};
}

void tst_SceneRecords::dataGoesInChunks()
{
    QFETCH(int, length);
    QFETCH(QList<int>, chunks);
    cSceneData data;
    QVERIFY(data.SetLength(ULONG(length)));
    ULONG position = 0;
    QList<int> sent;
    cTVNetMessage message;
    while (position < data.GetLength() && sent.size() < 20)
    {
        sent.append(int(data.CreateTVNetMessage(message, position)));
        QCOMPARE(int(message.GetLength()), sent.last());
    }
    QCOMPARE(sent, chunks);
}

void tst_SceneRecords::chunksRebuildTheData()
{
    cSceneData data;
    FillWithRecords(data, 600, 100);
    cSceneData received;
    ULONG sent = 0;
    ULONG position = 0;
    cTVNetMessage message;
    for (int i = 0; i < 10 && sent < data.GetLength(); ++i)
    {
        data.CreateTVNetMessage(message, sent);
        QVERIFY(received.UnpackTVNetMessage(message, position));
    }
    QVERIFY(received.SetLength(position));
    QVERIFY(received == data);
}

void tst_SceneRecords::chunkPastTheBufferIsRefused()
{
    cTraceCapture traces;
    cSceneData data;
    cTVNetMessage message(2);
    ULONG position = cSceneData::BUFFER_SIZE - 1;
    QVERIFY(!data.UnpackTVNetMessage(message, position));
    QCOMPARE(position, cSceneData::BUFFER_SIZE - 1);
    QCOMPARE(traces.CountErrors("passes the scene size"), 1);
    message.SetLength(1);
    QVERIFY(data.UnpackTVNetMessage(message, position));
    QCOMPARE(position, cSceneData::BUFFER_SIZE);
}

void tst_SceneRecords::assignmentCopiesOnlyTheUsedBytes()
{
    cSceneData source;
    FillWithRecords(source, 3, 4);
    cSceneData target;
    target.GetBuffer()[source.GetLength()] = 0x5A;
    const UBYTE* buffer = target.GetBuffer();
    target = source;
    QCOMPARE(target.GetBuffer(), buffer);
    QVERIFY(target == source);
    QCOMPARE(int(target.GetBuffer()[source.GetLength()]), 0x5A);
    const cSceneData copy(source);
    QVERIFY(copy == source);
    QVERIFY(copy.GetBuffer() != source.GetBuffer());
}

void tst_SceneRecords::recordsAreWalkedInOrder()
{
    cSceneData data;
    const UBYTE first[] = {1, 2, 3};
    QVERIFY(data.AppendRecord("Input Mixer", first, 3));
    QVERIFY(data.AppendRecord("Empty", nullptr, 0));
    QCOMPARE(Bytes(
                 [&]
                 {
                     cTVNetMessage message;
                     ULONG position = 0;
                     data.CreateTVNetMessage(message, position);
                     return message;
                 }())
                 .left(17),
             QByteArray("\x00\x0F"
                        "Input Mixer\0\x01\x02\x03",
                        17));
    cSceneData::sRecord record;
    QVERIFY(data.GetRecord(0, record));
    QCOMPARE(QByteArray(record.mName), QByteArray("Input Mixer"));
    QCOMPARE(int(record.mStatusLength), 3);
    QCOMPARE(int(record.mStatus[2]), 3);
    QVERIFY(data.GetRecord(record.mNext, record));
    QCOMPARE(QByteArray(record.mName), QByteArray("Empty"));
    QCOMPARE(int(record.mStatusLength), 0);
    QVERIFY(!data.GetRecord(record.mNext, record));
}

void tst_SceneRecords::emptyDataHasNoRecords()
{
    cSceneData data;
    cSceneData::sRecord record;
    QVERIFY(!data.GetRecord(0, record));
}

void tst_SceneRecords::recordThatRunsPastTheDataEndsTheWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("trace");
    QTest::newRow("length past the end") << QByteArray("\x00\x09"
                                                       "abc\0\x01",
                                                       7)
                                         << "runs past the data";
    QTest::newRow("one byte left") << QByteArray("\x00", 1) << "runs past the data";
    QTest::newRow("no NUL in the record") << QByteArray("\x00\x03"
                                                        "abc",
                                                        5)
                                          << "has no name";
    QTest::newRow("empty name") << QByteArray("\x00\x02\0\x01", 4) << "has no name";
    QTest::newRow("name past 63 bytes") << QByteArray("\x00\x41", 2) + QByteArray(64, 'n') + QByteArray(1, '\0')
                                        << "has no name";
}

void tst_SceneRecords::recordThatRunsPastTheDataEndsTheWalk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, trace);
    cTraceCapture traces;
    cSceneData data;
    std::memcpy(data.GetBuffer(), bytes.constData(), size_t(bytes.size()));
    QVERIFY(data.SetLength(ULONG(bytes.size())));
    cSceneData::sRecord record;
    QVERIFY(!data.GetRecord(0, record));
    QCOMPARE(traces.CountErrors(trace), 1);
}

// The scene managers may fill a scene up to 449,999 bytes and no further.
void tst_SceneRecords::sceneStopsOneByteShortOfTheBuffer()
{
    cSceneData data;
    QVERIFY(data.SetLength(cSceneData::MAX_LENGTH - 10));
    const UBYTE status[3] = {};
    // "name" + NUL + 2 + 3 = 10 bytes reach 449,999.
    QVERIFY(!data.AppendRecord("names", status, 3));
    QVERIFY(data.AppendRecord("name", status, 3));
    QCOMPARE(data.GetLength(), cSceneData::MAX_LENGTH);
    QVERIFY(!data.AppendRecord("n", nullptr, 0));
    QVERIFY(!data.SetLength(cSceneData::BUFFER_SIZE + 1));
}

void tst_SceneRecords::overlongRecordNameIsRefused()
{
    cTraceCapture traces;
    cSceneData data;
    QVERIFY(!data.AppendRecord(QByteArray(64, 'o').constData(), nullptr, 0));
    QCOMPARE(data.GetLength(), ULONG(0));
    QCOMPARE(traces.CountErrors("Scene record name too long"), 1);
    QVERIFY(data.AppendRecord(QByteArray(63, 'o').constData(), nullptr, 0));
}

CZ_TEST_GUILESS_MAIN(tst_SceneRecords)
#include "tst_SceneRecords.moc"
