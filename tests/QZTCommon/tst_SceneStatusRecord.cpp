#include "QZTCommon/SceneStatusRecord.h"

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "MessageRecorder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
const QByteArray DEFAULTS("\x02\xAA\xBB", 3);

class cStatusOwner : public cNetObject
{
public:
    explicit cStatusOwner(cSceneStatusRecord::eLength length = cSceneStatusRecord::FIXED_LENGTH)
        : cNetObject("Status Owner", 1), mStatus(DEFAULTS, 1, 2, length)
    {
    }
    ~cStatusOwner() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (!mStatus.HandleMessage(*this, message))
        {
            cNetObject::EntrypointMessage(message);
        }
    }

    cSceneStatusRecord mStatus;
};

} // namespace

// The scene methods of a module that keeps its status as a record.
class tst_SceneStatusRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void getAnswersTheDefaultsFromTheOwner();
    void setKeepsARecordOfAVersionTheModuleReads_data();
    void setKeepsARecordOfAVersionTheModuleReads();
    void recallSafeModuleIgnoresTheConditionalSet();
    void variableLengthRecordIsKeptWhole_data();
    void variableLengthRecordIsKeptWhole();
    void trackedUpdateAnswersOnlyAfterAChange();

private:
    QByteArray Get();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cStatusOwner> mOwner;
    std::unique_ptr<cMessageRecorder> mRequester;
};

void tst_SceneStatusRecord::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mOwner = std::make_unique<cStatusOwner>();
    mRequester = std::make_unique<cMessageRecorder>("Status Requester");
}

void tst_SceneStatusRecord::cleanup()
{
    mRequester.reset();
    mOwner.reset();
    mRouter.reset();
    mTraces.reset();
}

QByteArray tst_SceneStatusRecord::Get()
{
    mRequester->mReceived.clear();
    mRequester->Send(*mOwner, M_ALL_GET_CURRENT_STORE);
    mRouter->DeliverPending();
    const QVector<QByteArray> answers = mRequester->Received(M_REPLY_OK);
    return mRequester->mReceived.size() == 1 && answers.size() == 1 ? answers[0] : QByteArray("no single reply");
}

void tst_SceneStatusRecord::getAnswersTheDefaultsFromTheOwner()
{
    QCOMPARE(Get(), DEFAULTS);
    QCOMPARE(mRequester->mReceived[0].mSource, mOwner->GetHandle());
}

void tst_SceneStatusRecord::setKeepsARecordOfAVersionTheModuleReads_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<int>("errors");
    QTest::newRow("lowest version") << QByteArray("\x01\x01\x02", 3) << QByteArray("\x01\x01\x02", 3) << 0;
    QTest::newRow("longer than the record") << QByteArray("\x02\x05\x06\x07", 4) << QByteArray("\x02\x05\x06", 3)
                                            << 0;
    QTest::newRow("version too new") << QByteArray("\x03\x01\x02", 3) << DEFAULTS << 1;
    QTest::newRow("version 0") << QByteArray("\x00\x01\x02", 3) << DEFAULTS << 1;
    QTest::newRow("short") << QByteArray("\x02\x01", 2) << DEFAULTS << 1;
    QTest::newRow("empty") << QByteArray() << DEFAULTS << 1;
}

void tst_SceneStatusRecord::setKeepsARecordOfAVersionTheModuleReads()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, kept);
    QFETCH(int, errors);
    mRequester->Send(*mOwner, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, sent);
    mRouter->DeliverPending();
    // A set is not answered.
    QVERIFY(mRequester->mReceived.isEmpty());
    QCOMPARE(Get(), kept);
    QCOMPARE(mTraces->Errors().size(), errors);
}

void tst_SceneStatusRecord::recallSafeModuleIgnoresTheConditionalSet()
{
    mOwner->mStatus.SetRecallSafe(true);
    const QByteArray recalled("\x01\x10\x20", 3);
    mRequester->Send(*mOwner, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recalled);
    mRouter->DeliverPending();
    QCOMPARE(Get(), DEFAULTS);
    mRequester->Send(*mOwner, M_ALL_SET_CURRENT_STORE, recalled);
    mRouter->DeliverPending();
    QCOMPARE(Get(), recalled);
}

void tst_SceneStatusRecord::variableLengthRecordIsKeptWhole_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("longer") << QByteArray("\x01\x01\x02\x03\x04", 5) << QByteArray("\x01\x01\x02\x03\x04", 5);
    QTest::newRow("shorter") << QByteArray("\x02\x07", 2) << QByteArray("\x02\x07", 2);
    QTest::newRow("empty") << QByteArray() << DEFAULTS;
    QTest::newRow("version too new") << QByteArray("\x03\x01", 2) << DEFAULTS;
}

void tst_SceneStatusRecord::variableLengthRecordIsKeptWhole()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, kept);
    mOwner.reset();
    mOwner = std::make_unique<cStatusOwner>(cSceneStatusRecord::VARIABLE_LENGTH);
    mRequester->Send(*mOwner, M_ALL_SET_CURRENT_STORE, sent);
    mRouter->DeliverPending();
    QCOMPARE(Get(), kept);
}

void tst_SceneStatusRecord::trackedUpdateAnswersOnlyAfterAChange()
{
    mRequester->Send(*mOwner, M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    mRequester->Send(*mOwner, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    // The same record again is no change.
    mRequester->Send(*mOwner, M_ALL_SET_CURRENT_STORE, DEFAULTS);
    mRequester->Send(*mOwner, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    mRequester->Send(*mOwner, M_ALL_SET_CURRENT_STORE, QByteArray("\x02\x00\x00", 3));
    mRequester->Send(*mOwner, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    mRouter->DeliverPending();
    QCOMPARE(mRequester->mReceived.size(), 3);
    QCOMPARE(mRequester->mReceived[0].mMethod, UWORD(M_REPLY_FAIL));
    QCOMPARE(mRequester->mReceived[1].mMethod, UWORD(M_REPLY_FAIL));
    QCOMPARE(mRequester->mReceived[2].mMethod, UWORD(M_REPLY_OK));
    QCOMPARE(mRequester->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray("\x02\x00\x00", 3)});
    // Without tracking an update always gets the record.
    mRequester->mReceived.clear();
    mRequester->Send(*mOwner, M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 0));
    mRequester->Send(*mOwner, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    mRouter->DeliverPending();
    QCOMPARE(mRequester->mReceived.at(0).mMethod, UWORD(M_REPLY_OK));
}

CZ_TEST_GUILESS_MAIN(tst_SceneStatusRecord)
#include "tst_SceneStatusRecord.moc"
