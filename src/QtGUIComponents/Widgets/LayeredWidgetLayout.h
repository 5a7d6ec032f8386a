#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <array>

// One widget of a layer.
struct sLayeredWidgetDetail
{
    QWidget* mWidget = nullptr;
    // Relative to the layout's parent widget, or to the backdrop of a blocking widget.
    QRect mGeometry;
    int mLayer = 0;
    bool mBlocking = false;
};
Q_DECLARE_METATYPE(sLayeredWidgetDetail)

// Stacks widgets in numbered layers over one area: a higher layer lies above
// a lower one, and within a layer a later addition above an earlier one. A
// blocking widget sits on a translucent backdrop over the whole area that
// swallows touches meant for the widgets below and asks it to close.
class cLayeredWidgetLayout : public QLayout
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_LAYERS = 18;

    cLayeredWidgetLayout(QRect Area, QWidget* parent);
    // Stacks on Host without becoming its layout, for a widget that lays out
    // its own children; the caller owns the layout.
    cLayeredWidgetLayout(QRect Area, QWidget* Host, bool Install);
    ~cLayeredWidgetLayout() override;

    // The layer must be 0 to 17; callers keep to this.
    void AddToLayer(sLayeredWidgetDetail Detail);
    // The widget is hidden, not deleted.
    void RemoveFromLayer(QWidget* Widget);
    void SetBaseWidget(QWidget* Widget);
    void ValidateStack();
    bool Contains(const QWidget* Widget) const;

    void addItem(QLayoutItem*) override {}
    int count() const override;
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override { return mArea.size(); }
    QSize minimumSize() const override { return mArea.size(); }

private:
    static constexpr int BACKDROP_ALPHA = 170;

    QWidget* mHost;
    QRect mArea;
    std::array<QList<QLayoutItem*>, NUMBER_OF_LAYERS> mLayerItems;
    std::array<QList<QWidget*>, NUMBER_OF_LAYERS> mLayerWidgets;
};
