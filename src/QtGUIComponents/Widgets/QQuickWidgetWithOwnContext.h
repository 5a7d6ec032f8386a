#pragma once

#include <QList>
#include <QQuickWidget>
#include <QUrl>

class QQmlContext;

// A QML view whose document runs in a context of its own, so that each view
// can be given its own context properties.
// Not finished: each view has an engine of its own, which carries the screen
// scaling factor, until the shared QML engine exists; following the view's
// visibility comes with the widget toolkit.
class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT

public:
    explicit cQQuickWidgetWithOwnContext(QWidget* parent);
    ~cQQuickWidgetWithOwnContext() override;

    // Takes the context properties of this view.
    QQmlContext* GetContext() const { return mContext; }

    // Without OpenGL (an off-screen or bare X display) QML views draw in
    // software rather than aborting the program; takes effect only before the
    // first view is made.
    static void UseSoftwareSceneGraphWithoutOpenGL();

    // Creates the document in the own context; a document that does not load
    // leaves the view empty and logs why.
    void setSource(const QUrl& url);

    // Gives every view the current scaling factor. GUI thread only.
    static void ReloadScreenScaling();

private:
    void SetScreenScalingFactor();

    QQmlContext* mContext;
    static inline QList<cQQuickWidgetWithOwnContext*> mWidgets;
};
