#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"

#include "RouterFixture.h"
#include "TestMain.h"

#include <memory>

namespace
{
// Notes what the status manager tells its parent, in order.
class cRecordingParent : public cQSnakeStatusManagerParent
{
public:
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, sQSnakeDeviceStatus& status) override
    {
        mCalls << QString("changing %1 %2").arg(location).arg(status.mProductType);
    }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status) override
    {
        mCalls << QString("changed %1 %2").arg(location).arg(status.mProductType);
    }

    QStringList mCalls;
};
} // namespace

class tst_QSnakeStatusManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { mRouter = std::make_unique<cRouterFixture>(); }
    void cleanup() { mRouter.reset(); }

    void sourcesBelongToTheirLinkLocation_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("rack link 1") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_QSNAKE_1_INPUT) << true;
        QTest::newRow("rack link 2") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_QSNAKE_2_INPUT) << true;
        QTest::newRow("rack input") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_RERIDODO_INPUT) << false;
        QTest::newRow("slot 1") << int(cQSnakeStatusManager::MIXRACK_PORTB_1) << int(SOURCE_IO_MODULE_1_INPUT) << true;
        QTest::newRow("slot 3") << int(cQSnakeStatusManager::MIXRACK_PORTB_3) << int(SOURCE_IO_MODULE_3_INPUT) << true;
        QTest::newRow("another slot") << int(cQSnakeStatusManager::MIXRACK_PORTB_2) << int(SOURCE_IO_MODULE_3_INPUT)
                                      << false;
        QTest::newRow("surface") << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << false;
    }
    void sourcesBelongToTheirLinkLocation()
    {
        QFETCH(int, location);
        QFETCH(int, type);
        QFETCH(bool, belongs);
        const sAudioSource source(eAudioSourceType(type), 3);
        QCOMPARE(cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(eQSnakeLocation(location), source), belongs);
    }

    void deviceStatusReachesTheParentChangingThenChanged()
    {
        cRecordingParent parent;
        cQSnakeStatusManager manager(&parent, cQSnakeStatusManager::MIXRACK_PORTB_2, "Status Under Test", 1);
        sQSnakeDeviceStatus status;
        status.mProductType = cQSnakeStatusManager::EX168;
        manager.ReportDeviceStatus(status);
        QCOMPARE(parent.mCalls, QStringList({"changing 2 1", "changed 2 1"}));
    }

private:
    std::unique_ptr<cRouterFixture> mRouter;
};

CZ_TEST_GUILESS_MAIN(tst_QSnakeStatusManager)
#include "tst_QSnakeStatusManager.moc"
