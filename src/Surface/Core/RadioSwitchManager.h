#pragma once

#include "TVNet/Core/NetObject.h"

// Makes a row of keys behave as radio buttons with one selected key. A press
// followed by a release of another key returns to the key selected before, so
// keys that are held select only while held.
class cRadioSwitchManager : public cNetObject
{
public:
    static constexpr UWORD P_CURRENT = 0x1000;
    static constexpr UWORD P_ALL_OFF = 0x1002;
    static constexpr UWORD P_PRESSED = 0x1003;
    static constexpr UWORD P_FIRST_KEY = 0x1004;

    // keyNameFormat holds one "%02d", numbered from 1; it must outlive the manager.
    cRadioSwitchManager(const char* name, const char* keyNameFormat, UBYTE keys);
    ~cRadioSwitchManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetSwitchState(UBYTE key, UBYTE state);
    UBYTE GetCurrent() const { return mCurrent; }
    bool GetAllOff() const { return mAllOff; }

protected:
    bool IsKeyMethod(UWORD method) const { return method >= P_FIRST_KEY && method < P_FIRST_KEY + mKeys; }

private:
    void CreateAssignments();
    void Inform(UWORD method, UBYTE value);
    void KeyPressed(UBYTE key);
    void KeyReleased(UBYTE key);
    void Select(cTVNetMessage& message);

    const char* mKeyNameFormat;
    UBYTE mKeys;
    UBYTE mCurrent = 0;
    UBYTE mPrevious = 0;
    bool mAllOff = false;
    cTVNetMessage mInformMessage;
};
