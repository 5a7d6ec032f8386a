#include "ReridOdo/Core/FPGAMixer.h"

#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
constexpr int MATRIX_WORDS_PER_ROW = 6;
constexpr int MAX_SINGLE_SOURCE_WORDS = 4;
constexpr UBYTE INPUT_RUN_MINUS_ONE = 126;
constexpr UBYTE FX_RUN_MINUS_ONE = 31;
} // namespace

bool cFPGAMixer::IsGroup(eMixType type)
{
    return type <= MIX_TYPE_STEREO_GROUP_RIGHT;
}

bool cFPGAMixer::IsMatrix(eMixType type)
{
    return type >= MIX_TYPE_MONO_MATRIX && type <= MIX_TYPE_STEREO_MATRIX_RIGHT;
}

cFPGAMixer::cFPGAMixer(cUSBDriverFDSP* driver) : mDriver(driver)
{
    mDriver->WriteMixerMicroCode();
    BuildFPGAMixConfig();
}

void cFPGAMixer::BuildFPGAMixConfig()
{
    BuildFPGAMixConfig(gKRIdentification ? gKRIdentification->GetMixerConfiguration()
                                         : cKRIdentification::DefaultMixerConfiguration());
}

void cFPGAMixer::BuildFPGAMixConfig(const sMixerConfigurationSettings& configuration)
{
    mConfiguration = configuration;
    LayOutFrames();
    PlaceRows();
    ZeroMixMatrix();
    BuildFPGAProgramCode();
}

void cFPGAMixer::LayOutFrames()
{
    for (auto& frame : mFrames)
    {
        std::fill(std::begin(frame), std::end(frame), MIX_TYPE_UNUSED);
    }
    mCurrentFrame = 0;
    mCurrentSlot = 0;
    mNumberOfMixes = 0;

    const sMixerConfigurationSettings& config = mConfiguration;
    AssignMonoMixes(config.mNumberOfMonoGroups, MIX_TYPE_MONO_GROUP);
    AssignStereoMixes(config.mNumberOfStereoGroups, MIX_TYPE_STEREO_GROUP_LEFT, MIX_TYPE_STEREO_GROUP_RIGHT);
    FinishMixType();
    AssignMonoMixes(config.mNumberOfMonoFXSends, MIX_TYPE_MONO_FX_SEND);
    AssignMonoMixes(config.mNumberOfMonoAuxes, MIX_TYPE_MONO_AUX);
    AssignStereoMixes(config.mNumberOfStereoFXSends, MIX_TYPE_STEREO_FX_SEND_LEFT, MIX_TYPE_STEREO_FX_SEND_RIGHT);
    AssignStereoMixes(config.mNumberOfStereoAuxes, MIX_TYPE_STEREO_AUX_LEFT, MIX_TYPE_STEREO_AUX_RIGHT);
    FinishMixType();
    AssignMains();
    FinishMixType();
    mFirstPAFLMix = mNumberOfMixes;
    mNumberOfPAFL = 2 * config.mNumberOfPAFL;
    AssignStereoMixes(config.mNumberOfPAFL, MIX_TYPE_PAFL_LEFT, MIX_TYPE_PAFL_RIGHT);
    FinishMixType();
    AssignMonoMixes(config.mNumberOfMonoMatrices, MIX_TYPE_MONO_MATRIX);
    AssignStereoMixes(config.mNumberOfStereoMatrices, MIX_TYPE_STEREO_MATRIX_LEFT, MIX_TYPE_STEREO_MATRIX_RIGHT);
    FinishMixType();
    mNumberOfFrames = mCurrentFrame;
}

void cFPGAMixer::AssignMonoMixes(UBYTE count, eMixType type)
{
    for (int i = 0; i < count; ++i)
    {
        AssignMixChannel(type);
    }
    CheckMonoMixTypeStereoAligned(count);
}

void cFPGAMixer::AssignStereoMixes(UBYTE count, eMixType left, eMixType right)
{
    for (int i = 0; i < count; ++i)
    {
        AssignMixChannel(left);
        AssignMixChannel(right);
    }
}

