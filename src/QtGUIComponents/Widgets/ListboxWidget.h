#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QList>

#include <atomic>

class cAbstractListItem;

// A vertical list of rows, one per item; a tap selects a row. Its position
// is the selected row's place in the list, so drivers and the encoder can
// step through the rows.
// Not finished: no scrolling, flicking or inactive rows; rows beyond the
// widget's height are not reachable by touch.
class cListboxWidget : public cUserControl
{
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 30;

    explicit cListboxWidget(ULONG ControlFlags = 0, QWidget* parent = nullptr);
    ~cListboxWidget() override;

    void SetFontStyles(const sFontStyle& Normal, const sFontStyle& Selected, const sFontStyle& Active,
                       const sFontStyle& Inactive);
    // True leaves a disabled list undimmed.
    void SetDisableOverlay(bool Suppressed) { mDisableOverlaySuppressed = Suppressed; }
    void RemoveAndDeleteAllItems();
    // The list takes the items over.
    void AddItems(const QList<cAbstractListItem*>& Items);
    // Any thread.
    int GetItemCount() const { return mItemCount.load(); }
    cAbstractListItem* GetItem(int Index) const;
    // Any thread; -1 when no row is selected.
    int GetSelectedIndex() const { return mSelectedIndex.load(); }
    // Null when no row is selected.
    cAbstractListItem* GetSelectedItem() const { return GetItem(GetSelectedIndex()); }

    // Any thread: selects the row, held within the rows, and always reports.
    void SetIndex(int Index, bool JumpToItem);
    // Any thread: selects the row at a 0..1 position.
    void UpdateToPos(float Position) override;
    void SetCurrentPos(float Position) override;
    void BeginGesture(QPoint Point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

signals:
    void ItemClicked();
    void SelectedItemChanged(bool Changed);
    void NetworkItemChanged();

public slots:
    // A negative index clears the selection; others are held within the rows.
    void SetSelectedIndex(int Index, bool JumpToItem = true);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    float PositionOfIndex(int Index) const;
    // True when the selection changed.
    bool Select(int Index);

    QList<cAbstractListItem*> mItems;
    std::atomic<int> mItemCount{0};
    std::atomic<int> mSelectedIndex{-1};
    bool mDisableOverlaySuppressed = false;
    sFontStyle mNormalFont;
    sFontStyle mSelectedFont;
    sFontStyle mActiveFont;
    sFontStyle mInactiveFont;
};
