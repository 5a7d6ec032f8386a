#include "QtGUIComponents/Widgets/FontManager.h"

#include <QtGlobal>

namespace
{
struct sFontDefinition
{
    int mPointSize;
    int mWeight;
};

constexpr sFontDefinition FONT_DEFINITIONS[cFontManager::NUMBER_OF_FONTS] = {
    {6, QFont::Normal},  {6, QFont::Bold},     {7, QFont::Normal},  {7, QFont::Bold},    {8, QFont::Normal},
    {8, QFont::Bold},    {8, QFont::DemiBold}, {8, QFont::Bold},    {9, QFont::Normal},  {9, QFont::Bold},
    {10, QFont::Normal}, {10, QFont::Bold},    {10, QFont::Bold},   {10, QFont::Black},  {11, QFont::Normal},
    {12, QFont::Normal}, {12, QFont::Bold},    {12, QFont::Black},  {13, QFont::Normal}, {14, QFont::Normal},
    {14, QFont::Bold},   {15, QFont::Normal},  {16, QFont::Normal}, {16, QFont::Bold},   {18, QFont::Normal},
    {20, QFont::Normal}, {20, QFont::Bold},    {24, QFont::Bold},   {24, QFont::Normal},
};

constexpr int SMALLEST_SCALED_POINT_SIZE = 4;
} // namespace

void MakeScaledFontStyle(sFont* Result, const QFont& Font, float Scale)
{
    const float size = float(Font.pointSize()) * Scale + 2.0f;
    const int pointSize = size > SMALLEST_SCALED_POINT_SIZE ? int(size) : SMALLEST_SCALED_POINT_SIZE;
    *Result = sFont(QFont(Font.family(), pointSize, Font.weight(), Font.style() != QFont::StyleNormal));
}

cFontManager::cFontManager(float Scale)
{
    for (int index = 0; index < NUMBER_OF_FONTS; ++index)
    {
        mFonts[index] =
            QFont(QStringLiteral("Arial"), FONT_DEFINITIONS[index].mPointSize, FONT_DEFINITIONS[index].mWeight, false);
        MakeScaledFontStyle(&mScaledFonts[index], mFonts[index], Scale);
    }
    mWhiteStyle = {&mScaledFonts[ARIAL_12], &mWhite};
    mGreyStyle = {&mScaledFonts[ARIAL_12], &mGrey};
    mBlackStyle = {&mScaledFonts[ARIAL_12], &mBlack};
}

void cFontManager::Init(float Scale)
{
    if (mInstance == nullptr)
    {
        mInstance = new cFontManager(Scale);
    }
}

cFontManager* cFontManager::Instance()
{
    if (mInstance == nullptr)
    {
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    }
    return mInstance;
}

void cFontManager::Cleanup()
{
    delete mInstance;
    mInstance = nullptr;
}
