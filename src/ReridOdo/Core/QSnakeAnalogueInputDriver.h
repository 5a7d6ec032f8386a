#pragma once

#include "ReridOdo/Core/AnalogueInputDriverBase.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// Presents the preamps of one expander link port as analogue inputs, one per
// channel: gain, pad and phantom power go to the link, and the part of the
// gain the preamp cannot realise becomes a digital trim in the unit's channel
// mapper.
class cQSnakeAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    // The trim of the 0 dB row of the preamp gain table.
    static constexpr GAIN INITIAL_TRIM = -256;
    static constexpr GAIN TRIM_OFF = GAIN(-32767);
    // Channels of later slots follow on in the channel mapper's tables.
    static constexpr int CHANNELS_PER_SLOT = 128;

    ~cQSnakeAnalogueInputDriver() override;

    cQSnakeAnalogueInputDriver(const cQSnakeAnalogueInputDriver&) = delete;
    cQSnakeAnalogueInputDriver& operator=(const cQSnakeAnalogueInputDriver&) = delete;

    int GetNumberOfObjects() const { return mChannels; }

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
    // Channel n is link port n unless the unit places its channels otherwise.
    virtual UBYTE GetQSnakePortNumberFromInputNumber(UWORD input) const;

    // The trim last computed; off for a channel out of range.
    GAIN GetTrim(UWORD input) const;

protected:
    cQSnakeAnalogueInputDriver(cQSnakeDriverBase* link, UWORD channels, bool portB, UBYTE slot);

    // The inputs apply their stored values through the hooks below as they
    // are made, so the owner calls this once its own members are set.
    void CreateInputs(cNonVolatileStorageManager& storage, const char* nameFormat);

    // The index already includes the offset of the slot.
    virtual void SetMapperTrim(UWORD index, GAIN trim) const = 0;
    virtual void TraceInvalidInput(UWORD input) const = 0;

    bool IsPortB() const { return mPortB; }

private:
    bool PortHasDigitalAssistance(UBYTE port) const;
    bool IsAnalogueInput(UBYTE port) const;
    GAIN TrimForGain(UWORD input, GAIN gain) const;
    void WriteTrim(UWORD input, GAIN trim) const;

    cQSnakeDriverBase* mLink;
    UWORD mChannels;
    bool mPortB;
    UBYTE mSlot;
    GAIN* mGains;
    GAIN* mTrims;
    bool* mDeluxeMixPres;
    cAnalogueInput** mObjects;
};
