#include "QZTQtGUIComponents/ListSelectionWidget.h"

#include "QZTQtGUIComponents/ListSelectionWidgetParent.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextListItem.h"

namespace
{
constexpr int MOST_VISIBLE_ROWS = 8;
} // namespace

cListSelectionWidget::cListSelectionWidget(const cControlData& ControlData, QWidget* parent, bool)
    : QWidget(parent), cControlData(ControlData), mButton(new cSwitchWidget(this)),
      mListbox(new cListboxWidget(ULONG(ControlData.GetControlFlags()), nullptr))
{
    mButton->setObjectName(QStringLiteral("mListSelectionButton"));
    SetSwitchStyleAndFonts(mButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mButton->SetMomentary(true);
    mListbox->setObjectName(QStringLiteral("mListbox"));
    mListbox->hide();
    connect(mButton, &cSwitchWidget::Released, this, [this]() { IsListBoxOpen() ? CloseListBox() : OpenListBox(); });
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, [this](bool) { SelectionMayHaveChanged(); });
    connect(mListbox, &cListboxWidget::NetworkItemChanged, this, &cListSelectionWidget::SelectionMayHaveChanged);
    connect(mListbox, &cListboxWidget::ItemClicked, this, &cListSelectionWidget::CloseListBox);
    // Until Init names a parent the list box is this widget's.
    mListbox->setParent(this);
}

cListSelectionWidget::~cListSelectionWidget()
{
    CloseListBox();
    if (mParent != nullptr)
    {
        mParent->RemoveListSelectionWidget(this);
    }
    // A list box that was opened elsewhere does not go with this widget by itself.
    delete mListbox;
}

void cListSelectionWidget::Init(cListSelectionWidgetParent* Parent)
{
    if (mParent != nullptr)
    {
        mParent->RemoveListSelectionWidget(this);
    }
    mParent = Parent;
    if (mParent != nullptr)
    {
        mParent->AddListSelectionWidget(this);
    }
}

void cListSelectionWidget::Init(cListSelectionWidgetParent* Parent, QWidget* DropDownParent, const sFontStyle& Normal,
                                const sFontStyle& Selected, const sFontStyle& Active, const sFontStyle& Disabled,
                                const sFontStyle& Button)
{
    Init(Parent);
    if (DropDownParent != nullptr)
    {
        mListbox->setParent(DropDownParent);
        mListbox->hide();
    }
    mListbox->SetFontStyles(Normal, Selected, Active, Disabled);
    mButton->SetFonts(Button, Button, Disabled);
}

void cListSelectionWidget::AddItem(const QString& Text, bool)
{
    mListbox->AddItems({new cTextListItem(mListbox, Text)});
}

void cListSelectionWidget::RemoveAndDeleteAllItems()
{
    CloseListBox();
    mListbox->RemoveAndDeleteAllItems();
    SelectionMayHaveChanged();
}

void cListSelectionWidget::SetCurrentIndex(int Index)
{
    if (Index < -1 || Index >= Count())
    {
        return;
    }
    mListbox->SetSelectedIndex(Index);
    SelectionMayHaveChanged();
}

int cListSelectionWidget::CurrentIndex() const
{
    return mListbox != nullptr ? mListbox->GetSelectedIndex() : -1;
}

int cListSelectionWidget::Count() const
{
    return mListbox != nullptr ? mListbox->GetItemCount() : 0;
}

QString cListSelectionWidget::ItemText(int Index) const
{
    const cAbstractListItem* item = mListbox != nullptr ? mListbox->GetItem(Index) : nullptr;
    return item != nullptr ? item->GetDescription() : QString();
}

bool cListSelectionWidget::IsListBoxOpen() const
{
    return mOnParentLayer || (mListbox != nullptr && mListbox->isVisible());
}

void cListSelectionWidget::OpenListBox()
{
    if (mListbox == nullptr || IsListBoxOpen())
    {
        return;
    }
    const int rows = cListboxWidget::ROW_HEIGHT * qBound(1, Count(), MOST_VISIBLE_ROWS);
    if (mParent != nullptr)
    {
        // Below the widget, as wide as it and no lower than the parent's bottom edge.
        const int top = y() + height();
        const int listHeight = qMin(rows, qMax(0, mParent->ListSelectionWidgetParentHeight() - top));
        mOnParentLayer = true;
        mParent->AddToLocalLayer(mListbox, QRect(x(), top, width(), listHeight), UI_LAYER_POPUP, false);
        return;
    }
    QWidget* parent = mListbox->parentWidget();
    const QPoint below = parent != this ? mapTo(parent->window(), QPoint(0, height())) : QPoint(0, height());
    const QPoint place = parent != this ? parent->mapFrom(parent->window(), below) : below;
    mListbox->setGeometry(place.x(), place.y(), width(), rows);
    mListbox->raise();
    mListbox->show();
}

void cListSelectionWidget::CloseListBox()
{
    if (mOnParentLayer)
    {
        mOnParentLayer = false;
        if (mParent != nullptr && mListbox != nullptr)
        {
            mParent->RemoveFromLocalLayer(mListbox);
        }
        return;
    }
    if (mListbox != nullptr)
    {
        mListbox->hide();
    }
}

void cListSelectionWidget::resizeEvent(QResizeEvent*)
{
    mButton->setGeometry(rect());
}

void cListSelectionWidget::SelectionMayHaveChanged()
{
    const int index = CurrentIndex();
    mButton->SetLabelText(ItemText(index));
    if (index != mLastIndex)
    {
        mLastIndex = index;
        emit CurrentIndexChanged(index);
    }
}
