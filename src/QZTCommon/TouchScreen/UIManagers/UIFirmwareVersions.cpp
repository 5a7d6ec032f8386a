#include "QZTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/Trace.h"

namespace
{
// Indexed by boot status; 15 has never been used.
const char* const HARDWARE_FAILURE_TEXTS[] = {"Hardware okay",
                                              "Failed to connect to DSP board",
                                              "Failed to connect to left motor faders",
                                              "Failed to connect to middle motor faders",
                                              "Failed to connect to right motor faders",
                                              "Failed to connect to surface processing board",
                                              "Failed to connect to surface audio board",
                                              "Failed to program Mixer FPGA",
                                              "Failed to program GigaVNX FPGA",
                                              "Failed to program qSNAKE FPGA",
                                              "Failed to program audio slave FPGA",
                                              "Failed to program DSP FX FPGA",
                                              "Failed to program routing FPGA",
                                              "Failed to program DSPs",
                                              "USB audio link failure",
                                              nullptr,
                                              "Hardware state unknown"};
constexpr ULONG NUMBER_OF_HARDWARE_FAILURE_TEXTS = sizeof(HARDWARE_FAILURE_TEXTS) / sizeof(HARDWARE_FAILURE_TEXTS[0]);
constexpr const char* UNHANDLED_BOOT_FAILURE = "Unhandled boot failure";
} // namespace

cUIFirmwareVersions::cUIFirmwareVersions()
{
    GetVersions(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(),
                cDiscovery::Instance()->GetReridOdoDiscoveryObject());
}

cUIFirmwareVersions::cUIFirmwareVersions(const cSurfaceDiscoveryObjectBase* Surface,
                                         const cReridOdoDiscoveryObjectBase* MixRack)
{
    GetVersions(Surface, MixRack);
}

QString cUIFirmwareVersions::GetErrorString(eHardwareFailure Failure)
{
    if (Failure < NUMBER_OF_HARDWARE_FAILURE_TEXTS && HARDWARE_FAILURE_TEXTS[Failure] != nullptr)
    {
        return QString::fromLatin1(HARDWARE_FAILURE_TEXTS[Failure]);
    }
    TRACE_ERROR("%s", UNHANDLED_BOOT_FAILURE);
    return QString::fromLatin1(UNHANDLED_BOOT_FAILURE);
}

void cUIFirmwareVersions::GetVersions(const cSurfaceDiscoveryObjectBase* Surface,
                                      const cReridOdoDiscoveryObjectBase* MixRack)
{
    mProgramVersion = QString::fromLatin1(FIRMWARE_VERSION_TEXT);
    if (Surface != nullptr)
    {
        mSurfaceFirmwareVersion = GetUnitVersion(*Surface);
    }
    if (MixRack != nullptr)
    {
        mMixRackFirmwareVersion = GetUnitVersion(*MixRack);
    }
}

QString cUIFirmwareVersions::GetUnitVersion(const cDiscoveryObjectBase& Unit)
{
    if (Unit.GetVersionString()[0] != '\0')
    {
        return QString::fromLatin1(Unit.GetVersionString());
    }
    QString version = QStringLiteral("V%1.%2").arg(Unit.GetVersionMajor()).arg(Unit.GetVersionMinor());
    if (Unit.HasVersionLetter())
    {
        return version + QLatin1Char(Unit.GetVersionLetter());
    }
    return version + QString::number(Unit.GetVersionThirdDigit());
}
