#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/SideChainPEQDriver.h"
#include "ReridOdo/Core/SideChainPEQIntermediate.h"
#include "ReridOdo/Core/SideChainPEQNetObject.h"
#include "ReridOdo/Core/SideChainPEQUnit.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace
{
using cObject = cSideChainPEQNetObject;

// Records every band write, as the compressor's driver would receive them.
class cRecordingSideChainDriver : public cSideChainDriverInterface
{
public:
    void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override
    {
        mWrites.append({band, {c0, c1, c2, c3, c4}});
    }
    struct sWrite
    {
        UBYTE mBand;
        QVector<ULONG> mWords;
    };
    QVector<sWrite> mWrites;
};

QVector<ULONG> BandPassWords(UWORD frequency)
{
    double c[5];
    const double q = 2.9;
    const double f = UWORDToFreq(frequency);
    const double T = 1.0 / 96000;
    cBiquadFunctions::BandPass1_3_Octave(q, f, T, c[0], c[1], c[2], c[3], c[4]);
    ULONG words[5];
    cParametricEQBand::ToWords(c, 0x10000000, words);
    return QVector<ULONG>(words, words + 5);
}
} // namespace

class tst_SideChainPEQ : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsAreABypassedHighAndLowPass();
    void bandPassOnGoesThroughTwelveKilohertzForThreeTicks();
    void bandPassOnWhileBypassedWritesFlatBellsWithoutTransition();
    void bandPassFrequencyWithBandPassOffIsStoredSilently();
    void explicitQHoldsUntilAWidthOrFullData();
    void transitionHoldsWholeWritesButNotBandSetters();
    void identicalStatusUpdateReturnsFalseButClearsExplicitQ();
    void restartWritesTheStoredWordsAndForceDefaultsIgnoresThem();
    void objectBandPassSendsParametricOnceAndTicksOn();
    void olderStatusSwitchesBandPassOff();
    void equalStatusSendsNothing();
    void equalWidthDoesNothing();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void proxyCarriesTheFirstChannelsBandToTheSecond();

private:
    static constexpr int RECORD = cParametricEQBand::BAND_RECORD_SIZE;
    static constexpr long long IMAGE_SIZE = 1 << 20;

    static QVector<ULONG> Words(const ULONG* words) { return QVector<ULONG>(words, words + 5); }

    cObject* CreateObject(UBYTE channel);
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    QByteArray Status(const cObject* object);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cMessageRecorder> mRecorder;
    std::vector<std::unique_ptr<cSideChainPEQDriver>> mDrivers;
};

void tst_SideChainPEQ::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mInput = std::make_unique<cFPGAInputProc>(mFDSP.get());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
}

void tst_SideChainPEQ::cleanup()
{
    mDrivers.clear();
    mRecorder.reset();
    mInput.reset();
    mFDSP.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cObject* tst_SideChainPEQ::CreateObject(UBYTE channel)
{
    const QByteArray name = QString("SCF Gate, Input Channel %1").arg(channel + 1, 2, 10, QChar('0')).toLatin1();
    mDrivers.push_back(std::make_unique<cSideChainPEQDriver>(
        name.constData(), 2, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000,
        cFPGAInputProc::GetGateSideChainPEQAddress(channel), mInput.get(), false));
    mRouter->DeliverPending();
    return mDrivers.back()->GetSideChainPEQNetObject();
}

void tst_SideChainPEQ::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mRecorder->Send(target, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_SideChainPEQ::Status(const cObject* object)
{
    cTVNetMessage message;
    object->FillStatus(message);
    return Data(message);
}

void tst_SideChainPEQ::defaultsAreABypassedHighAndLowPass()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    QVERIFY(unit.GetBypassed());
    QVERIFY(!unit.GetBandPass());
    QCOMPARE(unit.GetBandPassFrequency(), UWORD(26007));
    QCOMPARE(unit.GetBandType(0), PEQ_HPF);
    QCOMPARE(unit.GetBandFrequency(0), UWORD(16791));
    QCOMPARE(unit.GetBandType(1), PEQ_LPF);
    QCOMPARE(unit.GetBandFrequency(1), UWORD(56622));
    QVERIFY(!unit.GetChanged());
    QCOMPARE(driver.mWrites.size(), 2);
    // Bypassed, both are flat bells.
    QCOMPARE(driver.mWrites[0].mWords[0], ULONG(0x10000008));
}

void tst_SideChainPEQ::bandPassOnGoesThroughTwelveKilohertzForThreeTicks()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    QVERIFY(unit.SetBypassed(false));
    driver.mWrites.clear();
    QVERIFY(unit.SetBandPass(true));
    QVERIFY(unit.GetInTransition());
    QCOMPARE(driver.mWrites.size(), 2);
    QCOMPARE(driver.mWrites[0].mWords, BandPassWords(53226));
    QCOMPARE(driver.mWrites[1].mWords, BandPassWords(53226));
    unit.TypeChangeTransition();
    unit.TypeChangeTransition();
    QCOMPARE(driver.mWrites.size(), 2);
    unit.TypeChangeTransition();
    QVERIFY(!unit.GetInTransition());
    QCOMPARE(driver.mWrites.size(), 4);
    QCOMPARE(driver.mWrites[2].mWords, BandPassWords(26007));
    QCOMPARE(driver.mWrites[3].mWords, BandPassWords(26007));
}

