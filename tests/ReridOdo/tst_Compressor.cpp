#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
void PutWord(QByteArray& data, int at, UWORD value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xFF);
}
} // namespace

class tst_Compressor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void driverWords_data();
    void driverWords();
    void zeroReleaseSaturatesInsteadOfDividingByZero();
    void wordConversionsSaturate_data();
    void wordConversionsSaturate();
    void sideChainBandReachesTheBiquadInProcessorOrder();
    void optoRecoveryZeroTransientOnBurnOff();
    void busRatioOneThresholdSixty();
    void makeupGainIsClampedToTheModel_data();
    void makeupGainIsClampedToTheModel();
    void settingForAnotherModelIsForwardedNotStored();
    void levelAmpDropsBandGainUnforwarded();
    void indexBeyondItsTableIsClampedAndToldToTheSender_data();
    void indexBeyondItsTableIsClampedAndToldToTheSender();
    void typeAboveNineIsRefused();
    void shortMessagesAreDropped_data();
    void shortMessagesAreDropped();
    void modelWords_data();
    void modelWords();
    void kneeOn16VUWritesNothing();
    void amp76KeepsItsSideChainBypassed();
    void busThresholdBeyondItsTableIsResetToZero();
    void levelAmpVoicesItsSideChain();
    void enableAndParallelChooseWetAndDry();
    void trackingAnswersEmptyUntilSomethingChanges();

    void statusIsVersionSixOf119Bytes();
    void versionOneStatusRecallsItsDefaults();
    void recalledRatioAboveFortyBecomesTwenty();
    void recalledAmp76FixesThresholdAndBypassesSideChain();
    void recalledIndexBeyondItsTableTakesTheModelDefault_data();
    void recalledIndexBeyondItsTableTakesTheModelDefault();
    void statusRoundTripIsAFixedPoint_data();
    void statusRoundTripIsAFixedPoint();
    void wrongVersionOrShortStatusChangesNothing_data();
    void wrongVersionOrShortStatusChangesNothing();
    void defaultsSurviveARestartOnTheSameImage();

private:
    static constexpr ULONG MASK = 0xFFFFFFF0;
    static constexpr long long IMAGE_SIZE = 65536;

    // A version-6 status of the given type with everything else at zero.
    static QByteArray Status(UBYTE version, UBYTE type, int length)
    {
        QByteArray status(length, 0);
        status[0] = char(version);
        status[1] = char(type);
        return status;
    }

    void Send(UWORD method, const QByteArray& data);
    QByteArray ReadStatus();
    ULONG Entry(int entry) const;
    QVector<ULONG> EntryWrites(int entry) const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cCompressorDriver> mDriver;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cMessageRecorder> mOther;
    cCompressor* mCompressor = nullptr;
};

void tst_Compressor::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mProbe = std::make_unique<cInputProcessorProbe>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image"), IMAGE_SIZE, false, true);
    mDriver = std::make_unique<cCompressorDriver>("Compressor, Input Channel 01", *mStorage, mProbe->Processor(),
                                                  &mProbe->Processor()->GetCompParameterList(0),
                                                  cFPGAInputProc::GetCompSideChainPEQAddress(0), 0, false);
    mCompressor = mDriver->GetCompressor();
    mView = std::make_unique<cMessageRecorder>("View");
    mOther = std::make_unique<cMessageRecorder>("Other View");
    for (UWORD method = cCompressor::THRESHOLD; method < cCompressor::THRESHOLD + cCompressor::NUMBER_OF_PARAMETERS;
         ++method)
    {
        mView->Subscribe(*mCompressor, method, false);
        mOther->Subscribe(*mCompressor, method, false);
    }
    mRouter->DeliverPending();
    mProbe->Clear();
}

