#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace
{
using cFilter = cSurfaceSceneSafesOrRecallFilter;

// Bytes after the version byte, end byte included, of stream versions 1 to 9.
constexpr int STREAM_BODY_SIZE[cFilter::STREAM_VERSION + 1] = {0, 96, 104, 106, 140, 172, 177, 433, 449, 577};

// The stream carries each page's processing flag before its settings flag.
int SoftRotaryStreamToMessage(int streamIndex)
{
    return cFilter::SOFT_ROTARIES_FIRST + (streamIndex ^ 1);
}

// Reads the body of one stream version, flag by flag, into the message-form
// bytes; a part that the version lacks stays clear.
class cStreamBodyReader
{
public:
    cStreamBodyReader(const QByteArray& body, UBYTE (&flags)[cFilter::NUMBER_OF_FLAGS]) : mBody(body), mFlags(flags) {}

    void Read(int first, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mFlags[first + i] = Next();
        }
    }
    UBYTE Next() { return UBYTEToBool(UBYTE(mBody.at(mPosition++))) ? 1 : 0; }
    int GetPosition() const { return mPosition; }

private:
    const QByteArray& mBody;
    UBYTE (&mFlags)[cFilter::NUMBER_OF_FLAGS];
    int mPosition = 0;
};
} // namespace

void cSurfaceSceneSafesOrRecallFilter::Clear()
{
    std::fill(std::begin(mFlags), std::end(mFlags), UBYTE(0));
}

void cSurfaceSceneSafesOrRecallFilter::Or(const cSurfaceSceneSafesOrRecallFilter& other)
{
    for (int i = 0; i < NUMBER_OF_FLAGS; ++i)
    {
        mFlags[i] = UBYTE(mFlags[i] | other.mFlags[i]);
    }
}

bool cSurfaceSceneSafesOrRecallFilter::AreAnyFiltersSet() const
{
    return std::any_of(std::begin(mFlags), std::end(mFlags), [](UBYTE flag) { return flag != 0; });
}

bool cSurfaceSceneSafesOrRecallFilter::operator==(const cSurfaceSceneSafesOrRecallFilter& other) const
{
    return std::equal(std::begin(mFlags), std::end(mFlags), std::begin(other.mFlags));
}

bool cSurfaceSceneSafesOrRecallFilter::IsFlagIndex(int index)
{
    if (index < 0 || index >= NUMBER_OF_FLAGS)
    {
        TRACE_ERROR("Surface safes flag %d out of range", index);
        return false;
    }
    return true;
}

void cSurfaceSceneSafesOrRecallFilter::SetFlag(int index, bool set)
{
    if (IsFlagIndex(index))
    {
        mFlags[index] = set ? 1 : 0;
    }
}

bool cSurfaceSceneSafesOrRecallFilter::GetFlag(int index) const
{
    return IsFlagIndex(index) && mFlags[index] != 0;
}

void cSurfaceSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message,
                                                                                 int& offset) const
{
    for (int i = 0; i < NUMBER_OF_FLAGS; ++i)
    {
        message.SetDataBufferUBYTE(BoolToUBYTE(mFlags[i] != 0), offset + i);
    }
    offset += NUMBER_OF_FLAGS;
}

bool cSurfaceSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message,
                                                                                   int& offset)
{
    if (offset < 0 || int(message.GetLength()) - offset < NUMBER_OF_FLAGS)
    {
        TRACE_ERROR("Surface Scene Safes message too short: %d at offset %d", int(message.GetLength()), offset);
        return false;
    }
    for (int i = 0; i < NUMBER_OF_FLAGS; ++i)
    {
        mFlags[i] = UBYTEToBool(message.GetDataBufferUBYTE(offset + i)) ? 1 : 0;
    }
    offset += NUMBER_OF_FLAGS;
    return true;
}

void operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    QByteArray body(cFilter::NUMBER_OF_FLAGS + 1, '\0');
    char* out = body.data();
    const auto copy = [&](int first, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            *out++ = char(filter.mFlags[first + i]);
        }
    };
    copy(0, cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST);
    copy(cFilter::IP_CONTROLLERS_FIRST, cFilter::NUMBER_OF_IP_CONTROLLER_FLAGS);
    for (int i = 0; i < cFilter::NUMBER_OF_SOFT_ROTARY_FLAGS; ++i)
    {
        *out++ = char(filter.mFlags[SoftRotaryStreamToMessage(i)]);
    }
    copy(cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST, cFilter::NUMBER_OF_PORT_B_PLUS_QSNAKE_PREAMPS);
    copy(cFilter::GPIO_CONTROLLERS_FIRST, cFilter::NUMBER_OF_GPIO_FLAGS);
    *out = char(cFilter::STREAM_END);
    device.putChar(char(cFilter::STREAM_VERSION));
    device.write(body);
}

bool operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter)
{
    char versionByte = 0;
    const int version = device.getChar(&versionByte) ? int(UBYTE(versionByte)) : 0;
    if (version == 0 || version > cFilter::STREAM_VERSION)
    {
        TRACE_ERROR("Invalid Surface Scene Safes Or Recall Filter Version: %d", version);
        return false;
    }
    const int size = STREAM_BODY_SIZE[version];
    const QByteArray body = device.read(size);
    if (body.size() < size)
    {
        TRACE_ERROR("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    cFilter read;
    cStreamBodyReader reader(body, read.mFlags);
    if (version >= 3)
    {
        reader.Read(cFilter::PORT_B_PLUS_FIRST, 2);
    }
    reader.Read(cFilter::FADER_BANKS_FIRST, 4);
    // Before version 6 one byte stood for every soft-rotary page.
    const UBYTE oldSoftRotaries = version <= 5 ? reader.Next() : 0;
    if (version >= 4)
    {
        reader.Read(cFilter::OUTPUT_POLARITY, 2);
    }
    reader.Read(cFilter::SOFTKEYS_FIRST, cFilter::NUMBER_OF_SOFTKEYS);
    reader.Read(cFilter::MIDI_STRIPS_FIRST, 2 * cFilter::NUMBER_OF_MIDI_STRIPS);
    if (version >= 2)
    {
        reader.Read(cFilter::PREAMPS_FIRST, cFilter::NUMBER_OF_PREAMPS);
    }
    if (version >= 4)
    {
        reader.Read(cFilter::QSNAKE_PREAMPS_FIRST, cFilter::NUMBER_OF_QSNAKE_PREAMPS);
    }
    if (version >= 5)
    {
        reader.Read(cFilter::IP_CONTROLLERS_FIRST, 32);
    }
    if (version >= 8)
    {
        reader.Read(cFilter::IP_CONTROLLERS_FIRST + 32, cFilter::NUMBER_OF_IP_CONTROLLER_FLAGS - 32);
    }
    for (int i = 0; i < cFilter::NUMBER_OF_SOFT_ROTARY_FLAGS; ++i)
    {
        read.mFlags[SoftRotaryStreamToMessage(i)] = version >= 6 ? reader.Next() : oldSoftRotaries;
    }
    if (version >= 7)
    {
        reader.Read(cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST, cFilter::NUMBER_OF_PORT_B_PLUS_QSNAKE_PREAMPS);
    }
    if (version >= 9)
    {
        reader.Read(cFilter::GPIO_CONTROLLERS_FIRST, cFilter::NUMBER_OF_GPIO_FLAGS);
    }
    if (UBYTE(body.at(reader.GetPosition())) != cFilter::STREAM_END)
    {
        TRACE_ERROR("Unexpected Surface Scene Safes Data length: %d", reader.GetPosition() + 1 - size);
    }
    filter = read;
    return true;
}
