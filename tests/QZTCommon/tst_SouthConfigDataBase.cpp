#include "QZTCommon/Surface/SouthConfig/GeneralInfoConfigData.h"
#include "QZTCommon/Surface/SouthConfig/RTAConfigData.h"
#include "QZTCommon/Surface/SouthConfig/SeparateGraphsConfigData.h"
#include "QZTCommon/Surface/SouthConfig/SouthMeterConfigData.h"
#include "QZTCommon/Surface/SouthConfig/UnifiedGraphsConfigData.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QTextStream>
#include <memory>

namespace
{
using tConfig = std::unique_ptr<cSouthConfigDataBase>;

cTVNetMessage Message(const QVector<int>& bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
    }
    return message;
}

QVector<int> Bytes(const cTVNetMessage& message)
{
    QVector<int> bytes;
    for (int i = 0; i < message.GetLength(); ++i)
    {
        bytes.append(message.GetDataBufferUBYTE(i));
    }
    return bytes;
}

// The record's message form: its type byte and its own bytes.
QVector<int> MessageOf(const cSouthConfigDataBase& config)
{
    cTVNetMessage message(config.CalculateMessageLength());
    int index = 0;
    config.FillMessage(message, index);
    return index == message.GetLength() ? Bytes(message) : QVector<int>{-1};
}

QString TextOf(const cSouthConfigDataBase& config)
{
    QString text;
    QTextStream stream(&text);
    stream << config;
    stream.flush();
    return text;
}

// One record of each view with its fields away from their defaults.
tConfig Changed(int type)
{
    tConfig config(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(type)));
    if (auto* graphs = dynamic_cast<cSouthGraphsConfigDataBase*>(config.get()))
    {
        graphs->SetShowValuesOnChannelSelect(true);
    }
    else if (auto* meters = dynamic_cast<cSouthMeterConfigData*>(config.get()))
    {
        meters->SetBank(SOUTH_METER_BANK_USER_3);
        meters->SetInputMeterPoint(7);
        meters->SetMixMeterPoint(62);
    }
    else if (auto* info = dynamic_cast<cGeneralInfoConfigData*>(config.get()))
    {
        info->SetFillOption(2);
        info->SetChosenFields({300, 4, 9});
    }
    else if (auto* rta = dynamic_cast<cRTAConfigData*>(config.get()))
    {
        rta->SetRTAType(1);
        rta->SetRTANumber(2);
    }
    return config;
}

void CompareMeter(const cSouthConfigDataBase* config, int bank, int input, int mix)
{
    const auto* meters = dynamic_cast<const cSouthMeterConfigData*>(config);
    QVERIFY(meters);
    QCOMPARE(int(meters->GetBank()), bank);
    QCOMPARE(meters->GetInputMeterPoint(), input);
    QCOMPARE(meters->GetMixMeterPoint(), mix);
}
} // namespace

// The records of the bottom screen area's views: defaults, message and text forms.
class tst_SouthConfigDataBase : public QObject
{
    Q_OBJECT

private slots:
    void init() { mTraces = std::make_unique<cTraceCapture>(); }
    void cleanup() { mTraces.reset(); }

    void defaultsHaveTheirMessageAndText_data();
    void defaultsHaveTheirMessageAndText();
    void everyViewComesBackFromItsMessageAndText_data();
    void everyViewComesBackFromItsMessageAndText();
    void messageFactoryKeepsMeterFieldsInRangeButTextDoesNot();
    void meterTextsWithMissingOrDoubledCommasGiveOneRecord_data();
    void meterTextsWithMissingOrDoubledCommasGiveOneRecord();
    void unknownTypeGivesNull();
    void tooFewFieldsGiveNullWithATrace_data();
    void tooFewFieldsGiveNullWithATrace();
    void tooFewBytesGiveNullWithATrace_data();
    void tooFewBytesGiveNullWithATrace();
    void onlyFXAndMixBanksLackInputs();

private:
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_SouthConfigDataBase::defaultsHaveTheirMessageAndText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("separate graphs") << 0 << QVector<int>{0, 0} << "0,0,";
    QTest::newRow("unified graph") << 1 << QVector<int>{1, 0} << "1,0,";
    QTest::newRow("values only") << 2 << QVector<int>{2} << "2,";
    QTest::newRow("meters") << 3 << QVector<int>{3, 0, 5, 15} << "3,0,5,15,";
    QTest::newRow("general info") << 4 << QVector<int>{4, 1, 0, 0} << "4,1,0,";
    QTest::newRow("RTA") << 5 << QVector<int>{5, 3, 0} << "5,3,0,";
    QTest::newRow("PEQ with RTA") << 6 << QVector<int>{6} << "6,";
    QTest::newRow("big clock") << 7 << QVector<int>{7} << "7,";
}

void tst_SouthConfigDataBase::defaultsHaveTheirMessageAndText()
{
    QFETCH(int, type);
    QFETCH(QVector<int>, message);
    QFETCH(QString, text);

    const tConfig config(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(type)));
    QVERIFY(config);
    QCOMPARE(int(config->GetViewType()), type);
    QCOMPARE(MessageOf(*config), message);
    QCOMPARE(TextOf(*config), text);
}

