/*
 * Finds the parameters of a point on a curve or surface and refuses a point that lies too far
 * away. After a null test, the limit becomes a squared threshold, and the exact class of the
 * object selects either a closed formula or a search among extrema. The 3D and 2D curve entry
 * points share one template, fed by a struct of type names and helpers for each dimension. Lines,
 * circles and planes are tested for distance before their parameters are computed; the other
 * conics and the quadrics are inverted first and tested afterwards. No state is kept between
 * calls.
 */
#include <GeomLib_Tool.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPC2d.hxx>
#include <Extrema_ExtPS.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Upper limit on the caller's distance: even with MaxDist = 1, a point 0.01 away is refused.
const Standard_Real THE_MAX_DIST = 1.0e-4;

// The square of min(MaxDist, 1e-4); a negative limit accepts exact points
// only (its square would accept points beyond 1e-4).
Standard_Real acceptedSquareDistance(const Standard_Real theMaxDist)
{
  // A limit of 1e-3 is cut to 1e-4 and gives 1e-8, 1e-5 gives 1e-10, and -1 gives 0. The callers
  // compare squared distances with this value, so it must not be mixed with plain distances.
  const Standard_Real m = std::max(0.0, std::min(theMaxDist, THE_MAX_DIST));
  return m * m;
}

// The 3D and 2D curve classes of one dispatch.
struct Curve3dKinds
{
  using Curve = Geom_Curve;
  using Pnt   = gp_Pnt;
  using Line = Geom_Line;
  using Circle = Geom_Circle;
  using Ellipse = Geom_Ellipse;
  using Parabola = Geom_Parabola;
  using Hyperbola = Geom_Hyperbola;
  using BSpline = Geom_BSplineCurve;
  using Bezier = Geom_BezierCurve;
  using Trimmed = Geom_TrimmedCurve;
  using Offset = Geom_OffsetCurve;
  using Adaptor = GeomAdaptor_Curve;
  using ExtPC = Extrema_ExtPC;
  // These overloads hide the accessor names that differ between the dimensions, such as Lin and
  // Lin2d, so that the shared templates can use one name.
  static gp_Lin      Elementary(const Geom_Line& C) { return C.Lin(); }
  static gp_Elips    Elementary(const Geom_Ellipse& C) { return C.Elips(); }
  static gp_Parab    Elementary(const Geom_Parabola& C) { return C.Parab(); }
  static gp_Hypr     Elementary(const Geom_Hyperbola& C) { return C.Hypr(); }
  static gp_Circ     Elementary(const Geom_Circle& C) { return C.Circ(); }
  // (sqrt(x^2 + y^2) - r)^2 + z^2 in the circle's frame.
  static Standard_Real CircleSquareDistance(const gp_Circ& C, const gp_Pnt& P)
  {
    // The in-plane and axial errors are added as squares: with radius 5, the local point (3, 4, 2)
    // has r = 0 and z = 2, so the result is 4. A point on the axis needs no special case, because
    // no angle is computed here.
    const gp_Vec        d(C.Location(), P);
    const Standard_Real x = d.Dot(gp_Vec(C.XAxis().Direction())), y = d.Dot(gp_Vec(C.YAxis().Direction()));
    const Standard_Real z = d.Dot(gp_Vec(C.Axis().Direction()));
    const Standard_Real r = std::sqrt(x * x + y * y) - C.Radius();
    return r * r + z * z;
  }
};

// The member names must match those of the 3D struct, because curveParameter reaches both through
// its parameter K; a name added to one is needed in the other as soon as the template uses it.
struct Curve2dKinds
{
  using Curve = Geom2d_Curve;
  using Pnt   = gp_Pnt2d;
  using Line = Geom2d_Line;
  using Circle = Geom2d_Circle;
  using Ellipse = Geom2d_Ellipse;
  using Parabola = Geom2d_Parabola;
  using Hyperbola = Geom2d_Hyperbola;
  using BSpline = Geom2d_BSplineCurve;
  using Bezier = Geom2d_BezierCurve;
  using Trimmed = Geom2d_TrimmedCurve;
  using Offset = Geom2d_OffsetCurve;
  using Adaptor = Geom2dAdaptor_Curve;
  using ExtPC = Extrema_ExtPC2d;
  static gp_Lin2d      Elementary(const Geom2d_Line& C) { return C.Lin2d(); }
  static gp_Elips2d    Elementary(const Geom2d_Ellipse& C) { return C.Elips2d(); }
  static gp_Parab2d    Elementary(const Geom2d_Parabola& C) { return C.Parab2d(); }
  static gp_Hypr2d     Elementary(const Geom2d_Hyperbola& C) { return C.Hypr2d(); }
  static gp_Circ2d     Elementary(const Geom2d_Circle& C) { return C.Circ2d(); }
  // (r - |P - C|)^2.
  static Standard_Real CircleSquareDistance(const gp_Circ2d& C, const gp_Pnt2d& P)
  {
    // The sign of r vanishes in the square, so with radius 5 a point 3 or 7 away from the centre
    // gives 4 in both cases.
    const Standard_Real r = C.Radius() - P.Distance(C.Location());
    return r * r;
  }
};

