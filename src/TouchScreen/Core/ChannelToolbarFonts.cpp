#include "TouchScreen/Core/ChannelToolbarFonts.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>

namespace
{
struct sToolbarFonts
{
    sToolbarFonts() : mName(Bold(10)), mType(Bold(12)), mMain(Bold(14)), mWhite(255, 255, 255)
    {
        mNameStyle = {&mName, &mWhite};
        mTypeStyle = {&mType, &mWhite};
        mMainStyle = {&mMain, &mWhite};
    }

    static QFont Bold(int points)
    {
        QFont font;
        font.setPointSizeF(points * cScreenScaling::GetScalingFactor());
        font.setBold(true);
        return font;
    }

    sFont mName;
    sFont mType;
    sFont mMain;
    QColor mWhite;
    sFontStyle mNameStyle;
    sFontStyle mTypeStyle;
    sFontStyle mMainStyle;
};

const sToolbarFonts& Fonts()
{
    static const sToolbarFonts fonts;
    return fonts;
}
} // namespace

const sFontStyle& cChannelToolbarFonts::Name()
{
    return Fonts().mNameStyle;
}

const sFontStyle& cChannelToolbarFonts::Type()
{
    return Fonts().mTypeStyle;
}

const sFontStyle& cChannelToolbarFonts::Main()
{
    return Fonts().mMainStyle;
}

int cChannelToolbarFonts::TextWidth(const sFontStyle& Style, const QString& Text)
{
    return QFontMetrics(Style.GetFont()).horizontalAdvance(Text);
}
