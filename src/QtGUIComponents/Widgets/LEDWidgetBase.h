#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TVNet/Core/TVNetTypes.h"

#include <atomic>

// An LED of the touch screen. Drivers set it on the dispatcher thread.
// Not finished: a plain lit or unlit disc in place of the LED colours and
// images of the forms.
class cLEDWidgetBase : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cLEDWidgetBase(QWidget* parent = nullptr);
    ~cLEDWidgetBase() override;

    UBYTE GetLED() const { return mState.load(); }
    QSize sizeHint() const override { return QSize(12, 12); }

signals:
    void AboutToBeDeleted();

public slots:
    void SetLED(UBYTE State);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::atomic<UBYTE> mState{0};
};
