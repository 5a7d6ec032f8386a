#include "TouchScreen/Core/RotaryImages.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The rotation of every set: 135 steps of 2 degrees, the pointer turned by 225
// degrees to start at the 7:30 position.
constexpr UWORD STEPS = 135;
constexpr UWORD POINTER_OFFSET = 225;
constexpr UWORD STEP = 2;

struct sStandardSize
{
    // Design pixels.
    int mDiameter;
    int mOffset;
};

constexpr sStandardSize STANDARD_SIZES[cRotaryImages::NUMBER_OF_STANDARD_SIZES] = {
    {80, 0}, {56, 0}, {40, 0}, {35, 0}, {24, 0}, {35, 3},
};
constexpr sStandardSize OTHER_SIZE = {40, 0};

const char* const COLOUR_WORDS[] = {"YELLOW", "RED", "BLUE", "GREEN", "MAGENTA", "CYAN", "GREY", "WHITE"};

const sStandardSize& StandardSize(int Size)
{
    return Size >= 0 && Size < cRotaryImages::NUMBER_OF_STANDARD_SIZES ? STANDARD_SIZES[Size] : OTHER_SIZE;
}
} // namespace

cRotaryImages::cRotaryImages() = default;

cRotaryImages::~cRotaryImages() = default;

int cRotaryImages::Scaled(int Value)
{
    return int(Value * cScreenScaling::GetScalingFactor() + 0.5);
}

QSize cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes Size)
{
    const int diameter = Scaled(StandardSize(Size).mDiameter);
    return QSize(diameter, diameter);
}

QPoint cRotaryImages::GetStandardOffset(cRotaryWidget::eStandardRotarySizes Size)
{
    const int offset = Scaled(StandardSize(Size).mOffset);
    return QPoint(offset, offset);
}

std::unique_ptr<sAffinePotImages> cRotaryImages::DrawSet(const QString& Colour, const QString& DialKey, QSize Size,
                                                         QPoint Offset)
{
    cProjectGraphicsFactory* factory = cGraphicsFactoryInterface<cProjectGraphicsFactory>::Instance();
    return std::make_unique<sAffinePotImages>(factory->GetRotaryImage(Size, Colour + QStringLiteral("*OFF*")),
                                              factory->GetRotaryImage(Size, Colour + QStringLiteral("*ON*")),
                                              factory->GetRotaryImage(Size, Colour + QStringLiteral("*DISABLED*")),
                                              factory->GetRotaryDialImage(Size, DialKey), STEPS, POINTER_OFFSET,
                                              UWORD(Offset.x()), UWORD(Offset.y()), STEP);
}

sAffinePotImages* cRotaryImages::GetRotary(eRotaryColour Colour, cRotaryWidget::eStandardRotarySizes Size)
{
    if (Size < 0 || Size >= NUMBER_OF_STANDARD_SIZES)
    {
        TRACE_ERROR("No rotary images of size %d", int(Size));
        return nullptr;
    }
    std::unique_ptr<sAffinePotImages>& set = mSets[Colour * NUMBER_OF_STANDARD_SIZES + Size];
    if (!set)
    {
        set = DrawSet(QString::fromLatin1(COLOUR_WORDS[Colour]), QStringLiteral("DEFAULT"), GetStandardSize(Size),
                      GetStandardOffset(Size));
    }
    return set.get();
}

sAffinePotImages* cRotaryImages::GetRTARotary()
{
    if (!mRTASet)
    {
        const int diameter = Scaled(OTHER_SIZE.mDiameter);
        mRTASet = DrawSet(QStringLiteral("RTA"), QStringLiteral("RTA"), QSize(diameter, diameter), QPoint(0, 0));
    }
    return mRTASet.get();
}

sAffinePotImages* cRotaryImages::GetYellowRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(YELLOW, Size);
}

sAffinePotImages* cRotaryImages::GetRedRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(RED, Size);
}

sAffinePotImages* cRotaryImages::GetBlueRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(BLUE, Size);
}

sAffinePotImages* cRotaryImages::GetGreenRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(GREEN, Size);
}

sAffinePotImages* cRotaryImages::GetMagentaRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(MAGENTA, Size);
}

sAffinePotImages* cRotaryImages::GetCyanRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(CYAN, Size);
}

sAffinePotImages* cRotaryImages::GetGreyRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(GREY, Size);
}

sAffinePotImages* cRotaryImages::GetWhiteRotary(cRotaryWidget::eStandardRotarySizes Size)
{
    return GetRotary(WHITE, Size);
}
