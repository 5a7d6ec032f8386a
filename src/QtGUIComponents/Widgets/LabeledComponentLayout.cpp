#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"

cLabeledComponentLayout::cLabeledComponentLayout(int Spacing, eLabelAlignment Alignment, QWidget* parent)
    : QLayout(parent), mAlignment(Alignment)
{
    setSpacing(Spacing);
    setContentsMargins(0, 0, 0, 0);
}

cLabeledComponentLayout::~cLabeledComponentLayout()
{
    delete mLabel;
    delete mComponent;
}

void cLabeledComponentLayout::SetLabel(QWidget* Label)
{
    delete mLabel;
    mLabel = new QWidgetItem(Label);
    invalidate();
}

void cLabeledComponentLayout::SetComponent(QWidget* Component)
{
    addItem(new QWidgetItem(Component));
}

void cLabeledComponentLayout::addItem(QLayoutItem* Item)
{
    delete mComponent;
    mComponent = Item;
    invalidate();
}

int cLabeledComponentLayout::count() const
{
    return (mLabel != nullptr ? 1 : 0) + (mComponent != nullptr ? 1 : 0);
}

QLayoutItem* cLabeledComponentLayout::itemAt(int Index) const
{
    return Index == 0 ? mLabel : Index == 1 ? mComponent : nullptr;
}

QLayoutItem* cLabeledComponentLayout::takeAt(int Index)
{
    QLayoutItem* item = nullptr;
    if (Index == 0)
    {
        std::swap(item, mLabel);
    }
    else if (Index == 1)
    {
        std::swap(item, mComponent);
    }
    return item;
}

QSize cLabeledComponentLayout::minimumSize() const
{
    const QSize component = mComponent != nullptr ? mComponent->sizeHint() : QSize(0, 0);
    const QSize label = mLabel != nullptr ? mLabel->minimumSize() : QSize(0, 0);
    const QMargins margins = contentsMargins();
    const int height = mLabel != nullptr ? component.height() + spacing() + label.height() : component.height();
    return QSize(qMax(component.width(), label.width()) + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

void cLabeledComponentLayout::setGeometry(const QRect& Rect)
{
    QLayout::setGeometry(Rect);
    const QSize component = mComponent != nullptr ? mComponent->sizeHint() : QSize(-1, -1);
    const QSize label = mLabel != nullptr ? mLabel->minimumSize() : QSize(-1, -1);
    const QRect content = Rect.marginsRemoved(contentsMargins());
    int height = content.height();
    const int width = content.width();
    if (mLabel != nullptr)
    {
        const int x = content.x() + (label.width() < width ? (width - label.width()) / 2 : 0);
        const int y = mAlignment == LABEL_BELOW ? content.y() + height - label.height() : content.y();
        mLabel->setGeometry(QRect(x, y, label.width(), label.height()));
    }
    if (mComponent == nullptr)
    {
        return;
    }
    int yOffset = 0;
    if (mLabel != nullptr)
    {
        const int reserved = label.height() + spacing();
        yOffset = mAlignment == LABEL_ABOVE ? reserved : 0;
        height -= reserved;
    }
    const Qt::Orientations expanding = mComponent->expandingDirections();
    const auto centred = [width](int ComponentWidth)
    { return ComponentWidth < width ? (width - ComponentWidth) / 2 : 0; };
    QRect geometry;
    if ((expanding & Qt::Horizontal) && (expanding & Qt::Vertical))
    {
        geometry = QRect(0, yOffset, qMax(component.width(), width), qMax(component.height(), height));
    }
    else if (expanding & Qt::Horizontal)
    {
        geometry = QRect(0, yOffset, qMax(component.width(), width), component.height());
    }
    else if (expanding & Qt::Vertical)
    {
        geometry = QRect(centred(component.width()), yOffset, component.width(), qMax(component.height(), height));
    }
    else
    {
        geometry = QRect(centred(component.width()), yOffset, component.width(), component.height());
    }
    mComponent->setGeometry(geometry.translated(content.topLeft()));
}