void tst_Compressor::cleanup()
{
    mView.reset();
    mOther.reset();
    mDriver.reset();
    mStorage.reset();
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_Compressor::Send(UWORD method, const QByteArray& data)
{
    mView->Send(*mCompressor, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_Compressor::ReadStatus()
{
    const int before = mView->Received(M_REPLY_OK).size();
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> replies = mView->Received(M_REPLY_OK);
    return replies.size() > before ? replies.last() : QByteArray();
}

QVector<ULONG> tst_Compressor::EntryWrites(int entry) const
{
    return mProbe->At(mProbe->Processor()->GetCompParameterList(0).mAddress[entry]);
}

ULONG tst_Compressor::Entry(int entry) const
{
    const QVector<ULONG> writes = EntryWrites(entry);
    return writes.isEmpty() ? 0xDEADBEEF : writes.last();
}

void tst_Compressor::driverWords_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("entry");
    QTest::addColumn<ULONG>("word");
    QTest::newRow("threshold 0") << 0 << int(cCompressorDriver::THRESHOLD) << ULONG(0xFC8AA7F0);
    QTest::newRow("ratio 4:1") << 1 << int(cCompressorDriver::RATIO) << ULONG(0xF4000000);
    QTest::newRow("attack 1 ms") << 2 << int(cCompressorDriver::ATTACK) << ULONG(0x2A71F0);
    QTest::newRow("attack 1 ms second word") << 2 << int(cCompressorDriver::ATTACK_2) << ULONG(0);
    QTest::newRow("linear release 31374") << 3 << int(cCompressorDriver::LINEAR_RELEASE) << ULONG(1088);
    QTest::newRow("linear release clears exponential") << 3 << int(cCompressorDriver::EXPONENTIAL_RELEASE) << ULONG(0);
    QTest::newRow("hold one second") << 4 << int(cCompressorDriver::HOLD) << ULONG(1536000);
    QTest::newRow("depth 20 dB") << 5 << int(cCompressorDriver::DEPTH) << ULONG(0xFDB289C0);
}

void tst_Compressor::driverWords()
{
    QFETCH(int, operation);
    QFETCH(int, entry);
    QFETCH(ULONG, word);
    switch (operation)
    {
    case 0:
        mDriver->ChangeThreshold(0);
        break;
    case 1:
        mDriver->ChangeRatioAndGRLimit(1.0 / 4 - 1, cCompressorDriver::LOG_MINUS_90_DB);
        break;
    case 2:
        mDriver->ChangeExponentialAttack(0.001, 1, 0);
        break;
    case 3:
        mDriver->UseLinearRelease(UWORDToTime(31374));
        break;
    case 4:
        mDriver->ChangeDuckHold(1.0);
        break;
    default:
        mDriver->ChangeDuckDepth(5120);
        break;
    }
    QCOMPARE(Entry(entry), word);
}

// A release of 0 s makes the linear step infinite; the word saturates.
void tst_Compressor::zeroReleaseSaturatesInsteadOfDividingByZero()
{
    mDriver->UseLinearRelease(UWORDToTime(0));
    QCOMPARE(Entry(cCompressorDriver::LINEAR_RELEASE), ULONG(0x7FFFFFF0));
    Send(cCompressor::RELEASE, Word(0));
    QCOMPARE(Entry(cCompressorDriver::LINEAR_RELEASE), ULONG(0x7FFFFFF0));
}

void tst_Compressor::wordConversionsSaturate_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<ULONG>("word");
    QTest::newRow("plus infinity") << std::numeric_limits<double>::infinity() << ULONG(0x7FFFFFFF);
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << ULONG(0x80000000);
    QTest::newRow("too large") << 1e12 << ULONG(0x7FFFFFFF);
    QTest::newRow("too small") << -1e12 << ULONG(0x80000000);
    QTest::newRow("not a number") << std::nan("") << ULONG(0);
    QTest::newRow("truncated toward zero") << -2.9 << ULONG(0xFFFFFFFE);
}

void tst_Compressor::wordConversionsSaturate()
{
    QFETCH(double, value);
    QFETCH(ULONG, word);
    QCOMPARE(cCompressorDriver::ToWord(value), word);
}

void tst_Compressor::sideChainBandReachesTheBiquadInProcessorOrder()
{
    mDriver->UpdateCoefficients(1, 0x10, 0x20, 0x30, 0x40, 0x50);
    const int base = cFPGAInputProc::GetCompSideChainPEQAddress(0) + 5;
    QCOMPARE(mProbe->At(base), QVector<ULONG>{0x31});
    QCOMPARE(mProbe->At(base + 1), QVector<ULONG>{0x20});
    QCOMPARE(mProbe->At(base + 2), QVector<ULONG>{0x10});
    QCOMPARE(mProbe->At(base + 3), QVector<ULONG>{0x50});
    QCOMPARE(mProbe->At(base + 4), QVector<ULONG>{0x40});
}

void tst_Compressor::optoRecoveryZeroTransientOnBurnOff()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_OPTO));
    Send(cCompressor::BURN_STATE, Byte(0));
    Send(cCompressor::TRANSIENT_STATE, Byte(1));
    mProbe->Clear();
    Send(cCompressor::RECOVERY_STATE, Byte(0));
    Send(cCompressor::BURN_STATE, Byte(1));
    mProbe->Clear();
    Send(cCompressor::BURN_STATE, Byte(0));
    const auto& list = mProbe->Processor()->GetCompParameterList(0).mAddress;
    const QVector<int> order = {list[cCompressorDriver::TRANSIENT_RELEASE], list[cCompressorDriver::LINEAR_RELEASE],
                                list[cCompressorDriver::EXPONENTIAL_RELEASE], list[cCompressorDriver::RELEASE_2]};
    QCOMPARE(mProbe->Addresses(), order);
    QCOMPARE(Entry(cCompressorDriver::TRANSIENT_RELEASE), ULONG(215006) & MASK);
    QCOMPARE(Entry(cCompressorDriver::LINEAR_RELEASE), ULONG(0));
    QCOMPARE(Entry(cCompressorDriver::EXPONENTIAL_RELEASE), ULONG(5592) & MASK);
    QCOMPARE(Entry(cCompressorDriver::RELEASE_2), ULONG(0xFFFA4FB0));
}

