#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>

// The notification texts the control surface asks for by code.
enum eNotificationPopupTextCodes : int
{
    NOTIFICATION_TEXT_RESET_FREEZE = 0,
    NOTIFICATION_TEXT_FREEZE_STRIP = 1,
    NOTIFICATION_TEXT_SCENE_SAFE = 2,
    NOTIFICATION_TEXT_PAN_NOT_ALLOWED = 3,
    NOTIFICATION_TEXT_DCAS_NOT_ACTIVATED = 4,
    NUMBER_OF_NOTIFICATION_TEXT_CODES = 5
};

class cNotificationPopupText
{
public:
    // Empty, with a trace, for a code without text.
    static QString GetText(eNotificationPopupTextCodes Code);
    // A code from the network.
    static QString GetText(UWORD Code);
};
