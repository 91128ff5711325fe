/*
 * Computes a batten, a fair 2D B-spline between two points, by moving in bounded steps from the
 * state last reached (the Old fields) to the one requested (the New fields). Setters change New
 * values only. Compute checks the orders and hands over to chain, which scales what is left to go
 * and calls step. Each step deforms the current poles into a start, has minimise run Newton on the
 * energy, then records the angles and refines the knots if the ends turn a lot. Poles, Knots,
 * Mults and FlatKnots describe one curve and must be replaced together.
 */
#include <FairCurve_Batten.hxx>

#include <BSplCLib.hxx>
#include <FairCurve_EnergyOfBatten.hxx>
#include <FairCurve_Newton.hxx>
#include <PLib.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NegativeValue.hxx>
#include <Standard_NullValue.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <math_Matrix.hxx>

#include <algorithm>
#include <string>
#include <cmath>

namespace
{
// Both are in radians. Together they set the largest turn in one step: about 0.763 from a zero
// angle, falling towards 0.063 as the end angle already reached grows.
constexpr Standard_Real THE_ANGLE_MAX = 0.7;
constexpr Standard_Real THE_ANGLE_MIN = 2.0 * M_PI / 100.0;
// The refinement stops at this number of knots (the end angles then ask
// more than a sensible batten carries).
constexpr Standard_Integer THE_MAX_KNOTS = 257;

// The largest step of an imposed angle from theAngle, as a ratio of theDelta.
Standard_Real angleRatio(const Standard_Real theDelta, const Standard_Real theAngle)
{
  // From angle 0 a change of 1.5 gives D = 1.5 / 0.763 = 1.97 and a ratio of 0.51. From 0.7 the
  // allowance is only 0.7 / e + 0.063 = 0.32. The divisor stays positive, so no angle makes it
  // vanish.
  const Standard_Real D =
    std::fabs(theDelta) / (THE_ANGLE_MAX * std::exp(-std::fabs(theAngle) / THE_ANGLE_MAX) + THE_ANGLE_MIN);
  return D > 1.0 ? 1.0 / D : 1.0;
}
} // namespace

// Old and New start equal, with zero angles and order 1 at both ends, so the initial state is the
// straight segment with its end tangents along the chord.
FairCurve_Batten::FairCurve_Batten(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const Standard_Real Height,
                                   const Standard_Real Slope)
    : myCode(FairCurve_Ok),
      OldP1(P1),
      OldP2(P2),
      OldAngle1(0),
      OldAngle2(0),
      OldHeight(Height),
      OldSlope(Slope),
      OldSlidingFactor(1),
      OldFreeSliding(Standard_False),
      OldConstraintOrder1(1),
      OldConstraintOrder2(1),
      NewP1(P1),
      NewP2(P2),
      NewAngle1(0),
      NewAngle2(0),
      NewHeight(Height),
      NewSlope(Slope),
      NewSlidingFactor(1),
      NewFreeSliding(Standard_False),
      NewConstraintOrder1(1),
      NewConstraintOrder2(1),
      Degree(9)
{
  // The chord must not be null: its direction is the origin of both angles, and its length is a
  // divisor in chain.
  if (P1.Distance(P2) <= Precision::Confusion())
    Standard_NullValue::Raise("FairCurve : P1 and P2 are confused");
  if (Height <= 0)
    Standard_NegativeValue::Raise("FairCurve : Height is not positive");

  // The segment P1P2, raised to the degree.
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = P1;
  aPoles(2) = P2;
  aKnots(1) = 0;
  aKnots(2) = 1;
  // A clamped degree 1 segment has multiplicity 2 at its ends. Raised to degree 9 it has 10 poles,
  // multiplicities 10 and 10, and 20 flat knots, which are the sizes allocated below.
  aMults(1) = aMults(2) = 2;
  Poles = new TColgp_HArray1OfPnt2d(1, Degree + 1);
  Knots = new TColStd_HArray1OfReal(1, 2);
  Mults = new TColStd_HArray1OfInteger(1, 2);
  BSplCLib::IncreaseDegree(1, Degree, Standard_False, aPoles, BSplCLib::NoWeights(), aKnots, aMults,
                           Poles->ChangeArray1(), nullptr, Knots->ChangeArray1(), Mults->ChangeArray1());
  FlatKnots = new TColStd_HArray1OfReal(1, BSplCLib::KnotSequenceLength(Mults->Array1(), Degree, Standard_False));
  BSplCLib::KnotSequence(Knots->Array1(), Mults->Array1(), FlatKnots->ChangeArray1());
}

