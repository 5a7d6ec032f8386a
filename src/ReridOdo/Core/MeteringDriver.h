#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cMeteringSources;
class cRTAMeterDataProcessor;

// Reads every level, side-chain and gain-reduction meter of the processing
// hardware, one acquisition step per transfer, and keeps the raw readings for
// its "Metering Sources" object to convert and publish.
class cMeteringDriver : public cUSBDriverBase
{
public:
    enum eAcquisitionStep
    {
        INPUT_STEP,
        MIX_STEP,
        DYNAMICS_STEP,
        DSP_STEP,
        MONITOR_STEP
    };

    static constexpr int METERS_PER_PROCESSING_READ = 64;
    static constexpr int METERS_PER_MONITOR_READ = 8;
    static constexpr int NUMBER_OF_INPUT_READS = 18;
    static constexpr int NUMBER_OF_MIX_READS = 9;
    static constexpr int NUMBER_OF_DYNAMICS_READS = 18;
    static constexpr int NUMBER_OF_MONITOR_READS = 25;
    static constexpr int NUMBER_OF_MONITOR_DSP_METERS = 32;
    static constexpr int NUMBER_OF_FX_DSPS = 8;
    static constexpr int FX_IN_OUT_METERS_PER_DSP = 16;
    static constexpr int FX_OUT_METERS_PER_DSP = 20;
    static constexpr int MAX_NUMBER_OF_METERS_PER_DSP = 88;
    static constexpr int DSP_METER_BUFFER_SIZE = NUMBER_OF_FX_DSPS * MAX_NUMBER_OF_METERS_PER_DSP;

    static constexpr int READ_ALIGNMENT = 2;
    static constexpr int PAD_BYTES_PER_METER = 3;
    static constexpr int BYTES_PER_METER = 3;
    static constexpr int BYTES_PER_METER_SLOT = PAD_BYTES_PER_METER + BYTES_PER_METER;
    static constexpr int INPUT_METER_BUFFER_SIZE = READ_ALIGNMENT + METERS_PER_PROCESSING_READ * BYTES_PER_METER_SLOT;
    static constexpr int MIX_METER_BUFFER_SIZE = INPUT_METER_BUFFER_SIZE;
    static constexpr int DYNAMICS_METER_BUFFER_SIZE = INPUT_METER_BUFFER_SIZE;
    static constexpr int MONITOR_METER_BUFFER_SIZE = READ_ALIGNMENT + METERS_PER_MONITOR_READ * BYTES_PER_METER_SLOT;

    static constexpr int TOGGLE_FRAME_LENGTH = 18;
    static constexpr int PROCESSING_READ_FRAME_LENGTH = 400;
    static constexpr int MONITOR_READ_FRAME_LENGTH = 64;
    static constexpr int DSP_METER_REQUEST_LENGTH = 3;

    static constexpr UBYTE INPUT_PROCESSING_BANK = 0x60;
    static constexpr UBYTE MIX_PROCESSING_BANK = 0x80;
    static constexpr UBYTE DYNAMICS_PROCESSING_BANK = 0xA0;
    static constexpr UBYTE MONITOR_PROCESSING_BANK = 0xC0;

    cMeteringDriver(const char* name, cUSBManager* usbManager);
    ~cMeteringDriver() override;

    // Served in every transfer cycle, even while the hardware is offline.
    void SetOffline(bool offline) override;
    bool USBSetup() override;
    void USBReturn() override;

    void ToggleProcessingBank(UBYTE bank);
    void GetInputProcessingMeters();
    void GetMixProcessingMeters();
    void GetDynamicsProcessingMeters();
    void GetMonitorProcessingMeters();
    void GetDSPMeters();

    // data is a reply buffer, its alignment bytes first; count slots are read.
    static void ExtractFDSPMeterData(const UBYTE* data, ULONG* values, UBYTE count);

    // Not owned; may be null, and then the RTA records are dropped.
    void SetRTAMeterDataProcessor(cRTAMeterDataProcessor* processor) { mRTAMeterDataProcessor = processor; }
    cRTAMeterDataProcessor* GetRTAMeterDataProcessor() const { return mRTAMeterDataProcessor; }

    cMeteringSources* GetMeteringSources() const { return mMeteringSources; }
    eAcquisitionStep GetAcquisitionStep() const { return mAcquisitionStep; }

    // The raw store. read and meter are within the counts above.
    const ULONG* GetInputMeters(int read) const { return mInputMeters[read]; }
    const ULONG* GetMixMeters(int read) const { return mMixMeters[read]; }
    const ULONG* GetDynamicsMeters(int read) const { return mDynamicsMeters[read]; }
    const ULONG* GetMonitorMeters(int read) const { return mMonitorMeters[read]; }
    const ULONG* GetMonitorDSPMeters() const { return mMonitorDSPMeters; }
    const ULONG* GetFXInOutMeters(int dsp) const { return mFXInOutMeters[dsp]; }
    const ULONG* GetFXOutMeters(int dsp) const { return mFXOutMeters[dsp]; }

private:
    static constexpr UBYTE PRIORITY = 17;
    static constexpr UBYTE KICK_PERIOD = 1;

    void ReadMeterBlock(const UWORD* addresses, int count, UBYTE bank, int frameLength);
    void ReturnMeterBlock(ULONG* store, int reads, int metersPerRead, int bufferSize);
    void ReturnDSPMeters();

    eAcquisitionStep mAcquisitionStep = INPUT_STEP;
    ULONG mInputMeters[NUMBER_OF_INPUT_READS][METERS_PER_PROCESSING_READ] = {};
    ULONG mMixMeters[NUMBER_OF_MIX_READS][METERS_PER_PROCESSING_READ] = {};
    ULONG mMonitorDSPMeters[NUMBER_OF_MONITOR_DSP_METERS] = {};
    ULONG mFXInOutMeters[NUMBER_OF_FX_DSPS][FX_IN_OUT_METERS_PER_DSP] = {};
    ULONG mFXOutMeters[NUMBER_OF_FX_DSPS][FX_OUT_METERS_PER_DSP] = {};
    ULONG mDynamicsMeters[NUMBER_OF_DYNAMICS_READS][METERS_PER_PROCESSING_READ] = {};
    ULONG mMonitorMeters[NUMBER_OF_MONITOR_READS][METERS_PER_MONITOR_READ] = {};
    // Answers are read here; a short read leaves what the last one left.
    UBYTE mReplyBuffer[INPUT_METER_BUFFER_SIZE] = {};
    ULONG mDSPReply[DSP_METER_BUFFER_SIZE] = {};
    cMeteringSources* mMeteringSources;
    cRTAMeterDataProcessor* mRTAMeterDataProcessor = nullptr;
};
