#pragma once

#include "TVNet/Core/NetObject.h"

// The surface's switch manager.
// Not finished: it carries the state of the Copy, Paste, Reset, Safes and
// Freeze In Layers keys (whoever sets one informs the others); reading the
// keys themselves comes with the surface hardware controls.
class cSurfaceSwitchManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD P_COPY = 0x1002;
    static constexpr UWORD P_PASTE = 0x1003;
    static constexpr UWORD P_RESET = 0x1004;
    static constexpr UWORD P_SAFES = 0x1005;
    static constexpr UWORD P_FREEZE_IN_LAYERS = 0x1006;

    explicit cSurfaceSwitchManager(const char* name);
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool GetKey(UWORD method) const { return IsKey(method) && mKeys[method - P_COPY]; }

private:
    static bool IsKey(UWORD method) { return method >= P_COPY && method <= P_FREEZE_IN_LAYERS; }

    bool mKeys[P_FREEZE_IN_LAYERS - P_COPY + 1] = {};
};
