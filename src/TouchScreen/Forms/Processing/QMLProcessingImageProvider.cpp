#include "TouchScreen/Forms/Processing/QMLProcessingImageProvider.h"

#include <algorithm>

cQMLProcessingImageProvider::cQMLProcessingImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage cQMLProcessingImageProvider::requestImage(const QString&, QSize* size, const QSize& requestedSize)
{
    const QSize served(std::max(requestedSize.width(), 1), std::max(requestedSize.height(), 1));
    if (size != nullptr)
    {
        *size = served;
    }
    QImage image(served, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
