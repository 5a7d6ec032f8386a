#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/MixType.h"
#include "TVNet/Core/TVNetTypes.h"

class cUSBDriverFDSP;

// The tap point of an input channel that feeds a mix, in the low four bits of
// an input-to-mix matrix word.
enum eInputMixSendSourceIndex : ULONG
{
    INPUT_MIX_SEND_SOURCE_0 = 0,
    INPUT_MIX_SEND_SOURCE_1 = 1,
    INPUT_MIX_SEND_SOURCE_2 = 2,
    INPUT_MIX_SEND_SOURCE_3 = 3,
};

// The tap point of a mix that feeds another mix.
enum eMixMixSendSourceIndex : ULONG
{
    MIX_MIX_SEND_SOURCE_2 = 2,
    MIX_MIX_SEND_SOURCE_3 = 3,
};

// The sources a PAFL output can listen to; the FX PAFL is always on.
enum eListenSourceType : ULONG
{
    LISTEN_SOURCE_0 = 0,
    LISTEN_SOURCE_1 = 1,
    LISTEN_SOURCE_2 = 2,
    LISTEN_SOURCE_FX_PAFL = 3,
};

enum eVetraWordOpCode : ULONG
{
    VETRA_ACCUMULATE = 1,
    VETRA_START_FRAME = 2,
    VETRA_END_FRAME = 3,
    VETRA_WRITE_OUTPUT = 4,
};

// The mix FPGA's mixer (processor 0): lays the configured mix buses out in
// frames of six slots, places and clears the coefficient matrix and builds
// the mixer program from the rack's mixer configuration.
class cFPGAMixer
{
public:
    static constexpr int NUMBER_OF_FRAMES = 64;
    static constexpr int SLOTS_PER_FRAME = 6;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int PROGRAM_SIZE = 1024;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURNS = 32;
    static constexpr int NUMBER_OF_PAFL_OUTPUTS = 4;
    static constexpr int NUMBER_OF_LISTEN_SOURCE_TYPES = 4;
    static constexpr ULONG LISTEN_ON = 0x7FFFFFC;

    explicit cFPGAMixer(cUSBDriverFDSP* driver);

    cFPGAMixer(const cFPGAMixer&) = delete;
    cFPGAMixer& operator=(const cFPGAMixer&) = delete;

    // From the rack identification's current mixer configuration.
    void BuildFPGAMixConfig();
    void BuildFPGAMixConfig(const sMixerConfigurationSettings& configuration);

    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, eInputMixSendSourceIndex source);
    // The input mixer's own word: a coefficient with its low four bits
    // cleared, plus the send source index.
    void SetInputMixWord(UBYTE input, UBYTE mix, ULONG word);
    // Where that word goes; the mix must be below the mix count.
    UWORD GetInputMixAddress(UBYTE input, UBYTE mix) const;
    void SetFXMixCoefficient(UBYTE fx, UBYTE mix, ULONG coefficient);
    void SetMixMixCoefficient(UBYTE sourceMix, UBYTE mix, ULONG coefficient, eMixMixSendSourceIndex source);
    void AttachFXPAFLChannel(UBYTE n);
    void SetListenOn(UBYTE n, eListenSourceType type);
    void SetListenOff(UBYTE n);

    void AssignMixChannel(eMixType type);
    void FinishMixType();
    void CheckMonoMixTypeStereoAligned(UBYTE count);
    static UBYTE GetInputDelayCompensation(eMixType destination);
    static UBYTE GetMixDelayCompensation(eMixType source, eMixType destination);
    void ZeroMixMatrix();
    void BuildFPGAProgramCode();
    void BuildMixToMixProgramCode(UBYTE frame, UBYTE firstSourceMix, UBYTE sourceCount, UBYTE delay);
    void BuildVetraWord(UBYTE runMinusOne, UWORD sourceBus, UBYTE delay, UWORD row, UBYTE slot,
                        eVetraWordOpCode opcode);
    void TraceFrames() const {}

    eMixType GetFrameSlot(int frame, int slot) const { return mFrames[frame][slot]; }
    int GetNumberOfFrames() const { return mNumberOfFrames; }
    int GetNumberOfMixes() const { return mNumberOfMixes; }
    int GetMixFrame(int mix) const { return mMixFrame[mix]; }
    int GetMixSlot(int mix) const { return mMixSlot[mix]; }
    int GetFirstPAFLMix() const { return mFirstPAFLMix; }
    int GetNumberOfPAFL() const { return mNumberOfPAFL; }
    UWORD GetFXRowBase() const { return mFXRowBase; }
    UWORD GetMixRowBase() const { return mMixRowBase; }
    UWORD GetListenRowBase() const { return mListenRowBase; }
    const unsigned long long* GetProgram() const { return mProgram; }
    int GetProgramLength() const { return mProgramLength; }

private:
    static bool IsGroup(eMixType type);
    static bool IsMatrix(eMixType type);

    void LayOutFrames();
    void AssignMonoMixes(UBYTE count, eMixType type);
    void AssignStereoMixes(UBYTE count, eMixType left, eMixType right);
    void AssignMains();
    void PlaceRows();
    void WriteMatrixWord(UWORD row, UBYTE slot, ULONG value);
    void ZeroRows(UWORD firstRow, int count);
    UWORD ListenRow(int type, int output) const;
    // How many mixes the family of a frame's slot-0 type feeds from.
    UBYTE GetFamilySize(eMixType type) const;

    cUSBDriverFDSP* mDriver;
    sMixerConfigurationSettings mConfiguration;
    eMixType mFrames[NUMBER_OF_FRAMES][SLOTS_PER_FRAME];
    int mCurrentFrame = 0;
    int mCurrentSlot = 0;
    int mNumberOfFrames = 0;
    int mNumberOfMixes = 0;
    int mMixFrame[NUMBER_OF_MIXES] = {};
    int mMixSlot[NUMBER_OF_MIXES] = {};
    int mNumberOfPAFL = 0;
    int mFirstPAFLMix = 0;

    UWORD mInputRowBase = 0;
    UWORD mFXRowBase = 0;
    UWORD mMixRowBase = 0;
    UWORD mListenRowBase = 0;
    UWORD mInputSourceBus = 0;
    UWORD mPAFLListenSourceBus = 128;
    UWORD mFXReturnSourceBus = 132;
    UWORD mFXPAFLSourceBus = 164;
    UWORD mMixOutputSourceBus = 168;
    UWORD mListenSource1Bus = 232;
    UWORD mListenSource2Bus = 236;
    UBYTE mRowShift = 3;

    unsigned long long mProgram[PROGRAM_SIZE] = {};
    int mProgramLength = 0;
};