void cFPGAMixer::AssignMains()
{
    static const eMixType MODE_1[] = {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT};
    static const eMixType MODE_2[] = {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_MONO_SUM,
                                      MIX_TYPE_MAIN_MONO_SUM};
    static const eMixType MODE_3[] = {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_MONO, MIX_TYPE_MAIN_MONO};
    static const eMixType MODE_4_6[] = {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_CENTRE,
                                        MIX_TYPE_MAIN_CENTRE};
    static const eMixType MODE_5[] = {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT,         MIX_TYPE_MAIN_CENTRE,
                                      MIX_TYPE_MAIN_LFE,  MIX_TYPE_MAIN_SURROUND_LEFT, MIX_TYPE_MAIN_SURROUND_RIGHT};
    const eMainMixMode mode = mConfiguration.mMainMixMode;
    const eMixType* mains = nullptr;
    int count = 0;
    switch (mode)
    {
    case MAIN_MIX_MODE_NONE:
        return;
    case MAIN_MIX_MODE_LR:
        mains = MODE_1;
        count = std::size(MODE_1);
        break;
    case MAIN_MIX_MODE_LR_MSUM:
        mains = MODE_2;
        count = std::size(MODE_2);
        break;
    case MAIN_MIX_MODE_LR_M:
        mains = MODE_3;
        count = std::size(MODE_3);
        break;
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
        mains = MODE_4_6;
        count = std::size(MODE_4_6);
        break;
    case MAIN_MIX_MODE_5P1:
        mains = MODE_5;
        count = std::size(MODE_5);
        break;
    default:
        TRACE_ERROR("Unhandled main mix mode in FPGAMixer");
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        AssignMixChannel(mains[i]);
    }
}

void cFPGAMixer::AssignMixChannel(eMixType type)
{
    // A configuration can hold no more buses than the FPGA mixes; anything
    // beyond would index past the mix and frame tables.
    if (mNumberOfMixes >= NUMBER_OF_MIXES || mCurrentFrame >= NUMBER_OF_FRAMES)
    {
        TRACE_ERROR("FDSP Mixer - too many mix channels, mix type %d dropped", static_cast<int>(type));
        return;
    }
    mFrames[mCurrentFrame][mCurrentSlot] = type;
    mMixFrame[mNumberOfMixes] = mCurrentFrame;
    mMixSlot[mNumberOfMixes] = mCurrentSlot;
    ++mNumberOfMixes;
    if (++mCurrentSlot == SLOTS_PER_FRAME)
    {
        mCurrentSlot = 0;
        ++mCurrentFrame;
    }
}

void cFPGAMixer::FinishMixType()
{
    if (mCurrentSlot != 0)
    {
        mCurrentSlot = 0;
        ++mCurrentFrame;
    }
}

