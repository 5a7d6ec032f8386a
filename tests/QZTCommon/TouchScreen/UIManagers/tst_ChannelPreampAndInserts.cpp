#include "QZTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QZTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "MixerModelTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

// The channels of the holder's mixer model with the sockets that feed them
// and the units they take as inserts.
class tst_ChannelPreampAndInserts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>(true);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete();
        mPoints = mHolder->GetAudioSendReceivePointManager();
    }
    void cleanup()
    {
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
        mTraces.reset();
    }

    void theHolderBuildsEveryPointOwner()
    {
        QVERIFY(mHolder->GetSocketManager() != nullptr);
        QVERIFY(mHolder->GetSocketProxyManager() != nullptr);
        QVERIFY(mHolder->GetPAFLManager() != nullptr);
        QVERIFY(mHolder->GetDynamicsRack() != nullptr);
        QVERIFY(gRegistryRouter->FindLocalObject(cVirtualSoundCheckRangeNetObject::NAME) != nullptr);
        QCOMPARE(mPoints->GetSendPoint(SOURCE_RERIDODO_INPUT, 4)->GetParentType(), POINT_PARENT_SOCKET);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_PAFL_INPUT, 0)->GetParentType(), POINT_PARENT_PAFL);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 31)->GetParentType(), POINT_PARENT_FX_UNIT);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_ZAREL_INPUT, 63)->GetParentType(), POINT_PARENT_DYNAMICS_UNIT);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 0)->GetParentType(), POINT_PARENT_CHANNEL);
        QCOMPARE(mTraces->CountErrors("Parent already set"), 0);
        // A second enquiry builds the model afresh.
        mHolder->InitialEnquiryComplete();
        QCOMPARE(mHolder->GetAudioSendReceivePointManager()->GetSendPoint(SOURCE_RERIDODO_INPUT, 4)->GetParentType(),
                 POINT_PARENT_SOCKET);
        QCOMPARE(mTraces->CountErrors("Parent already set"), 0);
    }

    void thePreampSocketFollowsThePatchAndTheSocket()
    {
        cChannel* channel = Input(4);
        QSignalSpy preamp(channel, &cChannel::HasPreampChanged);
        QCOMPARE(channel->GetPreampSocket(), nullptr);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 4, SOURCE_RERIDODO_INPUT, 4);
        cSocket* socket = mHolder->GetSocketManager()->GetSocket(cSocket::Input, cSocket::LOC_MIXRACK_LOCAL, 4);
        QCOMPARE(channel->GetPreampSocket(), mHolder->GetSocketProxyManager()->GetProxyForSocket(socket));
        QVERIFY(channel->HasPreamp());
        QCOMPARE(channel->GetPreampName(), QStringLiteral("ReridOdo Analogue Input, Number 05"));
        QCOMPARE(preamp.count(), 1);
        socket->setExists(false);
        QCOMPARE(preamp.count(), 2);
        QVERIFY(!channel->HasPreamp());
        QVERIFY(channel->GetPreampName().isNull());
        socket->setExists(true);
        QCOMPARE(preamp.count(), 3);
        // A source that is no socket leaves the channel without a preamp.
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 4, SOURCE_FX_OUT, 0);
        QCOMPARE(channel->GetPreampSocket(), nullptr);
        QCOMPARE(preamp.count(), 4);
        socket->setExists(false);
        QCOMPARE(preamp.count(), 4);
    }

    void theActiveSourceDecidesThePreampSocket()
    {
        cChannel* channel = Input(6);
        mPoints->PerformTasks(
            {mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 6, SOURCE_GVNX_INPUT, 0),
             mPoints->CreateTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_B, 6, SOURCE_RERIDODO_INPUT, 9)});
        QCOMPARE(channel->GetPreampSocket()->GetKey().mLocation, cSocket::LOC_MIXRACK_GVNX_MAIN);
        QVERIFY(!channel->HasPreamp());
        QSignalSpy preamp(channel, &cChannel::HasPreampChanged);
        mHolder->GetActiveInputChannelManager()->NetworkSet(6, ACTIVE_INPUT_SOURCE_B);
        QCOMPARE(channel->GetPreampSocket()->GetKey().mLocation, cSocket::LOC_MIXRACK_LOCAL);
        QCOMPARE(channel->GetPreampSocket()->GetKey().mIndex, 9);
        QCOMPARE(preamp.count(), 1);
    }

    void thePreampSocketFollowsTheLinkTopology()
    {
        cChannel* channel = Input(5);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 5, SOURCE_GVNX_INPUT, 5);
        QCOMPARE(channel->GetPreampSocket()->GetKey().mLocation, cSocket::LOC_MIXRACK_GVNX_MAIN);
        QVERIFY(!channel->HasPreamp());
        QSignalSpy updated(channel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated));
        QSignalSpy preamp(channel, &cChannel::HasPreampChanged);
        mHolder->GetSocketProxyManager()->SetGigaVNXConnection(GIGAVNX_PORT_1);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(channel->GetPreampSocket()->GetKey().mLocation, cSocket::LOC_SURFACE_LOCAL);
        QCOMPARE(channel->GetPreampSocket()->GetKey().mIndex, 5);
        // The surface's mic input has the preamp the link channel lacks.
        QVERIFY(channel->HasPreamp());
        QCOMPARE(channel->GetPreampName(), QStringLiteral("Surface Analogue Input, Number 06"));
        QCOMPARE(preamp.count(), 1);
    }

    void theVirtualSourceSocketIsFollowed()
    {
        cChannel* channel = Input(3);
        QSignalSpy active(channel, &cChannel::virtualInputActiveChanged);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_INPUT_VIRTUAL_SOURCE, 3, SOURCE_VIRTUAL_SOUND_CHECK, 2);
        QCOMPARE(active.count(), 1);
        const cSocketProxy* proxy = channel->GetVirtualSourceSocket();
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->GetKey().mLocation, cSocket::LOC_VIRTUAL_SOUND_CHECK);
        QCOMPARE(proxy->GetKey().mIndex, 2);
        QVERIFY(proxy->GetRealSocket()->virtualInputActive());
        // The virtual-input switch is off.
        QVERIFY(!channel->virtualInputActive());
        mHolder->GetVirtualSoundCheckRangeNetObject()->setStart(4);
        QCOMPARE(active.count(), 2);
        QVERIFY(!proxy->GetRealSocket()->virtualInputActive());
        QCOMPARE(Input(0)->GetVirtualSourceSocket(), nullptr);
    }

    void movingADynamicsUnitReleasesItsOldInsert()
    {
        cDynamicsUnitClient* unit = mHolder->GetDynamicsRack()->GetDynamicsUnitClient(6);
        cFakeChannelMapper engine("Dynamics Unit 07");
        engine.Subscribe(*unit, cDynamicsUnitClient::RESET_METHOD);
        mRouter->DeliverPending();
        const cChannel::sChannelInsertTargetAndSourcePoints points{
            unit->GetFirstAudioReceivePoint(), mPoints->GetNullReceivePoint(), unit->GetAudioSendPoint(), nullptr};
        Input(1)->SetInserts(points, cChannel::INSERT_POINT_A);
        QVERIFY(Input(1)->HasValidDynamicsInsertA());
        Input(2)->SetInserts(points, cChannel::INSERT_POINT_A);
        QCOMPARE(Return(1), mPoints->GetNullSendPoint());
        QCOMPARE(Return(2), unit->GetAudioSendPoint());
        QCOMPARE(unit->GetSendPointForFirstAudioReceivePoint(), mPoints->GetSendPoint(SOURCE_INPUT_INSERT_SEND_A, 2));
        QVERIFY(!Input(1)->HasValidDynamicsInsertA());
        QVERIFY(Input(2)->HasValidDynamicsInsertA());
        mRouter->DeliverPending();
        QCOMPARE(engine.Received(cDynamicsUnitClient::RESET_METHOD).size(), 2);
    }

    void aMonoChannelFeedsBothInputsOfAnFXUnitTakenFromItsOldInsert()
    {
        const cChannel::sChannelInsertTargetAndSourcePoints points{mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 6),
                                                                   mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 7),
                                                                   mPoints->GetSendPoint(SOURCE_FX_OUT, 6), nullptr};
        Input(1)->SetInserts(points, cChannel::INSERT_POINT_A);
        QCOMPARE(Return(1), mPoints->GetSendPoint(SOURCE_FX_OUT, 6));
        Input(2)->SetInserts(points, cChannel::INSERT_POINT_A);
        cAudioSendPoint* send = mPoints->GetSendPoint(SOURCE_INPUT_INSERT_SEND_A, 2);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 6)->GetSendPoint(), send);
        QCOMPARE(mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, 7)->GetSendPoint(), send);
        QCOMPARE(Return(1), mPoints->GetNullSendPoint());
        QCOMPARE(Return(2), mPoints->GetSendPoint(SOURCE_FX_OUT, 6));
        QCOMPARE(mPoints->GetSendPoint(SOURCE_INPUT_INSERT_SEND_A, 1)->GetFirstReceivePoint(),
                 mPoints->GetNullReceivePoint());
    }

private:
    cChannel* Input(int number) const { return mHolder->GetChannelManager()->GetAllInputChannels()[number]; }
    cAudioSendPoint* Return(int input) const
    {
        return mPoints->GetReceivePoint(TARGET_INPUT_INSERT_RETURN_A, UWORD(input))->GetSendPoint();
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cUIManagerHolder* mHolder = nullptr;
    cAudioSendReceivePointManager* mPoints = nullptr;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelPreampAndInserts)
#include "tst_ChannelPreampAndInserts.moc"
