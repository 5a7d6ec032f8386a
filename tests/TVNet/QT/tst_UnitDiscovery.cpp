#include "TVNet/QT/FindMe.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/UnitFinder.h"
#include "TestMain.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <memory>

// Discovery over real sockets. Runs only in a namespace whose one interface is
// loopback, and every datagram goes to 127.0.0.1.
class tst_UnitDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void announcementIsFoundAndLostAfterItsLifetime();
    void announcementsOfInactiveFindNamesAreIgnored();
    void findMeAnnouncesToItsTargets();
    void legacyQueryIsAnsweredWithTheUnitName();
    void v2QueryIsNotAnswered();
    void slotOfUnitFoundMayStartAFindName();

    void startingTwiceCreatesOneQueryFinder();
    void unitIsLostOnTheFifthSilentTick();
    void renamedUnitIsFoundAtOnceAndOldNameLostLater();
    void unitBeyondTheLimitIsReportedOnlyAfterRoomIsMade();
    void stoppingAFindNameLosesOnlyItsUnits();

private:
    static sUnit Unit(const QString& name, const QString& findName = "QZT Find");
    static sUnit UnitOf(const QSignalSpy& spy, int index) { return spy.at(index).at(0).value<sUnit>(); }
    void Announce(const QString& findName, const QString& unitName, const QString& extraText);

    std::unique_ptr<cMultiUnitFinder> mFinder;
};

sUnit tst_UnitDiscovery::Unit(const QString& name, const QString& findName)
{
    return sUnit{QHostAddress(QHostAddress::LocalHost), name, findName, QString()};
}

void tst_UnitDiscovery::Announce(const QString& findName, const QString& unitName, const QString& extraText)
{
    QUdpSocket socket;
    const QByteArray datagram = cFindMe::BuildAnnouncement(findName, unitName, extraText);
    QCOMPARE(socket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), UNIT_DISCOVERY_PORT),
             qint64(datagram.size()));
}

void tst_UnitDiscovery::initTestCase()
{
    // Query finders broadcast from every non-loopback address: refuse to run
    // where there is any, so nothing can leave the machine.
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses)
    {
        if (!address.isLoopback())
        {
            QSKIP("needs a network namespace with only loopback (run through ctest)");
        }
    }
    QVERIFY(cUnitFinder::LocalAddresses().isEmpty());
    QVERIFY(cFindMe::BroadcastAddresses().isEmpty());
}

void tst_UnitDiscovery::init()
{
    mFinder = std::make_unique<cMultiUnitFinder>(nullptr);
    // Tests that tick by hand keep the timer out of the way.
    mFinder->SetTickInterval(3600 * 1000);
}

void tst_UnitDiscovery::cleanup()
{
    mFinder.reset();
}

void tst_UnitDiscovery::announcementIsFoundAndLostAfterItsLifetime()
{
    mFinder->SetTickInterval(50);
    mFinder->StartFindingUnits("QZT Find", false);
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(mFinder.get(), &cMultiUnitFinder::UnitLost);

    Announce("QZT Find", "Rack", "{\"V\":[\"1\",\"4\",\"0\"]}");
    QVERIFY(found.wait(5000));
    QCOMPARE(found.count(), 1);
    const sUnit unit = UnitOf(found, 0);
    QCOMPARE(unit.mAddress, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(unit.mUnitName, QString("Rack"));
    QCOMPARE(unit.mFindName, QString("QZT Find"));
    QCOMPARE(unit.mExtraText, QString("{\"V\":[\"1\",\"4\",\"0\"]}"));
    QCOMPARE(mFinder->GetHostAddressByUnitName("QZT Find", "Rack"), QHostAddress(QHostAddress::LocalHost));
    QVERIFY(mFinder->GetHostAddressByUnitName("QZT Surface Find", "Rack").isNull());

    QVERIFY(lost.wait(5000));
    QCOMPARE(lost.count(), 1);
    QCOMPARE(UnitOf(lost, 0), unit);
    QVERIFY(mFinder->GetFoundUnits().isEmpty());
    QVERIFY(mFinder->GetHostAddressByUnitName("QZT Find", "Rack").isNull());
}

void tst_UnitDiscovery::announcementsOfInactiveFindNamesAreIgnored()
{
    mFinder->StartFindingUnits("QZT Find", false);
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);

    Announce("QZT Surface Find", "Stage", QString());
    Announce("QZT Find", "Rack", QString());
    QVERIFY(found.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(found.count(), 1);
    QCOMPARE(UnitOf(found, 0).mUnitName, QString("Rack"));
    QCOMPARE(mFinder->GetFoundUnits().size(), 1);
}

void tst_UnitDiscovery::findMeAnnouncesToItsTargets()
{
    mFinder->StartFindingUnits("QZT Surface Find", false);
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);

    cFindMe findMe("QZT Surface Find", "Stage", QString(), nullptr, false);
    findMe.SetAnnouncementTargets({QHostAddress(QHostAddress::LocalHost)});
    QVERIFY(found.wait(5000));
    QCOMPARE(UnitOf(found, 0), Unit("Stage", "QZT Surface Find"));
    QCOMPARE(mFinder->GetFoundUnitsOfFindString("QZT Surface Find").size(), 1);
    QVERIFY(mFinder->GetFoundUnitsOfFindString("QZT Find").isEmpty());
}

