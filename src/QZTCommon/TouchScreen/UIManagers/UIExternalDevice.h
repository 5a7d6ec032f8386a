#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/DevCategory.h"
#include "TVNet/Core/NetObject.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <array>

Q_DECLARE_METATYPE(sAudioSource)

// The touch screen's mirror of one wireless receiver or in-ear transmitter
// that the rack controls: linked to the rack's "External Device %03d" of the
// same number, it keeps the device's identity and up to four channels, tells
// every change on the GUI thread and posts gain, mute and locate commands
// back to the rack, which reports the new values in turn.
class cUIExternalDevice : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 71;
    static constexpr UBYTE NUMBER_OF_CHANNELS = 4;

    enum eGainDelta
    {
        GAIN_NO_CHANGE = 0,
        GAIN_STEP_UP = 1,
        GAIN_STEP_DOWN = 2
    };

    // name is the network object's and the QObject's.
    cUIExternalDevice(const char* name, UBYTE deviceIndex);
    ~cUIExternalDevice() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    UBYTE GetDeviceIndex() const { return mDeviceIndex; }
    const QString& NodeName() const { return mNodeName; }
    DevCategory_t DeviceCategory() const { return mDeviceCategory; }
    const QString& ModelName() const { return mModelName; }
    // The reported name, or the category's own while none is reported.
    const QString& DeviceName() const { return mDeviceNameShown; }
    bool IsConnected() const { return mConnected; }
    UBYTE QuadversityMode() const { return mQuadversityMode; }
    bool IsLocateOn() const { return mLocateOn; }
    bool MuteSupported() const;

    // Per channel 0 to 3; beyond that, the values of a channel never heard of.
    sAudioSource AudioSource(UBYTE channel) const;
    bool IsChannelValid(UBYTE channel) const;
    QString ChannelName(UBYTE channel) const;
    UBYTE BatteryBars(UBYTE channel) const;
    UBYTE BatteryType(UBYTE channel) const;
    UWORD BatteryMins(UBYTE channel) const;
    UBYTE PowerSource(UBYTE channel) const;
    SWORD RFLevel(UBYTE channel) const;
    SLONG RMSAudioLevel(UBYTE channel) const;
    SLONG PeakAudioLevel(UBYTE channel) const;
    SBYTE Gain(UBYTE channel) const;
    UBYTE Mute(UBYTE channel) const;
    UBYTE Clip(UBYTE channel) const;
    ULONG Freq(UBYTE channel) const;

    // Commands; the stored values change when the rack reports them.
    void PostGainDelta(UBYTE channel, eGainDelta delta);
    void PostMute(UBYTE channel, UBYTE mute);
    void PostLocateOn(bool on);

    void UpdateDeviceName();
    void PrintDiagnostics() const {}

    static QString DefaultDeviceName(DevCategory_t category);

public slots:
    void SetNodeName(QString name);
    void SetDeviceCategory(DevCategory_t category);
    void SetAudioSource(UBYTE channel, sAudioSource source);
    void SetModelName(QString name);
    void SetDeviceName(QString name);
    void SetConnected(bool connected);
    void SetQuadversityMode(UBYTE mode);
    void SetChannelName(UBYTE channel, QString name);
    void SetChannelValidity(UBYTE channel, bool valid);
    void SetBatteryBars(UBYTE channel, UBYTE bars);
    void SetBatteryType(UBYTE channel, UBYTE type);
    void SetBatteryMins(UBYTE channel, UWORD minutes);
    void SetPowerSource(UBYTE channel, UBYTE source);
    void SetGain(UBYTE channel, SBYTE gain);
    void SetMute(UBYTE channel, UBYTE mute);
    void SetRFLevel(UBYTE channel, SWORD level);
    void SetRMSAudioLevel(UBYTE channel, SLONG level);
    void SetPeakAudioLevel(UBYTE channel, SLONG level);
    void SetClip(UBYTE channel, UBYTE clip);
    void SetFreq(UBYTE channel, ULONG frequency);
    void SetLocateOn(bool on);

