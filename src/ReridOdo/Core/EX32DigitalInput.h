#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The sample-rate converter bypass of an expander's digital input pair.
//
// Not finished: registers under its name and keeps its stored block's place;
// the setting, its status and the link writes come with the digital I/O.
class cEX32DigitalInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cEX32DigitalInput(cNonVolatileStorageManager& storage, const char* name);
    ~cEX32DigitalInput() override;
};
