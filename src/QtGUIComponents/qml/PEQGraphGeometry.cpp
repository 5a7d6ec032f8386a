#include "QtGUIComponents/qml/PEQGraphGeometry.h"

#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cmath>

namespace
{
QPointF Normalised(const QPointF& vector)
{
    const double length = std::sqrt(vector.x() * vector.x() + vector.y() * vector.y());
    return length > 0.0 ? vector / length : QPointF();
}

// The unit normal (-dy, dx) of the segment, turned over for the lower half.
QPointF SegmentNormal(const QPointF& from, const QPointF& to, double sign)
{
    const QPointF direction = to - from;
    return Normalised(QPointF(-direction.y(), direction.x())) * sign;
}
} // namespace

QColor cPEQGraphGeometry::Premultiplied(const QColor& colour)
{
    const double alpha = colour.alpha() / 255.0;
    return QColor(int(alpha * colour.red()), int(alpha * colour.green()), int(alpha * colour.blue()), colour.alpha());
}

cPEQGraphGeometry::tVertex cPEQGraphGeometry::Vertex(float x, float y, const QColor& premultiplied)
{
    tVertex vertex;
    vertex.set(x, y, uchar(premultiplied.red()), uchar(premultiplied.green()), uchar(premultiplied.blue()),
               uchar(premultiplied.alpha()));
    return vertex;
}

void cPEQGraphGeometry::Join(tStrip& strip, const tVertex& first)
{
    if (!strip.isEmpty())
    {
        const tVertex last = strip.last();
        strip.append(last);
        strip.append(first);
    }
}

void cPEQGraphGeometry::DrawLineHalf(tStrip& strip, const QVector<QPointF>& points, const QColor& colour, bool upper,
                                     float width)
{
    const int count = points.size();
    if (count < 2)
    {
        return;
    }
    const QColor centre = Premultiplied(colour);
    const QColor edge(0, 0, 0, 0);
    Join(strip, Vertex(float(points[0].x()), float(points[0].y()), centre));
    const double sign = upper ? 1.0 : -1.0;
    const double half = width / 2.0;
    QPointF previousNormal = SegmentNormal(points[0], points[1], sign);
    for (int i = 0; i + 1 < count; ++i)
    {
        const QPointF normal = SegmentNormal(points[i], points[i + 1], sign);
        // The edge of a joint lies on the bisector of its two segments' normals.
        const QPointF offset = Normalised(previousNormal + normal) * half;
        strip.append(Vertex(float(points[i].x()), float(points[i].y()), centre));
        strip.append(Vertex(float(points[i].x() + offset.x()), float(points[i].y() + offset.y()), edge));
        previousNormal = normal;
    }
    const QPointF& lastPoint = points[count - 1];
    strip.append(Vertex(float(lastPoint.x()), float(lastPoint.y()), centre));
    strip.append(Vertex(float(lastPoint.x() + previousNormal.x() * half),
                        float(lastPoint.y() + previousNormal.y() * half), edge));
}

void cPEQGraphGeometry::DrawFill(tStrip& strip, float baseline, const QVector<QPointF>& points, const QColor& colour)
{
    const QColor fill = Premultiplied(colour);
    const int count = points.size();
    if (count < 2)
    {
        return;
    }
    Join(strip, Vertex(float(points[0].x()), float(points[0].y()), fill));
    for (int i = 0; i < count; ++i)
    {
        const float x = float(points[i].x());
        const float y = float(points[i].y());
        strip.append(Vertex(x, y, fill));
        strip.append(Vertex(x, baseline, fill));
        if (i + 1 < count)
        {
            const float nextX = float(points[i + 1].x());
            const float nextY = float(points[i + 1].y());
            // A span never reaches across the baseline: the crossing, twice,
            // ends one side's triangles and starts the other's.
            if ((y < baseline && baseline < nextY) || (y > baseline && baseline > nextY))
            {
                const float crossing = x + (nextX - x) * (baseline - y) / (nextY - y);
                strip.append(Vertex(crossing, baseline, fill));
                strip.append(Vertex(crossing, baseline, fill));
            }
        }
    }
}

