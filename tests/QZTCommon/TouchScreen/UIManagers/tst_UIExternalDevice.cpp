#include "QZTCommon/TouchScreen/UIManagers/UIExternalDevice.h"

#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <cstring>
#include <functional>
#include <memory>

// The rack's "External Device 001" is a test object that publishes values and
// records what the touch screen's mirror sends it.
namespace
{
constexpr UWORD RACK_PARAMETERS = 72;
constexpr UWORD RACK_LOCATE = PARAMETER_BASE + 0x3;
constexpr UWORD RACK_GAIN_REQUEST = PARAMETER_BASE + 0x34;
constexpr UWORD RACK_MUTE_REQUEST = PARAMETER_BASE + 0x38;

class cRackExternalDevice : public cNetObject
{
public:
    cRackExternalDevice() : cNetObject("External Device 001", RACK_PARAMETERS) {}
    ~cRackExternalDevice() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + RACK_PARAMETERS)
        {
            mReceived.append(
                {message.mMethod, QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength())});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    // A new subscriber learns nothing yet: the device is unknown.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Publish(UWORD method, const QByteArray& data)
    {
        cTVNetMessage message(UWORD(data.size()));
        std::memcpy(message.GetData(), data.constData(), size_t(data.size()));
        message.mSource = GetHandle();
        message.mMethod = method;
        InformOtherObjects(message);
    }

    QList<QPair<UWORD, QByteArray>> mReceived;
};

using tReading = std::function<QString(const cUIExternalDevice&)>;
} // namespace

Q_DECLARE_METATYPE(tReading)

class tst_UIExternalDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyValueIsLinkedFromTheRack();
    void rackValuesReachTheMirrorOnce_data();
    void rackValuesReachTheMirrorOnce();
    void gainStepsStayInTheirRange_data();
    void gainStepsStayInTheirRange();
    void deviceNameFallsBackToTheCategorys();
    void locateGoesOutButAReportIsNotSentBack();
    void muteIsNotOfferedEverywhere_data();
    void muteIsNotOfferedEverywhere();
    void channelsBeyondFourGiveDefaults();
    void badMessagesChangeNothing_data();
    void badMessagesChangeNothing();

private:
    static QByteArray Bytes(std::initializer_list<int> values)
    {
        QByteArray bytes;
        for (int value : values)
        {
            bytes.append(char(value & 0xFF));
        }
        return bytes;
    }

    void Deliver();
    void Publish(UWORD method, const QByteArray& data);

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRackExternalDevice> mRack;
    std::unique_ptr<cUIExternalDevice> mDevice;
};

void tst_UIExternalDevice::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cRackExternalDevice>();
    mDevice = std::make_unique<cUIExternalDevice>("UI External Device 1", 0);
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_UIExternalDevice::cleanup()
{
    mDevice.reset();
    mRack.reset();
    mRouter.reset();
}

