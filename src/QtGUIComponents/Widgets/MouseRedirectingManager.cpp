#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace
{
constexpr int EXPECTED_CANDIDATES = 100;

const char* RedirectProperty(bool Press)
{
    return Press ? "MousePressRedirect" : "MouseReleaseRedirect";
}
} // namespace

cMouseRedirectingManager::cMouseRedirectingManager(QWidget* Root) : mRoot(Root) {}

void cMouseRedirectingManager::RedirectMousePressEvent(QMouseEvent* Event)
{
    Redirect(Event, true);
}

void cMouseRedirectingManager::RedirectMouseReleaseEvent(QMouseEvent* Event)
{
    Redirect(Event, false);
}

QList<QWidget*> cMouseRedirectingManager::ParseHierarchy(bool Press) const
{
    QList<QWidget*> candidates;
    candidates.reserve(EXPECTED_CANDIDATES);
    RecursivelyParseHierarchy(mRoot, candidates, Press);
    return candidates;
}

void cMouseRedirectingManager::RecursivelyParseHierarchy(QWidget* Widget, QList<QWidget*>& Candidates, bool Press)
{
    for (QObject* child : Widget->children())
    {
        QWidget* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || !widget->isVisible())
        {
            continue;
        }
        if (widget->isEnabled() && widget->property(RedirectProperty(Press)).toBool())
        {
            Candidates.append(widget);
        }
        RecursivelyParseHierarchy(widget, Candidates, Press);
    }
}

sLocationDelta cMouseRedirectingManager::GetFullLocationDelta(QPoint Point, QRect Rect)
{
    if (Rect.width() <= 0 || Rect.height() <= 0)
    {
        return sLocationDelta();
    }
    return cUIUtility::GetFullLocationDelta(Point, Rect);
}

sWidgetLocation cMouseRedirectingManager::ConsumeEvent(QPoint GlobalPoint, bool Press) const
{
    sWidgetLocation nearest;
    if (mRoot == nullptr || !mRoot->isVisible())
    {
        return nearest;
    }
    for (QWidget* candidate : ParseHierarchy(Press))
    {
        const QRect rect(candidate->mapToGlobal(QPoint(0, 0)), candidate->size());
        nearest.UpdateIfCloser(candidate, GetFullLocationDelta(GlobalPoint, rect));
    }
    return nearest;
}

void cMouseRedirectingManager::Redirect(QMouseEvent* Event, bool Press)
{
    if (!mEnabled)
    {
        return;
    }
    const QPointF screen = Event->screenPos();
    const QPoint global(int(std::round(screen.x())), int(std::round(screen.y())));
    mLastRedirection = ConsumeEvent(global, Press);
    if (mLastRedirection.mWidget == nullptr)
    {
        return;
    }
    const QPoint landing = mLastRedirection.mDelta.GetPoint();
    QCoreApplication::postEvent(mLastRedirection.mWidget,
                                new QMouseEvent(Event->type(), landing, mLastRedirection.mWidget->mapToGlobal(landing),
                                                Event->button(), Event->buttons(), Event->modifiers()));
}
