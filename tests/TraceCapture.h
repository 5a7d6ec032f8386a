#pragma once

#include "Common/Qt/EventLogger.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// Collects the traces handed to the event logger while it lives, so a test can
// assert on the error records a fault produces.
class cTraceCapture : public cEventLogger
{
public:
    cTraceCapture() { cEventLogger::SetInstance(this); }
    ~cTraceCapture() override { cEventLogger::SetInstance(nullptr); }

    // Error records, "ERROR: " prefix and location included.
    QStringList Errors() const
    {
        QMutexLocker lock(&mMutex);
        return Unshared(mErrors);
    }
    QStringList Notifications() const
    {
        QMutexLocker lock(&mMutex);
        return Unshared(mNotifications);
    }
    QStringList Histories() const
    {
        QMutexLocker lock(&mMutex);
        return Unshared(mHistories);
    }
    QStringList Events() const
    {
        QMutexLocker lock(&mMutex);
        return Unshared(mEvents);
    }
    // Error records that contain the text.
    int CountErrors(const QString& text) const { return Errors().filter(text).size(); }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mErrors.clear();
        mNotifications.clear();
        mHistories.clear();
        mEvents.clear();
    }

    void EventLoggerReportEvent(const char* text) override { Add(mEvents, text); }
    void EventLoggerReportNotification(const char* text) override { Add(mNotifications, text); }
    void EventLoggerReportErrorEvent(const char* text) override { Add(mErrors, text); }
    void EventLoggerReportExplicitErrorEvent(const char* text) override { Add(mErrors, text); }
    void EventLoggerReportHistory(const char* text) override { Add(mHistories, text); }
    bool ErrorEventLogged() const override { return !Errors().isEmpty(); }
    void PermanentlyRemoveAllLogs() override { Clear(); }
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

private:
    // The copy handed out owns its storage: a list shared with the one that
    // another thread appends to would be released outside the lock, and
    // whether an append may grow the storage in place depends on that.
    static QStringList Unshared(QStringList list)
    {
        list.detach();
        return list;
    }

    void Add(QStringList& list, const char* text)
    {
        QMutexLocker lock(&mMutex);
        list.append(QString::fromUtf8(text));
    }

    mutable QMutex mMutex;
    QStringList mErrors;
    QStringList mNotifications;
    QStringList mHistories;
    QStringList mEvents;
};
