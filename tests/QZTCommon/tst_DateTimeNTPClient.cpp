#include "QZTCommon/DateTimeNTPClient.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <memory>

// Runs in a private network namespace, as root, so that the NTP server the
// client always asks, on UDP port 123, can be played on 127.0.0.1.
namespace
{
constexpr const char* SKEW_TRACE = "Clock Skew Detected, Resetting Mix Rack Date/Time";
constexpr qint64 ONE_HOUR_MS = 3600 * 1000;

// The rack's "Date Time Manager": records the clock settings it is sent.
class cDateTimeManager : public cNetObject
{
public:
    cDateTimeManager() : cNetObject("Date Time Manager", 1) {}
    ~cDateTimeManager() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == cDateTimeNTPClient::SET_DATE_TIME_METHOD)
        {
            mSetSeconds.append(message.GetDataBufferULONG(0));
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // The rack's clock has changed: tell the subscribers.
    void ClockChanged()
    {
        cTVNetMessage message(0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = INVALID_HANDLE;
        message.mMethod = cDateTimeNTPClient::TIME_CHANGED_PARAMETER;
        InformOtherObjects(message);
    }

    QList<ULONG> mSetSeconds;
};

// The wall-clock reading a rack serves, in milliseconds since 1970.
qint64 WallClockNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
}

QByteArray Reply(qint64 millisecondsSince1970)
{
    QByteArray reply(cDateTimeNTPClient::NTP_PACKET_SIZE, '\0');
    reply[0] = char(0x24); // version 4, server
    const quint64 seconds = quint64(millisecondsSince1970 / 1000 + 2208988800LL);
    // Rounded up, so that the client's rounding down gives the milliseconds back.
    const quint64 fraction = ((quint64(millisecondsSince1970 % 1000) << 32) + 999) / 1000;
    for (int i = 0; i < 4; ++i)
    {
        reply[40 + i] = char(seconds >> (24 - 8 * i));
        reply[44 + i] = char(fraction >> (24 - 8 * i));
    }
    return reply;
}

qint64 LocalMilliseconds(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch();
}
} // namespace

class tst_DateTimeNTPClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transmitTimeIsRead_data();
    void transmitTimeIsRead();
    void requestIsTheStandardClientPacket();
    void replyUpdatesOffsetAndEmitsTimeUpdated();
    void unsetRackClockResetsOffset_data();
    void unsetRackClockResetsOffset();
    void firstReplyGivesZeroOffsetWhenClockMayBeSet();
    void shortAndForeignRepliesAreDropped();
    void nullAddressStopsRequests();
    void managerClockChangeAsksAgain();

private:
    static constexpr int WAIT_MS = 5000;

    // Waits for the client's request and answers it; false when none came.
    bool AnswerRequest(const QByteArray& reply, QByteArray* request = nullptr);
    bool NoRequestPending();
    std::unique_ptr<cDateTimeNTPClient> MakeClient(bool maySetRackClock);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cDateTimeManager> mManager;
    std::unique_ptr<QUdpSocket> mServer;
};

void tst_DateTimeNTPClient::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mManager = std::make_unique<cDateTimeManager>();
    mServer = std::make_unique<QUdpSocket>();
    if (!mServer->bind(QHostAddress::LocalHost, cDateTimeNTPClient::NTP_PORT))
    {
        QSKIP("UDP port 123 cannot be bound here (needs root in a private network namespace)");
    }
}

void tst_DateTimeNTPClient::cleanup()
{
    mServer.reset();
    mManager.reset();
    mRouter.reset();
    mTraces.reset();
}

std::unique_ptr<cDateTimeNTPClient> tst_DateTimeNTPClient::MakeClient(bool maySetRackClock)
{
    // An empty prefix names this process's objects; it has no NTP server.
    auto client = std::make_unique<cDateTimeNTPClient>("Touch ScreenDate Time NTP Client", "", maySetRackClock);
    mRouter->DeliverPending();
    return client;
}

bool tst_DateTimeNTPClient::AnswerRequest(const QByteArray& reply, QByteArray* request)
{
    if (!mServer->hasPendingDatagrams() && !mServer->waitForReadyRead(WAIT_MS))
    {
        return false;
    }
    QByteArray received(int(mServer->pendingDatagramSize()), '\0');
    QHostAddress client;
    quint16 clientPort = 0;
    mServer->readDatagram(received.data(), received.size(), &client, &clientPort);
    if (request)
    {
        *request = received;
    }
    return mServer->writeDatagram(reply, client, clientPort) == reply.size();
}

bool tst_DateTimeNTPClient::NoRequestPending()
{
    QCoreApplication::processEvents();
    return !mServer->hasPendingDatagrams();
}

