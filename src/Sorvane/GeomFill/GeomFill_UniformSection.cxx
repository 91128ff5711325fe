/*
 * Serves a sweep with poles, weights and knots that do not change along the path, so the path
 * parameter is ignored and all derivatives are zero. Two curves stand behind it: myCurve, the
 * B-spline form, answers the pole, weight and knot queries, while mySection, a private copy of the
 * given curve, supplies the length, the constant section and the start of the barycentre sampling.
 * First and Last only describe the range along the path.
 */
#include <GeomFill_UniformSection.hxx>

#include <GeomFill_SectionTools.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_UniformSection, GeomFill_SectionLaw)

GeomFill_UniformSection::GeomFill_UniformSection(const Handle(Geom_Curve)& C, const Standard_Real FirstParameter,
                                                 const Standard_Real LastParameter)
    : First(FirstParameter), Last(LastParameter)
{
  // Copy returns a general geometry handle, hence the downcast. The copy keeps the original kind
  // of curve, so a circle stays a circle here even though myCurve holds its B-spline form.
  mySection = Handle(Geom_Curve)::DownCast(C->Copy());
  myCurve   = GeomFill_SectionTools::SectionCurve(C);
}

Standard_Boolean GeomFill_UniformSection::D0(const Standard_Real, TColgp_Array1OfPnt& Poles,
                                             TColStd_Array1OfReal& Weigths)
{
  // The caller's arrays must have as many entries as the section has poles, the count SectionShape
  // gives.
  myCurve->Poles(Poles);
  myCurve->Weights(Weigths);
  return Standard_True;
}

Standard_Boolean GeomFill_UniformSection::D1(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                             TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weigths,
                                             TColStd_Array1OfReal& DWeigths)
{
  // D2 calls D1 and D1 calls D0, so the poles and weights come from one place and each level only
  // adds its zero arrays.
  D0(Param, Poles, Weigths);
  DPoles.Init(gp_Vec(0.0, 0.0, 0.0));
  DWeigths.Init(0.0);
  return Standard_True;
}

Standard_Boolean GeomFill_UniformSection::D2(const Standard_Real Param, TColgp_Array1OfPnt& Poles,
                                             TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                             TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                             TColStd_Array1OfReal& D2Weigths)
{
  D1(Param, Poles, DPoles, Weigths, DWeigths);
  D2Poles.Init(gp_Vec(0.0, 0.0, 0.0));
  D2Weigths.Init(0.0);
  return Standard_True;
}

Handle(Geom_BSplineSurface) GeomFill_UniformSection::BSplineSurface() const
{
  const Standard_Integer NbPoles = myCurve->NbPoles();
  const Standard_Integer NbKnots = myCurve->NbKnots();
  TColgp_Array2OfPnt     Poles(1, NbPoles, 1, 2);
  TColStd_Array1OfReal   UKnots(1, NbKnots), VKnots(1, 2);
  TColStd_Array1OfInteger UMults(1, NbKnots), VMults(1, 2);
  for (Standard_Integer j = 1; j <= NbPoles; ++j)
  {
    // Both pole columns are equal, so the surface point depends on the section parameter alone,
    // whatever the path parameter.
    Poles(j, 1) = Poles(j, 2) = myCurve->Pole(j);
  }
  myCurve->Knots(UKnots);
  myCurve->Multiplicities(UMults);
  VKnots(1) = First;
  VKnots(2) = Last;
  // Multiplicity 2 at both ends is degree + 1, which clamps the path direction: 2 + 2 knots match
  // 2 poles of degree 1. The knots must increase, so First has to be below Last.
  VMults(1) = VMults(2) = 2;
  if (!myCurve->IsRational())
    return new Geom_BSplineSurface(Poles, UKnots, VKnots, UMults, VMults, myCurve->Degree(), 1,
                                   myCurve->IsPeriodic(), Standard_False);
  // The weights go with the poles: without them a rational section (a
  // circle, say) would give another surface.
  TColStd_Array2OfReal Weights(1, NbPoles, 1, 2);
  for (Standard_Integer j = 1; j <= NbPoles; ++j)
    Weights(j, 1) = Weights(j, 2) = myCurve->Weight(j);
  return new Geom_BSplineSurface(Poles, Weights, UKnots, VKnots, UMults, VMults, myCurve->Degree(), 1,
                                 myCurve->IsPeriodic(), Standard_False);
}

void GeomFill_UniformSection::SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                           Standard_Integer& Degree) const
{
  // These three numbers give callers the sizes for the arrays passed to D0, Knots and Mults.
  NbPoles = myCurve->NbPoles();
  NbKnots = myCurve->NbKnots();
  Degree  = myCurve->Degree();
}

void GeomFill_UniformSection::Knots(TColStd_Array1OfReal& TKnots) const
{
  myCurve->Knots(TKnots);
}

void GeomFill_UniformSection::Mults(TColStd_Array1OfInteger& TMults) const
{
  myCurve->Multiplicities(TMults);
}

Standard_Boolean GeomFill_UniformSection::IsRational() const
{
  return myCurve->IsRational();
}

Standard_Boolean GeomFill_UniformSection::IsUPeriodic() const
{
  return myCurve->IsPeriodic();
}

Standard_Boolean GeomFill_UniformSection::IsVPeriodic() const
{
  return Standard_True;
}

Standard_Integer GeomFill_UniformSection::NbIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void GeomFill_UniformSection::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const
{
  // With the single interval T needs just two entries; in a longer array the ones between stay
  // unset.
  T(T.Lower()) = First;
  T(T.Upper()) = Last;
}

// Nothing to restrict, as the section is the same at every parameter; GetInterval therefore goes
// on giving the full range, just as GetDomain does.
void GeomFill_UniformSection::SetInterval(const Standard_Real, const Standard_Real) {}

void GeomFill_UniformSection::GetInterval(Standard_Real& F, Standard_Real& L) const
{
  F = First;
  L = Last;
}

void GeomFill_UniformSection::GetDomain(Standard_Real& F, Standard_Real& L) const
{
  F = First;
  L = Last;
}

void GeomFill_UniformSection::GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                           const Standard_Real, TColStd_Array1OfReal& Tol3d) const
{
  GeomFill_SectionTools::PoleTolerances(BoundTol, SurfTol, Tol3d);
}

gp_Pnt GeomFill_UniformSection::BarycentreOfSurf() const
{
  // The divisor must stay equal to the number of points SamplesSum adds up.
  return gp_Pnt(GeomFill_SectionTools::SamplesSum(*myCurve, mySection->FirstParameter()) / 21.0);
}

Standard_Real GeomFill_UniformSection::MaximalSection() const
{
  return GeomFill_SectionTools::Length(mySection);
}

void GeomFill_UniformSection::GetMinimalWeight(TColStd_Array1OfReal& Weigths) const
{
  // Weights that do not vary along the path are their own minimum, so no search over the range is
  // needed.
  GeomFill_SectionTools::Weights(*myCurve, Weigths);
}

Standard_Boolean GeomFill_UniformSection::IsConstant(Standard_Real& Error) const
{
  // The error is exactly zero because the section is constant by construction, not within a
  // tolerance.
  Error = 0.0;
  return Standard_True;
}

Handle(Geom_Curve) GeomFill_UniformSection::ConstantSection() const
{
  // Copying again keeps a caller's changes to the result from reaching mySection, and so
  // MaximalSection.
  return Handle(Geom_Curve)::DownCast(mySection->Copy());
}
