#pragma once

#include "QZTQtGUIComponents/LayeredParent.h"

#include <QList>
#include <QPointer>

class cListSelectionWidget;

// What a list-selection drop-down opens on: the parent's layers and its
// size. The parent keeps its drop-downs so that their lists close when it
// hides.
class cListSelectionWidgetParent : public cLayeredParent
{
public:
    // The drop-downs outlive their parent when it is a base of their own Qt parent.
    ~cListSelectionWidgetParent() override;

    virtual int ListSelectionWidgetParentWidth() const = 0;
    virtual int ListSelectionWidgetParentHeight() const = 0;

    // A drop-down registers once; one that is deleted drops out by itself.
    void AddListSelectionWidget(cListSelectionWidget* Widget);
    void RemoveListSelectionWidget(cListSelectionWidget* Widget);
    QList<cListSelectionWidget*> GetListSelectionWidgets() const;

protected:
    void CloseListSelectionWidgets();

private:
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
};
