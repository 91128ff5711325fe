/*
 * Moves a curve from the state it has reached (the Old values) towards the one asked for (the New
 * values) by minimising an energy that takes end curvatures and a physical ratio. Compute leaves
 * the work to the inherited chain. Of the overrides, extraRatio limits how much of a curvature
 * change is taken at once, step solves for one fraction and then stores what was reached, and
 * followFree keeps unimposed targets equal to the measured values.
 */
#include <FairCurve_MinimalVariation.hxx>

#include <FairCurve_EnergyOfMVC.hxx>

#include <algorithm>
#include <cmath>

FairCurve_MinimalVariation::FairCurve_MinimalVariation(const gp_Pnt2d& P1, const gp_Pnt2d& P2,
                                                       const Standard_Real Heigth, const Standard_Real Slope,
                                                       const Standard_Real PhysicalRatio)
    : FairCurve_Batten(P1, P2, Heigth, Slope),
      OldCurvature1(0),
      OldCurvature2(0),
      OldPhysicalRatio(PhysicalRatio),
      NewCurvature1(0),
      NewCurvature2(0),
      NewPhysicalRatio(PhysicalRatio)
{
}

Standard_Boolean FairCurve_MinimalVariation::Compute(FairCurve_AnalysisCode& Code,
                                                     const Standard_Integer  NbIterations,
                                                     const Standard_Real     Tolerance)
{
  return chain(Code, NbIterations, Tolerance);
}

Standard_Real FairCurve_MinimalVariation::extraRatio() const
{
  const Standard_Real aDist  = OldP1.Distance(OldP2);
  // With a chord of 10, both end angles 0 and a curvature change of 1, D is 10 / 2 = 5 and the
  // fraction allowed is 0.2. Larger end angles raise the denominator and so allow larger changes.
  const Standard_Real aDenom = 2.0 + std::fabs(OldAngle1) + std::fabs(OldAngle2);
  Standard_Real       aRatio = 1.0;
  for (int anEnd = 0; anEnd < 2; ++anEnd)
  {
    if ((anEnd == 0 ? NewConstraintOrder1 : NewConstraintOrder2) <= 1)
      continue;
    const Standard_Real aDelta = anEnd == 0 ? NewCurvature1 - OldCurvature1 : NewCurvature2 - OldCurvature2;
    const Standard_Real D      = std::fabs(aDelta) * aDist / aDenom;
    // The smaller fraction of the two ends wins, because step applies one ratio to both.
    if (D > 1.0)
      aRatio = std::min(aRatio, 1.0 / D);
  }
  return aRatio;
}

void FairCurve_MinimalVariation::followFree()
{
  // With target and reached curvature equal at a free end, step sees no change there, and a later
  // switch to order 2 without a new value starts from the curvature the curve already has.
  FairCurve_Batten::followFree();
  if (NewConstraintOrder1 < 2)
    NewCurvature1 = OldCurvature1;
  if (NewConstraintOrder2 < 2)
    NewCurvature2 = OldCurvature2;
}

