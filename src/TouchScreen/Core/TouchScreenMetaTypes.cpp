#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "Common/Qt/TraceEvent.h"
#include "QZTCommon/TVCCFormat.h"
#include "QtGUIComponents/QmlBackEnds/QQmlVariantListModel.h"
#include "QtGUIComponents/QmlItems/MeterClipItem.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQNetObject.h"
#include "QtGUIComponents/TVNetDrivers/PEQDriver/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtBooleanSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtIntegerSwitchDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "QtGUIComponents/qml/PEQScaleText.h"
#include "TouchScreen/Core/ThemeColours.h"

#include <QtQml>

// The PEQ graph: its driver in "TVDrivers", its item, bands and labels in
// "TVQml", and its QML components under "qrc:/qml/TVQml".
static void RegisterPEQGraphTypes()
{
    Q_INIT_RESOURCE(TVQmlPEQ);
    qmlRegisterType<cPEQQmlDriverWrapper>("TVDrivers", 1, 0, "PEQQmlDriverWrapper");
    qmlRegisterUncreatableType<cPEQDriverInterface>("TVDrivers", 1, 0, "PEQDriverInterface",
                                                    QStringLiteral("Cannot instantiate this abstract interface"));
    qmlRegisterUncreatableType<cPEQNetObject>("TVDrivers", 1, 0, "PEQNetObject",
                                              QStringLiteral("Cannot instantiate this driver - use the wrapper"));
    qmlRegisterUncreatableType<cPEQScaleText>("TVQml", 1, 0, "PEQScaleText",
                                              QStringLiteral("This type should not be used directly in qml"));
    qmlRegisterUncreatableType<cPEQQmlBandBase>("TVQml", 1, 0, "PEQQmlBandBase",
                                                QStringLiteral("Cannot instantiate base class"));
    qmlRegisterType<cPEQQmlBackEnd>("TVQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cPEQQmlBand>("TVQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("TVQml", 1, 0, "HPFQmlBand");
}

// The program's QML types and the meta types its queued signals carry.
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
    RegisterPEQGraphTypes();
    qmlRegisterSingletonType<cThemeColours>("ThemeColours", 1, 0, "Theme", cThemeColours::SingletonProvider);
    qmlRegisterSingletonType<cUISettings>("UISettingsSingleton", 1, 0, "UISettings",
                                          cUISettings::UISettingsSingletonProvider);

    // The shared native items beside the control library of "qrc:/qml/TVQml".
    qmlRegisterType<cMeterClipItem>("TVQml", 1, 0, "MeterClipItem");
    // The list back ends hand their texts to the list selectors as this model.
    qRegisterMetaType<QQmlVariantListModel*>("QQmlVariantListModel*");
    // Driver signals carry bytes across threads.
    qRegisterMetaType<UBYTE>("UBYTE");
    // Layer requests and TFT states may cross threads.
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
}
