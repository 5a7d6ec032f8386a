#pragma once

#include "TVNet/Core/NetObject.h"

class cContinuousControllerDriver;

// Parameter methods of the controller objects.
enum eContinuousControllerMethod : UWORD
{
    M_CONTINUOUS_CONTROLLER_VALUE = 0x1000,
    M_CONTINUOUS_CONTROLLER_TOUCHED = 0x1001,
    M_CONTINUOUS_CONTROLLER_RANGE = 0x1002,
    M_CONTINUOUS_CONTROLLER_FADER_NULL = 0x1003,
    M_CONTINUOUS_CONTROLLER_DELTA = 0x1004,
    M_CONTINUOUS_CONTROLLER_WATCHED = 0x1005
};

// The network side of a continuous controller: polls its driver every tick
// and tells subscribers of value and touch changes; values from the network
// are written to the driver.
class cContinuousController : public cNetObject
{
public:
    cContinuousController(const char* name, cContinuousControllerDriver* driver, UWORD numberOfParameters);
    ~cContinuousController() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Queue a value (or range and value) to this object itself, so that the
    // change reaches the driver and every subscriber on the dispatcher thread.
    // Any thread.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    // Callers off the dispatcher thread hold the dispatcher lock.
    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewControllerTouched();

    void ContinuousControllerValue(cTVNetMessage* message);
    void ContinuousControllerRange(cTVNetMessage* message);
    void ContinuousControllerFaderNULL(cTVNetMessage* message);

    UWORD GetValue() const { return mValue; }
    UBYTE GetTouched() const { return mTouched; }

private:
    void PostToSelf(cTVNetMessage& message, UWORD method);
    void PostValueToSelf(UWORD value);

    cContinuousControllerDriver* mDriver;

protected:
    // What the subscribers were last told; a subclass's tick may publish later.
    UWORD mValue = 0;
    UBYTE mTouched = 0;
    bool mFirstTick = true;
};
