#pragma once

#include "ReridOdo/Core/DigitalInputDriverBase.h"

class cNonVolatileStorageManager;
class cSurfaceMicPreDriver;

// The surface's two local AES inputs: their converter bypass switches the
// input converters of the preamp board.
class cSurfaceDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr UWORD NUMBER_OF_INPUTS = 2;

    cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPreDriver, cNonVolatileStorageManager& storage);
    ~cSurfaceDigitalInputDriver() override;

    cSurfaceDigitalInputDriver(const cSurfaceDigitalInputDriver&) = delete;
    cSurfaceDigitalInputDriver& operator=(const cSurfaceDigitalInputDriver&) = delete;

    void SetSRCBypass(UWORD pair, bool bypass) override;
    cEX32DigitalInput* GetEX32DigitalInput(UWORD pair) const override;

private:
    cSurfaceMicPreDriver* mMicPreDriver;
    cEX32DigitalInput* mInputs[NUMBER_OF_INPUTS] = {};
};
