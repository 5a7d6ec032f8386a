#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/CompressorIntermediate.h"
#include "ReridOdo/Core/InputChannel.h"
#include "TVNet/Core/RegistryRouter.h"

#include "AudioCoreFixture.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
const char* const LEFT = "Compressor, Input Channel 05";
const char* const RIGHT = "Compressor, Input Channel 06";

// A 29-byte band record with the given frequency and zero elsewhere but the gain word of 0 dB.
QByteArray BandRecord(UWORD frequency)
{
    QByteArray record(cCompressor::BAND_RECORD_LENGTH, 0);
    record.replace(0, 2, Word(GainToUWORD(0)));
    record.replace(2, 2, Word(frequency));
    record.replace(4, 2, Word(3328));
    return record;
}
} // namespace

class tst_CompressorIntermediate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ratioOnTheProxyReachesBothUnits();
    void bandGainReachesTheLeftUnitAndItsRecordTheRight();
    void heldSettingIsForwardedEvenWhenUnchanged();
    void unchangedSideChainBypassIsNotForwarded();
    void bandRecordIsSplitIntoTheFieldsThatChanged();
    void newSubscriberGetsTheHeldTypesMakeupRange_data();
    void newSubscriberGetsTheHeldTypesMakeupRange();
    void newSubscriberGetsTheUnitsValueOnceLinked();
    void rackLinksAStereoPairsProxyToBothCompressors();
    void shortMessagesAreNeitherHeldNorForwarded_data();
    void shortMessagesAreNeitherHeldNorForwarded();

private:
    static constexpr const char* PROXY = "Compressor, Input Channel 05 - Intermediate";
    static constexpr long long IMAGE_SIZE = 65536;

    void Build();
    void Send(cNetObject& to, UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cCompressorDriver> mLeft;
    std::unique_ptr<cCompressorDriver> mRight;
    std::unique_ptr<cCompressorIntermediate> mProxy;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cMessageRecorder> mOther;
};

void tst_CompressorIntermediate::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mView = std::make_unique<cMessageRecorder>("View");
    mOther = std::make_unique<cMessageRecorder>("Other View");
}

