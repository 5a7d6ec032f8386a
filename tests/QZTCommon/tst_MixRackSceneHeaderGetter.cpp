#include "QZTCommon/MixRackSceneHeaderGetter.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QVector>

#include <memory>

namespace
{
// Answers header downloads with "Scene n" (or "Changed n" once marked) and
// publishes header changes as the rack's scene manager does.
class cFakeSceneManager : public cNetObject
{
public:
    cFakeSceneManager() : cNetObject("ReridOdo Scene Manager", 0x28) {}
    ~cFakeSceneManager() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod != cMixRackSceneHeaderGetter::HEADER_DOWNLOAD)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const UWORD scene = message.GetDataBufferUWORD(0);
        mRequests.append(scene);
        cTVNetMessage reply;
        if (scene == mFailingScene)
        {
            reply.SetLength(0);
            reply.mMethod = M_REPLY_FAIL;
        }
        else
        {
            cSceneHeader header;
            header.SetName(QByteArray(mChanged.contains(scene) ? "Changed " : "Scene ") + QByteArray::number(scene));
            header.CreateTVNetMessage(reply);
            reply.mMethod = M_REPLY_OK;
        }
        reply.mConnectionId = message.mConnectionId;
        reply.mDestination = message.mSource;
        reply.mSource = mHandle;
        SyscallSendMessage(reply);
    }

    void Change(UWORD scene)
    {
        mChanged.append(scene);
        cTVNetMessage message(2);
        message.SetDataBufferUWORD(scene, 0);
        message.mConnectionId = 0xFFFF;
        message.mDestination = 0xFFFF;
        message.mSource = mHandle;
        message.mMethod = cMixRackSceneHeaderGetter::MANAGER_HEADER_CHANGED_PARAMETER;
        InformOtherObjects(message);
    }

    QVector<UWORD> mRequests;
    QVector<UWORD> mChanged;
    UWORD mFailingScene = 0xFFFF;
};
} // namespace

class tst_MixRackSceneHeaderGetter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void walkFetchesEveryHeaderThenFollowsChanges();
    void changesArrivingTogetherAreFetchedInOrder();
    void failedRequestStopsTheWalk();
    void missingSceneManagerLeavesEmptyHeaders();
    void changeOfAnImpossibleSceneIsRefused_data();
    void changeOfAnImpossibleSceneIsRefused();

private:
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cFakeSceneManager> mSceneManager;
    std::unique_ptr<cMixRackSceneHeaderGetter> mGetter;
};

void tst_MixRackSceneHeaderGetter::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mSceneManager = std::make_unique<cFakeSceneManager>();
}

void tst_MixRackSceneHeaderGetter::cleanup()
{
    mGetter.reset();
    mSceneManager.reset();
    mRouter.reset();
}

void tst_MixRackSceneHeaderGetter::walkFetchesEveryHeaderThenFollowsChanges()
{
    mGetter = std::make_unique<cMixRackSceneHeaderGetter>("Scene Header Getter", "");
    mRouter->DeliverPending();
    QCOMPARE(mGetter->GetHeadersFetched(), 500);
    QCOMPARE(mSceneManager->mRequests.size(), 500);
    QCOMPARE(mGetter->GetSceneHeader(0)->GetName(), QByteArray("Scene 0"));
    QCOMPARE(mGetter->GetSceneHeader(499)->GetName(), QByteArray("Scene 499"));
    QVERIFY(!mGetter->GetSceneHeader(500));
    QCOMPARE(mSceneManager->GetNumberOfInformListItems(cMixRackSceneHeaderGetter::MANAGER_HEADER_CHANGED_PARAMETER),
             UWORD(1));

    mSceneManager->Change(42);
    mRouter->DeliverPending();
    QCOMPARE(mGetter->GetSceneHeader(42)->GetName(), QByteArray("Changed 42"));
    QCOMPARE(mSceneManager->mRequests.size(), 501);
}

void tst_MixRackSceneHeaderGetter::changesArrivingTogetherAreFetchedInOrder()
{
    mGetter = std::make_unique<cMixRackSceneHeaderGetter>("Scene Header Getter", "");
    mRouter->DeliverPending();
    mSceneManager->mRequests.clear();
    mSceneManager->Change(7);
    mSceneManager->Change(3);
    mSceneManager->Change(7);
    mRouter->DeliverPending();
    QCOMPARE(mSceneManager->mRequests, (QVector<UWORD>{7, 3, 7}));
    QCOMPARE(mGetter->GetSceneHeader(3)->GetName(), QByteArray("Changed 3"));
    QCOMPARE(mGetter->GetSceneHeader(7)->GetName(), QByteArray("Changed 7"));
    QCOMPARE(mGetter->GetSceneHeader(4)->GetName(), QByteArray("Scene 4"));
}

void tst_MixRackSceneHeaderGetter::failedRequestStopsTheWalk()
{
    mSceneManager->mFailingScene = 10;
    mGetter = std::make_unique<cMixRackSceneHeaderGetter>("Scene Header Getter", "");
    mRouter->DeliverPending();
    QCOMPARE(mGetter->GetHeadersFetched(), 10);
    QCOMPARE(mSceneManager->mRequests.size(), 11);
    QVERIFY(mGetter->GetSceneHeader(10)->GetName().isEmpty());
}

void tst_MixRackSceneHeaderGetter::missingSceneManagerLeavesEmptyHeaders()
{
    mGetter = std::make_unique<cMixRackSceneHeaderGetter>("Scene Header Getter", "Elsewhere/");
    mRouter->DeliverPending();
    QCOMPARE(mGetter->GetHeadersFetched(), 0);
    QVERIFY(mSceneManager->mRequests.isEmpty());
    QVERIFY(mGetter->GetSceneHeader(0)->GetName().isEmpty());
}

void tst_MixRackSceneHeaderGetter::changeOfAnImpossibleSceneIsRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("500") << QByteArray("\x01\xF4", 2);
    QTest::newRow("none") << QByteArray("\xFF\xFF", 2);
    QTest::newRow("short") << QByteArray(1, 0);
}

void tst_MixRackSceneHeaderGetter::changeOfAnImpossibleSceneIsRefused()
{
    QFETCH(QByteArray, data);
    mGetter = std::make_unique<cMixRackSceneHeaderGetter>("Scene Header Getter", "");
    mRouter->DeliverPending();
    mSceneManager->mRequests.clear();
    cTraceCapture traces;
    cTVNetMessage message{UWORD(data.size())};
    for (int i = 0; i < data.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(data[i]), i);
    }
    message.mConnectionId = 0;
    message.mMethod = cMixRackSceneHeaderGetter::SCENE_HEADER_CHANGED;
    mGetter->EntrypointMessage(message);
    mRouter->DeliverPending();
    QCOMPARE(traces.CountErrors("SceneHeaderChanged invalid Scene"), 1);
    QVERIFY(mSceneManager->mRequests.isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_MixRackSceneHeaderGetter)
#include "tst_MixRackSceneHeaderGetter.moc"
