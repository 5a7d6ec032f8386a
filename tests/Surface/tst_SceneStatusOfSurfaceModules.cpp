#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "MessageRecorder.h"
#include "RouterFixture.h"
#include "Surface/Core/SurfaceRTAControlNetObject.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
// A soft-rotary block of a default page: its type, following the selection,
// no channels, and three values.
QByteArray Block(char type, char first, char second, char third)
{
    return QByteArray(1, type) + QByteArray(1, 1) + QByteArray(9, 0) + first + second + third;
}

using tMaker = std::function<cNetObject*(cNonVolatileStorageManager&, const cSurfaceSceneSafesOrRecallFilter&)>;
} // namespace

Q_DECLARE_METATYPE(tMaker)

// The surface's modules whose scene behaviour comes later still answer a
// scene's status request with what a first start holds, and give back what a
// recall left with them.
class tst_SceneStatusOfSurfaceModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartStatusIsAnsweredAndARecalledOneKept_data();
    void firstStartStatusIsAnsweredAndARecalledOneKept();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cSurfaceSceneSafesOrRecallFilter mFilter;
};

void tst_SceneStatusOfSurfaceModules::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("sram.bin"), 8192, true, false);
}

void tst_SceneStatusOfSurfaceModules::cleanup()
{
    mStorage.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_SceneStatusOfSurfaceModules::firstStartStatusIsAnsweredAndARecalledOneKept_data()
{
    QTest::addColumn<tMaker>("make");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("recalled");

    const QByteArray unusedKey("\x00\x01\x00\x01", 4);
    QTest::newRow("soft keys: 26 unused switches and LEDs")
        << tMaker([](cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter& filter)
                  { return new cSurfaceSoftControlManager(storage, filter); })
        << QByteArray("\x02\x00\x1A\x00\x1A", 5) + unusedKey.repeated(52)
        // A console with fewer keys sends a shorter list, in the older version.
        << QByteArray("\x01\x00\x01\x00\x01", 5) + unusedKey + unusedKey;

    const QByteArray pages = Block(1, 6, 3, 1) + Block(3, 6, 2, 1) + Block(1, 6, 3, 1) + Block(2, 6, 5, 2) +
                             Block(3, 6, 2, 1) + Block(4, 6, 5, 3) + Block(0, 6, 3, 1) + Block(0, 6, 3, 1) +
                             Block(0, 6, 3, 1) + Block(0, 6, 5, 2) + Block(0, 6, 3, 1) + Block(0, 6, 5, 2);
    QTest::newRow("soft rotaries: six default pages")
        << tMaker([](cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter& filter)
                  { return new cSoftRotaryControlManager(storage, filter); })
        << QByteArray(1, 1) + pages << QByteArray(1, 1) + QByteArray(168, 7);

    QTest::newRow("RTA control")
        << tMaker([](cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter&)
                  { return new cSurfaceRTAControlNetObject("Surface RTA Control", storage); })
        << QByteArray::fromHex("010000000000000000440092008A0044009200004601010000FFFF010101010101")
        << QByteArray(1, 0) + QByteArray(32, 1);

    QTest::newRow("expander link: no stereo links")
        << tMaker([](cNonVolatileStorageManager&, const cSurfaceSceneSafesOrRecallFilter&)
                  { return new cQSnakeDriverBase("Surface QSnake NetObject"); })
        << QByteArray(1, 1) + QByteArray(20, 0) << QByteArray(1, 1) + QByteArray(20, 1);
}

void tst_SceneStatusOfSurfaceModules::firstStartStatusIsAnsweredAndARecalledOneKept()
{
    QFETCH(tMaker, make);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, recalled);
    std::unique_ptr<cNetObject> module(make(*mStorage, mFilter));
    cMessageRecorder requester("Status Requester");
    requester.Send(*module, M_ALL_GET_CURRENT_STORE);
    requester.Send(*module, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, recalled);
    requester.Send(*module, M_ALL_GET_CURRENT_STORE);
    mRouter->DeliverPending();
    // A set is not answered.
    QCOMPARE(requester.mReceived.size(), 2);
    QCOMPARE(requester.Received(M_REPLY_OK), (QVector<QByteArray>{status, recalled}));
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_SceneStatusOfSurfaceModules)
#include "tst_SceneStatusOfSurfaceModules.moc"
