#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/Gate.h"
#include "ReridOdo/Core/GateDriver.h"
#include "ReridOdo/Core/GateIntermediate.h"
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
const char* const GATE = "Gate, Input Channel 03";

// The last word each address of the input processor received, in the rack's command buffer.
ULONG LastWord(const cUSBDriverFDSP& driver, int address)
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(FPGA_INPUT_PROCESSOR);
    ULONG word = 0xDEADBEEF;
    for (int i = 0; i < buffer.GetWriteIndex(); ++i)
    {
        const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(UWORD(i));
        if (address >= command.mAddress && address < command.mAddress + command.mCount)
        {
            word = command.mWords[address - command.mAddress];
        }
    }
    return word;
}
} // namespace

class tst_GateIntermediate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingOnTheProxyReachesTheGate();
    void clampedThresholdComesBackToTheControl();
    void ignoredSettingIsStillHeld();
    void newSubscriberGetsTheHeldValues_data();
    void newSubscriberGetsTheHeldValues();
    void statusIsNotHeld();
    void shortMessageIsNeitherHeldNorForwarded();
    void rackWritesEachGatesDefaultsOnAFreshImage();
    void rackStereoPairFollowsItsLeftGate();

private:
    static constexpr const char* PROXY = "Gate, Input Channel 03 - Intermediate";
    static constexpr long long IMAGE_SIZE = 65536;

    void Build();
    void Send(cNetObject& to, UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cInputProcessorProbe> mProbe;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cGateDriver> mDriver;
    std::unique_ptr<cGateIntermediate> mProxy;
    std::unique_ptr<cMessageRecorder> mControl;
    std::unique_ptr<cMessageRecorder> mOther;
};

void tst_GateIntermediate::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mControl = std::make_unique<cMessageRecorder>("Control");
    mOther = std::make_unique<cMessageRecorder>("Other Control");
}

void tst_GateIntermediate::cleanup()
{
    mControl.reset();
    mOther.reset();
    mProxy.reset();
    mDriver.reset();
    mStorage.reset();
    mProbe.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_GateIntermediate::Build()
{
    mProbe = std::make_unique<cInputProcessorProbe>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("image"), IMAGE_SIZE, false, true);
    mDriver = std::make_unique<cGateDriver>(2, GATE, *mStorage, mProbe->Processor(),
                                            &mProbe->Processor()->GetGateParameterList(2));
    mDriver->GetGate()->PushAllUnitSettings();
    mProxy = std::make_unique<cGateIntermediate>(PROXY, GATE);
    mRouter->DeliverPending();
    for (UWORD method = cGate::RELEASE_TYPE; method <= cGate::GATE_TYPE; ++method)
    {
        mControl->Subscribe(*mProxy, method, false);
        mOther->Subscribe(*mProxy, method, false);
    }
    mRouter->DeliverPending();
}

void tst_GateIntermediate::Send(cNetObject& to, UWORD method, const QByteArray& data)
{
    mControl->Send(to, method, data);
    mRouter->DeliverPending();
}

void tst_GateIntermediate::settingOnTheProxyReachesTheGate()
{
    Build();
    QCOMPARE(mProxy->GetHeld(cGate::THRESHOLD), ULONG(GainToUWORD(SWORD(0xDC00))));
    Send(*mProxy, cGate::DEPTH, Word(GainToUWORD(2560)));
    QCOMPARE(int(mDriver->GetGate()->GetSettings().mDepth), 2560);
    QCOMPARE(mOther->Received(cGate::DEPTH), QVector<QByteArray>{Word(GainToUWORD(2560))});
    QVERIFY(mControl->Received(cGate::DEPTH).isEmpty());
}

void tst_GateIntermediate::clampedThresholdComesBackToTheControl()
{
    Build();
    QByteArray status(cGate::STATUS_LENGTH, 0);
    status[0] = 3;
    status[1] = GATE_TYPE_SOURCE_EXPANDER;
    status.replace(4, 2, Word(UWORD(SWORD(-9216))));
    status[17] = 2;
    mControl->Send(*mDriver->GetGate(), cGate::STATUS, status);
    mRouter->DeliverPending();
    QCOMPARE(mProxy->GetHeld(cGate::GATE_TYPE), ULONG(GATE_TYPE_SOURCE_EXPANDER));
    mControl->mReceived.clear();
    Send(*mProxy, cGate::UPPER_THRESHOLD, Word(0x9400));
    QCOMPARE(int(mDriver->GetGate()->GetSettings().mUpperThreshold), 3072);
    QCOMPARE(mProxy->GetHeld(cGate::UPPER_THRESHOLD), ULONG(GainToUWORD(3072)));
    QCOMPARE(mControl->Received(cGate::UPPER_THRESHOLD), QVector<QByteArray>{Word(GainToUWORD(3072))});
}

