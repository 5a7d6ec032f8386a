#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "Surface/Core/ChannelStripControl.h"

class cCX5000ChannelMapperDiscovery;
class cPortBSocketType;
class cQSnakeStatusManager;
struct sAudioSource;

// What every strip of a mix bus shares: the bus master's links on the rack
// (level, mute, DCAs, PAFL, talkback, meters, compressor), the preamp of the
// bus's external input, the output socket it is patched to, and its sends to
// the matrices, which its controls edit while a matrix is the selected mix.
class cMixStrip : public cChannelStripControl
{
public:
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int PATH_SIZE = 128;
    static constexpr UWORD DEFAULT_METER_SOURCE = 0x15C9;

    enum eMixParameter : UWORD
    {
        P_COMPRESSOR_THRESHOLD = 0x1035,
        P_FIRST_MATRIX_ON = 0x103B,
        P_FIRST_MATRIX_PRE = 0x107B,
        P_FIRST_MATRIX_LEVEL = 0x10BB,
        P_FIRST_MATRIX_PAN = 0x10FB,
        P_TALKBACK = 0x113B,
        P_OUTPUT_BALANCE = 0x113C,
        P_METER_SOURCE = 0x113D
    };

    cMixStrip(const char* name, UWORD parameters, sStripConfig config, cBankSwitcherManager* manager,
              cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
              cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes);
    ~cMixStrip() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId id) override;
    void NoSendsOnFadersChanged() override;
    void NewOutputPatch() override { SetSocketIDString(); }
    void ChannelColoursChanged() override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceGainRotary(UWORD value, cChannelListener* source) override;
    void PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* source, UWORD value) override;
    void SurfaceSORRotary(UWORD value, cChannelListener* source) override;
    void SurfaceFader(UWORD value, cChannelListener* source) override;
    void SurfaceTalkback(bool on, cChannelListener* source) override;

    virtual bool SetMatrixPan(UWORD value, UBYTE bus);
    virtual bool IsBalance() const { return mStereo; }

    void SetSocketIDString();
    // The first output socket that carries the strip's channel, or six spaces.
    static void SocketIDText(const cCX5000ChannelMapperDiscovery* mapper, eChannelStripType type, UBYTE number,
                             bool stereo, char (&text)[TEXT_SIZE]);
    void LinkExternalInput(UBYTE bus, UBYTE remove);
    void CreatePreAmpAssignments(UBYTE remove, eGigaVNXConnection connection);
    void CreateChannelMeterAssignments(UBYTE remove);
    void SetCompressorThreshold(UWORD value);
    void SetOutputBalance(UWORD value);
    void ToggleMatrixOn();
    void ToggleMatrixPre();
    bool ChannelHasMatrixSend() const;
    bool ChannelHasAuxSend() const;
    bool IsMatrixPan() const { return mMixChannelType == STEREO_MATRIX_CHANNEL; }
    bool IsFXSendStrip() const
    {
        return GetStripType() == MONO_FX_SEND_CHANNEL || GetStripType() == STEREO_FX_SEND_CHANNEL;
    }
    UBYTE GetBusNumber() const { return mDSPChannel; }
    const char* GetSocketIDText() const { return mSocketIDText; }
    UWORD GetMeterSourceBase() const { return mMeterSourceBase; }
    bool HasExternalInput() const { return !mNoExternalInput; }
    bool HasAnaloguePreAmp() const { return mHasMicPre; }
    bool GetMatrixOn(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixOn[bus]; }
    UWORD GetMatrixLevel(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixLevel[bus] : 0; }

    // The matrix sends as copy, paste and reset read and write them, by the
    // matrix's bus: a flag that does not change is not sent again, a gain always is.
    bool GetMatrixAssign(UBYTE bus) const { return GetMatrixOn(bus); }
    void SetMatrixAssign(bool on, UBYTE bus);
    bool GetMatrixPre(UBYTE bus) const { return bus < NUMBER_OF_BUSES && mMatrixPre[bus]; }
    void SetMatrixPre(bool on, UBYTE bus);
    UWORD GetMatrixGain(UBYTE bus) const { return GetMatrixLevel(bus); }
    void SetMatrixGain(UWORD gain, UBYTE bus);
    UWORD GetMatrixPan(UBYTE bus) const { return bus < NUMBER_OF_BUSES ? mMatrixPan[bus] : 0; }

protected:
    // Bus strips name their number and stereo flag, then make their links.
    void SetBus(UBYTE bus, bool stereo);
    void CreateAssignments();
    void CreateMatrixAssignments();
    bool IsMatrixMix() const
    {
        return mMixChannelType == MONO_MATRIX_CHANNEL || mMixChannelType == STEREO_MATRIX_CHANNEL;
    }
    UBYTE SelectedBus() const { return mMixChannelByte < NUMBER_OF_BUSES ? mMixChannelByte : 0; }
    int CustomMode(int id) const;
    // The bus of a custom rotary's send key when it is an existing matrix.
    bool CustomMatrixBus(int id, UBYTE& bus) const;
    void ShowMixRotaryView(cChannelListener* only);
    void ShowRotaryLabel(cChannelListener* only);
    // The pan rotary's lower display and type: a balance or pan, or nothing without a pan.
    void ShowPanRotaryView(cChannelListener* only);
    // With the strip rotary on pan, every listener shows the pan view and the rotary label.
    void ShowPanFunction();
    void ShowFaderValue(cChannelListener* only, UWORD value);
    // The fader on the strip's own level, the main icon, the on and pre icons
    // off and both keys in the mode.
    void ShowOwnLevel(cChannelListener* only, eChannelStripShiftMode mode);
    void UpdateMatrixCustomRotaries(UBYTE bus, UWORD value, bool selectedDisplay);
    void NewMeterSource(UBYTE type);

    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery;
    UWORD mMatrixLevel[NUMBER_OF_BUSES] = {};
    UWORD mMatrixPan[NUMBER_OF_BUSES] = {};
    bool mMatrixOn[NUMBER_OF_BUSES] = {};
    bool mMatrixPre[NUMBER_OF_BUSES] = {};
    UWORD mOutputBalance = 0;
    UWORD mCompressorThreshold = 0x5200;
    cQSnakeStatusManager* mSurfaceQSnakeStatusManager;
    cQSnakeStatusManager* mReridOdoQSnakeStatusManager;
    cPortBSocketType** mPortBSocketTypes;
    UWORD mMeterSourceBase = DEFAULT_METER_SOURCE;
    bool mNoExternalInput = false;

private:
    void ResolveRackPreAmp(const sAudioSource& source, eGigaVNXConnection connection, UBYTE remove);
    void LinkSurfacePreAmps(const sAudioSource& source, UBYTE remove);
    void UsePreAmp(const char* prefix, const char* format, int number);
    void NewPreAmpValue(UWORD value);
    void NewMatrixLevel(UBYTE bus, UWORD value);
    void NewMatrixPan(UBYTE bus, UWORD value);
    void SetMatrixFlag(bool* flags, UWORD first, bool on, UBYTE bus);
    void NewCompressorThreshold(UWORD value);

    char mPreAmpName[PATH_SIZE] = {};
    char mRightPreAmpName[PATH_SIZE] = {};
};
