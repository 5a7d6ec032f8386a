#include "Common/Qt/HeavyProfile.h"

#include "TVNet/Core/Trace.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>

std::atomic<cHeavyProfile*> cHeavyProfile::mInstance{nullptr};
QMutex cHeavyProfile::mCreationMutex;

namespace
{
struct sTimeUnit
{
    long long mSize;
    const char* mTemplate;
};

// Each unit the value reaches, largest first, then the remainder below the
// smallest unit, which is always written.
QString ConvertTime(long long value, const sTimeUnit* units, int numberOfUnits, const char* remainderTemplate,
                    long long remainderModulo)
{
    QString text;
    for (int i = 0; i < numberOfUnits; ++i)
    {
        if (value >= units[i].mSize)
        {
            text += QString(units[i].mTemplate).arg(value / units[i].mSize);
            value %= units[i].mSize;
        }
    }
    return text + QString(remainderTemplate).arg(value % remainderModulo);
}
} // namespace

bool cHeavyProfile::cHeavyProfileEntry::Start()
{
    QMutexLocker lock(&mMutex);
    QThread* thread = QThread::currentThread();
    ++mStartsPerThread[thread];
    ++mStarts;
    const bool alone = mActiveThreads.isEmpty();
    if (!alone)
    {
        ++mOverlappingStarts;
    }
    mActiveThreads.append(thread);
    mStartTimes[thread] = QDateTime::currentMSecsSinceEpoch();
    return alone;
}

void cHeavyProfile::cHeavyProfileEntry::End(long endTime)
{
    QMutexLocker lock(&mMutex);
    QThread* thread = QThread::currentThread();
    const auto start = mStartTimes.constFind(thread);
    if (start == mStartTimes.constEnd())
    {
        TRACE_ERROR("End called before start");
        return;
    }
    const long long duration = endTime - start.value();
    mShortest = std::min(mShortest, duration);
    mLongest = std::max(mLongest, duration);
    mTotal += duration;
    mLast = duration;
    mActiveThreads.removeAll(thread);
    mStartTimes.remove(thread);
}

void cHeavyProfile::cHeavyProfileEntry::Print()
{
    QMutexLocker lock(&mMutex);
}

unsigned long long cHeavyProfile::cHeavyProfileEntry::GetStarts()
{
    QMutexLocker lock(&mMutex);
    return mStarts;
}

unsigned long long cHeavyProfile::cHeavyProfileEntry::GetOverlappingStarts()
{
    QMutexLocker lock(&mMutex);
    return mOverlappingStarts;
}

unsigned long long cHeavyProfile::cHeavyProfileEntry::GetStartsOfThread(QThread* thread)
{
    QMutexLocker lock(&mMutex);
    return mStartsPerThread.value(thread, 0);
}

bool cHeavyProfile::cHeavyProfileEntry::IsOpenOnThread(QThread* thread)
{
    QMutexLocker lock(&mMutex);
    return mStartTimes.contains(thread);
}

long long cHeavyProfile::cHeavyProfileEntry::GetShortest()
{
    QMutexLocker lock(&mMutex);
    return mShortest;
}

long long cHeavyProfile::cHeavyProfileEntry::GetLongest()
{
    QMutexLocker lock(&mMutex);
    return mLongest;
}

long long cHeavyProfile::cHeavyProfileEntry::GetTotal()
{
    QMutexLocker lock(&mMutex);
    return mTotal;
}

long long cHeavyProfile::cHeavyProfileEntry::GetLast()
{
    QMutexLocker lock(&mMutex);
    return mLast;
}

cHeavyProfile* cHeavyProfile::Instance()
{
    // Tested again under the mutex, so two first callers make one instance.
    cHeavyProfile* profile = mInstance.load();
    if (!profile)
    {
        QMutexLocker lock(&mCreationMutex);
        profile = mInstance.load();
        if (!profile)
        {
            profile = new cHeavyProfile;
            mInstance.store(profile);
        }
    }
    return profile;
}

void cHeavyProfile::DeleteInstance()
{
    QMutexLocker lock(&mCreationMutex);
    delete mInstance.exchange(nullptr);
}

void cHeavyProfile::SetMainThread()
{
    QMutexLocker lock(&mMutex);
    if (!mMainThread)
    {
        mMainThread = QThread::currentThread();
    }
}

bool cHeavyProfile::IsMainThread() const
{
    QMutexLocker lock(&mMutex);
    return mMainThread && mMainThread == QThread::currentThread();
}

QString cHeavyProfile::ConvertLongTimeToString(long milliseconds)
{
    static const sTimeUnit UNITS[] = {{604800000LL, "%1weeks "},
                                      {86400000LL, "%1days "},
                                      {3600000LL, "%1hours "},
                                      {60000LL, "%1min "},
                                      {1000LL, "%1sec "}};
    return ConvertTime(milliseconds, UNITS, int(sizeof(UNITS) / sizeof(UNITS[0])), "%1ms", 1000);
}

QString cHeavyProfile::ConvertNanoSecondTimeToString(long long nanoseconds)
{
    static const sTimeUnit UNITS[] = {
        {60000000000LL, "%1min "}, {1000000000LL, "%1sec "}, {1000000LL, "%1ms "}, {1000LL, "%1us "}};
    return ConvertTime(nanoseconds, UNITS, int(sizeof(UNITS) / sizeof(UNITS[0])), "%1ns", 1000);
}
