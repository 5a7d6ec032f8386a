#include "QZTCommon/FileEventLogger.h"

#include "QZTCommon/ArchiveManager.h"
#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimerEvent>

namespace
{
constexpr const char* LOG_CODEC = "UTF-8";
}

cFileEventLogger::cFileEventLogger(QDir logFolder, QString fileName, QDir exportFolder)
    : mLogFolder(logFolder), mFileName(fileName), mExportFolder(exportFolder), mMainFileInfo(logFolder, fileName)
{
}

cFileEventLogger::~cFileEventLogger()
{
    ReleaseFile();
    delete mMainFile;
}

void cFileEventLogger::InitOnThread()
{
    mMainFile = new QFile(MainFilePath());
    cBaseEventLogger::InitOnThread();
    if (!mLogFolder.exists())
    {
        mLogFolder.mkpath(QStringLiteral("."));
    }
    Rotate();
    ReadLogFiles();
    connect(this, &cFileEventLogger::RequestingReleaseFiles, this, &cFileEventLogger::ReleaseFile,
            Qt::QueuedConnection);
    SetInitComplete();
}

bool cFileEventLogger::Rotate()
{
    if (!mMainFile->isOpen())
    {
        mMainFile->open(QIODevice::ReadOnly);
    }
    if (mMainFile->size() <= MAX_MAIN_FILE_SIZE)
    {
        return false;
    }
    mMainFile->close();
    RotateFile(0, MAX_NUMBERED_FILES);
    return true;
}

QString cFileEventLogger::RotateFile(short depth, short maximum)
{
    const QString name = depth == 0 ? MainFilePath() : MainFilePath() + '.' + QString::number(depth);
    if (QFile::exists(name))
    {
        if (depth < maximum)
        {
            const QString next = RotateFile(short(depth + 1), maximum);
            if (!QFile::rename(name, next))
            {
                TRACE_ERROR("Failed to move file while rotating event logs");
            }
        }
        else
        {
            QFile::remove(name);
        }
    }
    return name;
}

QFileInfoList cFileEventLogger::ListLogFiles() const
{
    return mLogFolder.entryInfoList(QStringList(mFileName + '*'), QDir::Files, QDir::Name | QDir::Reversed);
}

void cFileEventLogger::ReadLogFiles()
{
    if (mMainFile->isOpen())
    {
        mMainFile->close();
    }
    const QFileInfoList files = ListLogFiles();
    mReading = true;
    mEventList.clear();
    // Only the newest numbered file and the main file, in that order.
    int counter = files.size() - 1;
    for (const QFileInfo& file : files)
    {
        if (counter <= 1)
        {
            ReadLogFile(file.absoluteFilePath());
        }
        --counter;
    }
    const int count = mEventList.size();
    mWrittenIndex = count;
    if (mNextSequenceNumber > count)
    {
        mNextSequenceNumber = count;
    }
    for (int index = 0; index < count; ++index)
    {
        mEventList[index].mSequenceNumber = index - count;
    }
    OpenMainFileForWriting();
    mReading = false;
}

void cFileEventLogger::ReadLogFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec(LOG_CODEC);
    while (!stream.atEnd())
    {
        sTraceEvent event;
        event.mLevel = 0;
        event.mValue = 0;
        stream >> event;
        InsertEventToList(event);
    }
}

bool cFileEventLogger::OpenMainFileForWriting()
{
    if (!mMainFile->open(QIODevice::ReadWrite | QIODevice::Text))
    {
        TRACE_ERROR("Failed to open log file: %s\n%s", qPrintable(mMainFile->errorString()),
                    qPrintable(MainFilePath()));
        return false;
    }
    mMainFile->seek(mMainFile->size());
    return true;
}

void cFileEventLogger::Flush()
{
    if (mReading || !mMainFile || !mMainFile->isOpen())
    {
        return;
    }
    QTextStream stream(mMainFile);
    stream.setCodec(LOG_CODEC);
    bool rotated = false;
    for (; mWrittenIndex < mEventList.size(); ++mWrittenIndex)
    {
        stream << mEventList.at(mWrittenIndex);
        if (mWrittenIndex % ROTATION_CHECK_INTERVAL == 0 && Rotate())
        {
            rotated = true;
            if (!mMainFile->open(QIODevice::ReadWrite | QIODevice::Text))
            {
                TRACE_ERROR("Failed to open log file");
                ++mWrittenIndex;
                break;
            }
            mMainFile->seek(mMainFile->size());
            stream.setDevice(mMainFile);
        }
    }
    mPending = false;
    if (rotated)
    {
        ReopenMainLogFile();
    }
    if (mMainFile->isOpen())
    {
        mMainFile->flush();
    }
}

void cFileEventLogger::ReopenMainLogFile()
{
    if (mMainFile->isOpen())
    {
        mMainFile->close();
    }
    OpenMainFileForWriting();
}

