#include "AES-Standards/Convert.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQNetObject.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQQmlDriverWrapper.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
const char* const PEQ_NAME = "MultiChannel Ip PEQ 1";
} // namespace

class tst_PEQNetObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wrapperMakesTheObjectOnceNameAndCountAreKnown_data();
    void wrapperMakesTheObjectOnceNameAndCountAreKnown();
    void wrapperKeepsItsFirstNameAndCount();
    void wrapperDeletesItsObject();
    void messagesOnEveryBlockReachTheirBand_data();
    void messagesOnEveryBlockReachTheirBand();
    void aRepeatedMessageIsToldAgain();
    void reservedBlocksAreTracedAndIgnored();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void settersSendTheirParameterAtOnce();
    void outOfRangeBandsAreRefused_data();
    void outOfRangeBandsAreRefused();
    void reSendSendsTheBandValues();
    void linkBandQueuesLinksOrAppliesDefaults();
    void linkBypassQueuesATwoWayLink();

private:
    static UWORD HandleOf(const char* name);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    std::unique_ptr<cControlProbe> mProbe;
};

UWORD tst_PEQNetObject::HandleOf(const char* name)
{
    const cNetObject* object = gRegistryRouter->FindLocalObject(name);
    return object ? object->GetHandle() : UWORD(0xFFFF);
}

void tst_PEQNetObject::initTestCase()
{
    RegisterTouchScreenMetaTypes();
}

void tst_PEQNetObject::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mBuilder = std::make_unique<cRecordingBuilder>();
    gSystemBuilder = mBuilder.get();
    mProbe = std::make_unique<cControlProbe>("Probe");
}

void tst_PEQNetObject::cleanup()
{
    mProbe.reset();
    gSystemBuilder = nullptr;
    mBuilder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_PEQNetObject::wrapperMakesTheObjectOnceNameAndCountAreKnown_data()
{
    QTest::addColumn<bool>("nameFirst");
    QTest::newRow("name, then count") << true;
    QTest::newRow("count, then name") << false;
}

void tst_PEQNetObject::wrapperMakesTheObjectOnceNameAndCountAreKnown()
{
    QFETCH(bool, nameFirst);
    cPEQQmlDriverWrapper wrapper;
    QSignalSpy created(&wrapper, &cPEQQmlDriverWrapper::driverChanged);
    if (nameFirst)
    {
        wrapper.setNetObjectName(PEQ_NAME);
    }
    else
    {
        wrapper.setNumberOfBands(4);
    }
    QVERIFY(!wrapper.driver());
    QCOMPARE(HandleOf(PEQ_NAME), UWORD(0xFFFF));
    if (nameFirst)
    {
        wrapper.setNumberOfBands(4);
    }
    else
    {
        wrapper.setNetObjectName(PEQ_NAME);
    }
    QVERIFY(wrapper.driver());
    QCOMPARE(created.size(), 1);
    QCOMPARE(wrapper.driver()->GetNumberOfParameters(), UWORD(33));
    QCOMPARE(HandleOf(PEQ_NAME), wrapper.driver()->GetHandle());
}

void tst_PEQNetObject::wrapperKeepsItsFirstNameAndCount()
{
    cPEQQmlDriverWrapper wrapper(nullptr, 4, PEQ_NAME);
    cPEQNetObject* driver = wrapper.driver();
    QVERIFY(driver);
    wrapper.setNetObjectName("Other PEQ");
    QCOMPARE(mTraces->CountErrors("Cannot change net object name once set"), 1);
    wrapper.setNumberOfBands(8);
    QCOMPARE(mTraces->CountErrors("Cannot change number of bands once net object has been created"), 1);
    QCOMPARE(wrapper.driver(), driver);
    QCOMPARE(wrapper.netObjectName(), QString::fromLatin1(PEQ_NAME));
    QCOMPARE(wrapper.numberOfBands(), 4);
    QCOMPARE(HandleOf("Other PEQ"), UWORD(0xFFFF));
}

void tst_PEQNetObject::wrapperDeletesItsObject()
{
    auto* wrapper = new cPEQQmlDriverWrapper(nullptr, 4, PEQ_NAME);
    QVERIFY(HandleOf(PEQ_NAME) != 0xFFFF);
    bool driverClearedFirst = false;
    connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this,
            [&] { driverClearedFirst = wrapper->driver() == nullptr && HandleOf(PEQ_NAME) != 0xFFFF; });
    delete wrapper;
    // The graph hears that the driver goes before it is gone.
    QVERIFY(driverClearedFirst);
    QCOMPARE(HandleOf(PEQ_NAME), UWORD(0xFFFF));
}

