#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/ObjectHandleCache.h"
#include "TVNet/Core/SeekObject.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <map>
#include <memory>

namespace
{
class cPlainObject : public cNetObject
{
public:
    explicit cPlainObject(const char* name) : cNetObject(name, 1) {}
    ~cPlainObject() override { Unregister(); }
};

struct sFound
{
    QString mPath;
    UWORD mConnectionId;
    UWORD mHandle;
};

class cTestSeeker : public cSeekObject
{
public:
    explicit cTestSeeker(UWORD cacheSize) : cSeekObject("Test Seeker", 0, false, cacheSize) {}
    ~cTestSeeker() override { Unregister(); }

    using cSeekObject::AbandonSeek;

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override
    {
        mFound.push_back({QString::fromUtf8(path), connectionId, handle});
    }
    void AddObjectToCache(const char* path, UWORD connectionId, UWORD handle) override
    {
        ++mCacheWrites;
        cSeekObject::AddObjectToCache(path, connectionId, handle);
    }
    std::string GetConnectionHostName(UWORD connectionId) override
    {
        const auto found = mHostNames.find(connectionId);
        return found == mHostNames.end() ? std::string() : found->second;
    }

    std::vector<sFound> mFound;
    int mCacheWrites = 0;
    std::map<UWORD, std::string> mHostNames;
};
} // namespace

class tst_SeekObject : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cacheOverwritesItsOldestEntry();
    void clearingTheCacheByConnection_data();
    void clearingTheCacheByConnection();
    void cacheSearchStartsAtTheLastHit();
    void registeredObjectIsFoundAndCached();
    void cachedPathIsAnsweredWithoutTheRouterAndNotCachedAgain();
    void missingObjectIsReportedNotFound();
    void secondSeekWhilePendingIsRefused();
    void endedConnectionSendsCachedPathToTheRouterAgain();
    void lateAnswerOfAnAbandonedSeekDoesNotAnswerTheNext();
    void pendingSeekFailsWhenItsConnectionEnds();
    void replyWhileIdleIsDropped();
    void overlongPathIsNotFound();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mFixture;
};

void tst_SeekObject::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>();
}

void tst_SeekObject::cleanup()
{
    mFixture.reset();
    mTraces.reset();
}

void tst_SeekObject::cacheOverwritesItsOldestEntry()
{
    cObjectHandleCache cache(2);
    cache.AddObjectToCache("A", 0, 1);
    cache.AddObjectToCache("B", 0, 2);
    cache.AddObjectToCache("C", 0, 3);
    UWORD connectionId = 0;
    UWORD handle = 0;
    QVERIFY(!cache.TryCacheFind("A", connectionId, handle));
    QVERIFY(cache.TryCacheFind("B", connectionId, handle));
    QCOMPARE(handle, UWORD(2));
    QVERIFY(cache.TryCacheFind("C", connectionId, handle));
    QCOMPARE(handle, UWORD(3));
}

void tst_SeekObject::clearingTheCacheByConnection_data()
{
    QTest::addColumn<int>("cleared");
    QTest::addColumn<bool>("localKept");
    QTest::addColumn<bool>("remoteKept");
    QTest::newRow("all") << 0xFFFF << false << false;
    QTest::newRow("connection 3") << 3 << true << false;
    QTest::newRow("connection 4") << 4 << true << true;
    QTest::newRow("local") << 0 << false << true;
}

void tst_SeekObject::clearingTheCacheByConnection()
{
    QFETCH(int, cleared);
    QFETCH(bool, localKept);
    QFETCH(bool, remoteKept);
    cObjectHandleCache cache(4);
    cache.AddObjectToCache("Local", 0, 10);
    cache.AddObjectToCache("unit/Remote", 3, 20);
    cache.ClearObjectCache(UWORD(cleared));
    UWORD connectionId = 0;
    UWORD handle = 0;
    QCOMPARE(cache.TryCacheFind("Local", connectionId, handle), localKept);
    QCOMPARE(cache.TryCacheFind("unit/Remote", connectionId, handle), remoteKept);
}

void tst_SeekObject::cacheSearchStartsAtTheLastHit()
{
    // Two entries for one path: the search wraps from the last hit, so a hit
    // keeps being answered by the same entry.
    cObjectHandleCache cache(3);
    cache.AddObjectToCache("A", 0, 1);
    cache.AddObjectToCache("B", 0, 2);
    cache.AddObjectToCache("A", 0, 3);
    UWORD connectionId = 0;
    UWORD handle = 0;
    QVERIFY(cache.TryCacheFind("B", connectionId, handle));
    QVERIFY(cache.TryCacheFind("A", connectionId, handle));
    QCOMPARE(handle, UWORD(3));
    QVERIFY(cache.TryCacheFind("A", connectionId, handle));
    QCOMPARE(handle, UWORD(3));
}

void tst_SeekObject::registeredObjectIsFoundAndCached()
{
    cPlainObject target("Target");
    cTestSeeker seeker(4);
    QVERIFY(!seeker.SeekObject("Target"));
    QVERIFY(seeker.IsSeeking());
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 1);
    QCOMPARE(seeker.mFound[0].mPath, QStringLiteral("Target"));
    QCOMPARE(seeker.mFound[0].mConnectionId, UWORD(0));
    QCOMPARE(seeker.mFound[0].mHandle, target.GetHandle());
    QCOMPARE(seeker.mCacheWrites, 1);
    QVERIFY(!seeker.IsSeeking());
}

