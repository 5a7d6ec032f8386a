#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/MCADeltaManager.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"

#include "AudioCoreFixture.h"
#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UBYTE DCA = 5;
constexpr UWORD DCA_5_DELTA = 0x1000 + DCA;

QByteArray Delta(int type, int number, int delta)
{
    return Byte(type) + Byte(number) + Word(GainToUWORD(GAIN(delta)));
}
} // namespace

// "MCA Delta Manager": a DCA fader's delta moves the sends of the DCA's
// members in every mixer that owns sends, and is passed on.
class tst_MCADeltaManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deltaMovesTheSendsOfTheMembersOnly();
    void deltaForAMatrixMovesMatrixSends();
    void deltaThatMovesNoSendIsStillPassedOn_data();
    void deltaThatMovesNoSendIsStillPassedOn();
    void shortDeltaIsDroppedAndNotPassedOn();

private:
    static sMixerConfigurationSettings Configuration()
    {
        sMixerConfigurationSettings settings;
        settings.mNumberOfMonoGroups = 4;
        settings.mNumberOfStereoAuxes = 3;
        settings.mNumberOfMonoMatrices = 2;
        settings.mMainMixMode = MAIN_MIX_MODE_LR;
        settings.mMainsStereo = true;
        settings.mNumberOfPAFL = 2;
        return settings;
    }

    void Send(UWORD method, const QByteArray& data)
    {
        mView->Send(*mRack->mCore->GetMCADeltaManager(), method, data);
        mRouter->DeliverPending();
    }
    cInputMixer& Inputs() const { return *mRack->mCore->GetInputMixer()->GetInputMixer(); }
    cMixMixer& Mixes() const { return *mRack->mCore->GetMixMixer()->GetMixMixer(); }
    cFXMixer& Returns() const { return *mRack->mCore->GetFXMixer()->GetFXMixer(); }
    UBYTE BusOf(eChannelStripType type, UBYTE number) const
    {
        return mRack->mIdentification->GetMixerConfiguration().GetNumberOfMixChannel(type, number);
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mView;
    std::unique_ptr<cMessageRecorder> mOther;
};

void tst_MCADeltaManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    mRack->SendMixerConfiguration(Configuration());
    mRouter->DeliverPending();
    mView = std::make_unique<cMessageRecorder>("View");
    mOther = std::make_unique<cMessageRecorder>("Other");
    mOther->Subscribe(*mRack->mCore->GetMCADeltaManager(), DCA_5_DELTA, false);
    mRouter->DeliverPending();
    // What the rack traces while it starts is not these tests' business.
    mTraces->Clear();
}

