#include "ReridOdo/Core/MeteringSources.h"

#include "ReridOdo/Core/MeterLevelTodBConvertLookup.h"
#include "ReridOdo/Core/MeteringDriver.h"
#include "ReridOdo/Core/RTAMeterDataProcessor.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr int NUMBER_OF_INPUT_CHANNELS = 128;
constexpr int NUMBER_OF_MIXES = 64;
constexpr int NUMBER_OF_DYNAMICS_UNITS = 64;
constexpr int PER_READ = cMeteringDriver::METERS_PER_PROCESSING_READ;

// Reads of the input step: each meter has two, channels 1-64 then 65-128.
constexpr int INPUT_PREAMP_READ = 0;
constexpr int INPUT_DATTEN_READ = 2;
constexpr int INPUT_POST_PEQ_READ = 4;
constexpr int INPUT_POST_COMP_READ = 6;
constexpr int INPUT_POST_DELAY_READ = 8;
constexpr int INPUT_GATE_SC_READ = 10;
constexpr int INPUT_COMP_SC_READ = 12;
constexpr int INPUT_GATE_GR_READ = 14;
constexpr int INPUT_COMP_GR_READ = 16;

// The mix step reads the level meters in block order, gain reduction last.
constexpr int MIX_LEVEL_READS = 8;
constexpr int MIX_COMP_GR_READ = 8;

// Dynamics reads: multiband side chains 0-3 and gain reductions 4-7, dynamic EQ
// side chains 8-11 and gain reductions 12-15, input 16, output 17.
constexpr int DYN_MBC_SC_READ = 0;
constexpr int DYN_MBC_GR_READ = 4;
constexpr int DYN_DYNEQ_SC_READ = 8;
constexpr int DYN_DYNEQ_GR_READ = 12;
constexpr int DYN_INPUT_READ = 16;
constexpr int DYN_OUTPUT_READ = 17;
constexpr int DYN_BANDS = 4;

// Monitor reads: RTA signal 0, RTA bands 1-16, signal generator 17, then the
// seven level meters of talkback to PAFL external input right.
constexpr int MON_RTA_SIGNAL_READ = 0;
constexpr int MON_RTA_FIRST_BAND_READ = 1;
constexpr int MON_SIG_GEN_READ = 17;
constexpr int MON_FIRST_LEVEL_READ = 18;
constexpr int METERS_PER_RTA_CHANNEL = 4;
constexpr int RTA_SIGNAL_WORDS = 4;
// The two lowest band addresses carry two bands per RTA meter, interleaved; the
// other fourteen carry one band each for the analyser's four meters.
constexpr int RTA_INTERLEAVED_BAND_READS = 2;
constexpr int RTA_BANDS_PER_METER = 14;
constexpr int RTA_BANDS_OF_LAST_METER = 11;
} // namespace

cMeteringSources::cMeteringSources(const char* name, const cMeteringDriver* driver)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    mMessage.mConnectionId = 0xFFFF;
    mMessage.mDestination = 0xFFFF;
}

cMeteringSources::~cMeteringSources()
{
    Unregister();
}

void cMeteringSources::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != ENABLE_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Metering Sources enable message too short (%d bytes)", message.GetLength());
        return;
    }
    mEnabled = message.GetDataBufferUBYTE(0) != 0;
}

void cMeteringSources::ActionTick()
{
    if (mEnabled)
    {
        GetMeters();
    }
}

