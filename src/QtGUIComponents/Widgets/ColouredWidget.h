#pragma once

#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QColor>
#include <QPainterPath>

// A rectangle of one colour, corners optionally rounded, that can report
// presses and releases: backdrop, overlay and highlight.
class cColouredWidget : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ GetAlpha WRITE SetAlpha)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    enum eRoundedCorner
    {
        CORNER_TOP_LEFT = 1,
        CORNER_TOP_RIGHT = 2,
        CORNER_BOTTOM_LEFT = 4,
        CORNER_BOTTOM_RIGHT = 8
    };

    cColouredWidget(QWidget* parent, QColor Colour);

    void BeginGesture(QPoint Point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint Point) override;
    virtual void SetColour(QColor Colour);
    virtual void ColourChanged() {}

    QColor GetColour() const { return mColour; }
    int GetAlpha() const { return mColour.alpha(); }
    void SetAlpha(int Alpha);
    void SetCornerRadius(int Major, int Minor);
    void SetRoundedCornerFlags(int Flags);
    void SetOpacity();
    bool HasAlpha() const;
    void SetMouseReportingEnabled(bool Enabled);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }

signals:
    void Pressed(QPoint Pos);
    void Released(QPoint Pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A release counts while it lies this close to the widget.
    static constexpr int RELEASE_MARGIN = 20;

    void ReportRelease(QPoint Point);

    bool mMouseReportingEnabled = false;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    QColor mColour;
    int mRoundedCornerFlags = 0;
    int mMajorRadius = 0;
    int mMinorRadius = 0;
    QPainterPath mPath;
};