void tst_Compressor::busRatioOneThresholdSixty()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_BUS));
    Send(cCompressor::BUS_THRESHOLD, Word(60));
    mProbe->Clear();
    Send(cCompressor::BUS_RATIO, Word(1));
    QCOMPARE(Entry(cCompressorDriver::THRESHOLD), cCompressorDriver::LogWord(-4224.0 - 7690.0) & MASK);
    QCOMPARE(Entry(cCompressorDriver::RATIO), cCompressorDriver::Q28(-0.84375) & MASK);
}

void tst_Compressor::makeupGainIsClampedToTheModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("stored");
    QTest::newRow("manual peak +20 dB") << int(COMPRESSOR_MANUAL_PEAK) << 5120 << 4608;
    QTest::newRow("manual peak -3 dB") << int(COMPRESSOR_MANUAL_PEAK) << -768 << 0;
    QTest::newRow("bus -10 dB") << int(COMPRESSOR_BUS) << -2560 << -1280;
    QTest::newRow("bus +16 dB") << int(COMPRESSOR_BUS) << 4096 << 3840;
    QTest::newRow("ducker ignores it") << int(COMPRESSOR_DUCKER) << 2560 << 0;
}

void tst_Compressor::makeupGainIsClampedToTheModel()
{
    QFETCH(int, type);
    QFETCH(int, sent);
    QFETCH(int, stored);
    Send(cCompressor::COMPRESSOR_TYPE, Byte(UBYTE(type)));
    Send(cCompressor::MAKEUP_GAIN, Word(GainToUWORD(SWORD(sent))));
    QCOMPARE(int(mCompressor->GetSettings().mMakeupGain), stored);
    QCOMPARE(mOther->Received(cCompressor::MAKEUP_GAIN).size(), 1);
}

void tst_Compressor::settingForAnotherModelIsForwardedNotStored()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_AMP76));
    const SWORD before = mCompressor->GetSettings().mThreshold;
    mProbe->Clear();
    Send(cCompressor::THRESHOLD, Word(GainToUWORD(-2560)));
    QCOMPARE(mCompressor->GetSettings().mThreshold, before);
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(mOther->Received(cCompressor::THRESHOLD), QVector<QByteArray>{Word(GainToUWORD(-2560))});
    QVERIFY(mView->Received(cCompressor::THRESHOLD).isEmpty());
    // Knee on a model without one is stored as off, while the message still says on.
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_OPTO));
    Send(cCompressor::KNEE, Byte(1));
    QCOMPARE(mCompressor->GetSettings().mKnee, false);
    QCOMPARE(mOther->Received(cCompressor::KNEE).last(), Byte(1));
}

