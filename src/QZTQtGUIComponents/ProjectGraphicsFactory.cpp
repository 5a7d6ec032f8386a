#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>

namespace
{
const QColor SILVER(192, 192, 192);
const QColor GREY_BLUE(64, 94, 125);
const QColor PANEL_GREY(45, 45, 48);
const QColor VALUE_BACKGROUND(30, 30, 32);
const QColor VALUE_BORDER(90, 90, 94);
const QColor ACTIVE_ORANGE(255, 165, 0);
const QColor DISABLED_GREY(60, 60, 60);
const QColor SLIDER_BLUE(0, 174, 239);
constexpr int PANEL_BORDER = 2;

// A colour of its own for every key, so different keys look different.
QColor KeyColour(const QString& Key)
{
    return QColor::fromHsv(int(qHash(Key) % 360), 90, 150);
}
} // namespace

QImage cProjectGraphicsFactory::NewImage(QSize Size)
{
    ++mPaintCount;
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage cProjectGraphicsFactory::PlainImage(QSize Size, const QString& Key)
{
    QImage image = NewImage(Size);
    QPainter painter(&image);
    painter.fillRect(image.rect(), KeyColour(Key));
    return image;
}

#define CZ_PLAIN_PAINTER(Name)                                                                                         \
    QImage cProjectGraphicsFactory::Name::GetPixmap(QSize Size, QString Key)                                           \
    {                                                                                                                  \
        return PlainImage(Size, Key);                                                                                  \
    }
CZ_PLAIN_PAINTER(Cell)
CZ_PLAIN_PAINTER(SeparateMeterScale)
CZ_PLAIN_PAINTER(TabBackground)
CZ_PLAIN_PAINTER(PanWidgetBase)
CZ_PLAIN_PAINTER(FaderKnob)
CZ_PLAIN_PAINTER(FaderBackground)
CZ_PLAIN_PAINTER(EditorArrow)
CZ_PLAIN_PAINTER(SelectionGlow)
CZ_PLAIN_PAINTER(LED)
CZ_PLAIN_PAINTER(RadioButton)
CZ_PLAIN_PAINTER(ProgressBarBackground)
CZ_PLAIN_PAINTER(ProgressBar)
CZ_PLAIN_PAINTER(Icon)
CZ_PLAIN_PAINTER(ListboxSlider)
CZ_PLAIN_PAINTER(MeterBorderedBackground)
CZ_PLAIN_PAINTER(ListSelectionWidgetHandle)
CZ_PLAIN_PAINTER(ListSelectionWidgetBase)
CZ_PLAIN_PAINTER(ListboxItemBackground)
CZ_PLAIN_PAINTER(ListboxBackground)
CZ_PLAIN_PAINTER(FlickablePagerDot)
#undef CZ_PLAIN_PAINTER

// A knob: a shaded disc in the colour named by a word of the key ("RED*ON*"),
// with an orange ring when on and dimmed when disabled. Any other key gets
// its own colour.
QImage cProjectGraphicsFactory::Rotary::GetPixmap(QSize Size, QString Key)
{
    static const QHash<QString, QColor> COLOURS = {
        {QStringLiteral("YELLOW"), QColor(255, 242, 0)},   {QStringLiteral("RED"), QColor(237, 28, 36)},
        {QStringLiteral("BLUE"), QColor(0, 174, 239)},     {QStringLiteral("GREEN"), QColor(57, 181, 74)},
        {QStringLiteral("MAGENTA"), QColor(200, 80, 200)}, {QStringLiteral("CYAN"), QColor(78, 205, 196)},
        {QStringLiteral("GREY"), QColor(130, 130, 130)},   {QStringLiteral("WHITE"), QColor(225, 225, 225)},
        {QStringLiteral("RTA"), QColor(10, 90, 120)},
    };
    const QStringList words = Key.split(QLatin1Char('*'));
    QColor fill = KeyColour(Key);
    for (const QString& word : words)
    {
        fill = COLOURS.value(word, fill);
    }
    const bool on = words.contains(QStringLiteral("ON"));
    const bool disabled = words.contains(QStringLiteral("DISABLED"));
    if (disabled)
    {
        fill = fill.darker(250);
    }
    QImage image = NewImage(Size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(Size.width(), Size.height());
    QRadialGradient shading(side * 0.4, side * 0.35, side * 0.6);
    shading.setColorAt(0.0, fill.lighter(160));
    shading.setColorAt(1.0, fill.darker(160));
    const double ring = std::max(1.0, side / 20.0);
    painter.setPen(QPen(on ? ACTIVE_ORANGE : QColor(20, 20, 20), ring));
    painter.setBrush(shading);
    painter.drawEllipse(QRectF(ring / 2, ring / 2, side - ring, side - ring));
    return image;
}

// The pointer that turns over a knob, drawn pointing up.
QImage cProjectGraphicsFactory::RotaryDial::GetPixmap(QSize Size, QString Key)
{
    QImage image = NewImage(Size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(Size.width(), Size.height());
    const QLineF line(side / 2.0, side / 2.0, side / 2.0, side * 0.08);
    const double width = std::max(2.0, side / 12.0);
    painter.setPen(QPen(QColor(0, 0, 0, 160), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    painter.setPen(
        QPen(Key == QLatin1String("RTA") ? SLIDER_BLUE : QColor(Qt::white), width / 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    return image;
}

// Lit meters: green at the bottom, yellow, red at the top, in as many bars side by side.
QImage cProjectGraphicsFactory::MeterImage(QSize Size, int Bars)
{
    QImage image = NewImage(Size);
    QPainter painter(&image);
    QLinearGradient gradient(0, Size.height(), 0, 0);
    gradient.setColorAt(0.0, Qt::green);
    gradient.setColorAt(0.7, Qt::yellow);
    gradient.setColorAt(1.0, Qt::red);
    const int barWidth = Size.width() / Bars;
    for (int bar = 0; bar < Bars; ++bar)
    {
        const int left = bar * barWidth;
        const int gap = Bars > 1 && bar + 1 < Bars ? 1 : 0;
        painter.fillRect(QRect(left, 0, barWidth - gap, Size.height()), gradient);
    }
    return image;
}

QImage cProjectGraphicsFactory::MeterGradient::GetPixmap(QSize Size, QString)
{
    return MeterImage(Size, 1);
}

QImage cProjectGraphicsFactory::ScaledMeter::GetPixmap(QSize Size, QString)
{
    return MeterImage(Size, 1);
}

QImage cProjectGraphicsFactory::ScaledStereoMeter::GetPixmap(QSize Size, QString)
{
    return MeterImage(Size, 2);
}

// A rounded button in its key's colour, lit while on, dimmed while disabled.
QImage cProjectGraphicsFactory::ButtonPixmap::GetPixmap(QSize Size, QString Key)
{
    QImage image = NewImage(Size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QColor colour = KeyColour(Key.section(QLatin1Char('*'), 0, 0));
    if (Key.contains(QLatin1String("*DISABLED*")))
    {
        colour = DISABLED_GREY;
    }
    else if (Key.contains(QLatin1String("*ON*")))
    {
        colour = colour.lighter(130);
    }
    if (Key.contains(QLatin1String("*DOWN*")))
    {
        colour = colour.darker(130);
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, Size.width() - 1.0, Size.height() - 1.0), 4, 4);
    painter.fillPath(path, colour);
    painter.setPen(VALUE_BORDER);
    painter.drawPath(path);
    return image;
}

QImage cProjectGraphicsFactory::ValueWidgetBase::GetPixmap(QSize Size, QString Key)
{
    QImage image = NewImage(Size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const bool disabled = Key.startsWith(QLatin1String("VALUE_DISABLED"));
    const bool active = Key.startsWith(QLatin1String("VALUE_ACTIVE"));
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, Size.width() - 1.0, Size.height() - 1.0), 4, 4);
    painter.fillPath(path, disabled ? DISABLED_GREY : VALUE_BACKGROUND);
    painter.setPen(active ? ACTIVE_ORANGE : VALUE_BORDER);
    painter.drawPath(path);
    return image;
}

QImage cProjectGraphicsFactory::ValueWidgetSlider::GetPixmap(QSize Size, QString Key)
{
    // "<position>_<ACTIVE|INACTIVE>_<NORMAL|WIDTH>"
    const QStringList parts = Key.split(QLatin1Char('_'));
    const double position = parts.isEmpty() ? 0.0 : qBound(0.0, parts.first().toDouble(), 1.0);
    const bool active = parts.size() > 1 && parts.at(1) == QLatin1String("ACTIVE");
    QImage image = NewImage(Size);
    QPainter painter(&image);
    const int barHeight = qMax(1, Size.height() / 5);
    painter.fillRect(QRectF(0, Size.height() - barHeight, position * Size.width(), barHeight),
                     active ? ACTIVE_ORANGE : SLIDER_BLUE);
    return image;
}

QImage cProjectGraphicsFactory::Panel::GetPixmap(QSize Size, QString Key)
{
    // QML asks by the family's image id, "PANEL_<style>".
    static const QLatin1String QML_PREFIX("PANEL_");
    if (Key.startsWith(QML_PREFIX))
    {
        Key.remove(0, QML_PREFIX.size());
    }
    return CreatePanelBackground(Size, Key);
}

QImage cProjectGraphicsFactory::CreatePanelBackground(QSize Size, QString Style)
{
    // A custom panel: "<base>|-BGCOLOUR:#aarrggbb-|" and the like.
    static const QRegularExpression BACKGROUND_COLOUR(QStringLiteral("BGCOLOUR:(#[0-9a-f]{8})"));
    const QString base = Style.section(QLatin1Char('|'), 0, 0);
    QColor fill;
    QColor border;
    if (base == QLatin1String("GREY_BLUE_BACKGROUND_SILVER_BORDER"))
    {
        fill = GREY_BLUE;
        border = SILVER;
    }
    else if (base == QLatin1String("DEFAULT") || base == QLatin1String("LIST_POPUP_PANEL") ||
             base.contains(QLatin1String("TITLE")))
    {
        fill = PANEL_GREY;
    }
    const QRegularExpressionMatch match = BACKGROUND_COLOUR.match(Style);
    if (match.hasMatch())
    {
        fill = QColor(match.captured(1));
    }
    if (!fill.isValid())
    {
        return QImage();
    }
    QImage image = NewImage(Size);
    QPainter painter(&image);
    if (border.isValid())
    {
        painter.fillRect(image.rect(), border);
        painter.fillRect(image.rect().adjusted(PANEL_BORDER, PANEL_BORDER, -PANEL_BORDER, -PANEL_BORDER), fill);
    }
    else
    {
        painter.fillRect(image.rect(), fill);
    }
    return image;
}
