#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FPGAMixProc.h"
#include "ReridOdo/Core/GraphicEQBandErrorApproximationConsts.h"
#include "ReridOdo/Core/GraphicEQDriver.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/GraphicEqIntermediate.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_GraphicEQUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void flatTableIsUnityForEveryBand();
    void freshImageIsFlatConstantQ();
    void constantQCorrectionOfOneBoost();
    void hybridCorrectionIsAsymmetric();
    void nonConstantQNeighbourBeyondTwelveDecibelsUsesTheTableEnd();
    void faderAtItsStoredValueIsStillRecomputed();
    void faderMovesWithinATickRunOneCorrection();
    void typeChangeIntoParametricFlattensAndMutesForNineTicks();
    void bypassDuringTheTemporaryBypassHoldsIt();
    void endBandSwitchesItsSectionsStaggered_data();
    void endBandSwitchesItsSectionsStaggered();
    void parametricChangeInAGraphicTypeWritesNoSection();
    void highPassTypeOfABellBandIsOnlyStored();
    void endBandsBypassedGetIdentityOrFlatSections();
    void settingsMessageAppliesTheTypeBeforeTheBands();
    void defaultsClearTheAppliedGains();
    void loadDefaultsKeepsOrResetsTheType();
    void statusRoundTripsAndVersionOneLeavesTheParametricPart();
    void statusOfUnknownVersionIsRefused();
    void trackingCountsFadersButNotAnEqualBypass();
    void restartWritesTheStoredState();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void proxyGivesANewGraphViewEveryBand();
    void proxySettingsMessageInformsOnlyWhatChanged();
    void stereoRightUnitTakesTheLeftUnitsWords();

private:
    static constexpr int BANDS = cGraphicEQUnit::NUMBER_OF_BANDS;
    using cUnit = cGraphicEQUnit;
    using cProxy = cGraphicEqIntermediate;
    static constexpr long long IMAGE_SIZE = 1 << 20;

    static UWORD Method(int parameter) { return UWORD(0x1000 + parameter); }

    static int Base(int block) { return block * 256 + 23; }

    // The corrected gains in 1/256 dB.
    static QVector<int> Corrected(const cUnit* unit)
    {
        QVector<int> gains;
        for (UBYTE b = 0; b < BANDS; ++b)
        {
            gains.append(int(unit->GetWorkingGain(b) * 256.0f));
        }
        return gains;
    }

    static QVector<ULONG> Words(const ULONG* words) { return QVector<ULONG>(words, words + 5); }

    // A band update message for a parametric band.
    static QByteArray BandUpdate(SWORD gain, UWORD frequency, UBYTE type, UBYTE hpfType, UBYTE lpfType,
                                 bool bypassed = false)
    {
        return Word(GainToUWORD(gain)) + Word(frequency) + Word(0x0D00) + Byte(type) + Byte(0) +
               Byte(bypassed ? 1 : 0) + Byte(hpfType) + Byte(lpfType) + QByteArray(80, '\0');
    }

    cUnit* CreateUnit(int block, bool loadDefaults = false, const char* name = nullptr);
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    void Tick(cUnit* unit, int ticks = 1);
    int Mark() const { return QueuedCount(*mFDSP, FPGA_MIX_PROCESSOR); }
    QVector<sQueuedCommand> Since(int mark) const { return QueuedCommands(*mFDSP, FPGA_MIX_PROCESSOR, mark); }
    QByteArray Status(const cUnit* unit);
    QByteArray Settings(const cUnit* unit);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixProc> mMix;
    std::unique_ptr<cMessageRecorder> mRecorder;
    std::vector<std::unique_ptr<cGraphicEQDriver>> mDrivers;
};

void tst_GraphicEQUnit::init()
{
    CreateGraphicEQConstants();
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mMix = std::make_unique<cFPGAMixProc>(mFDSP.get());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
}

void tst_GraphicEQUnit::cleanup()
{
    mDrivers.clear();
    mRecorder.reset();
    mMix.reset();
    mFDSP.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

tst_GraphicEQUnit::cUnit* tst_GraphicEQUnit::CreateUnit(int block, bool loadDefaults, const char* name)
{
    const QByteArray fallback =
        QString("Graphic EQ, Mono Group Channel %1 ").arg(block + 1, 2, 10, QChar('0')).toLatin1();
    mDrivers.push_back(std::make_unique<cGraphicEQDriver>(name ? name : fallback.constData(), mMix.get(), Base(block),
                                                          block * 256 + 163, block * 256 + 164, *mStorage,
                                                          loadDefaults));
    mRouter->DeliverPending();
    return mDrivers.back()->GetGraphicEQUnit();
}

void tst_GraphicEQUnit::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mRecorder->Send(target, method, data);
    mRouter->DeliverPending();
}

