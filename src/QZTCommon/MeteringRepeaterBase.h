#pragma once

#include "QZTCommon/MeterType.h"
#include "TVNet/Core/NetObject.h"

// Sits between the mix engine's meter blocks and the meters of the user
// interface: each block is split into one parameter per meter, most with
// display ballistics (rise and fall per block, peak hold), the peak LEDs of
// inputs, mixes and effects are derived, the meters of the selected channel
// are served under fixed parameters, and the RTA and sonogram blocks are
// passed on. Meter traffic is dropped while the message system is overloaded.
// Every block is also passed on unchanged under its own parameter.
class cMeteringRepeaterBase : public cNetObject
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_MONITOR_DSP_METERS = 32;
    static constexpr int NUMBER_OF_MIX_METERS = NUMBER_OF_MIXES;
    static constexpr int NUMBER_OF_FX_UNITS = 8;
    static constexpr int NUMBER_OF_FX_SIDES = 2 * NUMBER_OF_FX_UNITS;
    static constexpr int FX_VALUES_PER_UNIT = 16;
    static constexpr int FX_OUTPUTS_PER_UNIT = 20;
    static constexpr int NUMBER_OF_FX_OUTPUTS = FX_OUTPUTS_PER_UNIT * NUMBER_OF_FX_UNITS;
    static constexpr int NUMBER_OF_FX_KINDS = 7;
    static constexpr int NUMBER_OF_DYNAMICS_UNITS = 64;
    static constexpr int NUMBER_OF_MONITORS = 8;
    static constexpr int INPUT_1_VALUES = 5;
    static constexpr int INPUT_2_VALUES = 4;
    static constexpr int MIX_VALUES = 9;
    static constexpr int DYNAMICS_1_VALUES = 10;
    static constexpr int DYNAMICS_2_VALUES = 8;
    static constexpr int MONITOR_PROCESSING_VALUES = 8;

    // Blocks received from the engine.
    static constexpr UWORD P_INPUT_BLOCK_1 = 0x1000;
    static constexpr UWORD P_INPUT_BLOCK_2 = 0x1001;
    static constexpr UWORD P_MIX_BLOCK = 0x1002;
    static constexpr UWORD P_MONITOR_DSP_AND_FX_BLOCK = 0x1003;
    static constexpr UWORD P_DYNAMICS_BLOCK_1 = 0x1004;
    static constexpr UWORD P_DYNAMICS_BLOCK_2 = 0x1005;
    static constexpr UWORD P_MONITOR_PROCESSING_BLOCK = 0x1006;
    static constexpr UWORD P_RTA_BLOCK = 0x1007;
    static constexpr UWORD P_SONOGRAM_BLOCK = 0x1008;
    // One parameter per meter.
    static constexpr UWORD P_INPUT_1 = 0x1009;
    static constexpr UWORD P_INPUT_2 = 0x1289;
    static constexpr UWORD P_MIX = 0x1489;
    static constexpr UWORD P_MONITOR_DSP = 0x16C9;
    static constexpr UWORD P_FX_UNIT = 0x16E9;
    static constexpr UWORD P_FX_OUTPUT = 0x1769;
    static constexpr UWORD P_DYNAMICS_1 = 0x180A;
    static constexpr UWORD P_DYNAMICS_2 = 0x1A8A;
    static constexpr UWORD P_MONITOR_PROCESSING = 0x1C8A;
    static constexpr UWORD P_RTA = 0x1CCA;
    static constexpr UWORD P_SONOGRAM = 0x1CCB;
    // The selected channel's meters.
    static constexpr UWORD P_SELECTED_GATE_GAIN_REDUCTION = 0x1CCC;
    static constexpr UWORD P_SELECTED_GATE_SIDECHAIN = 0x1CCD;
    static constexpr UWORD P_SELECTED_COMPRESSOR_GAIN_REDUCTION = 0x1CCE;
    static constexpr UWORD P_SELECTED_COMPRESSOR_SIDECHAIN = 0x1CCF;
    static constexpr UWORD P_SELECTED_POST_COMPRESSOR = 0x1CD0;
    static constexpr UWORD P_SELECTED_POST_PEQ = 0x1CD2;
    static constexpr UWORD P_SELECTED_POST_GEQ = 0x1CD4;
    static constexpr UWORD P_SELECTED_POST_DIGITAL_ATTENUATOR = 0x1CD6;
    static constexpr UWORD P_SELECTED_POST_DELAY = 0x1CD8;
    static constexpr UWORD P_CHANNEL_SELECT_SWITCH = 0x1CDA;
    // LEDs.
    static constexpr UWORD P_INPUT_PEAK_LED = 0x1CDB;
    static constexpr UWORD P_MIX_PEAK_LED = 0x1D5B;
    static constexpr UWORD P_SELECTED_DIGITAL_ATTENUATOR_OVER = 0x1D9B;
    static constexpr UWORD P_SELECTED_PEQ_OVER = 0x1D9C;
    static constexpr UWORD P_SELECTED_COMPRESSOR_OVER = 0x1D9D;
    static constexpr UWORD P_PAFL_LEFT_OVER = 0x1D9E;
    static constexpr UWORD P_PAFL_RIGHT_OVER = 0x1D9F;
    static constexpr UWORD P_PAFL_OVER = 0x1DA0;
    static constexpr UWORD P_FX_INPUT_LED = 0x1DA1;
    static constexpr UWORD P_FX_OUTPUT_LED = 0x1DB1;
    static constexpr UWORD P_SILENCE = 0x1DC1;
    static constexpr UWORD P_LED_OFF = 0x1DC2;
    // Ballistics.
    static constexpr UWORD P_RISE_STEP = 0x1DC3;
    static constexpr UWORD P_FALL_STEP = 0x1DC4;
    static constexpr UWORD P_PEAK_HOLD = 0x1DC5;
    static constexpr UWORD P_PEAK_RESET = 0x1DC6;
    static constexpr UWORD P_PAFL_NUMBER = 0x1DC7;
    static constexpr UWORD NUMBER_OF_PARAMETERS = P_PAFL_NUMBER - PARAMETER_BASE + 1;

    static constexpr SWORD SILENCE = -32767;
    static constexpr SWORD INSTANT_RISE = 0x7FFF;
    static constexpr SWORD INSTANT_FALL = -0x7FFF;
    // A meter is over when its held peak is above -3 dB.
    static constexpr SWORD OVER_THRESHOLD = -768;
    static constexpr UWORD DEFAULT_ATTACK_STEP = 10240;
    static constexpr SWORD DEFAULT_RELEASE_STEP = -384;
    static constexpr UWORD DEFAULT_PEAK_HOLD_TIME = 25;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 7;
    // Buffered messages above which meter blocks are shed.
    static constexpr ULONG SUSPEND_THRESHOLD = 15000;
    static constexpr ULONG SKIP_THRESHOLD = 25000;

    struct sMeteringData
    {
        SWORD mLevel = SILENCE;
        SWORD mPeak = SILENCE;
        UWORD mHoldCounter = 0;
    };

    enum ePAFLMeterSource
    {
        PMS_NONE,
        PMS_MONITOR_DSP,
        PMS_MIX
    };

    static constexpr UWORD InputParameter(int value, int input) { return UWORD(P_INPUT_1 + 0x80 * value + input); }
    static constexpr UWORD Input2Parameter(int value, int input) { return UWORD(P_INPUT_2 + 0x80 * value + input); }
    static constexpr UWORD MixParameter(int value, int mix) { return UWORD(P_MIX + 0x40 * value + mix); }
    static constexpr UWORD Dynamics1Parameter(int value, int unit) { return UWORD(P_DYNAMICS_1 + 0x40 * value + unit); }
    static constexpr UWORD Dynamics2Parameter(int value, int unit) { return UWORD(P_DYNAMICS_2 + 0x40 * value + unit); }
    static constexpr UWORD MonitorProcessingParameter(int value, int monitor)
    {
        return UWORD(P_MONITOR_PROCESSING + NUMBER_OF_MONITORS * value + monitor);
    }

    // With ownSettingsWords false the derived class points the three
    // ballistics words at storage of its own before using them.
    cMeteringRepeaterBase(const char* name, bool ownSettingsWords, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    virtual void SetPAFLNumber(UBYTE) {}
    virtual void RepeatMeteringInputMetering1(cTVNetMessage& message);
    virtual void RepeatMeteringInputMetering2(cTVNetMessage& message);
    virtual void RepeatMeteringMixMetering(cTVNetMessage& message);
    virtual void ChannelSelectSwitchPressed(cTVNetMessage&) {}

    // Links the engine's metering source (its parameters 0x1001 to 0x1007) and
    // RTA source (0x1012, 0x1013) to the blocks.
    void CreateAssignments(const char* sourceName, bool remove, bool datagram);
    void CreateRTAAssignments(const char* sourceName, bool remove, bool datagram);

    // The defaults and a peak reset, without telling anyone.
    void LoadDefaults();
    void MeterDisplayPeakReset();

    SWORD GetAttackStep() const { return SWORD(*mAttackStep); }
    SWORD GetReleaseStep() const { return SWORD(*mReleaseStep); }
    UWORD GetPeakHoldTime() const { return *mPeakHoldTime; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    ePAFLMeterSource GetPAFLMeterSource() const { return mPAFLMeterSource; }
    UBYTE GetPAFLLeftMeterIndex() const { return mPAFLLeftMeterIndex; }
    UBYTE GetPAFLRightMeterIndex() const { return mPAFLRightMeterIndex; }
    bool IsSuspended() const { return mSuspended; }
    ULONG GetNumberOfSkippedMessages() const { return mSkippedMessages; }

protected:
    enum eSelection
    {
        SELECTED_NONE,
        SELECTED_INPUT,
        SELECTED_MIX,
        SELECTED_FX
    };

    // Entries outside the source's block are refused with a trace and leave
    // the PAFL without peak meters, so no meter of another bus is shown.
    void SetPAFLMeters(ePAFLMeterSource source, int leftIndex, int rightIndex);
    void ClearPAFLMeters();
    // The selected channel whose meters the fixed parameters carry.
    void SetSelectedChannel(eSelection selection, UBYTE index, bool stereo);
    eSelection GetSelection() const { return mSelection; }
    UBYTE GetSelectedIndex() const { return mSelectedIndex; }
    bool IsSelectedStereo() const { return mSelectedStereo; }

    UBYTE mPAFLNumber = 0;
    UWORD* mAttackStep;
    UWORD* mReleaseStep;
    UWORD* mPeakHoldTime;

private:
    // Counts a skipped block while the message system is overloaded.
    bool IsShedding();
    bool HasBlockLength(const cTVNetMessage& message, int values);
    // Ramps the meter towards the value and sends it on the parameter.
    void RampAndSend(sMeteringData& meter, SWORD value, UWORD parameter);
    void SendLevelAndPeak(UWORD parameter, SWORD level, SWORD peak);
    void SendRaw(UWORD parameter, SWORD value);
    void SendLED(UWORD parameter, bool on);
    void UpdateLED(bool& state, bool on, UWORD parameter);

    void RepeatMeteringMonitorDSPAndFX(cTVNetMessage& message);
    void RepeatMeteringDynamicsMetering1(cTVNetMessage& message);
    void RepeatMeteringDynamicsMetering2(cTVNetMessage& message);
    void RepeatMeteringMonitorProc(cTVNetMessage& message);
    void RepeatCombinedBlock(cTVNetMessage& message, UWORD parameter);
    void ProcessInputPeakMetering();
    void ProcessMixPeakMetering();
    void ProcessFxPeakMetering();
    void SendSilenceMetering();
    void ProcessSelectedChannelMetering();
    bool ProcessSelectedChannelMeter(const sMeteringData* meters, int count, UWORD first, UWORD second);
    void ProcessSelectedChannelMeter(const sMeteringData* meters, int count, UWORD parameter);
    bool IsPAFLOver(UBYTE index) const;

    void SetStatus(const cTVNetMessage& message);
    void ReplyWithStatus(const cTVNetMessage& request);
    void ReceiveBallistics(cTVNetMessage& message);
    void InformOtherObjectsOfMeteringBallisctics();
    void SendWord(UWORD parameter, UWORD value);

    ePAFLMeterSource mPAFLMeterSource = PMS_MIX;
    UBYTE mPAFLLeftMeterIndex = 0;
    UBYTE mPAFLRightMeterIndex = 1;
    UWORD mOwnSettingsWords[3] = {};

    sMeteringData mInput1[INPUT_1_VALUES][NUMBER_OF_INPUTS];
    // The two ballistic values of the second input block.
    sMeteringData mInput2[2][NUMBER_OF_INPUTS];
    // The eight ballistic values of the mix block.
    sMeteringData mMix[MIX_VALUES - 1][NUMBER_OF_MIXES];
    sMeteringData mMonitorDSP[NUMBER_OF_MONITOR_DSP_METERS];
    sMeteringData mFX[NUMBER_OF_FX_KINDS][NUMBER_OF_FX_SIDES];
    // The ballistic values of the dynamics blocks: six of the first, four of the second.
    sMeteringData mDynamics[10][NUMBER_OF_DYNAMICS_UNITS];
    sMeteringData mMonitorProcessing[MONITOR_PROCESSING_VALUES][NUMBER_OF_MONITORS];

    bool mInputPeakLEDs[NUMBER_OF_INPUTS] = {};
    bool mMixPeakLEDs[NUMBER_OF_MIXES] = {};
    bool mFXInputLEDs[NUMBER_OF_FX_SIDES] = {};
    bool mFXOutputLEDs[NUMBER_OF_FX_SIDES] = {};

    eSelection mSelection = SELECTED_NONE;
    UBYTE mSelectedIndex = 0;
    bool mSelectedStereo = false;

    bool mSuspended = false;
    ULONG mSkippedMessages = 0;
};