void tst_DateTimeNTPClient::transmitTimeIsRead_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("read");
    QTest::addColumn<qint64>("milliseconds");

    QByteArray epoch(48, '\0');
    epoch[40] = char(0x83);
    epoch[41] = char(0xAA);
    epoch[42] = char(0x7E);
    epoch[43] = char(0x80);
    QTest::newRow("unix epoch") << epoch << true << qint64(0);
    QByteArray half = epoch;
    half[44] = char(0x80);
    QTest::newRow("half a second") << half << true << qint64(500);
    QByteArray almost = epoch;
    almost[44] = almost[45] = almost[46] = almost[47] = char(0xFF);
    QTest::newRow("fraction rounds down") << almost << true << qint64(999);
    QByteArray last(48, '\0');
    last[40] = last[41] = last[42] = last[43] = char(0xFF);
    QTest::newRow("end of era 0") << last << true << qint64(4294967295LL * 1000 - 2208988800000LL);
    QTest::newRow("longer packet") << epoch + QByteArray(20, '\x55') << true << qint64(0);
    QTest::newRow("47 bytes") << epoch.left(47) << false << qint64(0);
    QTest::newRow("empty") << QByteArray() << false << qint64(0);
    QTest::newRow("no transmit time") << QByteArray(48, '\0') << false << qint64(0);
}

void tst_DateTimeNTPClient::transmitTimeIsRead()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, read);
    QFETCH(qint64, milliseconds);

    qint64 result = -1;
    QCOMPARE(cDateTimeNTPClient::ReadTransmitTime(reply, result), read);
    if (read)
    {
        QCOMPARE(result, milliseconds);
    }
}

void tst_DateTimeNTPClient::requestIsTheStandardClientPacket()
{
    auto client = MakeClient(false);
    QVERIFY(NoRequestPending());

    client->SetHostAddress(QHostAddress::LocalHost);
    QByteArray request;
    QVERIFY(AnswerRequest(Reply(WallClockNow()), &request));

    QByteArray expected(48, '\0');
    expected[0] = char(0xE3);
    expected[2] = 6;
    expected[3] = char(0xEC);
    QCOMPARE(request, expected);
}

void tst_DateTimeNTPClient::replyUpdatesOffsetAndEmitsTimeUpdated()
{
    auto client = MakeClient(false);
    QSignalSpy updated(client.get(), &cDateTimeNTPClient::TimeUpdated);
    client->SetHostAddress(QHostAddress::LocalHost);

    const qint64 before = WallClockNow();
    const qint64 rackTime = before + ONE_HOUR_MS;
    QVERIFY(AnswerRequest(Reply(rackTime)));
    QVERIFY(updated.wait(WAIT_MS));
    const qint64 after = WallClockNow();

    QCOMPARE(updated.count(), 1);
    QVERIFY(client->GetClockOffset() >= rackTime - after);
    QVERIFY(client->GetClockOffset() <= rackTime - before);
    QVERIFY(mTraces->Events().filter(SKEW_TRACE).isEmpty());
}

void tst_DateTimeNTPClient::unsetRackClockResetsOffset_data()
{
    QTest::addColumn<int>("rackYear");
    QTest::addColumn<bool>("maySetRackClock");

    for (int year : {1970, 2015})
    {
        QTest::addRow("%d, clock setting not allowed", year) << year << false;
        QTest::addRow("%d, clock setting allowed", year) << year << true;
    }
}

void tst_DateTimeNTPClient::unsetRackClockResetsOffset()
{
    QFETCH(int, rackYear);
    QFETCH(bool, maySetRackClock);
    if (QDate::currentDate().year() < 2016)
    {
        QSKIP("the local clock must be in 2016 or later");
    }

    auto client = MakeClient(maySetRackClock);
    QSignalSpy updated(client.get(), &cDateTimeNTPClient::TimeUpdated);
    client->SetHostAddress(QHostAddress::LocalHost);
    // Two normal replies first, so the offset is not 0 before the unset clock
    // is seen (with clock setting allowed the first gives 0).
    for (int reply = 0; reply < 2; ++reply)
    {
        QVERIFY(AnswerRequest(Reply(WallClockNow() + ONE_HOUR_MS)));
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), reply + 1, WAIT_MS);
        client->SyncTime();
    }
    QVERIFY(client->GetClockOffset() > ONE_HOUR_MS / 2);

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(AnswerRequest(Reply(LocalMilliseconds(rackYear, 6, 1))));
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->Events().filter(SKEW_TRACE).size(), 1, WAIT_MS);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(client->GetClockOffset(), qint64(0));
    QCOMPARE(updated.count(), 2);
    mRouter->DeliverPending();
    if (maySetRackClock)
    {
        QCOMPARE(mManager->mSetSeconds.size(), 1);
        QVERIFY(qint64(mManager->mSetSeconds.first()) >= before);
        QVERIFY(qint64(mManager->mSetSeconds.first()) <= after);
    }
    else
    {
        // The editor's client never sets the rack's clock.
        QVERIFY(mManager->mSetSeconds.isEmpty());
    }
}

