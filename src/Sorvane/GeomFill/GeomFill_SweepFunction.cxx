/*
 * Hands the approximation section poles already set in space. An evaluation maps the path
 * parameter to the section parameter, takes a matrix and a vector from the location law and poles
 * and weights from the section law, then places the poles. Shape, knots and weights come from the
 * section law alone, 2D curves from the location law alone. Interval bounds come from both laws
 * and are expressed on the path, so SetInterval has to map them back for the section law.
 */
#include <GeomFill_SweepFunction.hxx>

#include <GeomLib.hxx>
#include <Precision.hxx>
#include <TColStd_SequenceOfReal.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_SweepFunction, Approx_SweepFunction)

GeomFill_SweepFunction::GeomFill_SweepFunction(const Handle(GeomFill_SectionLaw)& Section,
                                               const Handle(GeomFill_LocationLaw)& Location,
                                               const Standard_Real FirstParameter,
                                               const Standard_Real FirstParameterOnS,
                                               const Standard_Real RatioParameterOnS)
    : myLoc(Location), mySec(Section), myF(FirstParameter), myFOnS(FirstParameterOnS), myRatio(RatioParameterOnS)
{
}

// A false from either law ends the call at once, and the output arrays may then be partly written.
// With First = 0, FirstOnSection = 2 and Ratio = 0.5, the path value 4 samples the section at 2 +
// 4 * 0.5 = 4.
Standard_Boolean GeomFill_SweepFunction::D0(const Standard_Real Param, const Standard_Real, const Standard_Real,
                                            TColgp_Array1OfPnt& Poles, TColgp_Array1OfPnt2d& Poles2d,
                                            TColStd_Array1OfReal& Weigths)
{
  const Standard_Real s = sectionParameter(Param);
  if (!myLoc->D0(Param, M, V, Poles2d))
    return Standard_False;
  if (!mySec->D0(s, Poles, Weigths))
    return Standard_False;
  for (Standard_Integer i = Poles.Lower(); i <= Poles.Upper(); ++i)
  {
    // The matrix goes first and the translation second; the reverse order would also turn the
    // translation. The weights need no change, because an affine move of the poles leaves them
    // valid.
    gp_XYZ& P = Poles(i).ChangeCoord();
    P.Multiply(M);
    P += V.XYZ();
  }
  return Standard_True;
}

Standard_Boolean GeomFill_SweepFunction::D1(const Standard_Real Param, const Standard_Real, const Standard_Real,
                                            TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                            TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d,
                                            TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths)
{
  const Standard_Real s = sectionParameter(Param);
  if (!myLoc->D1(Param, M, V, DM, DV, Poles2d, DPoles2d))
    return Standard_False;
  if (!mySec->D1(s, Poles, DPoles, Weigths, DWeigths))
    return Standard_False;
  for (Standard_Integer i = Poles.Lower(); i <= Poles.Upper(); ++i)
  {
    // Pole and derivative are copied before being overwritten, since the new derivative needs the
    // unplaced pole. The section law derives by s and ds/dt is the ratio: with a ratio of 0.5, a
    // section derivative of 6 counts as 3 along the path.
    const gp_XYZ P  = Poles(i).XYZ();
    const gp_XYZ D  = myRatio * DPoles(i).XYZ();
    DWeigths(i)    *= myRatio;
    DPoles(i).SetXYZ(M * D + DM * P + DV.XYZ());
    Poles(i).SetXYZ(M * P + V.XYZ());
  }
  return Standard_True;
}

Standard_Boolean GeomFill_SweepFunction::D2(const Standard_Real Param, const Standard_Real, const Standard_Real,
                                            TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                                            TColgp_Array1OfVec& D2Poles, TColgp_Array1OfPnt2d& Poles2d,
                                            TColgp_Array1OfVec2d& DPoles2d, TColgp_Array1OfVec2d& D2Poles2d,
                                            TColStd_Array1OfReal& Weigths, TColStd_Array1OfReal& DWeigths,
                                            TColStd_Array1OfReal& D2Weigths)
{
  const Standard_Real s  = sectionParameter(Param);
  // s(t) is linear, so the second derivative only takes the squared ratio: 0.5 gives a factor of
  // 0.25.
  const Standard_Real r2 = myRatio * myRatio;
  if (!myLoc->D2(Param, M, V, DM, DV, D2M, D2V, Poles2d, DPoles2d, D2Poles2d))
    return Standard_False;
  if (!mySec->D2(s, Poles, DPoles, D2Poles, Weigths, DWeigths, D2Weigths))
    return Standard_False;
  for (Standard_Integer i = Poles.Lower(); i <= Poles.Upper(); ++i)
  {
    const gp_XYZ P   = Poles(i).XYZ();
    const gp_XYZ D   = myRatio * DPoles(i).XYZ();
    const gp_XYZ DD  = r2 * D2Poles(i).XYZ();
    DWeigths(i)     *= myRatio;
    D2Weigths(i)    *= r2;
    // Second derivative of M * P + V by the product rule; the mixed term DM * D occurs twice,
    // hence the factor 2.
    D2Poles(i).SetXYZ(M * DD + 2.0 * (DM * D) + D2M * P + D2V.XYZ());
    DPoles(i).SetXYZ(M * D + DM * P + DV.XYZ());
    Poles(i).SetXYZ(M * P + V.XYZ());
  }
  return Standard_True;
}

