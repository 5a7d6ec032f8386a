#include "QZTCommon/SceneData.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstring>

cSceneData::cSceneData() : mBuffer(new UBYTE[BUFFER_SIZE]) {}

cSceneData::cSceneData(const cSceneData& other) : cSceneData()
{
    Copy(other);
}

cSceneData& cSceneData::operator=(const cSceneData& other)
{
    Copy(other);
    return *this;
}

cSceneData::~cSceneData() = default;

void cSceneData::Copy(const cSceneData& other)
{
    if (this != &other)
    {
        mLength = other.mLength;
        std::memcpy(mBuffer.get(), other.mBuffer.get(), mLength);
    }
}

bool cSceneData::SetLength(ULONG length)
{
    if (length > BUFFER_SIZE)
    {
        TRACE_ERROR("Scene data length %u past the buffer", unsigned(length));
        return false;
    }
    mLength = length;
    return true;
}

ULONG cSceneData::RecordSize(const char* name, ULONG statusLength)
{
    return 2 + ULONG(std::strlen(name)) + 1 + statusLength;
}

bool cSceneData::AppendRecord(const char* name, const UBYTE* status, ULONG statusLength)
{
    const size_t nameLength = std::strlen(name);
    if (nameLength > size_t(MAX_NAME_LENGTH))
    {
        TRACE_ERROR("Scene record name too long: %d", int(nameLength));
        return false;
    }
    const ULONG size = RecordSize(name, statusLength);
    // The record's own length field holds what follows it.
    if (size - 2 > 0xFFFF || mLength + size > MAX_LENGTH)
    {
        return false;
    }
    UBYTE* record = mBuffer.get() + mLength;
    const ULONG following = size - 2;
    record[0] = UBYTE(following >> 8);
    record[1] = UBYTE(following);
    std::memcpy(record + 2, name, nameLength + 1);
    std::memcpy(record + 3 + nameLength, status, statusLength);
    mLength += size;
    return true;
}

bool cSceneData::GetRecord(ULONG position, sRecord& record) const
{
    if (position >= mLength)
    {
        return false;
    }
    if (mLength - position < 2)
    {
        TRACE_ERROR("Scene record at %u runs past the data", unsigned(position));
        return false;
    }
    const UBYTE* start = mBuffer.get() + position;
    const ULONG following = (ULONG(start[0]) << 8) | start[1];
    if (following > mLength - position - 2)
    {
        TRACE_ERROR("Scene record at %u runs past the data", unsigned(position));
        return false;
    }
    const void* nul = std::memchr(start + 2, 0, std::min<ULONG>(following, MAX_NAME_LENGTH + 1));
    if (!nul || nul == start + 2)
    {
        TRACE_ERROR("Scene record at %u has no name", unsigned(position));
        return false;
    }
    record.mName = reinterpret_cast<const char*>(start + 2);
    const ULONG nameSize = ULONG(static_cast<const UBYTE*>(nul) - (start + 2)) + 1;
    record.mStatus = start + 2 + nameSize;
    record.mStatusLength = following - nameSize;
    record.mNext = position + 2 + following;
    return true;
}

ULONG cSceneData::CreateTVNetMessage(cTVNetMessage& message, ULONG& position) const
{
    const ULONG chunk = position < mLength ? std::min(mLength - position, CHUNK_SIZE) : 0;
    message.SetLength(UWORD(chunk));
    std::memcpy(message.GetData(), mBuffer.get() + position, chunk);
    position += chunk;
    return chunk;
}

bool cSceneData::UnpackTVNetMessage(const cTVNetMessage& message, ULONG& position)
{
    const ULONG chunk = message.GetLength();
    if (position > BUFFER_SIZE || chunk > BUFFER_SIZE - position)
    {
        TRACE_ERROR("Scene data chunk of %u bytes at %u passes the scene size", unsigned(chunk), unsigned(position));
        return false;
    }
    std::memcpy(mBuffer.get() + position, message.GetData(), chunk);
    position += chunk;
    return true;
}

bool cSceneData::operator==(const cSceneData& other) const
{
    return mLength == other.mLength && std::memcmp(mBuffer.get(), other.mBuffer.get(), mLength) == 0;
}
