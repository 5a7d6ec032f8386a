#pragma once

#include "QZTCommon/SceneHeader.h"
#include "QZTCommon/SceneManager.h"
#include "TVNet/Core/SeekObject.h"

#include <deque>
#include <string>

// A copy of the headers of the rack's 500 scenes, for users that need only
// the names. It fetches them one by one once the rack's scene manager is
// found, then refreshes each header the rack reports changed.
class cMixRackSceneHeaderGetter : public cSeekObject
{
public:
    static constexpr int NUMBER_OF_SCENES = cSceneManager::NUMBER_OF_USER_SCENES;
    static constexpr const char* SCENE_MANAGER_NAME = "ReridOdo Scene Manager";
    static constexpr UWORD HEADER_DOWNLOAD = cSceneManager::REQUEST_SCENE_HEADER;
    static constexpr UWORD SCENE_HEADER_CHANGED = PARAMETER_BASE + 0;
    static constexpr UWORD MANAGER_HEADER_CHANGED_PARAMETER = cSceneManager::SCENE_HEADER_CHANGED;

    cMixRackSceneHeaderGetter(const char* name, const char* namePrefix);
    ~cMixRackSceneHeaderGetter() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // Null for a number that is not a scene of the list.
    const cSceneHeader* GetSceneHeader(UWORD scene) const;
    void RequestSceneHeader(UWORD scene);
    void StoreSceneHeader(const cTVNetMessage& message);
    void SceneHeaderChanged(const cTVNetMessage& message);

    const std::string& GetNamePrefix() const { return mNamePrefix; }
    int GetHeadersFetched() const { return mHeadersFetched; }

private:
    std::string mNamePrefix;
    cSceneHeader mSceneHeaders[NUMBER_OF_SCENES];
    bool mSeeking = true;
    UWORD mSceneManagerConnection = INVALID_CONNECTION_ID;
    UWORD mSceneManagerHandle = INVALID_HANDLE;
    UWORD mHeadersFetched = 0;
    std::deque<UWORD> mHeadersToRefresh;
};
