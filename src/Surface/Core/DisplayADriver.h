#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QRecursiveMutex>

class cUSBManager;

// One board of four strip LCDs. Each display keeps a bitmap; drawing changes
// the bitmap and marks which parts are out of date, and the USB manager's
// transfer cycles turn the marked parts into SPI frames for the LCD controllers.
class cDisplayADriver : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_DISPLAYS = 4;
    static constexpr int COLUMNS = 48;
    static constexpr int PAGES = 6;
    static constexpr int BITMAP_SIZE = COLUMNS * PAGES;
    static constexpr UBYTE DEFAULT_CONTRAST = 173;
    static constexpr UBYTE MINIMUM_CONTRAST = 148;
    static constexpr UBYTE MAXIMUM_CONTRAST = 198;
    static constexpr int FRAME_PREFIX_LENGTH = 10;
    static constexpr UBYTE RESET_PIN = 11;

    // Text areas: top line, channel name, rotary function name, bottom line.
    enum eLCDRect
    {
        LCD_RECT_TOP = 0,
        LCD_RECT_MAIN,
        LCD_RECT_ROTARY,
        LCD_RECT_BOTTOM,
        NUMBER_OF_RECTS
    };
    enum eLCDIcon
    {
        LCD_ICON_STEREO = 0,
        LCD_ICON_DCA,
        LCD_ICON_SAFE,
        LCD_ICON_ON,
        LCD_ICON_PRE,
        LCD_ICON_5,
        LCD_ICON_6,
        NUMBER_OF_ICONS
    };
    enum eLCDConfigAction
    {
        LCD_CONFIG_RESET = 0,
        LCD_CONFIG_SETUP,
        LCD_CONFIG_ENABLE,
        LCD_CONFIG_CONTRAST,
        NUMBER_OF_CONFIG_ACTIONS
    };
    // Bits 0 and 1 text areas 0 and 1, 2 to 8 the icons, 9 the eyebrow, 10 and 11 text areas 2 and 3.
    enum eLCDDataAction
    {
        LCD_DATA_RECT_TOP = 0,
        LCD_DATA_RECT_MAIN = 1,
        LCD_DATA_FIRST_ICON = 2,
        LCD_DATA_EYEBROW = 9,
        LCD_DATA_RECT_ROTARY = 10,
        LCD_DATA_RECT_BOTTOM = 11,
        NUMBER_OF_DATA_ACTIONS
    };

    cDisplayADriver(cUSBManager* usbManager, UBYTE boardAddress);
    ~cDisplayADriver() override;

    UBYTE GetBoardAddress() const { return mBoardAddress; }

    bool USBSetup() override;
    void USBReturn() override {}

    // A display beyond the board, an area or icon beyond the display is traced and dropped.
    void SetText(UBYTE display, UBYTE area, const char* text, UBYTE xOffset, UBYTE yOffset);
    void SetIcon(UBYTE display, UBYTE icon, bool on);
    void SetDCA(UBYTE display, bool on);
    bool GetDCA(UBYTE display) const { return display < NUMBER_OF_DISPLAYS && mDCA[display]; }

    // The eyebrow bar: 31 segments on a base line, with a centre and an upper mark.
    void ShowLev(UBYTE display, UBYTE count);
    void ShowGain(UBYTE display, UBYTE count);
    void ShowTrim(UBYTE display, UBYTE count);
    void ShowPan(UBYTE display, UBYTE position);
    void ShowAMM(UBYTE display, UBYTE position);
    void ShowGeneric(UBYTE display, UBYTE position);
    void ShowStereoWidth(UBYTE display, UBYTE width);
    void EyebrowOff(UBYTE display);

    // Entering saves the bitmaps and shows all pixels on or off; leaving restores them.
    void SetDiagnosticMode(bool on, bool allOn);

    void SetEnabled(bool enabled);
    bool GetEnabled() const;
    // Kept within 148 to 198.
    void SetContrast(UBYTE contrast);
    UBYTE GetContrast() const;
    void SetDisplayResetAction();
    void SetDisplaySetupAction();
    void SetWriteConfigAction(int action);
    void SetWriteDataAction(UBYTE display, int action);
    bool IsConfigActionPending(eLCDConfigAction action) const;
    bool IsDataActionPending(UBYTE display, eLCDDataAction action) const;
    void AssertDisplayReset();
    void DeassertDisplayReset();

    // The display's 288 bytes, page by page; null beyond the board.
    const UBYTE* GetBitmap(UBYTE display) const;

    // A text area: the start page from the start bit down, and the end page
    // from its top to the end bit, over the columns given.
    struct sRect
    {
        int mStartPage;
        int mStartBit;
        int mFirstColumn;
        int mEndPage;
        int mEndBit;
        int mLastColumn;
    };
    // area below NUMBER_OF_RECTS.
    static const sRect& GetRect(UBYTE area) { return RECTS[area]; }

private:
    static const sRect RECTS[NUMBER_OF_RECTS];
    static constexpr UBYTE PRIORITY = 32;
    static constexpr UBYTE KICK_PERIOD = 1;

    static bool IsDisplay(UBYTE display);
    // Segments first to last (none when first > last) on the base line, or the whole bar off.
    void DrawEyebrow(UBYTE display, int first, int last, bool centre, bool upper, bool baseLine = true);
    void RaiseDataAction(UBYTE display, int action);

    void WriteConfig(eLCDConfigAction action);
    void WriteData(UBYTE display, int action);
    void WriteRectData(UBYTE display, eLCDRect area);
    void WriteIconData(UBYTE display, eLCDIcon icon);
    void WriteEyeData(UBYTE display);
    void WritePixels(UBYTE display, int page, int firstColumn, int lastColumn);
    void WriteControllerCommand(const UBYTE* commands, int count);
    void DisplaySetup();
    void InitaliseDisplay();
    void ClearDisplay();
    void PreparePayload(UBYTE target, const UBYTE* commands, int commandCount, const UBYTE* data, int dataCount);
    void USBWriteSPI();

    UBYTE mBoardAddress;
    bool mEnabled = false;
    UBYTE mContrast = DEFAULT_CONTRAST;
    UBYTE mConfigActions = 0;
    UBYTE mDirtyDisplays = 0;
    UWORD mDataActions[NUMBER_OF_DISPLAYS] = {};
    UBYTE mBitmaps[NUMBER_OF_DISPLAYS][BITMAP_SIZE] = {};
    UBYTE mSavedBitmaps[NUMBER_OF_DISPLAYS][BITMAP_SIZE] = {};
    bool mDCA[NUMBER_OF_DISPLAYS] = {};
    static constexpr int MAXIMUM_PAYLOAD = 2 + 16 + COLUMNS;
    UBYTE mFrame[FRAME_PREFIX_LENGTH + MAXIMUM_PAYLOAD] = {};
    int mFrameLength = 0;
    mutable QRecursiveMutex mMutex;
};
