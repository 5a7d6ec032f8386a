#pragma once

#include "ReridOdo/Core/AMMCrossThreadMembers.h"
#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/USBDriverBase.h"

#include <QRecursiveMutex>

class cFPGAInputProc;
class cNonVolatileStorageManager;
class cUSBManager;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// "AutoMicMixer": shares gain between the open microphones of up to four
// mixers of assigned inputs. The dispatcher side handles the messages, keeps
// the master copy of the state in the storage image and writes the input
// gains and the side-chain filter; the transfer side runs in the rack's USB
// transfer cycle, measures the inputs and writes the output gains. The two
// meet only in the cross-thread members, under the three mutexes.
class cAutoMicMixer : public cAudioObject, public cUSBDriverBase
{
public:
    using sCrossThreadMembers = sAMMCrossThreadMembers;
    static constexpr int NUMBER_OF_INPUTS = sAMMCrossThreadMembers::NUMBER_OF_INPUTS;
    static constexpr int NUMBER_OF_MIXERS = sAMMCrossThreadMembers::NUMBER_OF_MIXERS;
    static constexpr int NUMBER_OF_SLOTS = sAMMCrossThreadMembers::NUMBER_OF_SLOTS;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1174;

    static constexpr UWORD OUTPUT_GAINS = 0x1000;
    static constexpr UWORD ACTIVE_IPS = 0x1001;
    // Kept for the input mixer, which links to the active flags by this name.
    static constexpr UWORD INPUT_STATUS = ACTIVE_IPS;
    static constexpr UWORD NUMBER_OF_AMMS = 0x1081;
    static constexpr UWORD AMM_CHANNELS = 0x1082;
    static constexpr UWORD GATE_DEPTH = 0x1083;
    static constexpr UWORD HOLD_TIME = 0x1084;
    static constexpr UWORD ATTENUATION_PER_OPEN_MIC = 0x1085;
    static constexpr UWORD PRIORITY_LEVEL = 0x1086;
    static constexpr UWORD MODE = 0x1106;
    static constexpr UWORD HPF_FREQ = 0x1107;
    static constexpr UWORD LPF_FREQ = 0x1108;
    static constexpr UWORD CHANNEL_SOLO = 0x1109;
    static constexpr UWORD CHAIR_CHANNEL = 0x1189;
    static constexpr UWORD CHAIR_OVERRIDE_GAIN = 0x1209;
    static constexpr UWORD BMO = 0x120A;
    static constexpr UWORD RESERVED_GAIN = 0x120E;
    static constexpr UWORD CHAIR_THRESHOLD = 0x128E;
    static constexpr UWORD BYPASS = 0x128F;
    static constexpr UWORD FOLLOW_FADER_MODE = 0x1293;
    static constexpr UWORD CHANNEL_MUTED = 0x1294;
    static constexpr UWORD AMM_FADER_GAIN = 0x1314;
    static constexpr UWORD DCA_MUTE = 0x1394;
    static constexpr UWORD MAIN_MUTE = 0x1414;
    static constexpr UWORD STATUS = 0x1494;
    static constexpr UWORD AMM_INPUT_PAFL_SOURCE = 0x1495;

    static constexpr UWORD SENTINEL_BEGINNING = 0x4A62;
    static constexpr UWORD SENTINEL_END = 0x2B8F;
    static constexpr UBYTE AMM_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 673;
    static constexpr int NUMBER_OF_COEFFS_PER_BIQUAD = 5;
    static constexpr int NUMBER_OF_AMM_BIQUADS = 2;
    static constexpr int AMM_NUMBER_OF_COEFFS = 10;
    static constexpr UWORD SC_HPF_BASE_ADDRESS = 0x19;
    static constexpr UWORD SC_LPF_BASE_ADDRESS = 0x1E;
    static constexpr UWORD INPUT_GAIN_ADDRESS_OFFSET = 0x2E;
    static constexpr UWORD OUTPUT_GAIN_ADDRESS_OFFSET = 2;
    static constexpr UBYTE CHAIR_HOLD_TIME = 50;
    static constexpr int READ_ALIGNMENT = 2;
    static constexpr int PAD_BYTES_PER_METER = 3;
    static constexpr int BYTES_PER_METER = 3;
    static constexpr int AMM_METER_BUFFER_SIZE = 770;
    static constexpr GAIN CLOSED_GAIN = GAIN(-24576); // 0xA000, -96 dB
    static constexpr UBYTE USB_PRIORITY = 16;

