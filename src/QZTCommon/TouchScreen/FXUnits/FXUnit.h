#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>
#include <QString>

// Not finished: only the class index of an effect class and the unit's short
// send and return states exist yet; the effect unit itself, its points and
// reading the class from a library entry come later.
class cFXUnit : public QObject
{
    Q_OBJECT

public:
    explicit cFXUnit(UBYTE Unit, QObject* parent = nullptr);

    UBYTE GetUnitNumber() const { return mUnit; }
    bool IsFXSendShort() const { return mFXSendShort; }
    bool IsFXReturnShort() const { return mFXReturnShort; }
    void SetFXSendShort(bool Short);
    void SetFXReturnShort(bool Short);

    // Position of the class in the class order; -1 for classes outside it.
    static int GetFXClassTypeIndex(const QString& fxClass);

signals:
    void FXSendIsShort(bool Short);
    void FXReturnIsShort(bool Short);

private:
    UBYTE mUnit;
    bool mFXSendShort = false;
    bool mFXReturnShort = false;
};
