#include "Surface/Core/QZTSurfaceSceneManager.h"

#include "Surface/Core/Surface.h"
#include "TVNet/Core/Trace.h"

cQZTSurfaceSceneManager::cQZTSurfaceSceneManager(const char* name, cSurface* surface,
                                                 cSceneStorageManagerBase* storageManager)
    : cSceneManager(name, storageManager, CACHE_SIZE), mSurface(surface)
{
}

void cQZTSurfaceSceneManager::AddSceneObject(const char* name)
{
    const QByteArray objectName(name);
    if (objectName.isEmpty() || objectName.size() > cSceneData::MAX_NAME_LENGTH)
    {
        TRACE_ERROR("Surface scene object name of %d bytes", int(objectName.size()));
        return;
    }
    mSceneObjects.push_back(objectName);
}

void cQZTSurfaceSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& entry)
{
    for (const QByteArray& name : mSceneObjects)
    {
        sSceneObjectInfo object = entry;
        qstrncpy(object.mObjectName, name.constData(), sizeof(object.mObjectName));
        AddObjectToScene(object);
    }
}

void cQZTSurfaceSceneManager::SetRecallFilters(UBYTE role)
{
    if (mSurface)
    {
        mSurface->SetRecallFiltersAndRoleID(mScene.GetRecallFilter(), role, false);
    }
}

void cQZTSurfaceSceneManager::LoadMemoryScene(UWORD scene)
{
    if (scene == UPDATE_SCENE)
    {
        mScene.CopyFrom(mUpdateScene);
        return;
    }
    cSceneManager::LoadMemoryScene(scene);
}

void cQZTSurfaceSceneManager::CopymSceneToUpdateScene()
{
    mUpdateScene.CopyFrom(mScene);
}
