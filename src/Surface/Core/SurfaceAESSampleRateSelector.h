#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The surface's AES sample rate.
//
// Not finished: it registers; the rate and its storage come with the hardware I/O.
class cSurfaceAESSampleRateSelector : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface AES Sample Rate";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage);
    ~cSurfaceAESSampleRateSelector() override;
};
