#pragma once

#include "TVNet/Core/NetObject.h"

#include <QString>

// The external screen's two settings: which 1024-pixel-wide viewport of the
// desktop it shows, and which application view the third viewport holds.
// Each lives in a one-number file of the data tree; a show recall replaces
// the files and asks for a reload.
class cExternalScreenNetObject : public cNetObject
{
public:
    enum eViewPortOffset : int
    {
        VIEWPORT_OFFSET_0 = 0,
        VIEWPORT_OFFSET_1024 = 1,
        VIEWPORT_OFFSET_2048 = 2
    };
    // 0 metering, 1 FX, 2 I/O, 3 scenes, 4 ganging, 5 RurOdaz, 6 surface,
    // 7 utility, 8 routing, 9 and 10 the two RTAs.
    enum eExternalAppType : int
    {
        EXTERNAL_APP_METERING = 0,
        EXTERNAL_APP_RTA_2 = 10
    };

    static constexpr const char* OBJECT_NAME = "External Screen Settings";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_SETTINGS = 0x1000;
    static constexpr UWORD M_UPDATE_VIEWPORT = 0x100;
    static constexpr int VIEWPORT_WIDTH = 1024;
    static constexpr const char* VGA_CONNECTED_MARKER = "/tmp/vga_connected";
    static constexpr const char* VGA_HOTPLUG_COMMAND = "/home/qzt/bin/vga-hotplug-worker.sh force";

    explicit cExternalScreenNetObject(const char* name = OBJECT_NAME);
    ~cExternalScreenNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    eViewPortOffset ReadVGAViewportOffsetFromFile() const;
    eExternalAppType ReadExternalAppTypeFromFile() const;
    bool WriteVGAViewportOffsetToFile(eViewPortOffset offset) const;
    bool WriteExternalAppTypeToFile(eExternalAppType type) const;
    // May be called off the dispatcher thread: it takes the dispatcher lock to inform.
    void ReloadVGAViewportOffsetAndAppType();
    void PackMessage(cTVNetMessage& message) const;
    // True when nothing changed or both files were written.
    bool SetVGAViewportOffsetAndAppType(const cTVNetMessage& message);
    // False when the surface's operating system does not run the command.
    bool UpdateViewport();

    eViewPortOffset GetVGAViewportOffset() const { return mVGAViewportOffset; }
    eExternalAppType GetExternalAppType() const { return mExternalAppType; }

private:
    static bool IsViewportOffset(int offset) { return offset >= VIEWPORT_OFFSET_0 && offset <= VIEWPORT_OFFSET_2048; }
    static bool IsAppType(int type) { return type >= EXTERNAL_APP_METERING && type <= EXTERNAL_APP_RTA_2; }
    static bool WriteNumber(const QString& path, int number);

    eViewPortOffset mVGAViewportOffset = VIEWPORT_OFFSET_0;
    eExternalAppType mExternalAppType = EXTERNAL_APP_METERING;
};