void tst_PEQNetObject::messagesOnEveryBlockReachTheirBand_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    // With four bands the blocks start at 0x1001, 0x1005, 0x1009, 0x100D,
    // 0x1011 (constant Q), 0x1015, 0x1019 (width range) and 0x101D.
    QTest::newRow("fully bypassed") << 0x1000 << Byte(3) << "bypassed all true";
    QTest::newRow("gain of band 0") << 0x1001 << Word(0x7F00) << "gain 0 -256";
    QTest::newRow("gain of band 3") << 0x1004 << Word(0x8200) << "gain 3 512";
    QTest::newRow("frequency of band 1") << 0x1006 << Word(20000) << "freq 1 20000";
    QTest::newRow("width of band 2") << 0x100B << Word(0x0C00) << "width 2 3072";
    QTest::newRow("type of band 3") << 0x1010 << Byte(4) << "type 3 4";
    QTest::newRow("range of band 0") << 0x1015 << Word(10699) + Word(56622) << "range 0 10699 56622";
    QTest::newRow("bypass of band 3") << 0x1020 << Byte(1) << "bypass 3 true";
}

void tst_PEQNetObject::messagesOnEveryBlockReachTheirBand()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    QStringList heard;
    connect(&object, &cPEQDriverInterface::GainChanged, this,
            [&](unsigned int band, GAIN gain) { heard << QStringLiteral("gain %1 %2").arg(band).arg(gain); });
    connect(&object, &cPEQDriverInterface::FreqChanged, this,
            [&](unsigned int band, UWORD freq) { heard << QStringLiteral("freq %1 %2").arg(band).arg(freq); });
    connect(&object, &cPEQDriverInterface::WidthChanged, this,
            [&](unsigned int band, UWORD width) { heard << QStringLiteral("width %1 %2").arg(band).arg(width); });
    connect(&object, &cPEQDriverInterface::TypeChanged, this,
            [&](unsigned int band, UBYTE type) { heard << QStringLiteral("type %1 %2").arg(band).arg(type); });
    connect(&object, &cPEQDriverInterface::FreqRangeChanged, this,
            [&](unsigned int band, UWORD low, UWORD high)
            { heard << QStringLiteral("range %1 %2 %3").arg(band).arg(low).arg(high); });
    connect(&object, &cPEQDriverInterface::BypassChanged, this,
            [&](unsigned int band, bool bypass)
            { heard << QStringLiteral("bypass %1 %2").arg(band).arg(bypass ? "true" : "false"); });
    connect(&object, &cPEQDriverInterface::FullyBypassedChanged, this,
            [&](bool bypass) { heard << QStringLiteral("bypassed all %1").arg(bypass ? "true" : "false"); });

    mProbe->Send(object.GetHandle(), UWORD(method), data);
    mRouter->DeliverPending();
    QCOMPARE(heard, QStringList{expected});
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_PEQNetObject::aRepeatedMessageIsToldAgain()
{
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    QSignalSpy freq(&object, &cPEQDriverInterface::FreqChanged);
    for (int i = 0; i < 2; ++i)
    {
        mProbe->Send(object.GetHandle(), 0x1006, Word(30000));
        mRouter->DeliverPending();
    }
    QCOMPARE(freq.size(), 2);
    for (const QList<QVariant>& arguments : freq)
    {
        QCOMPARE(arguments.at(0).toUInt(), 1u);
        QCOMPARE(arguments.at(1).value<UWORD>(), UWORD(30000));
    }
    // Incoming values are not passed on.
    mProbe->Subscribe(object.GetHandle(), 0x1006, 0x1006, false);
    mRouter->DeliverPending();
    mProbe->Send(object.GetHandle(), 0x1006, Word(30001));
    mRouter->DeliverPending();
    QVERIFY(mProbe->Take().isEmpty());
    QCOMPARE(object.GetFreq(1), UWORD(30001));
}

