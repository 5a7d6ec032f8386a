#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The test signal's settings, offered to the views.
//
// Not finished: registers under its name and keeps its stored block's place;
// the settings and the coefficient writes come with the signal generator.
class cSignalGeneratorManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;

    explicit cSignalGeneratorManager(cNonVolatileStorageManager& storage);
    ~cSignalGeneratorManager() override;
};
