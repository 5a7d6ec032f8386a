#pragma once

#include "QZTCommon/IPControllersSceneSafeRecallFilter.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/ReridOdo/InputSceneSafeRecallFilterBase.h"
#include "TVNet/Core/TVNetTypes.h"

class QIODevice;
class cTVNetMessage;

// The per-module parts of the rack's scene safes or recall filter. Every field
// is a flag byte; set means safe, so scene recall leaves that item alone.
// The input and FX return records begin with the mixers' flags.
struct sInputSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    // The eleven processing flags follow the base flags and the name and
    // colour flag; the input channel reads the first ten, the channel mapper
    // the A/B/C/D source assignment.
    static constexpr int NUMBER_OF_BASE_FLAGS = 486;
    static constexpr int NUMBER_OF_PROCESSING_FLAGS = 11;
    enum eProcessingFlag
    {
        INPUT_TRIM = 0,
        STEREO_IMAGE,
        PREAMP_MODEL,
        FILTERS,
        INSERTS,
        PARAMETRIC_EQ,
        GATE,
        COMPRESSOR,
        DELAY,
        DIRECT_OUTPUT,
        ABCD_ASSIGNMENT
    };

    UBYTE mNameColour = 0;
    UBYTE mProcessingFlags[NUMBER_OF_PROCESSING_FLAGS] = {};

    bool IsProcessingSafe(eProcessingFlag flag) const { return mProcessingFlags[flag] != 0; }

    // Per-channel queries: the stereo image flag only counts for a stereo pair.
    using sInputSceneSafeRecallFilterBase::AreAnyFiltersSet;
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                          const sMixerConfigurationSettings& currentConfiguration, bool isStereo) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                          const sMixerConfigurationSettings& currentConfiguration, bool isStereo) const;
};

struct sFXSceneSafeRecallFilter
{
    UBYTE mUnit = 0;
    UBYTE mEqualiser = 0;
};

// One FX send's flags, 37 in all; mIEMWedge covers its wedge and IEM on switches.
struct sFXSendSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_DCAS = 32;

    UBYTE mGain = 0;
    UBYTE mMute = 0;
    UBYTE mIEMWedge = 0;
    UBYTE mDCAAssign[NUMBER_OF_DCAS] = {};
    UBYTE mNameColour = 0;
    UBYTE mSendSource = 0;
};

struct sFXReturnSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    UBYTE mNameColour = 0;

    // Per-channel queries.
    using sInputSceneSafeRecallFilterBase::AreAnyFiltersSet;
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                          const sMixerConfigurationSettings& currentConfiguration) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings& filterConfiguration,
                          const sMixerConfigurationSettings& currentConfiguration) const;
};

// One bus's flags, 429 in all. The send arrays are indexed by the bus they
// send to, under the mixer configuration the whole filter was written with.
struct sMixSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_DCAS = 32;

    UBYTE mExternalInputTrim = 0;
    UBYTE mInsert = 0;
    UBYTE mPEQ = 0;
    UBYTE mComp = 0;
    UBYTE mGEQ = 0;
    UBYTE mGain = 0;
    UBYTE mMute = 0;
    UBYTE mImageControls = 0;
    UBYTE mSendLevel[NUMBER_OF_BUSES] = {};
    UBYTE mSendOn[NUMBER_OF_BUSES] = {};
    UBYTE mSendPan[NUMBER_OF_BUSES] = {};
    UBYTE mMatrixSendLevel[NUMBER_OF_BUSES] = {};
    UBYTE mMatrixSendOn[NUMBER_OF_BUSES] = {};
    UBYTE mMatrixSendPan[NUMBER_OF_BUSES] = {};
    UBYTE mMainOn = 0;
    UBYTE mIEMWedge = 0;
    UBYTE mDCAAssign[NUMBER_OF_DCAS] = {};
    UBYTE mDelay = 0;
    UBYTE mNameColour = 0;
    UBYTE mSendSource = 0;

    void Reset() { *this = sMixSceneSafeRecallFilter(); }
    // The send flags only mean something under the configuration they were
    // written with, so a new configuration clears them.
    void ResetMixDependentSafes();

    // Per-channel queries; key is this mix's own.
    bool AreAnyFiltersSet(sChannelStripKey key, const sMixerConfigurationSettings& filterConfiguration,
                          const sMixerConfigurationSettings& currentConfiguration) const;
    bool AreAllFiltersSet(sChannelStripKey key, const sMixerConfigurationSettings& filterConfiguration,
                          const sMixerConfigurationSettings& currentConfiguration) const;
    // Whether this record, that of the source mix at mixNumber, has every send
    // flag towards the target mix set.
    bool AreAllMixFiltersSet(sChannelStripKey targetKey, UBYTE mixNumber,
                             const sMixerConfigurationSettings& filterConfiguration,
                             const sMixerConfigurationSettings& currentConfiguration) const;
};

