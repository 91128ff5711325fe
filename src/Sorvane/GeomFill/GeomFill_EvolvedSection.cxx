/*
 * Produces the poles, weights and derivatives of a fixed section curve scaled by a scalar law. Two
 * forms of the curve are held: myCurve, the B-spline that supplies poles, knots and weights, and
 * mySection, a copy of the original used for its length and parameters. The law is held twice as
 * well: evaluations read TLaw, which SetInterval narrows, while intervals, periodicity and the
 * sampled measures read myLaw over the whole domain. Scaling acts on the poles alone, so the
 * weights have zero derivatives.
 */
#include <GeomFill_EvolvedSection.hxx>

#include <GeomFill_SectionTools.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(GeomFill_EvolvedSection, GeomFill_SectionLaw)

GeomFill_EvolvedSection::GeomFill_EvolvedSection(const Handle(Geom_Curve)& C, const Handle(Law_Function)& L)
{
  // The bounds must be read first, since the trim below uses them; they also stay as the full
  // domain that GetDomain reports.
  L->Bounds(First, Last);
  // This copy is independent of the caller's curve, so later changes to that curve do not reach
  // the length computed from mySection.
  mySection = Handle(Geom_Curve)::DownCast(C->Copy());
  myLaw     = L->Trim(First, Last, 1.0e-20);
  // Until SetInterval is called, evaluations use the law over its whole domain.
  TLaw      = myLaw;
  myCurve   = GeomFill_SectionTools::SectionCurve(C);
}

template <class F>
void GeomFill_EvolvedSection::sampleLaw(F theF) const
{
  // Takes 21 values, both ends included: a domain of [0, 2] is sampled every 0.1, whatever
  // interval is set.
  for (Standard_Integer j = 0; j <= 20; ++j)
    theF(myLaw->Value(First + j * (Last - First) / 20.0));
}

Standard_Boolean GeomFill_EvolvedSection::D0(const Standard_Real V, TColgp_Array1OfPnt& Poles,
                                             TColStd_Array1OfReal& Weigths)
{
  const Standard_Real F = TLaw->Value(V);
  myCurve->Poles(Poles);
  GeomFill_SectionTools::Weights(*myCurve, Weigths);
  // The pole and weight arrays are indexed from 1, here and in the derivative versions.
  for (Standard_Integer i = 1; i <= Poles.Length(); ++i)
    Poles(i).ChangeCoord() *= F;
  return Standard_True;
}

Standard_Boolean GeomFill_EvolvedSection::D1(const Standard_Real V, TColgp_Array1OfPnt& Poles,
                                             TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                             TColStd_Array1OfReal& DWeigths)
{
  Standard_Real F, D;
  TLaw->D1(V, F, D);
  myCurve->Poles(Poles);
  GeomFill_SectionTools::Weights(*myCurve, Weigths);
  for (Standard_Integer i = 1; i <= Poles.Length(); ++i)
  {
    // Must come before the scaling, because it needs the unscaled pole: for a pole (2, 0, 0) with
    // F = 3 and D = 0.5 the derivative is (1, 0, 0) and the pole becomes (6, 0, 0).
    DPoles(i).SetXYZ(D * Poles(i).XYZ());
    Poles(i).ChangeCoord() *= F;
  }
  DWeigths.Init(0.0);
  return Standard_True;
}

Standard_Boolean GeomFill_EvolvedSection::D2(const Standard_Real V, TColgp_Array1OfPnt& Poles,
                                             TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                             TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                             TColStd_Array1OfReal& D2Weigths)
{
  Standard_Real F, D, DD;
  TLaw->D2(V, F, D, DD);
  myCurve->Poles(Poles);
  GeomFill_SectionTools::Weights(*myCurve, Weigths);
  for (Standard_Integer i = 1; i <= Poles.Length(); ++i)
  {
    // Both derivatives read the unscaled pole, so the multiplication by F stays last.
    D2Poles(i).SetXYZ(DD * Poles(i).XYZ());
    DPoles(i).SetXYZ(D * Poles(i).XYZ());
    Poles(i).ChangeCoord() *= F;
  }
  DWeigths.Init(0.0);
  D2Weigths.Init(0.0);
  return Standard_True;
}