void tst_CompressorIntermediate::cleanup()
{
    mView.reset();
    mOther.reset();
    mProxy.reset();
    mLeft.reset();
    mRight.reset();
    mStorage.reset();
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

// Two compressors of a stereo pair and their proxy, linked by the system builder.
void tst_CompressorIntermediate::Build()
{
    mProbe = std::make_unique<cInputProcessorProbe>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image"), IMAGE_SIZE, false, true);
    cFPGAInputProc* processor = mProbe->Processor();
    mLeft = std::make_unique<cCompressorDriver>(LEFT, *mStorage, processor, &processor->GetCompParameterList(4),
                                                cFPGAInputProc::GetCompSideChainPEQAddress(4), 4, false);
    mRight = std::make_unique<cCompressorDriver>(RIGHT, *mStorage, processor, &processor->GetCompParameterList(5),
                                                 cFPGAInputProc::GetCompSideChainPEQAddress(5), 5, false);
    mProxy = std::make_unique<cCompressorIntermediate>(PROXY, LEFT, RIGHT);
    mRouter->DeliverPending();
    for (UWORD method = cCompressor::THRESHOLD; method < cCompressor::THRESHOLD + cCompressor::NUMBER_OF_PARAMETERS;
         ++method)
    {
        mView->Subscribe(*mProxy, method, false);
        mOther->Subscribe(*mProxy, method, false);
    }
    mRouter->DeliverPending();
}

void tst_CompressorIntermediate::Send(cNetObject& to, UWORD method, const QByteArray& data)
{
    mView->Send(to, method, data);
    mRouter->DeliverPending();
}

void tst_CompressorIntermediate::ratioOnTheProxyReachesBothUnits()
{
    Build();
    Send(*mProxy, cCompressor::RATIO, Word(33));
    QCOMPARE(mLeft->GetCompressor()->GetSettings().mRatio, UWORD(33));
    QCOMPARE(mRight->GetCompressor()->GetSettings().mRatio, UWORD(33));
    QCOMPARE(mProxy->GetHeldSetting(cCompressor::RATIO), UWORD(33));
    QCOMPARE(mOther->Received(cCompressor::RATIO), QVector<QByteArray>{Word(33)});
}

void tst_CompressorIntermediate::bandGainReachesTheLeftUnitAndItsRecordTheRight()
{
    Build();
    const SWORD gain = 768;
    Send(*mProxy, UWORD(cCompressor::BAND_GAIN + 1), Word(GainToUWORD(gain)));
    QCOMPARE(mLeft->GetCompressor()->GetSideChain().GetBandGain(1), gain);
    QCOMPARE(mRight->GetCompressor()->GetSideChain().GetBandGain(1), gain);
    // The right unit took it from the left one's record, passed on by the proxy.
    QCOMPARE(mOther->Received(UWORD(cCompressor::BAND_FULL_DATA + 1)).size(), 1);
    QCOMPARE(mOther->Received(UWORD(cCompressor::BAND_GAIN + 1)), QVector<QByteArray>{Word(GainToUWORD(gain))});
}

void tst_CompressorIntermediate::heldSettingIsForwardedEvenWhenUnchanged()
{
    Build();
    const UWORD held = mProxy->GetHeldSetting(cCompressor::THRESHOLD);
    Send(*mProxy, cCompressor::THRESHOLD, Word(held));
    QCOMPARE(mOther->Received(cCompressor::THRESHOLD), QVector<QByteArray>{Word(held)});
}

void tst_CompressorIntermediate::unchangedSideChainBypassIsNotForwarded()
{
    Build();
    const UBYTE held = mLeft->GetCompressor()->GetSideChain().GetBypassed() ? 1 : 0;
    Send(*mProxy, cCompressor::SIDE_CHAIN_BYPASSED, Byte(held));
    QVERIFY(mOther->Received(cCompressor::SIDE_CHAIN_BYPASSED).isEmpty());
    Send(*mProxy, cCompressor::SIDE_CHAIN_BYPASSED, Byte(UBYTE(1 - held)));
    QCOMPARE(mOther->Received(cCompressor::SIDE_CHAIN_BYPASSED).size(), 1);
    QCOMPARE(mLeft->GetCompressor()->GetSideChain().GetBypassed(), held == 0);
    // The left unit's package went on to the right unit through the proxy.
    QCOMPARE(mRight->GetCompressor()->GetSideChain().GetBypassed(), held == 0);
}

void tst_CompressorIntermediate::bandRecordIsSplitIntoTheFieldsThatChanged()
{
    // Unlinked, so the record comes from the view alone.
    mProxy = std::make_unique<cCompressorIntermediate>(PROXY, nullptr, nullptr);
    mOther->Subscribe(*mProxy, cCompressor::BAND_FULL_DATA, false);
    for (UWORD method = cCompressor::BAND_GAIN; method < cCompressor::BAND_BYPASS + 2; ++method)
    {
        mOther->Subscribe(*mProxy, method, false);
        mView->Subscribe(*mProxy, method, false);
    }
    mRouter->DeliverPending();
    Send(*mProxy, cCompressor::BAND_FULL_DATA, BandRecord(30000));
    QCOMPARE(mOther->Received(cCompressor::BAND_FULL_DATA).size(), 1);
    QCOMPARE(mOther->mReceived.size(), 2);
    QCOMPARE(mOther->Received(cCompressor::BAND_FREQUENCY), QVector<QByteArray>{Word(30000)});
    QVERIFY(mView->mReceived.isEmpty());
}

void tst_CompressorIntermediate::newSubscriberGetsTheHeldTypesMakeupRange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("range");
    QTest::newRow("bus") << 9 << QByteArray("\x7B\x00\x8F\x00\x00", 5);
    QTest::newRow("manual") << 0 << QByteArray("\x80\x00\x92\x00\x00", 5);
    QTest::newRow("opto") << 2 << QByteArray("\x6E\x00\x92\x00\x00", 5);
    QTest::newRow("unknown") << 200 << QByteArray("\x80\x00\x92\x00\x00", 5);
}

