#pragma once

#include <QColor>
#include <QQuickItem>
#include <QSGGeometry>
#include <QVector>

// The dark cover over a QML bar meter above its level: one rounded rectangle,
// clipped at a height, drawn as a single triangle strip with a soft edge.
class cMeterClipItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float radius READ GetRadius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool invertY READ GetInvertY WRITE SetInvertY NOTIFY invertYChanged)
    Q_PROPERTY(float clipHeight READ GetClipHeight WRITE SetClipHeight NOTIFY clipHeightChanged)
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor NOTIFY colorChanged)

public:
    using tVertices = QVector<QSGGeometry::ColoredPoint2D>;

    explicit cMeterClipItem(QQuickItem* parent = nullptr);

    float GetRadius() const { return mRadius; }
    bool GetInvertY() const { return mInvertY; }
    float GetClipHeight() const { return mClipHeight; }
    QColor GetColor() const { return mColor; }
    void SetRadius(float radius);
    void SetInvertY(bool invertY);
    void SetClipHeight(float clipHeight);
    void SetColor(const QColor& color);

    Q_INVOKABLE void SetGeometryDirty();

    // The strip for an item of the size: without invertY the cover spans from
    // the top down to clipHeight, with it from height - clipHeight to the bottom.
    static tVertices CalculateVertices(float width, float height, float radius, float clipHeight, bool invertY,
                                       const QColor& color);

signals:
    void radiusChanged();
    void invertYChanged();
    void clipHeightChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void RecalculateGeometry(QSGGeometry* geometry);

    float mRadius = 0.0f;
    bool mInvertY = false;
    float mClipHeight = 0.0f;
    QColor mColor = QColor(Qt::white);
    // Set on the GUI thread, read by the render pass while the GUI thread waits.
    bool mGeometryDirty = true;
};
