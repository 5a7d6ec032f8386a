#pragma once

#include <QQuickWidget>

class QQmlContext;

// A QML view whose document runs in a context of its own, so that each view
// can be given its own context properties.
// Not finished: each view has an engine of its own until the shared QML engine
// exists; loading a document and reloading the screen scaling come with the
// widget toolkit.
class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT

public:
    explicit cQQuickWidgetWithOwnContext(QWidget* parent);

    // Takes the context properties of this view.
    QQmlContext* GetContext() const { return mContext; }

private:
    QQmlContext* mContext;
};
