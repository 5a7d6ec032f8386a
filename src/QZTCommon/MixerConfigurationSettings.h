#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;
class QIODevice;

// The layout of the main buses; values are those the set-up form stores.
enum eMainMixMode : UBYTE
{
    MAIN_MIX_MODE_NONE = 0,
    MAIN_MIX_MODE_LR = 1,
    MAIN_MIX_MODE_LR_MSUM = 2,
    MAIN_MIX_MODE_LR_M = 3,
    MAIN_MIX_MODE_LCR = 4,
    MAIN_MIX_MODE_5P1 = 5,
    MAIN_MIX_MODE_LCR_PLUS = 6,
};

// How the 64 mix buses are shared out between groups, FX sends, auxes, mains,
// PAFL buses and matrices. Plain data: every mapping between mix numbers and
// channel strips is computed from these eleven bytes on each call.
struct sMixerConfigurationSettings
{
    UBYTE mNumberOfMonoGroups = 0;
    UBYTE mNumberOfStereoGroups = 0;
    UBYTE mNumberOfMonoFXSends = 0;
    UBYTE mNumberOfStereoFXSends = 0;
    UBYTE mNumberOfMonoAuxes = 0;
    UBYTE mNumberOfStereoAuxes = 0;
    eMainMixMode mMainMixMode = MAIN_MIX_MODE_NONE;
    bool mMainsStereo = false;
    UBYTE mNumberOfStereoMatrices = 0;
    UBYTE mNumberOfMonoMatrices = 0;
    UBYTE mNumberOfPAFL = 0;

    UBYTE GetNumberOfMainMixChannels() const;
    static UBYTE GetNumberOfMainMixChannels(eMainMixMode mode);
    UBYTE GetNumberOfActiveMainMixChannels() const;
    UWORD GetNumberOfMixes() const;
    UBYTE GetNumberOfChannels(eChannelStripType type) const;
    bool IsMainChannelStripNumberValid(UBYTE number) const;
    bool IsValid() const;
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    bool DoesMixChannelExist(sChannelStripKey key) const;

    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    UBYTE GetNumberOfMixChannel(sChannelStripKey key) const;
    // Callers check existence themselves where bus 0 could be a valid answer.
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;
    UBYTE GetBusNumberForMix(sChannelStripKey key) const;

    eChannelStripType GetChannelStripTypeFromMixNumber(UBYTE mix) const;
    eChannelStripType GetChannelStripTypeIncPAFLFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE mix) const;
    sChannelStripKey GetChannelStripKeyFromMixNumber(UBYTE mix) const;
    bool IsMixChannelStereo(UBYTE mix) const;
    bool IsMixChannelStereoLHS(UBYTE mix) const;
    const char* GetChannelStripTypeNameFromMixNumber(UBYTE mix) const;
    const char* GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const;

    // FX sends are numbered mono sends first, then stereo sends.
    UBYTE GetFXNumberFromChannelStripKey(sChannelStripKey key) const;
    sChannelStripKey GetChannelStripKeyFromFXNumber(UBYTE fx) const;

    bool operator==(const sMixerConfigurationSettings& other) const;
    bool operator!=(const sMixerConfigurationSettings& other) const { return !(*this == other); }

    static UWORD GetTVNetMessageLength() { return MESSAGE_LENGTH; }
    UWORD PackTVNetMessage(cTVNetMessage& message, UWORD offset) const;
    UWORD UnpackTVNetMessage(const cTVNetMessage& message, UWORD offset);

    static constexpr UWORD MESSAGE_LENGTH = 11;
    static constexpr UBYTE FILE_VERSION = 1;
    static constexpr UBYTE FILE_END_MARK = 23;
    static constexpr UWORD MAXIMUM_NUMBER_OF_MIXES = 64;
    static constexpr UBYTE MAXIMUM_NUMBER_OF_FX_SENDS = 16;

private:
    // Where a mix number falls: the strip type of its block (the PAFL type
    // included) and its position within that block; NO_CHANNEL beyond the last.
    struct sMixPosition
    {
        eChannelStripType mType;
        int mPosition;
    };

    sMixPosition FindMixPosition(UBYTE mix) const;
    // The first bus of the type's block; -1 for a type that has no block.
    int GetFirstBusOfBlock(eChannelStripType type) const;
    int GetBusOfStrip(eChannelStripType type, UBYTE number) const;
    UBYTE GetStripNumber(const sMixPosition& position) const;
    bool IsStereoMainPosition(int position) const;
};

static_assert(sizeof(sMixerConfigurationSettings) == 11, "the settings are eleven bytes of plain data");

// The 13-byte form kept inside show and scene files.
QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings);
QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings);
