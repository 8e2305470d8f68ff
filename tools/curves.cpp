/*
 * Builds painter paths from point lists: the curve functions turn each stretch between
 * neighbouring points into one cubic Bézier, while the polygon joins its points with straight
 * lines.
 */
#include "tools/curves.h"

#include <QPolygonF>
#include <QVector>

namespace tools {

QPainterPath closedCurve(std::initializer_list<QPointF> points)
{
    const QVector<QPointF> p(points);
    const int n = int(p.size());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Needs at least one point, as p[0] is read unconditionally.
    path.moveTo(p[0]);
    for (int i = 0; i < n; ++i) {
        // Adding n keeps the index from going negative: with four points and i = 0, the outer
        // neighbours are p[3] and p[2].
        const QPointF &p0 = p[(i + n - 1) % n];
        const QPointF &p1 = p[i];
        const QPointF &p2 = p[(i + 1) % n];
        const QPointF &p3 = p[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath openCurve(std::initializer_list<QPointF> points)
{
    const QVector<QPointF> p(points);
    const int n = int(p.size());
    QPainterPath path;
    path.moveTo(p[0]);
    // The end points act as their own outer neighbours.
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF &p0 = p[qMax(i - 1, 0)];
        const QPointF &p1 = p[i];
        const QPointF &p2 = p[i + 1];
        const QPointF &p3 = p[qMin(i + 2, n - 1)];
        // For just (0,0) and (6,0) the control points are (1,0) and (5,0), a straight line.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

} // namespace tools