void tst_PEQNetObject::reservedBlocksAreTracedAndIgnored()
{
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    QSignalSpy width(&object, &cPEQDriverInterface::WidthChanged);
    mProbe->Send(object.GetHandle(), 0x1012, Word(5));
    mProbe->Send(object.GetHandle(), 0x101A, Word(5) + Word(6));
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("EQ Graph Driver ConstQ. Handling NYI"), 1);
    QCOMPARE(mTraces->CountErrors("EQ Graph Driver QRanges. Handling NYI"), 1);
    QCOMPARE(width.size(), 0);
    QCOMPARE(object.GetWidth(1), UWORD(0));
}

void tst_PEQNetObject::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("gain of one byte") << 0x1001 << Byte(0x7F);
    QTest::newRow("frequency of no bytes") << 0x1005 << QByteArray();
    QTest::newRow("range of three bytes") << 0x1016 << Word(11000) + Byte(1);
    QTest::newRow("bypass of no bytes") << 0x101D << QByteArray();
    QTest::newRow("fully bypassed of no bytes") << 0x1000 << QByteArray();
}

void tst_PEQNetObject::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    object.SetBandFreqRange(1, 1000, 2000);
    object.SetBandGain(0, 100);
    QSignalSpy told(&object, &cPEQDriverInterface::FreqRangeChanged);
    QSignalSpy gain(&object, &cPEQDriverInterface::GainChanged);
    QSignalSpy bypass(&object, &cPEQDriverInterface::FullyBypassedChanged);
    mProbe->Send(object.GetHandle(), UWORD(method), data);
    mRouter->DeliverPending();
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(told.size() + gain.size() + bypass.size(), 0);
    QCOMPARE(object.GetFreqMin(1), UWORD(1000));
    QCOMPARE(object.GetFreqMax(1), UWORD(2000));
    QCOMPARE(object.GetGain(0), GAIN(100));
}

void tst_PEQNetObject::settersSendTheirParameterAtOnce()
{
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    const UWORD handle = object.GetHandle();
    for (UWORD method : {0x1000, 0x1001, 0x1006, 0x100B, 0x1010, 0x1015, 0x101D})
    {
        mProbe->Subscribe(handle, method, method, false);
    }
    mRouter->DeliverPending();
    object.SetBandGain(0, -256);
    object.SetBandFreq(1, 20000);
    object.SetBandWidth(2, 0x0C00);
    object.SetBandType(3, 2);
    object.SetBandFreqRange(0, 10699, 56622);
    object.SetBandBypassed(0, true);
    object.SetFullyBypassed(true);
    // Every call sends, also when nothing changed.
    object.SetBandFreq(1, 20000);
    mRouter->DeliverPending();
    const QList<cControlProbe::sReceived> received = mProbe->Take();
    QStringList sent;
    for (const cControlProbe::sReceived& message : received)
    {
        sent << QStringLiteral("%1 %2").arg(message.mMethod, 0, 16).arg(QString::fromLatin1(message.mData.toHex()));
    }
    QCOMPARE(sent, QStringList({"1001 7f00", "1006 4e20", "100b 0c00", "1010 02", "1015 29cbdd2e", "101d 01", "1000 01",
                                "1006 4e20"}));
    QCOMPARE(object.GetGain(0), GAIN(-256));
}

void tst_PEQNetObject::outOfRangeBandsAreRefused_data()
{
    QTest::addColumn<int>("operation");
    for (int operation = 0; operation < 13; ++operation)
    {
        QTest::newRow(qPrintable(QString::number(operation))) << operation;
    }
}

void tst_PEQNetObject::outOfRangeBandsAreRefused()
{
    QFETCH(int, operation);
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    for (UWORD method = 0x1000; method <= 0x1020; ++method)
    {
        mProbe->Subscribe(object.GetHandle(), method, method, false);
    }
    mRouter->DeliverPending();
    const unsigned int band = operation % 2 ? 4 : 200;
    switch (operation)
    {
    case 0:
        object.SetBandFreq(band, 100);
        break;
    case 1:
        object.SetBandGain(band, 100);
        break;
    case 2:
        object.SetBandWidth(band, 100);
        break;
    case 3:
        object.SetBandFreqRange(band, 100, 200);
        break;
    case 4:
        object.SetBandType(band, 1);
        break;
    case 5:
        object.SetBandBypassed(band, true);
        break;
    // The send-only operations read the stored value of the band they are given.
    case 6:
        object.SendGainMessage(UBYTE(band));
        break;
    case 7:
        object.SendFreqMessage(UBYTE(band));
        break;
    case 8:
        object.SendQMessage(UBYTE(band));
        break;
    case 9:
        object.SendFreqRangeMessage(UBYTE(band));
        break;
    case 10:
        object.SendEQTypeMessage(UBYTE(band));
        break;
    case 11:
        object.SendBypassMessage(UBYTE(band));
        break;
    default:
        QCOMPARE(object.GetFreq(band) + object.IsBypassed(band), 0);
        break;
    }
    QVERIFY(mTraces->CountErrors("Band index out of range") >= 1);
    // A later good send is the only thing the subscriber hears.
    object.SendFreqMessage(3);
    mRouter->DeliverPending();
    const QList<cControlProbe::sReceived> received = mProbe->Take();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().mMethod, UWORD(0x1008));
}

