#include "TouchScreen/Forms/Processing/QMLFXImageProvider.h"

#include <algorithm>

cQMLFXImageProvider::cQMLFXImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage cQMLFXImageProvider::requestImage(const QString&, QSize* size, const QSize& requestedSize)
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
