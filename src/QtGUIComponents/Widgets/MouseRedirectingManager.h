#pragma once

#include "QtGUIComponents/Widgets/LocationDelta.h"

#include <QList>

class QMouseEvent;
class QWidget;

// Hands a press or release that missed every control by a few pixels to the
// nearest control that takes redirected events (property "MousePressRedirect"
// or "MouseReleaseRedirect" true).
class cMouseRedirectingManager
{
public:
    explicit cMouseRedirectingManager(QWidget* Root);
    virtual ~cMouseRedirectingManager() = default;

    void RedirectMousePressEvent(QMouseEvent* Event);
    void RedirectMouseReleaseEvent(QMouseEvent* Event);
    void SetEnabled(bool Enabled) { mEnabled = Enabled; }

    QList<QWidget*> ParseHierarchy(bool Press) const;
    static sLocationDelta GetFullLocationDelta(QPoint Point, QRect Rect);
    sWidgetLocation ConsumeEvent(QPoint GlobalPoint, bool Press) const;
    const sWidgetLocation& GetLastRedirection() const { return mLastRedirection; }

private:
    static void RecursivelyParseHierarchy(QWidget* Widget, QList<QWidget*>& Candidates, bool Press);
    void Redirect(QMouseEvent* Event, bool Press);

    QWidget* mRoot;
    sWidgetLocation mLastRedirection;
    bool mEnabled = true;
};