void tst_GraphicEQUnit::Tick(cUnit* unit, int ticks)
{
    for (int i = 0; i < ticks; ++i)
    {
        unit->ActionTick();
        mRouter->DeliverPending();
    }
}

QByteArray tst_GraphicEQUnit::Status(const cUnit* unit)
{
    cTVNetMessage message;
    unit->FillStatus(message);
    return Data(message);
}

QByteArray tst_GraphicEQUnit::Settings(const cUnit* unit)
{
    cTVNetMessage message;
    unit->PackageSettings(message);
    return Data(message);
}

void tst_GraphicEQUnit::flatTableIsUnityForEveryBand()
{
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        const ULONG* words = cUnit::FlatCoefficients(b);
        QCOMPARE(words[0], ULONG(0x10000008));
        // Numerator and denominator are equal: -a1 is -b1 and -a2 is -b2.
        QCOMPARE(int(words[3] - 8), -int(words[1] - 8));
        QCOMPARE(int(words[4] - 8), -int(words[2] - 8));
    }
}

void tst_GraphicEQUnit::freshImageIsFlatConstantQ()
{
    const int mark = Mark();
    cUnit* unit = CreateUnit(2);
    QCOMPARE(int(unit->GetType()), int(GEQ_CONST_Q));
    QVERIFY(!unit->GetBypassed());
    const QVector<sQueuedCommand> commands = Since(mark);
    // The two path levels, then the 28 flat sections.
    QCOMPARE(commands.size(), 2 + BANDS);
    QCOMPARE(commands[0].mAddress, 2 * 256 + 163);
    QCOMPARE(commands[0].mWords, QVector<ULONG>{0});
    QCOMPARE(commands[1].mAddress, 2 * 256 + 164);
    QCOMPARE(commands[1].mWords, QVector<ULONG>{0x10000000});
    for (int b = 0; b < BANDS; ++b)
    {
        QCOMPARE(commands[2 + b].mAddress, Base(2) + 5 * b);
        QCOMPARE(commands[2 + b].mWords, HardwareOrder(cUnit::FlatCoefficients(UBYTE(b))));
    }
}

void tst_GraphicEQUnit::constantQCorrectionOfOneBoost()
{
    cUnit* unit = CreateUnit(0);
    mRecorder->Subscribe(*unit, Method(cUnit::P_BAND_COEFFICIENTS), false);
    mRouter->DeliverPending();
    Send(*unit, Method(cUnit::P_FADER + 15), Word(GainToUWORD(6 * 256)));
    const int mark = Mark();
    Tick(unit);
    QVector<int> expected(BANDS, 0);
    expected[15] = 6 * 256;
    expected[14] = -5;
    expected[16] = -5;
    QCOMPARE(Corrected(unit), expected);
    // Three bands got new bells, written and told in band order.
    const QVector<sQueuedCommand> commands = Since(mark);
    QCOMPARE(commands.size(), 3);
    QCOMPARE(commands[0].mAddress, Base(0) + 5 * 14);
    QCOMPARE(commands[1].mAddress, Base(0) + 5 * 15);
    QCOMPARE(commands[1].mWords, HardwareOrder(unit->GetGraphicCoefficients(15)));
    const QVector<QByteArray> told = mRecorder->Received(Method(cUnit::P_BAND_COEFFICIENTS));
    QCOMPARE(told.size(), 3);
    QCOMPARE(int(told[2][0]), 16);
    QVERIFY(unit->GetGraphicCoefficients(15)[0] > 0x10000008);
}

void tst_GraphicEQUnit::hybridCorrectionIsAsymmetric()
{
    cUnit* unit = CreateUnit(1);
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_HYBRID));
    Send(*unit, Method(cUnit::P_FADER + 15), Word(GainToUWORD(6 * 256)));
    Tick(unit);
    QVector<int> expected(BANDS, 0);
    expected[15] = 1542;
    expected[14] = -109;
    expected[16] = -110;
    expected[17] = 5;
    QCOMPARE(Corrected(unit), expected);
}

