#pragma once

#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/KRBoxIdentificationBase.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "TVNet/Core/UnitType.h"

class cAudioCoreRX;
class cKRBox;
class cNonVolatileStorageManager;

// The rack's identification, "KR Box Identification". Besides what every unit
// answers, it holds the two configurations that shape the whole engine, keeps
// them in the storage image and hands their changes to the audio core and the
// engine scene manager.
class cKRIdentification : public cKRBoxIdentificationBase
{
public:
    static constexpr UWORD GET_DSP_VERSION = 0x107;
    static constexpr UWORD SET_MIXER_CONFIGURATION = 0x108;
    static constexpr UWORD SET_INPUT_CONFIGURATION = 0x109;
    static constexpr UWORD SYNC_FILE_SYSTEMS = 0x110;
    static constexpr UWORD LOAD_OFFLINE_QSNAKE_DEVICE = 0x111;
    static constexpr UWORD GET_JUMPER_SETTINGS = 0x112;
    static constexpr UWORD GET_HARDWARE_IDENTS = 0x113;
    static constexpr UWORD MIXER_CONFIGURATION_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD INPUT_CONFIGURATION_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD AUDIO_CORE_CREATED_PARAMETER = PARAMETER_BASE + 4;
    static constexpr UWORD TCP_MIDI_MODE_PARAMETER = PARAMETER_BASE + 7;
    static constexpr UWORD SSL_STATUS_PARAMETER = PARAMETER_BASE + 8;
    static constexpr UWORD SSL_UPLOAD_DONE_PARAMETER = PARAMETER_BASE + 9;
    static constexpr UWORD SSL_UPLOAD_RESULT_PARAMETER = PARAMETER_BASE + 0xA;
    static constexpr UWORD SSL_UPLOAD_BEGIN = PARAMETER_BASE + 0xB;
    static constexpr UWORD SSL_UPLOAD_DROP = PARAMETER_BASE + 0xC;
    static constexpr UWORD SSL_UPLOAD_CANCEL = PARAMETER_BASE + 0xD;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;

    static constexpr UWORD FIRST_SENTINEL = 25300;
    static constexpr UWORD SECOND_SENTINEL = 4639;
    static constexpr int DSP_VERSION_LENGTH = 12;
    static constexpr int ADDRESS_LENGTH = NETWORK_ADDRESS_FIELD_LENGTH - 1;
    static constexpr int SSL_TEXT_LENGTH = 32;
    static constexpr int NUMBER_OF_SSL_TEXTS = 4;
    static constexpr UWORD SSL_STATUS_LENGTH = 201;
    static constexpr UBYTE CONFIGURATION_END = 255;

    enum eTCPMidiMode
    {
        TCP_MIDI_OPEN = 0,
        TCP_MIDI_SECURE = 1,
        TCP_MIDI_OFF = 2
    };

    // The rack root may be none (a rack without a root reports boot status 0
    // and clear jumpers).
    cKRIdentification(cKRBox* rackRoot, cNonVolatileStorageManager& storage);
    ~cKRIdentification() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetBoxType(const cTVNetMessage& request) override;
    UBYTE GetBootStatus() const override;
    // This program keeps no network settings of its own.
    void SetNetworkSettingsFromMessage(cTVNetMessage&) override {}
    void GetNetworkSettings(cTVNetMessage& request) override;
    void InitialiseToDefaultNetworkSettings();

    // Publishes the audio core to the subscribers of its parameter.
    void SetACDM(cAudioCoreRX* audioCore);
    cAudioCoreRX* GetACDM() const { return mAudioCore; }

    // False when the configuration is the current one or not valid.
    bool SetMixerConfiguration(const sMixerConfigurationSettings& settings);
    void SetMixerConfiguration(cTVNetMessage& message, bool fromSubscriber);
    void SetInputStereoConfiguration(cTVNetMessage& message, bool fromSubscriber);
    void LoadMixerConfiguration(cNonVolatileStorageManager& storage);

