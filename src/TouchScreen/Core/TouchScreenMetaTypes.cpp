#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "Common/Qt/TraceEvent.h"
#include "QZTCommon/TVCCFormat.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtBooleanSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtIntegerSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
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
    qRegisterMetaType<GAIN>("GAIN");
    qmlRegisterType<cTVCCFormat>("TVDrivers", 1, 0, "TVCCFormat");
    qmlRegisterType<cQtSignalSlotSwitchDriver>("TVDrivers", 1, 0, "QtSignalSlotSwitchDriver");
    qmlRegisterType<cQtBooleanSwitchDriver>("TVDrivers", 1, 0, "QtBooleanSwitchDriver");
    qmlRegisterType<cQtIntegerSwitchDriver>("TVDrivers", 1, 0, "QtIntegerSwitchDriver");
    qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("TVDrivers", 1, 0,
                                                             "QtSignalSlotContinuousControllerDriver");
    qmlRegisterType<cQtSignalSlotMeterDriver>("TVDrivers", 1, 0, "QtSignalSlotMeterDriver");
    qmlRegisterType<cQtSignalSlotStringDriver>("TVDrivers", 1, 0, "QtSignalSlotStringDriver");
    qmlRegisterSingletonType<cThemeColours>("ThemeColours", 1, 0, "Theme", cThemeColours::SingletonProvider);
    qmlRegisterSingletonType<cUISettings>("UISettingsSingleton", 1, 0, "UISettings",
                                          cUISettings::UISettingsSingletonProvider);
    // Layer requests and TFT states may cross threads.
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
}
