#pragma once

#include "QZTCommon/TouchScreen/OptionCards/OptionCard.h"

// The Dante card of one I/O port, in its 128- or 64-channel form.
// Not finished: the card's own network settings and their links to its
// status object come with the Dante card's forms; until then it is a plain
// card of its type.
class cPortBPlusDanteOptionCard : public cOptionCard
{
    Q_OBJECT

public:
    // type is DANTE_128_OPTION_CARD or DANTE_64_OPTION_CARD.
    cPortBPlusDanteOptionCard(eOptionCardType type, UBYTE port, const char* name);
    ~cPortBPlusDanteOptionCard() override;

    UBYTE GetPort() const { return mPort; }

private:
    const UBYTE mPort;
};
