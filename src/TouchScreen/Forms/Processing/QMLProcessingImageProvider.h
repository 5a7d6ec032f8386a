#pragma once

#include <QQuickImageProvider>

// Serves "image://processingimages/<id>" to the QML of the processing forms.
// Not finished: the processing forms that name their images come later; until then
// every id gives a transparent image of the asked size.
class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    cQMLProcessingImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
