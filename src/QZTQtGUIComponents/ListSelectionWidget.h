#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QPointer>
#include <QWidget>

class cListSelectionWidgetParent;
class cSwitchWidget;

// A drop-down list: a button showing the current item, and the list box,
// which opens below it when the button is pressed: on its list-selection
// parent's local layer, cut at the parent's bottom edge, or else on the
// drop-down parent widget. The surface controls step the list box through its
// driver.
class cListSelectionWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cListSelectionWidget(const cControlData& ControlData, QWidget* parent, bool ShowSelectedItem);
    ~cListSelectionWidget() override;

    // Registers with the parent, whose layers the list box opens on.
    void Init(cListSelectionWidgetParent* Parent);
    void Init(cListSelectionWidgetParent* Parent, QWidget* DropDownParent, const sFontStyle& Normal,
              const sFontStyle& Selected, const sFontStyle& Active, const sFontStyle& Disabled,
              const sFontStyle& Button);
    void AddItem(const QString& Text, bool Enabled);
    void RemoveAndDeleteAllItems();
    // An index beyond the items changes nothing.
    void SetCurrentIndex(int Index);
    // -1 while the list is empty.
    int CurrentIndex() const;
    int Count() const;
    QString ItemText(int Index) const;
    cListboxWidget* GetListbox() const { return mListbox; }
    bool IsListBoxOpen() const;
    void OpenListBox();
    void CloseListBox();
    // The parent is going: nothing more is asked of it.
    void ParentDestroyed() { mParent = nullptr; }

signals:
    void CurrentIndexChanged(int Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SelectionMayHaveChanged();

    cSwitchWidget* mButton;
    // Guarded: once opened on a parent's layer, it may go with that form first.
    QPointer<cListboxWidget> mListbox;
    cListSelectionWidgetParent* mParent = nullptr;
    bool mOnParentLayer = false;
    int mLastIndex = -1;
};
