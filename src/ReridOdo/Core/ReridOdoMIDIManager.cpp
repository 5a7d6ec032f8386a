#include "ReridOdo/Core/ReridOdoMIDIManager.h"

#include "ReridOdo/Core/AudioCoreRX.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The strip types that have a MIDI channel of their own.
bool HasMIDIChannel(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL || type == FX_RETURN_CHANNEL;
}
} // namespace

cReridOdoMIDIManager::cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    if (audioCore)
    {
        audioCore->SetReridOdoMIDIManager(this);
    }
}

cReridOdoMIDIManager::~cReridOdoMIDIManager()
{
    Unregister();
}

void cReridOdoMIDIManager::SendPEQParameters(eChannelStripType stripType, UBYTE number, UBYTE band, UBYTE kind,
                                             UBYTE value)
{
    if (stripType == NO_CHANNEL)
    {
        return;
    }
    if (!HasMIDIChannel(stripType))
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
        return;
    }
    Keep({sFeedback::PEQ_PARAMETER, stripType, number, band, kind, UBYTE(value & 0x7F)});
}

void cReridOdoMIDIManager::SendHPFFreq(eChannelStripType stripType, UBYTE number, UBYTE value)
{
    if (stripType != INPUT_CHANNEL)
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
        return;
    }
    Keep({sFeedback::HPF_FREQUENCY, stripType, number, 0, 0, UBYTE(value & 0x7F)});
}

void cReridOdoMIDIManager::SendHPFBypassed(eChannelStripType stripType, UBYTE number, bool bypassed)
{
    if (stripType != INPUT_CHANNEL)
    {
        TRACE_ERROR("Unhandled ChannelStripType!");
        return;
    }
    Keep({sFeedback::HPF_BYPASSED, stripType, number, 0, 0, UBYTE(bypassed ? 1 : 0)});
}

void cReridOdoMIDIManager::Keep(const sFeedback& feedback)
{
    if (mSentFeedback.size() == MAX_KEPT_FEEDBACK)
    {
        mSentFeedback.pop_front();
    }
    mSentFeedback.push_back(feedback);
}
