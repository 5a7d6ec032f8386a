#include "ReridOdo/Core/ReridOdoQSnakeDigitalInputDriver.h"

#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr UWORD FIRST_PAIR_BLOCK = 16;
constexpr UWORD SECOND_PAIR_BLOCK_OFFSET = 16;
} // namespace

cReridOdoQSnakeDigitalInputDriver::cReridOdoQSnakeDigitalInputDriver(cQSnakeDriverBase* link,
                                                                     cNonVolatileStorageManager& storage,
                                                                     const char* nameFormat, UWORD channels, bool portB)
    : mLink(link), mPortB(portB), mNumberOfObjects(channels / 2), mObjects(new cEX32DigitalInput*[mNumberOfObjects]())
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        char name[128];
        snprintf(name, sizeof(name), nameFormat, n + 1);
        // The object applies its stored bypass through this driver as it is built.
        mObjects[n] = new cEX32DigitalInput(storage, this, UWORD(n), name);
    }
}

cReridOdoQSnakeDigitalInputDriver::~cReridOdoQSnakeDigitalInputDriver()
{
    for (int n = 0; n < mNumberOfObjects; ++n)
    {
        delete mObjects[n];
    }
    delete[] mObjects;
}

UBYTE cReridOdoQSnakeDigitalInputDriver::GetQSnakePairNumber(UWORD pair, bool portB)
{
    return UBYTE(!portB && pair >= FIRST_PAIR_BLOCK ? pair + SECOND_PAIR_BLOCK_OFFSET : pair);
}

void cReridOdoQSnakeDigitalInputDriver::SetSRCBypass(UWORD pair, bool bypass)
{
    if (pair < mNumberOfObjects && mLink)
    {
        mLink->SetSRCBypass(GetQSnakePairNumber(pair, mPortB), bypass);
    }
}

cEX32DigitalInput* cReridOdoQSnakeDigitalInputDriver::GetEX32DigitalInput(UWORD pair) const
{
    if (pair >= mNumberOfObjects)
    {
        TRACE_ERROR("Invalid Port Number %d", pair);
        return nullptr;
    }
    return mObjects[pair];
}
