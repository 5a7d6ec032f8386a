#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <limits>

class QThread;

// The program's profiler. Its recording operations do nothing in this build;
// the main-thread bookkeeping and the time formatting work, and so does the
// entry class, which times repeated sections across threads.
class cHeavyProfile
{
public:
    class cHeavyProfileEntry
    {
    public:
        cHeavyProfileEntry() = default;

        // False when another start of this entry was still open.
        bool Start();
        // endTime in ms since the epoch; ends the current thread's open start.
        void End(long endTime);
        void Print();

        unsigned long long GetStarts();
        unsigned long long GetOverlappingStarts();
        unsigned long long GetStartsOfThread(QThread* thread);
        bool IsOpenOnThread(QThread* thread);
        long long GetShortest();
        long long GetLongest();
        long long GetTotal();
        long long GetLast();

    private:
        unsigned long long mOverlappingStarts = 0;
        unsigned long long mStarts = 0;
        QHash<QThread*, unsigned long long> mStartsPerThread;
        QHash<QThread*, long long> mStartTimes;
        QList<QThread*> mActiveThreads;
        long long mShortest = std::numeric_limits<long long>::max();
        long long mLongest = 0;
        long long mTotal = 0;
        long long mLast = 0;
        QMutex mMutex;
    };

    static cHeavyProfile* Instance();
    static void DeleteInstance();

    bool Start(QString) { return false; }
    void End(QString) {}
    void Print(QString) {}
    void Reset(QString) {}
    void LogPrecisionEntry(QString, long long) {}
    void PrintPrecisionEntry(QString, bool, bool) {}
    void ResetPrecisionEntry(QString) {}
    void ResetAllPrecisionEntry() {}
    void PrintAllPrecisionEntry(bool, bool, bool) {}
    QString RecordConstructor(QString name) { return name; }
    void RecordDestructor(QString) {}
    void PrintAllUnevenCalls(bool) {}
    void RegisterCurrentThread(QString) {}
    void RegisterThread(QThread*, QString) {}
    bool IsThreadRegistered(QThread*) { return false; }
    bool IsCurrentThreadRegistered() { return false; }
    QString GetThreadDescription(QThread*) { return QString(); }
    QString GetCurrentThreadDescription() { return QString(); }

    // Only the first call records the thread.
    void SetMainThread();
    bool IsMainThread() const;

    static QString ConvertLongTimeToString(long milliseconds);
    static QString ConvertNanoSecondTimeToString(long long nanoseconds);

private:
    cHeavyProfile() = default;

    mutable QMutex mMutex;
    QThread* mMainThread = nullptr;

    static std::atomic<cHeavyProfile*> mInstance;
    static QMutex mCreationMutex;
};
