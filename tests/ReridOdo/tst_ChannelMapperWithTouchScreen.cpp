#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelMapperUSBDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

// The touch screen's point manager and active input manager linked to the
// editor's own rack channel mapper, as the UI-manager holder links them.
namespace
{
constexpr int ROUNDS = 2000;
constexpr ULONG LINKS = cAudioSendReceivePointManager::NUMBER_OF_PARAMETERS + 3;
} // namespace

class tst_ChannelMapperWithTouchScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>(true);
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
        mIdentification = std::make_unique<cKRIdentification>(nullptr, *mStorage);
        gKRIdentification = mIdentification.get();
        mDriver = std::make_unique<cChannelMapperUSBDriver>(nullptr, *mStorage, nullptr, nullptr, nullptr, mFilter);
        mPoints = std::make_unique<cAudioSendReceivePointManager>("Audio Send Receive Point Manager");
        mActive = std::make_unique<cActiveInputChannelManager>("Active Input Channel Manager");
        mPoints->CreateAssignments("");
        mActive->CreateAssignments("");
        QVERIFY(RunUntil([] { return gSystemBuilder->GetMade() == LINKS; }));
    }
    void cleanup()
    {
        mActive.reset();
        mPoints.reset();
        mDriver.reset();
        gKRIdentification = nullptr;
        mIdentification.reset();
        mStorage.reset();
        mDir.reset();
        mRouter.reset();
        mTraces.reset();
    }

    // Every table the rack answers with has the length the touch screen reads.
    void theRacksTablesArriveWhole()
    {
        QCOMPARE(mTraces->Errors(), QStringList());
        const sAudioSource rackSourceA = Mapper()->GetInputChannelSources(0)[3];
        QCOMPARE(mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_A, 3)->GetSendPoint()->GetKey(), rackSourceA);
        const sAudioSource rackOutput = Mapper()->GetLocalOutputSources()[2];
        QCOMPARE(mPoints->GetReceivePoint(TARGET_MIXRACK_OUTPUT, 2)->GetSendPoint()->GetKey(), rackOutput);
    }

    void aTaskPatchesTheRack()
    {
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_OUTPUT, 0, SOURCE_RERIDODO_INPUT, 9);
        mPoints->ActionTick();
        QVERIFY(RunUntil([this]
                         { return Mapper()->GetLocalOutputSources()[0] == sAudioSource(SOURCE_RERIDODO_INPUT, 9); }));
        QCOMPARE(mTraces->Errors(), QStringList());
    }

    void theRacksActiveSourcesReachTheTouchScreen()
    {
        QSignalSpy any(mActive.get(), &cActiveInputChannelManager::AnyInputABCDUpdate);
        mActive->UISetActiveInputSource(ACTIVE_INPUT_SOURCE_C, 6);
        QVERIFY(RunUntil(
            [this]
            {
                QCoreApplication::processEvents();
                return mActive->GetActiveInputSource(6) == ACTIVE_INPUT_SOURCE_C;
            }));
        QCOMPARE(any.count(), 1);
        QVERIFY(mPoints->GetReceivePoint(TARGET_INPUT_SOURCE_C, 6)->IsAssignmentActive());
    }

private:
    static constexpr long long IMAGE_SIZE = 0x100000;

    cChannelMapper* Mapper() const { return mDriver->GetChannelMapper(); }

    // Ticks and delivers until the condition holds; bounded in rounds.
    bool RunUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < ROUNDS; ++round)
        {
            cTVNetMessage tick(0);
            tick.mConnectionId = LOCAL_CONNECTION_ID;
            tick.mDestination = REGISTRY_HANDLE;
            tick.mSource = 0xFFFF;
            tick.mMethod = M_REG_TICK;
            SyscallSendMessage(tick);
            mRouter->DeliverPending();
            if (condition())
            {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKRIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    cReridOdoSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cActiveInputChannelManager> mActive;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperWithTouchScreen)
#include "tst_ChannelMapperWithTouchScreen.moc"