Standard_Integer GeomFill_SweepFunction::Nb2dCurves() const
{
  return myLoc->Nb2dCurves();
}

void GeomFill_SweepFunction::SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                          Standard_Integer& Degree) const
{
  mySec->SectionShape(NbPoles, NbKnots, Degree);
}

void GeomFill_SweepFunction::Knots(TColStd_Array1OfReal& TKnots) const
{
  mySec->Knots(TKnots);
}

void GeomFill_SweepFunction::Mults(TColStd_Array1OfInteger& TMults) const
{
  mySec->Mults(TMults);
}

Standard_Boolean GeomFill_SweepFunction::IsRational() const
{
  return mySec->IsRational();
}

// Appends to Bounds, so the caller passes an empty sequence. A law with n intervals yields n + 1
// bounds. When both laws have a single interval, the location law's two bounds are used.
void GeomFill_SweepFunction::fusedIntervals(const GeomAbs_Shape S, TColStd_SequenceOfReal& Bounds) const
{
  const Standard_Integer ns = mySec->NbIntervals(S);
  const Standard_Integer nl = myLoc->NbIntervals(S);
  if (ns == 1)
  {
    TColStd_Array1OfReal TL(1, nl + 1);
    myLoc->Intervals(TL, S);
    for (Standard_Integer i = 1; i <= nl + 1; ++i)
      Bounds.Append(TL(i));
    return;
  }
  TColStd_Array1OfReal TS(1, ns + 1);
  mySec->Intervals(TS, S);
  for (Standard_Integer i = 1; i <= ns + 1; ++i)
    TS(i) = pathParameter(TS(i));
  if (nl == 1)
  {
    for (Standard_Integer i = 1; i <= ns + 1; ++i)
      Bounds.Append(TS(i));
    return;
  }
  TColStd_Array1OfReal TL(1, nl + 1);
  myLoc->Intervals(TL, S);
  // Bounds of the two laws closer than this tolerance become one, so rounding in the mapping does
  // not leave a sliver interval. Section bounds 0, 1, 3 and location bounds 0, 2, 3 give 0, 1, 2,
  // 3.
  GeomLib::FuseIntervals(TS, TL, Bounds, 0.99 * Precision::PConfusion());
}

// The two shortcuts give the count that fusedIntervals would produce, without building the list.
// Keep both methods in step, because this count tells a caller how large the array for Intervals
// must be.
Standard_Integer GeomFill_SweepFunction::NbIntervals(const GeomAbs_Shape S) const
{
  const Standard_Integer ns = mySec->NbIntervals(S);
  const Standard_Integer nl = myLoc->NbIntervals(S);
  if (ns == 1)
    return nl;
  if (nl == 1)
    return ns;
  TColStd_SequenceOfReal Bounds;
  fusedIntervals(S, Bounds);
  return Bounds.Length() - 1;
}

// T needs NbIntervals(S) + 1 places and is filled from its own lower index.
void GeomFill_SweepFunction::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal Bounds;
  fusedIntervals(S, Bounds);
  for (Standard_Integer i = 1; i <= Bounds.Length(); ++i)
    T(T.Lower() + i - 1) = Bounds(i);
}

void GeomFill_SweepFunction::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  myLoc->SetInterval(First, Last);
  // The section law works in its own parameter: with the mapping 2 + t * 0.5, the path span 0 to 4
  // becomes the section span 2 to 4.
  mySec->SetInterval(sectionParameter(First), sectionParameter(Last));
}

void GeomFill_SweepFunction::Resolution(const Standard_Integer Index, const Standard_Real Tol, Standard_Real& TolU,
                                        Standard_Real& TolV) const
{
  myLoc->Resolution(Index, Tol, TolU, TolV);
}

void GeomFill_SweepFunction::GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                          const Standard_Real AngleTol, TColStd_Array1OfReal& Tol3d) const
{
  mySec->GetTolerance(BoundTol, SurfTol, AngleTol, Tol3d);
}

void GeomFill_SweepFunction::SetTolerance(const Standard_Real Tol3d, const Standard_Real Tol2d)
{
  mySec->SetTolerance(Tol3d, Tol2d);
  myLoc->SetTolerance(Tol3d, Tol2d);
}

// Moves the section's barycentre by the location law's average placement, so the result is an
// estimate and not an integral over the swept surface.
gp_Pnt GeomFill_SweepFunction::BarycentreOfSurf() const
{
  gp_Pnt B = mySec->BarycentreOfSurf();
  gp_Mat AM;
  gp_Vec AV;
  myLoc->GetAverageLaw(AM, AV);
  B.ChangeCoord().Multiply(AM);
  B.ChangeCoord() += AV.XYZ();
  return B;
}

Standard_Real GeomFill_SweepFunction::MaximalSection() const
{
  // The placement matrix may scale the section, so its largest norm multiplies the section's size:
  // 5 with a norm of 2 gives 10.
  return mySec->MaximalSection() * myLoc->GetMaximalNorm();
}

void GeomFill_SweepFunction::GetMinimalWeight(TColStd_Array1OfReal& Weigths) const
{
  mySec->GetMinimalWeight(Weigths);
}
