#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "Common/Qt/TraceEvent.h"
#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MeterType.h"
#include "QZTCommon/QQmlObjectListModel.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QZTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QZTCommon/Surface/SouthConfig/SouthMeterConfigData.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QZTCommon/TVCCFormat.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"
#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "QtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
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
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "QtGUIComponents/qml/PEQScaleText.h"
#include "ReridOdo/Core/Compressor.h"
#include "ReridOdo/Core/GateExpanderLimits.h"
#include "ReridOdo/Core/GraphicEQUnit.h"
#include "ReridOdo/Core/MonitorManager.h"
#include "Surface/Core/CopyPasteResetTypes.h"
#include "Surface/Core/MotorFaderUSBDriver.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/SurfaceStripTypes.h"
#include "Surface/Core/SurfaceUSBAudioDriver.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TouchScreen/Core/ChannelQmlTypes.h"
#include "TouchScreen/Core/ChannelStripKeyMetaType.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include <QtQml>

#include <string>
#include <vector>

// The PEQ graph's QML components under "qrc:/qml/TVQml"; Q_INIT_RESOURCE must
// not stand inside a namespace.
static void InitialisePEQGraphResources()
{
    Q_INIT_RESOURCE(TVQmlPEQ);
}

namespace
{
void RegisterSingletons()
{
    qmlRegisterSingletonType<cUISettings>("UISettingsSingleton", 1, 0, "UISettings",
                                          cUISettings::UISettingsSingletonProvider);
    qmlRegisterSingletonType<cThemeColours>("ThemeColours", 1, 0, "Theme", cThemeColours::SingletonProvider);
}

// Each under the name signals and QML properties spell it with.
void RegisterValueTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    qRegisterMetaType<cExternalControllerManagerBase::eControlType>("cExternalControllerManagerBase::eControlType");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<cFXUnit*>("cFXUnit *");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<eMeterType>("eMeterType");
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<cQuickNameManager::eQuickNameType>("eQuickNameType");
    qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
    qRegisterMetaType<eCompressType>("eCompressType");
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<cSouthConfigDataBase::eSouthViewType>("eSouthViewType");
    qRegisterMetaType<eSouthMeterBank>("eSouthMeterBank");
    qRegisterMetaType<eAudioChannelType>("eAudioChannelType");
    qRegisterMetaType<eScreenState>("eScreenState");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    RegisterChannelListModelMetaType();
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    qRegisterMetaType<cQMLContinuousControllerBackend*>("cQMLContinuousControllerBackend*");
    qRegisterMetaType<cTVNetMessage>("cTVNetMessage");
    qRegisterMetaType<QQmlObjectListModel<cQMLListBoxBackend>*>("QQmlObjectListModel<cQMLListBoxBackend>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>(
        "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtBooleanSwitchDriver>*>("QQmlObjectListModel<cQtBooleanSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtIntegerSwitchDriver>*>("QQmlObjectListModel<cQtIntegerSwitchDriver>*");
    qRegisterMetaType<cQtBooleanSwitchDriver*>("cQtBooleanSwitchDriver*");
    qRegisterMetaType<cQtIntegerSwitchDriver*>("cQtIntegerSwitchDriver*");
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<sAudioTarget>("sAudioTarget");
    qRegisterMetaType<eActiveInputSource>("eActiveInputSource");
    qRegisterMetaType<cQSnakeStatusManager::eAudioRackProductType>("eAudioRackProductType");
    qRegisterMetaType<eGEQType>("eGEQType");
    qRegisterMetaType<eGateType>("eGateType");
}

void RegisterQmlTypes()
{
    qmlRegisterType<cQtSignalSlotSwitchDriver>("TVDrivers", 1, 0, "QtSignalSlotSwitchDriver");
    qmlRegisterType<cQtBooleanSwitchDriver>("TVDrivers", 1, 0, "QtBooleanSwitchDriver");
    qmlRegisterType<cQtIntegerSwitchDriver>("TVDrivers", 1, 0, "QtIntegerSwitchDriver");
    qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("TVDrivers", 1, 0,
                                                             "QtSignalSlotContinuousControllerDriver");
    qmlRegisterType<cQtSignalSlotMeterDriver>("TVDrivers", 1, 0, "QtSignalSlotMeterDriver");
    qmlRegisterUncreatableType<cPEQScaleText>("TVQml", 1, 0, "PEQScaleText",
                                              QStringLiteral("This type should not be used directly in qml"));
    qmlRegisterUncreatableType<cPEQQmlBandBase>("TVQml", 1, 0, "PEQQmlBandBase",
                                                QStringLiteral("Cannot instantiate base class"));
    qmlRegisterType<cPEQQmlBackEnd>("TVQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cPEQQmlBand>("TVQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("TVQml", 1, 0, "HPFQmlBand");
    qmlRegisterType<cTVCCFormat>("TVDrivers", 1, 0, "TVCCFormat");
    RegisterChannelQmlType();
    qmlRegisterType<cPEQQmlDriverWrapper>("TVDrivers", 1, 0, "PEQQmlDriverWrapper");
    qmlRegisterUncreatableType<cPEQDriverInterface>("TVDrivers", 1, 0, "PEQDriverInterface",
                                                    QStringLiteral("Cannot instantiate this abstract interface"));
    qmlRegisterUncreatableType<cPEQNetObject>("TVDrivers", 1, 0, "PEQNetObject",
                                              QStringLiteral("Cannot instantiate this driver - use the wrapper"));
    qmlRegisterType<cMeterClipItem>("TVQml", 1, 0, "MeterClipItem");
}

// What the program's own documents and views need beyond the shared list.
void RegisterProgramTypes()
{
    qmlRegisterType<cQtSignalSlotStringDriver>("TVDrivers", 1, 0, "QtSignalSlotStringDriver");
    // The list back ends hand their texts to the list selectors as this model.
    qRegisterMetaType<QQmlVariantListModel*>("QQmlVariantListModel*");
    // Layer requests may cross threads.
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
}
} // namespace

void RegisterTouchScreenMetaTypes()
{
    static bool registered = false;
    if (registered)
    {
        return;
    }
    registered = true;
    InitialisePEQGraphResources();
    RegisterSingletons();
    RegisterValueTypes();
    RegisterQmlTypes();
    RegisterProgramTypes();
}