FairCurve_Batten::~FairCurve_Batten() {}

// Keeps the requested end tangents fixed in the plane while the chord turns. Angle1 runs from
// chord to tangent and Angle2 from tangent to chord, hence the opposite signs: with both at 0.5, a
// chord turning by 0.2 leaves 0.3 and 0.7.
void FairCurve_Batten::Angles(const gp_Pnt2d& P1, const gp_Pnt2d& P2)
{
  const Standard_Real a = gp_Vec2d(NewP1, NewP2).Angle(gp_Vec2d(P1, P2));
  NewAngle1 -= a;
  NewAngle2 += a;
}

void FairCurve_Batten::SetP1(const gp_Pnt2d& P1)
{
  // The test is against the requested P2, not the one reached. When both points move, the chord
  // between the two calls must not be null either.
  if (P1.Distance(NewP2) <= Precision::Confusion())
    Standard_NullValue::Raise("FairCurve : P1 and P2 are confused");
  // Must come before NewP1 changes, because Angles reads the previous chord from NewP1 and NewP2.
  Angles(P1, NewP2);
  NewP1 = P1;
}

void FairCurve_Batten::SetP2(const gp_Pnt2d& P2)
{
  if (NewP1.Distance(P2) <= Precision::Confusion())
    Standard_NullValue::Raise("FairCurve : P1 and P2 are confused");
  Angles(NewP1, P2);
  NewP2 = P2;
}

// Order 0 leaves the end angle free and 1 imposes it. Order 2 is accepted here, but the batten's
// own Compute raises on it.
void FairCurve_Batten::SetConstraintOrder1(const Standard_Integer ConstraintOrder)
{
  if (ConstraintOrder < 0 || ConstraintOrder > 2)
    Standard_DomainError::Raise("FairCurve : ConstraintOrder1 must be 0, 1 or 2");
  NewConstraintOrder1 = ConstraintOrder;
}

void FairCurve_Batten::SetConstraintOrder2(const Standard_Integer ConstraintOrder)
{
  if (ConstraintOrder < 0 || ConstraintOrder > 2)
    Standard_DomainError::Raise("FairCurve : ConstraintOrder2 must be 0, 1 or 2");
  NewConstraintOrder2 = ConstraintOrder;
}

//=================================================================================================

Standard_Boolean FairCurve_Batten::Compute(FairCurve_AnalysisCode& Code, const Standard_Integer NbIterations,
                                           const Standard_Real Tolerance)
{
  // step supplies a displacement and at most one derivative per end, while startPoles reads order1
  // + order2 + 2 entries. An order of 2 must therefore not get past this point.
  if (NewConstraintOrder1 > 1 || NewConstraintOrder2 > 1)
    Standard_DomainError::Raise("FairCurve_Batten::Compute : a batten has no imposed curvature");
  return chain(Code, NbIterations, Tolerance);
}

