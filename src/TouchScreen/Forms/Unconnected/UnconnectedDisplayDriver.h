#pragma once

#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "TouchScreen/Core/ControlData.h"

class cFormBase;
class cFormHolder;

// The full screen the touch-screen dialog shows while unconnected: exactly one
// unconnected screen at a time, each in its own form holder.
class cUnconnectedDisplayDriver : public cImageWidget, public cControlData
{
    Q_OBJECT

public:
    enum eScreen : ULONG
    {
        SCREEN_NONE = 0,
        SCREEN_CANCEL_CONNECTION = 1,
        SCREEN_CONNECTING_TO_SURFACE = 2,
        SCREEN_CONNECTING_TO_MIX_RACK = 3,
        SCREEN_CONNECTION_FAILED = 4,
        SCREEN_LOST_COMMS = 5
    };

    cUnconnectedDisplayDriver(const cControlData& ControlData, QWidget* parent);

    void ShowConnectingToSurfaceScreen();
    void ShowConnectingToMixRackScreen();
    void ShowCancelConnectionScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes SubType);
    void ShowLostCommsScreen(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack);

    // The form shown, or null; the dialog builds its help path from it.
    cFormBase* GetFormBase() const;
    eScreen GetCurrentScreen() const { return mCurrentScreen; }
    eTouchScreenConnectionFailedSubTypes GetFailedSubType() const { return mFailedSubType; }

    void DeleteCurrentForm();
    // For looking at every screen in turn; no part of the connection flow.
    void ShowAllForms();

private:
    // The form is created with this driver as its parent.
    void ShowForm(cFormBase* Form, const QString& HolderName, eScreen Screen);

    cFormHolder* mCurrentHolder = nullptr;
    eScreen mCurrentScreen = SCREEN_NONE;
    eTouchScreenConnectionFailedSubTypes mFailedSubType = TSCFST_INVALID_STATE;
};
