#include "Surface/Core/SurfaceUserIdentification.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Surface/Core/Surface.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurface* surface, cNonVolatileStorageManager* storage,
                                                       const char* profileManagerPath)
    : cUserIdentification(OBJECT_NAME, profileManagerPath, NUMBER_OF_PARAMETERS), mSurface(surface)
{
    if (mSurface)
    {
        mSurface->SetSurfaceLock(true);
    }
    if (storage)
    {
        mFirstSentinel = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mStoredUserID = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mSecondSentinel = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        if (!storage->AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL,
                                          OBJECT_NAME))
        {
            *mFirstSentinel = FIRST_SENTINEL;
            *mSecondSentinel = SECOND_SENTINEL;
        }
    }
    else
    {
        mFirstSentinel = &mUnstoredBlock[0];
        mStoredUserID = &mUnstoredBlock[1];
        mSecondSentinel = &mUnstoredBlock[2];
    }
    // The surface always starts with the administrator as its saved user.
    *mStoredUserID = 0;
    QueueLinkCommand(SCENE_MANAGER_NAME, PARAMETER_BASE, GetName(), SCENE_RECALL_PARAMETER, false, false, true);
}

UWORD cSurfaceUserIdentification::LoadSavedUserID()
{
    return *mStoredUserID;
}

void cSurfaceUserIdentification::SaveUserID(UWORD id)
{
    *mStoredUserID = id;
}

void cSurfaceUserIdentification::UserIDChanged(UWORD id, bool sameUser)
{
    const cUserProfile& profile = GetProfile(id);
    if (!sameUser && profile.GetLoginScene() != cUserProfile::NO_LOGIN_SCENE)
    {
        SendSceneRecallMessage(profile.GetLoginScene());
    }
    TRACE_HISTORY("%s logged in", profile.GetNameText());
    if (mSurface)
    {
        mSurface->UserChanged();
    }
}

void cSurfaceUserIdentification::UserValidityChanged(bool valid)
{
    if (mSurface)
    {
        mSurface->SetSurfaceLock(!valid);
    }
}

void cSurfaceUserIdentification::SendSceneRecallMessage(UWORD scene)
{
    cTVNetMessage message(3);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUBYTE(0, 2);
    InformParameter(message, SCENE_RECALL_PARAMETER);
}
