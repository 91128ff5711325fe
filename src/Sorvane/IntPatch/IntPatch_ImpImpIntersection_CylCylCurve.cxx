/*
 * Describes the intersection of two cylinders with non-parallel axes by one equation, cos(U2 -
 * FI2) = B cos(U1 - FI1) + C. The constructor derives its coefficients once, along with those that
 * give V1 and V2 from the angles. ComputeParameters then solves it for U2 on one of two branches,
 * U2Increases tells which way U2 runs there, and ComputeCriticalU1 lists the U1 values at which a
 * walk along the curve has to stop. The static helpers bring angles and ranges into a periodic
 * interval and merge close values.
 */
#include <IntPatch_ImpImpIntersection_CylCylCurve.hxx>

#include <Precision.hxx>
#include <Standard_DivideByZero.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_EQ      = DBL_MIN; // two doubles closer than this are equal
const Standard_Real THE_EPSILON = DBL_EPSILON;

// The three minors of (C1, C2) on the component pairs (1, 2), (2, 3), (1, 3)
// and which one the record solves with: 0, 1 or 2.
int chooseMinor(const gp_XYZ& theC1, const gp_XYZ& theC2, Standard_Real& theDet)
{
  // The minors are, up to sign, the components of the cross product of the two directions. The
  // largest is at least the product's length divided by the square root of 3, so dividing by it
  // loses the least accuracy.
  const Standard_Real d12 = theC1.X() * theC2.Y() - theC1.Y() * theC2.X();
  const Standard_Real d23 = theC1.Y() * theC2.Z() - theC1.Z() * theC2.Y();
  const Standard_Real d13 = theC1.X() * theC2.Z() - theC1.Z() * theC2.X();
  int                 aChoice;
  if (std::fabs(d12) >= std::fabs(d23))
    aChoice = std::fabs(d13) > std::fabs(d12) ? 2 : 0;
  else
    aChoice = std::fabs(d13) > std::fabs(d23) ? 2 : 1;
  theDet = aChoice == 0 ? d12 : (aChoice == 1 ? d23 : d13);
  return aChoice;
}

// Component order that puts the chosen minor on components 1 and 2.
gp_XYZ reorder(const gp_XYZ& theV, const int theChoice)
{
  switch (theChoice)
  {
    case 1:
      return gp_XYZ(theV.Y(), theV.Z(), theV.X());
    case 2:
      return gp_XYZ(theV.X(), theV.Z(), theV.Y());
    default:
      return theV;
  }
}
} // namespace

// The second direction is negated as in the constructor, so this is the very value tested there,
// and a caller can find out beforehand whether construction would raise. It is signed: axes along
// X and Y give -1, so compare its magnitude.
Standard_Real IntPatch_ImpImpIntersection_CylCylCurve::LargestMinor(const gp_Cylinder& theC1, const gp_Cylinder& theC2)
{
  Standard_Real aDet = 0.0;
  chooseMinor(theC1.Axis().Direction().XYZ(), -theC2.Axis().Direction().XYZ(), aDet);
  return aDet;
}

