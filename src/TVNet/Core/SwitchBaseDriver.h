#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

// The driver side of a switch: a byte state, polled by its object, with a
// relative input for stepping.
class cSwitchBaseDriver : public cAudioDriver
{
public:
    // Creates a cSwitchObject when named; tick says whether it polls the switch.
    cSwitchBaseDriver(const char* name, bool tick);
    ~cSwitchBaseDriver() override;

    // Makes this switch follow another object's parameter.
    virtual void Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirect);
    // Makes another object's parameter follow this switch.
    virtual void ReverseLink(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirect);
    virtual UBYTE ReadSwitch() = 0;
    virtual void WriteSwitch(UBYTE state) = 0;
    // A relative step received from the network; switches that step override it.
    virtual void WriteSwitchDelta(SWORD delta);

private:
    void LinkSwitch(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirect, bool reverse);
};
