// Curves made by the conversion of intersection lines: polygons through a
// point range of a walking line, B-splines read from a fitted multi-curve
// (passed through the end-tangent check), and parameter curves moved into
// the U period of their surface.
#ifndef GeomInt_IntSS_Curves_HeaderFile
#define GeomInt_IntSS_Curves_HeaderFile

#include <AppParCurves_MultiBSpCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>
#include <IntPatch_WLine.hxx>
#include <gp_Pln.hxx>

class GeomInt_IntSS_Curves
{
public:
  DEFINE_STANDARD_ALLOC

  // Degree-1 B-spline through the 3D points theI1..theI2 (knots 0, 1, ...);
  // null for fewer than two points.
  Standard_EXPORT static Handle(Geom_BSplineCurve) WLinePolygon3d(const Handle(IntPatch_WLine)& theWL,
                                                                  const Standard_Integer theI1,
                                                                  const Standard_Integer theI2);

  // The same through the parameters on surface 1 (theOnFirst) or 2.
  Standard_EXPORT static Handle(Geom2d_BSplineCurve) WLinePolygon2d(const Handle(IntPatch_WLine)& theWL,
                                                                    const Standard_Integer theI1,
                                                                    const Standard_Integer theI2,
                                                                    const Standard_Boolean theOnFirst);

  // Curve theIndex of theMC as a B-spline, after the end-tangent check
  // with the given tolerances.
  Standard_EXPORT static Handle(Geom_BSplineCurve) Curve3d(const AppParCurves_MultiBSpCurve& theMC,
                                                           const Standard_Integer theIndex,
                                                           const Standard_Real theTol, const Standard_Real theAngTol);
  Standard_EXPORT static Handle(Geom2d_BSplineCurve) Curve2d(const AppParCurves_MultiBSpCurve& theMC,
                                                             const Standard_Integer theIndex,
                                                             const Standard_Real theTol,
                                                             const Standard_Real theAngTol);

  // The 3D B-spline whose poles are the points of thePln at the poles of
  // the 2D curve theIndex of theMC, after the check.
  Standard_EXPORT static Handle(Geom_BSplineCurve) CurveOnPlane(const AppParCurves_MultiBSpCurve& theMC,
                                                                const Standard_Integer theIndex, const gp_Pln& thePln,
                                                                const Standard_Real theTol,
                                                                const Standard_Real theAngTol);

  // Translates theC2d by whole U periods of theS so that its point near
  // the middle of its range lies in the U range of theS; nothing for a null
  // curve or a surface that is not U-periodic.
  Standard_EXPORT static void ShiftPCurveIntoUPeriod(const Handle(Geom_Surface)& theS,
                                                     const Handle(Geom2d_Curve)&  theC2d);
};

#endif
