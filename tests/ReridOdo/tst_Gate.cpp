#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/Gate.h"
#include "ReridOdo/Core/GateDriver.h"
#include "TVNet/Core/SystemMethods.h"

#include "InputProcessorProbe.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int UPPER = 0x30;
constexpr int LOWER = 0x2F;
constexpr int SLOPE = 0x2D;
constexpr int DEPTH = 0x36;
constexpr int DUCKER_DEPTH = 0x37;
constexpr int CHANNEL_BLOCK = 128;

SWORD Ramp(SWORD written, SWORD target)
{
    if (std::abs(target - written) > 255)
    {
        return SWORD(cGate::RAMP_K * float(written) + cGate::RAMP_OMK * float(target));
    }
    return target;
}
} // namespace

class tst_Gate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstPushWritesTheDefaults();
    void driverWords_data();
    void driverWords();
    void thresholdRampsAfterTheFirstPush();
    void thresholdBeforeTheFirstPushIsWrittenAtOnce();
    void smallChangeLandsOnTheNextTick();
    void thresholdForAnExpanderIsIgnored();
    void sameValueTwiceInformsOnce();
    void sourceExpanderUpperIsClampedAndToldToTheSender();
    void dualExpanderLowerAboveUpperPushesUpper();
    void timingSelectionBeyondTheTableKeepsTheStoredOne();
    void statusIsVersionThreeOf19Bytes();
    void statusRoundTripIsAFixedPoint();
    void statusWithUnknownTypeIsIgnored();
    void statusWithTimingBeyondTheTableKeepsTheStoredOne();
    void versionOneStatusMeansAGate();
    void malformedStatusChangesNothing_data();
    void malformedStatusChangesNothing();
    void shortSettingIsDropped();
    void stereoMasterDrivesItsPartner();
    void recallSafePartnerBlocksTheMastersRecall();
    void defaultsOnADuckerKeepTheType();
    void resetOnADuckerRestoresAGate();
    void typeIsOnlySetByStatus();
    void settingsSurviveARestartOnTheSameImage();
    void sourceExpanderUsesItsTimingSelection();
    void dualExpanderLinearReleaseClearsOnlyOneWord();
    void duckerSwapsItsDepthWords();
    void sceneUpdateIsRefusedOnlyWhileTrackingAndUnchanged_data();
    void sceneUpdateIsRefusedOnlyWhileTrackingAndUnchanged();

private:
    static constexpr long long IMAGE_SIZE = 65536;

    static QByteArray Status(UBYTE type, SWORD threshold, SWORD upper, SWORD lower, UBYTE timing)
    {
        QByteArray status(cGate::STATUS_LENGTH, 0);
        status[0] = 3;
        status[1] = char(type);
        status.replace(2, 2, Word(UWORD(threshold)));
        status.replace(4, 2, Word(UWORD(upper)));
        status.replace(6, 2, Word(UWORD(lower)));
        status.replace(8, 2, Word(5120));
        status.replace(10, 2, Word(31374));
        status.replace(13, 2, Word(29790));
        status.replace(15, 2, Word(20717));
        status[17] = char(timing);
        return status;
    }

    void MakeGates(bool stereo);
    void Send(cGate* gate, UWORD method, const QByteArray& data);
    QByteArray ReadStatus(cGate* gate);
    QVector<ULONG> At(int address) const { return mProbe->At(address); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cGateDriver> mLeftDriver;
    std::unique_ptr<cGateDriver> mRightDriver;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cMessageRecorder> mOther;
    cGate* mLeft = nullptr;
    cGate* mRight = nullptr;
};

void tst_Gate::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mProbe = std::make_unique<cInputProcessorProbe>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image"), IMAGE_SIZE, false, true);
    mLeftDriver = std::make_unique<cGateDriver>(0, "Gate, Input Channel 01", *mStorage, mProbe->Processor(),
                                                &mProbe->Processor()->GetGateParameterList(0));
    mRightDriver = std::make_unique<cGateDriver>(1, "Gate, Input Channel 02", *mStorage, mProbe->Processor(),
                                                 &mProbe->Processor()->GetGateParameterList(1));
    mLeft = mLeftDriver->GetGate();
    mRight = mRightDriver->GetGate();
    mView = std::make_unique<cMessageRecorder>("View");
    mOther = std::make_unique<cMessageRecorder>("Other View");
    for (UWORD method = cGate::RELEASE_TYPE; method <= cGate::GATE_TYPE; ++method)
    {
        mView->Subscribe(*mLeft, method, false);
        mOther->Subscribe(*mLeft, method, false);
    }
    mRouter->DeliverPending();
}

