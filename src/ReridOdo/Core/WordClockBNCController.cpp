#include "ReridOdo/Core/WordClockBNCController.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/USBManager.h"

namespace
{
constexpr UWORD FIRST_SENTINEL = 0x15FC;
constexpr UWORD SECOND_SENTINEL = 0xCB12;
constexpr UBYTE DEFAULT_DIRECTION = 1;
} // namespace

cWordClockBNCController::cWordClockBNCController(cUSBManager& usbManager, const char* name, UBYTE pin,
                                                 cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mUSBManager(usbManager), mPin(pin),
      mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mDirection(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        *mDirection = DEFAULT_DIRECTION;
    }
    *mFirstSentinel = FIRST_SENTINEL;
    *mSecondSentinel = SECOND_SENTINEL;
    SetWordClockBNCDirection();
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}

void cWordClockBNCController::SetWordClockBNCDirection()
{
    mUSBManager.USBSetPortPin(mPin, *mDirection == 0);
}
