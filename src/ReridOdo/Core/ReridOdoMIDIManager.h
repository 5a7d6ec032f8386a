#pragma once

#include "QZTCommon/ChannelNameMIDISender.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "ReridOdo/Core/MIDIManager.h"

#include <array>
#include <deque>
#include <initializer_list>

class cAnalogueInputDriverBase;
class cAudioCoreRX;
class cNonVolatileStorageManager;
class cParametricEQUnit;

// The rack's MIDI control: five MIDI channels from a stored base channel N
// address the strips; note on sets mutes, NRPN sets levels, assignments, PEQ
// and high-pass values, bank select with program change recalls scenes, pitch
// bend sets preamp gains and MIDI clock gives a tempo. Incoming values wait in
// pending tables and are applied once a tick; the mixers report their changes
// back through the Send operations in the same forms.
//
// System-exclusive messages read and set names, colours, pad, phantom power,
// send levels and group or aux assignments, and ask for any value.
class cReridOdoMIDIManager : public cMIDIManager, public cChannelNameMIDISender
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UWORD PARAMETER_TEMPO = 0x1003;
    static constexpr UWORD PARAMETER_SCENE = 0x1004;
    static constexpr UBYTE HIGHEST_BASE_CHANNEL = 11;
    static constexpr UWORD SENTINEL_BEGINNING = 65218;
    static constexpr UWORD SENTINEL_END = 8250;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_DCA_LEVELS = 24;
    static constexpr int NUMBER_OF_FX = 16;
    static constexpr int PEQ_VALUES = 16;
    static constexpr int MAX_SCENES_PER_BANK = 128;
    static constexpr int MAX_NUMBER_BANK_SELECTS = 4;
    static constexpr int NUMBER_OF_SCENES = 500;
    static constexpr int CLOCKS_PER_BEAT = 24;
    static constexpr double ONE_MIN_IN_MS = 60000.0;
    static constexpr int ONE_SEC_IN_MS = 1000;
    static constexpr UBYTE SYSEX_MAJOR_VERSION = 1;
    static constexpr UBYTE SYSEX_MINOR_VERSION = 0;
    // Our system-exclusive header: manufacturer identifier, then product family.
    static constexpr UBYTE SYSEX_MANUFACTURER[3] = {0x00, 0x21, 0x3C};
    static constexpr UBYTE SYSEX_FAMILY[2] = {0x02, 0x11};

    explicit cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager& storage);
    ~cReridOdoMIDIManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Gives the engine's mixers this manager for their MIDI reports.
    void SetAsMainMIDIManager();
    // Queues the link that brings role 0's scene recalls here; the rack root
    // calls it once the scene manager exists.
    static void CreateAssignments(const char* sceneManagerName);

    // The strip map of the five channels N to N+4.
    sChannelStripKey GetChannelStripKey(UBYTE channel, UBYTE note) const;
    bool ChannelIsValid(const sChannelStripKey& key) const;
    sChannelStripKey GetPairedMainChannel(const sChannelStripKey& key) const;
    UBYTE GetMIDIChannelForChannelType(eChannelStripType type) const;
    UBYTE GetNoteNumberForChannel(const sChannelStripKey& key) const;

    UWORD GetTempo() const { return mTempo; }
    // The clock's time in milliseconds; tests replace it.
    void SetClockSource(qint64 (*now)()) { mNow = now; }

    // Reports of changes made elsewhere; each clears the pending MIDI change
    // of the same value.
    void SendInputMixOn(sChannelStripKey source, sChannelStripKey mix, bool on);
    void SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD level);
    // kind: 0 type, 1 frequency, 2 width, 3 gain; value is 7-bit.
    void SendPEQParameters(eChannelStripType stripType, UBYTE number, UBYTE band, UBYTE kind, UBYTE value);
    void SendHPFFreq(eChannelStripType stripType, UBYTE number, UBYTE value);
    void SendHPFBypassed(eChannelStripType stripType, UBYTE number, bool bypassed);
    void SendDCAGain(UBYTE dca, UWORD word);
    void SendDCAMute(UBYTE dca, bool on);
    void SendMixMainGain(UBYTE bus, UWORD word);
    void SendMixMute(UBYTE bus, bool on);
    void SendMixMainOn(UBYTE bus, bool on);
    void SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool on);
    void SendFXSendGain(UBYTE send, UWORD word);
    void SendFXSendMute(UBYTE send, bool on);
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on);
    void SendChannelName(const sChannelStripKey& key, const char* name) override;
    void SendPreampGain(UBYTE socket, UWORD gain);

    // Incoming values waiting for the next tick, as the mixers clear them;
    // numbers out of range are traced and read as not pending.
    void SetPendingMainGain(UBYTE input, bool pending);
    bool IsMainGainPending(UBYTE input) const;
    void SetPendingMainOn(UBYTE input, bool pending);
    bool IsMainOnPending(UBYTE input) const;
    void SetPendingSendOn(UBYTE input, UBYTE mix, bool pending);
    bool IsSendOnPending(UBYTE input, UBYTE mix) const;
    void SetPendingSendLevel(UBYTE input, UBYTE mix, bool pending);
    bool IsSendLevelPending(UBYTE input, UBYTE mix) const;
    void SetPendingMixSendLevel(UBYTE source, UBYTE destination, bool pending);
    bool IsMixSendLevelPending(UBYTE source, UBYTE destination) const;

    static UWORD GainWordFromLevel(UBYTE level);
    static UBYTE LevelFromGainWord(UWORD word);

