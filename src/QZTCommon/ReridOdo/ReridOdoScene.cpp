#include "QZTCommon/ReridOdo/ReridOdoScene.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>

#include <cstring>
#include <vector>

namespace
{
struct sSpan
{
    UBYTE* mBytes;
    size_t mSize;
};

template <typename tField> sSpan Span(tField& field)
{
    return {reinterpret_cast<UBYTE*>(&field), sizeof(field)};
}

// The filter's sections in message order: inputs, mixes, FX units, FX sends,
// FX returns, DCAs, other settings, mixer configuration.
std::vector<sSpan> PartSpans(cReridOdoSceneSafesOrRecallFilter& filter, int part)
{
    switch (part)
    {
    case 0:
        return {Span(filter.mInput)};
    case 1:
        return {Span(filter.mMix)};
    case 2:
        return {Span(filter.mFX)};
    case 3:
        return {Span(filter.mFXSend)};
    case 4:
        return {Span(filter.mFXReturn)};
    case 5:
        return {Span(filter.mDCA)};
    case 6:
        return {Span(filter.mOther),   Span(filter.mLocalIO),       Span(filter.mQSnakeIO),
                Span(filter.mPortBIO), Span(filter.mIPControllers), Span(filter.mDynamicsProcessors)};
    case 7:
        return {Span(filter.mMixerConfiguration)};
    default:
        return {};
    }
}

size_t PartSize(const std::vector<sSpan>& spans)
{
    size_t size = 0;
    for (const sSpan& span : spans)
    {
        size += span.mSize;
    }
    return size;
}
} // namespace

// The filter is plain flag bytes; clearing them in place spares a copy of
// the whole record on every scene load.
void cReridOdoScene::Reset()
{
    cScene::Reset();
    const sMixerConfigurationSettings configuration = mRecallFilter.mMixerConfiguration;
    std::memset(static_cast<void*>(&mRecallFilter), 0, sizeof(mRecallFilter));
    mRecallFilter.mMixerConfiguration = configuration;
}

void cReridOdoScene::CopyFrom(const cReridOdoScene& other)
{
    GetHeader() = other.GetHeader();
    GetData().Copy(other.GetData());
    mRecallFilter = other.mRecallFilter;
}

void cReridOdoScene::StoreRecallFilters(QIODevice& device)
{
    device.write(reinterpret_cast<const char*>(&mRecallFilter), qint64(sizeof(mRecallFilter)));
}

bool cReridOdoScene::RestoreRecallFilters(QIODevice& device)
{
    if (device.read(reinterpret_cast<char*>(&mRecallFilter), qint64(sizeof(mRecallFilter))) !=
        qint64(sizeof(mRecallFilter)))
    {
        TRACE_ERROR("Scene recall filter short");
        mRecallFilter.Clear();
        return false;
    }
    return true;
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
    const std::vector<sSpan> spans = PartSpans(const_cast<cReridOdoSceneSafesOrRecallFilter&>(filter), part);
    message.SetLength(UWORD(PartSize(spans)));
    size_t offset = 0;
    for (const sSpan& span : spans)
    {
        std::memcpy(message.GetData() + offset, span.mBytes, span.mSize);
        offset += span.mSize;
    }
}

bool cReridOdoScene::UnpackFilterPartMessage(cReridOdoSceneSafesOrRecallFilter& filter, int part,
                                             const cTVNetMessage& message)
{
    const std::vector<sSpan> spans = PartSpans(filter, part);
    if (spans.empty() || message.GetLength() != PartSize(spans))
    {
        TRACE_ERROR("Recall filter part %d of %d bytes refused", part, int(message.GetLength()));
        return false;
    }
    size_t offset = 0;
    for (const sSpan& span : spans)
    {
        std::memcpy(span.mBytes, message.GetData() + offset, span.mSize);
        offset += span.mSize;
    }
    return true;
}
