#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <array>

// Builds a scaled font record: point size trunc(size x scale + 2), at least 4.
void MakeScaledFontStyle(sFont* Result, const QFont& Font, float Scale);

// The toolkit's fonts, at their nominal sizes and scaled for the screen, and
// its three plain styles. Widgets keep pointers into it for their whole life.
class cFontManager
{
public:
    enum eFont
    {
        ARIAL_6,
        ARIAL_6_BOLD,
        ARIAL_7,
        ARIAL_7_BOLD,
        ARIAL_8,
        ARIAL_8_BOLD,
        ARIAL_8_DEMI_BOLD,
        ARIAL_8_BOLD_2,
        ARIAL_9,
        ARIAL_9_BOLD,
        ARIAL_10,
        ARIAL_10_BOLD,
        ARIAL_10_BOLD_2,
        ARIAL_10_BLACK,
        ARIAL_11,
        ARIAL_12,
        ARIAL_12_BOLD,
        ARIAL_12_BLACK,
        ARIAL_13,
        ARIAL_14,
        ARIAL_14_BOLD,
        ARIAL_15,
        ARIAL_16,
        ARIAL_16_BOLD,
        ARIAL_18,
        ARIAL_20,
        ARIAL_20_BOLD,
        ARIAL_24_BOLD,
        ARIAL_24,
        NUMBER_OF_FONTS
    };

    // The first scale stays; later calls do nothing.
    static void Init(float Scale);
    // Stops the program when called before Init.
    static cFontManager* Instance();
    static void Cleanup();

    const QFont& GetFont(eFont Font) const { return mFonts[Font]; }
    const sFont& GetScaledFont(eFont Font) const { return mScaledFonts[Font]; }

    const QColor mWhite{255, 255, 255, 255};
    const QColor mGrey{130, 130, 130, 255};
    const QColor mBlack{0, 0, 0, 255};
    sFontStyle mWhiteStyle;
    sFontStyle mGreyStyle;
    sFontStyle mBlackStyle;

private:
    explicit cFontManager(float Scale);

    std::array<QFont, NUMBER_OF_FONTS> mFonts;
    std::array<sFont, NUMBER_OF_FONTS> mScaledFonts;

    static inline cFontManager* mInstance = nullptr;
};
