#pragma once

#include "ReridOdo/Core/DigitalInputDriverBase.h"

class cQSnakeDriverBase;
class cNonVolatileStorageManager;

// The digital inputs of one of the surface's expander link ports, one object
// per channel pair; pair p is link pair p.
class cSurfaceQSnakeDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    cSurfaceQSnakeDigitalInputDriver(cQSnakeDriverBase* linkDriver, cNonVolatileStorageManager& storage,
                                     const char* nameFormat, UWORD count);
    ~cSurfaceQSnakeDigitalInputDriver() override;

    cSurfaceQSnakeDigitalInputDriver(const cSurfaceQSnakeDigitalInputDriver&) = delete;
    cSurfaceQSnakeDigitalInputDriver& operator=(const cSurfaceQSnakeDigitalInputDriver&) = delete;

    int GetCount() const { return mNumberOfObjects; }
    void SetSRCBypass(UWORD pair, bool bypass) override;
    cEX32DigitalInput* GetEX32DigitalInput(UWORD pair) const override;

private:
    cQSnakeDriverBase* mLink;
    int mNumberOfObjects;
    cEX32DigitalInput** mObjects;
};
