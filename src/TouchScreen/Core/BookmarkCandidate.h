#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QQuickItem;
class QWidget;

// A place on a page that a bookmark can lead to, found on screen by the
// object name of the widget or QML item showing it.
struct sBookmarkCandidate
{
    QString mPath;
    QString mObjectName;
    int mType = 0;
    QRect mGeometry;
    bool mChannelSelectionRequired = false;

    // The candidates shown inside Area (grown by 5 pixels), each with its
    // rectangle: widget matches first (global coordinates), then QML matches
    // (scene coordinates). A name found twice gives the candidate again
    // with an empty path.
    static QList<sBookmarkCandidate> PositionVisibleCandidates(QList<sBookmarkCandidate> Candidates, QRect Area,
                                                               QWidget* WidgetRoot, QQuickItem* QuickRoot);
    // Pre-order: the visible items with an object name, Item included.
    static void GetVisibleNamedQQuickItems(QQuickItem* Item, QList<QQuickItem*>& Out);
};
