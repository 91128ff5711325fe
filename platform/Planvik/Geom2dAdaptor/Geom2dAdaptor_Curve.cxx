#include <Geom2dAdaptor_Curve.hxx>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Orders of continuity; geometric continuity counts as the parametric one.
constexpr Standard_Integer THE_ORDER_CN = 1000;

Standard_Integer order(const GeomAbs_Shape S)
{
  switch (S)
  {
    case GeomAbs_NonC0:
    case GeomAbs_C0:
      return 0;
    case GeomAbs_G1:
    case GeomAbs_C1:
      return 1;
    case GeomAbs_G2:
    case GeomAbs_C2:
      return 2;
    case GeomAbs_C3:
      return 3;
    default:
      return THE_ORDER_CN;
  }
}

GeomAbs_Shape shape(const Standard_Integer theOrder)
{
  switch (theOrder)
  {
    case 0:
      return GeomAbs_C0;
    case 1:
      return GeomAbs_C1;
    case 2:
      return GeomAbs_C2;
    default:
      return theOrder >= THE_ORDER_CN ? GeomAbs_CN : GeomAbs_C3;
  }
}
} // namespace

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve() : myType(GeomAbs_OtherCurve), myFirst(0.0), myLast(0.0) {}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC)
    : myType(GeomAbs_OtherCurve), myFirst(0.0), myLast(0.0)
{
  Load(theC);
}

Geom2dAdaptor_Curve::Geom2dAdaptor_Curve(const Handle(Geom2d_Curve)& theC, const Standard_Real U1,
                                         const Standard_Real U2)
    : myType(GeomAbs_OtherCurve), myFirst(0.0), myLast(0.0)
{
  Load(theC, U1, U2);
}

void Geom2dAdaptor_Curve::Load(const Handle(Geom2d_Curve)& theC)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("");
  Load(theC, theC->FirstParameter(), theC->LastParameter());
}

void Geom2dAdaptor_Curve::Load(const Handle(Geom2d_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("");
  if (U1 > U2)
    Standard_ConstructionError::Raise("");
  myCurve = theC;
  myFirst = U1;
  myLast  = U2;
  myBasis = theC;
  myCache.Clear();
  for (Handle(Geom2d_TrimmedCurve) aT = Handle(Geom2d_TrimmedCurve)::DownCast(myBasis); !aT.IsNull();
       aT                             = Handle(Geom2d_TrimmedCurve)::DownCast(myBasis))
    myBasis = aT->BasisCurve();
  myBSpline.Nullify();
  const Handle(Standard_Type)& aType = myBasis->DynamicType();
  if (aType == STANDARD_TYPE(Geom2d_Line))
    myType = GeomAbs_Line;
  else if (aType == STANDARD_TYPE(Geom2d_Circle))
    myType = GeomAbs_Circle;
  else if (aType == STANDARD_TYPE(Geom2d_Ellipse))
    myType = GeomAbs_Ellipse;
  else if (aType == STANDARD_TYPE(Geom2d_Hyperbola))
    myType = GeomAbs_Hyperbola;
  else if (aType == STANDARD_TYPE(Geom2d_Parabola))
    myType = GeomAbs_Parabola;
  else if (aType == STANDARD_TYPE(Geom2d_BezierCurve))
    myType = GeomAbs_BezierCurve;
  else if (aType == STANDARD_TYPE(Geom2d_BSplineCurve))
  {
    myType    = GeomAbs_BSplineCurve;
    myBSpline = Handle(Geom2d_BSplineCurve)::DownCast(myBasis);
  }
  else
    myType = GeomAbs_OtherCurve;
}

const Geom2d_Curve& Geom2dAdaptor_Curve::evaluated() const
{
  if (myBasis.IsNull())
    Standard_NullObject::Raise("Geom2dAdaptor_Curve: no curve");
  return *myBasis;
}

Standard_Real Geom2dAdaptor_Curve::FirstParameter() const
{
  return myFirst;
}

Standard_Real Geom2dAdaptor_Curve::LastParameter() const
{
  return myLast;
}

void Geom2dAdaptor_Curve::breaks(const Standard_Integer theOrder, std::vector<Standard_Real>& theBreaks) const
{
  theBreaks.clear();
  const Standard_Real aTol = Precision::PConfusion();
  if (!myBSpline.IsNull())
  {
    const Geom2d_BSplineCurve&     aBS  = *myBSpline;
    const TColStd_Array1OfReal&    aK   = aBS.Knots();
    const TColStd_Array1OfInteger& aM   = aBS.Multiplicities();
    const Standard_Integer         aDeg = aBS.Degree();
    const Standard_Boolean         isPeriodic = aBS.IsPeriodic();
    const Standard_Integer         aLast      = isPeriodic ? aK.Upper() - 1 : aK.Upper();
    const Standard_Real            aPeriod    = isPeriodic ? aBS.Period() : 0.0;
    for (Standard_Integer i = aK.Lower(); i <= aLast; ++i)
    {
      if (theOrder < THE_ORDER_CN && aDeg - aM(i) >= theOrder)
        continue;
      if (!isPeriodic)
      {
        if (aK(i) > myFirst + aTol && aK(i) < myLast - aTol)
          theBreaks.push_back(aK(i));
        continue;
      }
      const Standard_Real aJ1 = std::ceil((myFirst - aK(i)) / aPeriod);
      const Standard_Real aJ2 = std::floor((myLast - aK(i)) / aPeriod);
      for (Standard_Real j = aJ1; j <= aJ2; j += 1.0)
      {
        const Standard_Real t = aK(i) + j * aPeriod;
        if (t > myFirst + aTol && t < myLast - aTol)
          theBreaks.push_back(t);
      }
    }
    std::sort(theBreaks.begin(), theBreaks.end());
    return;
  }
  Handle(Geom2d_OffsetCurve) anOffset = Handle(Geom2d_OffsetCurve)::DownCast(myBasis);
  if (!anOffset.IsNull())
  {
    // The offset needs one order more of its basis.
    const Geom2dAdaptor_Curve aBasis(anOffset->BasisCurve(), myFirst, myLast);
    aBasis.breaks(theOrder >= THE_ORDER_CN ? THE_ORDER_CN : theOrder + 1, theBreaks);
  }
}

GeomAbs_Shape Geom2dAdaptor_Curve::Continuity() const
{
  const Geom2d_Curve& aC = evaluated();
  if (myBSpline.IsNull())
    return aC.Continuity();
  // The lowest continuity at the knots inside the range.
  for (Standard_Integer anOrder = 0; anOrder <= 3; ++anOrder)
  {
    std::vector<Standard_Real> aBreaks;
    breaks(anOrder + 1, aBreaks);
    if (!aBreaks.empty())
      return shape(anOrder);
  }
  std::vector<Standard_Real> aBreaks;
  breaks(THE_ORDER_CN, aBreaks);
  return aBreaks.empty() ? GeomAbs_CN : GeomAbs_C3;
}

Standard_Integer Geom2dAdaptor_Curve::NbIntervals(const GeomAbs_Shape S) const
{
  evaluated();
  std::vector<Standard_Real> aBreaks;
  breaks(order(S), aBreaks);
  return static_cast<Standard_Integer>(aBreaks.size()) + 1;
}

void Geom2dAdaptor_Curve::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  evaluated();
  std::vector<Standard_Real> aBreaks;
  breaks(order(S), aBreaks);
  Standard_Integer i = T.Lower();
  T(i++)             = myFirst;
  for (const Standard_Real aB : aBreaks)
    T(i++) = aB;
  T(i) = myLast;
}

