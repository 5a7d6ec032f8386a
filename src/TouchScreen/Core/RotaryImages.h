#pragma once

#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <memory>

struct sAffinePotImages;

// The coloured rotary knob sets of the touch screen, drawn through the
// graphics factory at the current screen scale, each only when first asked
// for. The UI-manager holder owns the cache and replaces it when the touch
// screen is rebuilt for a new scale; sets handed out before must not be used
// after that. GUI thread only.
class cRotaryImages
{
public:
    // Sizes 0 to 5; the sixth has the diameter of size 3 and an offset.
    static constexpr int NUMBER_OF_STANDARD_SIZES = 6;

    cRotaryImages();
    ~cRotaryImages();

    // Each owned by the cache; null, traced, for a size outside the standard ones.
    sAffinePotImages* GetYellowRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetRedRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetBlueRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetGreenRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetMagentaRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetCyanRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetGreyRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetWhiteRotary(cRotaryWidget::eStandardRotarySizes Size);
    sAffinePotImages* GetRTARotary();

    // The scaled diameter, as both sides; any other size has the diameter 40.
    static QSize GetStandardSize(cRotaryWidget::eStandardRotarySizes Size);
    static QPoint GetStandardOffset(cRotaryWidget::eStandardRotarySizes Size);

private:
    enum eRotaryColour
    {
        YELLOW,
        RED,
        BLUE,
        GREEN,
        MAGENTA,
        CYAN,
        GREY,
        WHITE,
        NUMBER_OF_ROTARY_COLOURS
    };

    cRotaryImages(const cRotaryImages&) = delete;
    cRotaryImages& operator=(const cRotaryImages&) = delete;

    sAffinePotImages* GetRotary(eRotaryColour Colour, cRotaryWidget::eStandardRotarySizes Size);
    static std::unique_ptr<sAffinePotImages> DrawSet(const QString& Colour, const QString& DialKey, QSize Size,
                                                     QPoint Offset);
    // The platform's rounding of a non-negative design value at the current factor.
    static int Scaled(int Value);

    // Colour-major: the six sizes of yellow first.
    std::array<std::unique_ptr<sAffinePotImages>, NUMBER_OF_ROTARY_COLOURS * NUMBER_OF_STANDARD_SIZES> mSets;
    std::unique_ptr<sAffinePotImages> mRTASet;
};
