#include <ShapeFix_CurveBend.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Precision.hxx>
#include <gp.hxx>

namespace
{
// The curve types bent alike in the plane and in space.
struct Bent2d
{
  using Curve   = Handle(Geom2d_Curve);
  using Line    = Handle(Geom2d_Line);
  using Trimmed = Handle(Geom2d_TrimmedCurve);
  using BSpline = Handle(Geom2d_BSplineCurve);
  using Make    = Geom2d_BSplineCurve;
  using Pnt     = gp_Pnt2d;
  using Vec     = gp_Vec2d;
  using Poles   = TColgp_Array1OfPnt2d;
};
struct Bent3d
{
  using Curve   = Handle(Geom_Curve);
  using Line    = Handle(Geom_Line);
  using Trimmed = Handle(Geom_TrimmedCurve);
  using BSpline = Handle(Geom_BSplineCurve);
  using Make    = Geom_BSplineCurve;
  using Pnt     = gp_Pnt;
  using Vec     = gp_Vec;
  using Poles   = TColgp_Array1OfPnt;
};

template <class T>
typename T::Curve bent(const typename T::Curve& theCurve, const Standard_Real theF, const Standard_Real theL,
                       const typename T::Vec& theAtF, const typename T::Vec& theAtL)
{
  using Curve   = typename T::Curve;
  using Line    = typename T::Line;
  using Trimmed = typename T::Trimmed;
  using BSpline = typename T::BSpline;
  Curve aBasis = theCurve;
  while (const Trimmed aT = Trimmed::DownCast(aBasis))
    aBasis = aT->BasisCurve();
  if (aBasis.IsNull() || !(theL > theF))
    return Curve();
  if (!Line::DownCast(aBasis).IsNull())
  {
    typename T::Poles aPoles(1, 2);
    aPoles(1) = aBasis->Value(theF).Translated(theAtF);
    aPoles(2) = aBasis->Value(theL).Translated(theAtL);
    if (aPoles(1).Distance(aPoles(2)) <= gp::Resolution())
      return Curve();
    TColStd_Array1OfReal    aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aKnots(1) = theF, aKnots(2) = theL;
    aMults(1) = aMults(2) = 2;
    return new typename T::Make(aPoles, aKnots, aMults, 1);
  }
  const BSpline aSource = BSpline::DownCast(aBasis);
  if (aSource.IsNull())
    return Curve();
  const BSpline aCopy = BSpline::DownCast(aSource->Copy());
  // A periodic curve made non-periodic over the period that holds the range
  // (its first period serves a range within it; a range across its end or
  // a period on is cut from it, the parameters kept: the first period alone
  // would be followed past its end by its last span).  A rational curve
  // used over a piece is cut to that piece, so that its ends are its end
  // poles, which alone the blend moves exactly.
  const Standard_Real aTol = Precision::PConfusion();
  if (aCopy->IsPeriodic())
  {
    if (theF >= aCopy->FirstParameter() - aTol && theL <= aCopy->LastParameter() + aTol)
      aCopy->SetNotPeriodic();
    else if (theL - theF <= aCopy->LastParameter() - aCopy->FirstParameter() + aTol)
      aCopy->Segment(theF, theL);
    else
      return Curve();
  }
  if (aCopy->IsRational() && theF >= aCopy->FirstParameter() - aTol && theL <= aCopy->LastParameter() + aTol
      && (theF > aCopy->FirstParameter() + aTol || theL < aCopy->LastParameter() - aTol))
    aCopy->Segment(theF, theL);
  const int            aDeg = aCopy->Degree(), aNbPoles = aCopy->NbPoles();
  TColStd_Array1OfReal aFlat(1, aNbPoles + aDeg + 1);
  aCopy->KnotSequence(aFlat);
  for (int i = 1; i <= aNbPoles; ++i)
  {
    double aG = 0.0;
    for (int k = i + 1; k <= i + aDeg; ++k)
      aG += aFlat(k);
    aG /= aDeg;
    const double s = (aG - theF) / (theL - theF);
    aCopy->SetPole(i, aCopy->Pole(i).Translated(theAtF * (1.0 - s) + theAtL * s));
  }
  return aCopy;
}

} // namespace

Handle(Geom2d_Curve) ShapeFix_CurveBend::Bent(const Handle(Geom2d_Curve)& theCurve, const Standard_Real theFirst,
                                              const Standard_Real theLast, const gp_Vec2d& theAtFirst,
                                              const gp_Vec2d& theAtLast)
{
  return bent<Bent2d>(theCurve, theFirst, theLast, theAtFirst, theAtLast);
}

Handle(Geom_Curve) ShapeFix_CurveBend::Bent(const Handle(Geom_Curve)& theCurve, const Standard_Real theFirst,
                                            const Standard_Real theLast, const gp_Vec& theAtFirst,
                                            const gp_Vec& theAtLast)
{
  return bent<Bent3d>(theCurve, theFirst, theLast, theAtFirst, theAtLast);
}

Standard_Boolean ShapeFix_CurveBend::IsBendable(const Handle(Geom_Curve)& theCurve)
{
  Handle(Geom_Curve) aBasis = theCurve;
  while (const Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(aBasis))
    aBasis = aT->BasisCurve();
  return !Handle(Geom_Line)::DownCast(aBasis).IsNull() || !Handle(Geom_BSplineCurve)::DownCast(aBasis).IsNull();
}
