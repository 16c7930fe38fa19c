/*
 * geom.h --
 *
 *	Geometry the item types share for hit tests, boxes, wide lines and
 *	smooth curves.  None of it keeps state or allocates: every output
 *	array is the caller's.
 *
 *	A point is two doubles x, y; a point list 2n doubles.  A rectangle
 *	(and an oval's box) is x1, y1, x2, y2 with x1 <= x2, y1 <= y2.  An
 *	area test answers -1 when the shape lies wholly outside the
 *	rectangle, 0 when it overlaps the rectangle's boundary and 1 when it
 *	lies wholly inside; comparisons with the rectangle's sides are
 *	inclusive.  A closed list ends with its first point again; polygon
 *	lists are always closed.  Cap and join styles are the X11 values.
 */
#ifndef ZEL_EXT_CANVAS_GEOM_H
#define ZEL_EXT_CANVAS_GEOM_H

#include "item.h"

double GeomSegmentDistance(const double *end1, const double *end2, const double *point);
int GeomSegmentAreaTest(const double *end1, const double *end2, const double *rect);
int GeomThickLineAreaTest(const double *points, int numPoints, double width, int capStyle,
                          int joinStyle, const double *rect);
/* 0.0 inside the polygon, else the distance to its nearest edge; the
 * count includes the repeated first point. */
double GeomPolygonDistance(const double *points, int numPoints, const double *point);
int GeomPolygonAreaTest(const double *points, int numPoints, const double *rect);
double GeomOvalDistance(const double *oval, double width, int filled, const double *point);
int GeomOvalAreaTest(const double *oval, const double *rect);
/* Widens the item's box to hold the point. */
void GeomBboxAddPoint(Zel_CanvasItem *itemPtr, const double *point);

/* A cubic Bezier curve of four control points (8 values), as `steps`
 * points after the first control point. */
void GeomBezierDrawablePoints(ZelCanvas *canvas, const double *control, int steps,
                              XPoint *xPoints);
void GeomBezierDoublePoints(const double *control, int steps, double *points);
/* The point list as a smooth curve of `steps` points per piece, into
 * either array or both (NULL: not written); answers the count, at most
 * 1 + numPoints * steps. */
int GeomSmoothPoints(ZelCanvas *canvas, const double *points, int numPoints, int steps,
                     XPoint *xPoints, double *dblPoints);
/* The same curve as PostScript path text appended to the result; it
 * lives with the PostScript output. */
void GeomSmoothPostscript(Mox_Interp *interp, ZelCanvas *canvas, const double *points,
                          int numPoints);

/* The corners of a mitered joint at p2, of width `width`: 1, or 0 when
 * the joint is too sharp to miter (the caller bevels it). */
int GeomMiterJoinPoints(const double *p1, const double *p2, const double *p3, double width,
                        double *m1, double *m2);
/* The corners of the line p1-p2's end at p2, projected by half the width
 * along the line when asked. */
void GeomCapPoints(const double *p1, const double *p2, double width, int project, double *m1,
                   double *m2);

#endif /* ZEL_EXT_CANVAS_GEOM_H */
