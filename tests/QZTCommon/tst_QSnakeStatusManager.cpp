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
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("belongs");
        QTest::newRow("rack link 1") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_QSNAKE_1_INPUT) << 3
                                     << true;
        QTest::newRow("rack link 2") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_QSNAKE_2_INPUT) << 3
                                     << true;
        QTest::newRow("rack input") << int(cQSnakeStatusManager::MIXRACK_QSNAKE) << int(SOURCE_RERIDODO_INPUT) << 3
                                    << false;
        QTest::newRow("slot 1") << int(cQSnakeStatusManager::MIXRACK_PORTB_1) << int(SOURCE_IO_MODULE_1_INPUT) << 3
                                << true;
        QTest::newRow("slot 3") << int(cQSnakeStatusManager::MIXRACK_PORTB_3) << int(SOURCE_IO_MODULE_3_INPUT) << 3
                                << true;
        QTest::newRow("another slot") << int(cQSnakeStatusManager::MIXRACK_PORTB_2) << int(SOURCE_IO_MODULE_3_INPUT)
                                      << 3 << false;
        // The surface's own sockets, numbered as on its gigabit port.
        QTest::newRow("surface local input")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << 3 << false;
        QTest::newRow("surface link first")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << 12 << true;
        QTest::newRow("surface link last")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_GVNX_INPUT) << 43 << true;
        QTest::newRow("surface link, rack numbering")
            << int(cQSnakeStatusManager::SURFACE_QSNAKE) << int(SOURCE_RERIDODO_INPUT) << 12 << false;
        QTest::newRow("surface slot 4 first")
            << int(cQSnakeStatusManager::SURFACE_PORTB_1) << int(SOURCE_GVNX_INPUT) << 44 << true;
        QTest::newRow("surface slot 4 last")
            << int(cQSnakeStatusManager::SURFACE_PORTB_1) << int(SOURCE_GVNX_INPUT) << 171 << true;
        QTest::newRow("surface slot 4, a slot 5 socket")
            << int(cQSnakeStatusManager::SURFACE_PORTB_1) << int(SOURCE_GVNX_INPUT) << 172 << false;
        QTest::newRow("surface slot 5 first")
            << int(cQSnakeStatusManager::SURFACE_PORTB_2) << int(SOURCE_GVNX_INPUT) << 172 << true;
        QTest::newRow("surface slot 5 last")
            << int(cQSnakeStatusManager::SURFACE_PORTB_2) << int(SOURCE_GVNX_INPUT) << 299 << true;
        QTest::newRow("surface USB") << int(cQSnakeStatusManager::SURFACE_PORTB_2) << int(SOURCE_GVNX_INPUT) << 300
                                     << false;
    }
    void sourcesBelongToTheirLinkLocation()
    {
        QFETCH(int, location);
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, belongs);
        const sAudioSource source{eAudioSourceType(type), UWORD(number)};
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