void tst_GraphicEQUnit::nonConstantQNeighbourBeyondTwelveDecibelsUsesTheTableEnd()
{
    QCOMPARE(cUnit::NonConstQApproxBellError(1, 15.0f), cUnit::NonConstQApproxBellError(1, 12.0f));
    QCOMPARE(cUnit::NonConstQApproxBellError(2, -15.0f), -cUnit::NonConstQApproxBellError(2, 12.0f));
    QCOMPARE(cUnit::NonConstQApproxBellError(3, 0.0f), 0.0f);
    QCOMPARE(cUnit::ConstQApproxBellError(4, 3.0f), 0.0f);
    QCOMPARE(mTraces->CountErrors("Unhandled OffsetDistance for ConstQApproxBellError"), 1);
    // Band 0 has no neighbours below.
    float gains[BANDS] = {};
    eGEQBellType types[BANDS] = {};
    gains[1] = 2.0f;
    QCOMPARE(cUnit::ApproxTotalBandError(0, 3, BANDS, gains, types), cUnit::ConstQApproxBellError(1, 2.0f));
}

void tst_GraphicEQUnit::faderAtItsStoredValueIsStillRecomputed()
{
    cUnit* unit = CreateUnit(3);
    mRecorder->Subscribe(*unit, Method(cUnit::P_FADER_AND_COEFFICIENTS + 7), false);
    mRecorder->Subscribe(*unit, Method(cUnit::P_BAND_COEFFICIENTS), false);
    mRouter->DeliverPending();
    Send(*unit, Method(cUnit::P_FADER + 7), Word(0x8000));
    const int mark = Mark();
    Tick(unit);
    QCOMPARE(Since(mark).size(), 1);
    const QVector<QByteArray> told = mRecorder->Received(Method(cUnit::P_FADER_AND_COEFFICIENTS + 7));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].size(), 22);
    QCOMPARE(WordAt(told[0], 0), UWORD(0x8000));
    QCOMPARE(LongAt(told[0], 2), ULONG(0x10000008));
    QCOMPARE(mRecorder->Received(Method(cUnit::P_BAND_COEFFICIENTS)).size(), 1);
    // Nothing pending: the next tick does nothing.
    Tick(unit);
    QCOMPARE(Since(mark).size(), 1);
}

void tst_GraphicEQUnit::faderMovesWithinATickRunOneCorrection()
{
    cUnit* unit = CreateUnit(4);
    mRecorder->Subscribe(*unit, Method(cUnit::P_BAND_COEFFICIENTS), false);
    mRouter->DeliverPending();
    Send(*unit, Method(cUnit::P_FADER + 3), Word(GainToUWORD(-3 * 256)));
    Send(*unit, Method(cUnit::P_FADER + 20), Word(GainToUWORD(4 * 256)));
    QVERIFY(mRecorder->Received(Method(cUnit::P_BAND_COEFFICIENTS)).isEmpty());
    Tick(unit);
    const QVector<QByteArray> told = mRecorder->Received(Method(cUnit::P_BAND_COEFFICIENTS));
    QVector<int> bands;
    for (const QByteArray& message : told)
    {
        bands.append(message[0]);
    }
    // Each recomputed band once, in band order, the two moved ones among them.
    QVERIFY(bands.contains(3));
    QVERIFY(bands.contains(20));
    QVERIFY(std::is_sorted(bands.begin(), bands.end()));
    QCOMPARE(QSet<int>(bands.begin(), bands.end()).size(), bands.size());
}

void tst_GraphicEQUnit::typeChangeIntoParametricFlattensAndMutesForNineTicks()
{
    cUnit* unit = CreateUnit(5);
    Send(*unit, Method(cUnit::P_FADER + 10), Word(GainToUWORD(5 * 256)));
    Tick(unit);
    for (int b = 0; b < BANDS; ++b)
    {
        mRecorder->Subscribe(*unit, Method(cUnit::P_FADER + b), false);
    }
    mRouter->DeliverPending();
    const int mark = Mark();
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_NEQ12));
    const QVector<QByteArray> faders = [&]
    {
        QVector<QByteArray> all;
        for (const cTVNetMessage& message : mRecorder->mReceived)
        {
            if (message.mMethod >= Method(cUnit::P_FADER) && message.mMethod < Method(cUnit::P_FADER + BANDS))
            {
                all.append(Data(message));
            }
        }
        return all;
    }();
    QCOMPARE(faders, QVector<QByteArray>(BANDS, Word(0x8000)));
    const QVector<sQueuedCommand> commands = Since(mark);
    // 28 flat sections, 18 parametric sections, the EQ path muted.
    QCOMPARE(commands.size(), BANDS + 18 + 1);
    for (int b = 0; b < BANDS; ++b)
    {
        QCOMPARE(commands[b].mAddress, Base(5) + 5 * b);
        QCOMPARE(commands[b].mWords, HardwareOrder(cUnit::FlatCoefficients(UBYTE(b))));
    }
    for (int s = 0; s < 18; ++s)
    {
        QCOMPARE(commands[BANDS + s].mAddress, Base(5) + 5 * s);
        QCOMPARE(commands[BANDS + s].mWords, HardwareOrder(unit->GetSlotCoefficients(UBYTE(s))));
    }
    QCOMPARE(commands.last().mAddress, 5 * 256 + 164);
    QCOMPARE(commands.last().mWords, QVector<ULONG>{0});
    QCOMPARE(unit->GetAppliedGain(10), 0.0f);
    const int muted = Mark();
    Tick(unit, 9);
    QVERIFY(Since(muted).isEmpty());
    Tick(unit);
    const QVector<sQueuedCommand> restored = Since(muted);
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored[0].mAddress, 5 * 256 + 164);
    QCOMPARE(restored[0].mWords, QVector<ULONG>{0x10000000});
}