Standard_Boolean FairCurve_MinimalVariation::step(const gp_Vec2d& DeltaP1, const gp_Vec2d& DeltaP2,
                                                  const Standard_Real DeltaAngle1, const Standard_Real DeltaAngle2,
                                                  const Standard_Real theRatio, FairCurve_AnalysisCode& Code,
                                                  const Standard_Integer NbIterations, const Standard_Real Tolerance)
{
  Code                              = FairCurve_Ok;
  const Standard_Real DeltaCurvature1 = (NewCurvature1 - OldCurvature1) * theRatio;
  const Standard_Real DeltaCurvature2 = (NewCurvature2 - OldCurvature2) * theRatio;

  const gp_Vec2d         VOld(OldP1, OldP2);
  const gp_Vec2d         VNew(OldP1.Translated(DeltaP1), OldP2.Translated(DeltaP2));
  // The angle is signed from VNew to VOld: a chord turned by +0.1 gives omega = -0.1, hence delta1
  // = 0.1 when DeltaAngle1 is 0, so the tangent turns with the chord.
  const Standard_Real    omega = VNew.Angle(VOld);
  const Standard_Integer n     = Poles->Upper();
  const Standard_Real    h1    = Knots->Value(2) - Knots->Value(1);
  const Standard_Real    h2    = Knots->Value(Knots->Upper()) - Knots->Value(Knots->Upper() - 1);
  // The chord turns by -omega; the tangent at P2 lies Angle2 before it.
  const Standard_Real delta1 = DeltaAngle1 - omega;
  const Standard_Real delta2 = -(omega + DeltaAngle2);
  auto pole = [&](Standard_Integer i) { return gp_Vec2d(Poles->Value(i).XY()); };

  // Each end supplies up to three changes: position, first derivative and second derivative.
  // Entries are packed, so the data of P2 start at index 2 when P1 has order 1.
  gp_Vec2d         aDelta[6];
  Standard_Integer k = 0;
  aDelta[k++]        = DeltaP1;
  const gp_Vec2d D1  = (pole(2) - pole(1)) * (Degree / h1);
  if (NewConstraintOrder1 > 0)
    aDelta[k++] = D1.Rotated(delta1) - D1;
  if (NewConstraintOrder1 > 1)
  {
    const gp_Vec2d S1 = (pole(1) - pole(2) * 2.0 + pole(3)) * ((Degree - 1) * Degree / (h1 * h1));
    // Curvature is D x S / |D|^3, so adding a normal vector of length |D|^2 times the change
    // raises it by exactly that change: |D1| = 3 and a change of 0.1 give a length of 0.9, and 3 *
    // 0.9 / 27 = 0.1.
    aDelta[k++] = S1.Rotated(delta1) - S1 + D1.Rotated(M_PI / 2 + delta1) * (DeltaCurvature1 * D1.Magnitude());
  }
  aDelta[k++]       = DeltaP2;
  const gp_Vec2d D2 = (pole(n) - pole(n - 1)) * (Degree / h2);
  if (NewConstraintOrder2 > 0)
    aDelta[k++] = D2.Rotated(delta2) - D2;
  if (NewConstraintOrder2 > 1)
  {
    const gp_Vec2d S2 = (pole(n) - pole(n - 1) * 2.0 + pole(n - 2)) * ((Degree - 1) * Degree / (h2 * h2));
    aDelta[k++] = S2.Rotated(delta2) - S2 + D2.Rotated(M_PI / 2 + delta2) * (DeltaCurvature2 * D2.Magnitude());
  }

  Handle(TColgp_HArray1OfPnt2d) aNPoles;
  if (!startPoles(aDelta, aNPoles))
    return Standard_False;
  const StepFrame           aF         = frame(aNPoles->Array1(), DeltaAngle1, DeltaAngle2);
  const Standard_Real       Curvature1 = OldCurvature1 + DeltaCurvature1;
  const Standard_Real       Curvature2 = OldCurvature2 + DeltaCurvature2;
  const FairCurve_BattenLaw aLaw(NewHeight, NewSlope, aF.Sliding);
  // The energy receives the curvatures of this step, not the final New ones, so a split change is
  // reached in stages.
  FairCurve_EnergyOfMVC anEnergy(Degree + 1, FlatKnots, aNPoles, NewConstraintOrder1, NewConstraintOrder2, aLaw,
                                 NewPhysicalRatio, aF.Sliding, NewFreeSliding, aF.EnergyAngle1, aF.EnergyAngle2,
                                 Curvature1, Curvature2);
  Standard_Boolean       isDone = Standard_False;
  const Standard_Boolean isOk =
    minimise(anEnergy, [&] { return anEnergy.AnalysisStatus(); }, aF, Code, NbIterations, Tolerance, isDone);
  // This return comes before the old curvatures and ratio are replaced, so they still describe the
  // previous step.
  if (!isDone)
    return isOk;

  // The end measures of the poles reached: (d - 1)/d T x N / |T|^3.
  const Standard_Integer m = Poles->Upper();
  // The knot spans cancel out, so plain pole differences are enough. For degree 3, T = (1, 0) and
  // N = (0, 1.5) give 2/3 * 1.5 = 1.
  auto endCurvature = [&](const gp_Vec2d& T, const gp_Vec2d& N) {
    return (Degree - 1.0) / Degree * T.Normalized().Crossed(N) / T.SquareMagnitude();
  };
  auto newPole = [&](Standard_Integer i) { return gp_Vec2d(Poles->Value(i).XY()); };
  // An imposed curvature is stored as given. With order 1 only the angle is stored as given, and
  // with order 0 both are measured.
  if (NewConstraintOrder1 >= 2)
  {
    OldCurvature1 = Curvature1;
    OldAngle1     = aF.Angle1;
  }
  else
  {
    OldAngle1     = NewConstraintOrder1 == 1 ? aF.Angle1 : measuredAngle1(aF.Chord);
    OldCurvature1 = endCurvature(newPole(2) - newPole(1), newPole(1) - newPole(2) * 2.0 + newPole(3));
  }
  if (NewConstraintOrder2 >= 2)
  {
    OldCurvature2 = Curvature2;
    OldAngle2     = aF.Angle2;
  }
  else
  {
    OldAngle2     = NewConstraintOrder2 == 1 ? aF.Angle2 : measuredAngle2(aF.Chord);
    OldCurvature2 = endCurvature(newPole(m) - newPole(m - 1), newPole(m) - newPole(m - 1) * 2.0 + newPole(m - 2));
  }
  OldPhysicalRatio = NewPhysicalRatio;
  refineKnots();
  return Standard_True;
}

void FairCurve_MinimalVariation::Dump(Standard_OStream& o) const
{
  dumpHead(o, "  MVCurve      |");
  dumpLine(o, " Curvature1    |", OldCurvature1, NewCurvature1);
  dumpLine(o, " Curvature2    |", OldCurvature2, NewCurvature2);
  dumpLine(o, "      Height   |", OldHeight, NewHeight);
  dumpLine(o, "      Slope    |", OldSlope, NewSlope);
  dumpLine(o, " PhysicalRatio |", OldPhysicalRatio, NewPhysicalRatio);
  dumpTail(o);
}