void tst_Compressor::levelAmpDropsBandGainUnforwarded()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_LEVEL_AMP));
    QVERIFY(mCompressor->IsSideChainLocked());
    const SWORD before = mCompressor->GetSideChain().GetBandGain(0);
    Send(cCompressor::BAND_GAIN, Word(GainToUWORD(SWORD(before + 512))));
    QCOMPARE(mCompressor->GetSideChain().GetBandGain(0), before);
    QVERIFY(mOther->Received(cCompressor::BAND_GAIN).isEmpty());
    QVERIFY(mOther->Received(cCompressor::BAND_FULL_DATA).isEmpty());
    // Whole records are still passed on.
    Send(cCompressor::BAND_FULL_DATA, QByteArray(cCompressor::BAND_RECORD_LENGTH, 0));
    QCOMPARE(mOther->Received(cCompressor::BAND_FULL_DATA).size(), 1);
    // Unlocked, the same change is answered with the band's record.
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_MANUAL_PEAK));
    Send(cCompressor::BAND_GAIN, Word(GainToUWORD(SWORD(before + 512))));
    QCOMPARE(mCompressor->GetSideChain().GetBandGain(0), SWORD(before + 512));
    QCOMPARE(mView->Received(cCompressor::BAND_FULL_DATA).size(), 1);
    QVERIFY(mOther->Received(cCompressor::BAND_GAIN).isEmpty());
}

void tst_Compressor::indexBeyondItsTableIsClampedAndToldToTheSender_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("kept");
    QTest::newRow("ratio") << int(COMPRESSOR_MANUAL_RMS) << int(cCompressor::RATIO) << 41 << 40;
    QTest::newRow("ratio far") << int(COMPRESSOR_16T) << int(cCompressor::RATIO) << 0xFFFF << 40;
    QTest::newRow("level amp peak") << int(COMPRESSOR_LEVEL_AMP) << int(cCompressor::LEVEL_AMP_PEAK) << 101 << 100;
    QTest::newRow("level amp gain") << int(COMPRESSOR_LEVEL_AMP) << int(cCompressor::LEVEL_AMP_GAIN) << 500 << 100;
    QTest::newRow("R37") << int(COMPRESSOR_LEVEL_AMP) << int(cCompressor::LEVEL_AMP_R37) << 32 << 31;
    QTest::newRow("bus attack") << int(COMPRESSOR_BUS) << int(cCompressor::BUS_ATTACK) << 6 << 5;
    QTest::newRow("bus ratio") << int(COMPRESSOR_BUS) << int(cCompressor::BUS_RATIO) << 4 << 3;
}

void tst_Compressor::indexBeyondItsTableIsClampedAndToldToTheSender()
{
    QFETCH(int, type);
    QFETCH(int, method);
    QFETCH(int, sent);
    QFETCH(int, kept);
    Send(cCompressor::COMPRESSOR_TYPE, Byte(UBYTE(type)));
    Send(UWORD(method), Word(UWORD(sent)));
    QCOMPARE(mView->Received(UWORD(method)), QVector<QByteArray>{Word(UWORD(kept))});
    QCOMPARE(mOther->Received(UWORD(method)), QVector<QByteArray>{Word(UWORD(kept))});
    QCOMPARE(int(WordAt(ReadStatus(), method == cCompressor::RATIO            ? 14
                                      : method == cCompressor::LEVEL_AMP_PEAK ? 45
                                      : method == cCompressor::LEVEL_AMP_GAIN ? 47
                                      : method == cCompressor::LEVEL_AMP_R37  ? 42
                                      : method == cCompressor::BUS_ATTACK     ? 51
                                                                              : 55)),
             kept);
}

void tst_Compressor::typeAboveNineIsRefused()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(10));
    QCOMPARE(mCompressor->GetCompressType(), COMPRESSOR_MANUAL_PEAK);
    QCOMPARE(mTraces->CountErrors("Unhandled Comp Type! 10"), 1);
    QCOMPARE(mTraces->CountErrors("Cant SetCompressType: 10"), 1);
    QCOMPARE(mOther->Received(cCompressor::COMPRESSOR_TYPE).size(), 1);
}

