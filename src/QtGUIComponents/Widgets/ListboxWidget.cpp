#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

cListboxWidget::cListboxWidget(ULONG ControlFlags, QWidget* parent) : cUserControl(ControlFlags, parent) {}

cListboxWidget::~cListboxWidget()
{
    SignalDeletion();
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
    mItemCount.store(0);
    mSelectedIndex.store(-1);
    qDeleteAll(mItems);
    mItems.clear();
    update();
}

void cListboxWidget::AddItems(const QList<cAbstractListItem*>& Items)
{
    mItems.append(Items);
    mItemCount.store(mItems.size());
    update();
}

cAbstractListItem* cListboxWidget::GetItem(int Index) const
{
    return Index >= 0 && Index < mItems.size() ? mItems.at(Index) : nullptr;
}

float cListboxWidget::PositionOfIndex(int Index) const
{
    const int divisor = std::max(1, GetItemCount() - 1);
    return std::clamp(float(Index) / float(divisor), 0.0f, 1.0f);
}

bool cListboxWidget::Select(int Index)
{
    if (mSelectedIndex.exchange(Index) == Index)
    {
        return false;
    }
    cDrawingUtility::Update(this);
    return true;
}

void cListboxWidget::SetIndex(int Index, bool)
{
    const int count = GetItemCount();
    const int index = count == 0 ? -1 : std::clamp(Index, 0, count - 1);
    const bool changed = Select(index);
    if (changed)
    {
        StorePosition(PositionOfIndex(index));
    }
    emit SelectedItemChanged(changed);
}

void cListboxWidget::SetSelectedIndex(int Index, bool JumpToItem)
{
    if (Index < 0)
    {
        Select(-1);
        return;
    }
    SetIndex(Index, JumpToItem);
}

void cListboxWidget::UpdateToPos(float Position)
{
    const float position = std::clamp(Position, 0.0f, 1.0f);
    StorePosition(position);
    const int count = GetItemCount();
    if (count == 0)
    {
        return;
    }
    const int index = std::clamp(int(std::ceil(float(count - 1) * position)), 0, count - 1);
    if (Select(index))
    {
        emit NetworkItemChanged();
    }
}

void cListboxWidget::SetCurrentPos(float Position)
{
    const float old = GetPosition();
    UpdateToPos(Position);
    if (GetPosition() != old)
    {
        emit PositionChanged(GetPosition());
    }
}

void cListboxWidget::BeginGesture(QPoint Point)
{
    PublicToggleConnection();
    const int index = Point.y() / ROW_HEIGHT;
    if (Point.y() < 0 || index >= mItems.size())
    {
        return;
    }
    SetIndex(index, false);
    emit ItemClicked();
}

void cListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        BeginGesture(event->pos());
    }
}

void cListboxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int selectedIndex = GetSelectedIndex();
    for (int index = 0; index < mItems.size(); ++index)
    {
        const QRect row(0, index * ROW_HEIGHT, width(), ROW_HEIGHT);
        const bool selected = index == selectedIndex;
        if (selected)
        {
            painter.fillRect(row, palette().highlight());
        }
        const sFontStyle& fontStyle = !isEnabled() ? mInactiveFont
                                      : selected   ? (IsDisplayedAsConnected() ? mActiveFont : mSelectedFont)
                                                   : mNormalFont;
        painter.setFont(fontStyle.GetFont());
        painter.setPen(fontStyle.GetColour());
        painter.drawText(row, Qt::AlignCenter, mItems.at(index)->GetDescription());
    }
    if (!isEnabled() && !mDisableOverlaySuppressed)
    {
        painter.fillRect(rect(), QColor(0, 0, 0, 128));
    }
}
