#pragma once

#include "TVNet/Core/NetObject.h"

// The zero-level reference input.
// Not finished: the object registers with its five parameters; their handling
// comes with the rack's input drivers.
class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;
};
