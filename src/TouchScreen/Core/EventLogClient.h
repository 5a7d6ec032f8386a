#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

// The touch screen's view of one unit's "Event Log Server": the events so far
// and new ones, notices of removed and copied logs, and the exported logs'
// archive.
// Not finished: only links to its server, gathers what arrives and sends the
// requests; the event list model, the file receiver for 0x100C and the
// aggregation of several units come with the event log forms.
class cEventLogClient : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;

    explicit cEventLogClient(const char* name);
    ~cEventLogClient() override;

    // keepFileEvents false drops events read back from files (negative
    // numbers) from the lists received.
    void LinkToServer(const char* serverName, bool keepFileEvents, bool copyControls);

    void EntrypointMessage(cTVNetMessage& message) override;

    // Requests, sent on the client's own parameters; any thread but the
    // dispatcher holds the dispatcher lock.
    void RequestRemoveLogs();
    void RequestCopyLogs();
    void RequestFileTransfer();
    // Sent straight to the server, which answers the requester.
    void RequestArchive();

    // What has arrived so far; any thread.
    QList<sTraceEvent> Events() const;
    bool PriorListComplete() const;
    int ClearedCount() const;
    int CopiedCount() const;
    // The archive's bytes once its last part came, else empty.
    QByteArray Archive() const;
    int ArchivePartCount() const;
    bool ArchiveUnavailable() const;

private:
    void ReadPriorPart(const cTVNetMessage& message);
    void SendOnParameter(UWORD method);

    mutable QMutex mMutex;
    bool mKeepFileEvents = true;
    UWORD mServerConnectionId = INVALID_CONNECTION_ID;
    UWORD mServerHandle = INVALID_HANDLE;
    QList<sTraceEvent> mEvents;
    bool mPriorListComplete = false;
    int mClearedCount = 0;
    int mCopiedCount = 0;
    QByteArray mArchiveBuffer;
    QByteArray mArchive;
    int mArchivePartCount = 0;
    bool mArchiveUnavailable = false;
};
