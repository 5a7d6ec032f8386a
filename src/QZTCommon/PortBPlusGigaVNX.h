#pragma once

#include "QZTCommon/OptionCardDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

// The gigabit-link option card: the far end of the link shares the preamps
// that feed the card's outputs.
// Not finished: it only records which outputs carry a rack preamp; the
// card's status object and its hardware come with the option cards.
class cPortBPlusGigaVNX : public cOptionCardDriverBase
{
public:
    static constexpr int NUMBER_OF_OUTPUTS = 128;

    // An output beyond the card is ignored.
    void OutputHasMicPre(UBYTE output, bool hasMicPre)
    {
        if (output < NUMBER_OF_OUTPUTS)
        {
            mHasMicPre[output] = hasMicPre;
        }
    }
    bool GetOutputHasMicPre(UBYTE output) const { return output < NUMBER_OF_OUTPUTS && mHasMicPre[output]; }

private:
    bool mHasMicPre[NUMBER_OF_OUTPUTS] = {};
};
