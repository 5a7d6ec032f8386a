#pragma once

#include "QtGUIComponents/Widgets/ColouredWidget.h"

// A translucent, rounded, coloured panel laid over a control or an area to
// mark it as a target, with an optional border inside its outline and a
// highlighted look; it reports presses and releases.
// Not finished: the centred text, the indicator icon below it with their
// offsets, and the channel lock and visibility flags of the derived
// highlights come with the copy/paste/reset and listen highlights.
class cHighlightWidget : public cColouredWidget
{
    Q_OBJECT

public:
    cHighlightWidget(QWidget* parent, QString Text, QString IconName, QColor Colour, bool BorderVisible,
                     bool StateChangesOnMouseRelease);

    virtual void Highlight(bool On);
    bool IsHighlighted() const { return mHighlighted; }
    void SetHighlightColour(QColor Colour);
    QColor GetHighlightColour() const { return mHighlightColour; }
    QColor GetNormalColour() const { return mNormalColour; }

    void SetBorderColour(QColor Colour);
    void SetBorderHighlightColour(QColor Colour) { mBorderHighlightColour = Colour; }
    void SetBorderLineWidth(int Width);
    void SetBorderVisible(bool Visible);
    QColor GetBorderColour() const { return mBorderColour; }
    QColor GetBorderHighlightColour() const { return mBorderHighlightColour; }
    int GetBorderLineWidth() const { return mBorderLineWidth; }
    bool IsBorderVisible() const { return mBorderVisible; }
    void StateChangesOnMouseRelease(bool On) { mStateChangesOnMouseRelease = On; }

    void BeginGesture(QPoint Point) override;

public slots:
    void UpdateColour(QColor Colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    // A press brightens the fill by this much, up to opaque.
    static constexpr int PRESS_ALPHA_STEP = 65;
    static constexpr int PRESS_ALPHA_LIMIT = 190;

    void PaintBorder(QPainter& Painter) const;

    QColor mNormalColour;
    QColor mHighlightColour;
    QColor mBorderColour;
    QColor mBorderHighlightColour;
    bool mBorderVisible;
    int mBorderLineWidth;
    bool mHighlighted = false;
    bool mStateChangesOnMouseRelease;
    int mMajorRadius;
    int mMinorRadius;
};
