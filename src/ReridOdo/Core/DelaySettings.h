#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// "Delay Settings": how the rack's delays are shown and handled. The delays
// themselves always work in samples; the views read these preferences to
// format their values.
class cDelaySettings : public cNetObject
{
public:
    enum eDelayUnits : ULONG
    {
        DELAY_UNITS_MILLISECONDS = 0,
        DELAY_UNITS_METRES = 1,
        DELAY_UNITS_FEET = 2,
        DELAY_UNITS_SAMPLES = 3
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD INPUT_UNITS_PARAMETER = PARAMETER_BASE;
    static constexpr UWORD INPUT_MUTE_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD MIX_UNITS_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD MIX_MUTE_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD PFL_UNITS_PARAMETER = PARAMETER_BASE + 4;
    static constexpr UWORD PFL_MUTE_PARAMETER = PARAMETER_BASE + 5;
    static constexpr UWORD TEMPERATURE_PARAMETER = PARAMETER_BASE + 6;
    static constexpr int NUMBER_OF_BYTE_PARAMETERS = 6;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 9;
    // 20 degrees C in 1/256 degree, offset binary.
    static constexpr UWORD DEFAULT_TEMPERATURE = 0x9400;

    explicit cDelaySettings(cNonVolatileStorageManager& storage);
    ~cDelaySettings() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults();
    void SetInputUnits(eDelayUnits units);
    void SetInputMuteOnDelayChange(bool mute);
    void SetMixUnits(eDelayUnits units);
    void SetMixMuteOnDelayChange(bool mute);
    void SetPFLUnits(eDelayUnits units);
    void SetPFLMuteOnDelayChange(bool mute);
    void SetTemperature(UWORD temperature);

    eDelayUnits GetInputUnits() const { return *mInputUnits; }
    bool GetInputMuteOnDelayChange() const { return *mInputMute != 0; }
    eDelayUnits GetMixUnits() const { return *mMixUnits; }
    bool GetMixMuteOnDelayChange() const { return *mMixMute != 0; }
    eDelayUnits GetPFLUnits() const { return *mPFLUnits; }
    bool GetPFLMuteOnDelayChange() const { return *mPFLMute != 0; }
    UWORD GetTemperature() const { return *mTemperature; }

private:
    static constexpr UWORD FIRST_SENTINEL = 0xD66A;
    static constexpr UWORD SECOND_SENTINEL = 0x76FE;
    static constexpr const char* NAME = "Delay Settings";

    // Stores a parameter's value from a message at offset; false for a method that is not one.
    bool StoreParameter(UWORD method, const cTVNetMessage& message, int offset);
    bool FillParameter(UWORD method, cTVNetMessage& message) const;
    // Parameters 0 to 5, index below NUMBER_OF_BYTE_PARAMETERS.
    UBYTE GetByteParameter(int index) const;
    void InformParameter(UWORD method);
    void SetStatus(const cTVNetMessage& message);
    void ReplyWithStatus(const cTVNetMessage& request);

    UWORD* mFirstSentinel;
    eDelayUnits* mInputUnits;
    UBYTE* mInputMute;
    eDelayUnits* mMixUnits;
    UBYTE* mMixMute;
    eDelayUnits* mPFLUnits;
    UBYTE* mPFLMute;
    UWORD* mTemperature;
    UWORD* mSecondSentinel;
};
