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
    CreateFilterPartMessage(mRecallFilter, part, message);
}

bool cReridOdoScene::UnpackRecallFilterPartMessage(int part, const cTVNetMessage& message)
{
    return UnpackFilterPartMessage(mRecallFilter, part, message);
}

void cReridOdoScene::CreateFilterPartMessage(const cReridOdoSceneSafesOrRecallFilter& filter, int part,
                                             cTVNetMessage& message)
{
    if (part < 0 || part >= NUMBER_OF_FILTER_PARTS)
    {
        TRACE_ERROR("Unhandled Recall Filter Index %d", part);
        message.SetLength(0);
        return;
    }
    filter.AddSectionToTVNetMessage(cReridOdoSceneSafesOrRecallFilter::eMessageSection(part), message);
}

bool cReridOdoScene::UnpackFilterPartMessage(cReridOdoSceneSafesOrRecallFilter& filter, int part,
                                             const cTVNetMessage& message)
{
    if (part < 0 || part >= NUMBER_OF_FILTER_PARTS)
    {
        TRACE_ERROR("Unhandled Recall Filter Index %d", part);
        return false;
    }
    const auto section = cReridOdoSceneSafesOrRecallFilter::eMessageSection(part);
    if (message.GetLength() != cReridOdoSceneSafesOrRecallFilter::GetMessageLength(section))
    {
        TRACE_ERROR("Recall filter part %d of %d bytes refused", part, int(message.GetLength()));
        return false;
    }
    return filter.GetSectionFromTVNetMessage(section, message, 0);
}
