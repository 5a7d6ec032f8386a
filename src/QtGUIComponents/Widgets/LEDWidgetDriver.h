#pragma once

#include "TVNet/Core/LEDBaseDriver.h"

class cLEDWidgetBase;

// Lights an LED widget from a one-byte parameter of its own LED object.
class cLEDWidgetDriver : public cLEDBaseDriver
{
public:
    cLEDWidgetDriver(cLEDWidgetBase* Widget, const char* Name);

    void Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove);
    // Dispatcher thread.
    void WriteLed(UBYTE State) override;

private:
    cLEDWidgetBase* mWidget;
};
