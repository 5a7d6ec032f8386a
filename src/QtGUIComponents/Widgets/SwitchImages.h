#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QImage>
#include <QVector>

class QWidget;

// The images of one switch look: per state, the up, down (pressed) and
// disabled image.
class cSwitchImages
{
public:
    enum eDisplayState
    {
        DISPLAY_STATE_UP = 0,
        DISPLAY_STATE_DOWN = 1,
        DISPLAY_STATE_DISABLED = 2
    };

    explicit cSwitchImages(UBYTE NumberOfStates);
    virtual ~cSwitchImages() = default;

    UBYTE GetNumberOfStates() const { return mNumberOfStates; }
    // States come from network values through the switches: one outside the
    // set is traced and ignored, and reads as a null image.
    void SetPixmap(UBYTE State, eDisplayState Display, QImage Image);
    void SetPixmapFromFile(UBYTE State, eDisplayState Display, const char* Path);
    QImage GetUpPixmap(UBYTE State) const { return GetImage(State, DISPLAY_STATE_UP); }
    QImage GetDownPixmap(UBYTE State) const { return GetImage(State, DISPLAY_STATE_DOWN); }
    QImage GetDisabledPixmap(UBYTE State) const { return GetImage(State, DISPLAY_STATE_DISABLED); }

    // Scales the image into the widget less the four offsets; rotated turns it
    // clockwise, its width along the widget's height.
    void Paint(QWidget* Widget, UBYTE State, eDisplayState Display, int Top, int Right, int Bottom, int Left,
               bool Rotated) const;

private:
    static constexpr int NUMBER_OF_DISPLAY_STATES = 3;

    bool IsValid(UBYTE State, int Display) const;
    QImage GetImage(UBYTE State, eDisplayState Display) const;

    UBYTE mNumberOfStates;
    QVector<QVector<QImage>> mImages;
};
