#pragma once

#include "QZTCommon/SceneManager.h"

class cTVNetMessage;

// Which scene client calls its owner.
enum eSceneDataTarget
{
    RERIDODO_SCENE_DATA = 0,
    SURFACE_SCENE_DATA = 1
};

// How a scene client reports to its owner. Calls come on the dispatcher
// thread; the owner may issue its next request from inside them.
class cSceneManagerIntermediateDataParent
{
public:
    virtual void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneRecalled(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneStored(eSceneDataTarget target, UWORD scene) = 0;
    virtual void SceneReceived(eSceneDataTarget target) = 0;
    virtual void GetSceneFailed(eSceneDataTarget target) = 0;
    virtual void SceneSet(eSceneDataTarget target) = 0;
    virtual void SetSceneFailed(eSceneDataTarget target) = 0;
    virtual void ScenesUpdated(eSceneDataTarget target) = 0;
    virtual void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene, long long time, bool flag,
                                                bool embedded) = 0;
    virtual void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) = 0;
    virtual void GotAllHeaders(eSceneDataTarget target) = 0;
    virtual void GotSurfaceUndoBackupInfo(cTVNetMessage&) {}
    virtual void UndoSceneStoreDone(cTVNetMessage&) {}
    virtual void AddingObjectBusyStatusChanged(eSceneDataTarget, unsigned int) {}
    virtual void PreviewModeStatusChanged(eSceneDataTarget target, bool on) = 0;
    virtual void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) = 0;
    virtual void ReridOdoCopyFilterStarted() {}
    virtual void ReridOdoCopyFilterProgressUpdated(UBYTE) {}
    virtual void ReridOdoCopyFilterComplete() {}
    virtual void SurfaceCopyFilterStarted() {}
    virtual void SurfaceCopyFilterProgressUpdated(UBYTE) {}
    virtual void SurfaceCopyFilterComplete() {}
    virtual void SurfaceRemoveUndoIndicator() {}
    // 500 or more: no scene is active.
    virtual UWORD GetActiveSceneNumber() = 0;
    virtual void PowerUpSceneChanged() {}

protected:
    ~cSceneManagerIntermediateDataParent() = default;
};
