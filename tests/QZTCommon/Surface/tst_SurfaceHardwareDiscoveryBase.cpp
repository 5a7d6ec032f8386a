#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

Q_DECLARE_METATYPE(std::vector<eBank>)

class tst_SurfaceHardwareDiscoveryBase : public QObject
{
    Q_OBJECT

private slots:
    void modelGivesItsBanksAndStrips_data();
    void modelGivesItsBanksAndStrips();
    void beforeAModelTheSmallestLargeSurfaceIsAssumed();
    void laterModelReplacesTheBankList();
    void otherUnitTypeChangesOnlyTheType();
    void unknownBankHasNoSwitcher();
};

void tst_SurfaceHardwareDiscoveryBase::modelGivesItsBanksAndStrips_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<std::vector<eBank>>("banks");
    QTest::addColumn<int>("strips");
    QTest::addColumn<QVector<int>>("bankStrips");
    QTest::addColumn<QVector<int>>("offsets");
    QTest::addColumn<int>("softKeys");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("flag");
    const std::vector<eBank> leftRight = {BANK_LEFT, BANK_RIGHT};
    const std::vector<eBank> three = {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT};
    QTest::newRow("QZT120") << 9 << leftRight << 20 << QVector<int>{12, 0, 8} << QVector<int>{0, 0, 12} << 26 << 8 << 0;
    QTest::newRow("QZT168") << 10 << three << 28 << QVector<int>{12, 8, 8} << QVector<int>{0, 12, 20} << 26 << 8 << 1;
    QTest::newRow("QZT216") << 11 << three << 36 << QVector<int>{12, 12, 12} << QVector<int>{0, 12, 24} << 26 << 8 << 1;
    QTest::newRow("KC1") << 12 << std::vector<eBank>{BANK_LEFT} << 12 << QVector<int>{12, 0, 0} << QVector<int>{0, 0, 0}
                         << 19 << 6 << 0;
    QTest::newRow("KC2") << 13 << leftRight << 20 << QVector<int>{12, 0, 8} << QVector<int>{0, 0, 12} << 19 << 6 << 0;
    QTest::newRow("KC3") << 14 << leftRight << 24 << QVector<int>{12, 0, 12} << QVector<int>{0, 0, 12} << 19 << 6 << 1;
}

void tst_SurfaceHardwareDiscoveryBase::modelGivesItsBanksAndStrips()
{
    QFETCH(int, unitType);
    QFETCH(std::vector<eBank>, banks);
    QFETCH(int, strips);
    QFETCH(QVector<int>, bankStrips);
    QFETCH(QVector<int>, offsets);
    QFETCH(int, softKeys);
    QFETCH(int, inputs);
    QFETCH(int, flag);
    cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(eUnitType(unitType));
    QCOMPARE(hardware.GetBankList(), banks);
    QCOMPARE(hardware.GetNumberOfBanks(), int(banks.size()));
    QCOMPARE(int(hardware.GetTotalNumberOfStrips()), strips);
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        QCOMPARE(int(hardware.GetNumberOfStripsForBank(eBank(bank))), bankStrips[bank]);
        if (bankStrips[bank] != 0)
        {
            QCOMPARE(int(hardware.GetStripOffsetForBank(eBank(bank))), offsets[bank]);
        }
    }
    QCOMPARE(hardware.GetNumberOfSoftKeys(), softKeys);
    QCOMPARE(hardware.GetNumberOfAnalogueInputs(), inputs);
    QCOMPARE(int(hardware.GetModelFlag()), flag);
    QCOMPARE(hardware.IsKCSurface(), unitType >= 12);
}

void tst_SurfaceHardwareDiscoveryBase::beforeAModelTheSmallestLargeSurfaceIsAssumed()
{
    cSurfaceHardwareDiscoveryBase hardware;
    QCOMPARE(hardware.GetUnitType(), UNIT_TYPE_NONE);
    QCOMPARE(int(hardware.GetTotalNumberOfStrips()), 20);
    QCOMPARE(hardware.GetNumberOfBanks(), 2);
    QCOMPARE(int(hardware.GetStripOffsetForBank(BANK_RIGHT)), 12);
    QVERIFY(hardware.GetBankList().empty());
}

// A surface discovered again as another model keeps only the new model's banks.
void tst_SurfaceHardwareDiscoveryBase::laterModelReplacesTheBankList()
{
    cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(UNIT_TYPE_KS2);
    hardware.SetUnitType(UNIT_TYPE_KC1);
    QCOMPARE(hardware.GetBankList(), std::vector<eBank>{BANK_LEFT});
    hardware.SetUnitType(UNIT_TYPE_KS2);
    hardware.SetUnitType(UNIT_TYPE_KS2);
    QCOMPARE(hardware.GetBankList(), std::vector<eBank>({BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}));
    QCOMPARE(int(hardware.GetStripOffsetForBank(BANK_RIGHT)), 20);
    QCOMPARE(int(hardware.GetNumberOfStripsForBank(BANK_RIGHT)), 8);
}

void tst_SurfaceHardwareDiscoveryBase::otherUnitTypeChangesOnlyTheType()
{
    cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(UNIT_TYPE_KS3);
    hardware.SetUnitType(UNIT_TYPE_RX48);
    QCOMPARE(hardware.GetUnitType(), UNIT_TYPE_RX48);
    QCOMPARE(int(hardware.GetTotalNumberOfStrips()), 36);
    QCOMPARE(hardware.GetNumberOfBanks(), 3);
}

void tst_SurfaceHardwareDiscoveryBase::unknownBankHasNoSwitcher()
{
    cTraceCapture traces;
    cSurfaceHardwareDiscoveryBase hardware;
    QCOMPARE(QByteArray(hardware.GetBankSwitcherName(BANK_MIDDLE)), QByteArray("Channel Middle Bank Switcher"));
    QCOMPARE(QByteArray(hardware.GetBankSwitcherName(eBank(3))), QByteArray());
    QCOMPARE(traces.CountErrors("Unknown Bank 3"), 1);
    QCOMPARE(int(hardware.GetNumberOfStripsForBank(eBank(3))), 0);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceHardwareDiscoveryBase)
#include "tst_SurfaceHardwareDiscoveryBase.moc"
