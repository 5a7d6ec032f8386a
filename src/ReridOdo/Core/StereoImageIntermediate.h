#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The stereo image proxy of a stereo input pair.
//
// Not finished: it registers and keeps its input; its links to the input's
// units come with the channel processing engine.
class cStereoImageIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cStereoImageIntermediate(const char* name, UBYTE input);

    UBYTE GetInput() const { return mInput; }

private:
    UBYTE mInput;
};
