#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "Common/Qt/TraceEvent.h"
#include "QZTCommon/TVCCFormat.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TouchScreen/Core/ThemeColours.h"

#include <QtQml>

// Not finished: only the value format so far; the touch-screen shell adds its
// own QML types here.
void RegisterTouchScreenMetaTypes()
{
    // Slots callable from QML take words by this name.
    qRegisterMetaType<UWORD>("UWORD");
    // The event logger's signals cross threads.
    sTraceEvent::RegisterMetaTypes();
    qmlRegisterType<cTVCCFormat>("TVDrivers", 1, 0, "TVCCFormat");
    qmlRegisterSingletonType<cThemeColours>("ThemeColours", 1, 0, "Theme", cThemeColours::SingletonProvider);
    qmlRegisterSingletonType<cUISettings>("UISettingsSingleton", 1, 0, "UISettings",
                                          cUISettings::UISettingsSingletonProvider);
}
