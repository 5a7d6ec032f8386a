#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/PreampModelDriver.h"
#include "ReridOdo/Core/PreampModelIntermediate.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace
{
using ePM = cPreampModel::eParameter;

ULONG Real(double x)
{
    return ULONG(SLONG(std::trunc(x * 268435456.0))) & 0xFFFFFFF0;
}

ULONG GainCoefficient(int gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(SWORD(gain), false) & 0xFFFFFFF0;
}
} // namespace

class tst_PreampModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageWritesTheStraightModelInSlotOrder();
    void dualStageInOffPassesAroundTheModel();
    void dualStageClipFollowsValveTypeDriveAndBias_data();
    void dualStageClipFollowsValveTypeDriveAndBias();
    void biasBeyondTheTablesTakesTheLastEntry();
    void singleStageMapsDriveToHarmonicGainAndBias();
    void singleStageFullDriveTakesTheTopOfTheMaps();
    void singleStageTypeWordsGiveTheirTypes_data();
    void singleStageTypeWordsGiveTheirTypes();
    void polynomialIsTheChebyshevSeries();
    void versionOneStatusLeavesTheSingleStageAtItsDefaults();
    void statusOfAnotherVersionIsRefused();
    void loadDefaultsByTypeKeepsTheMode_data();
    void loadDefaultsByTypeKeepsTheMode();
    void shortMessagesAreDropped();
    void settingsSurviveARestart();
    void proxyKeepsTheValuesAndThePartnerFollows();

private:
    static constexpr UBYTE CHANNEL = 2;
    static constexpr long long IMAGE_SIZE = 1 << 16;

    cPreampModel* Create(UBYTE channel = CHANNEL);
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    int Slot(int slot, UBYTE channel = CHANNEL) const;
    void SetSingleStage(cPreampModel* model, UWORD type, UWORD drive);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cMessageRecorder> mView;
    std::vector<std::unique_ptr<cPreampModelDriver>> mDrivers;
};

void tst_PreampModel::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe = std::make_unique<cInputProcessorProbe>();
    mView = std::make_unique<cMessageRecorder>("View");
}

void tst_PreampModel::cleanup()
{
    mDrivers.clear();
    mView.reset();
    mProbe.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cPreampModel* tst_PreampModel::Create(UBYTE channel)
{
    const QByteArray name = QString("Preamp Model Input Channel %1").arg(channel + 1, 2, 10, QChar('0')).toLatin1();
    mDrivers.push_back(std::make_unique<cPreampModelDriver>(
        name.constData(), mProbe->Processor(), &mProbe->Processor()->GetPreAmpModelParameterList(channel), *mStorage));
    mRouter->DeliverPending();
    return mDrivers.back()->GetPreampModel();
}

void tst_PreampModel::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mView->Send(target, method, data);
    mRouter->DeliverPending();
}

int tst_PreampModel::Slot(int slot, UBYTE channel) const
{
    return mProbe->Processor()->GetPreAmpModelParameterList(channel).mAddress[slot];
}

void tst_PreampModel::SetSingleStage(cPreampModel* model, UWORD type, UWORD drive)
{
    Send(*model, PARAMETER_BASE + ePM::MODE, Byte(2));
    Send(*model, PARAMETER_BASE + ePM::IN, Byte(1));
    Send(*model, PARAMETER_BASE + ePM::TUBE_STAGE_TYPE, Word(type));
    mProbe->Clear();
    Send(*model, PARAMETER_BASE + ePM::TUBE_STAGE_DRIVE, Word(drive));
}

void tst_PreampModel::freshImageWritesTheStraightModelInSlotOrder()
{
    cPreampModel* model = Create();
    QCOMPARE(model->GetValue(ePM::OUT_TRIM), UWORD(0x7A00));
    QCOMPARE(model->GetValue(ePM::HARMONIC_GAIN), UWORD(0x8000));
    QVector<int> expected;
    for (int slot : {1, 2, 3, 4, 8, 9, 10, 11, 5, 12, 0, 6, 7, 13, 14, 15})
    {
        expected.append(Slot(slot));
    }
    QCOMPARE(mProbe->Addresses(), expected);
    // The straight set: c1 = 0.999999 × 0.5, the rest 0.
    QCOMPARE(mProbe->At(Slot(1)), QVector<ULONG>{Real(0.999999 * 0.5)});
    QCOMPARE(mProbe->At(Slot(2)), QVector<ULONG>{0});
    QCOMPARE(mProbe->At(Slot(6)), QVector<ULONG>{Real(0.9)});
    QCOMPARE(mProbe->At(Slot(7)), QVector<ULONG>{Real(-0.9)});
    QCOMPARE(mProbe->At(Slot(14)), QVector<ULONG>{GainCoefficient(0)});
    QCOMPARE(mProbe->At(Slot(15)), QVector<ULONG>{0});
}

