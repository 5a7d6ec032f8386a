#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

void cSceneCompressionHelper::RequestCompressScene(const QString& file)
{
    mPending.append(file);
}

void cSceneCompressionHelper::AbortSceneCompression()
{
    mPending.clear();
    ++mAborts;
}