    // What a fresh rack starts with, and what its engine assumes without one.
    static sMixerConfigurationSettings DefaultMixerConfiguration();
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return *mInputConfiguration; }
    eUnitType GetUnitType() const { return mUnitType; }
    void SetUnitType(eUnitType unitType) { mUnitType = unitType; }
    const char* GetDSPVersion() const { return mDSPVersion; }
    void SetDSPVersion(const char* version);
    void SetMainBoardHardwareId(UBYTE id) { mHardwareIdents[0] = id; }
    void SetAudioSlaveBoardHardwareId(UBYTE id) { mHardwareIdents[1] = id; }
    void SetFXBoardHardwareId(UBYTE id) { mHardwareIdents[2] = id; }
    eTCPMidiMode GetTCPMidiMode() const { return mTCPMidiMode; }
    // Applies the storing rule of the mode parameter without informing anybody.
    void TCPMIDISecurty(cTVNetMessage& message);

    void PackSSLStatusMessage(cTVNetMessage& message) const;
    void InformSSLStatus();
    void InformUploadSSLCertResult(bool done, bool result);
    void CancelUploadSSLCert();
    void InstallUploadedSSLCert();
    // Certificates are never accepted by this program.
    static bool CheckSSLCertificateAndKeyValid(const QString&, const QString&) { return false; }

private:
    void Reply(const cTVNetMessage& request, UWORD method, const void* bytes, UWORD length);
    void SendBytes(UWORD connectionId, UWORD handle, UWORD method, const void* bytes, UWORD length);
    QByteArray ParameterValue(UWORD parameter) const;
    // Passes a configuration on to the subscribers; a request is re-addressed
    // as the parameter first.
    void PassOn(cTVNetMessage& message, bool fromSubscriber, UWORD parameter);
    void SetTCPMidiMode(cTVNetMessage& message);
    void LoadOfflineQSnakeDevice(const cTVNetMessage& message);
    void TraceMixerConfiguration(const char* heading) const;
    // Also range-checks what IsValid leaves alone, since a peer or a file may
    // send any byte.
    static bool IsAcceptable(const sMixerConfigurationSettings& settings);
    void StoreMixerConfiguration(const sMixerConfigurationSettings& settings);

    cKRBox* mRackRoot;
    cAudioCoreRX* mAudioCore = nullptr;
    eUnitType mUnitType;
    // A copy of the stored block, so that its bool and enum only ever hold
    // values that were checked.
    sMixerConfigurationSettings mMixerConfiguration;
    UWORD* mFirstSentinel = nullptr;
    UBYTE* mStoredMixerConfiguration = nullptr;
    sInputConfigurationSettings* mInputConfiguration = nullptr;
    UWORD* mSecondSentinel = nullptr;
    char mDSPVersion[DSP_VERSION_LENGTH + 1] = {};
    UBYTE mHardwareIdents[3] = {};
    bool mDHCP = false;
    char mAddresses[3][ADDRESS_LENGTH + 1] = {};
    eTCPMidiMode mTCPMidiMode = TCP_MIDI_OPEN;
    UBYTE mSSLStatus = 0;
    bool mCertificatePresent[2] = {};
    char mSSLTexts[NUMBER_OF_SSL_TEXTS][SSL_TEXT_LENGTH + 1] = {};
};

// The rack's one identification; engine objects read the configurations here.
extern cKRIdentification* gKRIdentification;

// The identification's configurations, or the defaults (all inputs mono) while
// there is none, as before the rack is identified and in tests.
inline const sMixerConfigurationSettings& CurrentMixerConfiguration()
{
    static const sMixerConfigurationSettings DEFAULT_SETTINGS = cKRIdentification::DefaultMixerConfiguration();
    return gKRIdentification ? gKRIdentification->GetMixerConfiguration() : DEFAULT_SETTINGS;
}

inline const sInputConfigurationSettings& CurrentInputConfiguration()
{
    static const sInputConfigurationSettings ALL_MONO;
    return gKRIdentification ? gKRIdentification->GetInputConfiguration() : ALL_MONO;
}

inline const sIPStereoConfigurationData& CurrentInputStereoConfiguration()
{
    static const sIPStereoConfigurationData ALL_MONO;
    return gKRIdentification ? gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData : ALL_MONO;
}

// Whether the input's pair is configured stereo.
inline bool IsInputPairStereo(int input)
{
    return gKRIdentification &&
           gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(input / 2);
}