void tst_SideChainPEQ::bandPassOnWhileBypassedWritesFlatBellsWithoutTransition()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    driver.mWrites.clear();
    QVERIFY(unit.SetBandPass(true));
    QVERIFY(!unit.GetInTransition());
    QCOMPARE(driver.mWrites.size(), 2);
    QCOMPARE(driver.mWrites[0].mWords[0], ULONG(0x10000008));
    // Unbypassing now brings the band-pass in, through the transition.
    QVERIFY(unit.SetBypassed(false));
    QVERIFY(unit.GetInTransition());
}

void tst_SideChainPEQ::bandPassFrequencyWithBandPassOffIsStoredSilently()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    driver.mWrites.clear();
    QVERIFY(!unit.SetBandPassFreq(40000));
    QCOMPARE(unit.GetBandPassFrequency(), UWORD(40000));
    QVERIFY(unit.GetChanged());
    QVERIFY(driver.mWrites.isEmpty());
}

void tst_SideChainPEQ::explicitQHoldsUntilAWidthOrFullData()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    unit.SetBandDataWithQ(0, 3 * 256, 30000, 0.8, PEQ_BELL, 0, false);
    unit.SetBandDataWithQ(1, 0, 50000, 0.6, PEQ_LF_SHELF, 0, false);
    unit.CompleteParametricData(false, false, 26007);
    QCOMPARE(unit.GetBandWidthIndex(0), UWORD(0));
    QVERIFY(unit.GetBandHasExplicitQ(0));
    QCOMPARE(unit.GetBandExplicitQ(0), 0.8);
    double c[5];
    const double gain = 3.0;
    const double f = UWORDToFreq(30000);
    const double q = 0.8;
    const double one = 1.0;
    const double T = 1.0 / 96000;
    cBiquadFunctions::Bell(gain, f, q, one, T, c[0], c[1], c[2], c[3], c[4]);
    ULONG words[5];
    cParametricEQBand::ToWords(c, 0x10000000, words);
    QCOMPARE(Words(unit.GetBandCoefficients(0)), Words(words));
    QVERIFY(unit.SetBandWidthIndex(0, 0x0400));
    QVERIFY(!unit.GetBandHasExplicitQ(0));
    unit.SetBandFullData(1, 0, 50000, 0x0D00, PEQ_LF_SHELF, 0, false, 1, 2, 3, 4, 5, false);
    QVERIFY(!unit.GetBandHasExplicitQ(1));
}

void tst_SideChainPEQ::transitionHoldsWholeWritesButNotBandSetters()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    unit.SetBypassed(false);
    unit.SetBandPass(true);
    driver.mWrites.clear();
    unit.SendAllCoefsToDriver();
    unit.SetBandFullData(0, 0, 20000, 0x0D00, PEQ_BELL, 0, false, 1, 2, 3, 4, 5, true);
    QVERIFY(driver.mWrites.isEmpty());
    QVERIFY(unit.SetBandGain(1, 256));
    QCOMPARE(driver.mWrites.size(), 1);
    QCOMPARE(int(driver.mWrites[0].mBand), 1);
}

