#include "QZTQtGUIComponents/BlockingWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{
const QColor OVERLAY_COLOUR(20, 20, 20, 150);
} // namespace

cBlockingWidget::cBlockingWidget(QWidget* parent, cFormBase* Form, bool WillCreatePopup)
    : cSquishableWidget(parent), mForm(Form), mWillCreatePopup(WillCreatePopup)
{
    setObjectName(QStringLiteral("BlockingWidget"));
    if (parent != nullptr)
    {
        parent->installEventFilter(this);
    }
    FollowParent();
}

void cBlockingWidget::SetBlockingEnabled(bool Enabled)
{
    mBlockingEnabled = Enabled;
    FollowParent();
}

void cBlockingWidget::FollowParent()
{
    QWidget* parent = parentWidget();
    if (parent != nullptr)
    {
        setGeometry(parent->rect());
    }
    setVisible(mBlockingEnabled);
    if (mBlockingEnabled)
    {
        raise();
    }
}

bool cBlockingWidget::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == parentWidget() && (Event->type() == QEvent::Resize || Event->type() == QEvent::ChildAdded))
    {
        FollowParent();
    }
    return cSquishableWidget::eventFilter(Watched, Event);
}

void cBlockingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), OVERLAY_COLOUR);
}

void cBlockingWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit PermissionBlocked();
}

void cBlockingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken, so the covered widget never sees a release of its own.
    event->accept();
}
