#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/OutputPolarity.h"
#include "TVNet/Core/RegistryRouter.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int POLARITY_RECALL_FILTER = 20;

} // namespace

// The audio core's preamps and output polarity, as the rest of the rack and
// the scenes reach them.
class tst_RackAnalogueIO : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void preampGainReachesTheChannelMappersTrim();
    void sceneSafesReachPreampsAndPolarity();
    void polarityResetTellsEverySlotOutput();

private:
    template <class T> static T* Find(const char* name)
    {
        return dynamic_cast<T*>(gRegistryRouter->FindLocalObject(name));
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};

void tst_RackAnalogueIO::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mRack.reset(new cAudioCoreFixture(mDir->filePath("sram.bin")));
}

void tst_RackAnalogueIO::cleanup()
{
    mRack.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_RackAnalogueIO::preampGainReachesTheChannelMappersTrim()
{
    cAnalogueInput* input = Find<cAnalogueInput>("ReridOdo Analogue Input, Number 12");
    QVERIFY(input);
    cChannelMapper* mapper = mRack->mCore->GetChannelMapper();
    const UWORD trimAddress = 2 + 2 * 11;
    const ULONG before = mapper->GetCoefficient(trimAddress);
    cMessageRecorder sender("Sender");
    sender.Send(*input, cAnalogueInput::GAIN_PARAMETER, Word(GainToUWORD(0x1400)));
    mRouter->DeliverPending();
    // The 20 dB row's trim is +0.6 dB, where +27 dB had -0.1 dB.
    QVERIFY(mapper->GetCoefficient(trimAddress) > before);
}

void tst_RackAnalogueIO::sceneSafesReachPreampsAndPolarity()
{
    cReridOdoSceneSafesOrRecallFilter filter;
    filter.mLocalIO[5].mSettings = 1;
    filter.mOther.mFlags[POLARITY_RECALL_FILTER] = 1;
    mRack->mCore->SetRecallFilters(filter, 0);
    QVERIFY(Find<cAnalogueInput>("ReridOdo Analogue Input, Number 06")->GetRecallFilter());
    QVERIFY(!Find<cAnalogueInput>("ReridOdo Analogue Input, Number 05")->GetRecallFilter());

    cOutputPolarity* polarity = Find<cOutputPolarity>("Output Socket Polarity");
    QVERIFY(polarity);
    cMessageRecorder sender("Sender");
    sender.Send(*polarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, QByteArray(1, 2) + QByteArray(480, 1));
    mRouter->DeliverPending();
    QVERIFY(!polarity->GetLocalOutputPolarity(0));
}

void tst_RackAnalogueIO::polarityResetTellsEverySlotOutput()
{
    cOutputPolarity* polarity = Find<cOutputPolarity>("Output Socket Polarity");
    QVERIFY(polarity);
    cMessageRecorder watcher("Watcher");
    for (UWORD method : {UWORD(0x1000), UWORD(0x105F), UWORD(0x1060), UWORD(0x11DF)})
    {
        watcher.Subscribe(*polarity, method, false);
    }
    mRouter->DeliverPending();
    watcher.Send(*polarity, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    mRouter->DeliverPending();
    QCOMPARE(watcher.Received(0x1000).size(), 0);
    QCOMPARE(watcher.Received(0x105F).size(), 0);
    QCOMPARE(watcher.Received(0x1060), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(watcher.Received(0x11DF), QVector<QByteArray>({QByteArray(1, 0)}));
}

CZ_TEST_GUILESS_MAIN(tst_RackAnalogueIO)
#include "tst_RackAnalogueIO.moc"
