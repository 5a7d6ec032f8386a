#pragma once

#include "ReridOdo/Core/DigitalOutputDriverBase.h"

class cQSnakeDriverBase;
class cNonVolatileStorageManager;

// The digital outputs of one of the surface's expander link ports, one object
// per channel pair; pair p is link pair p.
class cSurfaceQSnakeDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    cSurfaceQSnakeDigitalOutputDriver(cQSnakeDriverBase* linkDriver, cNonVolatileStorageManager& storage,
                                      const char* nameFormat, UWORD count);
    ~cSurfaceQSnakeDigitalOutputDriver() override;

    cSurfaceQSnakeDigitalOutputDriver(const cSurfaceQSnakeDigitalOutputDriver&) = delete;
    cSurfaceQSnakeDigitalOutputDriver& operator=(const cSurfaceQSnakeDigitalOutputDriver&) = delete;

    int GetCount() const { return mNumberOfObjects; }
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override;
    cEX32DigitalOutput* GetEX32DigitalOutput(UWORD pair) const override;

private:
    cQSnakeDriverBase* mLink;
    int mNumberOfObjects;
    cEX32DigitalOutput** mObjects;
};
