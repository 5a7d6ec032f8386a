#include "QZTQtGUIComponents/ProjectFontManager.h"

#include "QZTCommon/QZTBasicDefines.h"
#include "QtGUIComponents/Widgets/FontManager.h"

namespace
{
constexpr int SWITCH_FONT_POINT_SIZE = 10;
const QColor DISABLED_TEXT(130, 130, 130);

// Off and on label colours of each group; disabled labels are grey throughout.
const QColor GROUP_COLOURS[cProjectFontManager::NUMBER_OF_SWITCH_FONT_GROUPS][2] = {
    {Qt::white, Qt::black}, // momentary green
    {Qt::white, Qt::white}, // momentary red
    {Qt::white, Qt::black}, // momentary yellow
    {Qt::white, Qt::white}, // momentary blue
    {Qt::white, Qt::white}, // momentary default
    {Qt::white, Qt::black}, // latching grey
    {Qt::white, Qt::white}, // any other style
};
const QColor TFT_ACTIVE_TEXT(247, 173, 52);

struct sTextFontDefinition
{
    int mPointSize;
    bool mBold;
    QColor mColour;
};

// In the order of eTextFontStyle.
const sTextFontDefinition TEXT_FONT_DEFINITIONS[cProjectFontManager::NUMBER_OF_TEXT_FONT_STYLES] = {
    {8, false, Qt::white},       {8, true, Qt::white},      {9, false, Qt::white},      {9, true, Qt::white},
    {10, false, Qt::white},      {10, true, Qt::white},     {11, false, Qt::white},     {11, true, Qt::white},
    {12, false, Qt::white},      {12, true, Qt::white},     {13, true, Qt::white},      {14, false, Qt::white},
    {14, true, Qt::white},       {16, true, Qt::white},     {18, true, Qt::white},      {20, true, Qt::white},
    {8, false, Qt::black},       {9, false, Qt::black},     {9, true, Qt::black},       {10, false, Qt::black},
    {10, true, Qt::black},       {12, true, Qt::black},     {8, false, DISABLED_TEXT},  {9, false, DISABLED_TEXT},
    {10, false, DISABLED_TEXT},  {10, true, DISABLED_TEXT}, {12, false, DISABLED_TEXT}, {10, true, TFT_ACTIVE_TEXT},
    {12, true, TFT_ACTIVE_TEXT},
};
} // namespace

cProjectFontManager::cProjectFontManager(float Scale) : mFontScale(Scale)
{
    QFont font(DEFAULT_FONT_FAMILY, SWITCH_FONT_POINT_SIZE, QFont::Bold);
    MakeScaledFontStyle(&mSwitchFont, font, Scale);
    for (int group = 0; group < NUMBER_OF_SWITCH_FONT_GROUPS; ++group)
    {
        const int first = group * NUMBER_OF_SWITCH_FONT_STATES;
        mSwitchColours[first + SWITCH_FONT_OFF] = GROUP_COLOURS[group][0];
        mSwitchColours[first + SWITCH_FONT_ON] = GROUP_COLOURS[group][1];
        mSwitchColours[first + SWITCH_FONT_DISABLED] = DISABLED_TEXT;
    }
    for (size_t index = 0; index < mSwitchStyles.size(); ++index)
    {
        mSwitchStyles[index] = {&mSwitchFont, &mSwitchColours[index]};
    }
    for (int style = 0; style < NUMBER_OF_TEXT_FONT_STYLES; ++style)
    {
        const sTextFontDefinition& definition = TEXT_FONT_DEFINITIONS[style];
        const QFont font(DEFAULT_FONT_FAMILY, definition.mPointSize, definition.mBold ? QFont::Bold : QFont::Normal);
        MakeScaledFontStyle(&mTextFonts[style], font, Scale);
        mTextColours[style] = definition.mColour;
        mTextStyles[style] = {&mTextFonts[style], &mTextColours[style]};
    }
}

void cProjectFontManager::Init(float Scale)
{
    cFontManager::Init(Scale);
    if (mInstance == nullptr)
    {
        mInstance = new cProjectFontManager(Scale);
    }
}

cProjectFontManager* cProjectFontManager::Instance()
{
    if (mInstance == nullptr)
    {
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    }
    return mInstance;
}

void cProjectFontManager::Cleanup()
{
    delete mInstance;
    mInstance = nullptr;
    cFontManager::Cleanup();
}