// Walks from Old to New. The gap is measured again on each pass, because a step that succeeds
// moves the Old fields. The loop ends after a full step (Ratio 1), on a code other than Ok, on a
// failed step or at the step limit; True can therefore come with a code that is not Ok.
Standard_Boolean FairCurve_Batten::chain(FairCurve_AnalysisCode& Code, const Standard_Integer NbIterations,
                                         const Standard_Real Tolerance)
{
  Standard_Boolean Ok = Standard_True, End = Standard_False;
  Code                = FairCurve_Ok;
  for (Standard_Integer aStep = 0; Ok && !End; ++aStep)
  {
    if (aStep == MaxSteps())
    {
      // The request is farther than the steps allowed: the state reached
      // stands.
      Code = FairCurve_NotConverged;
      break;
    }
    Standard_Real DeltaAngle1 = NewAngle1 - OldAngle1;
    Standard_Real DeltaAngle2 = NewAngle2 - OldAngle2;
    Standard_Real Ratio       = 1.0;
    if (NewConstraintOrder1 > 0)
      Ratio = angleRatio(DeltaAngle1, OldAngle1);
    if (NewConstraintOrder2 > 0)
      Ratio = std::min(Ratio, angleRatio(DeltaAngle2, OldAngle2));
    const Standard_Real OldDist = OldP1.Distance(OldP2);
    const Standard_Real NewDist = NewP1.Distance(NewP2);
    // One step may change the chord length by a third of its current value at most. Stretching
    // from 3 to 6 along a fixed direction gives D = 3 and a ratio of 1/3, so length 4; then D =
    // 1.5 gives 5.33, and a third step arrives.
    const Standard_Real D       = std::fabs(OldDist - NewDist) / (OldDist / 3.0);
    if (D > 1.0)
      Ratio = std::min(Ratio, 1.0 / D);
    Ratio = std::min(Ratio, extraRatio());

    gp_Vec2d      DeltaP1(OldP1, NewP1), DeltaP2(OldP2, NewP2);
    Standard_Real aTol = Tolerance;
    // The comparison is exact because an unrestricted Ratio is still the literal 1.0. Points and
    // angles share the same ratio so that they arrive together. Intermediate shapes are only
    // starting points, hence their tolerance ten times looser.
    if (Ratio == 1.0)
      End = Standard_True;
    else
    {
      DeltaP1 *= Ratio;
      DeltaP2 *= Ratio;
      DeltaAngle1 *= Ratio;
      DeltaAngle2 *= Ratio;
      aTol = 10.0 * Tolerance;
    }
    Ok = step(DeltaP1, DeltaP2, DeltaAngle1, DeltaAngle2, Ratio, Code, NbIterations, aTol);
    if (Code != FairCurve_Ok)
      End = Standard_True;
    followFree();
  }
  myCode = Code;
  return Ok;
}

// Copies the values found for free quantities into the request. Without this the next pass would
// see a gap on a value nobody imposed, and a later switch to an imposed value would start from a
// stale one.
void FairCurve_Batten::followFree()
{
  if (NewFreeSliding)
    NewSlidingFactor = OldSlidingFactor;
  if (NewConstraintOrder1 == 0)
    NewAngle1 = OldAngle1;
  if (NewConstraintOrder2 == 0)
    NewAngle2 = OldAngle2;
}

// Builds the start of a step by adding a smooth displacement to the current poles. theDelta holds
// the displacement at P1, its derivatives up to the order there, then the same for P2. With both
// orders 1, L is 4 and the displacement is a cubic on [0, 1].
Standard_Boolean FairCurve_Batten::startPoles(const gp_Vec2d* theDelta, Handle(TColgp_HArray1OfPnt2d)& theNPoles) const
{
  const Standard_Integer L = NewConstraintOrder1 + NewConstraintOrder2 + 2;
  math_Matrix            aHermite(1, L, 1, L);
  if (!PLib::HermiteCoefficients(0.0, 1.0, NewConstraintOrder1, NewConstraintOrder2, aHermite))
    return Standard_False;

  TColgp_Array1OfPnt2d aCoefs(1, L), aHermitePoles(1, L);
  for (Standard_Integer j = 1; j <= L; ++j)
  {
    gp_XY aC(0, 0);
    for (Standard_Integer i = 1; i <= L; ++i)
      aC += theDelta[i - 1].XY() * aHermite(i, j);
    aCoefs(j).SetXY(aC);
  }
  // Turns the power-basis coefficients into Bezier poles, which a B-spline with two knots of
  // multiplicity L takes as they are.
  PLib::CoefficientsPoles(aCoefs, nullptr, aHermitePoles, nullptr);

  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0;
  aKnots(2) = 1;
  aMults(1) = aMults(2) = L;
  Handle(Geom2d_BSplineCurve) aDelta = new Geom2d_BSplineCurve(aHermitePoles, aKnots, aMults, L - 1);
  aDelta->IncreaseDegree(Degree);
  // The displacement needs the degree and knots of the batten, so that poles correspond one to one
  // and can be summed. With False, existing multiplicities are raised to the given ones, not added
  // to them.
  if (Mults->Length() > 2)
    aDelta->InsertKnots(Knots->Array1(), Mults->Array1(), 1.e-10, Standard_False);

  theNPoles = new TColgp_HArray1OfPnt2d(1, Poles->Length());
  aDelta->Poles(theNPoles->ChangeArray1());
  for (Standard_Integer i = 1; i <= Poles->Length(); ++i)
    theNPoles->ChangeValue(i).Translate(gp_Vec2d(Poles->Value(i).XY()));
  return Standard_True;
}