void tst_UnitDiscovery::legacyQueryIsAnsweredWithTheUnitName()
{
    cFindMe findMe("RC 6 Find", "Desk", QString(), nullptr, true);
    cUnitFinder finder("RC 6 Find", {QHostAddress(QHostAddress::LocalHost)}, QHostAddress(QHostAddress::LocalHost),
                       nullptr);
    QSignalSpy seen(&finder, &cUnitFinder::UnitSeen);

    finder.TimerFired();
    QVERIFY(seen.wait(5000));
    QCOMPARE(UnitOf(seen, 0), Unit("Desk", "RC 6 Find"));
    QVERIFY(UnitOf(seen, 0).mExtraText.isEmpty());
    QCOMPARE(seen.at(0).at(1).toBool(), false);
}

void tst_UnitDiscovery::v2QueryIsNotAnswered()
{
    cFindMe findMe("RC 6 Find", "Desk", QString(), nullptr, true);
    QUdpSocket v2Asker;
    QUdpSocket legacyAsker;
    QVERIFY(v2Asker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(legacyAsker.bind(QHostAddress(QHostAddress::LocalHost), 0));

    v2Asker.writeDatagram(cUnitFinder::BuildQuery("RC 6 Find", cUnitFinder::UNIT_FINDER_V2FLAG),
                          QHostAddress(QHostAddress::LocalHost), UNIT_QUERY_PORT);
    legacyAsker.writeDatagram(cUnitFinder::BuildQuery("RC 6 Find", nullptr), QHostAddress(QHostAddress::LocalHost),
                              UNIT_QUERY_PORT);
    // The answering side reads its queries in order, so once the legacy
    // question is answered the V2 one has been dealt with too.
    QTRY_VERIFY_WITH_TIMEOUT(legacyAsker.hasPendingDatagrams(), 5000);
    QCOMPARE(legacyAsker.receiveDatagram().data(), QByteArray("Desk", 5));
    QVERIFY(!v2Asker.hasPendingDatagrams());
}

void tst_UnitDiscovery::slotOfUnitFoundMayStartAFindName()
{
    mFinder->StartFindingUnits("QZT Find", false);
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    connect(mFinder.get(), &cMultiUnitFinder::UnitFound, this,
            [this](const sUnit&) { mFinder->StartFindingUnits("QZT Surface Find", false); });

    Announce("QZT Find", "Rack", QString());
    QVERIFY(found.wait(5000));
    Announce("QZT Surface Find", "Stage", QString());
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, 5000);
    QCOMPARE(UnitOf(found, 1).mUnitName, QString("Stage"));
}

void tst_UnitDiscovery::startingTwiceCreatesOneQueryFinder()
{
    mFinder->StartFindingUnits("RC 6 Find", true);
    mFinder->StartFindingUnits("RC 6 Find", true);
    mFinder->StartFindingUnits("QZT Find", false);
    QCOMPARE(mFinder->findChildren<cUnitFinder*>().size(), 1);
    QCOMPARE(mFinder->findChildren<cUnitFinder*>().at(0)->GetFindString(), QString("RC 6 Find"));

    mFinder->StopFindingUnits("RC 6 Find");
    QVERIFY(mFinder->findChildren<cUnitFinder*>().isEmpty());
}

