#pragma once

#include <QQuickImageProvider>

// Serves "image://fximages/<id>" to the QML of the effect panels.
// Not finished: the effect panels that name their images come later; until then
// every id gives a transparent image of the asked size.
class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    cQMLFXImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
