#pragma once

#include "TVNet/Core/HardwareFailure.h"

#include <QString>

class cDiscoveryObjectBase;
class cReridOdoDiscoveryObjectBase;
class cSurfaceDiscoveryObjectBase;

// A snapshot, taken at construction, of the versions the touch screen reports.
// Not finished: only this program's version and the surface and mix rack
// firmware versions; the boards, unit type names, help, factory files,
// operating system, the version report and the remote connection manager's
// discovery objects come later.
class cUIFirmwareVersions
{
public:
    // From the local surface and mix rack discovery objects.
    cUIFirmwareVersions();
    // Either may be null.
    cUIFirmwareVersions(const cSurfaceDiscoveryObjectBase* Surface, const cReridOdoDiscoveryObjectBase* MixRack);
    virtual ~cUIFirmwareVersions() = default;

    const QString& GetProgramVersion() const { return mProgramVersion; }
    const QString& GetSurfaceFirmwareVersion() const { return mSurfaceFirmwareVersion; }
    const QString& GetMixRackFirmwareVersion() const { return mMixRackFirmwareVersion; }

    static QString GetErrorString(eHardwareFailure Failure);

private:
    void GetVersions(const cSurfaceDiscoveryObjectBase* Surface, const cReridOdoDiscoveryObjectBase* MixRack);
    static QString GetUnitVersion(const cDiscoveryObjectBase& Unit);

    QString mProgramVersion;
    QString mSurfaceFirmwareVersion;
    QString mMixRackFirmwareVersion;
};
