#pragma once

#include "TVNet/Core/NetObject.h"

#include <QVector>

class QTextStream;
class cSwitchLEDUSBDriver;

// The user's surface and touch-screen preferences, one byte parameter each,
// kept in "Preferences/Preferences.dat" of the data tree.
class cPreferencesManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Preferences Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 27;
    static constexpr int FILE_VERSION = 6;

    enum eParameter : UWORD
    {
        P_AUTO_PLAY_NEXT_USB_AUDIO_TRACK = 0x1000,
        P_AUTO_REPEAT_CURRENT_USB_AUDIO_TRACK = 0x1001,
        P_DISPLAY_ALL_USB_AUDIO_TRACKS = 0x1002,
        P_DISPLAY_PLAYBACK_USB_AUDIO_TRACKS = 0x1003,
        P_DISPLAY_RECORD_USB_AUDIO_TRACKS = 0x1004,
        P_FILL_PEQ_GRAPH_SEPARATE_CURVES = 0x1005,
        P_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE = 0x1006,
        P_SCENE_STORE_CONFIRMATION = 0x1007,
        P_SCENE_RECALL_CONFIRMATION = 0x1008,
        P_SCENE_DISPLAY_LAST_RECALLED = 0x1009,
        P_SCENE_AUTO_UPDATE = 0x100A,
        P_SCENE_AUTO_INCREMENT = 0x100B,
        P_SCENE_MOVE_CURRENT_WITH_EMBEDDED = 0x100C,
        P_SCENE_GO_ON_TOUCH = 0x100D,
        P_SCENE_DISABLE_SURFACE_CONTROLS = 0x100E,
        P_SCENE_IMPORT_CONFIRMATION = 0x100F,
        P_SCENE_AUTO_TRACKING_CONFIRMATION = 0x1010,
        P_IO_CONFIRM_REASSIGN = 0x1011,
        P_IO_ASSIGN_MODE = 0x1012,
        P_IO_CUSTOM_NAME_ENABLED = 0x1013,
        P_IO_FULLSCREEN = 0x1014,
        P_IO_RADIO_MODE = 0x1015,
        P_CONTROL_BLOCKED = 0x1016,
        P_PEQ_WIDTH_LATCH = 0x1017,
        P_RF_DEVICE_LIST_SORT_MODE = 0x1018,
        P_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK = 0x1019,
        P_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK = 0x101A,
    };

    explicit cPreferencesManager(cSwitchLEDUSBDriver* switchLEDDriver);
    ~cPreferencesManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void ReadFile(QTextStream& stream);
    bool WriteFile();
    void LoadFromShowFile(QTextStream& stream);
    // May be called from outside the dispatcher thread.
    void ControlBlocked();
    void SetPEQWidthLatchOnSwitch(bool latching);
    void SetDefaults();

    // The stored byte of a preference; 0 for 0x1016 and methods outside the table.
    UBYTE GetPreference(UWORD parameter) const;
    bool GetFlag(UWORD parameter) const { return GetPreference(parameter) != 0; }

    // The parameters of each file version's lines, in line order.
    static QVector<UWORD> FileLayout(int version);

private:
    static bool IsPreference(UWORD parameter);
    static bool IsNumber(UWORD parameter) { return parameter == P_RF_DEVICE_LIST_SORT_MODE; }
    static UBYTE DefaultOf(UWORD parameter);

    // Sets a value and, if it changed, informs every subscriber; no file write.
    void LoadPreference(UWORD parameter, UBYTE value);
    // Reads one line; false when the line is missing, empty or no number.
    bool LoadPreference(UWORD parameter, QTextStream& stream);
    void SetPreference(cTVNetMessage& message);

    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UBYTE mValues[NUMBER_OF_PARAMETERS] = {};
};
