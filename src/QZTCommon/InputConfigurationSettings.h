#pragma once

#include "QZTCommon/IPStereoConfigurationData.h"
#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;
class QTextStream;

// Whether each of the 64 input pairs is two mono inputs or one stereo input.
struct sInputConfigurationSettings
{
    static constexpr UBYTE TEXT_VERSION = 1;

    sIPStereoConfigurationData mIPStereoConfigurationData;

    bool operator==(const sInputConfigurationSettings& other) const
    {
        return mIPStereoConfigurationData == other.mIPStereoConfigurationData;
    }
    bool operator!=(const sInputConfigurationSettings& other) const { return !(*this == other); }

    UWORD GetTVNetMessageLength() const { return sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; }
    UWORD PackTVNetMessage(cTVNetMessage& message, UWORD offset) const;
    UWORD UnpackTVNetMessage(const cTVNetMessage& message, UWORD offset);
};

// The text form the show files keep: a version line, then one line per pair.
QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings);
QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings);