void tst_GateIntermediate::ignoredSettingIsStillHeld()
{
    Build();
    QByteArray status(cGate::STATUS_LENGTH, 0);
    status[0] = 3;
    status[1] = GATE_TYPE_SOURCE_EXPANDER;
    status.replace(4, 2, Word(UWORD(SWORD(-9216))));
    status[17] = 2;
    mControl->Send(*mDriver->GetGate(), cGate::STATUS, status);
    mRouter->DeliverPending();
    const SWORD before = mDriver->GetGate()->GetSettings().mThreshold;
    Send(*mProxy, cGate::THRESHOLD, Word(GainToUWORD(-1024)));
    QCOMPARE(mDriver->GetGate()->GetSettings().mThreshold, before);
    QCOMPARE(mProxy->GetHeld(cGate::THRESHOLD), ULONG(GainToUWORD(-1024)));
}

void tst_GateIntermediate::newSubscriberGetsTheHeldValues_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("release type") << int(cGate::RELEASE_TYPE) << Byte(1);
    QTest::newRow("timing") << int(cGate::TIMING_SELECTION) << Byte(2);
    QTest::newRow("type") << int(cGate::GATE_TYPE) << Byte(0);
    QTest::newRow("in") << int(cGate::IN) << Byte(0);
    QTest::newRow("threshold") << int(cGate::THRESHOLD) << Word(0);
}

// Before any link has filled it the proxy answers with its initial values.
void tst_GateIntermediate::newSubscriberGetsTheHeldValues()
{
    QFETCH(int, method);
    QFETCH(QByteArray, value);
    mProxy = std::make_unique<cGateIntermediate>(PROXY, nullptr);
    mOther->Subscribe(*mProxy, UWORD(method), true);
    mRouter->DeliverPending();
    QCOMPARE(mOther->Received(UWORD(method)), QVector<QByteArray>{value});
}

void tst_GateIntermediate::statusIsNotHeld()
{
    mProxy = std::make_unique<cGateIntermediate>(PROXY, nullptr);
    mOther->Subscribe(*mProxy, cGate::STATUS, false);
    mRouter->DeliverPending();
    Send(*mProxy, cGate::STATUS, QByteArray(cGate::STATUS_LENGTH, 0));
    QVERIFY(mOther->Received(cGate::STATUS).isEmpty());
}

void tst_GateIntermediate::shortMessageIsNeitherHeldNorForwarded()
{
    mProxy = std::make_unique<cGateIntermediate>(PROXY, nullptr);
    mOther->Subscribe(*mProxy, cGate::THRESHOLD, false);
    mRouter->DeliverPending();
    Send(*mProxy, cGate::THRESHOLD, Byte(0x55));
    QVERIFY(mOther->mReceived.isEmpty());
    QCOMPARE(mProxy->GetHeld(cGate::THRESHOLD), ULONG(0));
    QCOMPARE(mTraces->CountErrors("Short message"), 1);
}

void tst_GateIntermediate::rackWritesEachGatesDefaultsOnAFreshImage()
{
    cAudioCoreFixture rack(mDir->filePath("rack"));
    const cUSBDriverFDSP& driver = *rack.mCore->GetFDSPDriver();
    QCOMPARE(LastWord(driver, 48), ULONG(0xF8659FF0));
    QCOMPARE(LastWord(driver, 47), ULONG(0xF80D34A0));
    QCOMPARE(LastWord(driver, 45), ULONG(0));
    QCOMPARE(LastWord(driver, 54), ULONG(0xFDB289C0));
    QCOMPARE(LastWord(driver, 127 * 128 + 54), ULONG(0xFDB289C0));
    QCOMPARE(mTraces->CountErrors("Gate"), 0);
    QCOMPARE(mTraces->CountErrors("Comp"), 0);
}

void tst_GateIntermediate::rackStereoPairFollowsItsLeftGate()
{
    cAudioCoreFixture rack(mDir->filePath("rack"));
    sIPStereoConfigurationData stereo;
    stereo.mStereo[1] = 1;
    rack.SendInputStereoConfiguration(stereo);
    mRouter->DeliverPending();
    cNetObject* proxy = gRegistryRouter->FindLocalObject(PROXY);
    QVERIFY(proxy);
    QVERIFY(!gRegistryRouter->FindLocalObject("Gate, Input Channel 04 - Intermediate"));
    Send(*proxy, cGate::IN, Byte(1));
    QVERIFY(rack.mCore->GetInputChannel(2)->GetGate()->GetSettings().mIn);
    QVERIFY(rack.mCore->GetInputChannel(3)->GetGate()->GetSettings().mIn);
    QVERIFY(rack.mCore->GetInputChannel(3)->GetGate()->IsSlave());
    QCOMPARE(LastWord(*rack.mCore->GetFDSPDriver(), 3 * 128 + 0x3C), ULONG(0x10000000));
}

CZ_TEST_GUILESS_MAIN(tst_GateIntermediate)
#include "tst_GateIntermediate.moc"
