#include "QZTQtGUIComponents/ListSelectionWidget.h"

#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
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
    SetSwitchStyleAndFonts(mButton, QStringLiteral("LIST_SELECTION_BUTTON"));
    mButton->SetMomentary(true);
    mListbox->setObjectName(QStringLiteral("mListbox"));
    mListbox->hide();
    connect(mButton, &cSwitchWidget::Released, this,
            [this]() { IsListBoxOpen() ? CloseListBox() : OpenListBox(); });
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, [this](bool) { SelectionMayHaveChanged(); });
    connect(mListbox, &cListboxWidget::NetworkItemChanged, this, &cListSelectionWidget::SelectionMayHaveChanged);
    connect(mListbox, &cListboxWidget::ItemClicked, this, &cListSelectionWidget::CloseListBox);
    // Until Init names a parent the list box is this widget's.
    mListbox->setParent(this);
}

void cListSelectionWidget::Init(cListSelectionWidgetParent*, QWidget* DropDownParent, const sFontStyle& Normal,
                                const sFontStyle& Selected, const sFontStyle& Active, const sFontStyle& Disabled,
                                const sFontStyle& Button)
{
    mDropDownParent = DropDownParent;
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
    mListbox->RemoveAndDeleteAllItems();
    SelectionMayHaveChanged();
}

void cListSelectionWidget::SetCurrentIndex(int Index)
{
    mListbox->SetSelectedIndex(Index);
    SelectionMayHaveChanged();
}

int cListSelectionWidget::CurrentIndex() const
{
    return mListbox->GetSelectedIndex();
}

int cListSelectionWidget::Count() const
{
    return mListbox->GetItemCount();
}

QString cListSelectionWidget::ItemText(int Index) const
{
    const cAbstractListItem* item = mListbox->GetItem(Index);
    return item != nullptr ? item->GetDescription() : QString();
}

bool cListSelectionWidget::IsListBoxOpen() const
{
    return mListbox->isVisible();
}

void cListSelectionWidget::OpenListBox()
{
    QWidget* parent = mListbox->parentWidget();
    const QPoint below = parent != this ? mapTo(parent->window(), QPoint(0, height())) : QPoint(0, height());
    const QPoint place = parent != this ? parent->mapFrom(parent->window(), below) : below;
    mListbox->setGeometry(place.x(), place.y(), width(), cListboxWidget::ROW_HEIGHT * qBound(1, Count(), MOST_VISIBLE_ROWS));
    mListbox->raise();
    mListbox->show();
}

void cListSelectionWidget::CloseListBox()
{
    mListbox->hide();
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