void tst_UnitDiscovery::unitIsLostOnTheFifthSilentTick()
{
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(mFinder.get(), &cMultiUnitFinder::UnitLost);
    mFinder->UnitSeen(Unit("Rack"));
    mFinder->UnitSeen(Unit("Rack"));
    QCOMPARE(found.count(), 1);

    for (int tick = 1; tick <= 4; ++tick)
    {
        mFinder->TimerFired();
    }
    QCOMPARE(lost.count(), 0);
    mFinder->UnitSeen(Unit("Rack"));
    for (int tick = 1; tick <= 4; ++tick)
    {
        mFinder->TimerFired();
    }
    QCOMPARE(lost.count(), 0);
    mFinder->TimerFired();
    QCOMPARE(lost.count(), 1);
    QVERIFY(mFinder->GetFoundUnits().isEmpty());

    mFinder->UnitSeen(Unit("Rack"));
    QCOMPARE(found.count(), 2);
}

void tst_UnitDiscovery::renamedUnitIsFoundAtOnceAndOldNameLostLater()
{
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(mFinder.get(), &cMultiUnitFinder::UnitLost);
    mFinder->UnitSeen(Unit("Old"));
    mFinder->UnitSeen(Unit("New"));
    QCOMPARE(found.count(), 2);
    for (int tick = 1; tick <= 5; ++tick)
    {
        mFinder->TimerFired();
        mFinder->UnitSeen(Unit("New"));
    }
    QCOMPARE(lost.count(), 1);
    QCOMPARE(UnitOf(lost, 0).mUnitName, QString("Old"));
    QCOMPARE(mFinder->GetFoundUnits(), QList<sUnit>{Unit("New")});
}

void tst_UnitDiscovery::unitBeyondTheLimitIsReportedOnlyAfterRoomIsMade()
{
    QSignalSpy found(mFinder.get(), &cMultiUnitFinder::UnitFound);
    for (int i = 0; i < cMultiUnitFinder::MAX_SEEN_UNITS; ++i)
    {
        mFinder->UnitSeen(Unit(QString("Unit %1").arg(i)));
    }
    const sUnit extra = Unit("One too many");
    mFinder->UnitSeen(extra);
    QCOMPARE(found.count(), cMultiUnitFinder::MAX_SEEN_UNITS);
    QVERIFY(!mFinder->GetFoundUnits().contains(extra));

    // Every unit but the first keeps answering until the first ages out.
    for (int tick = 1; tick <= cMultiUnitFinder::UNIT_LIFETIME_TICKS; ++tick)
    {
        mFinder->TimerFired();
        for (int i = 1; i < cMultiUnitFinder::MAX_SEEN_UNITS; ++i)
        {
            mFinder->UnitSeen(Unit(QString("Unit %1").arg(i)));
        }
    }
    QVERIFY(!mFinder->GetFoundUnits().contains(Unit("Unit 0")));
    mFinder->UnitSeen(extra);
    QCOMPARE(found.count(), cMultiUnitFinder::MAX_SEEN_UNITS + 1);
    QCOMPARE(UnitOf(found, found.count() - 1), extra);
}

void tst_UnitDiscovery::stoppingAFindNameLosesOnlyItsUnits()
{
    mFinder->StartFindingUnits("QZT Find", false);
    mFinder->StartFindingUnits("QZT Surface Find", false);
    mFinder->UnitSeen(Unit("Rack A"));
    mFinder->UnitSeen(Unit("Stage", "QZT Surface Find"));
    mFinder->UnitSeen(Unit("Rack B"));
    QSignalSpy lost(mFinder.get(), &cMultiUnitFinder::UnitLost);

    mFinder->StopFindingUnits("QZT Find");
    QCOMPARE(lost.count(), 2);
    QCOMPARE(UnitOf(lost, 0).mUnitName, QString("Rack A"));
    QCOMPARE(UnitOf(lost, 1).mUnitName, QString("Rack B"));
    QCOMPARE(mFinder->GetFoundUnits(), QList<sUnit>{Unit("Stage", "QZT Surface Find")});

    // The stopped units' ageing went with them: no second loss later.
    for (int tick = 1; tick <= cMultiUnitFinder::UNIT_LIFETIME_TICKS; ++tick)
    {
        mFinder->TimerFired();
    }
    QCOMPARE(lost.count(), 3);
    QCOMPARE(UnitOf(lost, 2).mUnitName, QString("Stage"));

    mFinder->StopFindingAllUnits();
    QVERIFY(mFinder->GetFoundUnits().isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_UnitDiscovery)
#include "tst_UnitDiscovery.moc"
