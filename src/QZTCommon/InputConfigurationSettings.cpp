#include "QZTCommon/InputConfigurationSettings.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QTextStream>

namespace
{
// A missing or unreadable line reads as 0; only the low 8 bits are kept.
UBYTE ReadByteLine(QTextStream& stream)
{
    bool ok = false;
    const int value = stream.readLine().trimmed().toInt(&ok, 10);
    return ok ? UBYTE(value & 0xFF) : 0;
}
} // namespace

UWORD sInputConfigurationSettings::PackTVNetMessage(cTVNetMessage& message, UWORD offset) const
{
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        message.SetDataBufferUBYTE(mIPStereoConfigurationData.mStereo[pair], offset + pair);
    }
    return UWORD(offset + GetTVNetMessageLength());
}

UWORD sInputConfigurationSettings::UnpackTVNetMessage(const cTVNetMessage& message, UWORD offset)
{
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        mIPStereoConfigurationData.mStereo[pair] = message.GetDataBufferUBYTE(offset + pair);
    }
    return UWORD(offset + GetTVNetMessageLength());
}

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings)
{
    stream << sInputConfigurationSettings::TEXT_VERSION << Qt::endl;
    for (const UBYTE value : settings.mIPStereoConfigurationData.mStereo)
    {
        stream << unsigned(value) << Qt::endl;
    }
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings)
{
    if (ReadByteLine(stream) != sInputConfigurationSettings::TEXT_VERSION)
    {
        TRACE_ERROR("Invalid Version Number");
        return stream;
    }
    for (UBYTE& value : settings.mIPStereoConfigurationData.mStereo)
    {
        value = ReadByteLine(stream);
    }
    return stream;
}
