#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The virtual sound check proxy of an input or pair.
//
// Not finished: it registers and keeps its input; its links to the input's
// units come with the channel processing engine.
class cVirtualSoundCheckIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo);

    UBYTE GetInput() const { return mInput; }
    bool IsStereo() const { return mStereo; }

private:
    UBYTE mInput;
    bool mStereo;
};
