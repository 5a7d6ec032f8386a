#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "TVNet/Core/Trace.h"

#include <QPainter>
#include <QWidget>

cSwitchImages::cSwitchImages(UBYTE NumberOfStates)
    : mNumberOfStates(NumberOfStates), mImages(NumberOfStates, QVector<QImage>(NUMBER_OF_DISPLAY_STATES))
{
}

bool cSwitchImages::IsValid(UBYTE State, int Display) const
{
    if (State >= mNumberOfStates || Display < 0 || Display >= NUMBER_OF_DISPLAY_STATES)
    {
        TRACE_ERROR("cSwitchImages: state %d, display state %d outside %d states", int(State), Display,
                    int(mNumberOfStates));
        return false;
    }
    return true;
}

QImage cSwitchImages::GetImage(UBYTE State, eDisplayState Display) const
{
    return IsValid(State, Display) ? mImages[State][Display] : QImage();
}

void cSwitchImages::SetPixmap(UBYTE State, eDisplayState Display, QImage Image)
{
    if (!IsValid(State, Display))
    {
        return;
    }
    if (!mImages[State][Display].isNull())
    {
        TRACE_ERROR("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    }
    mImages[State][Display] = Image;
}

void cSwitchImages::SetPixmapFromFile(UBYTE State, eDisplayState Display, const char* Path)
{
    SetPixmap(State, Display, QImage(QString::fromLatin1(Path)));
}

void cSwitchImages::Paint(QWidget* Widget, UBYTE State, eDisplayState Display, int Top, int Right, int Bottom, int Left,
                          bool Rotated) const
{
    if (int(Display) > DISPLAY_STATE_DISABLED || int(Display) < 0 || Widget == nullptr || State >= mNumberOfStates)
    {
        TRACE_ERROR("cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s",
                    int(mNumberOfStates), int(State), int(Display),
                    Widget != nullptr ? qPrintable(Widget->objectName()) : "NULL");
        return;
    }
    QPainter painter(Widget);
    cDrawingUtility::SetHighQuality(painter);
    const QImage& image = mImages[State][Display];
    if (image.isNull())
    {
        return;
    }
    const int imageWidth = Widget->width() - Left - Right;
    const int imageHeight = Widget->height() - Top - Bottom;
    if (Rotated)
    {
        painter.translate(Widget->width(), 0);
        painter.rotate(90);
        painter.drawImage(QRect(Top, Left, imageHeight, imageWidth), image);
    }
    else
    {
        painter.drawImage(QRect(Left, Top, imageWidth, imageHeight), image);
    }
}