void tst_Gate::cleanup()
{
    mView.reset();
    mOther.reset();
    mLeftDriver.reset();
    mRightDriver.reset();
    mStorage.reset();
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

// Wired as the rack core does: paired, stereo mode set, then pushed.
void tst_Gate::MakeGates(bool stereo)
{
    mLeft->SetPairedUnit(mRight);
    mRight->SetPairedUnit(mLeft);
    mLeft->SetStereoMode(stereo, false);
    mRight->SetStereoMode(stereo, false);
    mLeft->PushAllUnitSettings();
    if (!stereo)
    {
        mRight->PushAllUnitSettings();
    }
}

void tst_Gate::Send(cGate* gate, UWORD method, const QByteArray& data)
{
    mView->Send(*gate, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_Gate::ReadStatus(cGate* gate)
{
    const int before = mView->Received(M_REPLY_OK).size();
    Send(gate, M_ALL_GET_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> replies = mView->Received(M_REPLY_OK);
    return replies.size() > before ? replies.last() : QByteArray();
}

void tst_Gate::firstPushWritesTheDefaults()
{
    QVERIFY(mProbe->Writes().isEmpty());
    MakeGates(false);
    QCOMPARE(At(UPPER), QVector<ULONG>{0xF8659FF0});
    QCOMPARE(At(LOWER), QVector<ULONG>{0xF80D34A0});
    QCOMPARE(At(SLOPE), QVector<ULONG>{0});
    QCOMPARE(At(DEPTH), QVector<ULONG>{0xFDB289C0});
    QCOMPARE(At(DUCKER_DEPTH), QVector<ULONG>{0});
    QCOMPARE(At(CHANNEL_BLOCK + DEPTH), QVector<ULONG>{0xFDB289C0});
}

void tst_Gate::driverWords_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QVector<int>>("addresses");
    QTest::addColumn<QVector<ULONG>>("words");
    QTest::newRow("dual expander -36/-52")
        << 0 << QVector<int>{UPPER, LOWER, SLOPE} << QVector<ULONG>{0xF8659FF0, 0xF68E0E20, 0x115F2CE0};
    QTest::newRow("hold 31374") << 1 << QVector<int>{0x31} << QVector<ULONG>{0x000452A0};
    QTest::newRow("attack 12072") << 2 << QVector<int>{0x3A, 0x3B} << QVector<ULONG>{0x0E8146F0, 0x017EB900};
    QTest::newRow("release 28852") << 3 << QVector<int>{0x38, 0x39} << QVector<ULONG>{0x0FFF6300, 0x00009CF0};
    QTest::newRow("smooth curve") << 4 << QVector<int>{0x32, 0x33, 0x34, 0x35}
                                  << QVector<ULONG>{0x10000000, 0, 0xD0000000, 0x20000000};
    QTest::newRow("time word 0") << 5 << QVector<int>{0x3A, 0x3B} << QVector<ULONG>{0, 0x10000000};
    QTest::newRow("equal levels saturate") << 6 << QVector<int>{SLOPE} << QVector<ULONG>{0x7FFFFFF0};
}

void tst_Gate::driverWords()
{
    QFETCH(int, operation);
    QFETCH(QVector<int>, addresses);
    QFETCH(QVector<ULONG>, words);
    auto k = [](UWORD time)
    {
        const double value = cGate::ConvertTimeToK(time);
        return std::make_pair(cGateDriver::Q28Word(1.0 - value), cGateDriver::Q28Word(value));
    };
    switch (operation)
    {
    case 0:
        mLeftDriver->ChangeThresholds(-13312, -9216, true);
        break;
    case 1:
        mLeftDriver->ChangeHold(cGate::ConvertHoldTimeToCoeff(31374));
        break;
    case 2:
        mLeftDriver->ChangeAttack(k(12072).first, k(12072).second);
        break;
    case 3:
        mLeftDriver->ChangeRelease(k(28852).first, k(28852).second);
        break;
    case 4:
        mLeftDriver->ChangePSECurve(PSE_CURVE_SMOOTH);
        break;
    case 5:
        mLeftDriver->ChangeAttack(k(0).first, k(0).second);
        break;
    default:
        mLeftDriver->ChangeThresholds(-9216, -9216, true);
        break;
    }
    for (int i = 0; i < addresses.size(); ++i)
    {
        QCOMPARE(At(addresses[i]), QVector<ULONG>{words[i]});
    }
}

void tst_Gate::thresholdRampsAfterTheFirstPush()
{
    MakeGates(false);
    mProbe->Clear();
    const SWORD target = -9216 + 5120;
    Send(mLeft, cGate::THRESHOLD, Word(GainToUWORD(target)));
    QVERIFY(At(UPPER).isEmpty());
    QVERIFY(mLeft->ShouldRampThresholds());
    SWORD written = -9216;
    SWORD lower = -9216 - 768;
    int ticks = 0;
    while (written != target && ticks < 50)
    {
        const SWORD expected = Ramp(written, target);
        lower = Ramp(lower, SWORD(target - 768));
        mLeft->ActionTick();
        ++ticks;
        QCOMPARE(At(UPPER).size(), ticks);
        QCOMPARE(At(UPPER).last(), cGateDriver::LevelWord(expected - 7690.0));
        QCOMPARE(At(LOWER).last(), cGateDriver::LevelWord(lower - 7690.0));
        if (expected != target)
        {
            // 35 % of what was left, give or take the truncation.
            QVERIFY(std::abs((target - expected) - 0.65 * (target - written)) < 1.5);
        }
        else
        {
            QVERIFY(std::abs(target - written) < 256);
        }
        written = expected;
    }
    QCOMPARE(written, target);
    QCOMPARE(lower, SWORD(target - 768));
    QVERIFY(ticks > 5);
    QVERIFY(!mLeft->ShouldRampThresholds());
    mLeft->ActionTick();
    QCOMPARE(At(UPPER).size(), ticks);
}

void tst_Gate::thresholdBeforeTheFirstPushIsWrittenAtOnce()
{
    Send(mLeft, cGate::THRESHOLD, Word(GainToUWORD(-4096)));
    QCOMPARE(At(UPPER), QVector<ULONG>{cGateDriver::LevelWord(-4096 - 7690.0)});
    mLeft->ActionTick();
    QCOMPARE(At(UPPER).size(), 1);
}

void tst_Gate::smallChangeLandsOnTheNextTick()
{
    MakeGates(false);
    mProbe->Clear();
    Send(mLeft, cGate::THRESHOLD, Word(GainToUWORD(-9216 + 200)));
    mLeft->ActionTick();
    QCOMPARE(At(UPPER), QVector<ULONG>{cGateDriver::LevelWord(-9016 - 7690.0)});
}

void tst_Gate::thresholdForAnExpanderIsIgnored()
{
    MakeGates(false);
    Send(mLeft, cGate::STATUS, Status(GATE_TYPE_DUAL_EXPANDER, -9216, -9216, -13312, 2));
    mOther->mReceived.clear();
    mProbe->Clear();
    Send(mLeft, cGate::THRESHOLD, Word(GainToUWORD(-2048)));
    QVERIFY(mOther->mReceived.isEmpty());
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(int(mLeft->GetSettings().mThreshold), -9216);
}

void tst_Gate::sameValueTwiceInformsOnce()
{
    MakeGates(false);
    Send(mLeft, cGate::DEPTH, Word(GainToUWORD(2560)));
    Send(mLeft, cGate::DEPTH, Word(GainToUWORD(2560)));
    QCOMPARE(mOther->Received(cGate::DEPTH).size(), 1);
    QVERIFY(mView->Received(cGate::DEPTH).isEmpty());
}

void tst_Gate::sourceExpanderUpperIsClampedAndToldToTheSender()
{
    MakeGates(false);
    Send(mLeft, cGate::STATUS, Status(GATE_TYPE_SOURCE_EXPANDER, -9216, -9216, -13312, 2));
    mView->mReceived.clear();
    Send(mLeft, cGate::UPPER_THRESHOLD, Word(0x9400));
    QCOMPARE(int(mLeft->GetSettings().mUpperThreshold), 3072);
    QCOMPARE(mView->Received(cGate::UPPER_THRESHOLD), QVector<QByteArray>{Word(GainToUWORD(3072))});
    QCOMPARE(mOther->Received(cGate::UPPER_THRESHOLD).last(), Word(GainToUWORD(3072)));
}

void tst_Gate::dualExpanderLowerAboveUpperPushesUpper()
{
    MakeGates(false);
    Send(mLeft, cGate::STATUS, Status(GATE_TYPE_DUAL_EXPANDER, -9216, -9216, -13312, 2));
    mOther->mReceived.clear();
    Send(mLeft, cGate::LOWER_THRESHOLD, Word(GainToUWORD(-4096)));
    QCOMPARE(int(mLeft->GetSettings().mLowerThreshold), -4096);
    QCOMPARE(int(mLeft->GetSettings().mUpperThreshold), -4096 + 556);
    QCOMPARE(mOther->Received(cGate::UPPER_THRESHOLD), QVector<QByteArray>{Word(GainToUWORD(-4096 + 556))});
    QCOMPARE(mOther->Received(cGate::LOWER_THRESHOLD), QVector<QByteArray>{Word(GainToUWORD(-4096))});
}

// A selection beyond the three-row table would be read out of it.
void tst_Gate::timingSelectionBeyondTheTableKeepsTheStoredOne()
{
    MakeGates(false);
    Send(mLeft, cGate::STATUS, Status(GATE_TYPE_SOURCE_EXPANDER, -9216, -9216, -13312, 1));
    mView->mReceived.clear();
    mOther->mReceived.clear();
    mProbe->Clear();
    Send(mLeft, cGate::TIMING_SELECTION, Byte(3));
    QCOMPARE(int(mLeft->GetSettings().mTimingSelection), 1);
    QCOMPARE(mView->Received(cGate::TIMING_SELECTION), QVector<QByteArray>{Byte(1)});
    QCOMPARE(mOther->Received(cGate::TIMING_SELECTION), QVector<QByteArray>{Byte(1)});
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(mTraces->CountErrors("Timing selection 3 out of range"), 1);
}

void tst_Gate::statusIsVersionThreeOf19Bytes()
{
    const QByteArray status = ReadStatus(mLeft);
    QCOMPARE(status.size(), 19);
    QCOMPARE(int(status[0]), 3);
    QCOMPARE(status.mid(2, 2), Word(0xDC00));
    QCOMPARE(int(status[17]), 2);
}

void tst_Gate::statusRoundTripIsAFixedPoint()
{
    MakeGates(false);
    QByteArray status = Status(GATE_TYPE_DUAL_EXPANDER, -4000, -6000, -7000, 0);
    status[12] = 1;
    status[18] = 1;
    Send(mLeft, M_ALL_SET_CURRENT_STORE, status);
    const QByteArray first = ReadStatus(mLeft);
    QCOMPARE(first, status);
    mOther->mReceived.clear();
    mProbe->Clear();
    Send(mLeft, M_ALL_SET_CURRENT_STORE, first);
    QCOMPARE(ReadStatus(mLeft), first);
    QVERIFY(mOther->mReceived.isEmpty());
    QVERIFY(mProbe->Writes().isEmpty());
}

void tst_Gate::statusWithUnknownTypeIsIgnored()
{
    MakeGates(false);
    const QByteArray before = ReadStatus(mLeft);
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(4, -4000, -6000, -7000, 0));
    QCOMPARE(ReadStatus(mLeft), before);
    QCOMPARE(mTraces->CountErrors("Unhandled gate type! 4"), 1);
    // Settings are still taken afterwards.
    Send(mLeft, cGate::THRESHOLD, Word(GainToUWORD(-2048)));
    QCOMPARE(int(mLeft->GetSettings().mThreshold), -2048);
}

void tst_Gate::statusWithTimingBeyondTheTableKeepsTheStoredOne()
{
    MakeGates(false);
    mView->mReceived.clear();
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_SOURCE_EXPANDER, -4000, -6000, -7000, 9));
    QCOMPARE(int(mLeft->GetSettings().mType), int(GATE_TYPE_SOURCE_EXPANDER));
    QCOMPARE(int(mLeft->GetSettings().mTimingSelection), 2);
    QCOMPARE(mView->Received(cGate::TIMING_SELECTION), QVector<QByteArray>{Byte(2)});
}