void tst_SideChainPEQ::identicalStatusUpdateReturnsFalseButClearsExplicitQ()
{
    cRecordingSideChainDriver driver;
    cSideChainPEQUnit unit(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    unit.SetBandDataWithQ(0, 0, 16791, 1.5, PEQ_HPF, 0, false);
    const sPEQBandData band = unit.GetBand(0);
    const ULONG* c = band.mCoefficients;
    QVERIFY(!unit.UpdateBandFullData(0, band.mGain, band.mFrequency, band.mWidth, band.mType, band.mQType,
                                     band.mBypassed, c[0], c[1], c[2], c[3], c[4]));
    QVERIFY(!unit.GetBandHasExplicitQ(0));
    QVERIFY(unit.UpdateBandFullData(0, band.mGain, 17000, band.mWidth, band.mType, band.mQType, band.mBypassed, c[0],
                                    c[1], c[2], c[3], c[4]));
}

void tst_SideChainPEQ::restartWritesTheStoredWordsAndForceDefaultsIgnoresThem()
{
    void* position = mStorage->GetAllocationPosition();
    cRecordingSideChainDriver driver;
    auto unit =
        std::make_unique<cSideChainPEQUnit>(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    unit->SetBypassed(false);
    unit->SetBandGain(0, 0);
    unit->SetBandType(0, PEQ_BELL);
    unit->SetBandGain(0, 5 * 256);
    const QVector<ULONG> stored = Words(unit->GetBandCoefficients(0));
    unit.reset();
    mStorage->SetAllocationPosition(position);
    driver.mWrites.clear();
    unit = std::make_unique<cSideChainPEQUnit>(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, false);
    QCOMPARE(driver.mWrites.size(), 2);
    QCOMPARE(driver.mWrites[0].mWords, stored);
    QVERIFY(!unit->GetChanged());
    unit.reset();
    mStorage->SetAllocationPosition(position);
    unit = std::make_unique<cSideChainPEQUnit>(2, &driver, *mStorage, 1.0, 1.0 / 96000, 96000.0, 0x10000000, true);
    QCOMPARE(unit->GetBandType(0), PEQ_HPF);
    QVERIFY(unit->GetBypassed());
}

void tst_SideChainPEQ::objectBandPassSendsParametricOnceAndTicksOn()
{
    cObject* object = CreateObject(3);
    Send(*object, cObject::M_BYPASSED, Byte(0));
    mRecorder->Subscribe(*object, cObject::M_PARAMETRIC, false);
    mRouter->DeliverPending();
    const int base = cFPGAInputProc::GetGateSideChainPEQAddress(3);
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*object, cObject::M_BAND_PASS, Byte(1));
    QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0].mAddress, base);
    QCOMPARE(commands[1].mAddress, base + 5);
    const QVector<ULONG> transition = BandPassWords(53226);
    QCOMPARE(commands[0].mWords, HardwareOrder(transition.constData()));
    QCOMPARE(commands[1].mWords, HardwareOrder(transition.constData()));
    QCOMPARE(mRecorder->Received(cObject::M_PARAMETRIC).size(), 1);
    QCOMPARE(int(mRecorder->Received(cObject::M_PARAMETRIC)[0][1]), 1);
    for (int tick = 1; tick <= 3; ++tick)
    {
        object->ActionTick();
        mRouter->DeliverPending();
        QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before + (tick < 3 ? 2 : 4));
    }
    commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before + 2);
    const QVector<ULONG> settled = BandPassWords(26007);
    QCOMPARE(commands[0].mWords, HardwareOrder(settled.constData()));
    QCOMPARE(commands[1].mWords, HardwareOrder(settled.constData()));
    QCOMPARE(mRecorder->Received(cObject::M_PARAMETRIC).size(), 1);
}

void tst_SideChainPEQ::olderStatusSwitchesBandPassOff()
{
    cObject* object = CreateObject(4);
    Send(*object, cObject::M_BAND_PASS, Byte(1));
    Send(*object, cObject::M_BAND_PASS_FREQ, Word(40000));
    QByteArray status = Status(object);
    QCOMPARE(status.size(), 2 * RECORD + 5);
    QByteArray older = status.left(2 * RECORD + 2);
    older[0] = 2;
    Send(*object, M_ALL_SET_CURRENT_STORE, older);
    QVERIFY(!object->GetUnit()->GetBandPass());
    QCOMPARE(object->GetUnit()->GetBandPassFrequency(), UWORD(26007));
    status[0] = 4;
    Send(*object, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("SideChainPEQ - Mismatch version numbers: 4"), 1);
    QVERIFY(!object->GetUnit()->GetBandPass());
}

