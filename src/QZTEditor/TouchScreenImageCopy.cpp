#include "QZTEditor/TouchScreenImageCopy.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/Application.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QPainter>
#include <QSettings>

namespace
{
// The painted area, at least the item's own size, in whole pixels.
QSize ContentSize(const QQuickPaintedItem& item)
{
    const QRectF bounds = item.contentsBoundingRect();
    return QSize(int(bounds.width()), int(bounds.height()));
}
} // namespace

cTouchScreenImageCopy::cTouchScreenImageCopy(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cTouchScreenImageCopy::VisibleChanged);
    connect(&mRefreshTimer, &QTimer::timeout, this, &cTouchScreenImageCopy::UpdateImage);
    mRefreshTimer.start(REFRESH_PERIOD_MS);

    // The windowed touch screen has its own window, so the picture never opens it here.
    const cApplication* application = cApplication::Instance();
    if (application != nullptr && application->GetWindowedTouchScreen())
    {
        setState(SETTINGS_TOUCH_SCREEN_STATE_DEFAULT);
    }
    else
    {
        setState(QSettings().value(SETTINGS_TOUCH_SCREEN_STATE, SETTINGS_TOUCH_SCREEN_STATE_DEFAULT).toString());
    }
    setRenderTarget(QQuickPaintedItem::FramebufferObject);
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing);
    setOpaquePainting(true);
}

cTouchScreenImageCopy::~cTouchScreenImageCopy()
{
    QSettings().setValue(SETTINGS_TOUCH_SCREEN_STATE, state());
}

void cTouchScreenImageCopy::paint(QPainter* painter)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    const QSize size = ContentSize(*this);
    painter->drawPixmap(QRect(0, 0, size.width(), size.height()), mImage);
}

void cTouchScreenImageCopy::UpdateImage()
{
    GrabTouchScreen();
    update();
}

void cTouchScreenImageCopy::VisibleChanged()
{
    if (!isVisible())
    {
        mRefreshTimer.stop();
        return;
    }
    UpdateImage();
    mRefreshTimer.start(REFRESH_PERIOD_MS);
}

void cTouchScreenImageCopy::GrabTouchScreen()
{
    const cApplication* application = cApplication::Instance();
    if (application == nullptr)
    {
        return;
    }
    cUserInterfaceDialog* dialog = application->GetPrimaryUserInterfaceDialog();
    if (dialog == nullptr || !dialog->isVisible())
    {
        return;
    }
    const QSize size = ContentSize(*this);
    // Before the item or the dialog is laid out there is nothing to scale.
    if (size.isEmpty() || dialog->size().isEmpty())
    {
        return;
    }
    // The dialog paints opaquely and may leave parts unpainted; they show black,
    // not whatever the picture's memory held before.
    QPixmap picture(dialog->size());
    picture.fill(Qt::black);
    dialog->render(&picture);
    mImage = picture.scaled(size.width(), size.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
