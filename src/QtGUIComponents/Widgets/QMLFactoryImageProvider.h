#pragma once

#include <QQuickImageProvider>

// Serves "image://graphicsfactory/<id>" to QML: the same skinned images the
// widgets draw, chosen by the id's family and cached by the graphics factory.
// It keeps no state, so Qt Quick's loader threads may ask it at once.
class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    cQMLFactoryImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    // The image for an id whose "BI_" prefix is already gone.
    static QImage ImageForId(const QString& id, const QSize& requestedSize);
};