void tst_SideChainPEQ::equalStatusSendsNothing()
{
    cObject* object = CreateObject(5);
    mRecorder->Subscribe(*object, cObject::M_PARAMETRIC, false);
    mRouter->DeliverPending();
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*object, M_ALL_SET_CURRENT_STORE, Status(object));
    QVERIFY(mRecorder->Received(cObject::M_PARAMETRIC).isEmpty());
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before);
    // A status with other words writes them as they are.
    QByteArray status = Status(object);
    status.replace(1 + RECORD, 4, Long(0x02340000));
    Send(*object, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mRecorder->Received(cObject::M_PARAMETRIC).size(), 1);
    QCOMPARE(object->GetUnit()->GetBandCoefficients(1)[0], ULONG(0x02340000));
    QCOMPARE(Status(object), status);
}

void tst_SideChainPEQ::equalWidthDoesNothing()
{
    cObject* object = CreateObject(6);
    object->GetUnit()->SetBandDataWithQ(0, 0, 20000, 1.2, PEQ_BELL, 0, false);
    mRecorder->Subscribe(*object, object->GetBandMethod(cObject::BAND_FULL_DATA, 0), false);
    mRouter->DeliverPending();
    Send(*object, object->GetBandMethod(cObject::BAND_WIDTH_INDEX, 0), Word(0));
    QVERIFY(object->GetUnit()->GetBandHasExplicitQ(0));
    QVERIFY(mRecorder->Received(object->GetBandMethod(cObject::BAND_FULL_DATA, 0)).isEmpty());
    Send(*object, object->GetBandMethod(cObject::BAND_WIDTH_INDEX, 0), Word(0x0300));
    QVERIFY(!object->GetUnit()->GetBandHasExplicitQ(0));
    QCOMPARE(mRecorder->Received(object->GetBandMethod(cObject::BAND_FULL_DATA, 0)).size(), 1);
}

void tst_SideChainPEQ::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");
    QTest::newRow("bypass") << int(cObject::M_BYPASSED) << 0;
    QTest::newRow("band pass frequency") << int(cObject::M_BAND_PASS_FREQ) << 1;
    QTest::newRow("whole settings") << int(cObject::M_PARAMETRIC) << 4 + 2 * RECORD - 1;
    QTest::newRow("band record") << int(cObject::M_BAND_BASE) << RECORD - 1;
    QTest::newRow("band gain") << int(cObject::M_BAND_BASE + 2) << 1;
    QTest::newRow("status") << int(M_ALL_SET_CURRENT_STORE) << 2 * RECORD + 4;
}

void tst_SideChainPEQ::shortMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(int, length);
    cObject* object = CreateObject(7);
    const QByteArray before = Status(object);
    QByteArray data(length, char(0x11));
    if (length > 0)
    {
        data[0] = 3;
    }
    Send(*object, UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QCOMPARE(Status(object), before);
}

void tst_SideChainPEQ::proxyCarriesTheFirstChannelsBandToTheSecond()
{
    cObject* left = CreateObject(8);
    cObject* right = CreateObject(9);
    cSideChainPEQIntermediate proxy("SCF Gate, Input Channel 09 - Intermediate", 2, "SCF Gate, Input Channel 09",
                                    "SCF Gate, Input Channel 10");
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(proxy.GetBand(0).mFrequency, UWORD(16791));
    QVERIFY(proxy.GetBypassed());
    Send(proxy, cSideChainPEQIntermediate::M_BYPASSED, Byte(0));
    QVERIFY(!left->GetUnit()->GetBypassed());
    Send(proxy, cSideChainPEQIntermediate::M_BAND_BASE + 2 * 2 + 1, Word(50000));
    QCOMPARE(left->GetUnit()->GetBandFrequency(1), UWORD(50000));
    QCOMPARE(right->GetUnit()->GetBandFrequency(1), UWORD(50000));
    QCOMPARE(Words(right->GetUnit()->GetBandCoefficients(1)), Words(left->GetUnit()->GetBandCoefficients(1)));
    // Band-pass mode and its frequency reach the unit and come back to views.
    cMessageRecorder view("View");
    view.Subscribe(proxy, cSideChainPEQIntermediate::M_BAND_PASS_FREQ, true);
    mRouter->DeliverPending();
    QCOMPARE(view.Received(cSideChainPEQIntermediate::M_BAND_PASS_FREQ), QVector<QByteArray>{Word(26007)});
    Send(proxy, cSideChainPEQIntermediate::M_BAND_PASS, Byte(1));
    QVERIFY(left->GetUnit()->GetBandPass());
    QVERIFY(proxy.GetBandPass());
}

CZ_TEST_GUILESS_MAIN(tst_SideChainPEQ)
#include "tst_SideChainPEQ.moc"
