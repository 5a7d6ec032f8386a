#include "QtGUIComponents/Widgets/UIUtility.h"

#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

#include <climits>
#include <cmath>

void cUIUtility::SetTransparent(QWidget* Widget)
{
    QPalette palette = Widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent));
    Widget->setPalette(palette);
}

QWidget* cUIUtility::Label(QWidget* Widget, QString Text, const sFontStyle& Style)
{
    cLabeledComponent* labelled = new cLabeledComponent(Widget->parentWidget());
    labelled->setGeometry(Widget->geometry());
    return labelled->Init(Text, Style, Widget, 2, LABEL_ABOVE);
}

QWidget* cUIUtility::Label(QWidget* Widget, QString Text, const sFontStyle& Style, QSize Size)
{
    Widget->setFixedSize(Size);
    return Label(Widget, Text, Style);
}

void cUIUtility::PrintObjectParentPath(QObject* Object)
{
    for (QObject* object = Object; object != nullptr; object = object->parent())
    {
        if (object->objectName().isEmpty())
        {
            TRACE_ERROR("Invalid Object Path: Empty object name in path");
        }
    }
}

void cUIUtility::DeleteAllChildren(QWidget* Widget)
{
    while (!Widget->children().isEmpty())
    {
        delete Widget->children().first();
    }
}

QString cUIUtility::PadNumberString(QString Number, int Width, bool Truncate)
{
    QStringList parts = Number.split(QLatin1Char('.'));
    QStringList signParts = parts.first().split(QLatin1Char('-'));
    QString digits = signParts.last();
    if (Truncate && digits.size() > Width)
    {
        digits = digits.left(Width);
    }
    signParts.last() = digits.rightJustified(Width, QLatin1Char('0'));
    parts.first() = signParts.join(QLatin1Char('-'));
    return parts.join(QLatin1Char('.'));
}

QString cUIUtility::GetKeyboardButtonLabel(uint Key)
{
    struct sCaption
    {
        uint mKey;
        const char* mText;
    };
    static constexpr sCaption CAPTIONS[] = {
        {Qt::Key_Tab, QT_TRANSLATE_NOOP("cApplication", "Tab")},
        {Qt::Key_Backspace, QT_TRANSLATE_NOOP("cApplication", "Backspace")},
        {Qt::Key_Return, QT_TRANSLATE_NOOP("cApplication", "Return")},
        {Qt::Key_Shift, QT_TRANSLATE_NOOP("cApplication", "Shift")},
        {Qt::Key_Control, QT_TRANSLATE_NOOP("cApplication", "Ctrl")},
        {Qt::Key_Alt, QT_TRANSLATE_NOOP("cApplication", "Alt")},
        {Qt::Key_CapsLock, QT_TRANSLATE_NOOP("cApplication", "Caps")},
    };
    for (const sCaption& caption : CAPTIONS)
    {
        if (caption.mKey == Key)
        {
            return QCoreApplication::translate("cApplication", caption.mText, "Keyboard");
        }
    }
    if (Key >= 32 && Key <= 126)
    {
        return QString(QChar(Key));
    }
    TRACE_ERROR("%d is an unknown key Id", int(Key));
    return QString();
}

double cUIUtility::Distance(double X1, double Y1, double X2, double Y2)
{
    return std::hypot(X2 - X1, Y2 - Y1);
}

int cUIUtility::DistanceInt(int X1, int Y1, int X2, int Y2)
{
    return int(std::floor(Distance(X1, Y1, X2, Y2) + 0.5));
}