void cFileEventLogger::timerEvent(QTimerEvent*)
{
    if (!mPending)
    {
        return;
    }
    Flush();
    if (Rotate())
    {
        ReopenMainLogFile();
    }
}

void cFileEventLogger::InsertEventToList(const sTraceEvent& event)
{
    if (mEventList.size() >= MAX_RECENT_ENTRY_AMOUNT)
    {
        // The oldest event leaves memory: it must be on disk first.
        if (mWrittenIndex == 0 && !mReading)
        {
            Flush();
        }
        if (mWrittenIndex != 0)
        {
            --mWrittenIndex;
        }
    }
    cBaseEventLogger::InsertEventToList(event);
}

void cFileEventLogger::ReleaseFile()
{
    if (mReleased || !mMainFile)
    {
        return;
    }
    if (mTimerId != 0)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
    if (mPending)
    {
        Flush();
        Rotate();
    }
    mMainFile->close();
    mReleased = true;
}

void cFileEventLogger::PublicReleaseFiles()
{
    // Waiting for a queued call on the logger's own thread, or on a thread that
    // no longer runs, would never end.
    if (QThread::currentThread() == thread() || !thread() || !thread()->isRunning())
    {
        ReleaseFile();
        return;
    }
    emit RequestingReleaseFiles();
    QElapsedTimer timer;
    timer.start();
    while (!mReleased && !timer.hasExpired(RELEASE_WAIT_MS))
    {
        Wait(1);
    }
    if (!mReleased)
    {
        TRACE_DEBUG("Event log files were not released in time");
    }
}

void cFileEventLogger::CleanUpDumpFiles()
{
    const QStringList dumps = mLogFolder.entryList(QStringList(QStringLiteral("*.dmp")), QDir::Files, QDir::Unsorted);
    int removed = 0;
    for (const QString& dump : dumps)
    {
        if (mLogFolder.remove(dump))
        {
            ++removed;
        }
    }
    if (removed > 0)
    {
        TRACE_DIAGNOSTIC("Removed %d dump files from %s", removed, qPrintable(mLogFolder.path()));
    }
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    if (mMainFile->isOpen())
    {
        mMainFile->close();
    }
    for (const QFileInfo& file : ListLogFiles())
    {
        QFile::remove(file.absoluteFilePath());
    }
    CleanUpDumpFiles();
    ClearEventList();
    emit EventLogsCleared();
    ReadLogFiles();
}

void cFileEventLogger::CopyEventLogsSlot()
{
    if (mPending)
    {
        Flush();
    }
    QString error;
    if (!CopyDirectoryTree(mLogFolder.absolutePath(), mExportFolder.absolutePath(), error))
    {
        TRACE_ERROR("%s", qPrintable(error));
    }
    CleanUpDumpFiles();
    emit EventLogsCopied();
}

bool cFileEventLogger::CopyDirectoryTree(const QString& source, const QString& destination, QString& error)
{
    const QDir sourceFolder(source);
    for (const QString& name : sourceFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        if (!CopyDirectoryTree(source + QDir::separator() + name, destination + QDir::separator() + name, error))
        {
            return false;
        }
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination))
    {
        error = QStringLiteral("Failed to create directory '%1'").arg(destination);
        return false;
    }
    for (const QFileInfo& file : sourceFolder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
    {
        const QString target = destination + QDir::separator() + file.fileName();
        QFile input(file.absoluteFilePath());
        if (!input.copy(target))
        {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3")
                        .arg(file.absoluteFilePath(), target, input.errorString());
            return false;
        }
    }
    return true;
}

void cFileEventLogger::ArchiveEventLogsSlot(QString path)
{
    QDir exportParent = mExportFolder;
    exportParent.cdUp();
    // A stale archive must not pass for a new one.
    QFile::remove(path);
    const bool packed = cArchiveManager::ArchiveDirectory(exportParent.absolutePath(), path,
                                                          cArchiveManager::COMPRESSION_GZIP, nullptr);
    // The folder is removed with everything in it, so only ever the one the
    // program made for exports.
    const QString ownExportParent = QDir(cFileLocations::EventExportParentDirectory()).absolutePath();
    if (QDir::cleanPath(exportParent.absolutePath()) != QDir::cleanPath(ownExportParent))
    {
        TRACE_ERROR("Not removing %s: it is not the export directory", qPrintable(exportParent.absolutePath()));
    }
    else if (!exportParent.removeRecursively())
    {
        TRACE_ERROR("Failed to remove export directory");
    }
    emit EventLogsArchived(packed);
}

void cFileEventLogger::RequestTransferEventLogsSlot(UWORD connectionId, UWORD destinationHandle)
{
    const QDir folder(cFileLocations::EventExportDirectory());
    QStringList paths;
    if (folder.exists())
    {
        for (const QString& name : folder.entryList(
                 QStringList(QStringLiteral("*")), QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Unsorted))
        {
            paths.append(folder.absolutePath() + QDir::separator() + name);
        }
    }
    emit RequestFileTransfer(paths, connectionId, destinationHandle);
}
