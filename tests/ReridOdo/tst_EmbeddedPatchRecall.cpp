#include "ReridOdo/Core/EmbeddedPatchRecall.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemMethods.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// Embedded recalls on this unit, with the tick stepped by the test.
class tst_EmbeddedPatchRecall : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recallOnThisUnitWaitsItsDelay_data();
    void recallOnThisUnitWaitsItsDelay();
    void twoEntriesRunTogetherAndReportOnce();
    void settingsComeBackAsTheStatus();
    void malformedStatusesStartNothing_data();
    void malformedStatusesStartNothing();
    void unknownUnitStartsNothing();

private:
    void Deliver() { mRouter->DeliverPending(); }
    void Tick(int count);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
};

namespace
{
std::unique_ptr<cEmbeddedPatchRecall> gRecall;
std::unique_ptr<cMessageRecorder> gTarget;
std::unique_ptr<cMessageRecorder> gWatcher;

QByteArray Status(UWORD scene, UWORD delay, const QByteArray& unit)
{
    return QByteArray(1, char(1)) + Word(scene) + Word(delay) + unit + QByteArray(1, '\0');
}
} // namespace

void tst_EmbeddedPatchRecall::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    gRecall = std::make_unique<cEmbeddedPatchRecall>();
    // This unit's scene manager, as the workers seek it.
    gTarget = std::make_unique<cMessageRecorder>("ReridOdo Scene Manager");
    gWatcher = std::make_unique<cMessageRecorder>("Embedded Recall Watcher");
    gWatcher->Subscribe(*gRecall, cEmbeddedPatchRecall::RUNNING, false);
    Deliver();
}

void tst_EmbeddedPatchRecall::cleanup()
{
    gRecall.reset();
    gWatcher.reset();
    gTarget.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_EmbeddedPatchRecall::Tick(int count)
{
    for (int i = 0; i < count; ++i)
    {
        gRegistryRouter->RegistryTick();
        Deliver();
    }
}

void tst_EmbeddedPatchRecall::recallOnThisUnitWaitsItsDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("ticks");
    QTest::newRow("one second") << 256 << 50;
    QTest::newRow("under a tick") << 5 << 0;
}

void tst_EmbeddedPatchRecall::recallOnThisUnitWaitsItsDelay()
{
    QFETCH(int, delay);
    QFETCH(int, ticks);
    gRecall->SetRoleID(3);
    gWatcher->Send(*gRecall, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(7, UWORD(delay), "Local Unit"));
    Deliver();
    QCOMPARE(gRecall->GetNumberOfWorkers(), size_t(1));
    Tick(ticks);
    QVERIFY(gTarget->mReceived.isEmpty());
    Tick(1);
    QCOMPARE(gTarget->Received(0x1006 + 3), QVector<QByteArray>{Word(7)});
    Tick(1);
    QCOMPARE(gRecall->GetNumberOfWorkers(), size_t(0));
    QCOMPARE(gWatcher->Received(cEmbeddedPatchRecall::RUNNING),
             (QVector<QByteArray>{QByteArray(1, char(1)), QByteArray(1, char(0))}));
}

void tst_EmbeddedPatchRecall::twoEntriesRunTogetherAndReportOnce()
{
    gWatcher->Send(*gRecall, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, 0, "Local Unit"));
    gWatcher->Send(*gRecall, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(2, 256, "Local Unit"));
    Deliver();
    QVERIFY(gRegistryRouter->FindLocalObject("Embedded Scene Recall Worker 01"));
    QVERIFY(gRegistryRouter->FindLocalObject("Embedded Scene Recall Worker 02"));
    Tick(60);
    QCOMPARE(gTarget->Received(0x1006), (QVector<QByteArray>{Word(1), Word(2)}));
    QCOMPARE(gRecall->GetNumberOfWorkers(), size_t(0));
    QCOMPARE(gWatcher->Received(cEmbeddedPatchRecall::RUNNING),
             (QVector<QByteArray>{QByteArray(1, char(1)), QByteArray(1, char(0))}));
}

void tst_EmbeddedPatchRecall::settingsComeBackAsTheStatus()
{
    // A name longer than its field is cut to 16 characters.
    gWatcher->Send(*gRecall, cEmbeddedPatchRecall::SET_SETTINGS, Word(12) + Word(300) + "A Very Long Unit Name");
    gWatcher->Send(*gRecall, M_ALL_GET_CURRENT_STORE, QByteArray());
    Deliver();
    QCOMPARE(gWatcher->Received(M_REPLY_OK), QVector<QByteArray>{Status(12, 300, "A Very Long Unit")});
    QCOMPARE(gRecall->GetNumberOfWorkers(), size_t(0));
}

void tst_EmbeddedPatchRecall::malformedStatusesStartNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("version 2") << QByteArray(1, char(2)) + Word(1) + Word(0) + "Local Unit" + QByteArray(1, '\0');
    QTest::newRow("short") << QByteArray(1, char(1)) + Word(1);
    QTest::newRow("empty") << QByteArray();
}

void tst_EmbeddedPatchRecall::malformedStatusesStartNothing()
{
    QFETCH(QByteArray, status);
    gWatcher->Send(*gRecall, M_ALL_SET_CURRENT_STORE, status);
    Deliver();
    QCOMPARE(gRecall->GetNumberOfWorkers(), size_t(0));
    QVERIFY(mTraces->Errors().join('\n').contains("Mismatched version numbers"));
}

// A name without its NUL is read within its field, never past the message.
void tst_EmbeddedPatchRecall::unknownUnitStartsNothing()
{
    QHostAddress address;
    QCOMPARE(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Front Of House", address),
             cEmbeddedPatchRecallWorker::NO_MATCH);
    gWatcher->Send(*gRecall, M_ALL_SET_CURRENT_STORE, QByteArray(1, char(1)) + Word(1) + Word(0) + "Local Unit");
    gWatcher->Send(*gRecall, M_ALL_SET_CURRENT_STORE, Status(1, 0, "Front Of House"));
    Deliver();
    QCOMPARE(gRecall->GetNumberOfWorkers(), size_t(1));
}

CZ_TEST_GUILESS_MAIN(tst_EmbeddedPatchRecall)
#include "tst_EmbeddedPatchRecall.moc"