// Gathers the angles, chord and lengths of one step, measured on its starting poles so that they
// belong to the intermediate position and not to the final request.
FairCurve_Batten::StepFrame FairCurve_Batten::frame(const TColgp_Array1OfPnt2d& theNPoles,
                                                    const Standard_Real          theDeltaAngle1,
                                                    const Standard_Real          theDeltaAngle2) const
{
  StepFrame aF;
  aF.Angle1       = OldAngle1 + theDeltaAngle1;
  aF.Angle2       = OldAngle2 + theDeltaAngle2;
  aF.Chord        = gp_Vec2d(theNPoles(theNPoles.Lower()), theNPoles(theNPoles.Upper()));
  aF.Reference    = SlidingOfReference(aF.Chord.Magnitude(), aF.Angle1, aF.Angle2);
  const Standard_Real aTheta = gp_Vec2d(1, 0).Angle(aF.Chord);
  // The energy angles are taken from the X axis. The first is the direction of the tangent at P1,
  // the second the opposite of that at P2: with the chord at 0.3 and both angles 0.5, they are 0.8
  // and 0.2, and the tangent at P2 points at -0.2.
  aF.EnergyAngle1 = aTheta + aF.Angle1;
  aF.EnergyAngle2 = aF.Angle2 - aTheta;
  // An imposed factor multiplies the reference length. A free one starts from the factor last
  // found if sliding was already free, otherwise from the reference length itself.
  if (!NewFreeSliding)
    aF.Sliding = NewSlidingFactor * aF.Reference;
  else if (OldFreeSliding)
    aF.Sliding = OldSlidingFactor * aF.Reference;
  else
    aF.Sliding = aF.Reference;
  return aF;
}

// Runs Newton from the starting poles and commits the result. The Old fields and Poles change only
// once Newton is done, so a failure keeps the last state reached. theStepDone tells the caller
// whether that happened; the return value alone does not, as a null height also returns True.
Standard_Boolean FairCurve_Batten::minimise(FairCurve_Energy&                              theEnergy,
                                            const std::function<FairCurve_AnalysisCode()>& theStatus,
                                            const StepFrame& theFrame, FairCurve_AnalysisCode& Code,
                                            const Standard_Integer NbIterations, const Standard_Real Tolerance,
                                            Standard_Boolean& theStepDone)
{
  theStepDone = Standard_False;
  math_Vector   X(1, theEnergy.NbVariables());
  // The convexity threshold follows the cube of height over length: height 1 and length 10 give
  // 1e-5. The floor keeps it from vanishing for very slender battens.
  Standard_Real aConvexity = 0.01 * std::pow(NewHeight / theFrame.Sliding, 3);
  if (aConvexity < 1.e-12)
    aConvexity = 1.e-12;
  theEnergy.Variable(X);

  const Standard_Real aLength = theFrame.Chord.Magnitude();
  FairCurve_Newton    aNewton(theEnergy, Tolerance * aLength / 10.0, Tolerance, NbIterations, aConvexity,
                           Standard_True);
  aNewton.Perform(theEnergy, X);
  if (!aNewton.IsDone())
  {
    Code = theStatus();
    FairCurve_BattenLaw aLaw(NewHeight, NewSlope, theFrame.Sliding);
    Standard_Real       aH;
    // The height law is tried at both ends to tell a vanishing height from other failures. That
    // case is reported through Code, which stops chain.
    if (!aLaw.Value(0, aH) || !aLaw.Value(1, aH))
    {
      Code = FairCurve_NullHeight;
      return Standard_True;
    }
    return Standard_False;
  }

  theStepDone = Standard_True;
  Poles       = theEnergy.Poles();
  aNewton.Location(X);
  // The last variable is the length when sliding is free. It is kept as a ratio to carry over to
  // another chord: 12 for a reference of 10 gives 1.2, and a next reference of 11 then starts from
  // 13.2.
  OldSlidingFactor = NewFreeSliding ? X(X.Upper()) / theFrame.Reference : NewSlidingFactor;
  OldP1            = Poles->Value(1);
  OldP2            = Poles->Value(Poles->Upper());
  OldConstraintOrder1 = NewConstraintOrder1;
  OldConstraintOrder2 = NewConstraintOrder2;
  OldFreeSliding      = NewFreeSliding;
  OldSlope            = NewSlope;
  OldHeight           = NewHeight;
  theEnergy.Variable(X);

  if (!aNewton.IsConverged())
    Code = FairCurve_NotConverged;
  // A free length over twice the reference is reported as running away. It replaces a NotConverged
  // code, and the state is already committed by then.
  if (NewFreeSliding && X(X.Upper()) > 2.0 * theFrame.Reference)
    Code = FairCurve_InfiniteSliding;
  return Standard_True;
}