signals:
    void NodeNameChanged(QString name);
    void DeviceCategoryChanged(DevCategory_t category);
    void ModelNameChanged(QString name);
    void DeviceNameChanged(QString name);
    void ConnectedChanged(UBYTE ExternalDeviceIndex, bool connected);
    void QuadversityModeChanged(UWORD ExternalDeviceIndex, UBYTE mode);
    void AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource source);
    void ChannelNameChanged(UBYTE channel, QString name);
    void ChannelValidityChanged(UBYTE channel, bool valid);
    void BatteryBarsChanged(UBYTE channel, UBYTE bars);
    void BatteryTypeChanged(UBYTE channel, UBYTE type);
    void BatteryMinsChanged(UBYTE channel, UWORD minutes);
    void PowerSourceChanged(UBYTE channel, UBYTE source);
    void RFLevelChanged(UBYTE channel, SWORD level);
    void RMSAudioLevelChanged(UBYTE channel, SLONG level);
    void PeakAudioLevelChanged(UBYTE channel, SLONG level);
    void GainChanged(UBYTE channel, SBYTE gain);
    void MuteChanged(UBYTE channel, UBYTE mute);
    void ClipChanged(UBYTE channel, UBYTE clip);
    void FreqChanged(UBYTE channel, ULONG frequency);
    void LocateChanged(bool on);

    // Raised on the dispatcher thread; the setters take them on the GUI thread.
    void PrivateNodeNameUpdated(QString name);
    void PrivateDeviceCategoryUpdated(DevCategory_t category);
    void PrivateConnectedUpdated(bool connected);
    void PrivateLocateUpdated(bool on);
    void PrivateModelNameUpdated(QString name);
    void PrivateDeviceNameUpdated(QString name);
    void PrivateQuadversityModeUpdated(UBYTE mode);
    void PrivateAudioSourceUpdated(UBYTE channel, sAudioSource source);
    void PrivateChannelValidityUpdated(UBYTE channel, bool valid);
    void PrivateChannelNameUpdated(UBYTE channel, QString name);
    void PrivateBatteryBarsUpdated(UBYTE channel, UBYTE bars);
    void PrivateRFLevelUpdated(UBYTE channel, SWORD level);
    void PrivateRMSAudioLevelUpdated(UBYTE channel, SLONG level);
    void PrivatePeakAudioLevelUpdated(UBYTE channel, SLONG level);
    void PrivateGainUpdated(UBYTE channel, SBYTE gain);
    void PrivateMuteUpdated(UBYTE channel, UBYTE mute);
    void PrivateClipUpdated(UBYTE channel, UBYTE clip);
    void PrivateFreqUpdated(UBYTE channel, ULONG frequency);
    void PrivateBatteryTypeUpdated(UBYTE channel, UBYTE type);
    void PrivateBatteryMinsUpdated(UBYTE channel, UWORD minutes);
    void PrivatePowerSourceUpdated(UBYTE channel, UBYTE source);

private:
    struct sChannel
    {
        sAudioSource mAudioSource;
        bool mValid = false;
        QString mName;
        UBYTE mBatteryBars = 255;
        UBYTE mBatteryType = 255;
        UWORD mBatteryMins = 0xFFFF;
        UBYTE mPowerSource = 255;
        SWORD mRFLevel = -120;
        SLONG mRMSAudioLevel = -90;
        SLONG mPeakAudioLevel = -90;
        SBYTE mGain = -18;
        UBYTE mMute = 0;
        UBYTE mClip = 0;
        ULONG mFreq = 0xFFFFFFFF;
    };

    void ConnectPrivateSignals();
    void CreateLinks();
    bool HandleChannelParameter(const cTVNetMessage& message, int parameter);
    void SendToSelf(UWORD method, UBYTE value);
    // The channel's record, or the defaults for one beyond the four.
    const sChannel& ChannelOrDefault(UBYTE channel) const;
    sChannel* WritableChannel(UBYTE channel);

    const UBYTE mDeviceIndex;
    QString mNodeName;
    DevCategory_t mDeviceCategory = 0;
    QString mModelName;
    QString mDeviceNameReported;
    QString mDeviceNameShown;
    bool mConnected = false;
    UBYTE mQuadversityMode = 0;
    bool mLocateOn = false;
    std::array<sChannel, NUMBER_OF_CHANNELS> mChannels{};
};
