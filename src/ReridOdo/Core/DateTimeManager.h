#pragma once

#include "TVNet/Core/NetObject.h"

class cDateTimeUSBDriver;
class cUSBManager;

// The rack's date and time: a client sets the clock through it, and the
// subscribers of its one parameter hear that the date and time changed.
class cDateTimeManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD SET_DATE_TIME = 0x100;
    static constexpr UWORD DATE_TIME_CHANGED = PARAMETER_BASE;
    static constexpr UWORD SET_DATE_TIME_LENGTH = 4;

    cDateTimeManager(const char* name, cUSBManager* usbManager);
    ~cDateTimeManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    // Nothing runs per tick; the object is scanned all the same.
    void ActionTick() override {}

    void StoreDateTime(ULONG seconds);
    void InformOtherObjectsOfDateTimeChange();

    cDateTimeUSBDriver* GetDriver() const { return mDriver; }

private:
    cDateTimeUSBDriver* mDriver;
};
