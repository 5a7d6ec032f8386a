#pragma once

#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The surface's scene safes.
//
// Not finished: it registers and holds the global safes filter; the safes, their
// links and their storage come with the scenes.
class cSurfaceSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceSceneSafeManager() override;

    void CreateAssignments() {}

    const cSurfaceSceneSafesOrRecallFilter& GetGlobalSafesFilter() const { return mGlobalSafesFilter; }
    bool GetRackFlag() const { return mRackFlag; }

private:
    cSurfaceSceneSafesOrRecallFilter mGlobalSafesFilter;
    bool mRackFlag = false;
};
