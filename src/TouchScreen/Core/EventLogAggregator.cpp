#include "TouchScreen/Core/EventLogAggregator.h"

#include "QZTCommon/ArchiveManager.h"
#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/EventLogClient.h"
#include "TouchScreen/Core/TaggedEventLogClient.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace
{
const char* const RACK_LOGS_FILE = "ReridOdoEventLogs.tar";
const char* const RETRIEVED_RACK_LOGS_FILE = "ReridOdoLogs.tar";
const char* const RACK_LOGS_HTTP_PATH = "/ReridOdoEventLogs.tar";
const char* const LOCAL_SERVER = "Event Log Server";

bool IsLiveRackConnected()
{
    const cTouchScreenApplicationInterface* application = cTouchScreenApplicationInterface::Instance();
    return application != nullptr && application->IsLiveRackConnected();
}

bool IsLiveSurfaceConnected()
{
    const cTouchScreenApplicationInterface* application = cTouchScreenApplicationInterface::Instance();
    return application != nullptr && application->IsLiveSurfaceConnected();
}

// Every entry of a unit's log archive belongs below the export folder.
bool HoldsOnlyExportedLogs(const QString& archive)
{
    const QString prefix = QFileInfo(cFileLocations::EventExportParentDirectory()).fileName() + '/';
    const QStringList names = cArchiveManager::GetFileList(archive);
    for (const QString& name : names)
    {
        if (!name.startsWith(prefix))
        {
            TRACE_ERROR("Event log archive entry %s lies outside %s", qPrintable(name), qPrintable(prefix));
            return false;
        }
    }
    return !names.isEmpty();
}
} // namespace

cEventLogAggregator::cEventLogAggregator(const char* Name) : QObject(nullptr), mName(QString::fromUtf8(Name))
{
    sTraceEvent::RegisterMetaTypes();
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    mTouchScreenCopyTimer.setSingleShot(true);
    connect(&mTouchScreenCopyTimer, &QTimer::timeout, this, &cEventLogAggregator::RemoteSettingsEventLogCopyTimeout);
    mCopyTimeLimit.setSingleShot(true);
    connect(&mCopyTimeLimit, &QTimer::timeout, this, &cEventLogAggregator::CopyTimeLimitReached);
    cSyscallLocker lock;
    CreateClient(EVENT_LOG_SOURCE_REMOTE_MIXRACK, "RurOdaz");
    CreateClient(EVENT_LOG_SOURCE_REMOTE_SURFACE, "Surface");
    CreateClient(EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN, "TouchScreen");
    CreateClient(EVENT_LOG_SOURCE_LOCAL, "Cadenzor");
}

cEventLogAggregator::~cEventLogAggregator()
{
    cSyscallLocker lock;
    for (cTaggedEventLogClient*& client : mClients)
    {
        delete client;
        client = nullptr;
    }
}

void cEventLogAggregator::CreateClient(eEventLogSources Source, const char* DisplayName)
{
    auto* client = new cTaggedEventLogClient(mName.toUtf8().constData(), Source, DisplayName);
    mClients[size_t(Source)] = client;
    ConnectClientSignals(client);
}

void cEventLogAggregator::ConnectClientSignals(cTaggedEventLogClient* Client)
{
    connect(Client, &cTaggedEventLogClient::EventOccurredTagged, this,
            &cEventLogAggregator::EventOccurredFromAggregator);
    connect(Client, &cTaggedEventLogClient::PriorEventsOccurredTagged, this,
            &cEventLogAggregator::PriorEventsOccurredFromAggregator);
    connect(Client, &cTaggedEventLogClient::EventLogsCleared, this, &cEventLogAggregator::EventLogsCleared);
    connect(Client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogAggregator::EventLogsCopiedSlot);
    connect(Client, &cTaggedEventLogClient::EventLogsReceived, this, &cEventLogAggregator::EventLogsReceivedSlot);
    connect(Client, &cTaggedEventLogClient::EventTransferComplete, this,
            &cEventLogAggregator::EventLogTransferCompleteSlot);
    connect(Client, &cTaggedEventLogClient::ServerLost, this, &cEventLogAggregator::ServerLostSlot);
}

cTaggedEventLogClient* cEventLogAggregator::GetClient(eEventLogSources Source) const
{
    return size_t(Source) < mClients.size() ? mClients[size_t(Source)] : nullptr;
}

void cEventLogAggregator::Link(bool KeepEarlierRuns, bool LinkCopyControls)
{
    // The editor has no rack or surface of its own beside the live ones.
    mRackUnlinked = GetClient(EVENT_LOG_SOURCE_MIXRACK) == nullptr;
    mSurfaceUnlinked = GetClient(EVENT_LOG_SOURCE_SURFACE) == nullptr;
    GetClient(EVENT_LOG_SOURCE_LOCAL)->LinkToServer(LOCAL_SERVER, KeepEarlierRuns, LinkCopyControls);
}

void cEventLogAggregator::RemoveAllEvents()
{
    for (cTaggedEventLogClient* client : mClients)
    {
        if (client != nullptr)
        {
            client->RemoveAllEvents();
        }
    }
}

