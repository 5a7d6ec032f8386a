#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QMouseEvent>
#include <QPainter>

cListboxWidget::cListboxWidget(QWidget* parent) : cSquishableWidget(parent) {}

cListboxWidget::~cListboxWidget()
{
    RemoveAndDeleteAllItems();
}

void cListboxWidget::SetFontStyles(const sFontStyle& Normal, const sFontStyle& Selected, const sFontStyle& Active,
                                   const sFontStyle& Inactive)
{
    mNormalFont = Normal;
    mSelectedFont = Selected;
    mActiveFont = Active;
    mInactiveFont = Inactive;
    update();
}

void cListboxWidget::RemoveAndDeleteAllItems()
{
    qDeleteAll(mItems);
    mItems.clear();
    mSelectedIndex = -1;
    update();
}

void cListboxWidget::AddItems(const QList<cAbstractListItem*>& Items)
{
    mItems.append(Items);
    update();
}

cAbstractListItem* cListboxWidget::GetItem(int Index) const
{
    return Index >= 0 && Index < mItems.size() ? mItems.at(Index) : nullptr;
}

void cListboxWidget::SetSelectedIndex(int Index, bool)
{
    mSelectedIndex = Index < 0 ? -1 : qMin(Index, mItems.size() - 1);
    update();
}

void cListboxWidget::mousePressEvent(QMouseEvent* event)
{
    const int index = event->pos().y() / ROW_HEIGHT;
    if (event->button() != Qt::LeftButton || index >= mItems.size())
    {
        return;
    }
    mSelectedIndex = index;
    update();
    emit ItemClicked();
}

void cListboxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int index = 0; index < mItems.size(); ++index)
    {
        const QRect row(0, index * ROW_HEIGHT, width(), ROW_HEIGHT);
        const bool selected = index == mSelectedIndex;
        if (selected)
        {
            painter.fillRect(row, palette().highlight());
        }
        const sFontStyle& fontStyle = !isEnabled() ? mInactiveFont : selected ? mSelectedFont : mNormalFont;
        painter.setFont(fontStyle.GetFont());
        painter.setPen(fontStyle.GetColour());
        painter.drawText(row, Qt::AlignCenter, mItems.at(index)->GetDescription());
    }
    if (!isEnabled() && !mDisableOverlaySuppressed)
    {
        painter.fillRect(rect(), QColor(0, 0, 0, 128));
    }
}
