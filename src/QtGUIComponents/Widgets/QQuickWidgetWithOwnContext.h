#pragma once

#include <QQuickWidget>
#include <QUrl>

class QQmlContext;
class QQmlEngine;

// A QML view on the program's one shared engine whose document runs in a
// context of its own, so that each view can be given its own context
// properties. The document sees "_visible" follow the view.
class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT

public:
    explicit cQQuickWidgetWithOwnContext(QWidget* parent);
    // The document lives in the given context, which must outlive the view.
    cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent);

    // The engine every QML view shares.
    static QQmlEngine* GetQmlEngine();
    // After a new screen scaling factor: every document reads the new factors.
    static void ReloadScreenScaling();

    // Takes the context properties of this view.
    QQmlContext* GetContext() const { return mContext; }

    // Without OpenGL (an off-screen or bare X display) QML views draw in
    // software rather than aborting the program; takes effect only before the
    // first view is made.
    static void UseSoftwareSceneGraphWithoutOpenGL();

public slots:
    // Creates the document in the view's context; a document that does not
    // load leaves the view empty and logs why.
    void setSource(const QUrl& url);
    // Views whose documents depend on settings reload them here.
    virtual void ReloadQml() {}

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetVisibleProperty(bool visible);

    QUrl mSource;
    QQmlContext* mContext;
};
