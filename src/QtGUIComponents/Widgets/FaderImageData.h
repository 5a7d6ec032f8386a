#pragma once

#include <QPixmap>

class cFaderWidget;

// The look of a fader: scale, slot and knob pixmaps. This base draws the
// plain default; skinned styles derive from it.
class cFaderImageData
{
public:
    cFaderImageData() = default;
    virtual ~cFaderImageData() = default;

    virtual void CreateScale() {}
    virtual void CreateFader();
    virtual void CreateBackground();

    cFaderWidget* mOwner = nullptr;
    QPixmap mScalePixmap;
    QPixmap mBackgroundPixmap;
    QPixmap mFaderPixmap;
    // Lets a knob with transparent parts show what lies under the widget.
    bool mClipBackgroundUnderKnob = false;
};
