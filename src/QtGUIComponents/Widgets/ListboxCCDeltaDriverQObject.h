#pragma once

#include "QtGUIComponents/Widgets/ListboxConnection.h"
#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

#include <QObject>

#include <atomic>

class cExternalControllerManagerBase;
class cListboxWidget;

// A list box whose position is a controller value over 0..0xFFFF; encoder
// deltas step through the entries, several deltas to an entry for short lists
// and faster the faster the encoder turns for long ones.
class cListboxCCDeltaDriverQObject : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT

public:
    static constexpr UWORD LARGE_LIST_THRESHOLD = 136;
    static constexpr UBYTE MAX_STEPS_DIVISOR = 10;

    // The list box is the parent and takes the object's name; Manager may be null.
    cListboxCCDeltaDriverQObject(cListboxWidget* List, const char* Name, cExternalControllerManagerBase* Manager);
    ~cListboxCCDeltaDriverQObject() override;

    // Dispatcher thread.
    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerValue(UWORD value) override;
    void WriteControllerDelta(SWORD delta) override;

    void ApplyDeltaForSmallRange(unsigned Entries, SWORD Delta);
    void ApplyDeltaForLargeRange(unsigned Entries, SWORD Delta);
    void ApplyRawModifierInt(SWORD Delta, unsigned Steps, unsigned Entries);

    SWORD GetAccumulator() const { return mAccumulator.load(); }

public slots:
    void ToggleConnection() { mConnection.Toggle(); }
    void ConnectionRequested() { mConnection.Request(); }
    void DisconnectionRequested() { mConnection.RequestDisconnection(); }

private:
    cListboxWidget* mList;
    cListboxConnection mConnection;
    std::atomic<SWORD> mAccumulator{0};
};
