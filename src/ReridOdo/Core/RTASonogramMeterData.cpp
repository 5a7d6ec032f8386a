#include "ReridOdo/Core/RTASonogramMeterData.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/RTAProcessedMeterData.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

void sRTASonogramMeterData::SetFloor()
{
    for (GAIN& level : mLevels)
    {
        level = sRTAProcessedMeterData::FLOOR_LEVEL;
    }
}

void sRTASonogramMeterData::PackMessage(cTVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, position++);
    for (GAIN level : mLevels)
    {
        message.SetDataBufferUWORD(GainToUWORD(level), position);
        position += 2;
    }
    message.SetDataBufferUBYTE(BoolToUBYTE(mRestart), position++);
}

bool sRTASonogramMeterData::UnpackMessage(const cTVNetMessage& message, UWORD& position)
{
    if (position + GetSizeofData() > message.GetLength())
    {
        TRACE_ERROR("RTASonogramMeterData too short: %d bytes at %d", message.GetLength(), position);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(position++);
    if (version != CURRENT_MESSAGE_VERSION)
    {
        TRACE_ERROR("Unhandled RTAProcessedMeterData Version: %d", version);
        return false;
    }
    for (GAIN& level : mLevels)
    {
        level = UWORDToGain(message.GetDataBufferUWORD(position));
        position += 2;
    }
    mRestart = UBYTEToBool(message.GetDataBufferUBYTE(position++));
    return true;
}