sLocationDelta cUIUtility::GetFullLocationDelta(const QPoint& Point, QRect Rect)
{
    if (Rect.width() < 1 || Rect.height() < 1)
    {
        return sLocationDelta(UINT_MAX >> 1, INT_MAX, INT_MAX);
    }
    const int left = Rect.left();
    const int top = Rect.top();
    const int right = left + Rect.width();
    const int bottom = top + Rect.height();
    const int lastX = Rect.width() - 1;
    const int lastY = Rect.height() - 1;
    const int x = Point.x();
    const int y = Point.y();
    const auto corner = [&](int CornerX, int CornerY) { return unsigned(DistanceInt(x, y, CornerX, CornerY)); };

    if (y < top)
    {
        if (x < left)
        {
            return sLocationDelta(corner(left, top), 0, 0);
        }
        if (x < right)
        {
            return sLocationDelta(unsigned(top - y), x - left, 0);
        }
        return sLocationDelta(corner(right, top), lastX, 0);
    }
    if (x < left)
    {
        if (y < bottom)
        {
            return sLocationDelta(unsigned(left - x), 0, y - top);
        }
        return sLocationDelta(corner(left, bottom), 0, lastY);
    }
    if (x < right)
    {
        if (y < bottom)
        {
            return sLocationDelta(0, x - left, y - top);
        }
        return sLocationDelta(unsigned(y - bottom), x - left, lastY);
    }
    if (y < bottom)
    {
        return sLocationDelta(unsigned(x - right), lastX, y - top);
    }
    return sLocationDelta(corner(right, bottom), lastX, lastY);
}

bool cUIUtility::IsNearBounds(QWidget* Widget, QMouseEvent* Event)
{
    return IsNearBounds(Widget->rect(), Event->pos(), 20);
}

bool cUIUtility::IsNearBounds(QRect Rect, const QPoint& Point, int Margin)
{
    return Rect.adjusted(-Margin, -Margin, Margin, Margin).contains(Point);
}

QColor cUIUtility::GetPastel(QColor& Colour, int Amount)
{
    const auto raise = [Amount](int Value) { return Value + Amount > 254 ? 255 : Value + Amount; };
    return QColor(raise(Colour.red()), raise(Colour.green()), raise(Colour.blue()), 255);
}

QMouseEvent* cUIUtility::SynthesiseMouseEvent(QTouchEvent* Event)
{
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    switch (Event->type())
    {
    case QEvent::TouchBegin:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        buttons = Qt::LeftButton;
        break;
    case QEvent::TouchUpdate:
        type = QEvent::MouseMove;
        button = Qt::NoButton;
        buttons = Qt::LeftButton;
        break;
    case QEvent::TouchEnd:
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        buttons = Qt::NoButton;
        break;
    default:
        TRACE_ERROR("Not a touch event");
        return nullptr;
    }
    if (Event->touchPoints().isEmpty())
    {
        TRACE_ERROR("Not a touch event");
        return nullptr;
    }
    const QTouchEvent::TouchPoint& point = Event->touchPoints().first();
    return new QMouseEvent(type, point.pos(), point.screenPos(), button, buttons, Event->modifiers());
}

void cUIUtility::LayoutTwinTextDisplays(QRect Rect, cTextDisplay* Value, cTextDisplay* Units, eAlignment Alignment)
{
    const QSize valueSize = Value != nullptr ? Value->sizeHint().expandedTo(QSize(-1, -1)) : QSize(-1, -1);
    const QSize unitsSize = Units != nullptr ? Units->sizeHint().expandedTo(QSize(-1, -1)) : QSize(-1, -1);
    const int valueAscent = Value != nullptr ? Value->GetAscent() : 0;
    const int unitsAscent = Units != nullptr ? Units->GetAscent() : 0;

    int valueTop = Rect.top() + (Rect.height() - valueSize.height()) / 2;
    int unitsTop = valueTop;
    // The taller text keeps the centred top; the other drops onto its baseline.
    if (valueAscent >= unitsAscent)
    {
        unitsTop = valueTop + valueAscent - unitsAscent;
    }
    else
    {
        valueTop += unitsAscent - valueAscent;
    }

    int x = 0;
    switch (Alignment)
    {
    case ALIGN_LEFT:
        x = Rect.left();
        break;
    case ALIGN_CENTRE:
        x = Rect.left() + (Rect.width() - valueSize.width() - unitsSize.width()) / 2;
        break;
    case ALIGN_RIGHT:
        x = Rect.left() + Rect.width() - valueSize.width() - unitsSize.width();
        break;
    default:
        TRACE_ERROR("Unhandled enum value");
        break;
    }
    if (Value != nullptr)
    {
        Value->setGeometry(x, valueTop, valueSize.width(), valueSize.height());
    }
    if (Units != nullptr)
    {
        Units->setGeometry(x + valueSize.width(), unitsTop, unitsSize.width(), unitsSize.height());
    }
}