void tst_GraphicEQUnit::bypassDuringTheTemporaryBypassHoldsIt()
{
    cUnit* unit = CreateUnit(6);
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_DIGI_Q));
    Send(*unit, Method(cUnit::P_BYPASS), Byte(1));
    Tick(unit, 20);
    QVERIFY(unit->GetTempBypass());
    const int mark = Mark();
    Send(*unit, Method(cUnit::P_BYPASS), Byte(0));
    Tick(unit);
    const QVector<sQueuedCommand> commands = Since(mark);
    QCOMPARE(commands.size(), 3);
    QCOMPARE(commands[2].mAddress, 6 * 256 + 164);
    QCOMPARE(commands[2].mWords, QVector<ULONG>{0x10000000});
    QVERIFY(!unit->GetTempBypass());
    // A type change of a bypassed unit writes no path level.
    Send(*unit, Method(cUnit::P_BYPASS), Byte(1));
    const int bypassed = Mark();
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_CONST_Q));
    for (const sQueuedCommand& command : Since(bypassed))
    {
        QVERIFY(command.mAddress != 6 * 256 + 164);
    }
}

void tst_GraphicEQUnit::endBandSwitchesItsSectionsStaggered_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<bool>("staggered");
    QTest::newRow("100 Hz") << 21398 << true;
    QTest::newRow("250 Hz") << 27490 << false;
}

void tst_GraphicEQUnit::endBandSwitchesItsSectionsStaggered()
{
    QFETCH(int, frequency);
    QFETCH(bool, staggered);
    cUnit* unit = CreateUnit(7);
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_NEQ12));
    mRecorder->Subscribe(*unit, Method(cUnit::P_BAND_FULL_DATA), false);
    mRouter->DeliverPending();
    const int mark = Mark();
    Send(*unit, Method(cUnit::P_BAND_FULL_DATA), BandUpdate(0, UWORD(frequency), PEQ_HPF, 4, 0));
    QVector<int> writtenAt[4];
    int seen = 0;
    for (int tick = 0; tick <= 20; ++tick)
    {
        if (tick > 0)
        {
            Tick(unit);
        }
        const QVector<sQueuedCommand> commands = Since(mark);
        for (int i = seen; i < commands.size(); ++i)
        {
            const int slot = (commands[i].mAddress - Base(7)) / 5;
            if (commands[i].mAddress >= Base(7) && slot < 4)
            {
                writtenAt[slot].append(tick);
            }
        }
        seen = commands.size();
    }
    if (staggered)
    {
        QCOMPARE(writtenAt[0], QVector<int>{0});
        QCOMPARE(writtenAt[1], QVector<int>{5});
        QCOMPARE(writtenAt[2], QVector<int>{11});
        QCOMPARE(writtenAt[3], QVector<int>{18});
    }
    else
    {
        for (const QVector<int>& ticks : writtenAt)
        {
            QCOMPARE(ticks, QVector<int>{0});
        }
    }
    // Four 24 dB sections of the 48 dB high-pass; the received message was passed on.
    QCOMPARE(unit->GetSlotCoefficients(0)[0], unit->GetSlotCoefficients(2)[0]);
    QVERIFY(unit->GetSlotCoefficients(0)[0] != unit->GetSlotCoefficients(1)[0]);
    QVERIFY(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).isEmpty());
}