void tst_Gate::versionOneStatusMeansAGate()
{
    MakeGates(false);
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_DUAL_EXPANDER, -4000, -6000, -7000, 0));
    QByteArray status(24, 0);
    status[0] = 1;
    status.replace(1, 2, Word(UWORD(-3000)));
    status.replace(3, 2, Word(1000));
    status[23] = 1;
    Send(mLeft, M_ALL_SET_CURRENT_STORE, status);
    const cGate::sSettings& s = mLeft->GetSettings();
    QCOMPARE(int(s.mType), int(GATE_TYPE_GATE));
    QCOMPARE(int(s.mThreshold), -3000);
    QCOMPARE(int(s.mDepth), 1000);
    QCOMPARE(int(s.mUpperThreshold), -6000);
    QCOMPARE(int(s.mLowerThreshold), -7000);
    QCOMPARE(int(s.mReleaseType), 0);
    QVERIFY(s.mIn);
}

void tst_Gate::malformedStatusChangesNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QByteArray version4 = Status(0, 0, 0, 0, 0);
    version4[0] = 4;
    QTest::newRow("version 4") << version4;
    QTest::newRow("short version 3") << Status(1, -3000, -3000, -4000, 0).left(18);
    QByteArray version2(24, 0);
    version2[0] = 2;
    QTest::newRow("short version 2") << version2;
    QTest::newRow("empty") << QByteArray();
}

