#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"

#include "MixerModelTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
constexpr UWORD ARRAY_METHOD = 0x1000;
} // namespace

class tst_ActiveInputChannelManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mManager = std::make_unique<cActiveInputChannelManager>("Active Input Channel Manager");
        mMapper = std::make_unique<cFakeChannelMapper>();
        mMapper->Subscribe(*mManager, ARRAY_METHOD);
        mRouter->DeliverPending();
    }
    void cleanup()
    {
        mMapper.reset();
        mManager.reset();
        mRouter.reset();
        mTraces.reset();
    }

    void aChangeRaisesOnlyWhatChanged()
    {
        QSignalSpy updated(mManager.get(), &cActiveInputChannelManager::ActiveInputChannelUpdated);
        QSignalSpy input(mManager.get(), &cActiveInputChannelManager::InputABCDUpdate);
        QSignalSpy any(mManager.get(), &cActiveInputChannelManager::AnyInputABCDUpdate);
        mManager->NetworkSet(5, ACTIVE_INPUT_SOURCE_B);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(input.count(), 1);
        QCOMPARE(any.count(), 1);
        QCOMPARE(any[0][0].toBool(), true);
        mManager->NetworkSet(5, ACTIVE_INPUT_SOURCE_B);
        QCOMPARE(updated.count(), 1);
        mManager->NetworkSet(5, ACTIVE_INPUT_SOURCE_C);
        QCOMPARE(updated.count(), 2);
        QCOMPARE(input.count(), 1);
        QCOMPARE(any.count(), 1);
        QCOMPARE(mManager->GetActiveInputSource(5), ACTIVE_INPUT_SOURCE_C);
    }

    void allInputsActiveIsReportedBothWays()
    {
        QSignalSpy all(mManager.get(), &cActiveInputChannelManager::AllInputABCDUpdate);
        for (int i = 0; i < INPUTS; ++i)
        {
            mManager->NetworkSet(UBYTE(i), ACTIVE_INPUT_SOURCE_A);
        }
        QCOMPARE(all.count(), 1);
        QCOMPARE(all[0][0].toBool(), true);
        mManager->NetworkSet(17, ACTIVE_INPUT_SOURCE_OFF);
        QCOMPARE(all.count(), 2);
        QCOMPARE(all[1][0].toBool(), false);
        QVERIFY(!mManager->AreAllABCDInputsActive());
        QVERIFY(mManager->IsAnyABCDInputsActive());
    }

    // The user's change goes to the rack, which answers with the array.
    void enablingAllKeepsChosenSourcesAndStartsTheRestOnA()
    {
        mManager->NetworkSet(3, ACTIVE_INPUT_SOURCE_C);
        mManager->UIEnableAllActiveInputSource();
        mRouter->DeliverPending();
        const QVector<QByteArray> sent = mMapper->Received(ARRAY_METHOD);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].size(), INPUTS);
        QCOMPARE(int(sent[0][3]), int(ACTIVE_INPUT_SOURCE_C));
        QCOMPARE(int(sent[0][4]), int(ACTIVE_INPUT_SOURCE_A));
    }

    void badValuesAreRefusedWithATrace()
    {
        QSignalSpy updated(mManager.get(), &cActiveInputChannelManager::ActiveInputChannelUpdated);
        mManager->NetworkSet(128, ACTIVE_INPUT_SOURCE_A);
        mManager->NetworkSet(3, eActiveInputSource(9));
        mMapper->Send(*mManager, ARRAY_METHOD, QByteArray(INPUTS - 1, '\1'));
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 0);
        QCOMPARE(mTraces->CountErrors("Active input source out of range"), 2);
        QCOMPARE(mTraces->CountErrors("Short active input sources: 127 bytes"), 1);
        QCOMPARE(mManager->GetActiveInputSource(200), ACTIVE_INPUT_SOURCE_OFF);
    }

private:
    static constexpr int INPUTS = 128;

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cActiveInputChannelManager> mManager;
    std::unique_ptr<cFakeChannelMapper> mMapper;
};

CZ_TEST_GUILESS_MAIN(tst_ActiveInputChannelManager)
#include "tst_ActiveInputChannelManager.moc"
