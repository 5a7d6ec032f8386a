#include "QZTCommon/TouchScreen/QSnakeUtils.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_QSnakeUtils : public QObject
{
    Q_OBJECT

private slots:
    void deviceNamesFollowTheLocation_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("rack 0") << 0 << 0 << "EX 1/2 Primary";
        QTest::newRow("rack 1") << 0 << 1 << "EX 1/2 Secondary";
        QTest::newRow("surface 0") << 4 << 0 << "EX 5/6 Primary";
        QTest::newRow("surface 1") << 4 << 1 << "EX 5/6 Secondary";
        QTest::newRow("port 0") << 2 << 0 << "EX 1 Primary";
        QTest::newRow("surface port 1") << 6 << 1 << "EX 1 Secondary";
        QTest::newRow("rack 3") << 0 << 3 << "EX 2 Secondary";
        QTest::newRow("rack 4") << 0 << 4 << "EX 3/4 Primary";
        QTest::newRow("rack 5") << 0 << 5 << "EX 3/4 Secondary";
        QTest::newRow("surface 4") << 4 << 4 << "EX 3 Primary";
        QTest::newRow("port 5") << 1 << 5 << "EX 3 Secondary";
        QTest::newRow("surface 6") << 4 << 6 << "EX 4 Primary";
        QTest::newRow("rack 7") << 0 << 7 << "EX 4 Secondary";
        QTest::newRow("hub 1") << 5 << 8 << "EX Hub 1";
        QTest::newRow("hub 2") << 0 << 9 << "EX Hub 2";
    }
    void deviceNamesFollowTheLocation()
    {
        QFETCH(int, location);
        QFETCH(int, device);
        QTEST(QSnakeUtils::GetQSnakeDeviceString(eQSnakeLocation(location), eQSnakeDevice(device)), "name");
    }

    void anUnknownDeviceOrLocationIsUnknown()
    {
        cTraceCapture traces;
        QCOMPARE(QSnakeUtils::GetQSnakeDeviceString(eQSnakeLocation(0), eQSnakeDevice(10)), QStringLiteral("Unknown"));
        QCOMPARE(traces.CountErrors("Invalid QSnake Port"), 1);
        QCOMPARE(QSnakeUtils::GetQSnakeLocationString(eQSnakeLocation(7)), QStringLiteral("Unknown"));
        QCOMPARE(traces.CountErrors("Invalid QSnake Location"), 1);
    }

    void portDescriptionsJoinLocationAndDevice_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("text");
        QTest::newRow("surface port 4 hub") << 5 << 8 << "Surface I/O Port 4 EX Hub 1";
        QTest::newRow("rack") << 0 << 0 << "RurOdaz EX 1/2 Primary";
        QTest::newRow("rack port 3") << 3 << 2 << "RurOdaz I/O Port 3 EX 2 Primary";
        QTest::newRow("surface") << 4 << 9 << "Surface EX Hub 2";
        QTest::newRow("surface port 5") << 6 << 7 << "Surface I/O Port 5 EX 4 Secondary";
        QTest::newRow("rack port 1") << 1 << 1 << "RurOdaz I/O Port 1 EX 1 Secondary";
        QTest::newRow("rack port 2") << 2 << 4 << "RurOdaz I/O Port 2 EX 3 Primary";
    }
    void portDescriptionsJoinLocationAndDevice()
    {
        QFETCH(int, location);
        QFETCH(int, device);
        QTEST(QSnakeUtils::GetQSnakePortDescription(eQSnakeLocation(location), eQSnakeDevice(device)), "text");
    }

    void unitTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("EX32") << 0 << "EX32";
        QTest::newRow("EX168") << 1 << "EX168";
        QTest::newRow("EX164") << 2 << "EX164-W";
        QTest::newRow("hub") << 3 << "Unknown";
        QTest::newRow("HX4816") << 4 << "HX4816";
        QTest::newRow("EX012") << 5 << "EX012";
        QTest::newRow("Y-1608") << 6 << "Unknown";
        QTest::newRow("none") << 9 << "Unknown";
    }
    void unitTypes()
    {
        QFETCH(int, type);
        QTEST(QSnakeUtils::GetEXUnitTypeString(cQSnakeStatusManager::eAudioRackProductType(type)), "text");
    }

    void cardCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const char* const texts[] = {"Not Fitted",
                                     "Q-AIN",
                                     "Q-AOUT",
                                     "Q-DIN",
                                     "Q-DOUT",
                                     "Card not recognised",
                                     "Vantor Line Out",
                                     "Vantor Mic Pre",
                                     "Card not recognised",
                                     "EX168 IO",
                                     "EX164-W IO",
                                     "HX4816 IO",
                                     "EX012 Out",
                                     "EX168 IO",
                                     "Card not recognised",
                                     "EX012 Out",
                                     "HX4816 IO",
                                     "EX164-W IO",
                                     "Card not recognised"};
        for (int code = 0; code < int(sizeof(texts) / sizeof(texts[0])); ++code)
        {
            QTest::addRow("code %d", code) << code << QString(texts[code]);
        }
        QTest::newRow("code 255") << 255 << "Card not recognised";
    }
    void cardCodes()
    {
        QFETCH(int, code);
        QTEST(QSnakeUtils::GetQSnakeCardDescription(UBYTE(code)), "text");
    }

    void ioPortNumbers_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("errors");
        QTest::newRow("rack port 1") << 1 << 0 << 0;
        QTest::newRow("rack port 2") << 2 << 1 << 0;
        QTest::newRow("rack port 3") << 3 << 2 << 0;
        QTest::newRow("surface port 4") << 5 << 3 << 0;
        QTest::newRow("surface port 5") << 6 << 4 << 0;
        QTest::newRow("surface link") << 4 << 0 << 1;
        QTest::newRow("rack link") << 0 << 0 << 1;
    }
    void ioPortNumbers()
    {
        cTraceCapture traces;
        QFETCH(int, location);
        QTEST(int(QSnakeUtils::GetIOPortNumberForQSnakeLocation(eQSnakeLocation(location))), "port");
        QTEST(traces.CountErrors("EX Port is not on an I/O Port"), "errors");
    }
};

CZ_TEST_GUILESS_MAIN(tst_QSnakeUtils)
#include "tst_QSnakeUtils.moc"
