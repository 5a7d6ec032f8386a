#include "QZTCommon/TestDottedIPAddress.h"
#include "TVNet/QT/ConnectionBaseQt.h"
#include "TestMain.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <memory>

// Runs in a private network namespace: only 127.0.0.1 is ever contacted.
class tst_TestDottedIPAddress : public QObject
{
    Q_OBJECT

private slots:
    void listeningUnitIsReachableAndGetsBye();
    void silentAddressIsUnreachableAfterTimeOut();
    void testCreatedOnAnotherThreadRunsInMainThread();

private:
    static constexpr int WAIT_MS = 10000;
};

void tst_TestDottedIPAddress::listeningUnitIsReachableAndGetsBye()
{
    QTcpServer server;
    QVERIFY2(server.listen(QHostAddress::LocalHost, cTestDottedIPAddress::OBJECT_NETWORK_PORT),
             qPrintable(server.errorString()));

    cTestDottedIPAddress test("127.0.0.1", nullptr);
    QVERIFY(!test.mFinished);

    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), WAIT_MS);
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    const QByteArray bye = cConnectionBaseQt::GetByeMessage();
    QTRY_VERIFY_WITH_TIMEOUT(peer->bytesAvailable() >= bye.size(), WAIT_MS);
    QCOMPARE(peer->readAll(), bye);
    // The test closes the connection itself after the BYE.
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, WAIT_MS);
    QVERIFY(peer->readAll().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(test.mFinished, WAIT_MS);
    QVERIFY(test.mReachable);
}

void tst_TestDottedIPAddress::silentAddressIsUnreachableAfterTimeOut()
{
    cTestDottedIPAddress test("127.0.0.1", nullptr);
    // A refused connection is not an answer: the test ends by its time-out.
    QTRY_VERIFY_WITH_TIMEOUT(test.mFinished, WAIT_MS);
    QVERIFY(!test.mReachable);
    QVERIFY(test.findChildren<QTcpSocket*>().isEmpty());
}

void tst_TestDottedIPAddress::testCreatedOnAnotherThreadRunsInMainThread()
{
    QTcpServer server;
    QVERIFY2(server.listen(QHostAddress::LocalHost, cTestDottedIPAddress::OBJECT_NETWORK_PORT),
             qPrintable(server.errorString()));

    cTestDottedIPAddress* test = nullptr;
    std::unique_ptr<QThread> creator(
        QThread::create([&test]() { test = new cTestDottedIPAddress("127.0.0.1", nullptr); }));
    creator->start();
    QVERIFY(creator->wait(WAIT_MS));
    std::unique_ptr<cTestDottedIPAddress> owned(test);
    QCOMPARE(owned->thread(), QThread::currentThread());

    QTRY_VERIFY_WITH_TIMEOUT(owned->mFinished, WAIT_MS);
    QVERIFY(owned->mReachable);
}

CZ_TEST_GUILESS_MAIN(tst_TestDottedIPAddress)
#include "tst_TestDottedIPAddress.moc"
