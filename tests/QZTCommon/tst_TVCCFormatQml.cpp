#include "QZTCommon/TVCCFormat.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

// QML documents declare formats as TVCCFormat items and call them from
// bindings; they must print exactly what the C++ side prints.
class tst_TVCCFormatQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qmlFormatPrintsAsCpp_data();
    void qmlFormatPrintsAsCpp();

private:
    std::unique_ptr<QObject> Create(const QByteArray& source);

    QQmlEngine mEngine;
};

void tst_TVCCFormatQml::initTestCase()
{
    RegisterTouchScreenMetaTypes();
}

std::unique_ptr<QObject> tst_TVCCFormatQml::Create(const QByteArray& source)
{
    QQmlComponent component(&mEngine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
    {
        qWarning() << component.errors();
    }
    return object;
}

void tst_TVCCFormatQml::qmlFormatPrintsAsCpp_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("placesName");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("compress");
    QTest::addColumn<int>("word");
    QTest::newRow("gain floor") << "GAIN_OFFSET_DB" << int(cTVCCFormat::GAIN_OFFSET_DB) << "ONE_DECIMAL_PLACE" << 1
                                << false << 0;
    QTest::newRow("gain compressed") << "GAIN_OFFSET_DB" << int(cTVCCFormat::GAIN_OFFSET_DB) << "TWO_DECIMAL_PLACES"
                                     << 2 << true << 32768 + 300;
    QTest::newRow("frequency") << "FREQ_HZ" << int(cTVCCFormat::FREQ_HZ) << "NO_DECIMAL_PLACES" << 0 << false << 60000;
    QTest::newRow("time") << "TIME_SEC" << int(cTVCCFormat::TIME_SEC) << "NO_DECIMAL_PLACES" << 0 << false << 35748;
    QTest::newRow("hex") << "RAW_HEX" << int(cTVCCFormat::RAW_HEX) << "NO_DECIMAL_PLACES" << 0 << false << 0x1A;
    QTest::newRow("percentage") << "PERCENTAGE" << int(cTVCCFormat::PERCENTAGE) << "NO_DECIMAL_PLACES" << 0 << false
                                << 65535;
}

void tst_TVCCFormatQml::qmlFormatPrintsAsCpp()
{
    QFETCH(QString, typeName);
    QFETCH(int, type);
    QFETCH(QString, placesName);
    QFETCH(int, places);
    QFETCH(bool, compress);
    QFETCH(int, word);

    const QByteArray source = QStringLiteral("import QtQml 2.15\n"
                                             "import TVDrivers 1.0\n"
                                             "QtObject {\n"
                                             "  property TVCCFormat format: TVCCFormat {\n"
                                             "    tvCCType: TVCCFormat.%1\n"
                                             "    decimalPlaces: TVCCFormat.%2\n"
                                             "    compressUnits: %3\n"
                                             "  }\n"
                                             "  property string value: format.interpretValue(%4)\n"
                                             "  property string units: format.interpretUnits(%4)\n"
                                             "  property string padded: format.interpretValue(%4, 512.0)\n"
                                             "}\n")
                                  .arg(typeName, placesName, compress ? "true" : "false")
                                  .arg(word)
                                  .toUtf8();
    std::unique_ptr<QObject> object = Create(source);
    QVERIFY(object);

    const cValueUnitStrings expected = cTVCCFormat::InterpretValue(
        UWORD(word), 1.0, cTVCCFormat::eTVCCType(type), cTVCCFormat::eTVCCTypeDecimalPlaces(places), compress);
    QCOMPARE(object->property("value").toString(), expected.GetValue());
    QCOMPARE(object->property("units").toString(), expected.GetUnits());
    QCOMPARE(object->property("padded").toString(), expected.GetValue());

    auto* format = object->property("format").value<cTVCCFormat*>();
    QVERIFY(format != nullptr);
    QCOMPARE(int(format->GetType()), type);
    QCOMPARE(int(format->GetDecimalPlaces()), places);
    QCOMPARE(format->GetCompressUnits(), compress);
}

CZ_TEST_GUILESS_MAIN(tst_TVCCFormatQml)
#include "tst_TVCCFormatQml.moc"
