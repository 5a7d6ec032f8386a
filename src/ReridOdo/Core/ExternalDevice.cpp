#include "ReridOdo/Core/ExternalDevice.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstring>

namespace
{
// Families of four channel parameters and what an empty slot holds in each.
struct sChannelFamily
{
    int mFirst;
    QByteArray mEmpty;
};

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
    {
        bytes.append(char(value & 0xFF));
    }
    return bytes;
}

const QByteArray NO_TEXT(1, '\0');
constexpr int GAIN_REQUEST = 0x34;
constexpr int MUTE_REQUEST = 0x38;
constexpr int CLIP = 0x2C;
constexpr int CHANNEL_VALIDITY = 0x0C;
constexpr int CHANNELS = 4;
} // namespace

cExternalDevice::cExternalDevice(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Node name, category, connected, locate, model, device name, channel
    // count, quadversity mode.
    const QByteArray identity[] = {NO_TEXT, Bytes({0}), Bytes({0}), Bytes({0}),
                                   NO_TEXT, NO_TEXT,    Bytes({0}), Bytes({0})};
    for (int parameter = 0; parameter < 8; ++parameter)
    {
        mValues[size_t(parameter)] = identity[parameter];
    }
    const sChannelFamily families[] = {{0x08, Bytes({20, 0, 0})},
                                       {CHANNEL_VALIDITY, Bytes({0})},
                                       {0x10, NO_TEXT},
                                       {0x14, Bytes({0xFF})},
                                       {0x18, Bytes({0xFF, 0x88})},
                                       {0x1C, Bytes({0xFF, 0xFF, 0xFF, 0xA6})},
                                       {0x20, Bytes({0xFF, 0xFF, 0xFF, 0xA6})},
                                       {0x24, Bytes({0xEE})},
                                       {0x28, Bytes({0})},
                                       {CLIP, Bytes({0})},
                                       {0x30, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
                                       {GAIN_REQUEST, QByteArray()},
                                       {MUTE_REQUEST, QByteArray()},
                                       {0x3C, Bytes({0xFF})},
                                       {0x40, Bytes({0xFF, 0xFF})},
                                       {0x44, Bytes({0xFF})}};
    for (const sChannelFamily& family : families)
    {
        for (int channel = 0; channel < CHANNELS; ++channel)
        {
            mValues[size_t(family.mFirst + channel)] = family.mEmpty;
        }
    }
}

cExternalDevice::~cExternalDevice()
{
    Unregister();
}

bool cExternalDevice::IsRequest(int parameter)
{
    return parameter >= GAIN_REQUEST && parameter < MUTE_REQUEST + CHANNELS;
}

bool cExternalDevice::IsReadOnly(int parameter)
{
    return (parameter >= CLIP && parameter < CLIP + CHANNELS) ||
           (parameter >= CHANNEL_VALIDITY && parameter < CHANNEL_VALIDITY + CHANNELS);
}

void cExternalDevice::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (parameter < 0 || parameter >= NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Requests are for the device itself, which no slot reaches yet.
    if (IsRequest(parameter))
    {
        return;
    }
    if (IsReadOnly(parameter))
    {
        TRACE_ERROR("Not allowed to set R/O property: %d", parameter);
        return;
    }
    mValues[size_t(parameter)] = QByteArray(reinterpret_cast<const char*>(message.GetData()), int(message.GetLength()));
    InformOtherObjects(message);
}

void cExternalDevice::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int parameter = int(sourceMethod) - PARAMETER_BASE;
    if (parameter < 0 || parameter >= NUMBER_OF_PARAMETERS || IsRequest(parameter))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const QByteArray& value = mValues[size_t(parameter)];
    cTVNetMessage message(UWORD(value.size()));
    std::memcpy(message.GetData(), value.constData(), size_t(value.size()));
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}
