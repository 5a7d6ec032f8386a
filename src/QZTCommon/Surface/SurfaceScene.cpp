#include "QZTCommon/Surface/SurfaceScene.h"

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

void cSurfaceScene::StoreRecallFilters(QIODevice& device)
{
    device << mRecallFilter;
}

bool cSurfaceScene::RestoreRecallFilters(QIODevice& device)
{
    return device >> mRecallFilter;
}
