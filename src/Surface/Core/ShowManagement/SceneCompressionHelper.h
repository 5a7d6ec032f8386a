#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>
#include <QString>
#include <atomic>

// Packs each stored scene file of a show into a gzip archive of its own beside
// it, one file per event of the thread that owns the helper, in the order of
// the requests; the requests may come from any thread. Whoever stores the
// show polls AreAllScenesCompressed to know when the scenes are done.
class cSceneCompressionHelper : public QObject
{
    Q_OBJECT

public:
    // A whole side: scenes 1 to 500 and the current settings.
    static constexpr UWORD ALL_SCENES = 501;

    cSceneCompressionHelper();

    void PrepareToCompressScenes();
    void RequestCompressScene(QString fileName);
    // Ends the run once the requests already made have been handled.
    void AbortCompressingScenes();
    bool AreAllScenesCompressed() const;
    UWORD GetHandledCount() const { return mHandledCount; }

signals:
    void CompressScene(QString FileName);
    void AbortSceneCompression();

public slots:
    void PerformSceneCompression(QString FileName);
    void SceneCompressionAborted();

private:
    // Written by the owning thread only, read by the poll from any thread.
    std::atomic<UWORD> mHandledCount{0};
};