void tst_MCADeltaManager::cleanup()
{
    mOther.reset();
    mView.reset();
    mRack.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_MCADeltaManager::deltaMovesTheSendsOfTheMembersOnly()
{
    const UBYTE aux = BusOf(STEREO_AUX_CHANNEL, 2);
    const UBYTE group = BusOf(MONO_GROUP_CHANNEL, 1);
    QVERIFY(aux < 64 && group < 64);
    Inputs().SetDCAGroupAssign(DCA, 4, true);
    Inputs().SetAuxGain(4, aux, -2560, 0);
    Inputs().SetAuxGain(6, aux, -2560, 0);
    Inputs().SetAuxGain(4, BusOf(STEREO_AUX_CHANNEL, 1), -2560, 0);
    Mixes().SetDCAGroupAssign(DCA, group, true);
    Mixes().SetAuxGain(group, aux, -1536, 0);
    Returns().SetDCAGroupAssign(DCA, 6, true);
    Returns().SetAuxGain(6, aux, -512, 0);
    Returns().SetAuxGain(8, aux, -512, 0);
    const QByteArray delta = Delta(STEREO_AUX_CHANNEL, 2, 768);
    Send(DCA_5_DELTA, delta);
    QCOMPARE(int(Inputs().GetInputAttributes(4).mAuxGain[aux].mTarget), -2560 + 768);
    QCOMPARE(int(Inputs().GetInputAttributes(6).mAuxGain[aux].mTarget), -2560);
    QCOMPARE(int(Inputs().GetInputAttributes(4).mAuxGain[BusOf(STEREO_AUX_CHANNEL, 1)].mTarget), -2560);
    QCOMPARE(int(Mixes().GetMixAttributes(group).mAuxGain[aux].mTarget), -1536 + 768);
    QCOMPARE(int(Returns().GetInputAttributes(6).mAuxGain[aux].mTarget), -512 + 768);
    QCOMPARE(int(Returns().GetInputAttributes(7).mAuxGain[aux].mTarget), -512 + 768);
    QCOMPARE(int(Returns().GetInputAttributes(8).mAuxGain[aux].mTarget), -512);
    QCOMPARE(mOther->Received(DCA_5_DELTA), QVector<QByteArray>{delta});
}

void tst_MCADeltaManager::deltaForAMatrixMovesMatrixSends()
{
    const UBYTE matrix = BusOf(MONO_MATRIX_CHANNEL, 0);
    const UBYTE aux = BusOf(STEREO_AUX_CHANNEL, 0);
    QVERIFY(matrix < 64 && aux < 64);
    Mixes().SetDCAGroupAssign(DCA, aux, true);
    Mixes().SetMatrixGain(aux, matrix, -1024, 0);
    Send(DCA_5_DELTA, Delta(MONO_MATRIX_CHANNEL, 0, -512));
    QCOMPARE(int(Mixes().GetMixAttributes(aux).mMatrixGain[matrix].mTarget), -1536);
}

void tst_MCADeltaManager::deltaThatMovesNoSendIsStillPassedOn_data()
{
    QTest::addColumn<QByteArray>("delta");
    QTest::newRow("a group") << Delta(MONO_GROUP_CHANNEL, 0, 768);
    QTest::newRow("a main") << Delta(MAIN_CHANNEL, 0, 768);
    QTest::newRow("an auxiliary the configuration lacks") << Delta(STEREO_AUX_CHANNEL, 7, 768);
    QTest::newRow("no strip type at all") << Delta(200, 0, 768);
}

void tst_MCADeltaManager::deltaThatMovesNoSendIsStillPassedOn()
{
    QFETCH(QByteArray, delta);
    const UBYTE aux = BusOf(STEREO_AUX_CHANNEL, 0);
    Inputs().SetDCAGroupAssign(DCA, 4, true);
    Inputs().SetAuxGain(4, aux, -2560, 0);
    Send(DCA_5_DELTA, delta);
    QCOMPARE(int(Inputs().GetInputAttributes(4).mAuxGain[aux].mTarget), -2560);
    QCOMPARE(mOther->Received(DCA_5_DELTA), QVector<QByteArray>{delta});
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_MCADeltaManager::shortDeltaIsDroppedAndNotPassedOn()
{
    const UBYTE aux = BusOf(STEREO_AUX_CHANNEL, 2);
    Inputs().SetDCAGroupAssign(DCA, 4, true);
    Inputs().SetAuxGain(4, aux, -2560, 0);
    Send(DCA_5_DELTA, Delta(STEREO_AUX_CHANNEL, 2, 768).left(3));
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 1);
    QCOMPARE(int(Inputs().GetInputAttributes(4).mAuxGain[aux].mTarget), -2560);
    // A whole delta afterwards is the first thing the subscriber hears.
    Send(DCA_5_DELTA, Delta(STEREO_AUX_CHANNEL, 2, 256));
    QCOMPARE(mOther->Received(DCA_5_DELTA), QVector<QByteArray>{Delta(STEREO_AUX_CHANNEL, 2, 256)});
}

CZ_TEST_GUILESS_MAIN(tst_MCADeltaManager)
#include "tst_MCADeltaManager.moc"
