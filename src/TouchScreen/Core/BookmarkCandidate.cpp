#include "TouchScreen/Core/BookmarkCandidate.h"

#include <QQuickItem>
#include <QWidget>

#include <cmath>

namespace
{
constexpr int AREA_GROWTH = 5;
// QML widths come out a fraction short of the pixels they cover.
constexpr double QML_WIDTH_ALLOWANCE = 0.3;

void MatchCandidates(QList<sBookmarkCandidate>& Working, const QString& Name, const QRect& Rect,
                     QList<sBookmarkCandidate>& Result)
{
    for (sBookmarkCandidate& candidate : Working)
    {
        if (candidate.mObjectName == Name)
        {
            candidate.mGeometry = Rect;
            Result.append(candidate);
            candidate.mPath.clear();
        }
    }
}
} // namespace

QList<sBookmarkCandidate> sBookmarkCandidate::PositionVisibleCandidates(QList<sBookmarkCandidate> Candidates,
                                                                        QRect Area, QWidget* WidgetRoot,
                                                                        QQuickItem* QuickRoot)
{
    QList<sBookmarkCandidate> result;
    const QRect searchArea = Area.adjusted(-AREA_GROWTH, -AREA_GROWTH, AREA_GROWTH, AREA_GROWTH);
    QList<QWidget*> widgets;
    if (WidgetRoot != nullptr)
    {
        widgets = WidgetRoot->findChildren<QWidget*>();
    }
    QList<QQuickItem*> items;
    if (QuickRoot != nullptr)
    {
        GetVisibleNamedQQuickItems(QuickRoot, items);
    }
    for (QWidget* widget : qAsConst(widgets))
    {
        if (widget == nullptr || !widget->isVisible() || widget->objectName().isEmpty())
        {
            continue;
        }
        const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (searchArea.contains(rect, true))
        {
            MatchCandidates(Candidates, widget->objectName(), rect, result);
        }
    }
    for (QQuickItem* item : qAsConst(items))
    {
        const QPointF corner = item->mapToScene(QPointF(0, 0));
        const QRect rect(int(std::round(corner.x())), int(std::round(corner.y())),
                         int(std::round(item->width() + QML_WIDTH_ALLOWANCE)), int(std::round(item->height())));
        if (searchArea.contains(rect, true))
        {
            MatchCandidates(Candidates, item->objectName(), rect, result);
        }
    }
    return result;
}

void sBookmarkCandidate::GetVisibleNamedQQuickItems(QQuickItem* Item, QList<QQuickItem*>& Out)
{
    if (Item == nullptr)
    {
        return;
    }
    if (Item->isVisible() && !Item->objectName().isEmpty())
    {
        Out.append(Item);
    }
    const QList<QQuickItem*> children = Item->childItems();
    for (QQuickItem* child : children)
    {
        GetVisibleNamedQQuickItems(child, Out);
    }
}