void tst_PreampModel::dualStageInOffPassesAroundTheModel()
{
    cPreampModel* model = Create();
    Send(*model, PARAMETER_BASE + ePM::OUT_TRIM, Word(0x8300));
    mProbe->Clear();
    Send(*model, PARAMETER_BASE + ePM::MODE, Byte(1));
    QCOMPARE(mProbe->At(Slot(14)), QVector<ULONG>{GainCoefficient(0)});
    QCOMPARE(mProbe->At(Slot(15)), QVector<ULONG>{0});
    mProbe->Clear();
    Send(*model, PARAMETER_BASE + ePM::IN, Byte(1));
    QCOMPARE(mProbe->At(Slot(14)), QVector<ULONG>{0});
    QCOMPARE(mProbe->At(Slot(15)), QVector<ULONG>{GainCoefficient(0x300)});
}

void tst_PreampModel::dualStageClipFollowsValveTypeDriveAndBias_data()
{
    QTest::addColumn<int>("stage2");
    QTest::addColumn<int>("hiDrive");
    QTest::addColumn<int>("bias");
    QTest::addColumn<double>("positive");
    QTest::addColumn<double>("negative");
    QTest::newRow("type 2 high drive") << 2 << 1 << 0 << 0.25 << -0.25;
    QTest::newRow("type 2 low drive") << 2 << 0 << 3 << 0.15 << -0.15;
    QTest::newRow("type 1 high drive") << 1 << 1 << 12 << 0.24 << -0.05;
    QTest::newRow("type 1 low drive") << 1 << 0 << 21 << 0.1 << -0.045;
    QTest::newRow("type 0") << 0 << 1 << 9 << 0.9 << -0.9;
    QTest::newRow("type 3 stays straight") << 3 << 1 << 0 << 0.9 << -0.9;
}

void tst_PreampModel::dualStageClipFollowsValveTypeDriveAndBias()
{
    QFETCH(int, stage2);
    QFETCH(int, hiDrive);
    QFETCH(int, bias);
    QFETCH(double, positive);
    QFETCH(double, negative);
    cPreampModel* model = Create();
    Send(*model, PARAMETER_BASE + ePM::MODE, Byte(1));
    Send(*model, PARAMETER_BASE + ePM::HI_DRIVE, Byte(hiDrive));
    Send(*model, PARAMETER_BASE + ePM::STAGE2_BIAS, Word(UWORD(bias)));
    mProbe->Clear();
    Send(*model, PARAMETER_BASE + ePM::STAGE2_VALVE_TYPE, Byte(stage2));
    Send(*model, PARAMETER_BASE + ePM::IN, Byte(1));
    QCOMPARE(mProbe->At(Slot(6)).last(), Real(positive));
    QCOMPARE(mProbe->At(Slot(7)).last(), Real(negative));
}

void tst_PreampModel::biasBeyondTheTablesTakesTheLastEntry()
{
    cPreampModel* model = Create();
    Send(*model, PARAMETER_BASE + ePM::MODE, Byte(1));
    Send(*model, PARAMETER_BASE + ePM::IN, Byte(1));
    Send(*model, PARAMETER_BASE + ePM::STAGE2_VALVE_TYPE, Byte(2));
    mProbe->Clear();
    Send(*model, PARAMETER_BASE + ePM::STAGE2_BIAS, Word(0xFFFF));
    QCOMPARE(mProbe->At(Slot(6)), QVector<ULONG>{Real(0.04)});
    QCOMPARE(mProbe->At(Slot(7)), QVector<ULONG>{Real(-0.04)});
    QCOMPARE(model->GetValue(ePM::STAGE2_BIAS), UWORD(0xFFFF));
}

