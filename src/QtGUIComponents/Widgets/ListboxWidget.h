#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>

class cAbstractListItem;

// A vertical list of rows, one per item; a tap selects a row.
// Not finished: no scrolling, flicking, inactive rows or external control;
// rows beyond the widget's height are not reachable.
class cListboxWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 30;

    explicit cListboxWidget(QWidget* parent = nullptr);
    ~cListboxWidget() override;

    void SetFontStyles(const sFontStyle& Normal, const sFontStyle& Selected, const sFontStyle& Active,
                       const sFontStyle& Inactive);
    // True leaves a disabled list undimmed.
    void SetDisableOverlay(bool Suppressed) { mDisableOverlaySuppressed = Suppressed; }
    void RemoveAndDeleteAllItems();
    // The list takes the items over.
    void AddItems(const QList<cAbstractListItem*>& Items);
    int GetItemCount() const { return mItems.size(); }
    cAbstractListItem* GetItem(int Index) const;
    int GetSelectedIndex() const { return mSelectedIndex; }
    // Null when no row is selected.
    cAbstractListItem* GetSelectedItem() const { return GetItem(mSelectedIndex); }

signals:
    void ItemClicked();

public slots:
    // A negative index clears the selection; others are held within the rows.
    void SetSelectedIndex(int Index, bool JumpToItem = true);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<cAbstractListItem*> mItems;
    int mSelectedIndex = -1;
    bool mDisableOverlaySuppressed = false;
    sFontStyle mNormalFont;
    sFontStyle mSelectedFont;
    sFontStyle mActiveFont;
    sFontStyle mInactiveFont;
};
