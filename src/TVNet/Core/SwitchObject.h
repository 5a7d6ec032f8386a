#pragma once

#include "TVNet/Core/NetObject.h"

class cSwitchBaseDriver;

// Parameter methods of a switch object.
enum eSwitchMethod : UWORD
{
    M_SWITCH_STATE = 0x1000,
    M_SWITCH_DELTA = 0x1001
};

// The network side of a switch: reports changes of its driver's state and
// writes states received from the network to it.
class cSwitchObject : public cNetObject
{
public:
    // A switch whose state is only written needs no ticks.
    cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool tick);
    ~cSwitchObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Writes and stores a state without telling anybody. Callers off the
    // dispatcher thread hold the dispatcher lock.
    void SetValue(UBYTE value);

    UBYTE GetState() const { return mState; }

protected:
    // What the subscribers were last told; a subclass's tick keeps them.
    UBYTE mState = 0;
    bool mFirstTick = true;

private:
    cSwitchBaseDriver* mDriver;
};