void cEventLogAggregator::SafeCopyLogFiles()
{
    if (mCopying)
    {
        return;
    }
    // Only the fixed folder goes: a link there or inside it is removed as a
    // link, never followed.
    const QString exportParent = cFileLocations::EventExportParentDirectory();
    const QFileInfo parent(exportParent);
    const bool removed =
        parent.isSymLink() ? QFile::remove(exportParent) : !parent.exists() || QDir(exportParent).removeRecursively();
    if (!removed)
    {
        TRACE_ERROR("Unable to remove existing event log export directory");
        return;
    }
    mCopying = true;
    mSuccess = true;
    if (!mRackUnlinked)
    {
        mRackDone = false;
        GetClient(EVENT_LOG_SOURCE_MIXRACK)->SafeCopyEvents();
    }
    if (!mSurfaceUnlinked)
    {
        mSurfaceDone = false;
        GetClient(EVENT_LOG_SOURCE_SURFACE)->SafeCopyEvents();
    }
    if (GetClient(EVENT_LOG_SOURCE_REMOTE_MIXRACK) != nullptr && IsLiveRackConnected())
    {
        mRackDone = false;
        GetClient(EVENT_LOG_SOURCE_REMOTE_MIXRACK)->SafeCopyEvents();
    }
    if (GetClient(EVENT_LOG_SOURCE_REMOTE_SURFACE) != nullptr && IsLiveSurfaceConnected())
    {
        if (GetClient(EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN) != nullptr)
        {
            mTouchScreenDone = false;
            GetClient(EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN)->SafeCopyEvents();
            mTouchScreenCopyTimer.start(TOUCH_SCREEN_COPY_TIMEOUT_MS);
        }
        mSurfaceDone = false;
        GetClient(EVENT_LOG_SOURCE_REMOTE_SURFACE)->SafeCopyEvents();
    }
    mCopyTimeLimit.start(COPY_TIME_LIMIT_MS);
    mLocalDone = false;
    GetClient(EVENT_LOG_SOURCE_LOCAL)->SafeCopyEvents();
}

void cEventLogAggregator::EventLogsCopiedSlot(eEventLogSources Source)
{
    if (!mCopying)
    {
        return;
    }
    switch (Source)
    {
    case EVENT_LOG_SOURCE_MIXRACK:
    case EVENT_LOG_SOURCE_REMOTE_MIXRACK:
        GetClient(Source)->StartEventTransfer(cFileLocations::ReridOdoEventExportDirectory());
        break;
    case EVENT_LOG_SOURCE_SURFACE:
        mSurfaceDone = true;
        break;
    case EVENT_LOG_SOURCE_LOCAL:
        mLocalDone = true;
        break;
    case EVENT_LOG_SOURCE_REMOTE_SURFACE:
        mSurfaceDone = true;
        if (mTouchScreenDone)
        {
            RequestSurfaceArchive();
        }
        break;
    case EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN:
        mTouchScreenCopyTimer.stop();
        mTouchScreenDone = true;
        if (mSurfaceDone)
        {
            RequestSurfaceArchive();
        }
        break;
    }
    EmitIfAllEventLogsCopied();
}

void cEventLogAggregator::RemoteSettingsEventLogCopyTimeout()
{
    TRACE_ERROR("Timeout while waiting for remote settings event logs to be copied");
    mTouchScreenDone = true;
    if (mSurfaceDone)
    {
        RequestSurfaceArchive();
    }
}

void cEventLogAggregator::RequestSurfaceArchive()
{
    mArchiveReceived = false;
    GetClient(EVENT_LOG_SOURCE_REMOTE_SURFACE)->GetEventLogs(cFileLocations::EventLogsTarTempFilePath());
}

void cEventLogAggregator::EventLogsReceivedSlot(eEventLogSources Source, bool Success)
{
    if (Source != EVENT_LOG_SOURCE_REMOTE_SURFACE || mArchiveReceived)
    {
        TRACE_ERROR("Not expecting event logs");
    }
    else if (!Success || !UnpackLogArchive(cFileLocations::EventLogsTarTempFilePath()))
    {
        TRACE_ERROR("Failed to obtain remote surface event logs");
    }
    mArchiveReceived = true;
    CleanUpGetEventLogsTempFile();
    EmitIfAllEventLogsCopied();
}

bool cEventLogAggregator::UnpackLogArchive(const QString& Archive)
{
    return HoldsOnlyExportedLogs(Archive) &&
           cArchiveManager::Extract(Archive, cFileLocations::EventExportBaseDirectory(), MAX_LOG_ARCHIVE_BYTES);
}

void cEventLogAggregator::EventLogTransferCompleteSlot(eEventLogSources Source, bool Success)
{
    if (Source != EVENT_LOG_SOURCE_MIXRACK && Source != EVENT_LOG_SOURCE_REMOTE_MIXRACK)
    {
        return;
    }
    if (!Success)
    {
        TRACE_ERROR("Failed to retrieve remote logs");
        RackPartDone(false);
        return;
    }
    QDir().mkpath(cFileLocations::ReridOdoEventExportDirectory());
    const QString archive = cFileLocations::ReridOdoEventExportDirectory() + RACK_LOGS_FILE;
    if (!QFile::exists(archive))
    {
        TRACE_ERROR("Failed to open file to write retrieved logs");
        RackPartDone(false);
        return;
    }
    const bool unpacked = UnpackLogArchive(archive);
    QFile::remove(archive);
    RackPartDone(unpacked);
}