void tst_GraphicEQUnit::parametricChangeInAGraphicTypeWritesNoSection()
{
    cUnit* unit = CreateUnit(8);
    mRecorder->Subscribe(*unit, Method(cUnit::P_BAND_FULL_DATA), false);
    mRouter->DeliverPending();
    Send(*unit, Method(cUnit::P_BAND_TYPE), Byte(PEQ_HPF));
    const int mark = Mark();
    const ULONG before = unit->GetSlotCoefficients(0)[0];
    Send(*unit, Method(cUnit::P_BAND_FREQUENCY), Word(21398));
    Tick(unit, 20);
    QVERIFY(Since(mark).isEmpty());
    QVERIFY(unit->GetSlotCoefficients(0)[0] != before);
    QCOMPARE(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).size(), 2);
    QCOMPARE(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).last().size(), 91);
    // An equal gain marks the unit changed but computes and sends nothing.
    Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*unit, Method(cUnit::P_BAND_GAIN), Word(GainToUWORD(0)));
    QVERIFY(unit->GetChanged());
    QCOMPARE(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).size(), 2);
}

void tst_GraphicEQUnit::highPassTypeOfABellBandIsOnlyStored()
{
    cUnit* unit = CreateUnit(9);
    mRecorder->Subscribe(*unit, Method(cUnit::P_BAND_FULL_DATA), false);
    mRouter->DeliverPending();
    Send(*unit, Method(cUnit::P_HPF_TYPE), Byte(2));
    QCOMPARE(unit->GetHPFType(), ULONG(2));
    QVERIFY(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).isEmpty());
    Send(*unit, Method(cUnit::P_BAND_TYPE), Byte(PEQ_HPF));
    Send(*unit, Method(cUnit::P_HPF_TYPE), Byte(4));
    QCOMPARE(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).size(), 2);
    QCOMPARE(int(mRecorder->Received(Method(cUnit::P_BAND_FULL_DATA)).last()[9]), 4);
    Send(*unit, Method(cUnit::P_HPF_TYPE), Byte(3));
    QCOMPARE(mTraces->CountErrors("Invalid HPF type"), 1);
}

void tst_GraphicEQUnit::endBandsBypassedGetIdentityOrFlatSections()
{
    cUnit* unit = CreateUnit(10);
    Send(*unit, Method(cUnit::P_BAND_FULL_DATA + 11), BandUpdate(0, 25000, PEQ_LPF, 0, 2, true));
    for (UBYTE s = 14; s < 18; ++s)
    {
        QCOMPARE(Words(unit->GetSlotCoefficients(s)), (QVector<ULONG>{0x10000008, 8, 8, 8, 8}));
    }
    Send(*unit, Method(cUnit::P_BAND_FREQUENCY + 11), Word(36707));
    QCOMPARE(unit->GetSlotCoefficients(14)[0], ULONG(0x10000008));
    QVERIFY(unit->GetSlotCoefficients(14)[1] != 8);
    // A low-pass at 30 Hz on a middle band is computed at 40 Hz; on band 11 at 30 Hz.
    Send(*unit, Method(cUnit::P_BAND_FULL_DATA + 5), BandUpdate(0, 9650, PEQ_LPF, 0, 0));
    const ULONG at30 = unit->GetSlotCoefficients(8)[0];
    Send(*unit, Method(cUnit::P_BAND_FREQUENCY + 5), Word(FreqToUWORD(40.0) + 1));
    QVERIFY(qAbs(int(unit->GetSlotCoefficients(8)[0]) - int(at30)) < 64);
}

void tst_GraphicEQUnit::settingsMessageAppliesTheTypeBeforeTheBands()
{
    cUnit* source = CreateUnit(11);
    Send(*source, Method(cUnit::P_FADER + 2), Word(GainToUWORD(8 * 256)));
    Tick(source);
    QByteArray settings = Settings(source);
    settings[1] = GEQ_NEQ12;
    cUnit* unit = CreateUnit(12);
    Send(*unit, Method(cUnit::P_SETTINGS), settings);
    QCOMPARE(int(unit->GetType()), int(GEQ_NEQ12));
    QCOMPARE(unit->GetFader(2), GainToUWORD(8 * 256));
    QCOMPARE(Words(unit->GetGraphicCoefficients(2)), Words(source->GetGraphicCoefficients(2)));
    // And out of the parametric mode again.
    settings[1] = GEQ_CONST_Q;
    Send(*unit, Method(cUnit::P_SETTINGS), settings);
    QCOMPARE(Words(unit->GetGraphicCoefficients(2)), Words(source->GetGraphicCoefficients(2)));
}