void cMeteringSources::GetMeters()
{
    struct sBlock
    {
        UWORD mMethod;
        UWORD mLength;
        void (cMeteringSources::*mPack)();
    };
    static const sBlock BLOCKS[] = {
        {INPUT_METERING_1_PARAMETER, INPUT_METERING_1_LENGTH, &cMeteringSources::PackInputMetering1},
        {INPUT_METERING_2_PARAMETER, INPUT_METERING_2_LENGTH, &cMeteringSources::PackInputMetering2},
        {MIX_METERING_PARAMETER, MIX_METERING_LENGTH, &cMeteringSources::PackMixMetering},
        {DSP_METERING_PARAMETER, DSP_METERING_LENGTH, &cMeteringSources::PackDSPMetering},
        {DYNAMICS_METERING_1_PARAMETER, DYNAMICS_METERING_1_LENGTH, &cMeteringSources::PackDynamicsMetering1},
        {DYNAMICS_METERING_2_PARAMETER, DYNAMICS_METERING_2_LENGTH, &cMeteringSources::PackDynamicsMetering2},
        {MONITOR_METERING_PARAMETER, MONITOR_METERING_LENGTH, &cMeteringSources::PackMonitorMetering}};

    // The audio core builds the table before this object; without it nothing converts.
    if (!gMeterTodBLookup)
    {
        return;
    }
    for (const sBlock& block : BLOCKS)
    {
        // A block nobody listens to would be built for nothing.
        if (GetNumberOfInformListItems(block.mMethod) == 0)
        {
            continue;
        }
        mMessage.mMethod = block.mMethod;
        mMessage.SetLength(block.mLength);
        (this->*block.mPack)();
        InformOtherObjects(mMessage);
    }
    BuildRTARecords();
    if (cRTAMeterDataProcessor* processor = mDriver->GetRTAMeterDataProcessor())
    {
        processor->ProcessRTAMeterData(mRTARecords);
    }
}

void cMeteringSources::PackInputMetering1()
{
    int index = 0;
    for (int channel = 0; channel < NUMBER_OF_INPUT_CHANNELS; ++channel)
    {
        const int half = channel / PER_READ;
        const int meter = channel % PER_READ;
        for (int read :
             {INPUT_PREAMP_READ, INPUT_DATTEN_READ, INPUT_POST_PEQ_READ, INPUT_POST_COMP_READ, INPUT_POST_DELAY_READ})
        {
            WriteLevel(index, mDriver->GetInputMeters(read + half)[meter]);
        }
    }
}

void cMeteringSources::PackInputMetering2()
{
    int index = 0;
    for (int channel = 0; channel < NUMBER_OF_INPUT_CHANNELS; ++channel)
    {
        const int half = channel / PER_READ;
        const int meter = channel % PER_READ;
        WriteLevel(index, mDriver->GetInputMeters(INPUT_GATE_SC_READ + half)[meter]);
        WriteLevel(index, mDriver->GetInputMeters(INPUT_COMP_SC_READ + half)[meter]);
        WriteGainReduction(index, mDriver->GetInputMeters(INPUT_GATE_GR_READ + half)[meter]);
        WriteGainReduction(index, mDriver->GetInputMeters(INPUT_COMP_GR_READ + half)[meter]);
    }
}

void cMeteringSources::PackMixMetering()
{
    int index = 0;
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        for (int read = 0; read < MIX_LEVEL_READS; ++read)
        {
            WriteLevel(index, mDriver->GetMixMeters(read)[mix]);
        }
        WriteGainReduction(index, mDriver->GetMixMeters(MIX_COMP_GR_READ)[mix]);
    }
}

void cMeteringSources::PackDSPMetering()
{
    int index = 0;
    for (int meter = 0; meter < cMeteringDriver::NUMBER_OF_MONITOR_DSP_METERS; ++meter)
    {
        WriteLevel(index, mDriver->GetMonitorDSPMeters()[meter]);
    }
    for (int dsp = 0; dsp < cMeteringDriver::NUMBER_OF_FX_DSPS; ++dsp)
    {
        for (int meter = 0; meter < cMeteringDriver::FX_IN_OUT_METERS_PER_DSP; ++meter)
        {
            WriteLevel(index, mDriver->GetFXInOutMeters(dsp)[meter]);
        }
    }
    for (int dsp = 0; dsp < cMeteringDriver::NUMBER_OF_FX_DSPS; ++dsp)
    {
        for (int meter = 0; meter < cMeteringDriver::FX_OUT_METERS_PER_DSP; ++meter)
        {
            WriteLevel(index, mDriver->GetFXOutMeters(dsp)[meter]);
        }
    }
}

