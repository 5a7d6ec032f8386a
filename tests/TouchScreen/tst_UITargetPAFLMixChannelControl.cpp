#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

#include "TVNet/Core/SystemBuilder.h"

#include "RecordingNetObject.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

class tst_UITargetPAFLMixChannelControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void targetsStartOnTheMainAndFollowTheRack();
    void postsGoToTheRack_data();
    void postsGoToTheRack();
    void busesBeyondTenAreRefused();

private:
    void Deliver();

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cRecordingNetObject> mRack;
    std::unique_ptr<cUITargetPAFLMixChannelControl> mControl;
};

void tst_UITargetPAFLMixChannelControl::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cRecordingNetObject>("Main PAFL Gains", 10);
    mControl = std::make_unique<cUITargetPAFLMixChannelControl>("Un PAFL Form TargetPAFLMixChannelControl");
    for (int round = 0; round < 1000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(gSystemBuilder->GetQueued(), 0);
}

void tst_UITargetPAFLMixChannelControl::cleanup()
{
    mControl.reset();
    mRack.reset();
    mRouter.reset();
}

void tst_UITargetPAFLMixChannelControl::Deliver()
{
    for (int round = 0; round < 3; ++round)
    {
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    }
}

void tst_UITargetPAFLMixChannelControl::targetsStartOnTheMainAndFollowTheRack()
{
    for (UBYTE bus = 0; bus < 10; ++bus)
    {
        QCOMPARE(mControl->GetTargetPAFLMixChannel(bus), sChannelStripKey(MAIN_CHANNEL, 0));
        QCOMPARE(mRack->GetNumberOfInformListItems(PARAMETER_BASE + bus), UWORD(1));
    }
    QSignalSpy changes(mControl.get(), &cUITargetPAFLMixChannelControl::TargetPAFLMixChannelChanged);
    mRack->Publish(PARAMETER_BASE + 7, QByteArray("\x04\x02", 2));
    Deliver();
    mRack->Publish(PARAMETER_BASE + 7, QByteArray("\x04\x02", 2));
    Deliver();

    QCOMPARE(mControl->GetTargetPAFLMixChannel(7), sChannelStripKey(MONO_AUX_CHANNEL, 2));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<UBYTE>(), UBYTE(7));
    // The rack's own report is not sent back to it.
    QVERIFY(mRack->mReceived.isEmpty());
}

void tst_UITargetPAFLMixChannelControl::postsGoToTheRack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("mono group") << int(MONO_GROUP_CHANNEL) << 3 << QByteArray("\x02\x03", 2);
    QTest::newRow("stereo aux") << int(STEREO_AUX_CHANNEL) << 1 << QByteArray("\x05\x01", 2);
    QTest::newRow("stereo matrix") << int(STEREO_MATRIX_CHANNEL) << 2 << QByteArray("\x0B\x02", 2);
    QTest::newRow("main, whatever its number") << int(MAIN_CHANNEL) << 1 << QByteArray("\x08\x00", 2);
    QTest::newRow("input channel") << int(INPUT_CHANNEL) << 0 << QByteArray();
    QTest::newRow("FX return") << int(FX_RETURN_CHANNEL) << 4 << QByteArray();
}

void tst_UITargetPAFLMixChannelControl::postsGoToTheRack()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QByteArray, sent);
    cTraceCapture traces;

    mControl->PostTargetPAFLMixChannel(0, sChannelStripKey(eChannelStripType(type), UBYTE(number)));
    Deliver();

    if (sent.isEmpty())
    {
        QVERIFY(mRack->mReceived.isEmpty());
        QCOMPARE(traces.CountErrors(QString("Unhandled TargetPAFLMixChannel: 0 - %1:%2").arg(type).arg(number)), 1);
        return;
    }
    QCOMPARE(mRack->mReceived.size(), 1);
    QCOMPARE(mRack->mReceived.first().mMethod, UWORD(PARAMETER_BASE));
    QCOMPARE(mRack->mReceived.first().mData, sent);
    // The post also reaches the page through the same path as a rack report.
    QCOMPARE(mControl->GetTargetPAFLMixChannel(0), sChannelStripKey(eChannelStripType(sent.at(0)), UBYTE(sent.at(1))));
}

void tst_UITargetPAFLMixChannelControl::busesBeyondTenAreRefused()
{
    cTraceCapture traces;
    mControl->PostTargetPAFLMixChannel(10, sChannelStripKey(MONO_GROUP_CHANNEL, 0));
    Deliver();
    QCOMPARE(mControl->GetTargetPAFLMixChannel(12), sChannelStripKey());
    mControl->SetTargetPAFLMixChannel(10, sChannelStripKey(MONO_GROUP_CHANNEL, 0));
    QVERIFY(mRack->mReceived.isEmpty());
    QCOMPARE(traces.CountErrors("PAFLNumber out of range!: 1"), 2);
}

CZ_TEST_MAIN(tst_UITargetPAFLMixChannelControl)
#include "tst_UITargetPAFLMixChannelControl.moc"
