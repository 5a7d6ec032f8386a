#include "QZTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TestMain.h"
#include "TraceCapture.h"

class tst_UIFirmwareVersions : public QObject
{
    Q_OBJECT

private slots:
    void bootStatusHasItsText_data();
    void bootStatusHasItsText();
    void missingUnitsHaveNoVersions();
};

void tst_UIFirmwareVersions::bootStatusHasItsText_data()
{
    QTest::addColumn<ULONG>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errors");

    QTest::newRow("0") << ULONG(0) << "Hardware okay" << 0;
    QTest::newRow("1") << ULONG(1) << "Failed to connect to DSP board" << 0;
    QTest::newRow("4") << ULONG(4) << "Failed to connect to right motor faders" << 0;
    QTest::newRow("6") << ULONG(6) << "Failed to connect to surface audio board" << 0;
    QTest::newRow("12") << ULONG(12) << "Failed to program routing FPGA" << 0;
    QTest::newRow("13") << ULONG(13) << "Failed to program DSPs" << 0;
    QTest::newRow("14") << ULONG(14) << "USB audio link failure" << 0;
    QTest::newRow("15 never used") << ULONG(15) << "Unhandled boot failure" << 1;
    QTest::newRow("16") << ULONG(16) << "Hardware state unknown" << 0;
    QTest::newRow("17 past the table") << ULONG(17) << "Unhandled boot failure" << 1;
    QTest::newRow("huge") << ULONG(0xFFFFFFFF) << "Unhandled boot failure" << 1;
}

void tst_UIFirmwareVersions::bootStatusHasItsText()
{
    QFETCH(ULONG, status);
    QFETCH(QString, text);
    QFETCH(int, errors);
    cTraceCapture capture;

    QCOMPARE(cUIFirmwareVersions::GetErrorString(eHardwareFailure(status)), text);
    QCOMPARE(capture.CountErrors(QStringLiteral("Unhandled boot failure")), errors);
}

void tst_UIFirmwareVersions::missingUnitsHaveNoVersions()
{
    const cUIFirmwareVersions versions(nullptr, nullptr);

    QCOMPARE(versions.GetProgramVersion(), QString::fromLatin1(FIRMWARE_VERSION_TEXT));
    QVERIFY(versions.GetSurfaceFirmwareVersion().isEmpty());
    QVERIFY(versions.GetMixRackFirmwareVersion().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_UIFirmwareVersions)
#include "tst_UIFirmwareVersions.moc"
