#pragma once

#include "ReridOdo/Core/AnalogueInputDriverBase.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;
class cChannelMapper;

// Presents the preamps of one expander link port as analogue inputs, one per
// channel: gain, pad and phantom power go to the link, and the part of the
// gain the preamp cannot realise becomes a digital trim in the channel mapper.
class cReridOdoQSnakeAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    // The trim of the 0 dB row of the preamp gain table.
    static constexpr GAIN INITIAL_TRIM = -256;
    static constexpr GAIN TRIM_OFF = GAIN(-32767);
    // Channels of later slots follow on in the channel mapper's tables.
    static constexpr int CHANNELS_PER_SLOT = 128;

    cReridOdoQSnakeAnalogueInputDriver(cQSnakeDriverBase* link, cNonVolatileStorageManager& storage,
                                       cChannelMapper* channelMapper, const char* nameFormat, UWORD channels,
                                       bool portB, UBYTE slot);
    ~cReridOdoQSnakeAnalogueInputDriver() override;

    cReridOdoQSnakeAnalogueInputDriver(const cReridOdoQSnakeAnalogueInputDriver&) = delete;
    cReridOdoQSnakeAnalogueInputDriver& operator=(const cReridOdoQSnakeAnalogueInputDriver&) = delete;

    int GetNumberOfObjects() const { return mChannels; }

    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;

    // After a device on this port's link changed: the trims follow the preamps
    // now present; gain, pad and phantom power are not sent again.
    void QSnakeDeviceStatusChanged();
    UBYTE GetQSnakePortNumberFromInputNumber(UWORD input) const;

    // The trim last computed; off for a channel out of range.
    GAIN GetTrim(UWORD input) const;

private:
    bool PortHasDigitalAssistance(UBYTE port) const;
    bool IsAnalogueInput(UBYTE port) const;
    GAIN TrimForGain(UWORD input, GAIN gain) const;
    void WriteTrim(UWORD input, GAIN trim) const;

    cQSnakeDriverBase* mLink;
    cChannelMapper* mChannelMapper;
    UWORD mChannels;
    bool mPortB;
    UBYTE mSlot;
    GAIN* mGains;
    GAIN* mTrims;
    bool* mDeluxeMixPres;
    cAnalogueInput** mObjects;
};
