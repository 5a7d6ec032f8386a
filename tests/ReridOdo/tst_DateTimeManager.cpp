#include "ReridOdo/Core/DateTimeManager.h"
#include "ReridOdo/Core/DateTimeUSBDriver.h"
#include "ReridOdo/Core/USBManager.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <ctime>
#include <memory>

class tst_DateTimeManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registersOnTheNetworkAndWithTheBoard();
    void settingZeroSecondsGivesTheWordsOfTheEpoch();
    void dateTimeIsInvalidBeforeItIsSet();
    void dateTimeReadsBackWhatWasSet();
    void setMessageInformsEverySubscriber();
    void changedParameterMessageInformsEverySubscriber();
    void shortSetMessageChangesNothing();
    void clockFramesGoToTheDeviceAndTheAnswerIsRead();
    void shortAnswerEndsTheRead();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cDateTimeManager> mManager;
};

void tst_DateTimeManager::initTestCase()
{
    // The words are of the local date and time; pin the zone.
    qputenv("TZ", "UTC");
    tzset();
}

void tst_DateTimeManager::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mUSBManager = std::make_unique<cUSBManager>("/dev/tv_processing", "");
    mManager = std::make_unique<cDateTimeManager>("Date Time Manager", mUSBManager.get());
}

void tst_DateTimeManager::cleanup()
{
    mManager.reset();
    mUSBManager.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_DateTimeManager::registersOnTheNetworkAndWithTheBoard()
{
    QVERIFY(gRegistryRouter->FindLocalObject("Date Time Manager"));
    QCOMPARE(int(mManager->GetNumberOfParameters()), 1);
    QCOMPARE(mUSBManager->GetDriverCount(), 1);
    QCOMPARE(int(mUSBManager->GetDriverEntry(0).mPriority), 37);
    QCOMPARE(int(mUSBManager->GetDriverEntry(0).mKickPeriod), 0);
}

void tst_DateTimeManager::settingZeroSecondsGivesTheWordsOfTheEpoch()
{
    mManager->StoreDateTime(0);
    QCOMPARE(mManager->GetDriver()->GetTimeWord(), ULONG(0));
    QCOMPARE(mManager->GetDriver()->GetDateWord(), ULONG(0x07B20101));
    // Nothing drains the request without a device.
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_WRITE));
}

void tst_DateTimeManager::dateTimeIsInvalidBeforeItIsSet()
{
    QVERIFY(!mManager->GetDriver()->GetDateTime().isValid());
}

void tst_DateTimeManager::dateTimeReadsBackWhatWasSet()
{
    // 2026-12-17 01:02:03 UTC.
    mManager->StoreDateTime(1797469323);
    QCOMPARE(mManager->GetDriver()->GetTimeWord(), ULONG(0x010203));
    QCOMPARE(mManager->GetDriver()->GetDateTime(), QDateTime(QDate(2026, 12, 17), QTime(1, 2, 3)));
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_READ));
}

void tst_DateTimeManager::setMessageInformsEverySubscriber()
{
    cMessageRecorder subscriber("Subscriber");
    cMessageRecorder client("Client");
    subscriber.Subscribe(*mManager, cDateTimeManager::DATE_TIME_CHANGED, false);
    client.Subscribe(*mManager, cDateTimeManager::DATE_TIME_CHANGED, false);
    mRouter->DeliverPending();
    client.Send(*mManager, cDateTimeManager::SET_DATE_TIME, QByteArray::fromHex("00000000"));
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(cDateTimeManager::DATE_TIME_CHANGED), QVector<QByteArray>{QByteArray()});
    QCOMPARE(client.Received(cDateTimeManager::DATE_TIME_CHANGED), QVector<QByteArray>{QByteArray()});
    QCOMPARE(mManager->GetDriver()->GetDateWord(), ULONG(0x07B20101));
}

void tst_DateTimeManager::changedParameterMessageInformsEverySubscriber()
{
    cMessageRecorder subscriber("Subscriber");
    cMessageRecorder client("Client");
    subscriber.Subscribe(*mManager, cDateTimeManager::DATE_TIME_CHANGED, false);
    mRouter->DeliverPending();
    client.Send(*mManager, cDateTimeManager::DATE_TIME_CHANGED, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(cDateTimeManager::DATE_TIME_CHANGED).size(), 1);
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_NONE));
}

void tst_DateTimeManager::shortSetMessageChangesNothing()
{
    cMessageRecorder subscriber("Subscriber");
    subscriber.Subscribe(*mManager, cDateTimeManager::DATE_TIME_CHANGED, false);
    mRouter->DeliverPending();
    subscriber.Send(*mManager, cDateTimeManager::SET_DATE_TIME, QByteArray::fromHex("0102"));
    mRouter->DeliverPending();
    QCOMPARE(subscriber.Received(cDateTimeManager::DATE_TIME_CHANGED).size(), 0);
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_NONE));
    QCOMPARE(mTraces->CountErrors("Short date and time message"), 1);
}

void tst_DateTimeManager::clockFramesGoToTheDeviceAndTheAnswerIsRead()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    mUSBManager->SetDevice(&device);
    mManager->StoreDateTime(0);
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_NONE));
    QCOMPARE(device.data().toHex(), QByteArray("000c1200000000000101b207"));
    // The read frame overwrites the room left for it; the answer follows: 12:34:56 on 2027-03-04.
    device.buffer().append(QByteArray(12, '\x55'));
    device.buffer().append(QByteArray::fromHex("38220c00"
                                               "0403eb07"));
    const QDateTime read = mManager->GetDriver()->GetDateTime();
    mUSBManager->SetDevice(nullptr);
    QCOMPARE(device.data().mid(12, 12).toHex(), QByteArray("000c12010000000000000000"));
    QCOMPARE(read, QDateTime(QDate(2027, 3, 4), QTime(12, 34, 56)));
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_NONE));
}

void tst_DateTimeManager::shortAnswerEndsTheRead()
{
    QBuffer device;
    device.open(QIODevice::ReadWrite);
    mUSBManager->SetDevice(&device);
    const QDateTime read = mManager->GetDriver()->GetDateTime();
    mUSBManager->SetDevice(nullptr);
    QVERIFY(!read.isValid());
    QCOMPARE(int(mManager->GetDriver()->GetRequest()), int(cDateTimeUSBDriver::REQUEST_NONE));
    QCOMPARE(mTraces->CountErrors("Short date and time answer"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_DateTimeManager)
#include "tst_DateTimeManager.moc"