void cMeteringSources::PackDynamicsMetering1()
{
    int index = 0;
    for (int unit = 0; unit < NUMBER_OF_DYNAMICS_UNITS; ++unit)
    {
        for (int band = 0; band < DYN_BANDS; ++band)
        {
            WriteLevel(index, mDriver->GetDynamicsMeters(DYN_MBC_SC_READ + band)[unit]);
        }
        for (int band = 0; band < DYN_BANDS; ++band)
        {
            WriteGainReduction(index, mDriver->GetDynamicsMeters(DYN_MBC_GR_READ + band)[unit]);
        }
        WriteLevel(index, mDriver->GetDynamicsMeters(DYN_DYNEQ_SC_READ)[unit]);
        WriteLevel(index, mDriver->GetDynamicsMeters(DYN_DYNEQ_SC_READ + 1)[unit]);
    }
}

void cMeteringSources::PackDynamicsMetering2()
{
    int index = 0;
    for (int unit = 0; unit < NUMBER_OF_DYNAMICS_UNITS; ++unit)
    {
        WriteLevel(index, mDriver->GetDynamicsMeters(DYN_DYNEQ_SC_READ + 2)[unit]);
        WriteLevel(index, mDriver->GetDynamicsMeters(DYN_DYNEQ_SC_READ + 3)[unit]);
        for (int band = 0; band < DYN_BANDS; ++band)
        {
            WriteGainReduction(index, mDriver->GetDynamicsMeters(DYN_DYNEQ_GR_READ + band)[unit]);
        }
        WriteLevel(index, mDriver->GetDynamicsMeters(DYN_INPUT_READ)[unit]);
        WriteLevel(index, mDriver->GetDynamicsMeters(DYN_OUTPUT_READ)[unit]);
    }
}

void cMeteringSources::PackMonitorMetering()
{
    int index = 0;
    for (int meter = 0; meter < cMeteringDriver::METERS_PER_MONITOR_READ; ++meter)
    {
        WriteGainReduction(index, mDriver->GetMonitorMeters(MON_SIG_GEN_READ)[meter]);
        for (int read = MON_FIRST_LEVEL_READ; read < cMeteringDriver::NUMBER_OF_MONITOR_READS; ++read)
        {
            WriteLevel(index, mDriver->GetMonitorMeters(read)[meter]);
        }
    }
}

void cMeteringSources::BuildRTARecords()
{
    const cMeterLevelTodBConvertLookup& lookup = *gMeterTodBLookup;
    for (int channel = 0; channel < 2; ++channel)
    {
        GAIN* levels = mRTARecords[channel].mLevels;
        const int first = channel * METERS_PER_RTA_CHANNEL;
        for (int j = 0; j < METERS_PER_RTA_CHANNEL; ++j)
        {
            const int meter = first + j;
            levels[j] = lookup.GetLevelMeterdB(mDriver->GetMonitorMeters(MON_RTA_SIGNAL_READ)[meter]);
            for (int k = 0; k < RTA_INTERLEAVED_BAND_READS; ++k)
            {
                levels[RTA_SIGNAL_WORDS + RTA_INTERLEAVED_BAND_READS * j + k] =
                    lookup.GetLevelMeterdB(mDriver->GetMonitorMeters(MON_RTA_FIRST_BAND_READ + k)[meter]);
            }
            const int bands = j < METERS_PER_RTA_CHANNEL - 1 ? RTA_BANDS_PER_METER : RTA_BANDS_OF_LAST_METER;
            for (int k = 0; k < bands; ++k)
            {
                const int read = MON_RTA_FIRST_BAND_READ + RTA_INTERLEAVED_BAND_READS + k;
                levels[RTA_SIGNAL_WORDS + RTA_INTERLEAVED_BAND_READS * METERS_PER_RTA_CHANNEL +
                       RTA_BANDS_PER_METER * j + k] = lookup.GetLevelMeterdB(mDriver->GetMonitorMeters(read)[meter]);
            }
        }
    }
}

void cMeteringSources::WriteLevel(int& index, ULONG raw)
{
    mMessage.SetDataBufferSWORD(gMeterTodBLookup->GetLevelMeterdB(raw), index);
    index += 2;
}

void cMeteringSources::WriteGainReduction(int& index, ULONG raw)
{
    mMessage.SetDataBufferSWORD(gMeterTodBLookup->GetGainReductionMeterdB(raw), index);
    index += 2;
}