void tst_SouthConfigDataBase::everyViewComesBackFromItsMessageAndText_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type < cSouthConfigDataBase::NUMBER_OF_SOUTH_VIEW_TYPES; ++type)
    {
        QTest::addRow("type %d", type) << type;
    }
}

void tst_SouthConfigDataBase::everyViewComesBackFromItsMessageAndText()
{
    QFETCH(int, type);
    const tConfig config = Changed(type);
    const QVector<int> bytes = MessageOf(*config);

    const cTVNetMessage message = Message(bytes);
    int index = 0;
    const tConfig fromMessage(cSouthConfigDataBase::GetBaseConfigFromMessage(message, index));
    QVERIFY(fromMessage);
    QCOMPARE(index, bytes.size());
    QCOMPARE(MessageOf(*fromMessage), bytes);

    const tConfig fromText(cSouthConfigDataBase::DeserialiseConfig(TextOf(*config) + "\n"));
    QVERIFY(fromText);
    QCOMPARE(TextOf(*fromText), TextOf(*config));

    const tConfig clone(config->Clone());
    QCOMPARE(MessageOf(*clone), bytes);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SouthConfigDataBase::messageFactoryKeepsMeterFieldsInRangeButTextDoesNot()
{
    int index = 0;
    const tConfig fromMessage(cSouthConfigDataBase::GetBaseConfigFromMessage(Message({3, 9, 63, 62}), index));
    CompareMeter(fromMessage.get(), 0, 0, 62);
    const tConfig fromText(cSouthConfigDataBase::DeserialiseConfig("3,9,63,62,"));
    CompareMeter(fromText.get(), 9, 63, 62);
}

void tst_SouthConfigDataBase::meterTextsWithMissingOrDoubledCommasGiveOneRecord_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("final comma") << "3,0,5,15,";
    QTest::newRow("no final comma") << "3,0,5,15";
    QTest::newRow("doubled comma") << "3,,0,5,15,";
    QTest::newRow("line end") << "3,0,5,15,\n";
}

void tst_SouthConfigDataBase::meterTextsWithMissingOrDoubledCommasGiveOneRecord()
{
    QFETCH(QString, text);
    const tConfig config(cSouthConfigDataBase::DeserialiseConfig(text));
    CompareMeter(config.get(), 0, 5, 15);
}

void tst_SouthConfigDataBase::unknownTypeGivesNull()
{
    QVERIFY(!cSouthConfigDataBase::DeserialiseConfig("9,1,"));
    QCOMPARE(mTraces->Errors(), QStringList());

    int index = 0;
    QVERIFY(!cSouthConfigDataBase::GetBaseConfigFromMessage(Message({8, 1}), index));
    QCOMPARE(mTraces->CountErrors("Unhandled type"), 1);
    QVERIFY(!cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(8)));
    QCOMPARE(mTraces->CountErrors("Unhandled type"), 2);
}

void tst_SouthConfigDataBase::tooFewFieldsGiveNullWithATrace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("graphs without their flag") << "0,";
    QTest::newRow("meters without the mix point") << "3,0,5,";
    QTest::newRow("general info without its count") << "4,1,";
    QTest::newRow("general info short of its fields") << "4,1,3,7,8,";
    QTest::newRow("RTA without its number") << "5,3,";
}

void tst_SouthConfigDataBase::tooFewFieldsGiveNullWithATrace()
{
    QFETCH(QString, text);
    QVERIFY(!cSouthConfigDataBase::DeserialiseConfig(text));
    QCOMPARE(mTraces->Errors().size(), 1);
}

void tst_SouthConfigDataBase::tooFewBytesGiveNullWithATrace_data()
{
    QTest::addColumn<QVector<int>>("bytes");
    QTest::newRow("graphs without their flag") << QVector<int>{0};
    QTest::newRow("meters without the mix point") << QVector<int>{3, 0, 5};
    QTest::newRow("general info without its count") << QVector<int>{4, 1, 0};
    QTest::newRow("general info short of its fields") << QVector<int>{4, 1, 0, 2, 0, 7};
    QTest::newRow("RTA without its number") << QVector<int>{5, 3};
}

void tst_SouthConfigDataBase::tooFewBytesGiveNullWithATrace()
{
    QFETCH(QVector<int>, bytes);
    int index = 0;
    QVERIFY(!cSouthConfigDataBase::GetBaseConfigFromMessage(Message(bytes), index));
    QCOMPARE(mTraces->Errors().size(), 1);
}

void tst_SouthConfigDataBase::onlyFXAndMixBanksLackInputs()
{
    for (int bank = SOUTH_METER_BANK_INPUTS; bank <= SOUTH_METER_BANK_AMM; ++bank)
    {
        const bool expected = bank != SOUTH_METER_BANK_FX && bank != SOUTH_METER_BANK_MIXES;
        QCOMPARE(cSouthMeterConfigData(eSouthMeterBank(bank)).ContainsInputs(), expected);
    }
}

CZ_TEST_GUILESS_MAIN(tst_SouthConfigDataBase)
#include "tst_SouthConfigDataBase.moc"