// The first two poles give the tangent at P1. The angle runs from the chord to it, the convention
// Angles relies on.
Standard_Real FairCurve_Batten::measuredAngle1(const gp_Vec2d& theChord) const
{
  return theChord.Angle(gp_Vec2d(Poles->Value(1), Poles->Value(2)));
}

// Runs from the tangent to the chord, the reverse order of measuredAngle1, so a simple arch has
// two angles of the same sign.
Standard_Real FairCurve_Batten::measuredAngle2(const gp_Vec2d& theChord) const
{
  const Standard_Integer n = Poles->Upper();
  return gp_Vec2d(Poles->Value(n - 1), Poles->Value(n)).Angle(theChord);
}

Standard_Boolean FairCurve_Batten::step(const gp_Vec2d& DeltaP1, const gp_Vec2d& DeltaP2,
                                        const Standard_Real DeltaAngle1, const Standard_Real DeltaAngle2,
                                        const Standard_Real, FairCurve_AnalysisCode& Code,
                                        const Standard_Integer NbIterations, const Standard_Real Tolerance)
{
  Code = FairCurve_Ok;
  const gp_Vec2d      VOld(OldP1, OldP2);
  const gp_Vec2d      VNew(OldP1.Translated(DeltaP1), OldP2.Translated(DeltaP2));
  // Measured from the new chord to the old one, so the chord itself turns by -omega.
  const Standard_Real omega = VNew.Angle(VOld);
  const Standard_Integer n  = Poles->Upper();
  const Standard_Real    h1 = Knots->Value(2) - Knots->Value(1);
  const Standard_Real    h2 = Knots->Value(Knots->Upper()) - Knots->Value(Knots->Upper() - 1);

  gp_Vec2d         aDelta[4];
  Standard_Integer k = 0;
  aDelta[k++]        = DeltaP1;
  if (NewConstraintOrder1 > 0)
  {
    // End derivative of the clamped spline: degree over knot span, times the first pole leg. It is
    // turned with its length kept, by the chord's turn plus the angle's change: a chord turning by
    // 0.1 and an angle growing by 0.2 rotate it by 0.3.
    const gp_Vec2d D1 = gp_Vec2d(Poles->Value(1), Poles->Value(2)) * (Degree / h1);
    aDelta[k++]       = D1.Rotated(DeltaAngle1 - omega) - D1;
  }
  aDelta[k++] = DeltaP2;
  if (NewConstraintOrder2 > 0)
  {
    // The chord turns by -omega and the tangent at P2 lies Angle2 before
    // it: the tangent turns by -(omega + DeltaAngle2).
    const gp_Vec2d D2 = gp_Vec2d(Poles->Value(n - 1), Poles->Value(n)) * (Degree / h2);
    aDelta[k++]       = D2.Rotated(-(omega + DeltaAngle2)) - D2;
  }

  Handle(TColgp_HArray1OfPnt2d) aNPoles;
  if (!startPoles(aDelta, aNPoles))
    return Standard_False;
  const StepFrame          aF = frame(aNPoles->Array1(), DeltaAngle1, DeltaAngle2);
  const FairCurve_BattenLaw aLaw(NewHeight, NewSlope, aF.Sliding);
  FairCurve_EnergyOfBatten anEnergy(Degree + 1, FlatKnots, aNPoles, NewConstraintOrder1, NewConstraintOrder2, aLaw,
                                    aF.Sliding, NewFreeSliding, aF.EnergyAngle1, aF.EnergyAngle2);
  Standard_Boolean isDone = Standard_False;
  const Standard_Boolean isOk =
    minimise(anEnergy, [&] { return anEnergy.AnalysisStatus(); }, aF, Code, NbIterations, Tolerance, isDone);
  if (!isDone)
    return isOk;
  // An imposed angle is taken as requested; a free one is read from the new poles, so this must
  // follow minimise. refineKnots then needs both angles.
  OldAngle1 = NewConstraintOrder1 != 0 ? aF.Angle1 : measuredAngle1(aF.Chord);
  OldAngle2 = NewConstraintOrder2 != 0 ? aF.Angle2 : measuredAngle2(aF.Chord);
  refineKnots();
  return Standard_True;
}