template <class T>
Standard_Boolean isExactly(const Handle(Standard_Transient)& theObj)
{
  // Descriptors are compared for identity, so an object of a class derived from T does not match.
  // The handle is dereferenced and must not be null.
  return theObj->DynamicType() == T::get_type_descriptor();
}

// A conic other than a circle: its parameter of the point, then the
// distance to the curve's point there.
template <class K, class Conic>
Standard_Boolean conicParameter(const Standard_Handle<typename K::Curve>& theC, const typename K::Pnt& theP,
                                const Standard_Real theT, Standard_Real& theU)
{
  // The downcast relies on the caller having matched the exact class already. The parameter is
  // written before the test, so theU changes even for a refused point.
  theU = ElCLib::Parameter(K::Elementary(*Standard_Handle<Conic>::DownCast(theC)), theP);
  // The distance to one point of the curve is never less than the distance to the curve itself, so
  // this test can be stricter than the true distance but not looser.
  return theP.SquareDistance(theC->Value(theU)) <= theT;
}

// The nearest of the extrema of a point and a curve or a surface, scanning
// 1..NbExt and keeping the first of equal minima; 0 when there is none.
template <class Ext>
Standard_Integer nearestExtremum(const Ext& theExt, const Standard_Real theT)
{
  // A failed search and an empty one both give 0, which cannot be mistaken for an extremum because
  // their indices start at 1.
  if (!theExt.IsDone() || theExt.NbExt() == 0)
    return 0;
  // If no extremum beats this start value, aMin stays far above theT, which is at most 1e-8, and
  // the final test returns 0. The strict comparison below is what keeps the first of equal minima.
  Standard_Real    aMin  = 1.0e100;
  Standard_Integer aBest = 0;
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
    if (theExt.SquareDistance(i) < aMin)
    {
      aMin  = theExt.SquareDistance(i);
      aBest = i;
    }
  return aMin <= theT ? aBest : 0;
}

// Shared body of both curve overloads, with K as Curve3dKinds or Curve2dKinds. The branches
// exclude one another since they compare exact classes, so their order does not affect the result.
template <class K>
Standard_Boolean curveParameter(const Standard_Handle<typename K::Curve>& theC, const typename K::Pnt& theP,
                                const Standard_Real theMaxDist, Standard_Real& theU)
{
  if (theC.IsNull())
    return Standard_False;
  // Set before the dispatch, so that the branches that return false without computing a parameter
  // leave a defined value.
  theU                  = 0.0;
  const Standard_Real T = acceptedSquareDistance(theMaxDist);
  if (isExactly<typename K::Line>(theC))
  {
    const auto aL = K::Elementary(*Standard_Handle<typename K::Line>::DownCast(theC));
    // Testing first keeps theU at 0 for a refused point. The comparison is strict, so a point
    // exactly at the limit is accepted, as with the <= tests of the other branches.
    if (aL.SquareDistance(theP) > T)
      return Standard_False;
    theU = ElCLib::Parameter(aL, theP);
    return Standard_True;
  }
  if (isExactly<typename K::Circle>(theC))
  {
    const auto aC = K::Elementary(*Standard_Handle<typename K::Circle>::DownCast(theC));
    if (K::CircleSquareDistance(aC, theP) > T)
      return Standard_False;
    theU = ElCLib::Parameter(aC, theP);
    return Standard_True;
  }
  if (isExactly<typename K::Ellipse>(theC))
    return conicParameter<K, typename K::Ellipse>(theC, theP, T, theU);
  if (isExactly<typename K::Parabola>(theC))
    return conicParameter<K, typename K::Parabola>(theC, theP, T, theU);
  if (isExactly<typename K::Hyperbola>(theC))
    return conicParameter<K, typename K::Hyperbola>(theC, theP, T, theU);
  // These classes are inverted by a search instead of a formula. A trimmed line or circle comes
  // here as well, because its own class is the trimmed one and not that of its basis curve.
  if (isExactly<typename K::BSpline>(theC) || isExactly<typename K::Bezier>(theC)
      || isExactly<typename K::Trimmed>(theC) || isExactly<typename K::Offset>(theC))
  {
    // The adaptor is a named local declared before the extrema object built on it, so it is
    // destroyed after it.
    const typename K::Adaptor aA(theC);
    const typename K::ExtPC   aExt(theP, aA, 1.0e-10);
    const Standard_Integer    i = nearestExtremum(aExt, T);
    if (i == 0)
      return Standard_False;
    // Point may be asked only for a valid index, hence the test for 0 above.
    theU = aExt.Point(i).Parameter();
    return Standard_True;
  }
  return Standard_False;
}