void tst_CompressorIntermediate::newSubscriberGetsTheHeldTypesMakeupRange()
{
    QFETCH(int, type);
    QFETCH(QByteArray, range);
    mProxy = std::make_unique<cCompressorIntermediate>(PROXY, nullptr, nullptr);
    Send(*mProxy, cCompressor::COMPRESSOR_TYPE, Byte(UBYTE(type)));
    mOther->Subscribe(*mProxy, cCompressor::MAKEUP_GAIN_RANGE, true);
    mRouter->DeliverPending();
    QCOMPARE(mOther->Received(cCompressor::MAKEUP_GAIN_RANGE), QVector<QByteArray>{range});
}

void tst_CompressorIntermediate::newSubscriberGetsTheUnitsValueOnceLinked()
{
    Build();
    mLeft->GetCompressor()->Reset();
    mView->Send(*mLeft->GetCompressor(), cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_DUCKER));
    mRouter->DeliverPending();
    QCOMPARE(mProxy->GetHeldSetting(cCompressor::COMPRESSOR_TYPE), UWORD(COMPRESSOR_DUCKER));
    cMessageRecorder late("Late View");
    late.Subscribe(*mProxy, cCompressor::DEPTH, true);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(cCompressor::DEPTH), QVector<QByteArray>{Word(GainToUWORD(0))});
}

void tst_CompressorIntermediate::rackLinksAStereoPairsProxyToBothCompressors()
{
    cAudioCoreFixture rack(mDir->filePath("rack"));
    sIPStereoConfigurationData stereo;
    stereo.mStereo[2] = 1;
    rack.SendInputStereoConfiguration(stereo);
    mRouter->DeliverPending();
    cNetObject* proxy = gRegistryRouter->FindLocalObject(PROXY);
    QVERIFY(proxy);
    QVERIFY(!gRegistryRouter->FindLocalObject("Compressor, Input Channel 06 - Intermediate"));
    Send(*proxy, cCompressor::RATIO, Word(31));
    QCOMPARE(rack.mCore->GetInputChannel(4)->GetCompressor()->GetSettings().mRatio, UWORD(31));
    QCOMPARE(rack.mCore->GetInputChannel(5)->GetCompressor()->GetSettings().mRatio, UWORD(31));
    QCOMPARE(rack.mCore->GetInputChannel(6)->GetCompressor()->GetSettings().mRatio, UWORD(20));
    Send(*proxy, cCompressor::BAND_GAIN, Word(GainToUWORD(-512)));
    QCOMPARE(int(rack.mCore->GetInputChannel(4)->GetCompressor()->GetSideChain().GetBandGain(0)), -512);
    QCOMPARE(int(rack.mCore->GetInputChannel(5)->GetCompressor()->GetSideChain().GetBandGain(0)), -512);
}

void tst_CompressorIntermediate::shortMessagesAreNeitherHeldNorForwarded_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");
    QTest::newRow("ratio") << int(cCompressor::RATIO) << 1;
    QTest::newRow("type") << int(cCompressor::COMPRESSOR_TYPE) << 0;
    QTest::newRow("package") << int(cCompressor::SIDE_CHAIN_PARAMETRIC) << 61;
    QTest::newRow("band record") << int(cCompressor::BAND_FULL_DATA) << 28;
    QTest::newRow("band-pass frequency") << int(cCompressor::SIDE_CHAIN_BAND_PASS_FREQUENCY) << 1;
}

void tst_CompressorIntermediate::shortMessagesAreNeitherHeldNorForwarded()
{
    QFETCH(int, method);
    QFETCH(int, length);
    mProxy = std::make_unique<cCompressorIntermediate>(PROXY, nullptr, nullptr);
    mOther->Subscribe(*mProxy, UWORD(method), false);
    mRouter->DeliverPending();
    Send(*mProxy, UWORD(method), QByteArray(length, char(0x55)));
    QVERIFY(mOther->mReceived.isEmpty());
    QCOMPARE(mProxy->GetHeldSetting(cCompressor::RATIO), cCompressorIntermediate::INITIAL_RATIO);
    QCOMPARE(mTraces->CountErrors("Short message"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_CompressorIntermediate)
#include "tst_CompressorIntermediate.moc"
