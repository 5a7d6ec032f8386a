#pragma once

#include "QtGUIComponents/Widgets/SingleTouchTracker.h"

#include <QPlainTextEdit>

class QTouchEvent;

// A plain text edit whose text can be selected by one finger as with the mouse.
class cSelectableTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit cSelectableTextEdit(QWidget* parent = nullptr);

    bool event(QEvent* event) override;

    virtual void BeginGesture(QPoint Point);
    virtual void UpdateGesture(QPoint Point);
    virtual void EndGesture(QPoint Point);

private:
    bool touchEvent(QTouchEvent* event);
    void SendMouse(QEvent::Type Type, QPoint Point);

    cSingleTouchTracker mTracker;
    QPoint mLastPoint;
};