// Adds knots when the end angles grow, without changing the shape, so that later steps have more
// poles to work with. Unequal angles weigh more through the doubled difference.
void FairCurve_Batten::refineKnots()
{
  Standard_Integer    n = Knots->Length();
  const Standard_Real S = std::fabs(OldAngle1) + std::fabs(OldAngle2) + 2.0 * std::fabs(OldAngle2 - OldAngle1);
  Standard_Boolean    isOn = Standard_False;
  // Each round halves the spans: 2, 3, 5, 9 knots and so on. The thresholds are 5 for 2 knots, 21
  // for 3 and 77 for 5; two angles of 3 give S = 6, so 2 knots become 3 and the loop stops.
  while (S > Standard_Real((2 * n - 3) * (2 * n + 1)) && 2 * n - 1 <= THE_MAX_KNOTS)
  {
    n    = 2 * n - 1;
    isOn = Standard_True;
  }
  if (!isOn)
    return;

  TColStd_Array1OfReal    aNewKnots(1, n);
  TColStd_Array1OfInteger aNewMults(1, n);
  for (Standard_Integer j = 1; j <= n; ++j)
  {
    // Even spacing with halved spans makes the old knots a subset of the new ones, so insertion
    // finds them again within its tolerance.
    aNewKnots(j) = Standard_Real(j - 1) / (n - 1);
    // Multiplicity 6 in degree 9 keeps the curve C3 at inner knots. The end knots already have 10
    // and keep it.
    aNewMults(j) = Degree - 3;
  }
  Handle(Geom2d_BSplineCurve) aCurve = Curve();
  aCurve->InsertKnots(aNewKnots, aNewMults, 1.e-10, Standard_False);
  Poles = new TColgp_HArray1OfPnt2d(1, aCurve->NbPoles());
  aCurve->Poles(Poles->ChangeArray1());
  Knots = new TColStd_HArray1OfReal(1, aCurve->NbKnots());
  aCurve->Knots(Knots->ChangeArray1());
  Mults = new TColStd_HArray1OfInteger(1, aCurve->NbKnots());
  aCurve->Multiplicities(Mults->ChangeArray1());
  FlatKnots = new TColStd_HArray1OfReal(1, aCurve->NbPoles() + Degree + 1);
  aCurve->KnotSequence(FlatKnots->ChangeArray1());
}

//=================================================================================================

Standard_Real FairCurve_Batten::SlidingOfReference() const
{
  return SlidingOfReference(NewP1.Distance(NewP2), NewAngle1, NewAngle2);
}

// Estimates a natural length for the given chord and angles. With both ends free it is the chord
// itself. A single free end is given half the angle of the other, or a right angle once the
// other's requested angle reaches pi.
Standard_Real FairCurve_Batten::SlidingOfReference(const Standard_Real Dist, const Standard_Real Angle1,
                                                   const Standard_Real Angle2) const
{
  if (NewConstraintOrder1 == 0 && NewConstraintOrder2 == 0)
    return Dist;
  Standard_Real a1, a2;
  if (NewConstraintOrder1 != 0)
    a1 = std::fabs(Angle1);
  else
    a1 = std::fabs(NewAngle2) < M_PI ? std::fabs(Angle2 / 2) : M_PI / 2;
  if (NewConstraintOrder2 != 0)
    a2 = std::fabs(Angle2);
  else
    a2 = std::fabs(NewAngle1) < M_PI ? std::fabs(Angle1 / 2) : M_PI / 2;
  // Angles of the same sign, or a zero one, make a single arch. Opposite signs make both nonzero,
  // so the division below is defined.
  if (Angle1 * Angle2 >= 0)
    return Compute(Dist, a1, a2);
  // An S-shaped batten.
  const Standard_Real R       = a1 / (a1 + a2);
  // For 0.6 and -0.2, R is 0.75 and AMiddle is 0.0625 * 0.6 + 0.5625 * 0.2 = 0.15. The two parts
  // are then weighted by 0.75 and 0.25.
  Standard_Real       AMiddle = (1 - R) * (1 - R) * a1 + R * R * a2;
  if (AMiddle > M_PI / 2)
    AMiddle = M_PI / 2;
  return R * Compute(Dist, a1, AMiddle) + (1 - R) * Compute(Dist, a2, AMiddle);
}

