#include "QtGUIComponents/Widgets/ListSwitchDriverBase.h"

#include <algorithm>

cListSwitchDriverBase::cListSwitchDriverBase(const char* Name, QObject* parent)
    : QObject(parent), cSwitchBaseDriver(Name, true)
{
}

void cListSwitchDriverBase::SelectIndex(UBYTE Index)
{
    if (Index != mCurrentIndex.load())
    {
        mCurrentIndex.store(Index);
        SelectInWidget(Index);
    }
}

void cListSwitchDriverBase::SetValue(UBYTE Value)
{
    const int entries = GetEntryCount();
    // With no entries this is 255: nothing selected.
    SelectIndex(Value < entries ? Value : UBYTE(entries - 1));
}

void cListSwitchDriverBase::WriteSwitch(UBYTE Value)
{
    SetValue(Value);
    mAccumulator.store(UWORD(ReadSwitch() * UNITS_PER_ENTRY));
}

void cListSwitchDriverBase::WriteSwitchDelta(SWORD Delta)
{
    const int entries = std::min(GetEntryCount(), MAX_ENTRIES);
    if (entries <= 0)
    {
        return;
    }
    const int full = (entries - 1) * UNITS_PER_ENTRY;
    const int entriesSpanned = full / UNITS_PER_ENTRY;
    const int multiplier = full == 0 ? 1 : (3 * entriesSpanned < 256 ? 3 * entriesSpanned : 256);
    const int accumulated = std::clamp(int(mAccumulator.load()) + int(SWORD(Delta * multiplier)), 0, full);
    mAccumulator.store(UWORD(accumulated));
    SelectIndex(UBYTE(std::min(accumulated / UNITS_PER_ENTRY, entries - 1)));
}

void cListSwitchDriverBase::WidgetIndexChanged(UBYTE Index)
{
    if (Index != mCurrentIndex.load())
    {
        mCurrentIndex.store(Index);
        mAccumulator.store(UWORD(Index * UNITS_PER_ENTRY));
    }
}
