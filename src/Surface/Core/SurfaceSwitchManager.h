#pragma once

#include "TVNet/Core/NetObject.h"

#include <vector>

// Collects the mode keys (Setup, Listen, Copy, Paste, Reset, Safes, Freeze In
// Layers), keeps which are held, and passes presses and releases on. While a
// key is held another is passed on only where the combination means
// something: Safes or Freeze In Layers with Reset.
class cSurfaceSwitchManager : public cNetObject
{
public:
    enum eSurfaceSwitchType
    {
        SETUP_SWITCH_TYPE = 1,
        LISTEN_SWITCH_TYPE = 2,
        COPY_SWITCH_TYPE = 3,
        PASTE_SWITCH_TYPE = 4,
        RESET_SWITCH_TYPE = 5,
        SAFES_SWITCH_TYPE = 6,
        FREEZE_IN_LAYERS_SWITCH_TYPE = 7
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD P_SETUP = 0x1000;
    static constexpr UWORD P_LISTEN = 0x1001;
    static constexpr UWORD P_COPY = 0x1002;
    static constexpr UWORD P_PASTE = 0x1003;
    static constexpr UWORD P_RESET = 0x1004;
    static constexpr UWORD P_SAFES = 0x1005;
    static constexpr UWORD P_FREEZE_IN_LAYERS = 0x1006;

    explicit cSurfaceSwitchManager(const char* name);
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const;
    bool CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const;
    // Releases every held key, telling the subscribers of each, for code that
    // must drop held keys (a key message never does).
    void ReleaseCurrentSwitches();
    // Whether the key of that parameter is held.
    bool GetKey(UWORD method) const;

private:
    static bool IsKey(UWORD method) { return method >= P_SETUP && method <= P_FREEZE_IN_LAYERS; }
    void HandleEntrypointMessage(cTVNetMessage& message, eSurfaceSwitchType type);
    void CreateAssignments();

    std::vector<int> mPressedSwitches;
    cTVNetMessage mInformMessage;
};