void tst_DateTimeNTPClient::firstReplyGivesZeroOffsetWhenClockMayBeSet()
{
    auto client = MakeClient(true);
    QSignalSpy updated(client.get(), &cDateTimeNTPClient::TimeUpdated);
    client->SetHostAddress(QHostAddress::LocalHost);

    QVERIFY(AnswerRequest(Reply(WallClockNow() + ONE_HOUR_MS)));
    QVERIFY(updated.wait(WAIT_MS));
    QCOMPARE(client->GetClockOffset(), qint64(0));

    client->SyncTime();
    QVERIFY(AnswerRequest(Reply(WallClockNow() + ONE_HOUR_MS)));
    QVERIFY(updated.wait(WAIT_MS));
    QVERIFY(client->GetClockOffset() > ONE_HOUR_MS / 2);
    QVERIFY(client->GetClockOffset() <= ONE_HOUR_MS);
}

void tst_DateTimeNTPClient::shortAndForeignRepliesAreDropped()
{
    auto client = MakeClient(false);
    QSignalSpy updated(client.get(), &cDateTimeNTPClient::TimeUpdated);
    client->SetHostAddress(QHostAddress::LocalHost);
    QVERIFY(AnswerRequest(Reply(WallClockNow() + ONE_HOUR_MS)));
    QVERIFY(updated.wait(WAIT_MS));
    const qint64 offset = client->GetClockOffset();

    // A truncated reply keeps the last offset and is traced.
    client->SyncTime();
    QVERIFY(AnswerRequest(Reply(WallClockNow() - ONE_HOUR_MS).left(40)));
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->CountErrors("without a transmit time"), 1, WAIT_MS);
    QCOMPARE(client->GetClockOffset(), offset);

    // A datagram from anyone but the server is not a reply; the genuine reply
    // behind it is still read.
    client->SyncTime();
    QVERIFY(mServer->waitForReadyRead(WAIT_MS));
    QByteArray request(int(mServer->pendingDatagramSize()), '\0');
    QHostAddress clientAddress;
    quint16 clientPort = 0;
    mServer->readDatagram(request.data(), request.size(), &clientAddress, &clientPort);
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress("127.0.0.2"), 0));
    const qint64 strangerTime = WallClockNow() - 2 * ONE_HOUR_MS;
    QCOMPARE(stranger.writeDatagram(Reply(strangerTime), clientAddress, clientPort), qint64(48));
    const qint64 before = WallClockNow();
    const qint64 rackTime = before + 2 * ONE_HOUR_MS;
    QCOMPARE(mServer->writeDatagram(Reply(rackTime), clientAddress, clientPort), qint64(48));
    QVERIFY(updated.wait(WAIT_MS));
    QCOMPARE(updated.count(), 2);
    QVERIFY(client->GetClockOffset() > ONE_HOUR_MS);
}

void tst_DateTimeNTPClient::nullAddressStopsRequests()
{
    auto client = MakeClient(false);
    client->SetHostAddress(QHostAddress::LocalHost);
    QVERIFY(AnswerRequest(Reply(WallClockNow())));

    client->SetHostAddress(QHostAddress());
    client->SyncTime();
    QVERIFY(NoRequestPending());

    client->SetHostAddress(QHostAddress::LocalHost);
    QVERIFY(AnswerRequest(Reply(WallClockNow())));
}

void tst_DateTimeNTPClient::managerClockChangeAsksAgain()
{
    auto client = MakeClient(false);
    QCOMPARE(mManager->GetNumberOfInformListItems(cDateTimeNTPClient::TIME_CHANGED_PARAMETER), UWORD(1));
    // Found the manager: the five-minute sync runs.
    auto* syncTimer = client->findChild<QTimer*>();
    QVERIFY(syncTimer);
    QTRY_VERIFY_WITH_TIMEOUT(syncTimer->isActive(), WAIT_MS);
    QCOMPARE(syncTimer->interval(), cDateTimeNTPClient::SYNC_PERIOD_MS);

    client->SetHostAddress(QHostAddress::LocalHost);
    QVERIFY(AnswerRequest(Reply(WallClockNow())));
    QVERIFY(NoRequestPending());

    mManager->ClockChanged();
    mRouter->DeliverPending();
    QVERIFY(AnswerRequest(Reply(WallClockNow())));
}

CZ_TEST_GUILESS_MAIN(tst_DateTimeNTPClient)
#include "tst_DateTimeNTPClient.moc"
