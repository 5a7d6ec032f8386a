#include "QZTQtGUIComponents/ListSelectionWidgetParent.h"

#include "QZTQtGUIComponents/ListSelectionWidget.h"

cListSelectionWidgetParent::~cListSelectionWidgetParent()
{
    for (cListSelectionWidget* widget : GetListSelectionWidgets())
    {
        widget->ParentDestroyed();
    }
}

void cListSelectionWidgetParent::AddListSelectionWidget(cListSelectionWidget* Widget)
{
    if (Widget != nullptr && !mListSelectionWidgets.contains(Widget))
    {
        mListSelectionWidgets.append(Widget);
    }
}

void cListSelectionWidgetParent::RemoveListSelectionWidget(cListSelectionWidget* Widget)
{
    mListSelectionWidgets.removeAll(Widget);
}

QList<cListSelectionWidget*> cListSelectionWidgetParent::GetListSelectionWidgets() const
{
    QList<cListSelectionWidget*> widgets;
    for (const QPointer<cListSelectionWidget>& widget : mListSelectionWidgets)
    {
        if (widget != nullptr)
        {
            widgets.append(widget);
        }
    }
    return widgets;
}

void cListSelectionWidgetParent::CloseListSelectionWidgets()
{
    for (cListSelectionWidget* widget : GetListSelectionWidgets())
    {
        widget->CloseListBox();
    }
}