void cEventLogAggregator::RetrieveRemoteLogs(QString Host)
{
    if (mNetworkAccessManager == nullptr)
    {
        mNetworkAccessManager = new QNetworkAccessManager(this);
    }
    QDir().mkpath(cFileLocations::ReridOdoEventExportDirectory());
    // Written fresh: a longer file left by an earlier fetch must not keep its tail.
    mRetrievedLogs.setFileName(cFileLocations::ReridOdoEventExportDirectory() + RETRIEVED_RACK_LOGS_FILE);
    if (!mRetrievedLogs.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        TRACE_ERROR("Failed to open file to write retrieved logs");
        RackPartDone(false);
        return;
    }
    mRetrievedBytes = 0;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(Host);
    url.setPort(RACK_LOGS_HTTP_PORT);
    url.setPath(QString::fromLatin1(RACK_LOGS_HTTP_PATH));
    QNetworkReply* reply = mNetworkAccessManager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::readyRead, this, &cEventLogAggregator::RetrieveRemoteLogsData);
    connect(reply, &QNetworkReply::finished, this, &cEventLogAggregator::RetrieveRemoteLogsReply);
}

void cEventLogAggregator::RetrieveRemoteLogsData()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr || !mRetrievedLogs.isOpen())
    {
        return;
    }
    // Streamed to the file, so a huge reply never sits in memory.
    const QByteArray data = reply->readAll();
    mRetrievedBytes += data.size();
    if (mRetrievedBytes > MAX_LOG_ARCHIVE_BYTES || mRetrievedLogs.write(data) != data.size())
    {
        TRACE_ERROR("Retrieved logs too large or not written");
        mRetrievedLogs.close();
        mRetrievedLogs.remove();
        reply->abort();
    }
}

void cEventLogAggregator::RetrieveRemoteLogsReply()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr)
    {
        return;
    }
    reply->deleteLater();
    bool ok = false;
    if (reply->error() != QNetworkReply::NoError)
    {
        TRACE_ERROR("Failed to retrieve remote logs: %s", qPrintable(reply->errorString()));
    }
    else if (!mRetrievedLogs.isOpen())
    {
        TRACE_ERROR("Failed to open file to write retrieved logs");
    }
    else
    {
        RetrieveRemoteLogsData();
        ok = mRetrievedLogs.isOpen() && mRetrievedLogs.flush();
    }
    const QString path = mRetrievedLogs.fileName();
    mRetrievedLogs.close();
    ok = ok && UnpackLogArchive(path);
    QFile::remove(path);
    RackPartDone(ok);
}

void cEventLogAggregator::RackPartDone(bool Success)
{
    mSuccess = mSuccess && Success;
    mRackDone = true;
    EmitIfAllEventLogsCopied();
}

void cEventLogAggregator::ServerLostSlot(eEventLogSources Source)
{
    if (!mCopying)
    {
        return;
    }
    if (Source == EVENT_LOG_SOURCE_REMOTE_MIXRACK && !mRackDone)
    {
        TRACE_ERROR("Lost the live rack while copying its event logs");
        RackPartDone(false);
    }
    else if ((Source == EVENT_LOG_SOURCE_REMOTE_SURFACE || Source == EVENT_LOG_SOURCE_REMOTE_TOUCHSCREEN) &&
             !(mSurfaceDone && mTouchScreenDone && mArchiveReceived))
    {
        TRACE_ERROR("Lost the live surface while copying its event logs");
        mTouchScreenCopyTimer.stop();
        mSurfaceDone = mTouchScreenDone = mArchiveReceived = true;
        mSuccess = false;
        CleanUpGetEventLogsTempFile();
        EmitIfAllEventLogsCopied();
    }
}

void cEventLogAggregator::CopyTimeLimitReached()
{
    if (!mCopying)
    {
        return;
    }
    TRACE_ERROR("Copying all event logs did not end within %d s", COPY_TIME_LIMIT_MS / 1000);
    mTouchScreenCopyTimer.stop();
    mRackDone = mSurfaceDone = mTouchScreenDone = mArchiveReceived = mLocalDone = true;
    mSuccess = false;
    EmitIfAllEventLogsCopied();
}

bool cEventLogAggregator::AreAllEventLogsCopied() const
{
    return mTouchScreenDone && mRackDone && mSurfaceDone && mLocalDone && mArchiveReceived;
}

void cEventLogAggregator::EmitIfAllEventLogsCopied()
{
    if (!mCopying || !AreAllEventLogsCopied())
    {
        return;
    }
    mCopying = false;
    mCopyTimeLimit.stop();
    emit AllEventLogsCopied(mSuccess);
}

void cEventLogAggregator::CleanUpGetEventLogsTempFile()
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
    {
        TRACE_ERROR("Unable to remove event logs temp file");
    }
}
