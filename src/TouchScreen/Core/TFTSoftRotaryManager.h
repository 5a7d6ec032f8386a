#pragma once

#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QObject>

// Relays the surface's soft rotaries, their ring LEDs and keys to the east
// column's pages.
// Not finished: only the object under its name; the relay itself comes with
// the soft rotary relay.
class cTFTSoftRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 34;

    explicit cTFTSoftRotaryManager(eTouchScreenType Type);
    ~cTFTSoftRotaryManager() override;

    static const char* GetObjectName(eTouchScreenType Type);
};
