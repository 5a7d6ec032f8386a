#pragma once

#include "TVNet/Core/TVNetTypes.h"

class QObject;

// What the shared layer needs of a touch control that can take the external
// controller. The widget toolkit's controls implement it; their QObject also
// has the signals ToggleConnection(), ConnectionRequested() and
// DisconnectionRequested().
class cUserControlInterface
{
public:
    // Bit 0 of the creation flags lets the control take the external controller.
    static constexpr ULONG CREATION_FLAG_EXTERNAL_CONTROL = 0x1;
    // Without bit 0, bit 1 shows the connected highlight while the control is touched.
    static constexpr ULONG CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED = 0x2;

    virtual ~cUserControlInterface() = default;

    virtual QObject* GetUserControlObject() = 0;
    virtual bool IsControlConnected() const = 0;
    virtual ULONG GetCreationFlags() const = 0;
    virtual void SetMouseControlSuspended(bool Suspended) = 0;
};
