#pragma once

#include "TVNet/Core/NetObject.h"

// A preamp-like source with fixed values, for controls and links that need a
// preamp where there is none: it sets back whatever tries to change it.
class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    // +20 dB as an offset-binary gain word.
    static constexpr UWORD GAIN_PLUS_20_DB = 0x9400;
    static constexpr UWORD GAIN_0_DB = 0x8000;
    static constexpr UWORD GAIN_OFF = 0;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD parameter) override;

private:
    struct sFixedValue
    {
        UWORD mValue;
        UWORD mSize;
    };

    static const sFixedValue FIXED_VALUES[NUMBER_OF_PARAMETERS];

    // The fixed value of the parameter as a message of method `method`.
    static void FillFixedValue(cTVNetMessage& message, int index, UWORD method);
};
