#include "Surface/Core/SceneManagerIntermediate.h"

#include "TVNet/Core/Trace.h"

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager&) {}

cSceneManagerIntermediateData& cSceneManagerIntermediate::GetData(int index)
{
    if (index < 0 || index >= NUMBER_OF_DATA_OBJECTS)
    {
        TRACE_ERROR("Invalid scene manager intermediate data %d", index);
        return mData[0];
    }
    return mData[index];
}
