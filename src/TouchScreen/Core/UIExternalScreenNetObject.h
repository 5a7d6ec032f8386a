#pragma once

#include "TVNet/Core/SeekObject.h"

#include <QMutex>
#include <QObject>

// The touch screen's mirror of the surface's "External Screen Settings": which
// viewport an external VGA screen shows and which page the third one holds.
// Written by messages on the dispatcher thread, read by the set-up page on the
// GUI thread.
class cUIExternalScreenNetObject : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    // 0 mirrors the left (or only) touch screen, 1 the right one, 2 a page.
    enum eViewPortOffset : int
    {
        VIEWPORT_OFFSET_0 = 0,
        VIEWPORT_OFFSET_1024 = 1,
        VIEWPORT_OFFSET_2048 = 2
    };
    // The pages: metering, FX, I/O, scenes, ganging, RurOdaz, surface,
    // utility, routing, RTA 1 and RTA 2.
    enum eExternalAppType : int
    {
        EXTERNAL_APP_METERING = 0,
        EXTERNAL_APP_RTA_2 = 10
    };

    explicit cUIExternalScreenNetObject(const char* name);
    ~cUIExternalScreenNetObject() override;

    void CreateStaticAssignments();
    void EntrypointMessage(cTVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    eViewPortOffset GetViewportOffset() const;
    eExternalAppType GetExternalAppType() const;
    // Tells the surface when either differs; any thread but the dispatcher's.
    void SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType type);
    // Asks the surface to move the external screen's viewport.
    void UpdateViewport();

signals:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();
    void ExternalScreenSettingsChanged();

private:
    static constexpr UWORD SEEK_CACHE_SIZE = 2;

    // Stores under the mutex; true when either value changed, each change
    // told by its own signal.
    bool Store(eViewPortOffset offset, eExternalAppType type);

    mutable QMutex mMutex;
    eViewPortOffset mViewportOffset = VIEWPORT_OFFSET_0;
    eExternalAppType mExternalAppType = EXTERNAL_APP_METERING;
    bool mFound = false;
    UWORD mSettingsConnectionId = 0xFFFF;
    UWORD mSettingsHandle = 0xFFFF;
};