IntPatch_ImpImpIntersection_CylCylCurve::IntPatch_ImpImpIntersection_CylCylCurve(const gp_Cylinder& theC1,
                                                                                 const gp_Cylinder& theC2)
{
  const gp_Ax3&       aP1 = theC1.Position();
  const gp_Ax3&       aP2 = theC2.Position();
  const Standard_Real aR1 = theC1.Radius(), aR2 = theC2.Radius();
  // Equating the points of both cylinders gives C1 V1 + C2 V2 = A1 cos U1 + B1 sin U1 + A2 cos U2
  // + B2 sin U2 + D, one row per coordinate. The signs here come from moving the terms to these
  // sides.
  A1                      = -aR1 * aP1.XDirection().XYZ();
  A2                      = aR2 * aP2.XDirection().XYZ();
  B1                      = -aR1 * aP1.YDirection().XYZ();
  B2                      = aR2 * aP2.YDirection().XYZ();
  C1                      = aP1.Direction().XYZ();
  C2                      = -aP2.Direction().XYZ();
  D                       = aP2.Location().XYZ() - aP1.Location().XYZ();

  Standard_Real aDet    = 0.0;
  const int     aChoice = chooseMinor(C1, C2, aDet);
  if (std::fabs(aDet) < THE_MIN_DET)
    Standard_Failure::Raise("Error. Exception in divide by zerro (IntCyCyTrim)!!!!");
  // All seven vectors take the same order, so the rows stay consistent and the determinant found
  // above belongs to rows 1 and 2. This has to come before the solving lambdas are used.
  for (gp_XYZ* aV : {&A1, &A2, &B1, &B2, &C1, &C2, &D})
    *aV = reorder(*aV, aChoice);

  // Rows 1 and 2 solved for V1 and V2 by Cramer's rule.
  auto inV1 = [&](const gp_XYZ& P) { return (C2.Y() * P.X() - C2.X() * P.Y()) / aDet; };
  auto inV2 = [&](const gp_XYZ& P) { return (C1.X() * P.Y() - C1.Y() * P.X()) / aDet; };
  // V1 = L11 cos U1 + K11 sin U1 + L21 cos U2 + K21 sin U2 + M1. The first digit names the
  // cylinder whose angle is used, the second the V that results.
  K21 = inV1(B2);
  K11 = inV1(B1);
  L21 = inV1(A2);
  L11 = inV1(A1);
  M1  = inV1(D);
  K22 = inV2(B2);
  K12 = inV2(B1);
  L22 = inV2(A2);
  L12 = inV2(A1);
  M2  = inV2(D);

  // Row 3 with V1 and V2 substituted: a2 cos U2 + b2 sin U2 = a1 cos U1 + b1 sin U1 + c.
  const Standard_Real a1 = A1.Z() - C1.Z() * L11 - C2.Z() * L12;
  const Standard_Real b1 = B1.Z() - C1.Z() * K11 - C2.Z() * K12;
  const Standard_Real c  = D.Z() - C1.Z() * M1 - C2.Z() * M2;
  const Standard_Real a2 = C1.Z() * L21 + C2.Z() * L22 - A2.Z();
  const Standard_Real b2 = C1.Z() * K21 + C2.Z() * K22 - B2.Z();
  Standard_Real       aW = 0.0;
  CosineForm(a1, b1, B, FI1);
  CosineForm(a2, b2, aW, FI2);
  // Both amplitudes contain the same factor from the axes, so B comes out as R1 / R2, and the
  // magnitude of C as the distance between the axes divided by R2. Radii 1 and 2 with crossing
  // axes give B = 0.5 and C = 0.
  B /= aW;
  C = c / aW;
}