    // The input configuration and the input processor are not owned; the
    // mixer configuration is read for the PAFL bus count.
    cAutoMicMixer(cNonVolatileStorageManager& storage, const sInputConfigurationSettings& inputConfig,
                  const sMixerConfigurationSettings& mixerConfig, cFPGAInputProc* inputProc, cUSBManager* usbManager);
    ~cAutoMicMixer() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ActionTick() override;
    bool USBSetup() override;
    void USBReturn() override;

    void Reset();
    void NewInputStereoConfiguration();
    void NewMixConfiguration() { CreatePAFLAssignments(); }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    void CreateStaticAssignments();
    void CreatePAFLAssignments();
    void PackGetStatusMessage(cTVNetMessage& message) const;
    void SetStatus(const cTVNetMessage& message, bool fromParameter);
    // Fills the message with the 128 output gains; only when some are pending
    // unless forced.
    bool PackOutputGainMessage(cTVNetMessage& message, bool force);

    // Read by tests and the set-up screens' mirror; the dispatcher side's view.
    const sCrossThreadMembers& GetSyscallMembers() const { return mSyscallMembers; }
    UWORD GetSCHPFFreq() const { return mStored->mSCHPFFreq; }
    UWORD GetSCLPFFreq() const { return mStored->mSCLPFFreq; }
    UBYTE GetAMMInputPAFLSource() const { return mStored->mAMMInputPAFLSource; }
    SWORD GetOutputGain(UBYTE input);

private:
    static constexpr const char* NAME = "AutoMicMixer";
    static constexpr ULONG UNITY = 0x10000000;

    static bool InRange(UWORD method, UWORD first, int count, int& index);
    static ULONG CoefficientWord(double c);

    // Dispatcher side.
    bool HasLength(const cTVNetMessage& message, int length) const;
    void Inform(UWORD method, const UBYTE* data, int length);
    void InformUBYTE(UWORD method, UBYTE value);
    void InformUWORD(UWORD method, UWORD value);
    void InformAMMChannels();
    void PassOn(const cTVNetMessage& message) { InformOtherObjects(message); }
    void FlushDataToUSBFromSyscall();
    // Runs a change on a working copy of the master and pulls it back.
    template <typename tChange> void ChangeOnWorkingCopy(tChange change);
    void HandleScalar(cTVNetMessage& message);
    void SetActiveIPsOnSyscall(const cTVNetMessage& message);
    void UpdateActiveInputStateOnSyscall(bool active, UBYTE input, sCrossThreadMembers& copy);
    bool AssignInputToAMMOnSyscall(UBYTE input, UBYTE amm, UBYTE channel, sCrossThreadMembers& copy);
    bool UnassignInputFromAMMOnSyscall(UBYTE input, sCrossThreadMembers& copy);
    void SetAMMChannelsOnSyscall(const cTVNetMessage& message);
    void SetNumberOfAMMsOnSyscall(const cTVNetMessage& message);
    void SetChannelSoloFromMessage(const cTVNetMessage& message);
    bool SetChannelSoloOnSyscall(bool solo, UBYTE input, sCrossThreadMembers& copy);
    static bool ChannelIsSoloedOnSyscall(UBYTE input, const sCrossThreadMembers& copy);
    void SetChairChannelFromMessage(const cTVNetMessage& message);
    void SetBypass(const cTVNetMessage& message);
    void SetBMO(const cTVNetMessage& message);
    void ValidateInputStereoStatusOnSyscall(sCrossThreadMembers& copy);
    void ResetIntermediatesOnSyscall(sCrossThreadMembers& copy);
    void ResetActiveInputStateOnSyscall(sCrossThreadMembers& copy);
    void SetChannelMute(const cTVNetMessage& message, UBYTE input, bool dca);
    void SetAMMFaderGain(const cTVNetMessage& message, UBYTE input);
    void SetAMMInputPAFLSource(const cTVNetMessage& message);
    void SetSideChainFrequency(const cTVNetMessage& message);
    void UpdateAndCalculateSCCoeffsOnSyscall();
    void WriteAMMInputGainFromLocal(UBYTE input, const sCrossThreadMembers& members);
    void WriteAllInputGains(const sCrossThreadMembers& members);
    bool IsStereoInput(UBYTE input) const;
    void SendStatusReply(const cTVNetMessage& request);
    void InformAllAfterStatus();
    // A stored or received status must name 1, 2 or 4 mixers, slots of inputs
    // 0 to 127 or empty, solos of none or inputs 0 to 127, and a chair
    // threshold index of 1 to 10; anything else indexes past the tables.
    static bool AreSettingsValid(const sAMMStoredSettings& settings, const char** fault);
    static bool IsValidNumberOfAMMs(int number) { return number == 1 || number == 2 || number == 4; }