void tst_Compressor::shortMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");
    QTest::newRow("threshold") << int(cCompressor::THRESHOLD) << 1;
    QTest::newRow("type") << int(cCompressor::COMPRESSOR_TYPE) << 0;
    QTest::newRow("package") << int(cCompressor::SIDE_CHAIN_PARAMETRIC) << 61;
    QTest::newRow("band record") << int(cCompressor::BAND_FULL_DATA + 1) << 28;
    QTest::newRow("band frequency") << int(cCompressor::BAND_FREQUENCY) << 1;
}

void tst_Compressor::shortMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(int, length);
    const QByteArray status = ReadStatus();
    Send(UWORD(method), QByteArray(length, char(0x7F)));
    QCOMPARE(ReadStatus(), status);
    QVERIFY(mOther->Received(UWORD(method)).isEmpty());
    QCOMPARE(mTraces->CountErrors("Short"), 1);
}

using tSteps = QVector<QPair<int, QByteArray>>;
Q_DECLARE_METATYPE(tSteps)

void tst_Compressor::modelWords_data()
{
    QTest::addColumn<tSteps>("steps");
    QTest::addColumn<int>("entry");
    QTest::addColumn<ULONG>("word");
    const double t = cCompressorDriver::DSP_SIDECHAIN_SAMPLE_INTERVAL;
    auto type = [](eCompressType value) { return qMakePair(int(cCompressor::COMPRESSOR_TYPE), Byte(UBYTE(value))); };
    QTest::newRow("opto attack state 1 detector") << tSteps{type(COMPRESSOR_OPTO), {cCompressor::ATTACK_STATE, Byte(1)}}
                                                  << int(cCompressorDriver::DETECTOR_B) << ULONG(0x140000);
    QTest::newRow("opto attack state 1 attack")
        << tSteps{type(COMPRESSOR_OPTO), {cCompressor::ATTACK_STATE, Byte(1)}} << int(cCompressorDriver::ATTACK)
        << (cCompressorDriver::Q28(1.0 - std::exp(-t / 0.005)) & MASK);
    QTest::newRow("opto ratio limit") << tSteps{type(COMPRESSOR_OPTO), {cCompressor::RATIO, Word(40)}}
                                      << int(cCompressorDriver::GAIN_REDUCTION_LIMIT) << (ULONG(-38630967) & MASK);
    QTest::newRow("manual ratio 3:1") << tSteps{{cCompressor::RATIO, Word(20)}} << int(cCompressorDriver::RATIO)
                                      << (ULONG(-178956970) & MASK);
    QTest::newRow("mighty release 100 ms detector on") << tSteps{type(COMPRESSOR_MIGHTY),
                                                                 {cCompressor::MIGHTY_DETECTOR, Byte(1)},
                                                                 {cCompressor::MIGHTY_RELEASE, Word(TimeToUWORD(0.1))}}
                                                       << int(cCompressorDriver::DETECTOR_B) << ULONG(24576);
    QTest::newRow("mighty detector on A") << tSteps{type(COMPRESSOR_MIGHTY), {cCompressor::MIGHTY_DETECTOR, Byte(1)}}
                                          << int(cCompressorDriver::DETECTOR_A) << ULONG(0x2100000);
    QTest::newRow("mighty in gain +6 dB threshold")
        << tSteps{type(COMPRESSOR_MIGHTY), {cCompressor::MIGHTY_IN_GAIN, Word(GainToUWORD(1536))}}
        << int(cCompressorDriver::THRESHOLD) << (cCompressorDriver::LogWord(-1152 - 7690.0) & MASK);
    QTest::newRow("mighty in gain +6 dB input")
        << tSteps{type(COMPRESSOR_MIGHTY), {cCompressor::MIGHTY_IN_GAIN, Word(GainToUWORD(1536))}}
        << int(cCompressorDriver::IN_GAIN) << (cCompressorDriver::S3d24(-768) & MASK);
    QTest::newRow("level amp limit ratio")
        << tSteps{type(COMPRESSOR_LEVEL_AMP), {cCompressor::LEVEL_AMP_LIMIT, Byte(1)}} << int(cCompressorDriver::RATIO)
        << (cCompressorDriver::Q28(1.0 / 40 - 1) & MASK);
    QTest::newRow("level amp limit word") << tSteps{type(COMPRESSOR_LEVEL_AMP), {cCompressor::LEVEL_AMP_LIMIT, Byte(1)}}
                                          << int(cCompressorDriver::GAIN_REDUCTION_LIMIT) << ULONG(0xFC50DC70);
    QTest::newRow("level amp gain 23") << tSteps{type(COMPRESSOR_LEVEL_AMP), {cCompressor::LEVEL_AMP_GAIN, Word(23)}}
                                       << int(cCompressorDriver::MAKEUP_2) << (cCompressorDriver::S3d24(0) & MASK);
    QTest::newRow("level amp gain 0") << tSteps{type(COMPRESSOR_LEVEL_AMP), {cCompressor::LEVEL_AMP_GAIN, Word(0)}}
                                      << int(cCompressorDriver::MAKEUP_1) << (cCompressorDriver::S3d24(-5120) & MASK);
    QTest::newRow("bus automatic release") << tSteps{type(COMPRESSOR_BUS), {cCompressor::BUS_RELEASE, Word(4)}}
                                           << int(cCompressorDriver::RELEASE_2) << (ULONG(-2796) & MASK);
    QTest::newRow("bus automatic transient") << tSteps{type(COMPRESSOR_BUS), {cCompressor::BUS_RELEASE, Word(4)}}
                                             << int(cCompressorDriver::TRANSIENT_RELEASE) << (ULONG(59487) & MASK);
    QTest::newRow("bus ratio 0 threshold 61")
        << tSteps{type(COMPRESSOR_BUS), {cCompressor::BUS_RATIO, Word(0)}, {cCompressor::BUS_THRESHOLD, Word(61)}}
        << int(cCompressorDriver::RATIO) << (cCompressorDriver::Q28(1.0 / 1.5 - 1) & MASK);
    QTest::newRow("ducker ratio") << tSteps{type(COMPRESSOR_DUCKER)} << int(cCompressorDriver::RATIO) << ULONG(0);
    QTest::newRow("ducker makeup") << tSteps{type(COMPRESSOR_DUCKER)} << int(cCompressorDriver::MAKEUP_1)
                                   << (cCompressorDriver::S3d24(0) & MASK);
    // Switching keeps the stored settings: the knobs are at the first model's values.
    const double knob = UWORDToTime(UWORD(47661 ^ 0xFFFF));
    QTest::newRow("amp76 AB off ratio 0 attack")
        << tSteps{type(COMPRESSOR_AMP76), {cCompressor::AB_STATE, Byte(0)}, {cCompressor::AMP76_RATIO_STATE, Byte(0)}}
        << int(cCompressorDriver::ATTACK) << (cCompressorDriver::Q28(1.0 - std::exp(-t / (10 * knob))) & MASK);
    QTest::newRow("amp76 sets its feedback flag")
        << tSteps{type(COMPRESSOR_AMP76)} << int(cCompressorDriver::FEEDBACK_GAIN)
        << (cCompressorDriver::LogWord(-5120) & MASK);
    QTest::newRow("16T fixed attack") << tSteps{type(COMPRESSOR_16T)} << int(cCompressorDriver::ATTACK)
                                      << (ULONG(1857677) & MASK);
}

