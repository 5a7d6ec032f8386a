#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cPortBPlusManager;
class cPreferencesManager;
class cSurfaceRoleManager;
class cSurfaceSceneSafesOrRecallFilter;

// What the surface scene manager needs of the surface root: where the filters
// of a recall or an update go, preview mode, the end of a recall, and the
// objects it asks. The getters give null for what does not exist yet.
class cSurfaceSceneRoot
{
public:
    virtual ~cSurfaceSceneRoot() = default;

    virtual void SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter& filter, UBYTE roleIndex, bool rtaSafe) = 0;
    virtual void SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter) = 0;
    virtual void SetScenePreviewMode(bool preview) = 0;
    virtual void SceneRecalled() = 0;

    virtual cPortBPlusManager* GetPortBPlusManager() const = 0;
    virtual cSurfaceRoleManager* GetRoleManager() const = 0;
    virtual cPreferencesManager* GetPreferencesManager() const = 0;
};
