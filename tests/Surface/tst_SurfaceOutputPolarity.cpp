#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/SurfaceOutputPolarity.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int ENTRIES = 302;
constexpr int LOCAL_ENTRIES = 46;
constexpr UWORD SURFACE_OUTPUT_2 = 0x1002;
constexpr UWORD QSNAKE_OUTPUT_0 = 0x100E;
constexpr UWORD SLOT_5_OUTPUT_127 = 0x112D;

// Records which patch points the object asks the mapper to reprogram.
class cRecordingPolarity : public cSurfaceOutputPolarity
{
public:
    explicit cRecordingPolarity(cNonVolatileStorageManager& storage)
        : cSurfaceOutputPolarity("Test Surface Output Socket Polarity", storage, nullptr)
    {
    }

    QStringList mMapperCalls;

protected:
    void NewPolarity(int group, int output) override
    {
        mMapperCalls << QString("%1 %2").arg(group).arg(output);
        cSurfaceOutputPolarity::NewPolarity(group, output);
    }
};
} // namespace

class tst_SurfaceOutputPolarity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionThreeCarriesEveryOutput();
    void versionTwoCarriesOnlyTheSurfaceOutputs();
    void versionOneClearsEveryOutputThroughPatchAndSubscribers();
    void versionOneHonoursRecallFilters();
    void unknownVersionIsIgnoredSilently();
    void statusIsSentInVersionThree();
    void resetRewritesEverySlotOutput();

private:
    static constexpr long long IMAGE_SIZE = 8192;

    static QByteArray Status(UBYTE version, int entries, UBYTE value)
    {
        return QByteArray(1, char(version)) + QByteArray(entries, char(value));
    }

    void Send(UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingPolarity> mPolarity;
    std::unique_ptr<cMessageRecorder> mSender;
    std::unique_ptr<cMessageRecorder> mWatcher;
};

void tst_SurfaceOutputPolarity::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mPolarity.reset(new cRecordingPolarity(*mStorage));
    mSender.reset(new cMessageRecorder("Sender"));
    mWatcher.reset(new cMessageRecorder("Watcher"));
    for (UWORD method : {SURFACE_OUTPUT_2, QSNAKE_OUTPUT_0, SLOT_5_OUTPUT_127})
    {
        mWatcher->Subscribe(*mPolarity, method, false);
    }
    mRouter->DeliverPending();
}

void tst_SurfaceOutputPolarity::cleanup()
{
    mWatcher.reset();
    mSender.reset();
    mPolarity.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_SurfaceOutputPolarity::Send(UWORD method, const QByteArray& data)
{
    mSender->Send(*mPolarity, method, data);
    mRouter->DeliverPending();
}

void tst_SurfaceOutputPolarity::versionThreeCarriesEveryOutput()
{
    QCOMPARE(int(mPolarity->GetNumberOfParameters()), ENTRIES);
    Send(M_ALL_SET_CURRENT_STORE, Status(3, ENTRIES, 1));
    QCOMPARE(mPolarity->mMapperCalls.size(), ENTRIES);
    QVERIFY(mPolarity->GetSurfaceOutputPolarity(13));
    QVERIFY(mPolarity->GetSurfaceQSnakePolarity(31));
    QVERIFY(mPolarity->GetQSnakePortBPolarity(1, 127));
}

void tst_SurfaceOutputPolarity::versionTwoCarriesOnlyTheSurfaceOutputs()
{
    Send(M_ALL_SET_CURRENT_STORE, Status(2, LOCAL_ENTRIES, 1));
    QCOMPARE(mPolarity->mMapperCalls.size(), LOCAL_ENTRIES);
    QVERIFY(mPolarity->GetSurfaceQSnakePolarity(31));
    QVERIFY(!mPolarity->GetQSnakePortBPolarity(0, 0));
}

// The oldest scenes carry no polarity at all; recalling one must leave the
// patch, the views and the stored state agreeing on normal polarity.
void tst_SurfaceOutputPolarity::versionOneClearsEveryOutputThroughPatchAndSubscribers()
{
    Send(SURFACE_OUTPUT_2, QByteArray(1, 1));
    Send(SLOT_5_OUTPUT_127, QByteArray(1, 1));
    mPolarity->mMapperCalls.clear();
    mWatcher->mReceived.clear();
    Send(M_CURRENT_STORE_TRACKING_CHANGES, QByteArray(1, 1));
    Send(M_ALL_SET_CURRENT_STORE, QByteArray(1, 1));
    QVERIFY(!mPolarity->GetSurfaceOutputPolarity(2));
    QVERIFY(!mPolarity->GetQSnakePortBPolarity(1, 127));
    QCOMPARE(mPolarity->mMapperCalls, QStringList({"0 2", "3 127"}));
    QCOMPARE(mWatcher->Received(SURFACE_OUTPUT_2), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(mWatcher->Received(SLOT_5_OUTPUT_127), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(mWatcher->Received(QSNAKE_OUTPUT_0).size(), 0);
    QVERIFY(mPolarity->GetDirty());
}

void tst_SurfaceOutputPolarity::versionOneHonoursRecallFilters()
{
    Send(SURFACE_OUTPUT_2, QByteArray(1, 1));
    mPolarity->mMapperCalls.clear();
    mPolarity->SetRecallFilter(true);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, QByteArray(1, 1));
    QVERIFY(mPolarity->GetSurfaceOutputPolarity(2));
    QVERIFY(mPolarity->mMapperCalls.isEmpty());
}

void tst_SurfaceOutputPolarity::unknownVersionIsIgnoredSilently()
{
    Send(M_ALL_SET_CURRENT_STORE, Status(4, ENTRIES, 1));
    Send(M_ALL_SET_CURRENT_STORE, QByteArray());
    QVERIFY(mPolarity->mMapperCalls.isEmpty());
    QVERIFY(!mPolarity->GetSurfaceOutputPolarity(0));
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_SurfaceOutputPolarity::statusIsSentInVersionThree()
{
    Send(QSNAKE_OUTPUT_0, QByteArray(1, 1));
    Send(M_ALL_GET_CURRENT_STORE, QByteArray());
    QByteArray expected = Status(3, ENTRIES, 0);
    expected[1 + 14] = 1;
    QCOMPARE(mSender->Received(M_REPLY_OK), QVector<QByteArray>({expected}));
}

void tst_SurfaceOutputPolarity::resetRewritesEverySlotOutput()
{
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    QCOMPARE(mPolarity->mMapperCalls.size(), 256);
    QCOMPARE(mWatcher->Received(SLOT_5_OUTPUT_127), QVector<QByteArray>({QByteArray(1, 0)}));
    QCOMPARE(mWatcher->Received(SURFACE_OUTPUT_2).size(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceOutputPolarity)
#include "tst_SurfaceOutputPolarity.moc"