void tst_Compressor::modelWords()
{
    QFETCH(tSteps, steps);
    QFETCH(int, entry);
    QFETCH(ULONG, word);
    for (const auto& step : steps)
    {
        Send(UWORD(step.first), step.second);
    }
    QCOMPARE(Entry(entry), word);
}

void tst_Compressor::kneeOn16VUWritesNothing()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_16VU));
    mProbe->Clear();
    Send(cCompressor::KNEE, Byte(1));
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(mCompressor->GetSettings().mKnee, false);
}

void tst_Compressor::amp76KeepsItsSideChainBypassed()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_AMP76));
    Send(cCompressor::SIDE_CHAIN_BYPASSED, Byte(1));
    Send(cCompressor::SIDE_CHAIN_BYPASSED, Byte(0));
    QVERIFY(mCompressor->GetSideChain().GetBypassed());
}

void tst_Compressor::busThresholdBeyondItsTableIsResetToZero()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_BUS));
    Send(cCompressor::BUS_RATIO, Word(2));
    Send(cCompressor::BUS_THRESHOLD, Word(121));
    QCOMPARE(mCompressor->GetSettings().mBusThreshold, UWORD(0));
    QCOMPARE(mTraces->CountErrors("Resetting mBusThreshold: 121 to zero"), 1);
    // Ratio 2 at index 0: -30.5 dB and the ratio's offset.
    QCOMPARE(Entry(cCompressorDriver::THRESHOLD), cCompressorDriver::LogWord(-7808 - 102 - 7690.0) & MASK);
}

