#include "QZTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"

cPortBPlusDanteOptionCard::cPortBPlusDanteOptionCard(eOptionCardType type, UBYTE port, const char* name)
    : cOptionCard(type, name, 1, false), mPort(port)
{
}

cPortBPlusDanteOptionCard::~cPortBPlusDanteOptionCard()
{
    Unregister();
}
