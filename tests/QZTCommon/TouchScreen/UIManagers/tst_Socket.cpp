#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Socket.h"
#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

class tst_Socket : public QObject
{
    Q_OBJECT

private slots:
    // The points are built once: building them is the slow part, and every
    // test uses points of its own.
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
        mRange = std::make_unique<cVirtualSoundCheckRangeNetObject>();
    }
    void cleanup() { mRange.reset(); }

    void rackSocketsOwnTheirPointAndNameIt_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<cSocket::eSocketLocation>("location");
        QTest::addColumn<QString>("name");
        // The point's name after its owner: the socket's name, except where
        // the point keeps its own description.
        QTest::addColumn<QString>("pointName");
        QTest::newRow("rack local input")
            << true << int(SOURCE_RERIDODO_INPUT) << 4 << cSocket::LOC_MIXRACK_LOCAL << "RurOdaz Input 5"
            << "RurOdaz Input 5";
        QTest::newRow("rack local output")
            << false << int(TARGET_MIXRACK_OUTPUT) << 2 << cSocket::LOC_MIXRACK_LOCAL << "RurOdaz Output 3"
            << "RurOdaz Output 3";
        QTest::newRow("virtual sound check") << true << int(SOURCE_VIRTUAL_SOUND_CHECK) << 7
                                             << cSocket::LOC_VIRTUAL_SOUND_CHECK << "Devorer IreduZerod 8"
                                             << "Devorer IreduZerod 8";
        QTest::newRow("expander output") << false << int(TARGET_EX_3_4_OUTPUT) << 1 << cSocket::LOC_MIXRACK_Q_SNAKE_34
                                         << "RurOdaz EX 3/4 Output 2"
                                         << "RurOdaz EX 3/4 Output 2";
        QTest::newRow("personal monitor")
            << false << int(TARGET_PMX_OUTPUT) << 0 << cSocket::LOC_MIXRACK_PMX << "RurOdaz PMX Output 1"
            << "RurOdaz PMX Output, 1";
    }
    void rackSocketsOwnTheirPointAndNameIt()
    {
        QFETCH(bool, input);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(cSocket::eSocketLocation, location);
        QFETCH(QString, name);
        QFETCH(QString, pointName);
        std::unique_ptr<cSocket> socket = Make(input, type, number, location, number);
        QCOMPARE(socket->GetName(), name);
        if (input)
        {
            cAudioSendPoint* point = mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
            QCOMPARE(socket->GetSendPoint(), point);
            QCOMPARE(point->GetParentType(), POINT_PARENT_SOCKET);
            QTRY_COMPARE(point->GetParentBasedName(), pointName);
        }
        else
        {
            cAudioReceivePoint* point = mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number));
            QCOMPARE(socket->GetReceivePoint(), point);
            QCOMPARE(point->GetParentType(), POINT_PARENT_SOCKET);
            QTRY_COMPARE(point->GetParentBasedName(), pointName);
        }
        // A socket that goes leaves its point without an owner.
        socket.reset();
        QCOMPARE(input ? mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number))->GetParentType()
                       : mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number))->GetParentType(),
                 POINT_PARENT_NONE);
    }

    // Surface sockets reach the rack as channels of the gigabit link, whose
    // own sockets own those points.
    void surfaceSocketsOwnNoPoint()
    {
        const std::unique_ptr<cSocket> socket =
            Make(true, SOURCE_GVNX_INPUT, 3, cSocket::LOC_SURFACE_LOCAL, 3, cSocket::SOCKET_XLR);
        QVERIFY(socket->GetSendPoints().isEmpty());
        QCOMPARE(socket->GetSendPoint(), mPoints->GetNullSendPoint());
        QCOMPARE(mPoints->GetSendPoint(SOURCE_GVNX_INPUT, 3)->GetParentType(), POINT_PARENT_NONE);
        QCOMPARE(socket->GetName(), QStringLiteral("Surface Input 4"));
    }

    void assignedFollowsThePatch()
    {
        const std::unique_ptr<cSocket> input = Make(true, SOURCE_RERIDODO_INPUT, 2, cSocket::LOC_MIXRACK_LOCAL, 2);
        const std::unique_ptr<cSocket> output = Make(false, TARGET_MIXRACK_OUTPUT, 0, cSocket::LOC_MIXRACK_LOCAL, 0);
        QSignalSpy inputAssigned(input.get(), &cSocket::AssignedChanged);
        QSignalSpy outputAssigned(output.get(), &cSocket::AssignedChanged);
        QVERIFY(!input->Assigned());
        QVERIFY(!output->Assigned());
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 0, SOURCE_RERIDODO_INPUT, 2);
        QCOMPARE(inputAssigned.count(), 1);
        QCOMPARE(inputAssigned[0][0].toBool(), true);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_INPUT_DIRECT_OUT, 0);
        QCOMPARE(outputAssigned.count(), 1);
        QVERIFY(output->Assigned());
        mPoints->PerformTaskUnassignSendPoint(SOURCE_RERIDODO_INPUT, 2);
        QCOMPARE(inputAssigned.count(), 2);
        QCOMPARE(inputAssigned[1][0].toBool(), false);
    }

    void expanderCardsFitSockets_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("otherFitted");
        QTest::addColumn<cSocket::eSocketType>("type");
        QTest::addColumn<cSocket::eQSnakeSlotType>("slot");
        QTest::newRow("input card") << true << 0 << 1 << true << true << false << cSocket::SOCKET_XLR
                                    << cSocket::QSnakeInputSlot;
        QTest::newRow("AES input card") << true << 5 << 3 << true << true << false << cSocket::SOCKET_AES
                                        << cSocket::QSnakeInputSlot;
        QTest::newRow("input on an output card")
            << true << 0 << 2 << true << false << true << cSocket::SOCKET_XLR << cSocket::QSnakeEmptySlot;
        QTest::newRow("1608 output fitted")
            << false << 17 << 9 << true << true << false << cSocket::SOCKET_XLR << cSocket::QSnake1608Slot;
        QTest::newRow("1608 output beyond")
            << false << 9 << 9 << true << false << true << cSocket::SOCKET_XLR << cSocket::QSnakeEmptySlot;
        QTest::newRow("1604 output beyond")
            << false << 4 << 10 << true << false << true << cSocket::SOCKET_XLR << cSocket::QSnakeEmptySlot;
        QTest::newRow("HX4816 output 15")
            << false << 15 << 11 << true << true << false << cSocket::SOCKET_XLR << cSocket::QSnakeHX4816Slot;
        QTest::newRow("HX4816 output 16")
            << false << 16 << 11 << true << false << true << cSocket::SOCKET_XLR << cSocket::QSnakeEmptySlot;
        QTest::newRow("device absent") << true << 0 << 1 << false << false << false << cSocket::SOCKET_XLR
                                       << cSocket::QSnakeInputSlot;
        QTest::newRow("no card") << true << 0 << 0 << true << false << true << cSocket::SOCKET_XLR
                                 << cSocket::QSnakeEmptySlot;
    }
    void expanderCardsFitSockets()
    {
        QFETCH(bool, input);
        QFETCH(int, index);
        QFETCH(int, card);
        QFETCH(bool, present);
        QFETCH(bool, exists);
        QFETCH(bool, otherFitted);
        QFETCH(cSocket::eSocketType, type);
        QFETCH(cSocket::eQSnakeSlotType, slot);
        const std::unique_ptr<cSocket> socket =
            input ? Make(true, SOURCE_QSNAKE_1_INPUT, index, cSocket::LOC_MIXRACK_Q_SNAKE_12, index)
                  : Make(false, TARGET_EX_1_2_OUTPUT, index, cSocket::LOC_MIXRACK_Q_SNAKE_12, index);
        QVERIFY(!socket->Exists());
        socket->QSnakeDeviceChanged(present, card);
        QCOMPARE(socket->Exists(), exists);
        QCOMPARE(socket->IsOtherTypeFitted(), otherFitted);
        QCOMPARE(socket->GetSocketType(), type);
        QCOMPARE(socket->GetSlotType(), slot);
    }

    void anUnknownCardFitsNothing()
    {
        const std::unique_ptr<cSocket> socket =
            Make(true, SOURCE_QSNAKE_1_INPUT, 0, cSocket::LOC_MIXRACK_Q_SNAKE_12, 0);
        socket->QSnakeDeviceChanged(true, 1);
        QVERIFY(socket->Exists());
        socket->QSnakeDeviceChanged(true, 5);
        QCOMPARE(mTraces->CountErrors("Unrecognised QSnake card ID: 0x05"), 1);
        QVERIFY(!socket->Exists());
        QVERIFY(socket->IsOtherTypeFitted());
    }

    void aPreampNeedsAnExistingMicInput()
    {
        const std::unique_ptr<cSocket> mic = Make(true, SOURCE_RERIDODO_INPUT, 4, cSocket::LOC_MIXRACK_LOCAL, 4);
        QSignalSpy changed(mic.get(), &cSocket::HasPreampChanged);
        QVERIFY(mic->HasPreamp());
        mic->SetSocketType(cSocket::SOCKET_AES);
        QVERIFY(!mic->HasPreamp());
        mic->SetSocketType(cSocket::SOCKET_XLR);
        mic->setExists(false);
        QVERIFY(!mic->HasPreamp());
        QCOMPARE(changed.count(), 3);

        const std::unique_ptr<cSocket> output = Make(false, TARGET_MIXRACK_OUTPUT, 4, cSocket::LOC_MIXRACK_LOCAL, 4);
        QVERIFY(!output->HasPreamp());
        const std::unique_ptr<cSocket> link = Make(true, SOURCE_GVNX_INPUT, 4, cSocket::LOC_MIXRACK_GVNX_MAIN, 4);
        QVERIFY(link->Exists());
        QVERIFY(!link->HasPreamp());
        // An I/O port channel has a preamp when its card says so.
        const std::unique_ptr<cSocket> port =
            Make(true, SOURCE_IO_MODULE_1_INPUT, 3, cSocket::LOC_MIXRACK_IO_PORT_A, 3);
        port->setExists(true);
        QVERIFY(!port->HasPreamp());
        port->SetInputSocketType(2);
        QVERIFY(port->HasPreamp());
    }

    void preampNamesFollowTheLocation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<cSocket::eSocketLocation>("location");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("rack mic") << int(SOURCE_RERIDODO_INPUT) << 0 << cSocket::LOC_MIXRACK_LOCAL << 0
                                  << "ReridOdo Analogue Input, Number 01";
        QTest::newRow("expanders 3/4") << int(SOURCE_QSNAKE_2_INPUT) << 0 << cSocket::LOC_MIXRACK_Q_SNAKE_34 << 0
                                       << "ReridOdo QSnake Analogue Input, Number 33";
        QTest::newRow("rack port 2") << int(SOURCE_IO_MODULE_2_INPUT) << 4 << cSocket::LOC_MIXRACK_IO_PORT_B << 4
                                     << "ReridOdo Port B QSnake Analogue Input, Slot 2 Number 05";
        QTest::newRow("surface mic") << int(SOURCE_GVNX_INPUT) << 3 << cSocket::LOC_SURFACE_LOCAL << 3
                                     << "Surface Analogue Input, Number 04";
        QTest::newRow("surface port 4") << int(SOURCE_GVNX_INPUT) << 45 << cSocket::LOC_SURFACE_IO_PORT_A << 1
                                        << "Surface Port B QSnake Analogue Input, Slot 4, Number 02";
        QTest::newRow("surface digital") << int(SOURCE_GVNX_INPUT) << 8 << cSocket::LOC_SURFACE_LOCAL << 8 << "";
        QTest::newRow("main link") << int(SOURCE_GVNX_INPUT) << 0 << cSocket::LOC_MIXRACK_GVNX_MAIN << 0 << "";
        QTest::newRow("virtual sound check")
            << int(SOURCE_VIRTUAL_SOUND_CHECK) << 0 << cSocket::LOC_VIRTUAL_SOUND_CHECK << 0 << "";
    }
    void preampNamesFollowTheLocation()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(cSocket::eSocketLocation, location);
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(Make(true, type, number, location, index)->GetPreampName(), name);
        QVERIFY(Make(false, TARGET_MIXRACK_OUTPUT, 0, cSocket::LOC_MIXRACK_LOCAL, 0)->GetPreampName().isEmpty());
    }

    void virtualSoundCheckInputsFollowTheRange()
    {
        const std::unique_ptr<cSocket> socket =
            Make(true, SOURCE_VIRTUAL_SOUND_CHECK, 4, cSocket::LOC_VIRTUAL_SOUND_CHECK, 4);
        const std::unique_ptr<cSocket> rack = Make(true, SOURCE_RERIDODO_INPUT, 4, cSocket::LOC_MIXRACK_LOCAL, 4);
        QSignalSpy changed(socket.get(), &cSocket::virtualInputActiveChanged);
        QVERIFY(socket->virtualInputActive());
        QVERIFY(!rack->virtualInputActive());
        mRange->setStart(5);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!socket->virtualInputActive());
        mRange->setStart(4);
        mRange->setEnd(4);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!socket->virtualInputActive());
        mRange->setEnd(5);
        QVERIFY(socket->virtualInputActive());
    }

    void locationsAndIOPortsMapBothWays_data()
    {
        QTest::addColumn<cSocket::eSocketLocation>("location");
        QTest::addColumn<int>("port");
        QTest::newRow("rack port 1") << cSocket::LOC_MIXRACK_IO_PORT_A << 0;
        QTest::newRow("rack port 2") << cSocket::LOC_MIXRACK_IO_PORT_B << 1;
        QTest::newRow("rack port 3") << cSocket::LOC_MIXRACK_IO_PORT_C << 2;
        QTest::newRow("surface port 4") << cSocket::LOC_SURFACE_IO_PORT_A << 3;
        QTest::newRow("surface port 5") << cSocket::LOC_SURFACE_IO_PORT_B << 4;
        QTest::newRow("virtual sound check") << cSocket::LOC_VIRTUAL_SOUND_CHECK << 5;
    }
    void locationsAndIOPortsMapBothWays()
    {
        QFETCH(cSocket::eSocketLocation, location);
        QFETCH(int, port);
        QCOMPARE(int(cSocket::LocationToIOPort(location)), port);
        QCOMPARE(cSocket::IOPortToLocation(UBYTE(port)), location);
    }

    void otherLocationsAndPortsHaveNone()
    {
        QCOMPARE(int(cSocket::LocationToIOPort(cSocket::LOC_MIXRACK_LOCAL)), 0);
        QCOMPARE(cSocket::IOPortToLocation(6), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        QCOMPARE(cSocket::GetNumberOfSockets(cSocket::Output, cSocket::LOC_SURFACE_HEADPHONES), 2);
        QCOMPARE(cSocket::GetNumberOfSockets(cSocket::Input, cSocket::eSocketLocation(15)), 0);
        QCOMPARE(mTraces->CountErrors("Unhandled socket location (15) in GetNumberOfSockets"), 1);
    }

private:
    std::unique_ptr<cSocket> Make(bool input, int type, int number, cSocket::eSocketLocation location, int index,
                                  cSocket::eSocketType socketType = cSocket::SOCKET_XLR)
    {
        if (input)
        {
            return std::make_unique<cSocket>(eAudioSourceType(type), number, location, index, socketType, mPoints.get(),
                                             mRange.get());
        }
        return std::make_unique<cSocket>(eAudioTargetType(type), number, location, index, socketType, mPoints.get(),
                                         mRange.get());
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cVirtualSoundCheckRangeNetObject> mRange;
};

CZ_TEST_GUILESS_MAIN(tst_Socket)
#include "tst_Socket.moc"
