#pragma once

#include "TVNet/Core/NetObject.h"

// Shared attributes of a kind of parametric EQ.
// Not finished: registers under its name; the attributes and their storage come
// with the channel processing engine.
class cPEQAttributesNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cPEQAttributesNetObject(const char* name);
    ~cPEQAttributesNetObject() override;
};
