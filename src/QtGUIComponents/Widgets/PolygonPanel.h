#pragma once

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

// A panel of any polygonal shape, filled with a grey gradient and outlined.
class cPolygonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cPolygonPanel(QWidget* parent = nullptr);

    // The widget takes the polygon's bounding size and shape.
    void SetPolygon(const QPolygon& Polygon);
    // Kept for the forms that set it; it does not change the drawing.
    void SetBorderRadius(unsigned Radius);
    const QPixmap& GetPixmap() const { return mPixmap; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void RebuildPixmap();

    QPolygon mPolygon;
    unsigned mBorderRadius = 0;
    bool mDirty = true;
    QPixmap mPixmap;
};