void tst_Gate::malformedStatusChangesNothing()
{
    QFETCH(QByteArray, status);
    MakeGates(false);
    const QByteArray before = ReadStatus(mLeft);
    mOther->mReceived.clear();
    Send(mLeft, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(ReadStatus(mLeft), before);
    QVERIFY(mOther->mReceived.isEmpty());
    QVERIFY(!mTraces->Errors().isEmpty());
}

void tst_Gate::shortSettingIsDropped()
{
    MakeGates(false);
    Send(mLeft, cGate::THRESHOLD, Byte(0x80));
    QCOMPARE(int(mLeft->GetSettings().mThreshold), -9216);
    QVERIFY(mOther->Received(cGate::THRESHOLD).isEmpty());
    QCOMPARE(mTraces->CountErrors("Short message"), 1);
}

void tst_Gate::stereoMasterDrivesItsPartner()
{
    MakeGates(true);
    QVERIFY(mLeft->IsMaster());
    QVERIFY(mRight->IsSlave());
    mProbe->Clear();
    Send(mLeft, cGate::DEPTH, Word(GainToUWORD(2560)));
    QCOMPARE(At(DEPTH).size(), 1);
    QCOMPARE(At(CHANNEL_BLOCK + DEPTH), At(DEPTH));
    QCOMPARE(int(mRight->GetSettings().mDepth), 2560);
    mProbe->Clear();
    Send(mRight, cGate::DEPTH, Word(GainToUWORD(0)));
    QVERIFY(mProbe->Writes().isEmpty());
    QCOMPARE(int(mRight->GetSettings().mDepth), 2560);
}

void tst_Gate::recallSafePartnerBlocksTheMastersRecall()
{
    MakeGates(true);
    mRightDriver->SetRecallFilter(true);
    const QByteArray before = ReadStatus(mLeft);
    Send(mLeft, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(GATE_TYPE_DUCKER, -3000, -3000, -4000, 0));
    QCOMPARE(ReadStatus(mLeft), before);
    mRightDriver->SetRecallFilter(false);
    Send(mLeft, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(GATE_TYPE_DUCKER, -3000, -3000, -4000, 0));
    QCOMPARE(int(mLeft->GetSettings().mType), int(GATE_TYPE_DUCKER));
    QCOMPARE(int(mRight->GetSettings().mType), int(GATE_TYPE_DUCKER));
}

void tst_Gate::defaultsOnADuckerKeepTheType()
{
    MakeGates(false);
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_DUCKER, -3000, -3000, -4000, 0));
    mOther->mReceived.clear();
    Send(mLeft, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(int(mLeft->GetSettings().mType), int(GATE_TYPE_DUCKER));
    QCOMPARE(int(mLeft->GetSettings().mThreshold), int(SWORD(0xF900)));
    QVERIFY(mOther->Received(cGate::GATE_TYPE).isEmpty());
    QVERIFY(mOther->Received(cGate::STATUS).isEmpty());
    QCOMPARE(mOther->mReceived.size(), 10);
}

