#pragma once

#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/KRBoxIdentificationBase.h"
#include "QZTCommon/MixerConfigurationSettings.h"

// The rack's identification, "KR Box Identification".
//
// NOT FINISHED: only what a discovery object's enquiry and links need. It
// answers from fixed values, keeps the configurations it is sent and publishes
// them; it has no hardware, no files, no file system sync and no expander
// devices, and nothing creates the rack's answering side of unit discovery.
class cKRIdentification : public cKRBoxIdentificationBase
{
public:
    static constexpr UWORD GET_DSP_VERSION = 0x107;
    static constexpr UWORD SET_MIXER_CONFIGURATION = 0x108;
    static constexpr UWORD SET_INPUT_CONFIGURATION = 0x109;
    static constexpr UWORD GET_JUMPER_SETTINGS = 0x112;
    static constexpr UWORD GET_HARDWARE_IDENTS = 0x113;
    static constexpr UWORD MIXER_CONFIGURATION_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD INPUT_CONFIGURATION_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD AUDIO_CORE_CREATED_PARAMETER = PARAMETER_BASE + 4;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr int DSP_VERSION_LENGTH = 12;
    static constexpr int ADDRESS_LENGTH = NETWORK_ADDRESS_FIELD_LENGTH - 1;

    // boxTypeName: the model's name in the box type answer, e.g. "QZTRX64Reridodo".
    explicit cKRIdentification(const char* boxTypeName);
    ~cKRIdentification() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetBoxType(const cTVNetMessage& request) override;
    UBYTE GetBootStatus() const override { return mBootStatus; }
    void SetNetworkSettingsFromMessage(cTVNetMessage& request) override;
    void GetNetworkSettings(cTVNetMessage& request) override;

    void SetBootStatus(UBYTE status) { mBootStatus = status; }
    // Publishes the change to the subscribers of the audio-core parameter.
    void SetAudioCoreCreated(bool created);
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

private:
    void ReplyBytes(const cTVNetMessage& request, const void* bytes, UWORD length);
    void SendBytes(UWORD connectionId, UWORD handle, UWORD method, const void* bytes, UWORD length);
    // The parameter's current value.
    QByteArray ParameterValue(UWORD parameter) const;
    void StoreMixerConfiguration(const cTVNetMessage& message);
    void StoreInputConfiguration(const cTVNetMessage& message);

    QByteArray mBoxType;
    UBYTE mBootStatus = 0;
    char mDSPVersion[DSP_VERSION_LENGTH + 1] = "D1.00";
    UBYTE mJumpers[4] = {};
    UBYTE mHardwareIdents[3] = {};
    bool mDHCP = false;
    char mAddresses[3][ADDRESS_LENGTH + 1] = {"192.168.1.70", "255.255.255.0", "192.168.1.254"};
    bool mAudioCoreCreated = false;
    sMixerConfigurationSettings mMixerConfiguration;
    bool mLoading = false;
    sInputConfigurationSettings mInputConfiguration;
    UBYTE mInputConfigurationFlag = 0;
};