Handle(Adaptor2d_HCurve2d) Geom2dAdaptor_Curve::Trim(const Standard_Real First, const Standard_Real Last,
                                                      const Standard_Real) const
{
  evaluated();
  return new Geom2dAdaptor_HCurve(Geom2dAdaptor_Curve(myCurve, First, Last));
}

Standard_Boolean Geom2dAdaptor_Curve::IsClosed() const
{
  evaluated();
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Standard_False;
  return Value(myFirst).Distance(Value(myLast)) <= Precision::Confusion();
}

Standard_Boolean Geom2dAdaptor_Curve::IsPeriodic() const
{
  evaluated();
  return myCurve->IsPeriodic();
}

Standard_Real Geom2dAdaptor_Curve::Period() const
{
  evaluated();
  return myCurve->Period();
}

Standard_Boolean Geom2dAdaptor_Curve::cacheReady(Standard_Real& U) const
{
  if (myType == GeomAbs_BSplineCurve)
  {
    if (myCache.Hit(U))
      return Standard_True;
    const Geom2d_BSplineCurve& aC = *myBSpline;
    return myCache.Locate(U, aC.Degree(), aC.Geom2d_BSplineCurve::IsPeriodic(), aC.KnotSequence(), aC.Poles(),
                          aC.WeightsArray());
  }
  if (myType == GeomAbs_BezierCurve)
  {
    if (myCache.Hit(U))
      return Standard_True;
    const Geom2d_BezierCurve& aC = static_cast<const Geom2d_BezierCurve&>(*myBasis);
    return myCache.LocateBezier(aC.Poles(), aC.WeightsArray());
  }
  return Standard_False;
}

gp_Pnt2d Geom2dAdaptor_Curve::Value(const Standard_Real U) const
{
  gp_Pnt2d aP;
  D0(U, aP);
  return aP;
}

void Geom2dAdaptor_Curve::D0(const Standard_Real U, gp_Pnt2d& P) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D0(u, P);
  else
    evaluated().D0(U, P);
}

void Geom2dAdaptor_Curve::D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D1(u, P, V);
  else
    evaluated().D1(U, P, V);
}

void Geom2dAdaptor_Curve::D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D2(u, P, V1, V2);
  else
    evaluated().D2(U, P, V1, V2);
}

void Geom2dAdaptor_Curve::D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2, gp_Vec2d& V3) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D3(u, P, V1, V2, V3);
  else
    evaluated().D3(U, P, V1, V2, V3);
}