void tst_PreampModel::singleStageMapsDriveToHarmonicGainAndBias()
{
    cPreampModel* model = Create();
    SetSingleStage(model, 0x8020, 128);
    // Harmonic gain 0x7E00 is -2 dB.
    QCOMPARE(mProbe->At(Slot(0)), QVector<ULONG>{GainCoefficient(0x7E00 - 0x8000)});
    QCOMPARE(mProbe->At(Slot(6)), QVector<ULONG>{Real(0.165)});
    QCOMPARE(mProbe->At(Slot(7)), QVector<ULONG>{Real(-0.17)});
    QCOMPARE(model->GetValue(ePM::HARMONIC_GAIN), UWORD(0x8000));
    // Stage 1: set A with the inverse of the harmonic gain less 1 dB.
    const double g1 = std::pow(10.0, (512 - 256) / 5120.0);
    QCOMPARE(mProbe->At(Slot(1)), QVector<ULONG>{Real((0.4 - 3 * 0.9) * g1)});
    QCOMPARE(mProbe->At(Slot(5)), QVector<ULONG>{GainCoefficient(2304)});
    // Stage 2 of type 2 is the inverting set.
    QCOMPARE(mProbe->At(Slot(8)), QVector<ULONG>{Real(-0.999999 * 0.999999)});
}

void tst_PreampModel::singleStageFullDriveTakesTheTopOfTheMaps()
{
    cPreampModel* model = Create();
    SetSingleStage(model, 0x8030, 300);
    QCOMPARE(mProbe->At(Slot(0)), QVector<ULONG>{GainCoefficient(0x8500 - 0x8000)});
    QCOMPARE(mProbe->At(Slot(6)), QVector<ULONG>{Real(0.075)});
    QCOMPARE(mProbe->At(Slot(7)), QVector<ULONG>{Real(-0.115)});
    QCOMPARE(cPreampModel::MapHarmonicGainToDrive(0.5, 0x7700, 0x8500), UWORD(0x7E00));
    QCOMPARE(cPreampModel::MapHarmonicGainToDrive(-1.0, 0x7700, 0x8500), UWORD(0x7700));
    QCOMPARE(cPreampModel::MapBiasToDrive(0.999, 0, 22), UWORD(22));
    QCOMPARE(cPreampModel::MapBiasToDrive(0.5, 0, 22), UWORD(11));
}

void tst_PreampModel::singleStageTypeWordsGiveTheirTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("positive");
    QTest::addColumn<int>("hf");
    // Drive 0: harmonic gain at the bottom of each map, bias index 0.
    QTest::newRow("below the range") << 0x7000 << 0.25 << 0;
    QTest::newRow("type 0") << 0x8000 << 0.25 << 0;
    QTest::newRow("type 1") << 0x8010 << 0.9 << 0;
    QTest::newRow("type 3") << 0x8035 << 0.7 << 0;
    QTest::newRow("type 4") << 0x804F << 0.7 << 0;
    QTest::newRow("type 5") << 0x8060 << 0.07 << 512;
}

void tst_PreampModel::singleStageTypeWordsGiveTheirTypes()
{
    QFETCH(int, type);
    QFETCH(double, positive);
    QFETCH(int, hf);
    cPreampModel* model = Create();
    SetSingleStage(model, UWORD(type), 0);
    QCOMPARE(mProbe->At(Slot(6)), QVector<ULONG>{Real(positive)});
    QCOMPARE(mProbe->At(Slot(13)), QVector<ULONG>{GainCoefficient(hf)});
}

void tst_PreampModel::polynomialIsTheChebyshevSeries()
{
    double c[4];
    cPreampModel::CalculatePolyCoeffs({{0.2, -0.5, 0.8, -0.8}}, 2.0, c);
    QCOMPARE(c[0], (0.2 - 2.4) * 2.0);
    QCOMPARE(c[1], -1.0 + 6.4);
    QCOMPARE(c[2], 3.2);
    QCOMPARE(c[3], -6.4);
}

void tst_PreampModel::versionOneStatusLeavesTheSingleStageAtItsDefaults()
{
    cPreampModel* model = Create();
    SetSingleStage(model, 0x8020, 128);
    mView->Subscribe(*model, PARAMETER_BASE + ePM::MODE, false);
    mRouter->DeliverPending();
    QByteArray status = QByteArray("\x01\x01\x01\x00", 4) + Word(0x8100) + QByteArray("\x02\x01", 2) + Word(4) +
                        Word(0x8000) + Word(0x7A00);
    Send(*model, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(model->GetValue(ePM::MODE), UWORD(1));
    QCOMPARE(model->GetValue(ePM::TUBE_STAGE_TYPE), UWORD(0x8000));
    QCOMPARE(model->GetValue(ePM::TUBE_STAGE_DRIVE), UWORD(0));
    QCOMPARE(mView->Received(PARAMETER_BASE + ePM::MODE), QVector<QByteArray>{Byte(1)});
    Send(*model, M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK),
             QVector<QByteArray>{QByteArray(1, '\2') + status.mid(1) + Word(0x8000) + Word(0)});
}

