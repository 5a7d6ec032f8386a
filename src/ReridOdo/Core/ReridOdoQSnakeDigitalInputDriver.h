#pragma once

#include "ReridOdo/Core/DigitalInputDriverBase.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// Presents the digital inputs of one expander link port, one object per
// channel pair, and passes their converter bypass to the link.
class cReridOdoQSnakeDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    cReridOdoQSnakeDigitalInputDriver(cQSnakeDriverBase* link, cNonVolatileStorageManager& storage,
                                      const char* nameFormat, UWORD channels, bool portB);
    ~cReridOdoQSnakeDigitalInputDriver() override;

    cReridOdoQSnakeDigitalInputDriver(const cReridOdoQSnakeDigitalInputDriver&) = delete;
    cReridOdoQSnakeDigitalInputDriver& operator=(const cReridOdoQSnakeDigitalInputDriver&) = delete;

    int GetNumberOfObjects() const { return mNumberOfObjects; }
    void SetSRCBypass(UWORD pair, bool bypass) override;
    cEX32DigitalInput* GetEX32DigitalInput(UWORD pair) const override;

    // On the rack's own port the second 16 pairs are link pairs 32 to 47; the
    // digital output drivers number their pairs the same way.
    static UBYTE GetQSnakePairNumber(UWORD pair, bool portB);

private:
    cQSnakeDriverBase* mLink;
    bool mPortB;
    int mNumberOfObjects;
    cEX32DigitalInput** mObjects;
};
