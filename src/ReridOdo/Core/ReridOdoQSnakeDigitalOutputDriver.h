#pragma once

#include "ReridOdo/Core/DigitalOutputDriverBase.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// Presents the digital outputs of one expander link port, one object per
// channel pair, and passes their sample rate to the link.
class cReridOdoQSnakeDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    cReridOdoQSnakeDigitalOutputDriver(cQSnakeDriverBase* link, cNonVolatileStorageManager& storage,
                                       const char* nameFormat, UWORD channels, bool portB);
    ~cReridOdoQSnakeDigitalOutputDriver() override;

    cReridOdoQSnakeDigitalOutputDriver(const cReridOdoQSnakeDigitalOutputDriver&) = delete;
    cReridOdoQSnakeDigitalOutputDriver& operator=(const cReridOdoQSnakeDigitalOutputDriver&) = delete;

    int GetNumberOfObjects() const { return mNumberOfObjects; }
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override;
    cEX32DigitalOutput* GetEX32DigitalOutput(UWORD pair) const override;

private:
    cQSnakeDriverBase* mLink;
    bool mPortB;
    int mNumberOfObjects;
    cEX32DigitalOutput** mObjects;
};
