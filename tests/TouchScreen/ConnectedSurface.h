#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/NameColourManager.h"
#include "QZTCommon/RecordingSurfaceParent.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "RouterFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A booted surface identification and the surface's MIDI strip names in this
// process, and the touch screen's discovery object linked to it, its enquiry
// complete. The surface's target
// mix rack is read from the host name file, so a test chooses it.
class cConnectedSurface : public cApplicationSurfaceInterface
{
public:
    explicit cConnectedSurface(const QByteArray& TargetReridOdoHostName)
    {
        cFileLocations::SetDataRoot(mDataRoot.path());
        QFile hostNameFile(cFileLocations::ReridOdoHostNameFilePath());
        if (hostNameFile.open(QIODevice::WriteOnly))
        {
            hostNameFile.write(TargetReridOdoHostName);
        }
        hostNameFile.close();
        mIdentification = std::make_unique<cSurfaceIdentification>(&mParent, UNIT_TYPE_KS1);
        mIdentification->SetBootStatus(HARDWARE_FAILURE_NONE);
        mStorage =
            std::make_unique<cNonVolatileStorageManager>(mDataRoot.filePath("sram.bin"), STORAGE_SIZE, false, true);
        mMIDIStripNames = std::make_unique<cNameColourManager>("MIDI Strip Name Colour Manager", 32,
                                                               LCD_BACKLIGHT_WHITE, "", *mStorage, MIDI_CHANNEL, 1);
        cSurfaceDiscovery::Instance()->Connect("", this);
        mRouter.DeliverPending();
    }
    ~cConnectedSurface()
    {
        cSurfaceDiscovery::DeleteInstance();
        mMIDIStripNames.reset();
        mStorage.reset();
        mIdentification.reset();
        cFileLocations::SetDataRoot(QString());
    }

    cConnectedSurface(const cConnectedSurface&) = delete;
    cConnectedSurface& operator=(const cConnectedSurface&) = delete;

    void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase*) override {}
    void SurfaceInitialEnquiryComplete() override { mEnquiryComplete = true; }
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}

    void DeliverPending() { mRouter.DeliverPending(); }
    bool IsEnquiryComplete() const { return mEnquiryComplete; }
    const cRecordingParent& GetParent() const { return mParent; }
    const cSurfaceIdentification& GetIdentification() const { return *mIdentification; }
    cSurfaceDiscoveryObject* GetDiscoveryObject() const
    {
        return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    }

private:
    static constexpr long long STORAGE_SIZE = 0x10000;

    QTemporaryDir mDataRoot;
    cRouterFixture mRouter{true};
    cRecordingParent mParent;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNameColourManager> mMIDIStripNames;
    bool mEnquiryComplete = false;
};