Handle(Geom_BSplineSurface) GeomFill_EvolvedSection::BSplineSurface() const
{
  return Handle(Geom_BSplineSurface)();
}

void GeomFill_EvolvedSection::SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                           Standard_Integer& Degree) const
{
  NbPoles = myCurve->NbPoles();
  NbKnots = myCurve->NbKnots();
  Degree  = myCurve->Degree();
}

void GeomFill_EvolvedSection::Knots(TColStd_Array1OfReal& TKnots) const
{
  myCurve->Knots(TKnots);
}

void GeomFill_EvolvedSection::Mults(TColStd_Array1OfInteger& TMults) const
{
  myCurve->Multiplicities(TMults);
}

Standard_Boolean GeomFill_EvolvedSection::IsRational() const
{
  return myCurve->IsRational();
}

Standard_Boolean GeomFill_EvolvedSection::IsUPeriodic() const
{
  return myCurve->IsPeriodic();
}

Standard_Boolean GeomFill_EvolvedSection::IsVPeriodic() const
{
  // Only the end values are compared, not the slopes, and always over the full domain.
  return Abs(myLaw->Value(First) - myLaw->Value(Last)) < Precision::Confusion();
}

Standard_Integer GeomFill_EvolvedSection::NbIntervals(const GeomAbs_Shape S) const
{
  // Counted on the full law, so a previous SetInterval does not change the answer.
  return myLaw->NbIntervals(S);
}

void GeomFill_EvolvedSection::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myLaw->Intervals(T, S);
}

void GeomFill_EvolvedSection::SetInterval(const Standard_Real F, const Standard_Real L)
{
  // Trims myLaw rather than the current TLaw, so a new interval need not lie inside the previous
  // one.
  TLaw = myLaw->Trim(F, L, 1.0e-9);
}

void GeomFill_EvolvedSection::GetInterval(Standard_Real& F, Standard_Real& L) const
{
  TLaw->Bounds(F, L);
}

void GeomFill_EvolvedSection::GetDomain(Standard_Real& F, Standard_Real& L) const
{
  F = First;
  L = Last;
}

void GeomFill_EvolvedSection::GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                           const Standard_Real, TColStd_Array1OfReal& Tol3d) const
{
  GeomFill_SectionTools::PoleTolerances(BoundTol, SurfTol, Tol3d);
}

gp_Pnt GeomFill_EvolvedSection::BarycentreOfSurf() const
{
  const gp_XYZ  Sum    = GeomFill_SectionTools::SamplesSum(*myCurve, mySection->FirstParameter());
  Standard_Real LawSum = 0.0;
  sampleLaw([&LawSum](const Standard_Real v) { LawSum += v; });
  // The sum of all products law(V) C(U) over the grid equals the product of the two separate sums,
  // hence a single division by 21 * 21 = 441. A law constantly equal to 2 sums to 42 and gives
  // twice the mean point.
  return gp_Pnt(Sum * (LawSum / 441.0));
}

Standard_Real GeomFill_EvolvedSection::MaximalSection() const
{
  // Starting from zero means negative law values never count; a law negative at all samples gives
  // 0.
  Standard_Real Max = 0.0;
  sampleLaw([&Max](const Standard_Real v) { Max = std::max(Max, v); });
  return GeomFill_SectionTools::Length(mySection) * Max;
}

void GeomFill_EvolvedSection::GetMinimalWeight(TColStd_Array1OfReal& Weigths) const
{
  GeomFill_SectionTools::Weights(*myCurve, Weigths);
}

Standard_Boolean GeomFill_EvolvedSection::IsConstant(Standard_Real& Error) const
{
  Error = 0.0;
  return Standard_False;
}

Handle(Geom_Curve) GeomFill_EvolvedSection::ConstantSection() const
{
  Standard_Real Err;
  if (!IsConstant(Err))
    throw StdFail_NotDone("The Law is not Constant!");
  const Standard_Real k = (myLaw->Value(First) + myLaw->Value((First + Last) / 2.0) + myLaw->Value(Last)) / 3.0;
  Handle(Geom_Curve)  C = Handle(Geom_Curve)::DownCast(mySection->Copy());
  gp_Trsf             T;
  T.SetScale(gp_Pnt(0.0, 0.0, 0.0), k);
  C->Transform(T);
  return C;
}