// Up to a right angle this is the length of the circular arc whose tangents make Angle with its
// chord: chord 10 and angle 1 give 11.88. The first test avoids dividing zero by zero.
Standard_Real FairCurve_Batten::Compute(const Standard_Real Dist, const Standard_Real Angle) const
{
  if (Angle < Precision::Angular())
    return Dist;
  if (Angle < M_PI / 2)
    return Angle * Dist / std::sin(Angle);
  // The arc formula would grow without bound near pi, where the sine vanishes. The later branches
  // join it without a jump: all give Dist * pi / 2 at a right angle and Dist * pi at pi.
  if (Angle > M_PI)
    return std::sqrt(Angle * M_PI) * Dist;
  return Angle * Dist;
}

// Blends the two arc lengths, leaning to the shorter. For chord 10 and angles 1 and 0 the lengths
// 11.88 and 10 give 10.57; equal angles give the plain arc length.
Standard_Real FairCurve_Batten::Compute(const Standard_Real Dist, const Standard_Real Angle1,
                                        const Standard_Real Angle2) const
{
  const Standard_Real L1 = Compute(Dist, Angle1), L2 = Compute(Dist, Angle2);
  return 0.3 * std::max(L1, L2) + 0.7 * std::min(L1, L2);
}

// Builds a new curve on each call, with its own copy of the arrays. refineKnots depends on this
// when it inserts knots into the result before replacing the fields.
Handle(Geom2d_BSplineCurve) FairCurve_Batten::Curve() const
{
  return new Geom2d_BSplineCurve(Poles->Array1(), Knots->Array1(), Mults->Array1(), Degree);
}

void FairCurve_Batten::dumpCode(Standard_OStream& o, const FairCurve_AnalysisCode theCode)
{
  switch (theCode)
  {
    case FairCurve_Ok:
      o << "AnalysisCode : Ok" << std::endl;
      break;
    case FairCurve_NotConverged:
      o << "AnalysisCode : NotConverged" << std::endl;
      break;
    case FairCurve_InfiniteSliding:
      o << "AnalysisCode : InfiniteSliding" << std::endl;
      break;
    case FairCurve_NullHeight:
      o << "AnalysisCode : NullHeight" << std::endl;
      break;
  }
}

void FairCurve_Batten::dumpHead(Standard_OStream& o, const char* theLabel) const
{
  dumpLine(o, theLabel, std::string("Old "), std::string("  New"));
  dumpLine(o, "  P1    X      |", OldP1.X(), NewP1.X());
  dumpLine(o, "        Y      |", OldP1.Y(), NewP1.Y());
  dumpLine(o, "  P2    X      |", OldP2.X(), NewP2.X());
  dumpLine(o, "        Y      |", OldP2.Y(), NewP2.Y());
  dumpLine(o, "      Angle1   |", OldAngle1, NewAngle1);
  dumpLine(o, "      Angle2   |", OldAngle2, NewAngle2);
}

void FairCurve_Batten::dumpTail(Standard_OStream& o) const
{
  dumpLine(o, " SlidingFactor |", OldSlidingFactor, NewSlidingFactor);
  dumpLine(o, " FreeSliding   |", Standard_Integer(OldFreeSliding), Standard_Integer(NewFreeSliding));
  dumpLine(o, " ConstrOrder1  |", OldConstraintOrder1, NewConstraintOrder1);
  dumpLine(o, " ConstrOrder2  |", OldConstraintOrder2, NewConstraintOrder2);
  dumpCode(o, myCode);
}

// The Old column is the state reached and the New one the request; they differ when a computation
// stopped early or a setter was called since.
void FairCurve_Batten::Dump(Standard_OStream& o) const
{
  dumpHead(o, "  Batten       |");
  dumpLine(o, "      Height   |", OldHeight, NewHeight);
  dumpLine(o, "      Slope    |", OldSlope, NewSlope);
  dumpTail(o);
}
