#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The kinds of channel strip. Only the mix types (groups, auxes, FX sends,
// mains, matrices and PAFL buses) map to mix buses.
enum eChannelStripType : ULONG
{
    NO_CHANNEL = 0,
    INPUT_CHANNEL = 1,
    MONO_GROUP_CHANNEL = 2,
    STEREO_GROUP_CHANNEL = 3,
    MONO_AUX_CHANNEL = 4,
    STEREO_AUX_CHANNEL = 5,
    MONO_FX_SEND_CHANNEL = 6,
    STEREO_FX_SEND_CHANNEL = 7,
    MAIN_CHANNEL = 8,
    MONO_MATRIX_CHANNEL = 10,
    STEREO_MATRIX_CHANNEL = 11,
    FX_RETURN_CHANNEL = 12,
    DCA_CHANNEL = 13,
    MONO_WEDGE_CHANNEL = 14,
    STEREO_IEM_CHANNEL = 15,
    MIDI_CHANNEL = 16,
    MONO_PAFL_CHANNEL = 17,
    STEREO_PAFL_CHANNEL = 18,
};

// The name of a mix bus's type ("Mono Group" … "Stereo Matrix"); null for a
// type that is no group, aux, FX send, main or matrix.
const char* GetMixBusTypeName(eChannelStripType type);

// One channel strip: its type and its number within that type, from 0.
struct sChannelStripKey
{
    eChannelStripType mChannelStripType = NO_CHANNEL;
    UBYTE mChannelStripTypeNumber = 0;

    sChannelStripKey() = default;
    sChannelStripKey(eChannelStripType type, UBYTE number) : mChannelStripType(type), mChannelStripTypeNumber(number) {}

    bool operator==(const sChannelStripKey& other) const
    {
        return mChannelStripType == other.mChannelStripType && mChannelStripTypeNumber == other.mChannelStripTypeNumber;
    }
    bool operator!=(const sChannelStripKey& other) const { return !(*this == other); }
};