void tst_GraphicEQUnit::defaultsClearTheAppliedGains()
{
    cUnit* unit = CreateUnit(13);
    Send(*unit, Method(cUnit::P_FADER + 15), Word(GainToUWORD(6 * 256)));
    Tick(unit);
    const QVector<ULONG> neighbour = Words(unit->GetGraphicCoefficients(14));
    Send(*unit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(Words(unit->GetGraphicCoefficients(14)), Words(cUnit::FlatCoefficients(14)));
    Send(*unit, Method(cUnit::P_FADER + 15), Word(GainToUWORD(6 * 256)));
    Tick(unit);
    QCOMPARE(Words(unit->GetGraphicCoefficients(14)), neighbour);
    QCOMPARE(Words(unit->GetGraphicCoefficients(16)), Words(unit->GetGraphicCoefficients(16)));
    QVERIFY(Words(unit->GetGraphicCoefficients(16)) != Words(cUnit::FlatCoefficients(16)));
}

void tst_GraphicEQUnit::loadDefaultsKeepsOrResetsTheType()
{
    cUnit* unit = CreateUnit(14);
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_HYBRID));
    Tick(unit, 10);
    Send(*unit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(int(unit->GetType()), int(GEQ_HYBRID));
    QVERIFY(!unit->GetTempBypass());
    mDrivers.back()->Reset();
    QCOMPARE(int(unit->GetType()), int(GEQ_CONST_Q));
    QVERIFY(unit->GetTempBypass());
}

void tst_GraphicEQUnit::statusRoundTripsAndVersionOneLeavesTheParametricPart()
{
    cUnit* source = CreateUnit(15);
    Send(*source, Method(cUnit::P_FADER + 4), Word(GainToUWORD(-7 * 256)));
    Tick(source);
    Send(*source, Method(cUnit::P_BAND_GAIN + 3), Word(GainToUWORD(2 * 256)));
    Send(*source, Method(cUnit::P_LPF_TYPE), Byte(1));
    const QByteArray status = Status(source);
    QCOMPARE(status.size(), 1089);
    cUnit* unit = CreateUnit(16);
    mRecorder->Subscribe(*unit, Method(cUnit::P_SETTINGS), false);
    mRouter->DeliverPending();
    Send(*unit, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(Status(unit), status);
    QCOMPARE(mRecorder->Received(Method(cUnit::P_SETTINGS)).size(), 1);
    QCOMPARE(mRecorder->Received(Method(cUnit::P_SETTINGS))[0], Settings(unit));

    cUnit* older = CreateUnit(17);
    QByteArray versionOne = status.left(619);
    versionOne[0] = 1;
    Send(*older, M_ALL_SET_CURRENT_STORE, versionOne);
    QCOMPARE(older->GetFader(4), GainToUWORD(-7 * 256));
    QCOMPARE(older->GetPEQBand(3).mGain, SWORD(0));
    QCOMPARE(older->GetLPFType(), ULONG(0));
}

void tst_GraphicEQUnit::statusOfUnknownVersionIsRefused()
{
    cUnit* unit = CreateUnit(18);
    QByteArray status = Status(unit);
    status[0] = 3;
    status[617] = 1;
    Send(*unit, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("Version number mismatch"), 1);
    QVERIFY(!unit->GetBypassed());
    mDrivers.back()->SetRecallFilter(true);
    status[0] = 2;
    Send(*unit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    QVERIFY(!unit->GetBypassed());
    Send(*unit, M_ALL_SET_CURRENT_STORE, status);
    QVERIFY(unit->GetBypassed());
}

void tst_GraphicEQUnit::trackingCountsFadersButNotAnEqualBypass()
{
    cUnit* unit = CreateUnit(19);
    Send(*unit, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*unit, Method(cUnit::P_BYPASS), Byte(0));
    Send(*unit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL), QVector<QByteArray>{QByteArray()});
    Send(*unit, Method(cUnit::P_FADER), Word(0x8000));
    Send(*unit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mRecorder->Received(M_REPLY_OK)[0].size(), 1089);
}

void tst_GraphicEQUnit::restartWritesTheStoredState()
{
    void* position = mStorage->GetAllocationPosition();
    cUnit* unit = CreateUnit(20);
    Send(*unit, Method(cUnit::P_FADER + 9), Word(GainToUWORD(3 * 256)));
    Tick(unit);
    const QVector<ULONG> stored = Words(unit->GetGraphicCoefficients(9));
    mDrivers.clear();
    mStorage->SetAllocationPosition(position);
    const int mark = Mark();
    unit = CreateUnit(20);
    QCOMPARE(Words(unit->GetGraphicCoefficients(9)), stored);
    const QVector<sQueuedCommand> commands = Since(mark);
    QCOMPARE(commands.size(), BANDS + 2);
    QCOMPARE(commands[9].mWords, HardwareOrder(stored.constData()));
    // A stored parametric type comes back flattened.
    Send(*unit, Method(cUnit::P_TYPE), Byte(GEQ_NEQ12));
    mDrivers.clear();
    mStorage->SetAllocationPosition(position);
    unit = CreateUnit(20);
    QCOMPARE(int(unit->GetType()), int(GEQ_NEQ12));
    QCOMPARE(Words(unit->GetGraphicCoefficients(9)), Words(cUnit::FlatCoefficients(9)));
}

void tst_GraphicEQUnit::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("length");
    QTest::newRow("bypass") << int(cUnit::P_BYPASS) << 0;
    QTest::newRow("settings") << int(cUnit::P_SETTINGS) << 1087;
    QTest::newRow("type") << int(cUnit::P_TYPE) << 0;
    QTest::newRow("fader and words") << int(cUnit::P_FADER_AND_COEFFICIENTS + 3) << 21;
    QTest::newRow("fader") << int(cUnit::P_FADER + 3) << 1;
    QTest::newRow("band update") << int(cUnit::P_BAND_FULL_DATA + 3) << 90;
    QTest::newRow("band gain") << int(cUnit::P_BAND_GAIN + 3) << 1;
    QTest::newRow("status") << -1 << 1088;
}