QVector<QPointF> cPEQGraphGeometry::RingPoints(const QPointF& centre, float radius)
{
    QVector<QPointF> ring;
    for (float angle = 0.0f; angle < 6.2831854f; angle += 0.1745329277777778f)
    {
        ring.append(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    if (!ring.isEmpty())
    {
        ring.append(ring.first());
    }
    return ring;
}

void cPEQGraphGeometry::DrawDisc(tStrip& strip, const QPointF& centre, const QVector<QPointF>& ring,
                                 const QColor& colour)
{
    const QColor fill = Premultiplied(colour);
    const tVertex middle = Vertex(float(centre.x()), float(centre.y()), fill);
    Join(strip, middle);
    strip.append(middle);
    for (int k = 0; k < ring.size(); ++k)
    {
        const tVertex point = Vertex(float(ring[k].x()), float(ring[k].y()), fill);
        strip.append(point);
        if (k % 2 == 1)
        {
            strip.append(point);
            strip.append(middle);
        }
    }
}

bool cPEQGraphGeometry::IsOutside(const sClipLine& line, const tVertex& vertex)
{
    return (vertex.x - line.mPointX) * line.mDirectionY - (vertex.y - line.mPointY) * line.mDirectionX > 0.0f;
}

int cPEQGraphGeometry::GetClipCode(const sClipLine& line, const tVertex& a, const tVertex& b, const tVertex& c)
{
    return (IsOutside(line, a) ? 1 : 0) | (IsOutside(line, b) ? 2 : 0) | (IsOutside(line, c) ? 4 : 0);
}

bool cPEQGraphGeometry::GetLineLineSegmentIntersection(const sClipLine& line, const tVertex& a, const tVertex& b,
                                                       tVertex& intersection)
{
    const float edgeX = b.x - a.x;
    const float edgeY = b.y - a.y;
    const float denominator = edgeX * line.mDirectionY - edgeY * line.mDirectionX;
    if (denominator == 0.0f)
    {
        return false;
    }
    const float t = ((line.mPointX - a.x) * line.mDirectionY - (line.mPointY - a.y) * line.mDirectionX) / denominator;
    if (!(t >= 0.0f && t <= 1.0f))
    {
        return false;
    }
    const auto blend = [t](uchar from, uchar to) { return uchar(int(to * t + from * (1.0f - t))); };
    intersection.set(a.x + edgeX * t, a.y + edgeY * t, blend(a.r, b.r), blend(a.g, b.g), blend(a.b, b.b),
                     blend(a.a, b.a));
    return true;
}

cPEQGraphGeometry::tVertex cPEQGraphGeometry::Intersection(const sClipLine& line, const tVertex& a, const tVertex& b)
{
    tVertex intersection;
    if (GetLineLineSegmentIntersection(line, a, b, intersection))
    {
        return intersection;
    }
    TRACE_ERROR("Problem getting intersection");
    return IsOutside(line, a) ? b : a;
}

cPEQGraphGeometry::tStrip cPEQGraphGeometry::ClipTriangleStrip(const tStrip& strip, const sClipLine& line)
{
    const int count = strip.size();
    // A strip wholly inside comes out as it went in, window by window.
    if (count <= 2 ||
        std::none_of(strip.begin(), strip.end(), [&line](const tVertex& vertex) { return IsOutside(line, vertex); }))
    {
        return strip;
    }
    tStrip clipped;
    clipped.reserve(count + count / 4);
    for (int i = 0; i + 2 < count; ++i)
    {
        const tVertex& w0 = strip[i];
        const tVertex& w1 = strip[i + 1];
        const tVertex& w2 = strip[i + 2];
        const bool last = i + 3 == count;
        switch (GetClipCode(line, w0, w1, w2))
        {
        case 0:
            clipped << w0;
            if (last)
            {
                clipped << w1 << w2;
            }
            break;
        case 1:
            clipped << Intersection(line, w0, w1) << w1 << Intersection(line, w0, w2);
            if (last)
            {
                clipped << w1 << w2;
            }
            break;
        case 2:
            clipped << w0 << Intersection(line, w0, w1) << w2;
            if (last)
            {
                clipped << Intersection(line, w1, w2) << w2;
            }
            break;
        case 3:
        {
            const tVertex i02 = Intersection(line, w0, w2);
            clipped << i02 << i02;
            if (last)
            {
                clipped << Intersection(line, w1, w2) << w2;
            }
            break;
        }
        case 4:
            clipped << w0 << w1 << Intersection(line, w0, w2);
            if (last)
            {
                clipped << w1 << Intersection(line, w1, w2);
            }
            break;
        case 5:
            clipped << Intersection(line, w0, w1);
            if (last)
            {
                clipped << w1 << Intersection(line, w1, w2);
            }
            break;
        case 6:
        {
            const tVertex i02 = Intersection(line, w0, w2);
            clipped << w0 << Intersection(line, w0, w1) << i02 << i02;
            break;
        }
        default:
            break;
        }
    }
    return clipped;
}
