#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/TVNetMessage.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"

#include <memory>

namespace
{
constexpr UWORD OWNER_HANDLE = 0x4321;
} // namespace

// The change record a scene update relies on: which tracking message turns it
// on, what counts as a change, and the empty failure an untouched object sends.
class tst_ChangeTracking : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void updateAnswerFollowsTrackingAndChanges_data();
    void updateAnswerFollowsTrackingAndChanges();
    void resetForgetsTrackingAndSetsTheChange();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMessageRecorder> mRequester;
};

void tst_ChangeTracking::init()
{
    mRouter = std::make_unique<cRouterFixture>();
    mRequester = std::make_unique<cMessageRecorder>("Scene Update");
}

void tst_ChangeTracking::cleanup()
{
    mRequester.reset();
    mRouter.reset();
}

void tst_ChangeTracking::updateAnswerFollowsTrackingAndChanges_data()
{
    QTest::addColumn<bool>("markBefore");
    QTest::addColumn<bool>("sendTracking");
    QTest::addColumn<QByteArray>("trackingData");
    QTest::addColumn<bool>("markAfter");
    QTest::addColumn<bool>("changedElsewhere");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("wantsStatus");

    const QByteArray on("\x01", 1);
    const QByteArray off("\x00", 1);
    QTest::newRow("never tracked") << false << false << QByteArray() << false << false << false << false << true;
    QTest::newRow("never tracked, changed") << true << false << QByteArray() << false << false << false << true << true;
    QTest::newRow("on, untouched") << false << true << on << false << false << true << false << false;
    QTest::newRow("any non-zero byte is on")
        << false << true << QByteArray("\xFF", 1) << false << false << true << false << false;
    QTest::newRow("only the first byte counts")
        << false << true << QByteArray("\x00\x01", 2) << false << false << false << false << true;
    QTest::newRow("off") << false << true << off << false << false << false << false << true;
    QTest::newRow("empty message is off") << false << true << QByteArray() << false << false << false << false << true;
    QTest::newRow("on, then changed") << false << true << on << true << false << true << true << true;
    QTest::newRow("on, a part changed") << false << true << on << false << true << true << false << true;
    QTest::newRow("turning on forgets earlier changes")
        << true << true << on << false << false << true << false << false;
    QTest::newRow("turning off forgets earlier changes")
        << true << true << off << false << false << false << false << true;
}

void tst_ChangeTracking::updateAnswerFollowsTrackingAndChanges()
{
    QFETCH(bool, markBefore);
    QFETCH(bool, sendTracking);
    QFETCH(QByteArray, trackingData);
    QFETCH(bool, markAfter);
    QFETCH(bool, changedElsewhere);
    QFETCH(bool, tracking);
    QFETCH(bool, changed);
    QFETCH(bool, wantsStatus);

    cChangeTracking record;
    if (markBefore)
    {
        record.MarkChanged();
    }
    if (sendTracking)
    {
        cTVNetMessage message(UWORD(trackingData.size()));
        for (int i = 0; i < trackingData.size(); ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(trackingData[i]), UWORD(i));
        }
        record.SetTracking(message);
    }
    if (markAfter)
    {
        record.MarkChanged();
    }
    QCOMPARE(record.IsTracking(), tracking);
    QCOMPARE(record.HasChanged(), changed);

    cTVNetMessage request;
    request.mConnectionId = 0;
    request.mSource = mRequester->GetHandle();
    request.mMethod = M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE;
    cTVNetMessage reply(4);
    reply.mSource = OWNER_HANDLE;
    QCOMPARE(record.WantsStatus(request, reply, changedElsewhere), wantsStatus);
    mRouter->DeliverPending();

    // The caller sends the status itself; only the refusal goes out from here.
    if (wantsStatus)
    {
        QVERIFY(mRequester->mReceived.isEmpty());
        return;
    }
    QCOMPARE(mRequester->mReceived.size(), 1);
    const cTVNetMessage& refusal = mRequester->mReceived.first();
    QCOMPARE(refusal.mMethod, UWORD(M_REPLY_FAIL));
    QCOMPARE(int(refusal.GetLength()), 0);
    QCOMPARE(refusal.mSource, OWNER_HANDLE);
}

void tst_ChangeTracking::resetForgetsTrackingAndSetsTheChange()
{
    cTVNetMessage on(1);
    on.SetDataBufferUBYTE(1, 0);
    for (const bool changed : {false, true})
    {
        cChangeTracking record;
        record.SetTracking(on);
        record.Reset(changed);
        QVERIFY(!record.IsTracking());
        QCOMPARE(record.HasChanged(), changed);
        QVERIFY(cChangeTracking(changed).HasChanged() == changed);
    }
}

CZ_TEST_GUILESS_MAIN(tst_ChangeTracking)
#include "tst_ChangeTracking.moc"
