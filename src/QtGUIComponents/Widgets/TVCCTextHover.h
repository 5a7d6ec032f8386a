#pragma once

#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "TVNet/Core/TVNetTypes.h"

class cTVCCFormat;
class cTVCCValueInterpreterQObject;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

// A floating read-out beside a dragged point of a graph: it shows a raw
// parameter value through its own interpreter, fades in, holds and fades out.
// It never takes a click.
class cTVCCTextHover : public cTwinTextWidget
{
    Q_OBJECT

public:
    cTVCCTextHover(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, const cTVCCFormat* Format,
                   QWidget* parent);

    void SetCCValue(UWORD Value, int X, int Y, bool Above, bool ShowValue);
    void SetLocationWithoutAnimation(int X, int Y, bool Above);
    void SetDurations(int FadeIn, int Hold, int FadeOut);
    void EnableVisuals(bool Enabled);
    void StopAnimation(bool SkipNext);
    double GetOpacity() const;

signals:
    void TriggerUpdateWidth(bool ShowValue);

public slots:
    void AnimateValueText();

private slots:
    void HideValue();
    void UpdateWidth(bool ShowValue);

private:
    void FadeTo(double Opacity, int Duration);

    cTVCCValueInterpreterQObject* mInterpreter;
    QGraphicsOpacityEffect* mOpacityEffect;
    QPropertyAnimation* mFadeAnimation;
    QTimer* mHoldTimer;
    QWidget* mBoundingWidget;
    bool mSkipNextFadeIn = true;
    bool mVisualsEnabled = false;
    int mFadeInTime = 500;
    int mHoldTime = 2000;
    int mFadeOutTime = 1000;
    int mAnchorX = 0;
    int mAnchorY = 0;
    bool mAbove = false;
};