void tst_SeekObject::cachedPathIsAnsweredWithoutTheRouterAndNotCachedAgain()
{
    auto target = std::make_unique<cPlainObject>("Target");
    const UWORD handle = target->GetHandle();
    cTestSeeker seeker(4);
    seeker.SeekObject("Target");
    mFixture->DeliverPending();
    // Gone from the router, so only the cache can still answer.
    target.reset();
    seeker.SeekObject("Target");
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 2);
    QCOMPARE(seeker.mFound[1].mHandle, handle);
    QCOMPARE(seeker.mCacheWrites, 1);
}

void tst_SeekObject::missingObjectIsReportedNotFound()
{
    cTestSeeker seeker(4);
    seeker.SeekObject("Nobody");
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 1);
    QCOMPARE(seeker.mFound[0].mConnectionId, UWORD(0xFFFF));
    QCOMPARE(seeker.mFound[0].mHandle, UWORD(0xFFFF));
    QCOMPARE(seeker.mCacheWrites, 0);
}

void tst_SeekObject::secondSeekWhilePendingIsRefused()
{
    cPlainObject first("First");
    cPlainObject second("Second");
    cTestSeeker seeker(0);
    QVERIFY(!seeker.SeekObject("First"));
    QVERIFY(seeker.SeekObject("Second"));
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 1);
    QCOMPARE(seeker.mFound[0].mPath, QStringLiteral("First"));
    QCOMPARE(seeker.mFound[0].mHandle, first.GetHandle());
}

void tst_SeekObject::endedConnectionSendsCachedPathToTheRouterAgain()
{
    cTestSeeker seeker(4);
    seeker.AddObjectToCache("unit/Remote", 3, 20);
    seeker.SeekObject("unit/Remote");
    mFixture->DeliverPending();
    QCOMPARE(seeker.mFound.back().mConnectionId, UWORD(3));
    QCOMPARE(seeker.mFound.back().mHandle, UWORD(20));

    seeker.ConnectionTerminated(3, false);
    // No unit is reachable here, so the router's answer, once its attempt to
    // connect has ended, is a failure.
    seeker.SeekObject("unit/Remote");
    QTRY_VERIFY((mFixture->DeliverPending(), seeker.mFound.size() == 2));
    QCOMPARE(seeker.mFound.back().mHandle, UWORD(0xFFFF));
}

void tst_SeekObject::lateAnswerOfAnAbandonedSeekDoesNotAnswerTheNext()
{
    cPlainObject first("First");
    cPlainObject second("Second");
    cTestSeeker seeker(0);
    seeker.SeekObject("First");
    seeker.AbandonSeek();
    QVERIFY(!seeker.SeekObject("Second"));
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 1);
    QCOMPARE(seeker.mFound[0].mPath, QStringLiteral("Second"));
    QCOMPARE(seeker.mFound[0].mHandle, second.GetHandle());
    QVERIFY(!seeker.IsSeeking());
}

void tst_SeekObject::pendingSeekFailsWhenItsConnectionEnds()
{
    // The answer still buffered for the lost connection must not be taken: the
    // connection it names is gone.
    cTestSeeker seeker(4);
    seeker.mHostNames[5] = "unit";
    seeker.AddObjectToCache("unit/Remote", 5, 9);
    seeker.SeekObject("unit/Remote");
    seeker.ConnectionTerminated(5, false);
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 1);
    QCOMPARE(seeker.mFound[0].mConnectionId, UWORD(0xFFFF));
    QCOMPARE(seeker.mFound[0].mHandle, UWORD(0xFFFF));
    QVERIFY(!seeker.IsSeeking());

    // Another unit's end leaves a pending seek alone.
    seeker.AddObjectToCache("unit/Remote", 6, 9);
    seeker.SeekObject("unit/Remote");
    seeker.ConnectionTerminated(7, false);
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 2);
    QCOMPARE(seeker.mFound[1].mHandle, UWORD(9));
}

void tst_SeekObject::replyWhileIdleIsDropped()
{
    cTestSeeker seeker(4);
    cTVNetMessage reply;
    reply.mConnectionId = 0;
    reply.mDestination = seeker.GetHandle();
    reply.mSource = 0;
    reply.mMethod = M_REPLY_OK;
    reply.SetLength(2);
    reply.SetDataBufferUWORD(42, 0);
    gRegistryRouter->PostLocalMessage(reply);
    mFixture->DeliverPending();
    QVERIFY(seeker.mFound.empty());
    QCOMPARE(seeker.mCacheWrites, 0);
}

void tst_SeekObject::overlongPathIsNotFound()
{
    cTestSeeker seeker(4);
    const QByteArray path(200, 'x');
    QVERIFY(!seeker.SeekObject(path.constData()));
    mFixture->DeliverPending();
    QCOMPARE(int(seeker.mFound.size()), 1);
    QCOMPARE(seeker.mFound[0].mHandle, UWORD(0xFFFF));
    QCOMPARE(mTraces->CountErrors("Object path too long"), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SeekObject)
#include "tst_SeekObject.moc"
