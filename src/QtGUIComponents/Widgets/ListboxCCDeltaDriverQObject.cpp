#include "QtGUIComponents/Widgets/ListboxCCDeltaDriverQObject.h"

#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ControllerDeltaStepper.h"
#include "TVNet/Core/ContinuousControllerWithDelta.h"

#include <algorithm>

namespace
{
constexpr int FULL_SCALE = 0xFFFF;
} // namespace

cListboxCCDeltaDriverQObject::cListboxCCDeltaDriverQObject(cListboxWidget* List, const char* Name,
                                                           cExternalControllerManagerBase* Manager)
    : QObject(List), cContinuousControllerWithDeltaDriver(Name, 0, 0xFFFF, false, true), mList(List),
      mConnection(this, List, Name, Manager, M_CONTINUOUS_CONTROLLER_DELTA)
{
    List->setObjectName(QString::fromLatin1(Name));
}

cListboxCCDeltaDriverQObject::~cListboxCCDeltaDriverQObject()
{
    mConnection.Forget();
}

UBYTE cListboxCCDeltaDriverQObject::ReadControllerTouched()
{
    return mList->IsDragging() ? 1 : 0;
}

UWORD cListboxCCDeltaDriverQObject::ReadControllerValue()
{
    return EncodeLevelTypeValue(ClampValue(int(double(FULL_SCALE) * mList->GetPosition() + 0.5)));
}

void cListboxCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    mList->UpdateToPos(GetFloatForUWORD(DecodeLevelTypeValue(value)));
}

void cListboxCCDeltaDriverQObject::WriteControllerDelta(SWORD delta)
{
    const int entries = mList->GetItemCount();
    if (entries < 2)
    {
        return;
    }
    if (entries >= LARGE_LIST_THRESHOLD)
    {
        ApplyDeltaForLargeRange(unsigned(entries), delta);
    }
    else
    {
        ApplyDeltaForSmallRange(unsigned(entries), delta);
    }
}

void cListboxCCDeltaDriverQObject::ApplyDeltaForSmallRange(unsigned Entries, SWORD Delta)
{
    if (Entries == 0)
    {
        return;
    }
    const int divisor = std::max(1, std::min<int>(MAX_STEPS_DIVISOR, LARGE_LIST_THRESHOLD / Entries));
    const SWORD accumulator = SWORD(mAccumulator.load() + Delta);
    if (accumulator >= divisor)
    {
        ApplyRawModifierInt(Delta, unsigned(accumulator / divisor), Entries);
        mAccumulator.store(SWORD(accumulator % divisor));
    }
    else if (accumulator <= -divisor)
    {
        ApplyRawModifierInt(Delta, unsigned(-accumulator / divisor), Entries);
        mAccumulator.store(SWORD(-((-accumulator) % divisor)));
    }
    else
    {
        mAccumulator.store(accumulator);
    }
}

void cListboxCCDeltaDriverQObject::ApplyDeltaForLargeRange(unsigned Entries, SWORD Delta)
{
    ApplyRawModifierInt(Delta, unsigned(cControllerDeltaStepper::AcceleratedSteps(double(Entries), Delta)), Entries);
}

void cListboxCCDeltaDriverQObject::ApplyRawModifierInt(SWORD Delta, unsigned Steps, unsigned Entries)
{
    if (Entries == 0)
    {
        return;
    }
    const int unit = FULL_SCALE / int(Entries);
    const int steps = Steps == 0 ? 1 : int(std::min<unsigned>(Steps, unsigned(FULL_SCALE)));
    const int old = ReadControllerValue();
    if (Delta < 0)
    {
        WriteControllerValue(UWORD(std::max(old - steps * unit, 0)));
        if (old != 0 && ReadControllerValue() == old)
        {
            WriteControllerValue(UWORD(old - 1));
        }
    }
    else
    {
        WriteControllerValue(UWORD(std::min(old + steps * unit, FULL_SCALE)));
        if (old != FULL_SCALE && ReadControllerValue() == old)
        {
            WriteControllerValue(UWORD(old + 1));
        }
    }
}
