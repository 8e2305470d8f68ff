#pragma once

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

namespace tools {

// Path helpers for the drawings that are made of smooth outlines.

// A closed smooth curve through `points` (Catmull-Rom, as cubic Béziers),
// filled by the winding rule.
QPainterPath closedCurve(std::initializer_list<QPointF> points);

// An open smooth curve through `points`, from the first to the last.
QPainterPath openCurve(std::initializer_list<QPointF> points);

// A closed polygon through `points`, filled by the winding rule.
QPainterPath polygon(std::initializer_list<QPointF> points);

} // namespace tools
