#include "TVNet/Core/TVNetMessage.h"

#include "TVNet/Core/Trace.h"

#include <cstring>

cTVNetMessage::cTVNetMessage(UWORD length) : mLength(length), mBufferSize(length)
{
    if (length > 0)
    {
        mData = new unsigned char[length]();
    }
}

cTVNetMessage::cTVNetMessage(const cTVNetMessage& other)
    : mConnectionId(other.mConnectionId), mDestination(other.mDestination), mSource(other.mSource),
      mMethod(other.mMethod), mLength(other.mLength), mBufferSize(other.mLength)
{
    if (mLength > 0)
    {
        mData = new unsigned char[mLength];
        std::memcpy(mData, other.mData, mLength);
    }
}

cTVNetMessage& cTVNetMessage::operator=(const cTVNetMessage& other)
{
    if (this == &other)
    {
        return *this;
    }
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    if (mBufferSize < other.mLength)
    {
        delete[] mData;
        mData = new unsigned char[other.mLength];
        mBufferSize = other.mLength;
    }
    mLength = other.mLength;
    if (mLength > 0)
    {
        std::memcpy(mData, other.mData, mLength);
    }
    return *this;
}

cTVNetMessage::~cTVNetMessage()
{
    delete[] mData;
}

void cTVNetMessage::SetLength(UWORD length)
{
    if (mBufferSize < length)
    {
        delete[] mData;
        mData = new unsigned char[length]();
        mBufferSize = length;
    }
    mLength = length;
}

bool cTVNetMessage::CheckWrite(int index, int size) const
{
    if (Fits(index, size))
    {
        return true;
    }
    TRACE_ERROR("Message write of %d bytes at %d beyond length %d (method 0x%X)", size, index, mLength, mMethod);
    return false;
}

ULONG cTVNetMessage::ReadBigEndian(int index, int size) const
{
    if (!Fits(index, size))
    {
        return 0;
    }
    ULONG value = 0;
    for (int i = 0; i < size; ++i)
    {
        value = (value << 8) | mData[index + i];
    }
    return value;
}

bool cTVNetMessage::WriteBigEndian(ULONG value, int index, int size)
{
    if (!CheckWrite(index, size))
    {
        return false;
    }
    for (int i = size - 1; i >= 0; --i)
    {
        mData[index + i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    return true;
}

bool cTVNetMessage::WriteBytes(const char* bytes, int size, int index)
{
    if (!CheckWrite(index, size + 1))
    {
        return false;
    }
    std::memcpy(mData + index, bytes, size);
    mData[index + size] = 0;
    return true;
}

bool cTVNetMessage::SetDataBufferUBYTE(UBYTE value, int index) { return WriteBigEndian(value, index, 1); }
bool cTVNetMessage::SetDataBufferSBYTE(SBYTE value, int index) { return WriteBigEndian(UBYTE(value), index, 1); }
bool cTVNetMessage::SetDataBufferUWORD(UWORD value, int index) { return WriteBigEndian(value, index, 2); }
bool cTVNetMessage::SetDataBufferSWORD(SWORD value, int index) { return WriteBigEndian(UWORD(value), index, 2); }
bool cTVNetMessage::SetDataBufferULONG(ULONG value, int index) { return WriteBigEndian(value, index, 4); }
bool cTVNetMessage::SetDataBufferSLONG(SLONG value, int index) { return WriteBigEndian(ULONG(value), index, 4); }

bool cTVNetMessage::SetDataBufferString(const char* text, int index)
{
    const char* safe = text ? text : "";
    return WriteBytes(safe, int(std::strlen(safe)), index);
}

bool cTVNetMessage::SetDataBufferQString(const QString& text, int index)
{
    const QByteArray utf8 = text.toUtf8();
    return WriteBytes(utf8.constData(), utf8.size(), index);
}

UBYTE cTVNetMessage::GetDataBufferUBYTE(int index) const { return UBYTE(ReadBigEndian(index, 1)); }
SBYTE cTVNetMessage::GetDataBufferSBYTE(int index) const { return SBYTE(ReadBigEndian(index, 1)); }
UWORD cTVNetMessage::GetDataBufferUWORD(int index) const { return UWORD(ReadBigEndian(index, 2)); }
SWORD cTVNetMessage::GetDataBufferSWORD(int index) const { return SWORD(ReadBigEndian(index, 2)); }
ULONG cTVNetMessage::GetDataBufferULONG(int index) const { return ReadBigEndian(index, 4); }
SLONG cTVNetMessage::GetDataBufferSLONG(int index) const { return SLONG(ReadBigEndian(index, 4)); }

const char* cTVNetMessage::GetDataBufferString(int index) const
{
    if (index < 0 || index >= mLength || !std::memchr(mData + index, 0, mLength - index))
    {
        return "";
    }
    return reinterpret_cast<const char*>(mData + index);
}

int cTVNetMessage::GetQStringLength(const QString& text)
{
    return text.toUtf8().size() + 1;
}
