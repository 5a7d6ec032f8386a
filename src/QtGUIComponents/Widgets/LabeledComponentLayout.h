#pragma once

#include <QLayout>

enum eLabelAlignment
{
    LABEL_ABOVE = 0,
    LABEL_BELOW = 1
};

// Places a label above or below one component widget.
class cLabeledComponentLayout : public QLayout
{
    Q_OBJECT

public:
    cLabeledComponentLayout(int Spacing, eLabelAlignment Alignment, QWidget* parent = nullptr);
    ~cLabeledComponentLayout() override;

    void SetLabel(QWidget* Label);
    void SetComponent(QWidget* Component);

    void addItem(QLayoutItem* Item) override;
    int count() const override;
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& Rect) override;

private:
    eLabelAlignment mAlignment;
    QLayoutItem* mLabel = nullptr;
    QLayoutItem* mComponent = nullptr;
};
