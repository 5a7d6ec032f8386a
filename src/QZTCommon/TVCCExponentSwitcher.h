#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

class cTVCCValueInterpreterQObject;

// Follows an on/off byte of another object (a preamp's pad, say) through its
// parameter 0x1000 and switches an interpreter between two exponents, so a
// padded gain read-out includes or leaves out the pad.
class cTVCCExponentSwitcher : public QObject, public cNetObject
{
    Q_OBJECT

public:
    cTVCCExponentSwitcher(const char* Name, cTVCCValueInterpreterQObject* Interpreter, double OffExponent,
                          double OnExponent, QObject* parent = nullptr);
    ~cTVCCExponentSwitcher() override;

    // Queues the link from the followed byte to this object's parameter 0x1000;
    // the byte's current value arrives as soon as the link is made.
    void Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove);

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    cTVCCValueInterpreterQObject* mInterpreter;
    UBYTE mState = 0;
    double mOffExponent;
    double mOnExponent;
};
