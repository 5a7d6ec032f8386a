#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QPointer>
#include <QStringList>

class cListSelectionWidgetParent;

// A drop-down list: the current item, and a list box that opens on its
// parent's local layer below it.
// Not finished: no skin, fonts or touch scrolling; the list box is a plain
// panel of the items' count, and items are chosen through SetCurrentIndex.
class cListSelectionWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cListSelectionWidget(const cControlData& ControlData, QWidget* parent, bool LargeList);
    ~cListSelectionWidget() override;

    // Registers with the parent, whose layers the list box opens on.
    void Init(cListSelectionWidgetParent* Parent);
    void AddItem(const QString& Text, bool Enabled);
    void RemoveAndDeleteAllItems();
    void SetCurrentIndex(int Index);
    int CurrentIndex() const { return mCurrentIndex; }
    int Count() const { return mItems.size(); }

    void OpenListBox();
    void CloseListBox();
    bool IsListBoxOpen() const { return mListBoxOpen; }
    QWidget* GetListBox() const { return mListBox.data(); }
    // The parent is going: nothing more is asked of it.
    void ParentDestroyed() { mParent = nullptr; }

signals:
    void CurrentIndexChanged(int Index);

private:
    cListSelectionWidgetParent* mParent = nullptr;
    // Guarded: once opened, it may go with the parent form first.
    QPointer<QWidget> mListBox;
    QStringList mItems;
    int mCurrentIndex = -1;
    bool mListBoxOpen = false;
};
