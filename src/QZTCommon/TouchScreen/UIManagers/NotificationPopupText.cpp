#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupText.h"

#include "TVNet/Core/Trace.h"

namespace
{
const char* const TEXTS[NUMBER_OF_NOTIFICATION_TEXT_CODES] = {
    "Reset freeze in layers", "Press + MIX to freeze strip in layers", "Press + MIX for scene safe",
    "Pan change not allowed when Follow Main Pan is on", "Individual DCAs not Activated"};
// Codes below this are looked up; the last of them has no text.
constexpr UWORD FIRST_TOO_LARGE_CODE = 6;
} // namespace

QString cNotificationPopupText::GetText(eNotificationPopupTextCodes Code)
{
    if (Code < 0 || Code >= NUMBER_OF_NOTIFICATION_TEXT_CODES)
    {
        TRACE_ERROR("No string for notification text code");
        return QString();
    }
    return QString::fromLatin1(TEXTS[Code]);
}

QString cNotificationPopupText::GetText(UWORD Code)
{
    if (Code >= FIRST_TOO_LARGE_CODE)
    {
        TRACE_ERROR("TextCode too large");
        return QString();
    }
    return GetText(eNotificationPopupTextCodes(Code));
}