protected:
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override;
    bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool offNode) override;
    bool ProcessProgramChange(UBYTE program) override;
    bool ProcessPitchChange(UBYTE channel, UBYTE lsb, UBYTE msb) override;
    bool SystemRealtime(UBYTE status) override;
    bool ProcessSysex() override;
    bool MIDIChannelIsValid(UBYTE status) const override;

private:
    // One pending-change table: the value MIDI asked for and whether it waits.
    template <size_t N> struct sPending
    {
        std::array<UBYTE, N> mValue{};
        std::array<bool, N> mPending{};
        void Record(size_t index, UBYTE value)
        {
            mValue[index] = value;
            mPending[index] = true;
        }
        // The waiting value, clearing its flag.
        bool Take(size_t index, UBYTE& value)
        {
            if (!mPending[index])
            {
                return false;
            }
            mPending[index] = false;
            value = mValue[index];
            return true;
        }
    };

    struct sNRPNRegisters
    {
        UBYTE mParameter = 0;
        UBYTE mNote = 0;
    };

    const sMixerConfigurationSettings& Config() const;
    bool IsMix(eChannelStripType type) const;
    UBYTE BusOf(const sChannelStripKey& key) const;
    void SetMIDIChannelNumber(const cTVNetMessage& message);
    void StoreChannel();
    bool NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE channel, UBYTE note);
    bool MainGainMSB(UBYTE value, const sChannelStripKey& key);
    bool MainAssignMSB(UBYTE value, const sChannelStripKey& key);
    bool DCAAssignMSB(UBYTE value, const sChannelStripKey& key);
    bool PEQParameter(UBYTE parameter, UBYTE value, const sChannelStripKey& key);
    void ForwardMicPreMessage(UBYTE channel, UBYTE note, UBYTE value);
    void MidiTimingClock();
    void CurrentSceneNumber(const cTVNetMessage& message);
    void RecordChanged();
    void UpdateSettingsFromMIDI();
    void ApplyInputs();
    void ApplyMixes();
    void ApplyDCAs();
    void ApplyFX();
    // The 16 waiting PEQ values of one strip, band by band; cleared when the
    // strip has no unit.
    template <size_t N> void ApplyPEQ(sPending<N>& table, int strip, cParametricEQUnit* peq);

    // The system-exclusive operations; each reads its payload from the
    // running position and says whether it handled the message.
    struct sSysex
    {
        const UBYTE* mBytes;
        int mLength; // without the closing 0xF7
        UBYTE mChannel;
        int mPosition;
        bool Has(int count) const { return mPosition + count <= mLength; }
        UBYTE Next() { return mBytes[mPosition++]; }
    };
    bool GetValue(sSysex& sysex);
    bool GetMainMute(const sChannelStripKey& key);
    bool GetControlChange(UBYTE parameter, UBYTE channel, UBYTE note);
    bool GetSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination);
    bool GetInputGroupOn(const sChannelStripKey& source, const sChannelStripKey& destination);
    bool GetNameOfChannel(sSysex& sysex);
    bool SetNameOfChannel(sSysex& sysex);
    static bool IsValidString(char* name);
    bool GetColourOfChannel(sSysex& sysex);
    bool SetColourOfChannel(sSysex& sysex);
    bool PreampRequest(sSysex& sysex, bool phantomPower);
    bool PreampSetting(sSysex& sysex, bool phantomPower);
    bool SetSendLevel(sSysex& sysex);
    bool SetInputMixOn(sSysex& sysex);
    // Names and colours: inputs, existing mixes, FX returns and DCAs 0-23.
    bool IsNamedStrip(const sChannelStripKey& key) const;
    cAnalogueInputDriverBase* PreampDriver(UBYTE& socket) const;

    void Send(std::initializer_list<int> bytes);
    void SendBytes(const UBYTE* bytes, UWORD length);
    void SendMuteReport(UBYTE channel, UBYTE note, bool muted);
    void SendNRPNReport(UBYTE channel, UBYTE note, UBYTE parameter, int value);
    // Channel and note of a strip for a report; false for a strip that is not reported.
    bool ReportAddress(const sChannelStripKey& key, UBYTE& channel, UBYTE& note) const;
    void SendSysex(UBYTE channel, UBYTE type, std::initializer_list<int> payload);

    cAudioCoreRX* mAudioCore;
    sMixerConfigurationSettings mConfig;
    UBYTE* mStoredChannel = nullptr;
    UWORD* mFirstSentinel = nullptr;
    UWORD* mSecondSentinel = nullptr;

    bool mChangesPending = false;
    // Set while a name that came in as MIDI is stored, so it is not sent back.
    bool mStoringReceivedName = false;
    sPending<NUMBER_OF_INPUTS> mInputMute;
    sPending<NUMBER_OF_INPUTS> mInputLevel;
    sPending<NUMBER_OF_INPUTS * NUMBER_OF_DCAS> mInputDCA;
    sPending<NUMBER_OF_INPUTS> mInputMainOn;
    sPending<NUMBER_OF_INPUTS * NUMBER_OF_MIXES> mInputSendLevel;
    sPending<NUMBER_OF_INPUTS * NUMBER_OF_MIXES> mInputMixOn;
    sPending<NUMBER_OF_INPUTS * PEQ_VALUES> mInputPEQ;
    sPending<NUMBER_OF_INPUTS> mInputHPFFreq;
    sPending<NUMBER_OF_INPUTS> mInputHPFBypassed;
    sPending<NUMBER_OF_MIXES> mMixMute;
    sPending<NUMBER_OF_MIXES> mMixLevel;
    sPending<NUMBER_OF_MIXES * NUMBER_OF_DCAS> mMixDCA;
    sPending<NUMBER_OF_MIXES> mMixMainOn;
    sPending<NUMBER_OF_MIXES * NUMBER_OF_MIXES> mMixSendLevel;
    sPending<NUMBER_OF_MIXES * PEQ_VALUES> mMixPEQ;
    sPending<NUMBER_OF_DCAS> mDCAMute;
    sPending<NUMBER_OF_DCA_LEVELS> mDCALevel;
    sPending<NUMBER_OF_FX> mFXSendMute;
    sPending<NUMBER_OF_FX> mFXSendLevel;
    sPending<NUMBER_OF_FX * NUMBER_OF_DCAS> mFXSendDCA;
    sPending<NUMBER_OF_FX> mFXReturnMute;
    sPending<NUMBER_OF_FX> mFXReturnLevel;
    sPending<NUMBER_OF_FX * NUMBER_OF_DCAS> mFXReturnDCA;
    sPending<NUMBER_OF_FX> mFXReturnMainOn;
    sPending<NUMBER_OF_FX * NUMBER_OF_MIXES> mFXReturnSendLevel;
    sPending<NUMBER_OF_FX * PEQ_VALUES> mFXReturnPEQ;

    sNRPNRegisters mNRPN[2];
    UBYTE mBank = 0;

    UWORD mTempo = 0;
    UBYTE mClockCount = 0;
    std::deque<qint64> mClockTimes;
    qint64 (*mNow)();

    cTVNetMessage mOutMessage;
};
