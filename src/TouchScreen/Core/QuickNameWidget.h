#pragma once

#include "QZTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QSignalMapper;
class cStyledPanel;
class cSwitchWidget;

// The grid of the fifteen quick names of one list with a Store button that
// saves the typed text into the selected cell.
class cQuickNameWidget : public QWidget
{
    Q_OBJECT

public:
    cQuickNameWidget(eQuickNameType Type, QWidget* parent);

    void SetQuickNameType(eQuickNameType Type);
    eQuickNameType GetQuickNameType() const { return mType; }
    const QList<cSwitchWidget*>& GetCells() const { return mCells; }
    cSwitchWidget* GetSelectedCell() const { return mSelectedCell; }
    cSwitchWidget* GetStoreButton() const { return mStoreButton; }

    QSize sizeHint() const override { return size(); }
    QSize minimumSizeHint() const override { return QSize(90, 45); }

    Q_INVOKABLE void StoreButtonPressed();

signals:
    void QuickNameSelected(QString Name);
    void RequestNewQuickName();

public slots:
    void QuickNamesChanged(eQuickNameType Type);
    void QuickNameEditSetText(QString Text);
    void CellReleased(QWidget* Cell);

private:
    void PopulateGridLayout();
    void UpdateCellNames();

    cStyledPanel* mPanel;
    QGridLayout* mGridLayout;
    cSwitchWidget* mStoreButton;
    QSignalMapper* mSignalMapper;
    cSwitchWidget* mSelectedCell = nullptr;
    QList<cSwitchWidget*> mCells;
    QSize mCellSize{80, 35};
    int mRows = 2;
    int mColumns = 8;
    eQuickNameType mType;
};
