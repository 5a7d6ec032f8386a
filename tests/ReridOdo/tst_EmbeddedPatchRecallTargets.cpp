#include "ReridOdo/Core/EmbeddedPatchRecall.h"

#include "TVNet/QT/MultiUnitFinder.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

// Which kind of unit an embedded recall names, from the units the finder has
// seen. The finder binds the discovery port, so this runs in its own network.
class tst_EmbeddedPatchRecallTargets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unitIsKnownByItsFindName_data();
    void unitIsKnownByItsFindName();
    void otherUnitsOfTheNameDoNotStopTheSearch();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cMultiUnitFinder> mFinder;
};

namespace
{
sUnit Unit(const char* address, const char* name, const char* findName)
{
    sUnit unit;
    unit.mAddress = QHostAddress(QString::fromLatin1(address));
    unit.mUnitName = QString::fromLatin1(name);
    unit.mFindName = QString::fromLatin1(findName);
    return unit;
}
} // namespace

void tst_EmbeddedPatchRecallTargets::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    mFinder = std::make_unique<cMultiUnitFinder>(nullptr);
    gMultiUnitFinder = mFinder.get();
}

void tst_EmbeddedPatchRecallTargets::cleanup()
{
    gMultiUnitFinder = nullptr;
    mFinder.reset();
    mRouter.reset();
    mTraces.reset();
}

void tst_EmbeddedPatchRecallTargets::unitIsKnownByItsFindName_data()
{
    QTest::addColumn<QString>("findName");
    QTest::addColumn<int>("type");
    QTest::newRow("mix rack") << "QZT Find" << int(cEmbeddedPatchRecallWorker::QZT_RACK);
    QTest::newRow("Pelora rack") << "Pelora Rack Reridodo Find" << int(cEmbeddedPatchRecallWorker::PELORA_RACK);
    QTest::newRow("Ostrel88") << "Ostrel88 Find" << int(cEmbeddedPatchRecallWorker::OSTREL88);
    QTest::newRow("Wendra") << "Wendra Find" << int(cEmbeddedPatchRecallWorker::WENDRA);
    QTest::newRow("Ardeno") << "Ardeno Find" << int(cEmbeddedPatchRecallWorker::ARDENO);
    QTest::newRow("Fendo") << "Fendo Find" << int(cEmbeddedPatchRecallWorker::FENDO);
    QTest::newRow("another family") << "Elsewhere Find" << int(cEmbeddedPatchRecallWorker::NO_MATCH);
}

void tst_EmbeddedPatchRecallTargets::unitIsKnownByItsFindName()
{
    QFETCH(QString, findName);
    QFETCH(int, type);
    mFinder->UnitSeen(Unit("10.0.0.7", "Stage Rack", findName.toLatin1().constData()));
    QHostAddress address;
    QCOMPARE(int(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Stage Rack", address)), type);
    if (type != cEmbeddedPatchRecallWorker::NO_MATCH)
    {
        QCOMPARE(address, QHostAddress(QStringLiteral("10.0.0.7")));
    }
}

void tst_EmbeddedPatchRecallTargets::otherUnitsOfTheNameDoNotStopTheSearch()
{
    mFinder->UnitSeen(Unit("10.0.0.8", "Front Of House", "Elsewhere Find"));
    mFinder->UnitSeen(Unit("10.0.0.9", "Monitors", "QZT Find"));
    mFinder->UnitSeen(Unit("10.0.0.10", "Front Of House", "Ardeno Find"));
    QHostAddress address;
    QCOMPARE(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Front Of House", address),
             cEmbeddedPatchRecallWorker::ARDENO);
    QCOMPARE(address, QHostAddress(QStringLiteral("10.0.0.10")));
    QCOMPARE(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Local Unit", address),
             cEmbeddedPatchRecallWorker::LOCAL_UNIT);
    QCOMPARE(address, QHostAddress(QHostAddress::LocalHost));
}

CZ_TEST_GUILESS_MAIN(tst_EmbeddedPatchRecallTargets)
#include "tst_EmbeddedPatchRecallTargets.moc"