void tst_Compressor::levelAmpVoicesItsSideChain()
{
    Send(cCompressor::SIDE_CHAIN_BAND_PASS, Byte(1));
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_LEVEL_AMP));
    const cSideChainPEQUnit& sideChain = mCompressor->GetSideChain();
    QCOMPARE(sideChain.GetBandPass(), false);
    QCOMPARE(sideChain.GetBandPassFrequency(), UWORD(26007));
    QCOMPARE(int(sideChain.GetBandGain(0)), -3840);
    QCOMPARE(sideChain.GetBandFrequency(0), UWORD(29336));
    QCOMPARE(sideChain.GetBandFrequency(1), UWORD(53757));
    QCOMPARE(sideChain.GetBandType(1), eParametricEQType(3));
    Send(cCompressor::LEVEL_AMP_R37, Word(28));
    QCOMPARE(int(sideChain.GetBandGain(0)), 1536);
    QCOMPARE(sideChain.GetBandFrequency(0), UWORD(19915));
    QCOMPARE(sideChain.GetBandType(0), eParametricEQType(4));
    QCOMPARE(sideChain.GetBandFrequency(1), UWORD(47405));
}

void tst_Compressor::enableAndParallelChooseWetAndDry()
{
    Send(cCompressor::WET_GAIN, Word(GainToUWORD(-1280)));
    Send(cCompressor::DRY_GAIN, Word(GainToUWORD(-2560)));
    QCOMPARE(Entry(cCompressorDriver::WET), ULONG(0));
    QCOMPARE(Entry(cCompressorDriver::DRY), cCompressorDriver::S3d24(0) & MASK);
    Send(cCompressor::ENABLE, Byte(1));
    QCOMPARE(Entry(cCompressorDriver::WET), cCompressorDriver::S3d24(0) & MASK);
    QCOMPARE(Entry(cCompressorDriver::DRY), ULONG(0));
    Send(cCompressor::PARALLEL, Byte(1));
    QCOMPARE(Entry(cCompressorDriver::WET), cCompressorDriver::S3d24(-1280) & MASK);
    QCOMPARE(Entry(cCompressorDriver::DRY), cCompressorDriver::S3d24(-2560) & MASK);
}

void tst_Compressor::trackingAnswersEmptyUntilSomethingChanges()
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
    Send(cCompressor::BAND_FREQUENCY, Word(30000));
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mView->Received(M_REPLY_OK).last().size(), cCompressor::STATUS_LENGTH);
}

void tst_Compressor::statusIsVersionSixOf119Bytes()
{
    const QByteArray status = ReadStatus();
    QCOMPARE(status.size(), 119);
    QCOMPARE(int(status[0]), 6);
    QCOMPARE(int(status[2]), 0);
    QCOMPARE(WordAt(status, 3), UWORD(0));
    QCOMPARE(WordAt(status, 5), UWORD(0x8001));
}

void tst_Compressor::versionOneStatusRecallsItsDefaults()
{
    QByteArray status = Status(1, COMPRESSOR_MANUAL_PEAK, 82);
    PutWord(status, 14, 24);
    status[81] = 1;
    Send(M_ALL_SET_CURRENT_STORE, status);
    const cSideChainPEQUnit& sideChain = mCompressor->GetSideChain();
    QCOMPARE(sideChain.GetBandType(0), eParametricEQType(4));
    QCOMPARE(sideChain.GetBandType(1), eParametricEQType(3));
    QCOMPARE(sideChain.GetBandPassFrequency(), UWORD(26007));
    QCOMPARE(sideChain.GetBandPass(), false);
    QCOMPARE(sideChain.GetBypassed(), true);
    QCOMPARE(mCompressor->GetSettings().mRatio, UWORD(24));
    QCOMPARE(mCompressor->GetSettings().mHold, UWORD(31374));
}

void tst_Compressor::recalledRatioAboveFortyBecomesTwenty()
{
    QByteArray status = Status(6, COMPRESSOR_MANUAL_RMS, 119);
    PutWord(status, 14, 50);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mCompressor->GetSettings().mRatio, UWORD(20));
}

