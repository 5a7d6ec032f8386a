#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>
#include <QVector>

// The pieces a PEQ graph draws with, all appended to one triangle strip of
// coloured vertices: feathered line halves, fills down to a baseline, handle
// rings and discs, and clipping of the whole strip against a line.
// Primitives are joined by repeating the strip's last vertex and the new
// primitive's first, which gives degenerate triangles that draw nothing.
class cPEQGraphGeometry
{
public:
    using tVertex = QSGGeometry::ColoredPoint2D;
    using tStrip = QVector<tVertex>;

    // A line through the point in the direction; the outside is where
    // (v - point) x direction is positive.
    struct sClipLine
    {
        float mPointX;
        float mPointY;
        float mDirectionX;
        float mDirectionY;
    };

    static tVertex Vertex(float x, float y, const QColor& premultiplied);
    static QColor Premultiplied(const QColor& colour);

    // Half of a line: full colour on the points, fading to transparent at half
    // the width on one side (upper: along the normal (-dy, dx) of each segment).
    static void DrawLineHalf(tStrip& strip, const QVector<QPointF>& points, const QColor& colour, bool upper,
                             float width);
    // The area between the points and a horizontal baseline.
    static void DrawFill(tStrip& strip, float baseline, const QVector<QPointF>& points, const QColor& colour);
    // A closed ring of points around the centre, the first repeated at the end.
    static QVector<QPointF> RingPoints(const QPointF& centre, float radius);
    // A disc of wedges from the centre to consecutive ring points.
    static void DrawDisc(tStrip& strip, const QPointF& centre, const QVector<QPointF>& ring, const QColor& colour);

    // The inside parts of every triangle of the strip.
    static tStrip ClipTriangleStrip(const tStrip& strip, const sClipLine& line);
    static bool IsOutside(const sClipLine& line, const tVertex& vertex);
    // Bit 0 for a outside, bit 1 for b, bit 2 for c.
    static int GetClipCode(const sClipLine& line, const tVertex& a, const tVertex& b, const tVertex& c);
    // Where the edge a -> b meets the line, colours blended; false when it does not.
    static bool GetLineLineSegmentIntersection(const sClipLine& line, const tVertex& a, const tVertex& b,
                                               tVertex& intersection);

private:
    static void Join(tStrip& strip, const tVertex& first);
    // The intersection, or the inside end of the edge when none can be computed.
    static tVertex Intersection(const sClipLine& line, const tVertex& a, const tVertex& b);
};
