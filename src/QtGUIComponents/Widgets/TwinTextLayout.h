#pragma once

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QLayout>

class cTextDisplay;
class QWidgetItem;

// Lays a value and its units side by side on one baseline; it only ever
// holds its two displays.
class cTwinTextLayout : public QLayout
{
    Q_OBJECT

public:
    explicit cTwinTextLayout(QWidget* parent = nullptr);
    ~cTwinTextLayout() override;

    void SetTextDisplays(cTextDisplay* Value, cTextDisplay* Units, cUIUtility::eAlignment Alignment);

    void addItem(QLayoutItem*) override {}
    int count() const override;
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& Rect) override;

    Q_INVOKABLE void FontSizeAdjusterChanged();

private:
    cTextDisplay* mValue = nullptr;
    cTextDisplay* mUnits = nullptr;
    QLayoutItem* mValueItem = nullptr;
    QLayoutItem* mUnitsItem = nullptr;
    cUIUtility::eAlignment mAlignment = cUIUtility::ALIGN_CENTRE;
};