void cFPGAMixer::CheckMonoMixTypeStereoAligned(UBYTE count)
{
    if (count % 2 != 0)
    {
        TRACE_ERROR("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
    }
}

UBYTE cFPGAMixer::GetInputDelayCompensation(eMixType destination)
{
    if (destination >= MIX_TYPE_MONO_AUX && destination <= MIX_TYPE_STEREO_FX_SEND_RIGHT)
    {
        return 8;
    }
    if (IsMatrix(destination))
    {
        return 12;
    }
    if (destination >= MIX_TYPE_MAIN_LEFT && destination <= MIX_TYPE_MAIN_SURROUND_RIGHT)
    {
        return 8;
    }
    return 0;
}

UBYTE cFPGAMixer::GetMixDelayCompensation(eMixType source, eMixType destination)
{
    if (source > MIX_TYPE_UNUSED)
    {
        TRACE_ERROR("Unhandled SourceMixType: %d", static_cast<int>(source));
        return 0;
    }
    return IsGroup(source) && IsMatrix(destination) ? 4 : 0;
}

void cFPGAMixer::PlaceRows()
{
    mInputRowBase = 0;
    mFXRowBase = static_cast<UWORD>(mNumberOfFrames * NUMBER_OF_INPUTS);
    mMixRowBase = static_cast<UWORD>(mNumberOfFrames * (NUMBER_OF_INPUTS + NUMBER_OF_FX_RETURNS));
    mListenRowBase = static_cast<UWORD>(mMixRowBase + mNumberOfMixes * mNumberOfFrames);
}

UWORD cFPGAMixer::ListenRow(int type, int output) const
{
    return static_cast<UWORD>(mListenRowBase + NUMBER_OF_PAFL_OUTPUTS * type + output);
}

void cFPGAMixer::WriteMatrixWord(UWORD row, UBYTE slot, ULONG value)
{
    mDriver->SetDSPCommand(FPGA_MIXER, static_cast<UWORD>((row << mRowShift) + slot), &value, 1);
}

void cFPGAMixer::ZeroRows(UWORD firstRow, int count)
{
    static const ULONG ZEROS[MATRIX_WORDS_PER_ROW] = {};
    for (int i = 0; i < count; ++i)
    {
        mDriver->SetDSPCommand(FPGA_MIXER, static_cast<UWORD>((firstRow + i) << mRowShift), ZEROS,
                               MATRIX_WORDS_PER_ROW);
    }
}

void cFPGAMixer::ZeroMixMatrix()
{
    for (int f = 0; f < mNumberOfFrames; ++f)
    {
        ZeroRows(static_cast<UWORD>(mInputRowBase + f * NUMBER_OF_INPUTS), NUMBER_OF_INPUTS);
    }
    for (int f = 0; f < mNumberOfFrames; ++f)
    {
        ZeroRows(static_cast<UWORD>(mMixRowBase + f * mNumberOfMixes), mNumberOfMixes);
    }
    for (int f = 0; f < mNumberOfFrames; ++f)
    {
        ZeroRows(static_cast<UWORD>(mFXRowBase + f * NUMBER_OF_FX_RETURNS), NUMBER_OF_FX_RETURNS);
    }
    ZeroRows(mListenRowBase, NUMBER_OF_LISTEN_SOURCE_TYPES * NUMBER_OF_PAFL_OUTPUTS);
}

UBYTE cFPGAMixer::GetFamilySize(eMixType type) const
{
    const sMixerConfigurationSettings& config = mConfiguration;
    if (IsGroup(type))
    {
        return static_cast<UBYTE>(config.mNumberOfMonoGroups + 2 * config.mNumberOfStereoGroups);
    }
    if (type <= MIX_TYPE_STEREO_FX_SEND_RIGHT)
    {
        return static_cast<UBYTE>(config.mNumberOfMonoFXSends + config.mNumberOfMonoAuxes +
                                  2 * (config.mNumberOfStereoFXSends + config.mNumberOfStereoAuxes));
    }
    if (IsMatrix(type))
    {
        return static_cast<UBYTE>(config.mNumberOfMonoMatrices + 2 * config.mNumberOfStereoMatrices);
    }
    return config.GetNumberOfMainMixChannels();
}

void cFPGAMixer::BuildVetraWord(UBYTE runMinusOne, UWORD sourceBus, UBYTE delay, UWORD row, UBYTE slot,
                                eVetraWordOpCode opcode)
{
    if (mProgramLength >= PROGRAM_SIZE)
    {
        TRACE_ERROR("FDSP Mixer - program full, word dropped");
        return;
    }
    mProgram[mProgramLength++] =
        (static_cast<unsigned long long>(opcode) & 0x7) | (static_cast<unsigned long long>(runMinusOne & 0x7F) << 3) |
        (static_cast<unsigned long long>(sourceBus & 0xFF) << 10) |
        (static_cast<unsigned long long>(delay & 0xF) << 18) | (static_cast<unsigned long long>(row & 0xFFF) << 22) |
        (static_cast<unsigned long long>(slot & 0x7) << 34);
}

void cFPGAMixer::BuildMixToMixProgramCode(UBYTE frame, UBYTE firstSourceMix, UBYTE sourceCount, UBYTE delay)
{
    const UWORD row = static_cast<UWORD>(mMixRowBase + frame * mNumberOfMixes + firstSourceMix);
    const UWORD bus = static_cast<UWORD>(mMixOutputSourceBus + firstSourceMix);
    if (sourceCount > MAX_SINGLE_SOURCE_WORDS)
    {
        BuildVetraWord(static_cast<UBYTE>(sourceCount - 1), bus, delay, row, 0, VETRA_ACCUMULATE);
        return;
    }
    for (int k = 0; k < sourceCount; ++k)
    {
        BuildVetraWord(0, static_cast<UWORD>(bus + k), delay, static_cast<UWORD>(row + k), 0, VETRA_ACCUMULATE);
    }
}

void cFPGAMixer::BuildFPGAProgramCode()
{
    std::fill(std::begin(mProgram), std::end(mProgram), 0ULL);
    mProgramLength = 0;
    bool listenWordsBuilt = false;
    int output = 0;
    for (int f = 0; f < mNumberOfFrames; ++f)
    {
        const eMixType destination = mFrames[f][0];
        const UWORD inputRow = static_cast<UWORD>(mInputRowBase + f * NUMBER_OF_INPUTS);
        const UBYTE inputDelay = GetInputDelayCompensation(destination);
        BuildVetraWord(0, mInputSourceBus, inputDelay, inputRow, 0, VETRA_START_FRAME);
        BuildVetraWord(INPUT_RUN_MINUS_ONE, static_cast<UWORD>(mInputSourceBus + 1), inputDelay,
                       static_cast<UWORD>(inputRow + 1), 0, VETRA_ACCUMULATE);

        int sourceMix = 0;
        for (int g = 0; g < mNumberOfFrames;)
        {
            const eMixType source = mFrames[g][0];
            if (source == MIX_TYPE_UNUSED)
            {
                ++g;
                continue;
            }
            if (source == MIX_TYPE_PAFL_LEFT || source == MIX_TYPE_PAFL_RIGHT)
            {
                sourceMix += static_cast<int>(std::count_if(std::begin(mFrames[g]), std::end(mFrames[g]),
                                                            [](eMixType t) { return t != MIX_TYPE_UNUSED; }));
                ++g;
                continue;
            }
            const UBYTE count = GetFamilySize(source);
            BuildMixToMixProgramCode(static_cast<UBYTE>(f), static_cast<UBYTE>(sourceMix), count,
                                     GetMixDelayCompensation(source, destination));
            sourceMix += count;
            // A family with no mixes cannot start a frame; step on regardless.
            g += std::max(1, (count + SLOTS_PER_FRAME - 1) / SLOTS_PER_FRAME);
        }

        BuildVetraWord(FX_RUN_MINUS_ONE, mFXReturnSourceBus, 0,
                       static_cast<UWORD>(mFXRowBase + f * NUMBER_OF_FX_RETURNS), 0, VETRA_ACCUMULATE);

        if (!listenWordsBuilt && destination == MIX_TYPE_PAFL_LEFT)
        {
            listenWordsBuilt = true;
            for (int n = 0; n < NUMBER_OF_PAFL_OUTPUTS; ++n)
            {
                BuildVetraWord(0, static_cast<UWORD>(mPAFLListenSourceBus + n), 0, ListenRow(LISTEN_SOURCE_0, n), 0,
                               VETRA_ACCUMULATE);
                BuildVetraWord(0, static_cast<UWORD>(mListenSource1Bus + n), 0, ListenRow(LISTEN_SOURCE_1, n), 0,
                               VETRA_ACCUMULATE);
                BuildVetraWord(0, static_cast<UWORD>(mListenSource2Bus + n), 0, ListenRow(LISTEN_SOURCE_2, n), 0,
                               VETRA_ACCUMULATE);
                BuildVetraWord(0, static_cast<UWORD>(mFXPAFLSourceBus + n), 0, ListenRow(LISTEN_SOURCE_FX_PAFL, n), 0,
                               VETRA_ACCUMULATE);
            }
        }

        BuildVetraWord(0, 0, 0, 0, 0, VETRA_END_FRAME);
        for (int slot = 0; slot < SLOTS_PER_FRAME; ++slot)
        {
            if (mFrames[f][slot] != MIX_TYPE_UNUSED)
            {
                BuildVetraWord(0, static_cast<UWORD>(output++), 0, 0, static_cast<UBYTE>(slot), VETRA_WRITE_OUTPUT);
            }
        }
    }
    mDriver->LoadDSPProgramCode(FPGA_MIXER, mProgram);
}

void cFPGAMixer::SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, eInputMixSendSourceIndex source)
{
    if (mix >= mNumberOfMixes)
    {
        return;
    }
    // Another frame's rows lie beyond the 128 inputs.
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("FDSP Mixer - input out-of-range %d", input);
        return;
    }
    WriteMatrixWord(static_cast<UWORD>(mInputRowBase + mMixFrame[mix] * NUMBER_OF_INPUTS + input),
                    static_cast<UBYTE>(mMixSlot[mix]), source + coefficient * 16);
}