// Overloads that give quadricParameters one name for the four accessors; another elementary
// surface needs its own overload here and a branch in Parameters.
gp_Cylinder elementary(const Geom_CylindricalSurface& S) { return S.Cylinder(); }
gp_Cone     elementary(const Geom_ConicalSurface& S) { return S.Cone(); }
gp_Sphere   elementary(const Geom_SphericalSurface& S) { return S.Sphere(); }
gp_Torus    elementary(const Geom_ToroidalSurface& S) { return S.Torus(); }

// An elementary surface: its parameters of the point, then the distance to
// the surface's point there.
template <class S>
Standard_Boolean quadricParameters(const Handle(Geom_Surface)& theS, const gp_Pnt& theP, const Standard_Real theT,
                                   Standard_Real& theU, Standard_Real& theV)
{
  const Standard_Handle<S> aS = Standard_Handle<S>::DownCast(theS);
  ElSLib::Parameters(elementary(*aS), theP, theU, theV);
  // Evaluating the surface again avoids a distance formula for each class. For a sphere of radius
  // 5 and a point 7 from its centre, the surface point is 2 away, and 4 is far above the
  // threshold.
  return theP.SquareDistance(theS->Value(theU, theV)) <= theT;
}
} // namespace

Standard_Boolean GeomLib_Tool::Parameter(const Handle(Geom_Curve)& Curve, const gp_Pnt& Point,
                                         const Standard_Real MaxDist, Standard_Real& U)
{
  return curveParameter<Curve3dKinds>(Curve, Point, MaxDist, U);
}

Standard_Boolean GeomLib_Tool::Parameter(const Handle(Geom2d_Curve)& Curve, const gp_Pnt2d& Point,
                                         const Standard_Real MaxDist, Standard_Real& U)
{
  return curveParameter<Curve2dKinds>(Curve, Point, MaxDist, U);
}

Standard_Boolean GeomLib_Tool::Parameters(const Handle(Geom_Surface)& Surface, const gp_Pnt& Point,
                                          const Standard_Real MaxDist, Standard_Real& U, Standard_Real& V)
{
  if (Surface.IsNull())
    return Standard_False;
  // Done after the null test, which is why a null surface leaves both out-arguments as they were.
  U = V                 = 0.0;
  const Standard_Real T = acceptedSquareDistance(MaxDist);
  if (isExactly<Geom_Plane>(Surface))
  {
    const gp_Pln aPl = Handle(Geom_Plane)::DownCast(Surface)->Pln();
    // As for lines, the distance is tested before U and V are written.
    if (aPl.SquareDistance(Point) > T)
      return Standard_False;
    ElSLib::Parameters(aPl, Point, U, V);
    return Standard_True;
  }
  if (isExactly<Geom_CylindricalSurface>(Surface))
    return quadricParameters<Geom_CylindricalSurface>(Surface, Point, T, U, V);
  if (isExactly<Geom_ConicalSurface>(Surface))
    return quadricParameters<Geom_ConicalSurface>(Surface, Point, T, U, V);
  if (isExactly<Geom_SphericalSurface>(Surface))
    return quadricParameters<Geom_SphericalSurface>(Surface, Point, T, U, V);
  if (isExactly<Geom_ToroidalSurface>(Surface))
    return quadricParameters<Geom_ToroidalSurface>(Surface, Point, T, U, V);
  if (isExactly<Geom_BSplineSurface>(Surface) || isExactly<Geom_BezierSurface>(Surface)
      || isExactly<Geom_RectangularTrimmedSurface>(Surface) || isExactly<Geom_OffsetSurface>(Surface)
      || isExactly<Geom_SurfaceOfLinearExtrusion>(Surface) || isExactly<Geom_SurfaceOfRevolution>(Surface))
  {
    const GeomAdaptor_Surface aA(Surface);
    // The two 1.0e-9 values are the tolerances in U and V. Extrema that are not the nearest do no
    // harm, because nearestExtremum keeps the smallest distance and then applies the limit.
    const Extrema_ExtPS       aExt(Point, aA, 1.0e-9, 1.0e-9, Extrema_SeekBoth, Extrema_SampleGrid);
    const Standard_Integer    i = nearestExtremum(aExt, T);
    if (i == 0)
      return Standard_False;
    aExt.Point(i).Parameter(U, V);
    return Standard_True;
  }
  // Reached by a surface of another class, including one derived from a listed class.
  return Standard_False;
}
