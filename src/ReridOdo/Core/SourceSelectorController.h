#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// Switches one mix between a list of sources with fades.
//
// Not finished: registers under its name and keeps its stored block's place;
// the list, levels and fades come with the source selector.
class cSourceSelectorController : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 86;

    cSourceSelectorController(const char* name, cNonVolatileStorageManager& storage);
    ~cSourceSelectorController() override;
};