void tst_Compressor::recalledAmp76FixesThresholdAndBypassesSideChain()
{
    QByteArray status = Status(6, COMPRESSOR_AMP76, 119);
    status[115] = 0;
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(int(mCompressor->GetSettings().mThreshold), -1536);
    QCOMPARE(mCompressor->GetSettings().mRatio, UWORD(20));
    QVERIFY(mCompressor->GetSideChain().GetBypassed());
}

void tst_Compressor::recalledIndexBeyondItsTableTakesTheModelDefault_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("recalled");
    QTest::newRow("peak") << int(COMPRESSOR_LEVEL_AMP) << 45 << 10;
    QTest::newRow("gain") << int(COMPRESSOR_LEVEL_AMP) << 47 << 30;
    QTest::newRow("R37") << int(COMPRESSOR_LEVEL_AMP) << 42 << 22;
    QTest::newRow("bus attack") << int(COMPRESSOR_BUS) << 51 << 5;
    QTest::newRow("bus ratio") << int(COMPRESSOR_BUS) << 55 << 2;
}

void tst_Compressor::recalledIndexBeyondItsTableTakesTheModelDefault()
{
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(int, recalled);
    QByteArray status = Status(6, UBYTE(type), 119);
    PutWord(status, offset, 0xFFFF);
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(int(WordAt(ReadStatus(), offset)), recalled);
}

void tst_Compressor::statusRoundTripIsAFixedPoint_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type < NUMBER_OF_COMPRESSOR_TYPES; ++type)
    {
        QTest::newRow(qPrintable(QString::number(type))) << type;
    }
}

void tst_Compressor::statusRoundTripIsAFixedPoint()
{
    QFETCH(int, type);
    QByteArray status = Status(6, UBYTE(type), 119);
    status[2] = 1;
    PutWord(status, 8, UWORD(-2048));
    PutWord(status, 14, 30);
    PutWord(status, 16, 1024);
    status[19] = 1;
    status[27] = 3;
    PutWord(status, 45, 50);
    PutWord(status, 49, 70);
    PutWord(status, 57 + 22, 30000);
    Send(M_ALL_SET_CURRENT_STORE, status);
    const QByteArray first = ReadStatus();
    mOther->mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE, first);
    QCOMPARE(ReadStatus(), first);
    // A second recall of the same status announces only the makeup range.
    QCOMPARE(mOther->Received(cCompressor::MAKEUP_GAIN_RANGE).size(), 1);
    QCOMPARE(mOther->mReceived.size(), 1);
}

void tst_Compressor::wrongVersionOrShortStatusChangesNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("version 7") << Status(7, 0, 119);
    QTest::newRow("version 0") << Status(0, 0, 119);
    QTest::newRow("type 10") << Status(6, 10, 119);
    QTest::newRow("short version 6") << Status(6, 1, 118);
    QTest::newRow("short version 1") << Status(1, 1, 81);
    QTest::newRow("empty") << QByteArray();
}

void tst_Compressor::wrongVersionOrShortStatusChangesNothing()
{
    QFETCH(QByteArray, status);
    const QByteArray before = ReadStatus();
    mOther->mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(ReadStatus(), before);
    QVERIFY(mOther->mReceived.isEmpty());
    QVERIFY(!mTraces->Errors().isEmpty());
}

void tst_Compressor::defaultsSurviveARestartOnTheSameImage()
{
    Send(cCompressor::COMPRESSOR_TYPE, Byte(COMPRESSOR_BUS));
    Send(cCompressor::BUS_THRESHOLD, Word(33));
    const QByteArray before = ReadStatus();
    mView.reset();
    mOther.reset();
    mDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image"), IMAGE_SIZE, false, true);
    mDriver = std::make_unique<cCompressorDriver>("Compressor, Input Channel 01", *mStorage, mProbe->Processor(),
                                                  &mProbe->Processor()->GetCompParameterList(0),
                                                  cFPGAInputProc::GetCompSideChainPEQAddress(0), 0, false);
    mCompressor = mDriver->GetCompressor();
    mView = std::make_unique<cMessageRecorder>("View");
    QCOMPARE(ReadStatus(), before);
}

CZ_TEST_GUILESS_MAIN(tst_Compressor)
#include "tst_Compressor.moc"