void cFPGAMixer::SetInputMixWord(UBYTE input, UBYTE mix, ULONG word)
{
    if (mix >= mNumberOfMixes)
    {
        return;
    }
    if (input >= NUMBER_OF_INPUTS)
    {
        TRACE_ERROR("FDSP Mixer - input out-of-range %d", input);
        return;
    }
    mDriver->SetDSPCommand(FPGA_MIXER, GetInputMixAddress(input, mix), &word, 1);
}

UWORD cFPGAMixer::GetInputMixAddress(UBYTE input, UBYTE mix) const
{
    const UWORD row = static_cast<UWORD>(mInputRowBase + mMixFrame[mix % NUMBER_OF_MIXES] * NUMBER_OF_INPUTS + input);
    return static_cast<UWORD>((row << mRowShift) + mMixSlot[mix % NUMBER_OF_MIXES]);
}

void cFPGAMixer::SetFXMixCoefficient(UBYTE fx, UBYTE mix, ULONG coefficient)
{
    if (mix >= mNumberOfMixes)
    {
        return;
    }
    if (fx >= NUMBER_OF_FX_RETURNS)
    {
        TRACE_ERROR("FDSP Mixer - FX return out-of-range %d", fx);
        return;
    }
    WriteMatrixWord(static_cast<UWORD>(mFXRowBase + mMixFrame[mix] * NUMBER_OF_FX_RETURNS + fx),
                    static_cast<UBYTE>(mMixSlot[mix]), coefficient * 16);
}

