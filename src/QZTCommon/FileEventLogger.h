#pragma once

#include "QZTCommon/BaseEventLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>
#include <atomic>

class QFile;
class QTextStream;

// The program's event logger: keeps its events in a main log file, rotated
// into numbered files as it grows, reads the newest files back at start and
// serves the requests to remove, copy, pack and list the logs. Everything but
// PublicReleaseFiles runs on the logger's thread.
class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT

public:
    static constexpr qint64 MAX_MAIN_FILE_SIZE = 25000;
    static constexpr short MAX_NUMBERED_FILES = 10;
    static constexpr int ROTATION_CHECK_INTERVAL = 10;
    // How long another thread waits for the files to be released.
    static constexpr int RELEASE_WAIT_MS = 10000;

    cFileEventLogger(QDir logFolder, QString fileName, QDir exportFolder);
    ~cFileEventLogger() override;

    bool Rotate();
    QString RotateFile(short depth, short maximum);
    QFileInfoList ListLogFiles() const;
    void ReadLogFiles();
    void Flush();
    void ReopenMainLogFile();
    void CleanUpDumpFiles();
    // Closes the files for good; from any thread, returning once they are
    // closed or the wait is over.
    void PublicReleaseFiles();

    QString MainFilePath() const { return mMainFileInfo.absoluteFilePath(); }

signals:
    void RequestingReleaseFiles();

public slots:
    void ReleaseFile();
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyEventLogsSlot() override;
    void ArchiveEventLogsSlot(QString path) override;
    void RequestTransferEventLogsSlot(UWORD connectionId, UWORD destinationHandle) override;

protected:
    void InitOnThread() override;
    void InsertEventToList(const sTraceEvent& event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void ReadLogFile(const QString& path);
    bool OpenMainFileForWriting();
    static bool CopyDirectoryTree(const QString& source, const QString& destination, QString& error);

    QDir mLogFolder;
    QString mFileName;
    QDir mExportFolder;
    QFileInfo mMainFileInfo;
    QFile* mMainFile = nullptr;
    int mWrittenIndex = 0;
    std::atomic<bool> mReleased{false};
    bool mReading = false;
};
