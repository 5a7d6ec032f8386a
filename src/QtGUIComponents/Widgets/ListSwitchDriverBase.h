#pragma once

#include "TVNet/Core/SwitchBaseDriver.h"

#include <QObject>

#include <atomic>

// The switch driver of a list of choices: the selected entry is the switch
// value, and encoder deltas step through the entries, 256 accumulator units
// to an entry, so a full sweep of a short list takes about 86 steps.
class cListSwitchDriverBase : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    // A switch value is one byte.
    static constexpr int MAX_ENTRIES = 256;
    static constexpr int UNITS_PER_ENTRY = 256;

    cListSwitchDriverBase(const char* Name, QObject* parent);

    // Dispatcher thread.
    UBYTE ReadSwitch() override { return mCurrentIndex.load(); }
    void WriteSwitch(UBYTE Value) override;
    void WriteSwitchDelta(SWORD Delta) override;
    // As WriteSwitch, leaving the accumulator alone.
    void SetValue(UBYTE Value);

    UWORD GetAccumulator() const { return mAccumulator.load(); }

protected:
    // Any thread.
    virtual int GetEntryCount() const = 0;
    // Dispatcher thread: the widget shows the entry.
    virtual void SelectInWidget(UBYTE Index) = 0;
    // GUI thread: the user picked an entry.
    void WidgetIndexChanged(UBYTE Index);

private:
    void SelectIndex(UBYTE Index);

    std::atomic<UBYTE> mCurrentIndex{0};
    std::atomic<UWORD> mAccumulator{0};
};
