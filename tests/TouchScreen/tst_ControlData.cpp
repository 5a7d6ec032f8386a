#include "TestMain.h"
#include "TouchScreen/Core/ControlData.h"
#include "TouchScreen/Core/GUIMeteringUtility.h"
#include "TraceCapture.h"

class tst_ControlData : public QObject
{
    Q_OBJECT
private slots:
    void defaultControlDataIsTheSettingsScreenWithoutManagers();
    void copiesShareOneRecord();
    void touchScreenTypesHaveShortNames_data();
    void touchScreenTypesHaveShortNames();
    void prefixedNamesCarryTheScreenCode_data();
    void prefixedNamesCarryTheScreenCode();
    void meterSourcesAreDescribedByType_data();
    void meterSourcesAreDescribedByType();
};

void tst_ControlData::defaultControlDataIsTheSettingsScreenWithoutManagers()
{
    QVERIFY(DEFAULT_CONTROL_DATA.GetExternalControllerManager() == nullptr);
    QVERIFY(DEFAULT_CONTROL_DATA.GetSetupSwitchManager() == nullptr);
    QCOMPARE(DEFAULT_CONTROL_DATA.GetTouchScreenType(), SETTINGS_SCREEN);
    QCOMPARE(DEFAULT_CONTROL_DATA.GetControlFlags(), cControlData::ControlFlags(4));
}

void tst_ControlData::copiesShareOneRecord()
{
    cControlData::cControlDataInternal record = {nullptr, 2, UNIFIED_SCREEN, nullptr};
    const cControlData original(&record);
    const cControlData copy(original);
    record.mControlFlags = 1;
    QCOMPARE(copy.GetControlFlags(), cControlData::ControlFlags(1));
    QCOMPARE(copy.GetTouchScreenType(), UNIFIED_SCREEN);
}

void tst_ControlData::touchScreenTypesHaveShortNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("errors");
    QTest::newRow("processing") << 0 << "Pr" << 0;
    QTest::newRow("settings") << 1 << "Se" << 0;
    QTest::newRow("unified") << 2 << "Un" << 0;
    QTest::newRow("external") << 3 << "Ex" << 0;
    QTest::newRow("unknown") << 4 << "" << 1;
    QTest::newRow("negative") << -1 << "" << 1;
}

void tst_ControlData::touchScreenTypesHaveShortNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, errors);
    cTraceCapture capture;
    QCOMPARE(cControlData::GetTouchScreenTypeString(eTouchScreenType(type)), name);
    QCOMPARE(capture.CountErrors("Unknown touchscreen type"), errors);
}

void tst_ControlData::prefixedNamesCarryTheScreenCode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("prefixed");
    QTest::addColumn<int>("errors");
    const QByteArray longName(70, 'n');
    QTest::newRow("unified") << 2 << QByteArray("TouchScreen Setup Switch Manager")
                             << QByteArray("Un TouchScreen Setup Switch Manager") << 0;
    QTest::newRow("external") << 3 << QByteArray("Talkback") << QByteArray("Ex Talkback") << 0;
    QTest::newRow("unknown type keeps the blank") << 7 << QByteArray("Talkback") << QByteArray(" Talkback") << 1;
    // Cut to fit a 63-character object name.
    QTest::newRow("long name") << 0 << longName << QByteArray("Pr ") + longName.left(60) << 0;
}

void tst_ControlData::prefixedNamesCarryTheScreenCode()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, prefixed);
    QFETCH(int, errors);
    cTraceCapture capture;
    const cControlData::sPrefixedName result = cControlData::ApplyPrefix(eTouchScreenType(type), name.constData());
    QCOMPARE(QByteArray(result.mName), prefixed);
    QVERIFY(qstrlen(result.mName) <= 63);
    QCOMPARE(capture.CountErrors("Unknown touchscreen type"), errors);
}

void tst_ControlData::meterSourcesAreDescribedByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("description");
    QTest::newRow("input post preamp") << 2 << "Post Preamp";
    QTest::newRow("input sidechain") << 7 << "Post Compressor Sidechain";
    QTest::newRow("no description 8") << 8 << "";
    QTest::newRow("no description 9") << 9 << "";
    QTest::newRow("mix post preamp") << 10 << "Post Preamp";
    QTest::newRow("mix post fader") << 15 << "Post Fader";
    QTest::newRow("above the last") << 18 << "";
}

void tst_ControlData::meterSourcesAreDescribedByType()
{
    QFETCH(int, type);
    QFETCH(QString, description);
    QCOMPARE(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(type)), description);
}

CZ_TEST_GUILESS_MAIN(tst_ControlData)
#include "tst_ControlData.moc"