// Rewrites a cos U + b sin U as Amplitude * cos(U - Phase), with Phase from 0 up to 2 pi. For a =
// -3, b = 4 the amplitude is 5, acos(0.6) is 0.9273, and the second quadrant makes the phase
// 2.2143.
void IntPatch_ImpImpIntersection_CylCylCurve::CosineForm(const Standard_Real a, const Standard_Real b,
                                                         Standard_Real& Amplitude, Standard_Real& Phase)
{
  Amplitude = std::sqrt(a * a + b * b);
  Phase     = 0.0;
  if (std::fabs(Amplitude) < THE_EQ)
    return;
  Phase                   = std::acos(std::fabs(a) / Amplitude);
  const bool aIsZero      = std::fabs(a) < THE_EQ;
  if (b > 0.0)
  {
    if (aIsZero)
      Phase = M_PI / 2.0;
    else if (a < 0.0)
      Phase = M_PI - Phase;
  }
  else if (std::fabs(b) < THE_EQ && a < 0.0)
    Phase = M_PI;
  if (b < 0.0)
  {
    if (a > 0.0)
      Phase = 2.0 * M_PI - Phase;
    else if (aIsZero)
      Phase = 3.0 * M_PI / 2.0;
    else if (a < 0.0)
      Phase = M_PI + Phase;
  }
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylCurve::ComputeParameters(const Standard_Real U1,
                                                                           const Standard_Integer K,
                                                                           Standard_Real& U2,
                                                                           Standard_Real* Delta) const
{
  // The clamp band: a few spacings of doubles at |B|, at most 1e-11.
  const Standard_Real d = std::min(10.0 * THE_EPSILON * std::fabs(B), 1e-11);
  if (K != 0 && K != 1)
    return Standard_False;
  // A cosine beyond +-1 is clamped as well, so True does not prove that the curve exists at U1;
  // with B = 2, C = 0 and U1 = FI1, x goes from 2 to 1.
  Standard_Real x = B * std::cos(U1 - FI1) + C;
  // The band is closed: a value of exactly +-1 (what a small B leaves of
  // 1 - d) is clamped too, and never reaches the uncertainty formula.
  if (x >= 1.0 - d)
  {
    x = 1.0;
    if (Delta != nullptr)
      *Delta = 0.0;
  }
  else if (x <= -(1.0 - d))
  {
    x = -1.0;
    if (Delta != nullptr)
      *Delta = 0.0;
  }
  else if (Delta != nullptr)
  {
    // The slope of acos is 1 / sqrt(1 - x * x), and with f the distance to the nearer of +-1 the
    // radicand is f * (2 - f). For x = 0.6, f is 0.4 and Delta is d / 0.8.
    const Standard_Real f = std::min(1.0 - x, 1.0 + x);
    if (f * f < THE_EQ || f >= 2.0)
      Standard_DivideByZero::Raise("IntPatch_ImpImpIntersection_4, CylCylComputeParameters()");
    *Delta = d / std::sqrt(f * (2.0 - f));
  }
  // The two branches mirror each other about FI2 and meet where x is +-1. U2 is not brought into
  // any period here.
  U2 = K == 0 ? FI2 + std::acos(x) : FI2 - std::acos(x);
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylCurve::U2Increases(const Standard_Real U1, const Standard_Integer K,
                                                                     const Standard_Real Period,
                                                                     Standard_Boolean& Result) const
{
  if (K != 0 && K != 1)
    return Standard_False;
  Standard_Real t = U1 - FI1;
  FitParameterIntoRange(0.0, Period, t, 0.0, Period);
  // In the first half turn the cosine falls, so with B positive acos, and with it U2 on branch 0,
  // rises. A negative B and branch 1 each reverse this. For t = 4 on branch 1 the answer is true.
  Result = !(M_PI - t < THE_EQ && t < Period);
  if (B < 0.0)
    Result = !Result;
  if (K == 1)
    Result = !Result;
  return Standard_True;
}

// U may be changed even when the answer is False, so callers that need the old value pass a copy.
Standard_Boolean IntPatch_ImpImpIntersection_CylCylCurve::FitParameterIntoRange(
    const Standard_Real First, const Standard_Real Last, Standard_Real& U, const Standard_Real Tol,
    const Standard_Real Period, const Standard_Boolean Forced)
{
  if (Precision::IsInfinite(U))
    return Standard_False;
  auto fits = [&](const Standard_Real theU) { return Tol >= First - theU && Tol >= theU - Last; };
  if (fits(U))
  {
    // Forced picks the other image of a value that fits twice: on [0, 2 pi] with that period, 0
    // becomes 2 pi.
    if (Forced)
    {
      if (fits(U + Period))
        U += Period;
      else if (fits(U - Period))
        U -= Period;
    }
    return Standard_True;
  }
  if (std::fabs(Period) < THE_EQ)
    return Standard_False;
  // Takes U to the last image not above First, from where one step up gives the only other
  // candidate. For [0, 1] and U = 7 with period 2 pi, U goes to -5.566 and then to 0.717, which
  // fits.
  U += Period * std::floor((First - U) / Period);
  const Standard_Real aStep = U - First > 0.0 ? -Period : Period;
  while ((U - First) * aStep < 0.0 && !fits(U))
    U += aStep;
  return fits(U);
}

// Moves the range by whole periods without changing its length, and only one end needs to fit. For
// [0, 1] and the range 5.9 to 6.5, the start fails but the end becomes 0.217, so the start is
// -0.383.
Standard_Boolean IntPatch_ImpImpIntersection_CylCylCurve::FitRangeIntoRange(const Standard_Real First,
                                                                           const Standard_Real Last,
                                                                           Standard_Real& Start, Standard_Real& End,
                                                                           const Standard_Real Tol,
                                                                           const Standard_Real Period)
{
  const Standard_Real aLength = End - Start;
  Standard_Real       aStart  = Start;
  if (FitParameterIntoRange(First, Last, aStart, Tol, Period))
  {
    Start = aStart;
    End   = aStart + aLength;
    return Standard_True;
  }
  Standard_Real anEnd = End;
  if (FitParameterIntoRange(First, Last, anEnd, Tol, Period))
  {
    End   = anEnd;
    Start = anEnd - aLength;
    return Standard_True;
  }
  return Standard_False;
}

// Expects ascending values with infinite ones last. The mean stays in the later slot and is
// compared with the next value, so 1.00, 1.06, 1.12 with Tol 0.1 shrink to 1.075. The infinite
// gaps break the order, so the caller must sort again.
Standard_Boolean IntPatch_ImpImpIntersection_CylCylCurve::MergeCloseValues(Standard_Real* A,
                                                                          const Standard_Integer Count,
                                                                          const Standard_Real Tol)
{
  Standard_Boolean aMerged = Standard_False;
  for (Standard_Integer i = 1; i < Count; ++i)
  {
    if (Precision::IsInfinite(A[i]))
      break;
    if (A[i] - A[i - 1] < Tol)
    {
      A[i]     = 0.5 * (A[i] + A[i - 1]);
      A[i - 1] = Precision::Infinite();
      aMerged  = Standard_True;
    }
  }
  return aMerged;
}

void IntPatch_ImpImpIntersection_CylCylCurve::ComputeCriticalU1(const Standard_Real U1min, const Standard_Real U1max,
                                                                const Standard_Real U2min, const Standard_Real U2max,
                                                                const Standard_Real Period, const Standard_Real Tol,
                                                                Standard_Integer& Count, Standard_Real A[10]) const
{
  Standard_Integer n = 10;
  A[0]  = 0.0;
  A[1]  = Period;
  A[2]  = U1min;
  A[3]  = U1max;

  // The seam U2 = 0 of the second cylinder.
  const Standard_Real s = std::cos(FI2);
  // U2 = 0 turns the left side of the equation into cos(FI2), which is reached only if it lies
  // within |B| of C. The clamp absorbs rounding at the limits.
  if (C - std::fabs(B) <= s && s <= C + std::fabs(B))
  {
    const Standard_Real x = std::max(-1.0, std::min(1.0, (s - C) / B));
    A[4]                  = FI1 - std::acos(x);
    A[5]                  = FI1 + std::acos(x);
  }

  // The ends of the U2 box.
  Standard_Real lo = std::cos(U2min - FI2), hi = std::cos(U2max - FI2);
  OrderPair(lo, hi);
  // Each cosine is reached at two U1 values, symmetric about FI1. One that cannot be reached
  // becomes infinite and drops out after sorting.
  auto atCosine = [&](const Standard_Real theCos, const Standard_Real theSign) {
    const Standard_Real x = (theCos - C) / B;
    return std::fabs(x) < 1.0 ? FI1 + theSign * std::acos(x) : Precision::Infinite();
  };
  A[6] = atCosine(hi, -1.0);
  A[7] = atCosine(lo, -1.0);
  A[8] = atCosine(lo, 1.0);
  A[9] = atCosine(hi, 1.0);

  for (Standard_Integer i = 0; i < n; ++i)
  {
    if (Precision::IsInfinite(A[i]))
      continue;
    // fmod keeps the sign, so -1 needs a period added and becomes 5.283 for 2 pi; the entry equal
    // to Period folds to 0.
    A[i] = std::fmod(A[i], Period);
    if (A[i] < 0.0)
      A[i] += Period;
  }

  // Each merge turns a finite value into an infinite one, so the loop ends, and the last pass
  // leaves the array sorted.
  do
    std::sort(A, A + n);
  while (MergeCloseValues(A, n, Tol));

  while (n > 0 && Precision::IsInfinite(A[n - 1]))
    --n;
  // The first and last values are one point across the period.
  if (n > 1 && std::fabs(A[n - 1] - A[0] - Period) < Tol)
  {
    // With 0 first and a last value 0.02 below the period, the merged value is -0.01, so the first
    // entry can be slightly negative.
    A[0]         = 0.5 * (A[0] + A[n - 1] - Period);
    A[n - 1] = Precision::Infinite();
    --n;
  }
  Count = n;
}
