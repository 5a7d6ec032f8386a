#pragma once

#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <QDir>
#include <QString>
#include <memory>

class cScene;
class cSceneCompressionHelper;
class cSceneManagerIntermediate;

// Fetches all scenes of one target from its scene manager into a show's folder,
// or sets them back from there, one scene at a time through the surface scene
// manager's archive hook: the current settings and scenes 0 to 499 are fetched;
// scenes 0 to 499 and then the current settings are set.
class cSceneArchiverRestorer
{
public:
    static constexpr UWORD CURRENT_SETTINGS = 0xFFFE;
    static constexpr UWORD END_OF_SCENES = 500;

    cSceneArchiverRestorer(eSceneDataTarget target, cSceneManagerIntermediate& manager,
                           cSceneCompressionHelper& compressionHelper);
    ~cSceneArchiverRestorer();

    cSceneArchiverRestorer(const cSceneArchiverRestorer&) = delete;
    cSceneArchiverRestorer& operator=(const cSceneArchiverRestorer&) = delete;

    // Both start at once and go on through the manager's callbacks.
    void Archive(const QDir& folder);
    void Restore(const QDir& folder);

    QString GetSceneFileName(UWORD scene) const;
    bool SaveScene(const QString& file, cScene& scene);
    // A missing or unreadable file loads an empty scene.
    bool LoadScene(const QString& file);
    void SetScene();
    void RestoreCurrentSettings();

    void GetSceneSuccessful(cScene& scene);
    void GetSceneFailed();
    void SetSceneSuccessful();
    void SetSceneFailed();

    eSceneDataTarget GetTarget() const { return mTarget; }
    UWORD GetGetCounter() const { return mGetCounter; }
    UWORD GetSetCounter() const { return mSetCounter; }
    UWORD GetLoadCounter() const { return mLoadCounter; }
    bool IsFinished() const { return mFinished; }

private:
    void PostGetScene(UWORD scene);
    void Detach();

    eSceneDataTarget mTarget;
    cSceneManagerIntermediate& mManager;
    cSceneCompressionHelper& mCompressionHelper;
    QDir mFolder;
    UWORD mGetCounter = CURRENT_SETTINGS;
    UWORD mSetCounter = 0;
    UWORD mLoadCounter = 0;
    bool mFinished = false;
    // The scene loaded ahead of its turn to be set.
    std::unique_ptr<cScene> mLoadedScene;
};
