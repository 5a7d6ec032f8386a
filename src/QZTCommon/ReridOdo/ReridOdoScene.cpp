#include "QZTCommon/ReridOdo/ReridOdoScene.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

void cReridOdoScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

void cReridOdoScene::CopyFrom(const cReridOdoScene& other)
{
    GetHeader() = other.GetHeader();
    GetData().Copy(other.GetData());
    mRecallFilter = other.mRecallFilter;
}

void cReridOdoScene::StoreRecallFilters(QIODevice& device)
{
    mRecallFilter.WriteToDevice(device);
}

bool cReridOdoScene::RestoreRecallFilters(QIODevice& device)
{
    return mRecallFilter.ReadFromDevice(device);
}

void cReridOdoScene::CreateRecallFilterPartMessage(int part, cTVNetMessage& message) const
{
    if (part < 0 || part >= GetNumberOfRecallFilterParts())
    {
        TRACE_ERROR("Unhandled Recall Filter Index %d", part);
        message.SetLength(0);
        return;
    }
    mRecallFilter.AddSectionToTVNetMessage(cReridOdoSceneSafesOrRecallFilter::eMessageSection(part), message);
}

bool cReridOdoScene::UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message)
{
    if (part < 0 || part >= GetNumberOfRecallFilterParts())
    {
        TRACE_ERROR("Unhandled Recall Filter Index %d", part);
        return false;
    }
    return mRecallFilter.GetSectionFromTVNetMessage(cReridOdoSceneSafesOrRecallFilter::eMessageSection(part), message,
                                                    0);
}
