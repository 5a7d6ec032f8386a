#include "ReridOdo/Core/ClockSourceSelectorDriver.h"

#include "ReridOdo/Core/ClockSourceSelector.h"
#include "ReridOdo/Core/PLLStatusDriver.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
struct sRackClockSelect
{
    eReridOdoSyncSource mSyncSource;
    bool mPins[cClockSourceSelectorDriver::NUMBER_OF_SELECT_PINS];
};

// Indexed by eClockSource.
constexpr sRackClockSelect RACK_CLOCK_SELECTS[NUMBER_OF_CLOCK_SOURCES] = {
    {RERIDODO_SYNC_INTERNAL, {false, false, false}}, {RERIDODO_SYNC_IO_PORT_1, {false, false, false}},
    {RERIDODO_SYNC_IO_PORT_2, {true, false, false}}, {RERIDODO_SYNC_IO_PORT_3, {false, true, false}},
    {RERIDODO_SYNC_EX_1, {false, false, true}},      {RERIDODO_SYNC_EX_2, {false, false, true}},
    {RERIDODO_SYNC_EX_3, {false, false, true}},      {RERIDODO_SYNC_EX_4, {false, false, true}},
    {RERIDODO_SYNC_BNC, {true, false, true}},        {RERIDODO_SYNC_SURFACE, {true, true, false}},
    {RERIDODO_SYNC_SURFACE, {true, true, false}},    {RERIDODO_SYNC_SURFACE, {true, true, false}},
    {RERIDODO_SYNC_SURFACE, {true, true, false}},    {RERIDODO_SYNC_SURFACE, {true, true, false}}};
} // namespace

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    mSelector = new cClockSourceSelector(storage, this);
    mPLLStatusDriver = new cPLLStatusDriver(this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cClockSourceSelectorDriver::~cClockSourceSelectorDriver()
{
    delete mPLLStatusDriver;
    delete mSelector;
    RemoveDriver();
}

eReridOdoSyncSource cClockSourceSelectorDriver::GetReridOdoClockSourceFromeClockSource(eClockSource source)
{
    if (source >= NUMBER_OF_CLOCK_SOURCES)
    {
        TRACE_ERROR("Invalid eClockSource");
        return RERIDODO_SYNC_INTERNAL;
    }
    return RACK_CLOCK_SELECTS[source].mSyncSource;
}

void cClockSourceSelectorDriver::SetClkConfigByte(eClockSource source)
{
    if (source >= NUMBER_OF_CLOCK_SOURCES)
    {
        TRACE_ERROR("Invalid eClockSource");
        source = CLOCK_SOURCE_INTERNAL;
    }
    if (source == CLOCK_SOURCE_INTERNAL)
    {
        mInternal = 1;
        mPLLStatus = PLL_STATUS_LOCKED;
    }
    else
    {
        mInternal = 0;
    }
    for (int pin = 0; pin < NUMBER_OF_SELECT_PINS; ++pin)
    {
        mUSBManager->USBSetPortPin(UBYTE(FIRST_SELECT_PIN + pin), RACK_CLOCK_SELECTS[source].mPins[pin]);
    }
    mSourceChanged = 1;
}

void cClockSourceSelectorDriver::GetPLLLockedMessage()
{
    WriteFrame(reinterpret_cast<const char*>(PLL_STATUS_REQUEST), sizeof(PLL_STATUS_REQUEST));
}

bool cClockSourceSelectorDriver::USBSetup()
{
    // The select pins are already set, so a change needs no bytes of its own.
    if (mSourceChanged)
    {
        mSourceChanged = 0;
        return true;
    }
    if (!IsKicked())
    {
        return false;
    }
    SetKicked(false);
    if (mInternal)
    {
        mUSBManager->USBSetPortPin(PLL_LOCKED_PIN, true);
        return false;
    }
    mPLLRequestPending = 1;
    GetPLLLockedMessage();
    return true;
}

void cClockSourceSelectorDriver::USBReturn()
{
    if (!mPLLRequestPending)
    {
        return;
    }
    mPLLRequestPending = 0;
    mPLLStatus = ReadByte();
    mUSBManager->USBSetPortPin(PLL_LOCKED_PIN, GetPLLLocked());
}
