/*
 * Projects 3D curves onto surfaces, giving either a curve in the surface's parameter plane or a
 * curve in space. The shorter Curve2d overloads fill in parameter ranges, surface bounds or a
 * default tolerance and end in the longest one, which does the work. Project and ProjectOnPlane
 * give the 3D results. Except for the fit on a surface that is not a plane, the projection's kind
 * is turned into a Geom object by one template, and a trimmed source gives a trimmed result. A
 * null handle means that no curve was obtained, so callers have to test for it.
 */
#include <GeomProjLib.hxx>

#include <Approx_CurveOnSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ProjLib_CompProjectedCurve.hxx>
#include <ProjLib_ProjectOnPlane.hxx>
#include <ProjLib_ProjectedCurve.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Names the classes makeCurve creates in the parameter plane; Curves3d must offer the same names
// for space, since the template uses both alike.
struct Curves2d
{
  typedef Handle(Geom2d_Curve) Result;
  typedef Geom2d_Line          Line;
  typedef Geom2d_Circle        Circle;
  typedef Geom2d_Ellipse       Ellipse;
  typedef Geom2d_Hyperbola     Hyperbola;
  typedef Geom2d_Parabola      Parabola;
};

struct Curves3d
{
  typedef Handle(Geom_Curve) Result;
  typedef Geom_Line          Line;
  typedef Geom_Circle        Circle;
  typedef Geom_Ellipse       Ellipse;
  typedef Geom_Hyperbola     Hyperbola;
  typedef Geom_Parabola      Parabola;
};

// A new curve of the projection's kind (its own Bezier or B-spline curve);
// null for another kind.
template <class Curves, class Projection>
typename Curves::Result makeCurve(const Projection& theP)
{
  // The analytic kinds give a gp value that is wrapped in a new object, whereas Bezier and
  // B-spline projections already hand out a handle.
  switch (theP.GetType())
  {
    case GeomAbs_Line:
      return new typename Curves::Line(theP.Line());
    case GeomAbs_Circle:
      return new typename Curves::Circle(theP.Circle());
    case GeomAbs_Ellipse:
      return new typename Curves::Ellipse(theP.Ellipse());
    case GeomAbs_Hyperbola:
      return new typename Curves::Hyperbola(theP.Hyperbola());
    case GeomAbs_Parabola:
      return new typename Curves::Parabola(theP.Parabola());
    case GeomAbs_BezierCurve:
      return theP.Bezier();
    case GeomAbs_BSplineCurve:
      return theP.BSpline();
    default:
      return typename Curves::Result();
  }
}

// The 3D result of a projection on a plane, trimmed to [theFirst, theLast]
// when the source was trimmed.
Handle(Geom_Curve) planeResult(const ProjLib_ProjectOnPlane& theP, const Handle(Geom_Curve)& theC,
                               const Standard_Real theFirst, const Standard_Real theLast)
{
  Handle(Geom_Curve) aResult = makeCurve<Curves3d>(theP);
  // The null test comes first because a trimmed curve needs a basis curve. The bounds must belong
  // to the parametrization of the projected curve: Project can pass those of the source because it
  // asks to keep the parametrization, while ProjectOnPlane passes those of the projection.
  if (!aResult.IsNull() && theC->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
    aResult = new Geom_TrimmedCurve(aResult, theFirst, theLast);
  return aResult;
}
} // namespace

