#pragma once

#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "QZTCommon/UserControlInterface.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QString>

class cExternalControllerManagerBase;
class cUISetupSwitchManager;

// The record every form, holder, menu handler and control of one screen
// shares. The screen's dialog creates it and destroys it once.
class cControlData
{
public:
    using ControlFlags = ULONG;
    // The bits a touch control reads of its flags; the others are the forms'.
    enum eControlFlag : ControlFlags
    {
        CONTROL_FLAG_EXTERNAL_CONTROL = cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL,
        CONTROL_FLAG_HIGHLIGHT_WHILE_TOUCHED = cUserControlInterface::CREATION_FLAG_HIGHLIGHT_WHILE_TOUCHED,
        CONTROL_FLAG_CONNECT_ON_TOUCH = CONTROL_FLAG_EXTERNAL_CONTROL,
        CONTROL_FLAG_SHOW_CONNECTED_DURING_GESTURE = CONTROL_FLAG_HIGHLIGHT_WHILE_TOUCHED
    };

    // One per screen; copies of a cControlData share it and never own it.
    struct cControlDataInternal
    {
        cExternalControllerManagerBase* mExternalControllerManager;
        ControlFlags mControlFlags;
        eTouchScreenType mTouchScreenType;
        cUISetupSwitchManager* mSetupSwitchManager;
    };

    explicit cControlData(cControlDataInternal* Internal) : mInternal(Internal) {}
    virtual ~cControlData() = default;

    cExternalControllerManagerBase* GetExternalControllerManager() const
    {
        return mInternal->mExternalControllerManager;
    }
    ControlFlags GetControlFlags() const { return mInternal->mControlFlags; }
    eTouchScreenType GetTouchScreenType() const { return mInternal->mTouchScreenType; }
    cUISetupSwitchManager* GetSetupSwitchManager() const { return mInternal->mSetupSwitchManager; }

    // "Pr", "Se", "Un" or "Ex"; empty, with a trace, for anything else.
    static QString GetTouchScreenTypeString(eTouchScreenType Type);

    // A network object name of one screen: its code, a blank and the name,
    // cut to fit an object name.
    struct sPrefixedName
    {
        char mName[64];
    };
    static sPrefixedName ApplyPrefix(eTouchScreenType Type, const char* Name);

protected:
    // Only the screen's dialog calls it, once: deletes the record with its
    // external controller manager, then its setup switch manager.
    void DestroyControlData();

private:
    cControlDataInternal* mInternal;
};

// For widgets built outside any form: no managers, the settings screen, flags 4.
extern const cControlData DEFAULT_CONTROL_DATA;