void tst_PreampModel::statusOfAnotherVersionIsRefused()
{
    cPreampModel* model = Create();
    Send(*model, M_ALL_SET_CURRENT_STORE, QByteArray(1, '\3') + QByteArray(17, '\1'));
    QCOMPARE(mTraces->CountErrors("Mismatched version numbers: 3"), 1);
    QCOMPARE(model->GetValue(ePM::MODE), UWORD(0));
    Send(*model, M_ALL_SET_CURRENT_STORE, QByteArray(1, '\2') + QByteArray(10, '\1'));
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(model->GetValue(ePM::MODE), UWORD(0));
}

void tst_PreampModel::loadDefaultsByTypeKeepsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("keptMode");
    QTest::addColumn<int>("harmonicGain");
    QTest::addColumn<int>("drive");
    QTest::newRow("off") << 0 << 0 << 0x8000 << 0;
    QTest::newRow("dual stage") << 1 << 1 << 0x7AE8 << 0;
    QTest::newRow("single stage") << 2 << 2 << 0x7AE8 << 128;
    QTest::newRow("unknown") << 7 << 0 << 0x8000 << 0;
}

void tst_PreampModel::loadDefaultsByTypeKeepsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, keptMode);
    QFETCH(int, harmonicGain);
    QFETCH(int, drive);
    cPreampModel* model = Create();
    Send(*model, PARAMETER_BASE + ePM::OUT_TRIM, Word(0x8100));
    Send(*model, PARAMETER_BASE + ePM::MODE, Byte(mode));
    Send(*model, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(int(model->GetValue(ePM::MODE)), keptMode);
    QCOMPARE(int(model->GetValue(ePM::HARMONIC_GAIN)), harmonicGain);
    QCOMPARE(int(model->GetValue(ePM::TUBE_STAGE_DRIVE)), drive);
    QCOMPARE(model->GetValue(ePM::OUT_TRIM), UWORD(0x7A00));
    QCOMPARE(mTraces->CountErrors("Unhandled PreampModel Type: 7"), mode == 7 ? 1 : 0);
}

void tst_PreampModel::shortMessagesAreDropped()
{
    cPreampModel* model = Create();
    mProbe->Clear();
    Send(*model, PARAMETER_BASE + ePM::HARMONIC_GAIN, Byte(1));
    Send(*model, PARAMETER_BASE + ePM::MODE, QByteArray());
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 2);
    QVERIFY(mProbe->Writes().isEmpty());
    QVERIFY(!model->GetChanged());
}

void tst_PreampModel::settingsSurviveARestart()
{
    cPreampModel* model = Create();
    Send(*model, PARAMETER_BASE + ePM::MODE, Byte(2));
    Send(*model, PARAMETER_BASE + ePM::TUBE_STAGE_DRIVE, Word(77));
    mDrivers.clear();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mProbe->Clear();
    model = Create();
    QCOMPARE(model->GetValue(ePM::MODE), UWORD(2));
    QCOMPARE(model->GetValue(ePM::TUBE_STAGE_DRIVE), UWORD(77));
    // The stored model reaches the hardware at once.
    QCOMPARE(mProbe->Writes().size(), 16);
}

void tst_PreampModel::proxyKeepsTheValuesAndThePartnerFollows()
{
    cPreampModel* left = Create(4);
    cPreampModel* right = Create(5);
    cPreampModelIntermediate proxy("Preamp Model Input Channel 05 - Intermediate", "Preamp Model Input Channel 05",
                                   "Preamp Model Input Channel 06");
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(mTraces->Errors(), QStringList());
    QCOMPARE(proxy.GetValue(ePM::OUT_TRIM), UWORD(0x7A00));
    Send(proxy, PARAMETER_BASE + ePM::HF, Word(0x8200));
    QCOMPARE(left->GetValue(ePM::HF), UWORD(0x8200));
    QCOMPARE(right->GetValue(ePM::HF), UWORD(0x8200));
    Send(*left, PARAMETER_BASE + ePM::MODE, Byte(1));
    QCOMPARE(proxy.GetValue(ePM::MODE), UWORD(1));
    cMessageRecorder late("Late");
    late.Subscribe(proxy, PARAMETER_BASE + ePM::HF);
    mRouter->DeliverPending();
    QCOMPARE(late.Received(PARAMETER_BASE + ePM::HF), QVector<QByteArray>{Word(0x8200)});
}

CZ_TEST_GUILESS_MAIN(tst_PreampModel)
#include "tst_PreampModel.moc"