gp_Vec2d Geom2dAdaptor_Curve::DN(const Standard_Real U, const Standard_Integer N) const
{
  return evaluated().DN(U, N);
}

Standard_Real Geom2dAdaptor_Curve::Resolution(const Standard_Real R2d) const
{
  const Geom2d_Curve& aC = evaluated();
  switch (myType)
  {
    case GeomAbs_Line:
      return R2d;
    case GeomAbs_Circle: {
      const Standard_Real aR = static_cast<const Geom2d_Circle&>(aC).Radius();
      return aR > R2d / 2.0 ? 2.0 * std::asin(R2d / (2.0 * aR)) : 2.0 * M_PI;
    }
    case GeomAbs_Ellipse: {
      const Standard_Real aR = static_cast<const Geom2d_Ellipse&>(aC).MajorRadius();
      return aR > R2d / 2.0 ? R2d / aR : 2.0 * M_PI;
    }
    case GeomAbs_BezierCurve: {
      Standard_Real aRes = 0.0;
      static_cast<const Geom2d_BezierCurve&>(aC).Resolution(R2d, aRes);
      return aRes;
    }
    case GeomAbs_BSplineCurve: {
      Standard_Real aRes = 0.0;
      myBSpline->Resolution(R2d, aRes);
      return aRes;
    }
    default:
      break;
  }
  // Other kinds: the largest speed sampled over a finite range.
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Precision::Parametric(R2d);
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 0; i <= 32; ++i)
  {
    gp_Pnt2d aP;
    gp_Vec2d aV;
    aC.D1(myFirst + (myLast - myFirst) * i / 32.0, aP, aV);
    aMax = std::max(aMax, aV.Magnitude());
  }
  return aMax > 0.0 ? R2d / aMax : Precision::Parametric(R2d);
}

GeomAbs_CurveType Geom2dAdaptor_Curve::GetType() const
{
  return myType;
}

gp_Lin2d Geom2dAdaptor_Curve::Line() const
{
  if (myType != GeomAbs_Line)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Line");
  return Handle(Geom2d_Line)::DownCast(myBasis)->Lin2d();
}

gp_Circ2d Geom2dAdaptor_Curve::Circle() const
{
  if (myType != GeomAbs_Circle)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Circle");
  return Handle(Geom2d_Circle)::DownCast(myBasis)->Circ2d();
}

gp_Elips2d Geom2dAdaptor_Curve::Ellipse() const
{
  if (myType != GeomAbs_Ellipse)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Ellipse");
  return Handle(Geom2d_Ellipse)::DownCast(myBasis)->Elips2d();
}

gp_Hypr2d Geom2dAdaptor_Curve::Hyperbola() const
{
  if (myType != GeomAbs_Hyperbola)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Hyperbola");
  return Handle(Geom2d_Hyperbola)::DownCast(myBasis)->Hypr2d();
}

gp_Parab2d Geom2dAdaptor_Curve::Parabola() const
{
  if (myType != GeomAbs_Parabola)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Parabola");
  return Handle(Geom2d_Parabola)::DownCast(myBasis)->Parab2d();
}

Standard_Integer Geom2dAdaptor_Curve::Degree() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->Degree();
  if (myType == GeomAbs_BezierCurve)
    return Handle(Geom2d_BezierCurve)::DownCast(myBasis)->Degree();
  Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Degree");
}

Standard_Boolean Geom2dAdaptor_Curve::IsRational() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->IsRational();
  if (myType == GeomAbs_BezierCurve)
    return Handle(Geom2d_BezierCurve)::DownCast(myBasis)->IsRational();
  return Standard_False;
}

Standard_Integer Geom2dAdaptor_Curve::NbPoles() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->NbPoles();
  if (myType == GeomAbs_BezierCurve)
    return Handle(Geom2d_BezierCurve)::DownCast(myBasis)->NbPoles();
  Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::NbPoles");
}

Standard_Integer Geom2dAdaptor_Curve::NbKnots() const
{
  if (myType != GeomAbs_BSplineCurve)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::NbKnots");
  return myBSpline->NbKnots();
}

Standard_Integer Geom2dAdaptor_Curve::NbSamples() const
{
  switch (myType)
  {
    case GeomAbs_Line:
      return 2;
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola:
      return 15;
    case GeomAbs_BezierCurve:
      return 3 + NbPoles();
    case GeomAbs_BSplineCurve:
      return std::min(50, std::max(15, NbKnots() * Degree()));
    default:
      return 20;
  }
}

Handle(Geom2d_BezierCurve) Geom2dAdaptor_Curve::Bezier() const
{
  if (myType != GeomAbs_BezierCurve)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::Bezier");
  return Handle(Geom2d_BezierCurve)::DownCast(myBasis);
}

Handle(Geom2d_BSplineCurve) Geom2dAdaptor_Curve::BSpline() const
{
  if (myType != GeomAbs_BSplineCurve)
    Standard_NoSuchObject::Raise("Geom2dAdaptor_Curve::BSpline");
  return myBSpline;
}