void tst_GraphicEQUnit::shortMessagesAreRefused()
{
    QFETCH(int, parameter);
    QFETCH(int, length);
    cUnit* unit = CreateUnit(21);
    const QByteArray before = Status(unit);
    QByteArray data(length, char(1));
    if (length > 0)
    {
        data[0] = 2;
    }
    Send(*unit, parameter < 0 ? UWORD(M_ALL_SET_CURRENT_STORE) : Method(parameter), data);
    Tick(unit);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QCOMPARE(Status(unit), before);
}

void tst_GraphicEQUnit::proxyGivesANewGraphViewEveryBand()
{
    cUnit* unit = CreateUnit(22, false, "Graphic EQ, Mono Aux Channel 01 ");
    cProxy proxy("Graphic EQ, Mix Channel 23 - Intermediate", "Graphic EQ, Mono Aux Channel 01 ", nullptr);
    QVERIFY(BuildLinks(*mRouter));
    Send(*unit, Method(cUnit::P_FADER + 1), Word(GainToUWORD(2 * 256)));
    Tick(unit);
    mRecorder->Subscribe(proxy, Method(cProxy::P_BAND_COEFFICIENTS), true);
    mRouter->DeliverPending();
    const QVector<QByteArray> graph = mRecorder->Received(Method(cProxy::P_BAND_COEFFICIENTS));
    QCOMPARE(graph.size(), BANDS);
    for (int b = 0; b < BANDS; ++b)
    {
        QCOMPARE(graph[b].size(), 21);
        QCOMPARE(int(graph[b][0]), b);
        QCOMPARE(LongAt(graph[b], 1), unit->GetGraphicCoefficients(UBYTE(b))[0]);
    }
    // The fader goes to the unit through the proxy; the result comes back as graph data.
    mRecorder->Subscribe(proxy, Method(cProxy::P_GRAPH_INVALIDATE), false);
    mRouter->DeliverPending();
    Send(proxy, Method(cProxy::P_FADER + 6), Word(GainToUWORD(-2 * 256)));
    QCOMPARE(unit->GetFader(6), GainToUWORD(-2 * 256));
    Tick(unit);
    QVERIFY(mRecorder->Received(Method(cProxy::P_BAND_COEFFICIENTS)).size() > BANDS);
    QVERIFY(!mRecorder->Received(Method(cProxy::P_GRAPH_INVALIDATE)).isEmpty());
    QCOMPARE(Words(proxy.GetGraphData(6)), Words(unit->GetGraphicCoefficients(6)));
}