    // Transfer side.
    bool ReadMeterReply(ULONG* values);
    void ExtractFDSPMeterDataOnUSB(const UBYTE* reply, ULONG* values, UBYTE count);
    void UpdateLastOpenChannelOnUSB(UBYTE amm);
    void NOMCalcOnUSB(UBYTE amm);
    UBYTE CalculateBestMicOnUSB(UBYTE amm);
    UBYTE CalculateAdaptiveThresholdOnUSB(UBYTE amm);
    UBYTE OpenAndCloseOnUSB(UBYTE amm, bool bestMicOn);
    void GainShareCalcOnUSB(UBYTE amm);
    void SendGainControlMessageToFPGAOnUSB();
    void ResetWorkStateOnUSB();

    const sInputConfigurationSettings& mInputConfig;
    const sMixerConfigurationSettings& mMixerConfig;
    cFPGAInputProc* mInputProc;
    sAMMStoredSettings* mStored;
    sCrossThreadMembers mSyscallMembers;
    sCrossThreadMembers mUSBMembers;
    bool mRecallFilter = false;
    cChangeTracking mChangeTracking;
    UWORD mChannelBaseAddress[NUMBER_OF_INPUTS];
    bool mMainMute[NUMBER_OF_INPUTS];
    bool mDCAMute[NUMBER_OF_INPUTS] = {};
    GAIN mShareGain[NUMBER_OF_INPUTS];

    QRecursiveMutex mMembersMutex;
    QRecursiveMutex mFlushMutex;
    QRecursiveMutex mOutputGainMutex;
    bool mFlushToUSB = true;
    bool mOutputGainsPending = false;
    GAIN mOutputGains[NUMBER_OF_INPUTS] = {};

    // Transfer-side work state.
    UBYTE mHoldCount[NUMBER_OF_INPUTS] = {};
    bool mGateOpen[NUMBER_OF_INPUTS] = {};
    GAIN mInputLevel[NUMBER_OF_INPUTS] = {};
    GAIN mGateLevel[NUMBER_OF_INPUTS] = {};
    UBYTE mNumberOfChairsOpen[NUMBER_OF_MIXERS] = {};
    UBYTE mBestMic[NUMBER_OF_MIXERS] = {};
    SWORD mLastOpenChannel[NUMBER_OF_MIXERS] = {-1, -1, -1, -1};
    ULONG mGateMeters[NUMBER_OF_INPUTS] = {};
    ULONG mInputMeters[NUMBER_OF_INPUTS] = {};
    UBYTE mMeterReply[AMM_METER_BUFFER_SIZE] = {};
};