void tst_UIExternalDevice::Deliver()
{
    for (int round = 0; round < 3; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

void tst_UIExternalDevice::Publish(UWORD method, const QByteArray& data)
{
    mRack->Publish(method, data);
    Deliver();
}

void tst_UIExternalDevice::everyValueIsLinkedFromTheRack()
{
    for (UWORD parameter = 0; parameter < RACK_PARAMETERS; ++parameter)
    {
        const UWORD method = PARAMETER_BASE + parameter;
        // The channel count and the requests are not the mirror's to follow.
        const bool followed = parameter != 6 && (parameter < 0x34 || parameter >= 0x3C);
        QVERIFY2(mRack->GetNumberOfInformListItems(method) == (followed ? 1 : 0),
                 qPrintable(QString::number(parameter)));
    }
    for (UWORD parameter = 51; parameter < 59; ++parameter)
    {
        QCOMPARE(mDevice->GetNumberOfInformListItems(PARAMETER_BASE + parameter), UWORD(1));
    }
    QCOMPARE(mDevice->objectName(), QStringLiteral("UI External Device 1"));
}

void tst_UIExternalDevice::rackValuesReachTheMirrorOnce_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<tReading>("read");
    QTest::addColumn<QString>("expected");
    QTest::newRow("node name") << UWORD(0x1000) << QByteArray("ULXD4-1\0", 8)
                               << QByteArray(SIGNAL(NodeNameChanged(QString)))
                               << tReading([](const cUIExternalDevice& d) { return d.NodeName(); }) << "ULXD4-1";
    QTest::newRow("quadversity from rack 7")
        << UWORD(0x1007) << Bytes({2}) << QByteArray(SIGNAL(QuadversityModeChanged(UWORD, UBYTE)))
        << tReading([](const cUIExternalDevice& d) { return QString::number(d.QuadversityMode()); }) << "2";
    QTest::newRow("audio source, channel 2")
        << UWORD(0x100A) << Bytes({0, 0x01, 0x02}) << QByteArray(SIGNAL(AudioSourceChanged(UBYTE, UBYTE, sAudioSource)))
        << tReading([](const cUIExternalDevice& d)
                    { return QString("%1/%2").arg(d.AudioSource(2).mSourceType).arg(d.AudioSource(2).mSourceNumber); })
        << "0/258";
    QTest::newRow("channel name, channel 1")
        << UWORD(0x1011) << QByteArray("Vox\0", 4) << QByteArray(SIGNAL(ChannelNameChanged(UBYTE, QString)))
        << tReading([](const cUIExternalDevice& d) { return d.ChannelName(1); }) << "Vox";
    QTest::newRow("RF level, channel 1") << UWORD(0x1019) << Bytes({0xFF, 0xC4})
                                         << QByteArray(SIGNAL(RFLevelChanged(UBYTE, SWORD)))
                                         << tReading([](const cUIExternalDevice& d)
                                                     { return QString::number(d.RFLevel(1)); })
                                         << "-60";
    QTest::newRow("peak level, channel 0")
        << UWORD(0x1020) << Bytes({0xFF, 0xFF, 0xFF, 0xF6}) << QByteArray(SIGNAL(PeakAudioLevelChanged(UBYTE, SLONG)))
        << tReading([](const cUIExternalDevice& d) { return QString::number(d.PeakAudioLevel(0)); }) << "-10";
    QTest::newRow("gain, channel 3") << UWORD(0x1027) << Bytes({0x0C}) << QByteArray(SIGNAL(GainChanged(UBYTE, SBYTE)))
                                     << tReading([](const cUIExternalDevice& d) { return QString::number(d.Gain(3)); })
                                     << "12";
    QTest::newRow("frequency, channel 0")
        << UWORD(0x1030) << Bytes({0x1D, 0xCD, 0x65, 0x00}) << QByteArray(SIGNAL(FreqChanged(UBYTE, ULONG)))
        << tReading([](const cUIExternalDevice& d) { return QString::number(d.Freq(0)); }) << "500000000";
    QTest::newRow("battery minutes, channel 3")
        << UWORD(0x1043) << Bytes({0x01, 0x00}) << QByteArray(SIGNAL(BatteryMinsChanged(UBYTE, UWORD)))
        << tReading([](const cUIExternalDevice& d) { return QString::number(d.BatteryMins(3)); }) << "256";
    QTest::newRow("power source, channel 2")
        << UWORD(0x1046) << Bytes({1}) << QByteArray(SIGNAL(PowerSourceChanged(UBYTE, UBYTE)))
        << tReading([](const cUIExternalDevice& d) { return QString::number(d.PowerSource(2)); }) << "1";
}

void tst_UIExternalDevice::rackValuesReachTheMirrorOnce()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, signal);
    QFETCH(tReading, read);
    QFETCH(QString, expected);
    QSignalSpy changes(mDevice.get(), signal.constData());
    QVERIFY(changes.isValid());

    Publish(method, data);
    Publish(method, data);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(read(*mDevice), expected);
}

void tst_UIExternalDevice::gainStepsStayInTheirRange_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("sent");
    const int none = 1000;
    QTest::newRow("up") << 3 << 10 << 1 << 11;
    QTest::newRow("down") << 3 << 10 << 2 << 9;
    QTest::newRow("no change") << 3 << 10 << 0 << none;
    QTest::newRow("up at +42") << 3 << 42 << 1 << none;
    QTest::newRow("down at -18") << 3 << -18 << 2 << none;
    QTest::newRow("AXT up at 0") << 1 << 0 << 1 << none;
    QTest::newRow("AXT down at -30") << 1 << -30 << 2 << none;
    QTest::newRow("AXT down") << 1 << -20 << 2 << -21;
    QTest::newRow("AXT above its range") << 1 << 5 << 1 << 0;
}

void tst_UIExternalDevice::gainStepsStayInTheirRange()
{
    QFETCH(int, category);
    QFETCH(int, gain);
    QFETCH(int, delta);
    QFETCH(int, sent);
    Publish(0x1001, Bytes({category}));
    Publish(0x1025, Bytes({gain}));
    QCOMPARE(int(mDevice->Gain(1)), gain);

    mDevice->PostGainDelta(1, cUIExternalDevice::eGainDelta(delta));
    Deliver();

    if (sent == 1000)
    {
        QVERIFY(mRack->mReceived.isEmpty());
    }
    else
    {
        QCOMPARE(mRack->mReceived.size(), 1);
        QCOMPARE(mRack->mReceived.first().first, UWORD(RACK_GAIN_REQUEST + 1));
        QCOMPARE(int(SBYTE(mRack->mReceived.first().second.at(0))), sent);
    }
    // The stored gain waits for the rack.
    QCOMPARE(int(mDevice->Gain(1)), gain);
}

