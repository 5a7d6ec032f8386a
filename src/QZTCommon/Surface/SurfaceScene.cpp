#include "QZTCommon/Surface/SurfaceScene.h"

#include "TVNet/Core/TVNetMessage.h"

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

void cSurfaceScene::CopyFrom(const cSurfaceScene& other)
{
    GetHeader() = other.GetHeader();
    GetData().Copy(other.GetData());
    mRecallFilter = other.mRecallFilter;
}

void cSurfaceScene::StoreRecallFilters(QIODevice& device)
{
    device << mRecallFilter;
}

bool cSurfaceScene::RestoreRecallFilters(QIODevice& device)
{
    return device >> mRecallFilter;
}

void cSurfaceScene::CreateRecallFilterPartMessage(int, cTVNetMessage& message) const
{
    message.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    int offset = 0;
    mRecallFilter.AddSceneSafesOrRecallFilterToTVNetMessage(message, offset);
}

bool cSurfaceScene::UnpackRecallFilterPartMessage(int, const cTVNetMessage& message)
{
    int offset = 0;
    return mRecallFilter.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
}
