#include "ReridOdo/Core/RTASonogramCombinedMeterData.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

sRTASonogramCombinedMeterData::sRTASonogramCombinedMeterData()
{
    for (sRTASonogramMeterData& frame : mFrames)
    {
        frame.SetFloor();
        frame.mRestart = true;
    }
}

void sRTASonogramCombinedMeterData::PackMessage(cTVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, position++);
    for (const sRTASonogramMeterData& frame : mFrames)
    {
        frame.PackMessage(message, position);
    }
}

bool sRTASonogramCombinedMeterData::UnpackMessage(const cTVNetMessage& message, UWORD& position)
{
    if (position + GetSizeofData() > message.GetLength())
    {
        TRACE_ERROR("RTASonogramCombinedMeterData too short: %d bytes at %d", message.GetLength(), position);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(position++);
    if (version != CURRENT_MESSAGE_VERSION)
    {
        TRACE_ERROR("Unhandled RTACombinedMeterData Version: %d", version);
        return false;
    }
    for (sRTASonogramMeterData& frame : mFrames)
    {
        if (!frame.UnpackMessage(message, position))
        {
            return false;
        }
    }
    return true;
}