void tst_Gate::resetOnADuckerRestoresAGate()
{
    MakeGates(false);
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_DUCKER, -3000, -3000, -4000, 0));
    mOther->mReceived.clear();
    mLeftDriver->Reset();
    mRouter->DeliverPending();
    QCOMPARE(int(mLeft->GetSettings().mType), int(GATE_TYPE_GATE));
    QCOMPARE(mOther->mReceived.size(), 12);
    QCOMPARE(mOther->mReceived[0].mMethod, UWORD(cGate::STATUS));
    QCOMPARE(mOther->mReceived[1].mMethod, UWORD(cGate::GATE_TYPE));
}

void tst_Gate::typeIsOnlySetByStatus()
{
    Send(mLeft, cGate::GATE_TYPE, Byte(GATE_TYPE_DUCKER));
    QCOMPARE(int(mLeft->GetSettings().mType), int(GATE_TYPE_GATE));
    QCOMPARE(mTraces->CountErrors("Gate Type can only be set by SetStatus"), 1);
}

void tst_Gate::settingsSurviveARestartOnTheSameImage()
{
    MakeGates(false);
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_DUAL_EXPANDER, -3000, -5000, -7000, 1));
    Send(mLeft, cGate::IN, Byte(1));
    const QByteArray before = ReadStatus(mLeft);
    mView.reset();
    mOther.reset();
    mLeftDriver.reset();
    mRightDriver.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image"), IMAGE_SIZE, false, true);
    mLeftDriver = std::make_unique<cGateDriver>(0, "Gate, Input Channel 01", *mStorage, mProbe->Processor(),
                                                &mProbe->Processor()->GetGateParameterList(0));
    mLeft = mLeftDriver->GetGate();
    mView = std::make_unique<cMessageRecorder>("View");
    mProbe->Clear();
    QCOMPARE(ReadStatus(mLeft), before);
    // Nothing reaches the processor until the first push.
    QVERIFY(mProbe->Writes().isEmpty());
}

