#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "QZTCommon/ArchiveManager.h"
#include "TVNet/Core/Trace.h"

#include <QFile>

cSceneCompressionHelper::cSceneCompressionHelper()
{
    // Queued even from the owning thread, so that an abort is handled after
    // the compressions requested before it.
    connect(this, &cSceneCompressionHelper::CompressScene, this, &cSceneCompressionHelper::PerformSceneCompression,
            Qt::QueuedConnection);
    connect(this, &cSceneCompressionHelper::AbortSceneCompression, this,
            &cSceneCompressionHelper::SceneCompressionAborted, Qt::QueuedConnection);
}

void cSceneCompressionHelper::PrepareToCompressScenes()
{
    mHandledCount = 0;
}

void cSceneCompressionHelper::RequestCompressScene(QString fileName)
{
    emit CompressScene(fileName);
}

void cSceneCompressionHelper::AbortCompressingScenes()
{
    emit AbortSceneCompression();
}

bool cSceneCompressionHelper::AreAllScenesCompressed() const
{
    return mHandledCount == ALL_SCENES;
}

void cSceneCompressionHelper::PerformSceneCompression(QString FileName)
{
    if (!QFile::exists(FileName))
    {
        TRACE_ERROR("File not found: %s", qPrintable(FileName));
    }
    else if (cArchiveManager::ArchiveFile(FileName, cArchiveManager::COMPRESSION_GZIP))
    {
        QFile::remove(FileName);
    }
    else
    {
        // The plain file still belongs to the show, unpacked.
        TRACE_ERROR("Could not compress scene file %s, keeping it unpacked", qPrintable(FileName));
    }
    ++mHandledCount;
}

void cSceneCompressionHelper::SceneCompressionAborted()
{
    mHandledCount = ALL_SCENES;
}
