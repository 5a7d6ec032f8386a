#include "QtGUIComponents/Widgets/TwinTextLayout.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

cTwinTextLayout::cTwinTextLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwinTextLayout::~cTwinTextLayout()
{
    delete mValueItem;
    delete mUnitsItem;
}

void cTwinTextLayout::SetTextDisplays(cTextDisplay* Value, cTextDisplay* Units, cUIUtility::eAlignment Alignment)
{
    delete mValueItem;
    delete mUnitsItem;
    mValue = Value;
    mUnits = Units;
    mValueItem = Value != nullptr ? new QWidgetItem(Value) : nullptr;
    mUnitsItem = Units != nullptr ? new QWidgetItem(Units) : nullptr;
    mAlignment = Alignment;
    invalidate();
}

int cTwinTextLayout::count() const
{
    return (mValueItem != nullptr ? 1 : 0) + (mUnitsItem != nullptr ? 1 : 0);
}

QLayoutItem* cTwinTextLayout::itemAt(int Index) const
{
    return Index == 0 ? mValueItem : Index == 1 ? mUnitsItem : nullptr;
}

QLayoutItem* cTwinTextLayout::takeAt(int Index)
{
    QLayoutItem* item = nullptr;
    if (Index == 0)
    {
        std::swap(item, mValueItem);
    }
    else if (Index == 1)
    {
        std::swap(item, mUnitsItem);
    }
    return item;
}

QSize cTwinTextLayout::minimumSize() const
{
    const QSize value = mValueItem != nullptr ? mValueItem->minimumSize() : QSize(0, 0);
    const QSize units = mUnitsItem != nullptr ? mUnitsItem->minimumSize() : QSize(0, 0);
    const QMargins margins = contentsMargins();
    return QSize(value.width() + units.width() + margins.left() + margins.right(),
                 qMax(value.height(), units.height()) + margins.top() + margins.bottom());
}

void cTwinTextLayout::setGeometry(const QRect& Rect)
{
    QLayout::setGeometry(Rect);
    cUIUtility::LayoutTwinTextDisplays(Rect, mValue, mUnits, mAlignment);
}

void cTwinTextLayout::FontSizeAdjusterChanged()
{
    cUIUtility::LayoutTwinTextDisplays(geometry(), mValue, mUnits, mAlignment);
}
