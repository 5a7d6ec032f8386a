#include "QZTCommon/SceneHeader.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

namespace
{
constexpr int NAME_OFFSET = 0;
constexpr int DESCRIPTION_OFFSET = 21;
constexpr int CROSS_FADE_OFFSET = 322;
constexpr int LOCKED_OFFSET = 324;
constexpr int HAS_DATA_OFFSET = 325;
constexpr int HAS_FILTERS_OFFSET = 326;
constexpr int HAS_EMBEDDED_RECALLS_OFFSET = 327;

void WriteField(cTVNetMessage& message, const QByteArray& text, int offset, int size)
{
    UBYTE* field = message.GetData() + offset;
    std::memset(field, 0, size_t(size));
    std::memcpy(field, text.constData(), size_t(text.size()));
}
} // namespace

QByteArray FieldText(const UBYTE* field, int size)
{
    const void* end = std::memchr(field, 0, size_t(size));
    return QByteArray(reinterpret_cast<const char*>(field), end ? int(static_cast<const UBYTE*>(end) - field) : size);
}

void cSceneHeader::Reset()
{
    *this = cSceneHeader();
}

void cSceneHeader::SetName(const QByteArray& name)
{
    mName = name.left(MAX_NAME_LENGTH);
}

void cSceneHeader::SetDescription(const QByteArray& description)
{
    mDescription = description.left(MAX_DESCRIPTION_LENGTH);
}

void cSceneHeader::CreateTVNetMessage(cTVNetMessage& message) const
{
    message.SetLength(MESSAGE_LENGTH);
    WriteField(message, mName, NAME_OFFSET, DESCRIPTION_OFFSET - NAME_OFFSET);
    WriteField(message, mDescription, DESCRIPTION_OFFSET, CROSS_FADE_OFFSET - DESCRIPTION_OFFSET);
    message.SetDataBufferUWORD(mCrossFadeTime, CROSS_FADE_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLocked), LOCKED_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasData), HAS_DATA_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasFilters), HAS_FILTERS_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasEmbeddedRecalls), HAS_EMBEDDED_RECALLS_OFFSET);
}

bool cSceneHeader::UnpackTVNetMessage(const cTVNetMessage& message)
{
    if (message.GetLength() < MESSAGE_LENGTH)
    {
        TRACE_ERROR("Scene header message too short: %d", int(message.GetLength()));
        return false;
    }
    // The texts are read within their fields, so a missing NUL cannot run on.
    SetName(FieldText(message.GetData() + NAME_OFFSET, DESCRIPTION_OFFSET - NAME_OFFSET));
    SetDescription(FieldText(message.GetData() + DESCRIPTION_OFFSET, CROSS_FADE_OFFSET - DESCRIPTION_OFFSET));
    mCrossFadeTime = message.GetDataBufferUWORD(CROSS_FADE_OFFSET);
    mLocked = UBYTEToBool(message.GetDataBufferUBYTE(LOCKED_OFFSET));
    mHasData = UBYTEToBool(message.GetDataBufferUBYTE(HAS_DATA_OFFSET));
    mHasFilters = UBYTEToBool(message.GetDataBufferUBYTE(HAS_FILTERS_OFFSET));
    mHasEmbeddedRecalls = UBYTEToBool(message.GetDataBufferUBYTE(HAS_EMBEDDED_RECALLS_OFFSET));
    return true;
}

bool cSceneHeader::operator==(const cSceneHeader& other) const
{
    return mName == other.mName && mDescription == other.mDescription && mCrossFadeTime == other.mCrossFadeTime &&
           mLocked == other.mLocked && mHasData == other.mHasData && mHasFilters == other.mHasFilters &&
           mHasEmbeddedRecalls == other.mHasEmbeddedRecalls;
}