void tst_PEQNetObject::reSendSendsTheBandValues()
{
    cPEQNetObject object(nullptr, PEQ_NAME, 2);
    for (UWORD method = 0x1000; method <= 0x1010; ++method)
    {
        mProbe->Subscribe(object.GetHandle(), method, method, false);
    }
    mRouter->DeliverPending();
    object.ReSend();
    mRouter->DeliverPending();
    QList<int> methods;
    for (const cControlProbe::sReceived& message : mProbe->Take())
    {
        methods << message.mMethod;
    }
    // Gain, frequency, width and range of each band in turn; not type or bypass.
    QCOMPARE(methods, QList<int>({0x1001, 0x1003, 0x1005, 0x100B, 0x1002, 0x1004, 0x1006, 0x100C}));
}

void tst_PEQNetObject::linkBandQueuesLinksOrAppliesDefaults()
{
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    QSignalSpy range(&object, &cPEQDriverInterface::FreqRangeChanged);
    QSignalSpy gain(&object, &cPEQDriverInterface::GainChanged);
    object.LinkBand(2, "Input 1 PEQ", 0x1010, 0, 0x1011, 0x1012, 0x1013, 0x1014, 0, false, 10699, 56622, 0, 0, 0, 0);
    const QString peq = QString::fromLatin1(PEQ_NAME);
    QCOMPARE(mBuilder->Links(), QStringList({Describe("Input 1 PEQ", 0x1010, peq, 0x101F, true, true, false),
                                             Describe("Input 1 PEQ", 0x1011, peq, 0x1007, true, true, false),
                                             Describe("Input 1 PEQ", 0x1012, peq, 0x100B, true, true, false),
                                             Describe("Input 1 PEQ", 0x1013, peq, 0x1003, true, true, false),
                                             Describe("Input 1 PEQ", 0x1014, peq, 0x100F, true, false, false)}));
    QCOMPARE(range.size(), 1);
    QCOMPARE(object.GetFreqMin(2), UWORD(10699));
    QCOMPARE(object.GetFreqMax(2), UWORD(56622));
    // The same defaults again change nothing; a gain default equal to the stored gain neither.
    object.LinkBand(2, "Input 1 PEQ", 0x1010, 0, 0x1011, 0x1012, 0, 0x1014, 1, false, 10699, 56622, 0, 0, 0, 0);
    QCOMPARE(range.size(), 1);
    QCOMPARE(gain.size(), 0);
    QCOMPARE(mBuilder->Links(5).size(), 4);
    QCOMPARE(mBuilder->Links(5).first(), Describe("Input 1 PEQ", 0x1010, peq, 0x101F, true, true, true));
    QCOMPARE(mBuilder->Links(5).last(), Describe("Input 1 PEQ", 0x1014, peq, 0x100F, true, false, true));
    // A band the object does not have links nothing.
    object.LinkBand(4, "Input 1 PEQ", 0x1010, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0);
    QCOMPARE(mBuilder->mCommands.size(), 9);
    QCOMPARE(mTraces->CountErrors("Band index out of range"), 1);
}

void tst_PEQNetObject::linkBypassQueuesATwoWayLink()
{
    cPEQNetObject object(nullptr, PEQ_NAME, 4);
    object.LinkBypass("Input 1 PEQ", 0x1030, 0);
    object.LinkBypass("Input 1 PEQ", 0x1030, 1);
    const QString peq = QString::fromLatin1(PEQ_NAME);
    QCOMPARE(mBuilder->Links(), QStringList({Describe("Input 1 PEQ", 0x1030, peq, 0x1000, true, true, false),
                                             Describe("Input 1 PEQ", 0x1030, peq, 0x1000, true, true, true)}));
}

CZ_TEST_MAIN(tst_PEQNetObject)
#include "tst_PEQNetObject.moc"
