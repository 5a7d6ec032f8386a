#include "Common/Qt/ThreadController.h"
#include "Common/Qt/ThreadWorker.h"
#include "TestMain.h"

#include <QAtomicInt>
#include <QAtomicPointer>

namespace
{
// Records where and how often it was set up and where it died.
struct sWorkerRecord
{
    QAtomicInt mInitCount;
    QAtomicPointer<QThread> mInitThread;
    QAtomicPointer<QThread> mDestroyThread;
    QAtomicInt mDestroyed;
};

class cRecordingWorker : public cThreadWorker
{
public:
    explicit cRecordingWorker(sWorkerRecord& record) : mRecord(record) {}
    ~cRecordingWorker() override
    {
        mRecord.mDestroyThread.storeRelease(QThread::currentThread());
        mRecord.mDestroyed.storeRelease(1);
    }

protected:
    void InitOnThread() override
    {
        mRecord.mInitThread.storeRelease(QThread::currentThread());
        mRecord.mInitCount.fetchAndAddOrdered(1);
    }

private:
    sWorkerRecord& mRecord;
};
} // namespace

class tst_ThreadController : public QObject
{
    Q_OBJECT

private slots:
    void initRunsOnceOnWorkerThread()
    {
        sWorkerRecord record;
        auto* controller = new cThreadController(QThread::NormalPriority);
        QThread* workerThread = controller->GetThread();
        controller->SetThreadWorkerAndStartThread(new cRecordingWorker(record));
        QTRY_COMPARE(record.mInitCount.loadAcquire(), 1);
        QCOMPARE(record.mInitThread.loadAcquire(), workerThread);
        QVERIFY(record.mInitThread.loadAcquire() != QThread::currentThread());
        delete controller;
        QCOMPARE(record.mInitCount.loadAcquire(), 1);
    }

    void destroyingUnstartedControllerReturns()
    {
        auto* controller = new cThreadController(QThread::LowPriority);
        QVERIFY(!controller->GetThread()->isRunning());
        delete controller;
    }

    // The owner never deletes the worker: the end of its thread does, on that
    // thread, before the controller's destructor returns.
    void workerIsDeletedOnItsThreadBeforeControllerDies()
    {
        sWorkerRecord record;
        auto* controller = new cThreadController(QThread::NormalPriority);
        QThread* workerThread = controller->GetThread();
        controller->SetThreadWorkerAndStartThread(new cRecordingWorker(record));
        QTRY_COMPARE(record.mInitCount.loadAcquire(), 1);
        QCOMPARE(record.mDestroyed.loadAcquire(), 0);
        delete controller;
        QCOMPARE(record.mDestroyed.loadAcquire(), 1);
        QCOMPARE(record.mDestroyThread.loadAcquire(), workerThread);
    }
};

CZ_TEST_GUILESS_MAIN(tst_ThreadController)
#include "tst_ThreadController.moc"
