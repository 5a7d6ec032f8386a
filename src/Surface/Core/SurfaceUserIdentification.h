#pragma once

#include "QZTCommon/Users/UserIdentification.h"

class cSurface;
class cNonVolatileStorageManager;

// "Surface User Identification": the surface's logged-in user. The surface
// stays locked until a valid user logs in; a new user's login scene is
// recalled through the surface scene manager.
class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr const char* OBJECT_NAME = "Surface User Identification";
    static constexpr const char* SCENE_MANAGER_NAME = "Surface Scene Manager";

    cSurfaceUserIdentification(cSurface* surface, cNonVolatileStorageManager* storage, const char* profileManagerPath);

    void SendSceneRecallMessage(UWORD scene);

protected:
    UWORD LoadSavedUserID() override;
    void SaveUserID(UWORD id) override;
    void UserIDChanged(UWORD id, bool sameUser) override;
    void UserValidityChanged(bool valid) override;

private:
    static constexpr UWORD FIRST_SENTINEL = 0xF21E;
    static constexpr UWORD SECOND_SENTINEL = 0xEFE0;

    cSurface* mSurface;
    UWORD* mFirstSentinel = nullptr;
    UWORD* mStoredUserID = nullptr;
    UWORD* mSecondSentinel = nullptr;
    // Without a storage manager the id lives here and is lost at a restart.
    UWORD mUnstoredBlock[3] = {};
};
