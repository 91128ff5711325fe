#include <GeomAdaptor_Curve.hxx>

#include <GeomAdaptor.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

GeomAdaptor_Curve::GeomAdaptor_Curve() : myType(GeomAbs_OtherCurve), myFirst(0.0), myLast(0.0) {}

GeomAdaptor_Curve::GeomAdaptor_Curve(const Handle(Geom_Curve)& theC)
    : myType(GeomAbs_OtherCurve), myFirst(0.0), myLast(0.0)
{
  Load(theC);
}

GeomAdaptor_Curve::GeomAdaptor_Curve(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
    : myType(GeomAbs_OtherCurve), myFirst(0.0), myLast(0.0)
{
  Load(theC, U1, U2);
}

void GeomAdaptor_Curve::Load(const Handle(Geom_Curve)& theC)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("");
  Load(theC, theC->FirstParameter(), theC->LastParameter());
}

void GeomAdaptor_Curve::Load(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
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
  for (Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(myBasis); !aT.IsNull();
       aT                           = Handle(Geom_TrimmedCurve)::DownCast(myBasis))
    myBasis = aT->BasisCurve();
  myBSpline.Nullify();
  const Handle(Standard_Type)& aType = myBasis->DynamicType();
  if (aType == STANDARD_TYPE(Geom_Line))
    myType = GeomAbs_Line;
  else if (aType == STANDARD_TYPE(Geom_Circle))
    myType = GeomAbs_Circle;
  else if (aType == STANDARD_TYPE(Geom_Ellipse))
    myType = GeomAbs_Ellipse;
  else if (aType == STANDARD_TYPE(Geom_Hyperbola))
    myType = GeomAbs_Hyperbola;
  else if (aType == STANDARD_TYPE(Geom_Parabola))
    myType = GeomAbs_Parabola;
  else if (aType == STANDARD_TYPE(Geom_BezierCurve))
    myType = GeomAbs_BezierCurve;
  else if (aType == STANDARD_TYPE(Geom_BSplineCurve))
  {
    myType    = GeomAbs_BSplineCurve;
    myBSpline = Handle(Geom_BSplineCurve)::DownCast(myBasis);
  }
  else
    myType = GeomAbs_OtherCurve;
}

Standard_Boolean GeomAdaptor_Curve::cacheReady(Standard_Real& U) const
{
  if (myType == GeomAbs_BSplineCurve)
  {
    if (myCache.Hit(U))
      return Standard_True;
    const Geom_BSplineCurve& aC = *myBSpline;
    return myCache.Locate(U, aC.Degree(), aC.Geom_BSplineCurve::IsPeriodic(), aC.KnotSequence(), aC.Poles(),
                          aC.Weights());
  }
  if (myType == GeomAbs_BezierCurve)
  {
    if (myCache.Hit(U))
      return Standard_True;
    const Geom_BezierCurve& aC = static_cast<const Geom_BezierCurve&>(*myBasis);
    return myCache.LocateBezier(aC.Poles(), aC.Weights());
  }
  return Standard_False;
}

void GeomAdaptor_Curve::D0(const Standard_Real U, gp_Pnt& P) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D0(u, P);
  else
    evaluated().D0(U, P);
}

void GeomAdaptor_Curve::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D1(u, P, V);
  else
    evaluated().D1(U, P, V);
}

void GeomAdaptor_Curve::D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D2(u, P, V1, V2);
  else
    evaluated().D2(U, P, V1, V2);
}

void GeomAdaptor_Curve::D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const
{
  Standard_Real u = U;
  if (cacheReady(u))
    myCache.D3(u, P, V1, V2, V3);
  else
    evaluated().D3(U, P, V1, V2, V3);
}

void GeomAdaptor_Curve::breaks(const Standard_Integer theOrder, std::vector<Standard_Real>& theBreaks) const
{
  theBreaks.clear();
  if (!myBSpline.IsNull())
  {
    GeomAdaptor::KnotBreaks(myBSpline->Knots(), myBSpline->Multiplicities(), myBSpline->Degree(),
                            myBSpline->IsPeriodic(), myFirst, myLast, theOrder, theBreaks);
    return;
  }
  Handle(Geom_OffsetCurve) anOffset = Handle(Geom_OffsetCurve)::DownCast(myBasis);
  if (!anOffset.IsNull())
  {
    // The offset needs one order more of its basis.
    const GeomAdaptor_Curve aBasis(anOffset->BasisCurve(), myFirst, myLast);
    aBasis.breaks(theOrder >= GeomAdaptor::OrderCN() ? GeomAdaptor::OrderCN() : theOrder + 1, theBreaks);
  }
}

GeomAbs_Shape GeomAdaptor_Curve::Continuity() const
{
  const Geom_Curve& aC = evaluated();
  if (!myBSpline.IsNull())
    return GeomAdaptor::KnotContinuity(myBSpline->Knots(), myBSpline->Multiplicities(), myBSpline->Degree(),
                                       myBSpline->IsPeriodic(), myFirst, myLast);
  Handle(Geom_OffsetCurve) anOffset = Handle(Geom_OffsetCurve)::DownCast(myBasis);
  if (!anOffset.IsNull())
  {
    const GeomAdaptor_Curve aBasis(anOffset->BasisCurve(), myFirst, myLast);
    const Standard_Integer  anOrder = GeomAdaptor::Order(aBasis.Continuity());
    if (anOrder >= GeomAdaptor::OrderCN())
      return GeomAbs_CN;
    return GeomAdaptor::Shape(std::max(0, anOrder - 1));
  }
  return aC.Continuity();
}

Standard_Integer GeomAdaptor_Curve::NbIntervals(const GeomAbs_Shape S) const
{
  evaluated();
  std::vector<Standard_Real> aBreaks;
  breaks(GeomAdaptor::Order(S), aBreaks);
  return static_cast<Standard_Integer>(aBreaks.size()) + 1;
}

