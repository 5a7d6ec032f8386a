#include "QZTCommon/Scene.h"

void cScene::Reset()
{
    mHeader.Reset();
    mData.Reset();
}
