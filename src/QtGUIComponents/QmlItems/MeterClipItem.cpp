#include "QtGUIComponents/QmlItems/MeterClipItem.h"

#include "TVNet/Core/Trace.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QVector2D>
#include <algorithm>
#include <cmath>

namespace
{
constexpr float PI = 3.1415927f;
// The corners' arcs stray at most this far from the true circle.
constexpr float MAX_SAGITTA = 0.2f;
// How far the soft edge reaches outwards.
constexpr float FRINGE_WIDTH = 0.75f;

QSGGeometry::ColoredPoint2D Point(float x, float y, const QColor& color, int alpha)
{
    QSGGeometry::ColoredPoint2D point;
    point.set(x, y, uchar(color.red()), uchar(color.green()), uchar(color.blue()), uchar(alpha));
    return point;
}

QVector2D Position(const QSGGeometry::ColoredPoint2D& point)
{
    return QVector2D(point.x, point.y);
}

// The vertex pushed outwards on the bisector of its two edges, fully transparent.
QSGGeometry::ColoredPoint2D GetAntialiasPoint(const QSGGeometry::ColoredPoint2D& vertex,
                                              const QSGGeometry::ColoredPoint2D& previous,
                                              const QSGGeometry::ColoredPoint2D& next)
{
    const QVector2D v = Position(vertex);
    const QVector2D direction =
        ((v - Position(previous)).normalized() + (v - Position(next)).normalized()).normalized();
    QSGGeometry::ColoredPoint2D point = vertex;
    point.x = v.x() + FRINGE_WIDTH * direction.x();
    point.y = v.y() + FRINGE_WIDTH * direction.y();
    point.a = 0;
    return point;
}
} // namespace

cMeterClipItem::cMeterClipItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::widthChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &QQuickItem::heightChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::radiusChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::invertYChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::clipHeightChanged, this, &cMeterClipItem::SetGeometryDirty);
    connect(this, &cMeterClipItem::colorChanged, this, &cMeterClipItem::SetGeometryDirty);
}

void cMeterClipItem::SetRadius(float radius)
{
    radius = std::max(radius, 0.0f);
    if (radius != mRadius)
    {
        mRadius = radius;
        emit radiusChanged();
    }
}

void cMeterClipItem::SetInvertY(bool invertY)
{
    if (invertY != mInvertY)
    {
        mInvertY = invertY;
        emit invertYChanged();
    }
}

void cMeterClipItem::SetClipHeight(float clipHeight)
{
    if (clipHeight != mClipHeight)
    {
        mClipHeight = clipHeight;
        emit clipHeightChanged();
    }
}

void cMeterClipItem::SetColor(const QColor& color)
{
    if (color != mColor)
    {
        mColor = color;
        emit colorChanged();
        update();
    }
}

void cMeterClipItem::SetGeometryDirty()
{
    mGeometryDirty = true;
    update();
}

QSGNode* cMeterClipItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (oldNode != nullptr && oldNode->type() != QSGNode::GeometryNodeType)
    {
        TRACE_ERROR("Could not get geometry node");
        return oldNode;
    }
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (node == nullptr)
    {
        mGeometryDirty = true;
        node = new QSGGeometryNode;
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 3, 0, QSGGeometry::UnsignedShortType);
        geometry->setLineWidth(1.0f);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    if (mGeometryDirty)
    {
        RecalculateGeometry(node->geometry());
        node->markDirty(QSGNode::DirtyGeometry);
    }
    return node;
}

void cMeterClipItem::RecalculateGeometry(QSGGeometry* geometry)
{
    const tVertices vertices =
        CalculateVertices(float(width()), float(height()), mRadius, mClipHeight, mInvertY, mColor);
    geometry->allocate(vertices.size());
    std::copy(vertices.cbegin(), vertices.cend(), geometry->vertexDataAsColoredPoint2D());
    mGeometryDirty = false;
}

cMeterClipItem::tVertices cMeterClipItem::CalculateVertices(float width, float height, float radius, float clipHeight,
                                                            bool invertY, const QColor& color)
{
    tVertices vertices;
    const float w = width;
    const float h = height;
    if (w <= 0.0f || h <= 0.0f)
    {
        return vertices;
    }
    const int alpha = color.alpha();
    if (radius <= 0.0f)
    {
        const float top = invertY ? h - clipHeight : 0.0f;
        const float bottom = invertY ? h : clipHeight;
        vertices << Point(0, top, color, alpha) << Point(w, top, color, alpha) << Point(0, bottom, color, alpha)
                 << Point(w, bottom, color, alpha);
        return vertices;
    }

    const float r = std::min(std::min(radius, w / 2.0f), h / 2.0f);
    // A corner too small for the sagitta gets one segment rather than NaN.
    const float theta = std::acos(std::max(-1.0f, 1.0f - MAX_SAGITTA / r));
    const int n = int(std::ceil(PI / (4.0f * theta)));
    const int bodyCount = 4 * n + 4;
    vertices.resize(12 * n + 18);

    for (int i = 0; i <= n; ++i)
    {
        const float angle = float(i) * PI / float(2 * n);
        const float d = r - r * std::cos(angle);
        const float x = r - r * std::sin(angle);
        const float topY = invertY ? std::max(d, h - clipHeight) : std::min(d, clipHeight);
        const float bottomY = invertY ? std::max(h - d, h - clipHeight) : std::min(h - d, clipHeight);
        vertices[2 * i] = Point(x, topY, color, alpha);
        vertices[2 * i + 1] = Point(w - x, topY, color, alpha);
        vertices[4 * n + 2 - 2 * i] = Point(x, bottomY, color, alpha);
        vertices[4 * n + 3 - 2 * i] = Point(w - x, bottomY, color, alpha);
    }

    // Degenerate triangles carry the strip from the body's end to the fringe.
    vertices[bodyCount] = vertices[bodyCount - 1];
    vertices[bodyCount + 1] = vertices[bodyCount - 1];
    vertices[bodyCount + 2] = vertices[1];
    vertices[bodyCount + 3] = vertices[1];

    // The outline runs down the right side and back up the left.
    QVector<int> outline;
    for (int index = 1; index < bodyCount; index += 2)
    {
        outline << index;
    }
    for (int index = bodyCount - 2; index >= 0; index -= 2)
    {
        outline << index;
    }
    int next = bodyCount + 4;
    const int count = outline.size();
    for (int k = 0; k < count; ++k)
    {
        const auto vertex = vertices[outline[k]];
        const auto previous = vertices[outline[(k + count - 1) % count]];
        const auto following = vertices[outline[(k + 1) % count]];
        vertices[next++] = vertex;
        vertices[next++] = GetAntialiasPoint(vertex, previous, following);
    }
    vertices[next] = vertices[bodyCount + 4];
    vertices[next + 1] = vertices[bodyCount + 5];
    return vertices;
}