struct sDCASceneSafeRecallFilter
{
    UBYTE mGain = 0;
    UBYTE mMute = 0;
    UBYTE mNameColour = 0;
};

// 0 input patch, 1 inserts, 2 outputs, 3 virtual sound check, 4 to 15 the
// talkback groups, 16 the active talkback groups and additive mode.
struct sChannelMapperSceneSafeRecallFilter
{
    static constexpr int SIZE = 17;

    UBYTE mFlags[SIZE] = {};

    void Reset() { SetAll(false); }
    void SetAll(bool safe)
    {
        for (UBYTE& flag : mFlags)
        {
            flag = safe ? 1 : 0;
        }
    }
    bool AreAllFiltersSet() const
    {
        for (UBYTE flag : mFlags)
        {
            if (!flag)
            {
                return false;
            }
        }
        return true;
    }
};

// Bytes 0 to 16 are the channel mapper's filter; the later bytes each serve one
// receiver, up to byte 48 for the RTA control driver.
struct sReridOdoOtherSceneSafeRecallFilter
{
    static constexpr int SIZE = 49;

    // Where the items that older scene files lack sit.
    static constexpr int INPUT_PATCHBAY = 0;
    static constexpr int INSERT_PATCHBAY = 1;
    static constexpr int OUTPUT_PATCHBAY = 2;
    static constexpr int VIRTUAL_SOUND_CHECK = 3;
    static constexpr int TALKBACK_FIRST = 4;
    static constexpr int NUMBER_OF_TALKBACK_FLAGS = 13;
    static constexpr int PORT_B_PLUS_FIRST = 17;
    static constexpr int OUTPUT_POLARITY = 20;
    static constexpr int DIGITAL_OUTPUTS = 26;
    static constexpr int AUTO_MIC_MIXER = 27;
    static constexpr int SOURCE_SELECTORS_FIRST = 28;
    static constexpr int NUMBER_OF_SOURCE_SELECTORS = 20;
    static constexpr int RTA_CONTROL = 48;

    UBYTE mFlags[SIZE] = {};
};

struct sIOSceneSafeRecallFilter
{
    UBYTE mSettings = 0;
};

struct sDynamicsProcessorsSceneSafeRecallFilter
{
    static constexpr int SIZE = 64;

    UBYTE mFlags[SIZE] = {};
};

// The flags of one GPIO unit.
struct sGPIOControllerSceneSafeRecallFilter
{
    static constexpr int SIZE = 16;

    UBYTE mFlags[SIZE] = {};
};