void GeomAdaptor_Curve::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  evaluated();
  std::vector<Standard_Real> aBreaks;
  breaks(GeomAdaptor::Order(S), aBreaks);
  if (T.Length() < static_cast<Standard_Integer>(aBreaks.size()) + 2)
    Standard_OutOfRange::Raise("GeomAdaptor_Curve::Intervals: array too short");
  Standard_Integer i = T.Lower();
  T(i++)             = myFirst;
  for (const Standard_Real aB : aBreaks)
    T(i++) = aB;
  T(i) = myLast;
}

Handle(Adaptor3d_HCurve) GeomAdaptor_Curve::Trim(const Standard_Real First, const Standard_Real Last,
                                                  const Standard_Real) const
{
  evaluated();
  return new GeomAdaptor_HCurve(GeomAdaptor_Curve(myCurve, First, Last));
}

Standard_Boolean GeomAdaptor_Curve::IsClosed() const
{
  evaluated();
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Standard_False;
  return Value(myFirst).Distance(Value(myLast)) <= Precision::Confusion();
}

Standard_Boolean GeomAdaptor_Curve::IsPeriodic() const
{
  evaluated();
  return myCurve->IsPeriodic();
}

Standard_Real GeomAdaptor_Curve::Period() const
{
  evaluated();
  return myCurve->Period();
}

Standard_Real GeomAdaptor_Curve::Resolution(const Standard_Real R3d) const
{
  const Geom_Curve& aC = evaluated();
  switch (myType)
  {
    case GeomAbs_Line:
      return R3d;
    case GeomAbs_Circle: {
      const Standard_Real aR = static_cast<const Geom_Circle&>(aC).Radius();
      return aR > R3d / 2.0 ? 2.0 * std::asin(R3d / (2.0 * aR)) : 2.0 * M_PI;
    }
    case GeomAbs_Ellipse: {
      const Standard_Real aR = static_cast<const Geom_Ellipse&>(aC).MajorRadius();
      return aR > R3d / 2.0 ? R3d / aR : 2.0 * M_PI;
    }
    case GeomAbs_BezierCurve: {
      Standard_Real aRes = 0.0;
      static_cast<const Geom_BezierCurve&>(aC).Resolution(R3d, aRes);
      return aRes;
    }
    case GeomAbs_BSplineCurve: {
      Standard_Real aRes = 0.0;
      myBSpline->Resolution(R3d, aRes);
      return aRes;
    }
    default:
      break;
  }
  // Other kinds: the largest speed sampled over a finite range.
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Precision::Parametric(R3d);
  Standard_Real aMax = 0.0;
  for (Standard_Integer i = 0; i <= 32; ++i)
  {
    gp_Pnt aP;
    gp_Vec aV;
    aC.D1(myFirst + (myLast - myFirst) * i / 32.0, aP, aV);
    aMax = std::max(aMax, aV.Magnitude());
  }
  return aMax > 0.0 ? R3d / aMax : Precision::Parametric(R3d);
}

gp_Lin GeomAdaptor_Curve::Line() const
{
  if (myType != GeomAbs_Line)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Line");
  return static_cast<const Geom_Line&>(*myBasis).Lin();
}

gp_Circ GeomAdaptor_Curve::Circle() const
{
  if (myType != GeomAbs_Circle)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Circle");
  return static_cast<const Geom_Circle&>(*myBasis).Circ();
}

gp_Elips GeomAdaptor_Curve::Ellipse() const
{
  if (myType != GeomAbs_Ellipse)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Ellipse");
  return static_cast<const Geom_Ellipse&>(*myBasis).Elips();
}

gp_Hypr GeomAdaptor_Curve::Hyperbola() const
{
  if (myType != GeomAbs_Hyperbola)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Hyperbola");
  return static_cast<const Geom_Hyperbola&>(*myBasis).Hypr();
}

gp_Parab GeomAdaptor_Curve::Parabola() const
{
  if (myType != GeomAbs_Parabola)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Parabola");
  return static_cast<const Geom_Parabola&>(*myBasis).Parab();
}

Standard_Integer GeomAdaptor_Curve::Degree() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->Degree();
  if (myType == GeomAbs_BezierCurve)
    return static_cast<const Geom_BezierCurve&>(*myBasis).Degree();
  Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Degree");
}

Standard_Boolean GeomAdaptor_Curve::IsRational() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->IsRational();
  if (myType == GeomAbs_BezierCurve)
    return static_cast<const Geom_BezierCurve&>(*myBasis).IsRational();
  return Standard_False;
}

Standard_Integer GeomAdaptor_Curve::NbPoles() const
{
  if (myType == GeomAbs_BSplineCurve)
    return myBSpline->NbPoles();
  if (myType == GeomAbs_BezierCurve)
    return static_cast<const Geom_BezierCurve&>(*myBasis).NbPoles();
  Standard_NoSuchObject::Raise("GeomAdaptor_Curve::NbPoles");
}

Standard_Integer GeomAdaptor_Curve::NbKnots() const
{
  if (myType != GeomAbs_BSplineCurve)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::NbKnots");
  return myBSpline->NbKnots();
}

Handle(Geom_BezierCurve) GeomAdaptor_Curve::Bezier() const
{
  if (myType != GeomAbs_BezierCurve)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::Bezier");
  return Handle(Geom_BezierCurve)::DownCast(myBasis);
}

Handle(Geom_BSplineCurve) GeomAdaptor_Curve::BSpline() const
{
  if (myType != GeomAbs_BSplineCurve)
    Standard_NoSuchObject::Raise("GeomAdaptor_Curve::BSpline");
  return myBSpline;
}
