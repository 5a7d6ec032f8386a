#include "ReridOdo/Core/RTACombinedMeterData.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

void sRTACombinedMeterData::SetChannelStripKey(const sChannelStripKey& key, int index)
{
    if (index < 0 || index >= NUMBER_OF_ANALYSERS)
    {
        TRACE_ERROR("Unhandled RTA Number: %d", index);
        return;
    }
    mKeys[index] = key;
}

void sRTACombinedMeterData::PackMessage(cTVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, position++);
    for (const sChannelStripKey& key : mKeys)
    {
        message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), position++);
        message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, position++);
    }
    for (const sRTAProcessedMeterData& processed : mProcessed)
    {
        processed.PackMessage(message, position);
    }
}

bool sRTACombinedMeterData::UnpackMessage(const cTVNetMessage& message, UWORD& position)
{
    if (position + GetSizeofData() > message.GetLength())
    {
        TRACE_ERROR("RTACombinedMeterData too short: %d bytes at %d", message.GetLength(), position);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(position++);
    if (version != CURRENT_MESSAGE_VERSION)
    {
        TRACE_ERROR("Unhandled RTACombinedMeterData Version: %d", version);
        return false;
    }
    for (sChannelStripKey& key : mKeys)
    {
        key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(position++));
        key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(position++);
    }
    for (sRTAProcessedMeterData& processed : mProcessed)
    {
        if (!processed.UnpackMessage(message, position))
        {
            return false;
        }
    }
    return true;
}
