#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include "QZTCommon/QZTSceneStorageManager.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "Surface/Core/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"
#include "TVNet/Core/Trace.h"

#include <QFile>

cSceneArchiverRestorer::cSceneArchiverRestorer(eSceneDataTarget target, cSceneManagerIntermediate& manager,
                                               cSceneCompressionHelper& compressionHelper)
    : mTarget(target), mManager(manager), mCompressionHelper(compressionHelper)
{
    if (target == RERIDODO_SCENE_DATA)
    {
        mLoadedScene = std::make_unique<cReridOdoScene>();
    }
    else
    {
        mLoadedScene = std::make_unique<cSurfaceScene>();
    }
}

cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    Detach();
}

void cSceneArchiverRestorer::Detach()
{
    if (mManager.GetSceneArchiverRestorer(mTarget) == this)
    {
        mManager.SetSceneArchiverRestorer(mTarget, nullptr);
    }
}

QString cSceneArchiverRestorer::GetSceneFileName(UWORD scene) const
{
    if (scene == CURRENT_SETTINGS)
    {
        return mFolder.filePath(QStringLiteral("CurrentSettings.dat"));
    }
    return mFolder.filePath(QStringLiteral("Scene %1.dat").arg(int(scene) + 1));
}

void cSceneArchiverRestorer::PostGetScene(UWORD scene)
{
    if (mTarget == RERIDODO_SCENE_DATA)
    {
        mManager.PostGetReridOdoScene(scene);
    }
    else
    {
        mManager.PostGetSurfaceScene(scene);
    }
}

void cSceneArchiverRestorer::Archive(const QDir& folder)
{
    mFolder = folder;
    mFinished = false;
    mManager.SetSceneArchiverRestorer(mTarget, this);
    mGetCounter = CURRENT_SETTINGS;
    mCompressionHelper.PrepareToCompressScenes();
    PostGetScene(mGetCounter);
}

void cSceneArchiverRestorer::GetSceneSuccessful(cScene& scene)
{
    const UWORD received = mGetCounter;
    mGetCounter = received == CURRENT_SETTINGS ? 0 : UWORD(received + 1);
    if (mGetCounter != END_OF_SCENES)
    {
        PostGetScene(mGetCounter);
    }
    const QString file = GetSceneFileName(received);
    if (SaveScene(file, scene))
    {
        mCompressionHelper.RequestCompressScene(file);
    }
    if (mGetCounter == END_OF_SCENES)
    {
        Detach();
        mFinished = true;
    }
}

void cSceneArchiverRestorer::GetSceneFailed()
{
    TRACE_ERROR("GetScenesFailed");
    Detach();
    mFinished = true;
    mCompressionHelper.AbortCompressingScenes();
}

bool cSceneArchiverRestorer::SaveScene(const QString& file, cScene& scene)
{
    if (!mFolder.mkpath(QStringLiteral(".")))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(mFolder.path()));
        return false;
    }
    // The folder is the show's staging area, packed into the show's archive
    // afterwards; the archive is what replaces the user's earlier show, so
    // the 501 files here are written plainly, without a flush each.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file));
        return false;
    }
    out << scene;
    out.close();
    if (out.error() != QFileDevice::NoError)
    {
        TRACE_ERROR("Could not write file %s", qPrintable(file));
        return false;
    }
    return true;
}

bool cSceneArchiverRestorer::LoadScene(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
    {
        mLoadedScene->Reset();
        return false;
    }
    return cQZTSceneStorageManager::LoadScene(in, *mLoadedScene);
}

void cSceneArchiverRestorer::SetScene()
{
    if (mTarget == RERIDODO_SCENE_DATA)
    {
        mManager.GetReridOdoData().SetReridOdoScene(mSetCounter, static_cast<cReridOdoScene&>(*mLoadedScene));
    }
    else
    {
        mManager.GetSurfaceData().SetSurfaceScene(mSetCounter, static_cast<cSurfaceScene&>(*mLoadedScene));
    }
}

void cSceneArchiverRestorer::Restore(const QDir& folder)
{
    mFolder = folder;
    mFinished = false;
    mManager.SetSceneArchiverRestorer(mTarget, this);
    mSetCounter = 0;
    mLoadCounter = 0;
    LoadScene(GetSceneFileName(0));
    SetScene();
    mLoadCounter = 1;
    LoadScene(GetSceneFileName(mLoadCounter));
}

void cSceneArchiverRestorer::RestoreCurrentSettings()
{
    mSetCounter = CURRENT_SETTINGS;
    LoadScene(GetSceneFileName(CURRENT_SETTINGS));
    SetScene();
}

void cSceneArchiverRestorer::SetSceneSuccessful()
{
    if (mFinished)
    {
        return;
    }
    if (mSetCounter == CURRENT_SETTINGS)
    {
        Detach();
        mFinished = true;
        return;
    }
    if (mSetCounter < END_OF_SCENES)
    {
        ++mSetCounter;
    }
    if (mSetCounter == END_OF_SCENES)
    {
        RestoreCurrentSettings();
        return;
    }
    if (mSetCounter > END_OF_SCENES)
    {
        return;
    }
    SetScene();
    ++mLoadCounter;
    if (mLoadCounter < END_OF_SCENES)
    {
        LoadScene(GetSceneFileName(mLoadCounter));
    }
}

void cSceneArchiverRestorer::SetSceneFailed()
{
    TRACE_ERROR("Set Scenes Failed");
    Detach();
    mFinished = true;
}
