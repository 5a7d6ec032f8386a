#include "ReridOdo/Core/RTASourceData.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

void sRTASourceData::UpdateValues(bool locked, sChannelStripKey key, bool override, UBYTE pafl)
{
    mChannelLocked = locked;
    mLockedChannel = key;
    mPAFLOverride = override;
    mPAFLNumber = pafl;
}

bool sRTASourceData::IsMessageVersionValid(const cTVNetMessage& message, int position)
{
    const UBYTE version = message.GetDataBufferUBYTE(position);
    if (version != CURRENT_MESSAGE_VERSION)
    {
        TRACE_ERROR("Unhandled RTASourceData Version: %d", version);
        return false;
    }
    return true;
}

void sRTASourceData::PackMessage(cTVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, position);
    message.SetDataBufferUBYTE(BoolToUBYTE(mChannelLocked), position + 1);
    message.SetDataBufferUBYTE(UBYTE(mLockedChannel.mChannelStripType), position + 2);
    message.SetDataBufferUBYTE(mLockedChannel.mChannelStripTypeNumber, position + 3);
    message.SetDataBufferUBYTE(BoolToUBYTE(mPAFLOverride), position + 4);
    message.SetDataBufferUBYTE(mPAFLNumber, position + 5);
    position += GetSizeofData();
}

bool sRTASourceData::UnpackMessage(const cTVNetMessage& message, UWORD& position)
{
    if (!IsMessageVersionValid(message, position))
    {
        position += 1;
        return false;
    }
    const bool locked = UBYTEToBool(message.GetDataBufferUBYTE(position + 1));
    const sChannelStripKey key(eChannelStripType(message.GetDataBufferUBYTE(position + 2)),
                               message.GetDataBufferUBYTE(position + 3));
    const bool override = UBYTEToBool(message.GetDataBufferUBYTE(position + 4));
    const UBYTE pafl = message.GetDataBufferUBYTE(position + 5);
    position += GetSizeofData();

    const bool changed =
        locked != mChannelLocked || key != mLockedChannel || override != mPAFLOverride || pafl != mPAFLNumber;
    UpdateValues(locked, key, override, pafl);
    return changed;
}
