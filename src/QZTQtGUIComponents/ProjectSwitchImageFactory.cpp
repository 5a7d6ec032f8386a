#include "QZTQtGUIComponents/ProjectSwitchImageFactory.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TVNet/Core/Trace.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <iterator>

namespace
{
constexpr UBYTE EQ_TYPE_STATES = 3;
constexpr UBYTE DEFAULT_STATES = 2;

const char* const THREE_STATE_STYLES[] = {"LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SWITCH", "LF_EQ_TYPE_SMALL_SWITCH",
                                          "HF_EQ_TYPE_SMALL_SWITCH"};
// Drawn with one image, and known: no error for them.
const char* const ONE_STATE_STYLES[] = {"TRANSPORT_SKIP_FORWARD_BUTTON", "TRANSPORT_SKIP_BACKWARD_BUTTON"};
const char* const TWO_STATE_STYLES[] = {"GREEN_RECT_BUTTON",
                                        "BLUE_RECT_BUTTON",
                                        "RED_RECT_BUTTON",
                                        "YELLOW_RECT_BUTTON",
                                        "GREEN_OVAL_BUTTON",
                                        "GREY_OVAL_BUTTON",
                                        "BLUE_OVAL_BUTTON",
                                        "RED_OVAL_BUTTON",
                                        "LF_EQ_BELL_SWITCH",
                                        "LF_EQ_HPASS_SWITCH",
                                        "LF_EQ_SHELF_SWITCH",
                                        "HF_EQ_BELL_SWITCH",
                                        "HF_EQ_LPASS_SWITCH",
                                        "HF_EQ_SHELF_SWITCH",
                                        "SC_LF_EQ_TYPE_SWITCH",
                                        "SC_HF_EQ_TYPE_SWITCH",
                                        "SC_BP_EQ_TYPE_SWITCH",
                                        "PULLOUT_MENU_NORTH_BUTTON",
                                        "PULLOUT_MENU_SOUTH_BUTTON",
                                        "PULLOUT_MENU_EAST_BUTTON",
                                        "PULLOUT_MENU_WEST_BUTTON",
                                        "OPAQUE_PULLOUT_MENU_NORTH_BUTTON",
                                        "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON",
                                        "OPAQUE_PULLOUT_MENU_EAST_BUTTON",
                                        "OPAQUE_PULLOUT_MENU_WEST_BUTTON",
                                        "HELP_BUTTON",
                                        "KEYBOARD_BUTTON",
                                        "GREEN_RECT_NO_BORDER_BUTTON",
                                        "TEXT_ENTRY_BUTTON",
                                        "TEXT_EDIT_BUTTON",
                                        "QUICK_NAME_BUTTON",
                                        "TRANSPORT_PLAY_BUTTON",
                                        "TRANSPORT_PAUSE_BUTTON",
                                        "TRANSPORT_STOP_BUTTON",
                                        "TRANSPORT_RECORD_BUTTON",
                                        "TRANSPORT_SCRUB_FORWARD_BUTTON",
                                        "TRANSPORT_SCRUB_BACKWARD_BUTTON",
                                        "MAIN_LR_GANGED_BUTTON",
                                        "MAIN_LR_INDIVIDUAL_BUTTON",
                                        "SYSTEM_STATUS_PANEL_BUTTON",
                                        "SYSTEM_STATUS_PANEL_FIRST_BUTTON",
                                        "INDICATOR_ONLY",
                                        "TAB_STYLE_BUTTON",
                                        "TAB_STYLE_ROUND_TR_BUTTON",
                                        "EDITOR_RED_RECT_BUTTON",
                                        "EDITOR_BLUE_RECT_BUTTON",
                                        "EDITOR_GREEN_RECT_BUTTON",
                                        "EDITOR_GREEN_WHITE_RECT_BUTTON",
                                        "EDITOR_BLUE_WHITE_RECT_BUTTON",
                                        "EDITOR_RGB_RECT_BUTTON",
                                        "EDITOR_GREEN_OVAL_BUTTON",
                                        "EDITOR_WHITE_OVAL_BUTTON",
                                        "EDITOR_RED_OVAL_BUTTON",
                                        "EDITOR_BLUE_OVAL_BUTTON",
                                        "EDITOR_ORANGE_OVAL_BUTTON",
                                        "EDITOR_GRAY_WHITE_OVAL_BUTTON",
                                        "EDITOR_WHITE_ROUND_BUTTON",
                                        "EDITOR_ORANGE_ROUND_BUTTON"};
const char* const TWO_STATE_PREFIXES[] = {"MOMENTARY", "LATCHING", "ROUND_ICON"};

template <size_t N> bool IsOneOf(const QString& Style, const char* const (&Names)[N])
{
    return std::any_of(std::begin(Names), std::end(Names),
                       [&Style](const char* name) { return Style == QLatin1String(name); });
}

struct sStyleColour
{
    const char* mName;
    QRgb mOn;
};

// The lit colour each family of styles shows in its on state.
constexpr sStyleColour STYLE_COLOURS[] = {
    {"GREEN", 0xFF2EB82E},
    {"RED", 0xFFD62828},
    {"YELLOW", 0xFFE8C22A},
    {"ORANGE", 0xFFF08C1A},
    {"BLUE", 0xFF1E90E6},
    {"MAGENTA", 0xFFCC33CC},
    {"CYAN", 0xFF2AC8D0},
    {"WHITE", 0xFFEEEEEE},
    {"BLACK", 0xFF101010},
    {"VIRTUAL_SOUND_CHECK", 0xFF9A5CE6},
    {"VS_RECORD_SEND", 0xFFE65C5C},
    {"QUICK_NAME_BUTTON", 0xFF9FFFFF},
    {"BLUE_RECT_BUTTON", 0xFF0028FF},
    {"DEFAULT", 0xFF6E6E74},
};

const QColor OFF_GREY(70, 70, 74);

bool IsTwoStateStyle(const QString& Style)
{
    return IsOneOf(Style, TWO_STATE_STYLES) ||
           std::any_of(std::begin(TWO_STATE_PREFIXES), std::end(TWO_STATE_PREFIXES),
                       [&Style](const char* prefix) { return Style.startsWith(QLatin1String(prefix)); });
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
    if (IsOneOf(Style, THREE_STATE_STYLES))
    {
        return EQ_TYPE_STATES;
    }
    if (IsOneOf(Style, ONE_STATE_STYLES))
    {
        return 1;
    }
    if (IsTwoStateStyle(Style))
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
