#pragma once

#include "ReridOdo/Core/AnalogueInputDriverBase.h"

class cQSnakeDriverBase;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

// Presents the preamps of one of the surface's expander link ports as
// analogue inputs, one per channel: gain, pad and phantom power go to the link,
// and the part of the gain the preamp cannot realise becomes a digital trim in
// the surface's channel mapper. Channel n is link port n.
class cSurfaceQSnakeAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    // The trim of the 0 dB row of the preamp gain table.
    static constexpr GAIN INITIAL_TRIM = -256;
    static constexpr GAIN TRIM_OFF = GAIN(-32767);
    static constexpr int CHANNELS_PER_SLOT = 128;

    cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase* linkDriver, cNonVolatileStorageManager& storage,
                                      cSurfaceChannelMapper* channelMapper, const char* nameFormat, UWORD count,
                                      bool ioPort, UBYTE slot);
    ~cSurfaceQSnakeAnalogueInputDriver() override;

    cSurfaceQSnakeAnalogueInputDriver(const cSurfaceQSnakeAnalogueInputDriver&) = delete;
    cSurfaceQSnakeAnalogueInputDriver& operator=(const cSurfaceQSnakeAnalogueInputDriver&) = delete;

    int GetCount() const { return mChannels; }

    void SetGain(UWORD input, GAIN gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    // Preview values still reach the link: this driver has no offline flag.
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;

    // After a device on this port's link changed: the trims follow the preamps
    // now present; gain, pad and phantom power are not sent again.
    void QSnakeDeviceStatusChanged();

    // The trim last computed; off for a channel out of range.
    GAIN GetTrim(UWORD input) const;

private:
    bool PortHasDigitalAssistance(UWORD input) const;
    bool IsAnalogueInput(UWORD input) const;
    GAIN TrimForGain(UWORD input, GAIN gain) const;
    void WriteTrim(UWORD input, GAIN trim) const;

    cQSnakeDriverBase* mLink;
    cSurfaceChannelMapper* mChannelMapper;
    UWORD mChannels;
    bool mPortB;
    UBYTE mSlot;
    GAIN* mGains;
    GAIN* mTrims;
    bool* mDeluxeMixPres;
    cAnalogueInput** mObjects;
};