void tst_UIExternalDevice::deviceNameFallsBackToTheCategorys()
{
    QSignalSpy names(mDevice.get(), &cUIExternalDevice::DeviceNameChanged);
    Publish(0x1001, Bytes({3}));
    QCOMPARE(mDevice->DeviceName(), QStringLiteral("ULXD"));
    Publish(0x1005, QByteArray("Stage Left\0", 11));
    QCOMPARE(mDevice->DeviceName(), QStringLiteral("Stage Left"));
    Publish(0x1005, QByteArray(1, '\0'));
    QCOMPARE(mDevice->DeviceName(), QStringLiteral("ULXD"));
    Publish(0x1001, Bytes({9}));
    QCOMPARE(mDevice->DeviceName(), QString());
    QCOMPARE(names.count(), 4);
}

void tst_UIExternalDevice::locateGoesOutButAReportIsNotSentBack()
{
    QSignalSpy locate(mDevice.get(), &cUIExternalDevice::LocateChanged);
    Publish(RACK_LOCATE, Bytes({1}));
    QCOMPARE(locate.count(), 1);
    QVERIFY(mDevice->IsLocateOn());
    QVERIFY(mRack->mReceived.isEmpty());

    mDevice->PostLocateOn(false);
    Deliver();
    QCOMPARE(mRack->mReceived.size(), 1);
    QCOMPARE(mRack->mReceived.first().first, RACK_LOCATE);
    QCOMPARE(mRack->mReceived.first().second, Bytes({0}));

    mDevice->PostMute(2, 1);
    Deliver();
    QCOMPARE(mRack->mReceived.size(), 2);
    QCOMPARE(mRack->mReceived.last().first, UWORD(RACK_MUTE_REQUEST + 2));
    QCOMPARE(mDevice->Mute(2), UBYTE(0));
}

void tst_UIExternalDevice::muteIsNotOfferedEverywhere_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("supported");
    QTest::newRow("unknown") << 0 << false;
    QTest::newRow("AXT") << 1 << true;
    QTest::newRow("PSM1000") << 2 << true;
    QTest::newRow("ULXD") << 3 << true;
    QTest::newRow("QLXD") << 4 << false;
    QTest::newRow("AD") << 5 << true;
}

void tst_UIExternalDevice::muteIsNotOfferedEverywhere()
{
    QFETCH(int, category);
    QFETCH(bool, supported);
    Publish(0x1001, Bytes({category}));
    QCOMPARE(mDevice->MuteSupported(), supported);
}

void tst_UIExternalDevice::channelsBeyondFourGiveDefaults()
{
    cTraceCapture traces;
    Publish(0x1027, Bytes({5}));
    QCOMPARE(mDevice->Gain(4), SBYTE(-18));
    QCOMPARE(mDevice->RFLevel(4), SWORD(-120));
    QCOMPARE(mDevice->Freq(4), ULONG(0xFFFFFFFF));
    QVERIFY(!mDevice->IsChannelValid(4));
    QVERIFY(mDevice->ChannelName(4).isNull());
    QCOMPARE(mDevice->AudioSource(4).mSourceType, SOURCE_MUTED_CHANNEL);
    QCOMPARE(mDevice->Mute(7), UBYTE(0));
    mDevice->SetMute(4, 1);
    mDevice->PostMute(4, 1);
    mDevice->PostGainDelta(4, cUIExternalDevice::GAIN_STEP_UP);
    Deliver();
    QVERIFY(mRack->mReceived.isEmpty());
    QCOMPARE(traces.CountErrors("Invalid channel index"), 1);
    QCOMPARE(traces.CountErrors("Invalid External Device Channel index: "), 3);
}

void tst_UIExternalDevice::badMessagesChangeNothing_data()
{
    QTest::addColumn<UWORD>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("category without its byte") << UWORD(0x1001) << QByteArray();
    QTest::newRow("source cut short") << UWORD(0x1008) << Bytes({0, 1});
    QTest::newRow("source type beyond the table") << UWORD(0x1008) << Bytes({45, 0, 1});
    QTest::newRow("frequency cut short") << UWORD(0x1030) << Bytes({1, 2, 3});
}

void tst_UIExternalDevice::badMessagesChangeNothing()
{
    QFETCH(UWORD, method);
    QFETCH(QByteArray, data);
    cTraceCapture traces;
    QSignalSpy categories(mDevice.get(), &cUIExternalDevice::DeviceCategoryChanged);
    QSignalSpy sources(mDevice.get(), &cUIExternalDevice::AudioSourceChanged);
    QSignalSpy frequencies(mDevice.get(), &cUIExternalDevice::FreqChanged);
    Publish(method, data);
    QCOMPARE(categories.count() + sources.count() + frequencies.count(), 0);
    QCOMPARE(traces.Errors().size(), 1);
    QCOMPARE(mDevice->AudioSource(0).mSourceType, SOURCE_MUTED_CHANNEL);
}

CZ_TEST_MAIN(tst_UIExternalDevice)
#include "tst_UIExternalDevice.moc"