// Tolerance goes in as the requested precision and comes out as the one reached. C and S must not
// be null.
Handle(Geom2d_Curve) GeomProjLib::Curve2d(const Handle(Geom_Curve)& C, const Standard_Real First,
                                          const Standard_Real Last, const Handle(Geom_Surface)& S,
                                          const Standard_Real UFirst, const Standard_Real ULast,
                                          const Standard_Real VFirst, const Standard_Real VLast,
                                          Standard_Real& Tolerance)
{
  // A request of 0 or a negative one is raised to the parametric confusion before the projection
  // uses it.
  Tolerance = std::max(Precision::PConfusion(), Tolerance);
  const Handle(GeomAdaptor_HCurve)   aHC = new GeomAdaptor_HCurve(C, First, Last);
  const Handle(GeomAdaptor_HSurface) aHS = new GeomAdaptor_HSurface(S, UFirst, ULast, VFirst, VLast);
  const ProjLib_ProjectedCurve       aProj(aHS, aHC, Tolerance);

  const GeomAbs_CurveType aType = aProj.GetType();
  // Relies on the order of GeomAbs_CurveType, where the offset and other curves follow the
  // B-spline. On this exit Tolerance holds the raised request, not a reached value.
  if (aType > GeomAbs_BSplineCurve)
    return Handle(Geom2d_Curve)();
  Handle(Geom2d_Curve) aResult = makeCurve<Curves2d>(aProj);
  // A fit may report an error below the parametric confusion.
  const Standard_Real aReached = std::max(Precision::PConfusion(), aProj.GetTolerance());
  // Past the test on the kind, a null result can only be a null Bezier or B-spline handle, as the
  // other kinds create an object.
  if (aResult.IsNull())
  {
    Tolerance = aReached;
    return aResult;
  }
  // The trim uses C's own range, not First and Last.
  if (C->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
  {
    Standard_Real aU1 = C->FirstParameter(), aU2 = C->LastParameter();
    // A trimmed curve raises an error for bounds outside a non-periodic basis, so the range is cut
    // to the result's: [0, 10] on a result covering [2, 8] becomes [2, 8]. A periodic result
    // accepts bounds beyond one period, and cutting them would lose part of an arc that crosses
    // the origin.
    if (!aResult->IsPeriodic())
    {
      aU1 = std::max(aU1, aResult->FirstParameter());
      aU2 = std::min(aU2, aResult->LastParameter());
    }
    aResult = new Geom2d_TrimmedCurve(aResult, aU1, aU2);
  }
  Tolerance = aReached;
  return aResult;
}

Handle(Geom2d_Curve) GeomProjLib::Curve2d(const Handle(Geom_Curve)& C, const Standard_Real First,
                                          const Standard_Real Last, const Handle(Geom_Surface)& S,
                                          Standard_Real& Tolerance)
{
  Standard_Real aU1, aU2, aV1, aV2;
  // Takes the natural bounds of the surface, which are infinite for a plane.
  S->Bounds(aU1, aU2, aV1, aV2);
  return Curve2d(C, First, Last, S, aU1, aU2, aV1, aV2, Tolerance);
}

Handle(Geom2d_Curve) GeomProjLib::Curve2d(const Handle(Geom_Curve)& C, const Standard_Real First,
                                          const Standard_Real Last, const Handle(Geom_Surface)& S)
{
  // The reached tolerance ends in this local; a caller who needs it has to use an overload with a
  // Tolerance argument.
  Standard_Real aTol = Precision::PConfusion();
  return Curve2d(C, First, Last, S, aTol);
}

Handle(Geom2d_Curve) GeomProjLib::Curve2d(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S)
{
  Standard_Real aTol = Precision::PConfusion();
  return Curve2d(C, C->FirstParameter(), C->LastParameter(), S, aTol);
}

Handle(Geom2d_Curve) GeomProjLib::Curve2d(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S,
                                          const Standard_Real UFirst, const Standard_Real ULast,
                                          const Standard_Real VFirst, const Standard_Real VLast)
{
  Standard_Real aTol = Precision::PConfusion();
  return Curve2d(C, C->FirstParameter(), C->LastParameter(), S, UFirst, ULast, VFirst, VLast, aTol);
}

Handle(Geom2d_Curve) GeomProjLib::Curve2d(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S,
                                          const Standard_Real UFirst, const Standard_Real ULast,
                                          const Standard_Real VFirst, const Standard_Real VLast,
                                          Standard_Real& Tolerance)
{
  return Curve2d(C, C->FirstParameter(), C->LastParameter(), S, UFirst, ULast, VFirst, VLast, Tolerance);
}

Handle(Geom_Curve) GeomProjLib::Project(const Handle(Geom_Curve)& C, const Handle(Geom_Surface)& S)
{
  const Handle(GeomAdaptor_HCurve)   aHC = new GeomAdaptor_HCurve(C);
  const Handle(GeomAdaptor_HSurface) aHS = new GeomAdaptor_HSurface(S);
  // The adaptor's type is tested and not the class of S, so a trimmed plane is handled as a plane
  // too.
  if (aHS->GetType() == GeomAbs_Plane)
  {
    ProjLib_ProjectOnPlane aProj(aHS->Plane().Position());
    // Keeping the parametrization makes the source's parameters valid on the result, which the
    // trim in the next statement needs.
    aProj.Load(aHC, Precision::Parametric(Precision::Approximation()), Standard_True);
    return planeResult(aProj, C, C->FirstParameter(), C->LastParameter());
  }

  const Standard_Real              aTol  = 1.e-4;
  // About 2.15e-3, so the tolerance in the parameter plane is looser than the 1e-4 asked of the
  // fit in space.
  const Standard_Real              aTolU = std::pow(aTol, 2.0 / 3.0);
  const ProjLib_CompProjectedCurve aComp(aHS, aHC, aTolU, aTolU, -1.0);
  // A curve with no orthogonal projection on the surface has no image.
  if (aComp.NbCurves() < 1)
    return Handle(Geom_Curve)();
  Standard_Real aF, aL;
  // The projection may fall into several pieces; the result covers the first one.
  aComp.Bounds(1, aF, aL);
  const Handle(Adaptor2d_HCurve2d) aC2d = aComp.Trim(aF, aL, aTolU);
  // The trimmed piece lies in the parameter plane, and the fit maps it through the surface. It
  // asks for C2 continuity with degree at most 14 and at most 16 segments, and builds the 3D curve
  // alone.
  const Approx_CurveOnSurface      anApprox(aC2d, aHS, aF, aL, aTol, GeomAbs_C2, 14, 16, Standard_True,
                                            Standard_False);
  if (anApprox.IsDone() && anApprox.HasResult())
    return anApprox.Curve3d();
  return Handle(Geom_Curve)();
}

Handle(Geom_Curve) GeomProjLib::ProjectOnPlane(const Handle(Geom_Curve)& C, const Handle(Geom_Plane)& Plane,
                                               const gp_Dir& Dir, const Standard_Boolean KeepParametrization)
{
  const Handle(GeomAdaptor_HCurve) aHC = new GeomAdaptor_HCurve(C);
  ProjLib_ProjectOnPlane           aProj(Plane->Position(), Dir);
  aProj.Load(aHC, Precision::Approximation(), KeepParametrization);
  // The bounds are read from the projection after Load, because without KeepParametrization they
  // can differ from those of C.
  return planeResult(aProj, C, aProj.FirstParameter(), aProj.LastParameter());
}