void tst_GraphicEQUnit::proxySettingsMessageInformsOnlyWhatChanged()
{
    cUnit* unit = CreateUnit(23);
    cProxy proxy("Graphic EQ, Mix Channel 24 - Intermediate", nullptr, nullptr);
    QByteArray settings = Settings(unit);
    Send(proxy, Method(cProxy::P_SETTINGS), settings);
    for (int b = 0; b < BANDS; ++b)
    {
        mRecorder->Subscribe(proxy, Method(cProxy::P_FADER + b), false);
    }
    for (int p : {cProxy::P_BAND_COEFFICIENTS, cProxy::P_GRAPH_INVALIDATE, cProxy::P_TYPE, cProxy::P_BYPASS})
    {
        mRecorder->Subscribe(proxy, Method(p), false);
    }
    cMessageRecorder view("View");
    view.Subscribe(proxy, Method(cProxy::P_FADER + 1), false);
    view.Subscribe(proxy, Method(cProxy::P_GRAPH_INVALIDATE), false);
    mRouter->DeliverPending();
    auto count = [&](const cMessageRecorder& recorder, int first, int number)
    {
        int n = 0;
        for (const cTVNetMessage& message : recorder.mReceived)
        {
            n += message.mMethod >= Method(first) && message.mMethod < Method(first + number) ? 1 : 0;
        }
        return n;
    };

    QByteArray changed = settings;
    for (int b : {1, 5, 9})
    {
        changed.replace(2 + 22 * b, 2, Word(0x8100));
    }
    for (int b : {5, 12})
    {
        changed.replace(4 + 22 * b, 4, Long(0x10100008));
    }
    view.Send(proxy, Method(cProxy::P_SETTINGS), changed);
    mRouter->DeliverPending();
    QCOMPARE(count(*mRecorder, cProxy::P_FADER, BANDS), 3);
    QCOMPARE(count(*mRecorder, cProxy::P_BAND_COEFFICIENTS, 1), 2);
    QCOMPARE(count(*mRecorder, cProxy::P_GRAPH_INVALIDATE, 1), 1);
    // The sender hears no fader back, but the graph invalidate comes from the proxy itself.
    QCOMPARE(count(view, cProxy::P_FADER, BANDS), 0);
    QCOMPARE(count(view, cProxy::P_GRAPH_INVALIDATE, 1), 1);

    mRecorder->mReceived.clear();
    QByteArray typeOnly = changed;
    typeOnly[1] = GEQ_HYBRID;
    view.Send(proxy, Method(cProxy::P_SETTINGS), typeOnly);
    mRouter->DeliverPending();
    QCOMPARE(count(*mRecorder, cProxy::P_TYPE, 1), 1);
    QCOMPARE(count(*mRecorder, cProxy::P_GRAPH_INVALIDATE, 1), 0);

    mRecorder->mReceived.clear();
    QByteArray bypassOnly = typeOnly;
    bypassOnly[0] = 1;
    view.Send(proxy, Method(cProxy::P_SETTINGS), bypassOnly);
    mRouter->DeliverPending();
    QCOMPARE(count(*mRecorder, cProxy::P_BYPASS, 1), 1);
    QCOMPARE(count(*mRecorder, cProxy::P_GRAPH_INVALIDATE, 1), 1);

    // Equal graph data changes nothing.
    mRecorder->mReceived.clear();
    const QByteArray band5 = Byte(5) + changed.mid(4 + 22 * 5, 20);
    Send(proxy, Method(cProxy::P_BAND_COEFFICIENTS), band5);
    QCOMPARE(count(*mRecorder, cProxy::P_GRAPH_INVALIDATE, 1), 0);
    QCOMPARE(count(*mRecorder, cProxy::P_BAND_COEFFICIENTS, 1), 0);
    Send(proxy, Method(cProxy::P_BAND_COEFFICIENTS), Byte(40) + QByteArray(20, '\0'));
    QCOMPARE(mTraces->CountErrors("Band out of range: 40"), 1);
}

void tst_GraphicEQUnit::stereoRightUnitTakesTheLeftUnitsWords()
{
    cUnit* left = CreateUnit(24, false, "Graphic EQ, Stereo Group Channel 01 Left");
    cUnit* right = CreateUnit(25, false, "Graphic EQ, Stereo Group Channel 01 Right");
    cProxy proxy("Graphic EQ, Mix Channel 25 - Intermediate", "Graphic EQ, Stereo Group Channel 01 Left",
                 "Graphic EQ, Stereo Group Channel 01 Right");
    QVERIFY(BuildLinks(*mRouter));
    Send(proxy, Method(cProxy::P_FADER + 12), Word(GainToUWORD(4 * 256)));
    Tick(left);
    Tick(right);
    QCOMPARE(right->GetFader(12), GainToUWORD(4 * 256));
    for (UBYTE b = 11; b <= 13; ++b)
    {
        QCOMPARE(Words(right->GetGraphicCoefficients(b)), Words(left->GetGraphicCoefficients(b)));
    }
    // The right unit took the words; it computed nothing of its own.
    QCOMPARE(right->GetAppliedGain(12), 0.0f);
    Send(proxy, Method(cProxy::P_TYPE), Byte(GEQ_NON_CONST_Q));
    QCOMPARE(int(right->GetType()), int(GEQ_NON_CONST_Q));
}

CZ_TEST_GUILESS_MAIN(tst_GraphicEQUnit)
#include "tst_GraphicEQUnit.moc"