void cFPGAMixer::SetMixMixCoefficient(UBYTE sourceMix, UBYTE mix, ULONG coefficient, eMixMixSendSourceIndex source)
{
    if (sourceMix >= mNumberOfMixes || mix >= mNumberOfMixes)
    {
        return;
    }
    WriteMatrixWord(static_cast<UWORD>(mMixRowBase + mMixFrame[mix] * mNumberOfMixes + sourceMix),
                    static_cast<UBYTE>(mMixSlot[mix]), source + coefficient * 16);
}

void cFPGAMixer::AttachFXPAFLChannel(UBYTE n)
{
    SetListenOn(n, LISTEN_SOURCE_FX_PAFL);
}

void cFPGAMixer::SetListenOn(UBYTE n, eListenSourceType type)
{
    if (n >= NUMBER_OF_PAFL_OUTPUTS || type >= NUMBER_OF_LISTEN_SOURCE_TYPES)
    {
        TRACE_ERROR("FDSP Mixer - invalid listen output %d or source type %d", n, static_cast<int>(type));
        return;
    }
    WriteMatrixWord(ListenRow(type, n), n, LISTEN_ON);
}

void cFPGAMixer::SetListenOff(UBYTE n)
{
    if (n >= NUMBER_OF_PAFL_OUTPUTS)
    {
        TRACE_ERROR("FDSP Mixer - invalid listen output %d", n);
        return;
    }
    for (int type = LISTEN_SOURCE_0; type < static_cast<int>(LISTEN_SOURCE_FX_PAFL); ++type)
    {
        WriteMatrixWord(ListenRow(type, n), n, 0);
    }
}
