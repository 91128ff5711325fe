// Translation of a curve of space, restricted to [U1, U2], into one new
// IGES curve entity: B-spline curve (126), circular arc (100), conic arc
// (104), line (110) or offset curve (130).  Conics are written in their own
// frame and placed by a transformation matrix (124) unless that frame is
// the absolute one.  Nothing is added to the model and nothing is
// reported: a null curve, or a kind no overload handles, gives a null
// handle.
//
// Bounds: the B-spline, hyperbola, parabola, line and offset translations
// replace infinite bounds by -/+ Precision::Infinite().  A B-spline is
// written over the part of [U1, U2] inside its range (bounds within
// Precision::PConfusion() of an end snap to it) and cut when the range is
// smaller; a periodic one is shifted so that U1 falls in its first period,
// and a range that then runs past the seam is cut from the periodic curve
// and written non-periodic, whole.  Otherwise a periodic B-spline keeps its
// periodic flag with the knots and poles of its non-periodic form.
//
// A full ellipse (U2 - U1 = 2 pi) becomes a B-spline approximation that
// runs from U1 to U1 + 2 pi with the ellipse's own parameter.  A hyperbola
// whose end points are not finite gives a null handle.  An offset curve
// becomes a B-spline, or with "write.iges.offset.mode" other than 0 and a
// planar basis an offset curve entity on its basis.
//
// Failures of the geometry kernel pass to the caller, except while cutting
// a B-spline (the uncut curve is written) and while converting a non-planar
// offset curve in the mode above (the offset entity is written).
#ifndef GeomToIGES_GeomCurve_HeaderFile
#define GeomToIGES_GeomCurve_HeaderFile

#include <GeomToIGES_GeomEntity.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESData_IGESEntity.hxx>

class GeomToIGES_GeomCurve : public GeomToIGES_GeomEntity
{
public:
  DEFINE_STANDARD_ALLOC

  GeomToIGES_GeomCurve() = default;
  explicit GeomToIGES_GeomCurve(const GeomToIGES_GeomEntity& theGE) : GeomToIGES_GeomEntity(theGE) {}

  // By kind: bounded, conic, offset, line.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Curve)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  // B-spline, Bezier, trimmed.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_BoundedCurve)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_BSplineCurve)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  // The Bezier segment [U1, U2] as a B-spline running from 0 to 1.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_BezierCurve)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  // The basis curve over [U1, U2]; the trimming parameters are not used.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_TrimmedCurve)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  // Circle, ellipse, hyperbola, parabola.
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Conic)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Circle)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Ellipse)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Hyperbola)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Parabola)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_Line)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);
  Standard_EXPORT Handle(IGESData_IGESEntity) TransferCurve(const Handle(Geom_OffsetCurve)& theStart,
                                                            const Standard_Real theUdeb, const Standard_Real theUfin);

  // The circle theCurve runs along over [theU1, theU2] when it is a rational
  // B-spline of degree 2 whose spans there all lie on one circle within
  // theTolerance, turning one way round it and once at most: the circle's
  // X axis points at the curve's point of theU1, and theSweep is the angle
  // from there to the point of theU2 (2 pi for a curve closed on itself).
  // Null for any other curve.  Written over [0, theSweep], such a circle
  // is the same geometry as the B-spline with another parametrisation.
  Standard_EXPORT static Handle(Geom_Circle) CircleOf(const Handle(Geom_BSplineCurve)& theCurve,
                                                      const Standard_Real theU1, const Standard_Real theU2,
                                                      const Standard_Real theTolerance, Standard_Real& theSweep);
};

#endif
