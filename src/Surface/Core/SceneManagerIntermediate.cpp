#include "Surface/Core/SceneManagerIntermediate.h"

#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "TVNet/Core/Trace.h"

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager&)
    : mReridOdoData(std::make_unique<cReridOdoSceneManagerIntermediateData>(
          this, "ReridOdo Scene Manager Intermediate Data", "", "ReridOdo Scene Manager")),
      mSurfaceData(std::make_unique<cSurfaceSceneManagerIntermediateData>(
          this, "Surface Scene Manager Intermediate Data", "", "Surface Scene Manager"))
{
}

cSceneManagerIntermediate::~cSceneManagerIntermediate() = default;

cSceneManagerIntermediateData& cSceneManagerIntermediate::GetData(int index)
{
    if (index < 0 || index >= NUMBER_OF_DATA_OBJECTS)
    {
        TRACE_ERROR("Invalid scene manager intermediate data %d", index);
        return *mReridOdoData;
    }
    return index == RERIDODO_SCENE_DATA ? static_cast<cSceneManagerIntermediateData&>(*mReridOdoData) : *mSurfaceData;
}
