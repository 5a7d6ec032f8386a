#pragma once

#include "TouchScreen/Core/ControlData.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QWidget>

class cListboxWidget;
class cListSelectionWidgetParent;
class cSwitchWidget;

// A drop-down list: a button showing the current item, and the list box,
// which opens below it on the drop-down's parent when the button is pressed.
// The surface controls step the list box through its driver.
// Not finished: the drop-down opens on the given parent widget itself; placing
// it on the form's list-selection layer comes with the list-selection parent.
class cListSelectionWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cListSelectionWidget(const cControlData& ControlData, QWidget* parent, bool ShowSelectedItem);

    void Init(cListSelectionWidgetParent* Parent, QWidget* DropDownParent, const sFontStyle& Normal,
              const sFontStyle& Selected, const sFontStyle& Active, const sFontStyle& Disabled,
              const sFontStyle& Button);
    void AddItem(const QString& Text, bool Enabled);
    void RemoveAndDeleteAllItems();
    void SetCurrentIndex(int Index);
    // -1 while the list is empty.
    int CurrentIndex() const;
    int Count() const;
    QString ItemText(int Index) const;
    cListboxWidget* GetListbox() const { return mListbox; }
    bool IsListBoxOpen() const;
    void OpenListBox();
    void CloseListBox();

signals:
    void CurrentIndexChanged(int Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SelectionMayHaveChanged();

    cSwitchWidget* mButton;
    cListboxWidget* mListbox;
    QWidget* mDropDownParent = nullptr;
    int mLastIndex = -1;
};
