#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyList.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelProxyManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QPointer>
#include <QSignalSpy>
#include <memory>

namespace
{
sMixerConfigurationSettings Groups(int stereoGroups, int monoFXSends = 2)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 4;
    mixer.mNumberOfStereoGroups = UBYTE(stereoGroups);
    mixer.mNumberOfMonoFXSends = UBYTE(monoFXSends);
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR;
    mixer.mMainsStereo = true;
    return mixer;
}

QList<QPointer<cChannelProxy>> Proxies(const cChannelProxyList& list)
{
    QList<QPointer<cChannelProxy>> proxies;
    for (auto it = list.constBegin(); it != list.constEnd(); ++it)
    {
        proxies.append(*it);
    }
    return proxies;
}
} // namespace

class tst_ChannelProxyManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        cUIManagerHolder::CreateInstance();
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        mActive = std::make_unique<cActiveInputChannelManager>("Active Input Channel Manager");
        mChannels =
            std::make_unique<cChannelManager>(mPoints.get(), mActive.get(), Groups(8), sInputConfigurationSettings());
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), Groups(8));
    }
    void cleanup()
    {
        mProxies.reset();
        mChannels.reset();
        mActive.reset();
        mPoints.reset();
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    // Views hold on to the proxies of the strips that stay.
    void fewerStripsDeleteOnlyTheProxiesThatGo()
    {
        NewMixerConfiguration(Groups(8));
        const QList<QPointer<cChannelProxy>> eight = Proxies(mProxies->GetProxies(STEREO_GROUP_CHANNEL));
        QCOMPARE(eight.size(), 8);
        NewMixerConfiguration(Groups(4));
        const QList<QPointer<cChannelProxy>> four = Proxies(mProxies->GetProxies(STEREO_GROUP_CHANNEL));
        QCOMPARE(four, eight.mid(0, 4));
        for (int strip = 4; strip < 8; ++strip)
        {
            QVERIFY(eight[strip].isNull());
        }
        NewMixerConfiguration(Groups(8));
        const QList<QPointer<cChannelProxy>> again = Proxies(mProxies->GetProxies(STEREO_GROUP_CHANNEL));
        QCOMPARE(again.mid(0, 4), four);
        for (int strip = 4; strip < 8; ++strip)
        {
            QVERIFY(!again[strip].isNull());
            QCOMPARE(again[strip]->GetChannelStripKey(), sChannelStripKey(STEREO_GROUP_CHANNEL, UBYTE(strip)));
            QCOMPARE(again[strip]->GetChannel(), mChannels->GetChannel(STEREO_GROUP_CHANNEL, UBYTE(strip)));
        }
    }

    void aProxyThatKeepsItsChannelStaysQuiet()
    {
        cChannelProxy* group = *mProxies->GetProxies(MONO_GROUP_CHANNEL).constBegin();
        QSignalSpy names(group, &cChannelProxy::nameChanged);
        QSignalSpy points(group, &cChannelProxy::ReceivePointUpdated);
        // Stereo groups come after the mono ones, so mono group 0 keeps its bus.
        NewMixerConfiguration(Groups(6));
        QCOMPARE(names.count(), 0);
        QCOMPARE(points.count(), 0);
        // A stereo group's proxy moves to another bus when mono groups are added.
        cChannelProxy* stereo = *mProxies->GetProxies(STEREO_GROUP_CHANNEL).constBegin();
        cChannel* before = stereo->GetChannel();
        QSignalSpy moved(stereo, &cChannelProxy::ReceivePointUpdated);
        sMixerConfigurationSettings more = Groups(6);
        more.mNumberOfMonoGroups = 8;
        NewMixerConfiguration(more);
        QVERIFY(stereo->GetChannel() != before);
        QCOMPARE(moved.count(), 1);
        QVERIFY(stereo->IsConsistent());
    }

    void fxReturnsAndEmptyLists()
    {
        const cChannelProxyList& returns = mProxies->GetProxies(FX_RETURN_CHANNEL);
        QCOMPARE(returns.GetCount(), 16);
        QCOMPARE(returns.constBegin()[5]->GetChannel(), mChannels->GetAllFXReturnChannels()[10]);
        QCOMPARE(&mProxies->GetProxies(STEREO_IEM_CHANNEL), &mProxies->GetProxies(eChannelStripType(9)));
        QCOMPARE(mProxies->GetProxies(STEREO_IEM_CHANNEL).GetCount(), 0);
    }

    void uniqueNamesDependOnTheKeyOnly()
    {
        QCOMPARE(mProxies->GetProxies(STEREO_GROUP_CHANNEL).constBegin()[3]->GetConsistentUniqueName(),
                 QStringLiteral("Stereo Group 3"));
        QCOMPARE(mProxies->GetProxies(INPUT_CHANNEL).constBegin()[0]->GetConsistentUniqueName(),
                 QStringLiteral("Input 0"));
    }

    // The count is the rack's; the slots are the model's.
    void aCountBeyondTheSlotsIsClampedWithATrace()
    {
        NewMixerConfiguration(Groups(8, 20));
        QCOMPARE(mProxies->GetProxies(MONO_FX_SEND_CHANNEL).GetCount(), 16);
        QCOMPARE(mTraces->CountErrors("Channel proxy count 20 for strip type 6 is beyond the 16 slots"), 1);
    }

private:
    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer)
    {
        mChannels->NewMixerConfiguration(mixer, sInputConfigurationSettings(), false);
        mProxies->NewMixerConfiguration(mixer);
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cActiveInputChannelManager> mActive;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cChannelProxyManager> mProxies;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelProxyManager)
#include "tst_ChannelProxyManager.moc"
