#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

class tst_SocketManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
    }
    void cleanupTestCase()
    {
        mPoints.reset();
        mRouter.reset();
        mTraces.reset();
    }
    void init()
    {
        mTraces->Clear();
        mSockets = std::make_unique<cSocketManager>(mPoints.get(), nullptr);
    }
    void cleanup() { mSockets.reset(); }

    void everyLocationHasItsSockets_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastNumber");
        QTest::addColumn<int>("lastType");
        QTest::newRow("surface local inputs") << 0 << 0 << 12 << 11 << int(cSocket::SOCKET_AES);
        QTest::newRow("surface local outputs") << 0 << 1 << 14 << 13 << int(cSocket::SOCKET_AES);
        QTest::newRow("surface expander inputs") << 2 << 0 << 32 << 43 << int(cSocket::SOCKET_XLR);
        QTest::newRow("surface expander outputs") << 2 << 1 << 32 << 47 << int(cSocket::SOCKET_AES);
        QTest::newRow("surface port 5 inputs") << 4 << 0 << 128 << 299 << int(cSocket::SOCKET_XLR);
        QTest::newRow("surface USB outputs") << 12 << 1 << 2 << 305 << int(cSocket::SOCKET_USB);
        QTest::newRow("rack local inputs") << 5 << 0 << 64 << 63 << int(cSocket::SOCKET_XLR);
        QTest::newRow("rack local outputs") << 5 << 1 << 32 << 31 << int(cSocket::SOCKET_XLR);
        QTest::newRow("personal monitor outputs") << 8 << 1 << 40 << 39 << int(cSocket::SOCKET_XLR);
        QTest::newRow("personal monitor inputs") << 8 << 0 << 0 << 0 << 0;
        QTest::newRow("headphones") << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("main link inputs") << 13 << 0 << 306 << 305 << int(cSocket::SOCKET_XLR);
        QTest::newRow("virtual sound check inputs") << 14 << 0 << 128 << 127 << int(cSocket::SOCKET_XLR);
        QTest::newRow("virtual sound check outputs") << 14 << 1 << 0 << 0 << 0;
    }
    void everyLocationHasItsSockets()
    {
        QFETCH(int, location);
        QFETCH(int, direction);
        QFETCH(int, count);
        QFETCH(int, lastNumber);
        QFETCH(int, lastType);
        const QList<cSocket*>& sockets =
            mSockets->GetSockets(cSocket::eSocketLocation(location), cSocket::eDirection(direction));
        QCOMPARE(sockets.size(), count);
        if (count == 0)
        {
            return;
        }
        for (int i = 0; i < count; ++i)
        {
            QCOMPARE(sockets[i]->GetSocketIndex(), i);
        }
        QCOMPARE(sockets.last()->GetNumber(), lastNumber);
        QCOMPARE(int(sockets.last()->GetSocketType()), lastType);
        QCOMPARE(mSockets->GetSocket(cSocket::eDirection(direction), cSocket::eSocketLocation(location), count - 1),
                 sockets.last());
        QCOMPARE(mSockets->GetSocket(cSocket::eDirection(direction), cSocket::eSocketLocation(location), count),
                 nullptr);
    }

    // The rack's own locations own their points; the surface's reach the
    // rack through the main link's sockets.
    void onlyRackSocketsOwnPoints()
    {
        const cSocket* link = mSockets->GetSocket(cSocket::Input, cSocket::LOC_MIXRACK_GVNX_MAIN, 5);
        QCOMPARE(mPoints->GetSendPoint(SOURCE_GVNX_INPUT, 5)->GetParent(),
                 static_cast<const cAudioSendPointParent*>(link));
        QCOMPARE(mPoints->GetReceivePoint(TARGET_IO_PORT_3_OUTPUT, 127)->GetParent(),
                 static_cast<const cAudioReceivePointParent*>(
                     mSockets->GetSocket(cSocket::Output, cSocket::LOC_MIXRACK_IO_PORT_C, 127)));
        QVERIFY(mSockets->GetSocket(cSocket::Input, cSocket::LOC_SURFACE_LOCAL, 5)->GetSendPoints().isEmpty());
        mSockets.reset();
        QCOMPARE(mPoints->GetSendPoint(SOURCE_GVNX_INPUT, 5)->GetParent(), nullptr);
    }

    void sizingAPortMarksTheRestOutOfRange()
    {
        const QList<cSocket*> inputs = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A);
        QVERIFY(!inputs[0]->Exists());
        mSockets->SetIOPortSizeAndAES(0, 64, 64, 0, false);
        for (const cSocket* socket : inputs + mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A))
        {
            const bool inCard = socket->GetSocketIndex() < 64;
            QCOMPARE(socket->Exists(), inCard);
            QCOMPARE(socket->IsSocketOutOfRange(), !inCard);
            QCOMPARE(socket->GetSocketType(), cSocket::SOCKET_XLR);
        }
        mSockets->SetIOPortSizeAndAES(0, 0, 0, 0, false);
        for (const cSocket* socket : inputs)
        {
            QVERIFY(!socket->Exists());
            QVERIFY(!socket->IsSocketOutOfRange());
        }
        mSockets->SetIOPortSizeAndAES(2, 8, 0, 0, true);
        QCOMPARE(mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_C)[7]->GetSocketType(), cSocket::SOCKET_AES);
        QVERIFY(mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_C)[7]->Exists());
    }

    void theVirtualSoundCheckRangeSizesItsInputs()
    {
        mSockets->SetIOPortSizeAndAES(5, 16, 16, 8, false);
        const QList<cSocket*> inputs = mSockets->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
        QVERIFY(!inputs[7]->Exists());
        QVERIFY(inputs[7]->IsSocketOutOfRange());
        QVERIFY(inputs[8]->Exists());
        QVERIFY(inputs[23]->Exists());
        QVERIFY(!inputs[24]->Exists());
        // Ports beyond the list size nothing.
        mSockets->SetIOPortSizeAndAES(9, 16, 16, 0, false);
        mSockets->SetIOPortSizeAndAES(-1, 16, 16, 0, false);
        QCOMPARE(mTraces->CountErrors("I/O port out of range: -1"), 1);
    }

    void virtualRecordSendsClearEveryOtherPort()
    {
        mSockets->SetVirtualRecordSends(3, 8, 16, true);
        for (const cSocket* socket : mSockets->GetOutputSockets(cSocket::LOC_SURFACE_IO_PORT_A))
        {
            const int index = socket->GetSocketIndex();
            QCOMPARE(socket->IsVirtualRecordSendActive(), index >= 8 && index < 16);
        }
        mSockets->SetVirtualRecordSends(0, 0, 4, true);
        QVERIFY(!mSockets->GetOutputSockets(cSocket::LOC_SURFACE_IO_PORT_A)[8]->IsVirtualRecordSendActive());
        QVERIFY(mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[3]->IsVirtualRecordSendActive());
        QVERIFY(!mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[4]->IsVirtualRecordSendActive());
        mSockets->SetVirtualRecordSends(0, 0, 4, false);
        QVERIFY(!mSockets->GetOutputSockets(cSocket::LOC_MIXRACK_IO_PORT_A)[3]->IsVirtualRecordSendActive());
    }

    void cardSocketTypesOutOfRangeAreIgnored()
    {
        cSocket* socket = mSockets->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_B)[3];
        socket->setExists(true);
        mSockets->InputSocketTypeChanged(1, 3, 3);
        QVERIFY(socket->HasPreamp());
        mSockets->InputSocketTypeChanged(5, 3, 3);
        mSockets->InputSocketTypeChanged(1, 200, 3);
        mSockets->InputSocketTypeChanged(1, 3, 0);
        QVERIFY(!socket->HasPreamp());
    }

    void anInvalidDirectionIsTraced()
    {
        QVERIFY(mSockets->GetSockets(cSocket::LOC_MIXRACK_LOCAL, cSocket::eDirection(2)).isEmpty());
        QCOMPARE(mTraces->CountErrors("Invalid direction"), 1);
        QVERIFY(mSockets->GetInputSockets(cSocket::eSocketLocation(20)).isEmpty());
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cSocketManager> mSockets;
};

CZ_TEST_GUILESS_MAIN(tst_SocketManager)
#include "tst_SocketManager.moc"
