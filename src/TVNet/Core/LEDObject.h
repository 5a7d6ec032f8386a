#pragma once

#include "TVNet/Core/NetObject.h"

class cLEDBaseDriver;

// Parameter method of an LED object.
enum eLEDMethod : UWORD
{
    M_LED_STATE = 0x1000
};

// The network side of an LED: writes every state it receives to its driver.
class cLEDObject : public cNetObject
{
public:
    cLEDObject(const char* name, cLEDBaseDriver* driver);
    ~cLEDObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetState() const { return mState; }

private:
    UBYTE mState = 0;
    cLEDBaseDriver* mDriver;
};
