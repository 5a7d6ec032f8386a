#include "QZTQtGUIComponents/ProjectSwitchImageFactory.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TVNet/Core/Trace.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr UBYTE EQ_TYPE_STATES = 3;
constexpr UBYTE DEFAULT_STATES = 2;

struct sStyleColour
{
    const char* mName;
    QRgb mOn;
};

// The lit colour each family of styles shows in its on state.
constexpr sStyleColour STYLE_COLOURS[] = {
    {"GREEN", 0xFF2EB82E},          {"RED", 0xFFD62828},
    {"YELLOW", 0xFFE8C22A},         {"ORANGE", 0xFFF08C1A},
    {"BLUE", 0xFF1E90E6},           {"MAGENTA", 0xFFCC33CC},
    {"CYAN", 0xFF2AC8D0},           {"WHITE", 0xFFEEEEEE},
    {"BLACK", 0xFF101010},          {"VIRTUAL_SOUND_CHECK", 0xFF9A5CE6},
    {"VS_RECORD_SEND", 0xFFE65C5C}, {"DEFAULT", 0xFF6E6E74},
};

const QColor OFF_GREY(70, 70, 74);

bool IsEQTypeStyle(const QString& Style)
{
    return Style.startsWith(QLatin1String("EQ_TYPE"));
}

bool IsKnownStyle(const QString& Style)
{
    return Style.startsWith(QLatin1String("MOMENTARY_")) || Style.startsWith(QLatin1String("LATCHING_")) ||
           Style.startsWith(QLatin1String("TEXT_EDIT")) || Style.startsWith(QLatin1String("TAB_")) ||
           IsEQTypeStyle(Style);
}

QColor OnColour(const QString& Style)
{
    for (const sStyleColour& colour : STYLE_COLOURS)
    {
        if (Style.endsWith(QLatin1String(colour.mName)))
        {
            return QColor::fromRgba(colour.mOn);
        }
    }
    return QColor::fromRgba(STYLE_COLOURS[std::size(STYLE_COLOURS) - 1].mOn);
}

QImage Derived(const QImage& Up, int DeltaValue, int DeltaSaturation)
{
    QImage image = Up.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row)
    {
        for (int column = 0; column < image.width(); ++column)
        {
            const QColor colour = image.pixelColor(column, row);
            if (colour.alpha() != 0)
            {
                image.setPixelColor(column, row,
                                    cDrawingUtility::TransformColour(colour, 0, DeltaSaturation, DeltaValue, 0));
            }
        }
    }
    return image;
}
} // namespace

UBYTE cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString Style) const
{
    if (IsEQTypeStyle(Style))
    {
        return EQ_TYPE_STATES;
    }
    if (IsKnownStyle(Style))
    {
        return DEFAULT_STATES;
    }
    TRACE_ERROR("Unhandled Style: %s", qPrintable(Style));
    return 1;
}

QImage cProjectSwitchImageFactory::PaintUpImage(QSize Size, const QString& Style, int State, int NumberOfStates)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, Size.width() - 1.0, Size.height() - 1.0), 5, 5);
    QColor fill = OFF_GREY;
    if (State > 0)
    {
        // The EQ type states share the lit colour at rising strength.
        fill = OnColour(Style);
        fill.setAlpha(255 * State / qMax(1, NumberOfStates - 1));
    }
    painter.fillPath(path, fill);
    painter.setPen(QColor(20, 20, 20));
    painter.drawPath(path);
    return image;
}

cSwitchImages* cProjectSwitchImageFactory::GetSwitchImages(QSize Size, QString Style)
{
    ++mPaintCount;
    const UBYTE states = GetDefaultNumberOfSwitchStates(Style);
    cSwitchImages* images = new cSwitchImages(states);
    if (Size.isEmpty())
    {
        return images;
    }
    for (UBYTE state = 0; state < states; ++state)
    {
        const QImage up = PaintUpImage(Size, Style, state, states);
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, up);
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, Derived(up, -40, 0));
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED, Derived(up, -60, -80));
    }
    return images;
}
