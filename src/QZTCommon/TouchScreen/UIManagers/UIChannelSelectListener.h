#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "TVNet/Core/NetObject.h"

#include <QByteArray>

class cUIManagerHolder;

// Follows the surface's bank switcher: its selected, mix and spill channels
// and its selected strip become the touch screen's current ones, and a
// channel the touch screen selects goes back to the surface.
class cUIChannelSelectListener : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "UI Channel Select Listener";
    static constexpr UWORD SELECTED_CHANNEL = 0x1000;
    static constexpr UWORD MIX_CHANNEL = 0x1001;
    static constexpr UWORD SELECTED_STRIP = 0x1002;
    static constexpr UWORD SPILL_CHANNEL = 0x1003;
    // The strip type the bank switcher sends when nothing is spilled.
    static constexpr UBYTE NO_SPILL_STRIP_TYPE = 9;

    explicit cUIChannelSelectListener(cUIManagerHolder* holder);
    ~cUIChannelSelectListener() override;

    // Links to the bank switcher of the surface with that name prefix, or
    // takes those links away.
    void CreateLinks(const QByteArray& surfacePrefix);
    void RemoveLinks(const QByteArray& surfacePrefix);

    // GUI thread. The touch screen selects at once rather than waiting for
    // the surface's echo.
    void SelectChannel(sChannelStripKey key);

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    void QueueLinks(const QByteArray& surfacePrefix, bool remove);

    cUIManagerHolder* mHolder;
};
