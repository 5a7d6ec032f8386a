#include "QZTQtGUIComponents/ListSelectionWidget.h"

#include "QZTQtGUIComponents/ListSelectionWidgetParent.h"

namespace
{
constexpr int ROW_HEIGHT = 30;
}

cListSelectionWidget::cListSelectionWidget(const cControlData& ControlData, QWidget* parent, bool)
    : cSquishableWidget(parent, true, false), cControlData(ControlData), mListBox(new QWidget(this))
{
    mListBox->setObjectName(QStringLiteral("ListSelectionListBox"));
    mListBox->hide();
}

cListSelectionWidget::~cListSelectionWidget()
{
    CloseListBox();
    if (mParent != nullptr)
    {
        mParent->RemoveListSelectionWidget(this);
    }
    // A list box that was open belongs to the parent's form by now.
    delete mListBox;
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

void cListSelectionWidget::AddItem(const QString& Text, bool)
{
    mItems.append(Text);
}

void cListSelectionWidget::RemoveAndDeleteAllItems()
{
    CloseListBox();
    mItems.clear();
    mCurrentIndex = -1;
}

void cListSelectionWidget::SetCurrentIndex(int Index)
{
    if (Index < -1 || Index >= mItems.size() || Index == mCurrentIndex)
    {
        return;
    }
    mCurrentIndex = Index;
    emit CurrentIndexChanged(Index);
}

// Below the widget, as wide as it and no lower than the parent's bottom edge.
void cListSelectionWidget::OpenListBox()
{
    if (mParent == nullptr || mListBoxOpen)
    {
        return;
    }
    const int top = y() + height();
    const int listHeight = qMin(ROW_HEIGHT * mItems.size(), qMax(0, mParent->ListSelectionWidgetParentHeight() - top));
    mListBoxOpen = true;
    mParent->AddToLocalLayer(mListBox, QRect(x(), top, width(), listHeight), UI_LAYER_POPUP, false);
}

void cListSelectionWidget::CloseListBox()
{
    if (!mListBoxOpen)
    {
        return;
    }
    mListBoxOpen = false;
    if (mParent != nullptr)
    {
        mParent->RemoveFromLocalLayer(mListBox);
    }
}
