#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <string>

class cUSBManager;

// One board of four strip displays.
//
// Not finished: it keeps what each display is told to show (texts, icons, DCA
// indicator, eyebrow); drawing it on the board comes with the surface
// hardware controls.
class cDisplayADriver
{
public:
    cDisplayADriver(cUSBManager* usbManager, UBYTE boardAddress);

    UBYTE GetBoardAddress() const { return mBoardAddress; }

    static constexpr int SETUP_LENGTH = 16;
    // The controller set-up block, sent again at the next refresh; the
    // displays keep what they show.
    void WriteSetup();
    const UBYTE* GetCommandBuffer() const { return mCommandBuffer; }
    bool IsSetupSent() const { return mSetupSent; }
    bool IsRefreshAllPending() const { return mRefreshAll; }

    static constexpr int NUMBER_OF_DISPLAYS = 4;
    static constexpr int NUMBER_OF_AREAS = 4;
    static constexpr int NUMBER_OF_ICONS = 5;

    // The eyebrow bar kinds; off clears it.
    enum eEyebrow
    {
        EYEBROW_OFF = 0,
        EYEBROW_GAIN,
        EYEBROW_TRIM,
        EYEBROW_PAN,
        EYEBROW_LEVEL,
        EYEBROW_GENERIC,
        EYEBROW_AMM,
        EYEBROW_STEREO_WIDTH
    };

    // What one display shows.
    struct sDisplay
    {
        std::string mTexts[NUMBER_OF_AREAS];
        bool mIcons[NUMBER_OF_ICONS] = {};
        bool mDCA = false;
        eEyebrow mEyebrow = EYEBROW_OFF;
        UBYTE mEyebrowSegments = 0;
    };

    // Display numbers and areas outside the board are traced and dropped.
    void SetText(UBYTE display, UBYTE area, const char* text, UBYTE, UBYTE);
    void SetIcon(UBYTE display, UBYTE icon, bool on);
    void SetDCA(UBYTE display, bool on);
    void EyebrowOff(UBYTE display) { SetEyebrow(display, EYEBROW_OFF, 0); }
    void ShowGain(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_GAIN, segments); }
    void ShowTrim(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_TRIM, segments); }
    void ShowPan(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_PAN, segments); }
    void ShowLev(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_LEVEL, segments); }
    void ShowGeneric(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_GENERIC, segments); }
    void ShowAMM(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_AMM, segments); }
    void ShowStereoWidth(UBYTE display, UBYTE segments) { SetEyebrow(display, EYEBROW_STEREO_WIDTH, segments); }
    // Null for a display number outside the board.
    const sDisplay* GetDisplay(UBYTE display) const;

private:
    sDisplay* FindDisplay(UBYTE display);
    void SetEyebrow(UBYTE display, eEyebrow eyebrow, UBYTE segments);

    UBYTE mBoardAddress;
    sDisplay mDisplays[NUMBER_OF_DISPLAYS];
    UBYTE mContrast = 0;
    UBYTE mCommandBuffer[SETUP_LENGTH] = {};
    bool mSetupSent = false;
    bool mRefreshAll = false;
};