void tst_Gate::sourceExpanderUsesItsTimingSelection()
{
    MakeGates(false);
    mProbe->Clear();
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_SOURCE_EXPANDER, -9216, -9216, -13312, 2));
    QCOMPARE(At(0x3A).last(), ULONG(0x0FF1CD50));
    QCOMPARE(At(0x3B).last(), ULONG(0x000E32A0));
    QCOMPARE(At(0x38).last(), cGateDriver::Q28Word(cGate::ConvertTimeToK(29790)));
    QCOMPARE(At(0x39).last(), ULONG(0));
    QCOMPARE(At(0x31).last(), ULONG(256));
}

void tst_Gate::dualExpanderLinearReleaseClearsOnlyOneWord()
{
    MakeGates(false);
    QByteArray status = Status(GATE_TYPE_DUAL_EXPANDER, -9216, -9216, -13312, 2);
    status[12] = 1;
    Send(mLeft, M_ALL_SET_CURRENT_STORE, status);
    const ULONG before = At(0x39).last();
    QVERIFY(before != 0);
    mProbe->Clear();
    Send(mLeft, cGate::RELEASE_TYPE, Byte(0));
    QCOMPARE(At(0x39), QVector<ULONG>{0});
    QCOMPARE(At(0x38).size(), 1);
    QCOMPARE(At(0x3A).size(), 1);
}

void tst_Gate::duckerSwapsItsDepthWords()
{
    MakeGates(false);
    Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_DUCKER, -1792, -1792, -5888, 2));
    QCOMPARE(At(DEPTH).last(), ULONG(0));
    QCOMPARE(At(DUCKER_DEPTH).last(), ULONG(0xFDB289C0));
}

void tst_Gate::sceneUpdateIsRefusedOnlyWhileTrackingAndUnchanged_data()
{
    QTest::addColumn<QByteArray>("tracking");
    QTest::addColumn<bool>("recall");
    QTest::addColumn<bool>("refused");

    QTest::newRow("tracking off") << QByteArray("\x00", 1) << false << false;
    QTest::newRow("empty request is off") << QByteArray() << false << false;
    QTest::newRow("tracking, untouched") << QByteArray("\x01", 1) << false << true;
    QTest::newRow("tracking, a status recalled") << QByteArray("\x01", 1) << true << false;
}

void tst_Gate::sceneUpdateIsRefusedOnlyWhileTrackingAndUnchanged()
{
    QFETCH(QByteArray, tracking);
    QFETCH(bool, recall);
    QFETCH(bool, refused);
    MakeGates(false);
    Send(mLeft, M_CURRENT_STORE_TRACKING_CHANGES, tracking);
    if (recall)
    {
        Send(mLeft, M_ALL_SET_CURRENT_STORE, Status(GATE_TYPE_DUAL_EXPANDER, -4000, -6000, -7000, 0));
    }
    mView->mReceived.clear();
    Send(mLeft, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_FAIL), refused ? QVector<QByteArray>{QByteArray()} : QVector<QByteArray>());
    QCOMPARE(mView->Received(M_REPLY_OK).size(), refused ? 0 : 1);
}

CZ_TEST_GUILESS_MAIN(tst_Gate)
#include "tst_Gate.moc"