// The rack's scene safes or recall filter: one record of every module's flags.
class cReridOdoSceneSafesOrRecallFilter
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX = 16;
    static constexpr int NUMBER_OF_FX_RETURN_SIDES = 32;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_LOCAL_IO = 64;
    static constexpr int NUMBER_OF_QSNAKE_IO = 64;
    static constexpr int NUMBER_OF_PORT_B_SLOTS = 3;
    static constexpr int NUMBER_OF_PORT_B_IO = 128;
    static constexpr int NUMBER_OF_GPIO_CONTROLLERS = 8;

    sInputSceneSafeRecallFilter mInput[NUMBER_OF_INPUTS];
    // The configuration the bus-indexed flags were written under.
    sMixerConfigurationSettings mMixerConfiguration;
    sFXSceneSafeRecallFilter mFX[NUMBER_OF_FX];
    sFXSendSceneSafeRecallFilter mFXSend[NUMBER_OF_FX];
    sFXReturnSceneSafeRecallFilter mFXReturn[NUMBER_OF_FX_RETURN_SIDES];
    sMixSceneSafeRecallFilter mMix[NUMBER_OF_MIXES];
    sDCASceneSafeRecallFilter mDCA[NUMBER_OF_DCAS];
    sReridOdoOtherSceneSafeRecallFilter mOther;
    sIOSceneSafeRecallFilter mLocalIO[NUMBER_OF_LOCAL_IO];
    sIOSceneSafeRecallFilter mQSnakeIO[NUMBER_OF_QSNAKE_IO];
    sIOSceneSafeRecallFilter mPortBIO[NUMBER_OF_PORT_B_SLOTS][NUMBER_OF_PORT_B_IO];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sDynamicsProcessorsSceneSafeRecallFilter mDynamicsProcessors;
    sGPIOControllerSceneSafeRecallFilter mGPIOControllers[NUMBER_OF_GPIO_CONTROLLERS];

    // The message form: eight sections, one message each. A writer sets the
    // message length to its section's and writes from byte 0; a reader takes
    // its section from the offset, overwrites that section only, and refuses a
    // message too short for it with a trace.
    enum eMessageSection
    {
        INPUT_SECTION = 0,
        MIX_SECTION,
        FX_SECTION,
        FX_SEND_SECTION,
        FX_RETURN_SECTION,
        DCA_SECTION,
        OTHER_SECTION,
        MIXER_CONFIGURATION_SECTION,
        NUMBER_OF_MESSAGE_SECTIONS
    };
    static int GetInputMessageLength();
    static int GetMixMessageLength();
    static int GetFXMessageLength();
    static int GetFXSendMessageLength();
    static int GetFXReturnMessageLength();
    static int GetDCAMessageLength();
    static int GetOtherMessageLength();
    static int GetMixerConfigurationMessageLength();
    static int GetMessageLength(eMessageSection section);

    void AddInputSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const;
    void AddMixSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const;
    void AddFXSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const;
    void AddFXSendSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const;
    void AddFXReturnSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const;
    void AddDCASceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message) const;
    // Also written inside a longer message, after another record: then the
    // caller has set the length and setLength is false.
    void AddOtherSceneSafesOrRecallFilterToTVNetMessage(cTVNetMessage& message, int offset, bool setLength) const;
    void AddSceneSafesOrRecallFilterMixerConfigurationSettingsToTVNetMessage(cTVNetMessage& message) const;
    void AddSectionToTVNetMessage(eMessageSection section, cTVNetMessage& message) const;

    bool GetInputSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetMixSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetFXSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetFXSendSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetFXReturnSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetDCASceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetOtherSceneSafesOrRecallFilterFromTVNetMessage(const cTVNetMessage& message, int offset);
    bool GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromTVNetMessage(const cTVNetMessage& message,
                                                                               int offset);
    bool GetSectionFromTVNetMessage(eMessageSection section, const cTVNetMessage& message, int offset);

    // The file form, as kept in scene files and show archives. Every earlier
    // version is read; false when nothing could be read (an unknown version or
    // a short stream, the flags then unchanged).
    static constexpr UBYTE FILE_VERSION = 17;
    static constexpr UBYTE FILE_END_MARK = 0x86;
    void WriteToDevice(QIODevice& device) const;
    bool ReadFromDevice(QIODevice& device);

    // Sets every flag that is set in the other filter; the stored mixer
    // configuration stays this filter's own.
    void Or(const cReridOdoSceneSafesOrRecallFilter& other);
    void Clear();
    // Clears every flag but keeps the stored mixer configuration.
    void Reset();
    // Moves the bus-indexed flags so that each follows its mix (type and
    // number) into the new configuration; mixes that vanish lose their flags
    // and the right bus of a stereo mix is left clear.
    void FitFilterToMixerConfig(const sMixerConfigurationSettings& newConfiguration);
    bool operator==(const cReridOdoSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cReridOdoSceneSafesOrRecallFilter& other) const { return !(*this == other); }

    // Whether the record protects anything at all, and whether it protects
    // every item of one channel (the all-safe indications).
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& currentConfiguration,
                          const sInputConfigurationSettings& inputConfiguration) const;
    bool GetInputSceneSafeAreAllFiltersSet(UBYTE input, const sMixerConfigurationSettings& currentConfiguration,
                                           const sInputConfigurationSettings& inputConfiguration) const;
    bool GetMixSceneSafeAreAllFiltersSet(UBYTE mixNumber, const sMixerConfigurationSettings& currentConfiguration,
                                         const sInputConfigurationSettings& inputConfiguration) const;
    bool GetFXSendSceneSafeAreAllFiltersSet(UBYTE fxNumber, const sMixerConfigurationSettings& currentConfiguration,
                                            const sInputConfigurationSettings& inputConfiguration) const;
    bool GetFXReturnSceneSafeAreAllFiltersSet(UBYTE fxReturn,
                                              const sMixerConfigurationSettings& currentConfiguration) const;
    bool GetDCASceneSafeAreAllFiltersSet(UBYTE dca, const sMixerConfigurationSettings& currentConfiguration,
                                         const sInputConfigurationSettings& inputConfiguration) const;
};

QIODevice& operator<<(QIODevice& device, const cReridOdoSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cReridOdoSceneSafesOrRecallFilter& filter);
