#pragma once

#include <QObject>
#include <QQmlIncubationController>

// Builds asynchronously created QML objects a slice at a time from a zero
// timer on the GUI thread, so a large component never freezes the event loop.
// The timer runs only while something incubates: an idle engine costs nothing.
class cQMLIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    // The longest the engine may build objects in one pass of the event loop.
    static constexpr int INCUBATION_SLICE_MS = 2;

    explicit cQMLIncubationController(QObject* parent = nullptr);

    // 0 while nothing incubates.
    int GetTimerId() const { return mTimerId; }

    void incubatingObjectCountChanged(int count) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int mTimerId = 0;
};
