#include "TestMain.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoConfig.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterConfig.h"

// The fields and meter source points that the bottom screen area offers.
class tst_BottomAreaTables : public QObject
{
    Q_OBJECT

private slots:
    void generalInfoFieldsIterateByName();
    void generalInfoFieldsHaveTheirNumbers_data();
    void generalInfoFieldsHaveTheirNumbers();
    void meterSourcePointsFollowTheOfferedOrder_data();
    void meterSourcePointsFollowTheOfferedOrder();
};

void tst_BottomAreaTables::generalInfoFieldsIterateByName()
{
    const QMap<QString, int>& fields = cGeneralInfoConfig::mAvailableFieldsMap;
    QCOMPARE(fields.size(), 11);
    QCOMPARE(fields.firstKey(), QStringLiteral("Clock"));
    QCOMPARE(fields.lastKey(), QStringLiteral("Spacer"));
}

void tst_BottomAreaTables::generalInfoFieldsHaveTheirNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");

    QTest::newRow("clock") << "Clock" << 0;
    QTest::newRow("spacer") << "Spacer" << 6;
    QTest::newRow("next scene description") << "Next Scene Description" << 10;
    QTest::newRow("selected scene description") << "Selected Scene Description" << 9;
}

void tst_BottomAreaTables::generalInfoFieldsHaveTheirNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(cGeneralInfoConfig::mAvailableFieldsMap.value(name, -1), number);
    QCOMPARE(cGeneralInfoConfig::mAvailableFieldsMap.key(number), name);
}

void tst_BottomAreaTables::meterSourcePointsFollowTheOfferedOrder_data()
{
    QTest::addColumn<bool>("mix");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("input") << false << QList<int>{2, 3, 4, 5}
                           << QStringList{"Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"};
    QTest::newRow("mix") << true << QList<int>{10, 16, 12, 13, 14, 15}
                         << QStringList{"Post Preamp", "Post Insert Return", "Post PEQ",
                                        "Post NEQ",    "Post Compressor",    "Post Fader"};
}

void tst_BottomAreaTables::meterSourcePointsFollowTheOfferedOrder()
{
    QFETCH(bool, mix);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, names);

    const sMeterSourcePointDescription* points =
        mix ? cSouthMeterConfig::MIX_SOURCE_POINTS : cSouthMeterConfig::INPUT_SOURCE_POINTS;
    const int count =
        mix ? cSouthMeterConfig::NUMBER_OF_MIX_SOURCE_POINTS : cSouthMeterConfig::NUMBER_OF_INPUT_SOURCE_POINTS;
    QCOMPARE(count, numbers.size());
    for (int entry = 0; entry < count; ++entry)
    {
        QCOMPARE(int(points[entry].mMeterType), numbers.at(entry));
        QCOMPARE(QString::fromLatin1(points[entry].mDescription), names.at(entry));
    }
}

CZ_TEST_GUILESS_MAIN(tst_BottomAreaTables)
#include "tst_BottomAreaTables.moc"
