/*
 * Turns the intersection of a cylinder or cone with a quadric into curve pieces over angular
 * intervals. Each Perform resets the state, rewrites the quadric's coefficients in a frame of the
 * surface, finds where the discriminant of the quadratic along a ruling vanishes, and stores a
 * piece wherever it is not negative between two such roots. CheckedTrigonometricRoots supplies the
 * interval borders, and TrigonometricPolynomial evaluates the same function to test its sign.
 * reset() sets done to true, so a branch that fails has to clear it before returning. The general
 * cone path ends by linking the pieces, which the neighbour queries then read.
 */
#include <IntAna_IntQuadQuad.hxx>

#include <IntAna_Quadric.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <math_TrigonometricFunctionRoots.hxx>

#include <cmath>
#include <iostream>

namespace
{
const Standard_Real THE_2PI = 6.283185307179586;
const Standard_Real THE_EPS = 2.220446049250313e-16;

// f(t) = CosCos cos^2 + SinSin sin^2 + 2 CosSin cos sin + 2 Sin sin
//        + 2 Cos cos + Cte
class TrigonometricPolynomial
{
public:
  // Value() doubles theCosSin, theCos and theSin but not theCte, so a caller passes halves of the
  // first three and the whole constant. That is why aBf, which stands for 2 Qx cos + 2 Qy sin + 2
  // k Qz, is built from Qx, Qy and 2 k Qz.
  TrigonometricPolynomial(const Standard_Real theCosCos, const Standard_Real theSinSin,
                          const Standard_Real theCosSin, const Standard_Real theCos, const Standard_Real theSin,
                          const Standard_Real theCte) noexcept
      : CosCos(theCosCos), SinSin(theSinSin), CosSin(theCosSin), Sin(theSin), Cos(theCos), Cte(theCte)
  {
  }

  Standard_Real Value(const Standard_Real t) const noexcept
  {
    const Standard_Real c = std::cos(t), s = std::sin(t);
    return CosCos * c * c + SinSin * s * s + 2.0 * (CosSin * c * s + Sin * s + Cos * c) + Cte;
  }

private:
  Standard_Real CosCos, SinSin, CosSin, Sin, Cos, Cte;
};

// The roots in [0, 2 pi] of A cos^2 + 2 B cos sin + C cos + D sin + E,
// ascending, each checked on the equation.  A solve whose roots do not fit
// the table once duplicates are dropped is rejected.
class CheckedTrigonometricRoots
{
public:
  CheckedTrigonometricRoots(const Standard_Real A, const Standard_Real B, const Standard_Real C,
                            const Standard_Real D, const Standard_Real E, const Standard_Real theInf,
                            const Standard_Real theSup)
      : myDone(Standard_False), myNbRoots(0), myInfinite(Standard_False)
  {
    math_TrigonometricFunctionRoots aSolver(A, B, C, D, E, theInf, theSup);
    if (!aSolver.IsDone())
      return;
    // Set before the test for infinite roots because HasInfiniteRoots() raises unless myDone is
    // true. The rejections further down clear it again.
    myDone = Standard_True;
    if (aSolver.HasInfiniteRoots())
    {
      myInfinite = Standard_True;
      return;
    }

    const Standard_Integer aNb = aSolver.NbSolutions();
    Standard_Real          aRoots[THE_WORK];
    Standard_Integer       n = 0;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // Roots that fall just outside the period are shifted by one turn, so -0.1 becomes about
      // 6.183. A single shift is made, which is enough for values less than one turn outside.
      Standard_Real r = aSolver.Value(i);
      if (r < 0.0)
        r += THE_2PI;
      if (r > THE_2PI)
        r -= THE_2PI;
      // The residual is compared as an absolute value, not scaled by the coefficients. One root
      // that fails rejects the whole solve, because the callers use the roots as borders of their
      // pieces and a false one would misplace them.
      const Standard_Real co = std::cos(r), si = std::sin(r);
      if (std::fabs(A * co * co + 2.0 * B * co * si + C * co + D * si + E) > 1.0e-8)
      {
        myDone = Standard_False;
        return;
      }
      if (n == THE_WORK)
      {
        // More roots than a trigonometric polynomial of this degree has in a
        // period, even counting duplicates: the solve cannot be trusted.
        myDone = Standard_False;
        return;
      }
      aRoots[n++] = r;
    }

    // Ascending order.
    for (Standard_Boolean aSwapped = Standard_True; aSwapped;)
    {
      // The callers depend on this order: they take Value(i) and Value(i + 1) as the two ends of
      // an interval without comparing them.
      aSwapped = Standard_False;
      for (Standard_Integer i = 1; i < n; ++i)
        if (aRoots[i - 1] > aRoots[i])
        {
          std::swap(aRoots[i - 1], aRoots[i]);
          aSwapped = Standard_True;
        }
    }

    // At most four roots per period: beyond that, the closest neighbours
    // (around the period) are copies of one root; keep the first of each.
    while (n > 4)
    {
      // The search starts with the gap that runs from the last root across 2 pi to the first; if
      // it stays the smallest, the last root goes. With 0, 1, 2, 3 and 6.2831 that gap is about
      // 0.00009, so 6.2831 is dropped as a copy of 0.
      Standard_Integer aDrop = n - 1;
      Standard_Real    aGap  = aRoots[0] + THE_2PI - aRoots[n - 1];
      for (Standard_Integer i = 1; i < n; ++i)
        if (aRoots[i] - aRoots[i - 1] < aGap)
        {
          aGap  = aRoots[i] - aRoots[i - 1];
          aDrop = i;
        }
      for (Standard_Integer i = aDrop + 1; i < n; ++i)
        aRoots[i - 1] = aRoots[i];
      --n;
    }
    for (Standard_Integer i = 0; i < n; ++i)
      myRoots[i] = aRoots[i];
    myNbRoots = n;

    myInfinite = Standard_False;
    // Without roots there are two situations the callers must tell apart: a function of constant
    // sign, and one that is zero everywhere. Coefficients all below 1e-10 count as the second,
    // even if the solver did not report it.
    if (n == 0 && std::fabs(A) + std::fabs(B) + std::fabs(C) + std::fabs(D) < 1.0e-10 && std::fabs(E) < 1.0e-10)
      myInfinite = Standard_True;
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Boolean HasInfiniteRoots() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myInfinite;
  }

  Standard_Integer NbSolutions() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myNbRoots;
  }

  Standard_Real Value(const Standard_Integer i) const
  {
    // An index outside 1..myNbRoots raises StdFail_NotDone as well, not a range error.
    if (!myDone || i > myNbRoots || i < 1)
      StdFail_NotDone::Raise("");
    return myRoots[i - 1];
  }

  // The second test accepts x one turn above a root, since interval ends can run past 2 pi. The
  // tolerance is so tight that x has to be practically a copy of the root, not merely a close
  // angle.
  Standard_Boolean MatchesRoot(const Standard_Real x) const noexcept
  {
    for (Standard_Integer i = 0; i < myNbRoots; ++i)
      if (std::fabs(x - myRoots[i]) <= THE_EPS || std::fabs(x - myRoots[i] - THE_2PI) <= THE_EPS)
        return Standard_True;
    return Standard_False;
  }

private:
  enum
  {
    THE_WORK = 16
  };
  Standard_Real    myRoots[4];
  Standard_Boolean myDone;
  Standard_Integer myNbRoots;
  Standard_Boolean myInfinite;
};

// The sum of the discriminant at three inner points of [t1, t2].
Standard_Real innerSum(const TrigonometricPolynomial& theDisc, const Standard_Real t1, const Standard_Real t2)
{
  // The samples lie at 0.5, 0.6 and 0.4 of the interval: 1.5, 1.6 and 1.4 for [1, 2]. Between
  // neighbouring roots the discriminant keeps one sign, so the sum carries that sign; the ends are
  // avoided because the value is close to 0 there.
  return theDisc.Value(0.5 * (t1 + t2)) + theDisc.Value(0.4 * t1 + 0.6 * t2) + theDisc.Value(0.6 * t1 + 0.4 * t2);
}
} // namespace

IntAna_IntQuadQuad::IntAna_IntQuadQuad()
    : done(Standard_False),
      identical(Standard_False),
      NbCurve(0),
      Nbpoints(0),
      myNbMaxCurves(THE_MAX_CURVES),
      myEpsilon(1.0e-8),
      myEpsilonCoeffPolyNull(1.0e-8)
{
  for (Standard_Integer i = 0; i < THE_MAX_CURVES; ++i)
    previousCurve[i] = nextCurve[i] = 0;
}

IntAna_IntQuadQuad::IntAna_IntQuadQuad(const gp_Cylinder& Cyl, const IntAna_Quadric& Quad, const Standard_Real Tol)
    : IntAna_IntQuadQuad()
{
  Perform(Cyl, Quad, Tol);
}

IntAna_IntQuadQuad::IntAna_IntQuadQuad(const gp_Cone& Cone, const IntAna_Quadric& Quad, const Standard_Real Tol)
    : IntAna_IntQuadQuad()
{
  Perform(Cone, Quad, Tol);
}

void IntAna_IntQuadQuad::reset()
{
  // Success is assumed here and withdrawn by the branch that fails. Old pieces stay in TheCurve,
  // but NbCurve = 0 puts them out of reach until their slots are overwritten. The loop reads
  // myNbMaxCurves, so that field must be set first; the other constructors delegate to the default
  // one for this.
  done      = Standard_True;
  identical = Standard_False;
  NbCurve   = 0;
  Nbpoints  = 0;
  for (Standard_Integer i = 0; i < myNbMaxCurves; ++i)
    previousCurve[i] = nextCurve[i] = 0;
}

void IntAna_IntQuadQuad::Perform(const gp_Cylinder& Cyl, const IntAna_Quadric& Quad, const Standard_Real)
{
  reset();

  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Quad.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);
  // In the cylinder's own frame a point is (R cos t, R sin t, z), so the quadric turns into a
  // quadratic in z whose leading coefficient is the constant Qzz.
  Quad.NewCoefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, Cyl.Position());

  // The curve follows z = (-Qz +/- sqrt(Disc)) / Qzz: it needs the z^2 term.
  if (std::fabs(Qzz) < myEpsilonCoeffPolyNull)
  {
    done = Standard_False;
    return;
  }

  // Fills the next slot; not done when the table is full.
  auto add = [&](const Standard_Real a, const Standard_Real b, const Standard_Boolean theTwo,
                 const Standard_Boolean thePositive) -> Standard_Boolean {
    if (NbCurve >= myNbMaxCurves)
    {
      done = Standard_False;
      return Standard_False;
    }
    TheCurve[NbCurve++].SetCylinderQuadValues(Cyl, Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, myEpsilon, a, b,
                                              theTwo, thePositive);
    return Standard_True;
  };
  auto addPair = [&](const Standard_Real a, const Standard_Real b) -> Standard_Boolean {
    // The + branch is stored first, and && stops after a failed add, so a full table is reported
    // once and nothing is written past it.
    return add(a, b, Standard_False, Standard_True) && add(a, b, Standard_False, Standard_False);
  };

  // The discriminant divided by 4.
  const Standard_Real R = Cyl.Radius(), R2 = R * R;
  // This is H^2 - Qzz C, where H = R Qxz cos + R Qyz sin + Qz is half the coefficient of z and C
  // gathers the terms without z. A sphere of radius 2 centred on the axis of a cylinder with R = 1
  // has Qxx = Qyy = Qzz = 1 and Q1 = -4: CosCos = SinSin = -1 and Cte = 4, so the value is 3 at
  // every angle and z = +-sqrt(3).
  const Standard_Real CosCos = R2 * (Qxz * Qxz - Qxx * Qzz), SinSin = R2 * (Qyz * Qyz - Qyy * Qzz);
  const Standard_Real CosSin = R2 * (Qxz * Qyz - Qxy * Qzz);
  const Standard_Real Cos = R * (Qxz * Qz - Qx * Qzz), Sin = R * (Qyz * Qz - Qy * Qzz);
  const Standard_Real Cte = Qz * Qz - Qzz * Q1;
  const TrigonometricPolynomial aDisc(CosCos, SinSin, CosSin, Cos, Sin, Cte);

  // The solver's form has no sin^2 term, so sin^2 is replaced by 1 - cos^2: SinSin is subtracted
  // from the cos^2 coefficient and added to the constant. Cos and Sin are doubled because aDisc
  // holds halves.
  const CheckedTrigonometricRoots aRoots(CosCos - SinSin, CosSin, 2.0 * Cos, 2.0 * Sin, Cte + SinSin, 0.0, THE_2PI);
  if (!aRoots.IsDone())
  {
    done = Standard_False;
    return;
  }
  if (aRoots.HasInfiniteRoots())
  {
    addPair(0.0, THE_2PI);
    return;
  }

  const Standard_Integer n = aRoots.NbSolutions();
  if (n == 0)
  {
    // Without a root the sign is the same all round, so one sample decides for the full turn. A
    // negative one leaves zero curves with done still true, which means an empty intersection.
    if (aDisc.Value(M_PI) >= -THE_EPS)
      addPair(0.0, THE_2PI);
    return;
  }
  if (n == 1)
  {
    // A single root in a period is a touch, with the same sign on both sides. The sample is taken
    // half a turn away, far from the root where rounding could hide the sign.
    if (aDisc.Value(aRoots.Value(1) + M_PI) >= -THE_EPS)
      addPair(0.0, THE_2PI);
    return;
  }

  if (n == 2)
  {
    // A double root: the discriminant only touches 0.
    for (Standard_Integer i = 1; i <= 2; ++i)
    {
      const Standard_Real t1 = aRoots.Value(i);
      // The successor of the last root is the first one a turn later, so roots at 0 and 2 pi are
      // recognised as the same angle.
      const Standard_Real t2 = i < 2 ? aRoots.Value(i + 1) : aRoots.Value(1) + THE_2PI;
      if (std::fabs(t2 - t1) <= THE_EPS)
      {
        // The sign is read 0.1 beside the double root, on the other side if that would fall below
        // 0. The curves then start and end at the root and cover a full turn.
        Standard_Real ta = t1 - 0.1;
        if (ta < 0.0)
          ta = t1 + 0.1;
        if (aDisc.Value(ta) >= 0.0)
          addPair(t1, t1 + THE_2PI);
        return;
      }
    }
  }

  for (Standard_Integer i = 1; i <= n; ++i)
  {
    const Standard_Real t1 = aRoots.Value(i);
    const Standard_Real t2 = i < n ? aRoots.Value(i + 1) : aRoots.Value(1) + THE_2PI;
    if (std::fabs(t2 - t1) <= 1.0e-12)
      continue;
    if (innerSum(aDisc, t1, t2) < 0.0)
      continue;
    // t3 ends the interval after this one. If that following interval has real width, the current
    // piece is stored as one two-branch curve, otherwise as a pair. For the last root t3 equals
    // t2, so it gets the pair: with roots 1 and 2, [1, 2] gives a two-branch curve and [2, 7.283]
    // a pair.
    const Standard_Real t3 = i + 1 < n ? aRoots.Value(i + 2) : aRoots.Value(1) + THE_2PI;
    const Standard_Boolean isOk = (t3 - t2 >= 5.0e-8) ? add(t1, t2, Standard_True, Standard_True) : addPair(t1, t2);
    if (!isOk)
      return;
  }
}

void IntAna_IntQuadQuad::Perform(const gp_Cone& Cone, const IntAna_Quadric& Quad, const Standard_Real)
{
  reset();

  // With the origin at the apex a point of the cone is rho (cos t, sin t, k), so the equation
  // becomes A rho^2 + B rho + Q1 = 0 with a constant last term. A frame at another point of the
  // axis would bring the reference radius into all three coefficients.
  gp_Ax3 anApexFrame = Cone.Position();
  anApexFrame.SetLocation(Cone.Apex());
  Standard_Real Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1;
  Quad.Coefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1);
  Quad.NewCoefficients(Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, anApexFrame);

  const Standard_Real k = 1.0 / std::tan(Cone.SemiAngle());

  auto add = [&](const Standard_Real a, const Standard_Real b, const Standard_Boolean theTwo,
                 const Standard_Boolean thePositive) -> Standard_Boolean {
    if (NbCurve >= myNbMaxCurves)
    {
      done = Standard_False;
      return Standard_False;
    }
    TheCurve[NbCurve++].SetConeQuadValues(Cone, Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1, myEpsilon, a, b,
                                          theTwo, thePositive);
    return Standard_True;
  };

  // Roots of A(t) = Qxx cos^2 + Qyy sin^2 + 2 Qxy cos sin + 2 k Qxz cos
  //               + 2 k Qyz sin + k^2 Qzz.
  const CheckedTrigonometricRoots aRootsA(Qxx - Qyy, Qxy, 2.0 * k * Qxz, 2.0 * k * Qyz, k * k * Qzz + Qyy, 0.0,
                                          THE_2PI);
  if (!aRootsA.IsDone())
  {
    done = Standard_False;
    return;
  }
  // Roots of B(t) = 2 Qx cos + 2 Qy sin + 2 k Qz.
  const CheckedTrigonometricRoots aRootsB(0.0, 0.0, 2.0 * Qx, 2.0 * Qy, 2.0 * k * Qz, 0.0, THE_2PI);
  if (!aRootsB.IsDone())
  {
    done = Standard_False;
    return;
  }
  const TrigonometricPolynomial aBf(0.0, 0.0, 0.0, Qx, Qy, 2.0 * k * Qz);

  if (aRootsA.HasInfiniteRoots())
  {
    // A vanishes: rho = -C / B wherever B does not.
    if (aRootsB.HasInfiniteRoots())
    {
      // B vanishes too: either the cone lies in the quadric, or C = 0 has
      // no solution.
      if (std::fabs(Q1) <= myEpsilon)
        done = Standard_False;
      return;
    }
    const Standard_Integer NB = aRootsB.NbSolutions();
    if (NB == 0)
    {
      add(0.0, THE_2PI, Standard_False, Standard_True);
      return;
    }
    if (std::fabs(Q1) <= myEpsilon)
    {
      // The quadric passes through the apex: at the roots of B it contains
      // whole generating lines, which no piece of this form describes.
      done = Standard_False;
      return;
    }
    // rho = -C / B runs to infinity at each root of B: one piece between
    // consecutive roots, open at both ends.  Two roots closer than the
    // tolerance are one root touched twice, with nothing between them.
    for (Standard_Integer i = 1; i <= NB; ++i)
    {
      const Standard_Real t1 = aRootsB.Value(i);
      const Standard_Real t2 = i < NB ? aRootsB.Value(i + 1) : aRootsB.Value(1) + THE_2PI;
      if (t2 - t1 <= myEpsilon)
        continue;
      if (!add(t1, t2, Standard_False, Standard_True))
        return;
      // add() has just raised NbCurve, so NbCurve - 1 is the piece it stored.
      TheCurve[NbCurve - 1].SetIsFirstOpen(Standard_True);
      TheCurve[NbCurve - 1].SetIsLastOpen(Standard_True);
    }
    return;
  }
  const Standard_Integer NA = aRootsA.NbSolutions();

  // The discriminant divided by 4.
  const Standard_Real CosCos = Qx * Qx - Qxx * Q1, SinSin = Qy * Qy - Qyy * Q1, CosSin = Qx * Qy - Qxy * Q1;
  const Standard_Real Cos = k * (Qx * Qz - Qxz * Q1), Sin = k * (Qy * Qz - Qyz * Q1);
  const Standard_Real Cte = k * k * (Qz * Qz - Qzz * Q1);
  const TrigonometricPolynomial   aDisc(CosCos, SinSin, CosSin, Cos, Sin, Cte);
  const CheckedTrigonometricRoots aRootsD(CosCos - SinSin, CosSin, 2.0 * Cos, 2.0 * Sin, Cte + SinSin, 0.0,
                                          THE_2PI);
  if (!aRootsD.IsDone())
  {
    done = Standard_False;
    return;
  }
  if (aRootsD.HasInfiniteRoots())
  {
    if (add(0.0, THE_2PI, Standard_False, Standard_True))
      add(0.0, THE_2PI, Standard_False, Standard_False);
    return;
  }
  const Standard_Integer ND = aRootsD.NbSolutions();
  if (ND == 0 && aDisc.Value(M_PI) < 0.0)
    return;

  // ND roots give ND intervals, the last one running on to the first root plus a turn. Without
  // roots one interval stands for the whole turn, and its end is set myEpsilon short of 2 pi.
  const Standard_Integer aNbIntervals = ND == 0 ? 1 : ND;
  for (Standard_Integer i = 1; i <= aNbIntervals; ++i)
  {
    Standard_Real t1, t2;
    if (ND == 0)
    {
      t1 = 0.0;
      t2 = THE_2PI - myEpsilon;
    }
    else
    {
      t1 = aRootsD.Value(i);
      t2 = i < ND ? aRootsD.Value(i + 1) : aRootsD.Value(1) + THE_2PI;
    }
    // Unlike in the cylinder case, an interval this narrow is not skipped: it makes the whole
    // result not done.
    if (std::fabs(t2 - t1) <= myEpsilon)
    {
      done = Standard_False;
      return;
    }
    if (innerSum(aDisc, t1, t2) < 0.0)
      continue;

    Standard_Boolean aCut = Standard_False;
    for (Standard_Integer j = 1; j <= NA && !aCut; ++j)
    {
      // The shifted root is tested too because the last interval can pass 2 pi. With borders 5 and
      // 7.28, a root of A at 0.5 cuts the interval at 6.78.
      const Standard_Real r = aRootsA.Value(j);
      aCut = (t1 < r && r < t2) || (t1 < r + THE_2PI && r + THE_2PI < t2);
    }
    if (!aCut)
    {
      if (!add(t1, t2, Standard_False, Standard_True) || !add(t1, t2, Standard_False, Standard_False))
        return;
      continue;
    }

    // Pieces between the roots of A inside [t1, t2]; at a root of A the
    // root of the quadratic that runs to infinity (- sqrt when B >= 0,
    // + sqrt otherwise) is marked open.
    auto addPiece = [&](const Standard_Real a, const Standard_Real b, const Standard_Boolean theEndAtRoot) {
      if (!add(a, b, Standard_False, Standard_False) || !add(a, b, Standard_False, Standard_True))
        return Standard_False;
      // These indices rely on the order of the two add() calls above: the - sqrt piece first, the
      // + sqrt piece last. Where A tends to 0, sqrt(Disc) tends to |B| / 2, so one of the two
      // numerators vanishes along with A while the other does not and sends rho to infinity.
      IntAna_Curve& aNeg = TheCurve[NbCurve - 2];
      IntAna_Curve& aPos = TheCurve[NbCurve - 1];
      if (aRootsA.MatchesRoot(a))
        (aBf.Value(a) >= 0.0 ? aNeg : aPos).SetIsFirstOpen(Standard_True);
      if (theEndAtRoot)
        (aBf.Value(b) >= 0.0 ? aNeg : aPos).SetIsLastOpen(Standard_True);
      return Standard_True;
    };
    Standard_Real ta = t1;
    for (Standard_Integer j = 1; j <= 2 * NA; ++j)
    {
      // The second half of the loop repeats the roots one turn later, so r comes in ascending
      // order and ta moves forward only. Each cut becomes the start of the next piece.
      const Standard_Real r = j <= NA ? aRootsA.Value(j) : aRootsA.Value(j - NA) + THE_2PI;
      if (ta < r && r < t2)
      {
        if (!addPiece(ta, r, Standard_True))
          return;
        ta = r;
      }
    }
    if (!addPiece(ta, t2, aRootsA.MatchesRoot(t2)))
      return;
  }

  // The earlier returns skip this call, so their pieces keep the zero links written by reset().
  InternalSetNextAndPrevious();
}

// Compares each pair of curves end by end and records links as signed 1-based numbers, 0 meaning
// no neighbour. A positive number means that an end meets a start, so the neighbour runs on in the
// same sense; a negative one means that two starts or two ends meet, so it runs backwards. Curves
// on [0, 1] and [1, 2] that share a point give nextCurve[0] = 2 and previousCurve[1] = 1. A later
// match overwrites an earlier one.
void IntAna_IntQuadQuad::InternalSetNextAndPrevious()
{
  for (Standard_Integer i = 0; i < NbCurve; ++i)
    previousCurve[i] = nextCurve[i] = 0;

  for (Standard_Integer i = 0; i < NbCurve; ++i)
  {
    IntAna_Curve& aCi = TheCurve[i];
    Standard_Real ai, bi;
    aCi.Domain(ai, bi);
    for (Standard_Integer j = 0; j < i; ++j)
    {
      IntAna_Curve& aCj = TheCurve[j];
      Standard_Real aj, bj;
      aCj.Domain(aj, bj);
      const Standard_Integer I = i + 1, J = j + 1;
      if (!aCi.IsFirstOpen())
      {
        // Evaluated only for an end that is not open, since the curve runs to infinity at an open
        // one. A link needs both the parameters within 1e-7 and the points within 1e-10.
        const gp_Pnt aPi = aCi.Value(ai);
        if (!aCj.IsLastOpen() && std::fabs(ai - bj) <= 1.0e-7 && aCj.Value(bj).Distance(aPi) < 1.0e-10)
        {
          previousCurve[i] = J;
          nextCurve[j]     = I;
        }
        if (!aCj.IsFirstOpen() && std::fabs(ai - aj) <= 1.0e-7 && aCj.Value(aj).Distance(aPi) < 1.0e-10)
        {
          previousCurve[i] = -J;
          previousCurve[j] = -I;
        }
      }
      if (!aCi.IsLastOpen())
      {
        const gp_Pnt aPi = aCi.Value(bi);
        if (!aCj.IsLastOpen() && std::fabs(bi - bj) <= 1.0e-7 && aCj.Value(bj).Distance(aPi) < 1.0e-10)
        {
          nextCurve[i] = -J;
          nextCurve[j] = -I;
        }
        if (!aCj.IsFirstOpen() && std::fabs(bi - aj) <= 1.0e-7 && aCj.Value(aj).Distance(aPi) < 1.0e-10)
        {
          nextCurve[i]     = J;
          previousCurve[j] = I;
        }
      }
    }
  }
}

void IntAna_IntQuadQuad::checkResult() const
{
  if (!done)
    StdFail_NotDone::Raise("IntQuadQuad Not done");
  if (identical)
    Standard_DomainError::Raise("IntQuadQuad identical");
}

Standard_Integer IntAna_IntQuadQuad::NbCurves() const
{
  if (!done)
    StdFail_NotDone::Raise("IntQuadQuad Not done");
  if (identical)
    Standard_DomainError::Raise("");
  return NbCurve;
}

const IntAna_Curve& IntAna_IntQuadQuad::Curve(const Standard_Integer N) const
{
  checkResult();
  if (N < 1 || N > NbCurve)
    Standard_OutOfRange::Raise("Incorrect Curve Number");
  return TheCurve[N - 1];
}

Standard_Integer IntAna_IntQuadQuad::NbPoints() const
{
  if (!done)
    StdFail_NotDone::Raise("IntQuadQuad Not done");
  if (identical)
    Standard_DomainError::Raise("");
  return Nbpoints;
}

const gp_Pnt& IntAna_IntQuadQuad::Point(const Standard_Integer N) const
{
  checkResult();
  if (N < 1 || N > Nbpoints)
    Standard_OutOfRange::Raise("Incorrect Point Number");
  return Thepoints[N - 1];
}

void IntAna_IntQuadQuad::Parameters(const Standard_Integer, Standard_Real&, Standard_Real&) const
{
  std::cout << "IntAna_IntQuadQuad::Parameters(...) is not yet implemented" << std::endl;
}

Standard_Boolean IntAna_IntQuadQuad::HasNextCurve(const Standard_Integer N) const
{
  checkResult();
  if (N < 1 || N > NbCurve)
    Standard_OutOfRange::Raise("Incorrect Curve Number 'HasNextCurve'");
  return nextCurve[N - 1] != 0;
}

Standard_Boolean IntAna_IntQuadQuad::HasPreviousCurve(const Standard_Integer N) const
{
  checkResult();
  if (N < 1 || N > NbCurve)
    Standard_OutOfRange::Raise("Incorrect Curve Number 'HasPrevious Curve'");
  return previousCurve[N - 1] != 0;
}

Standard_Integer IntAna_IntQuadQuad::NextCurve(const Standard_Integer N, Standard_Boolean& Opposite) const
{
  // HasNextCurve() already checks the state and the range, so what raises here is a curve without
  // a successor. That keeps 0 from being returned as a curve number.
  if (!HasNextCurve(N))
    Standard_DomainError::Raise("Incorrect Curve Number 'NextCurve'");
  const Standard_Integer L = nextCurve[N - 1];
  Opposite                 = L < 0;
  return L > 0 ? L : -L;
}

Standard_Integer IntAna_IntQuadQuad::PreviousCurve(const Standard_Integer N, Standard_Boolean& Opposite) const
{
  if (!HasPreviousCurve(N))
    Standard_DomainError::Raise("Incorrect Curve Number 'PreviousCurve'");
  // A negative link means that the neighbour is joined at its own start, so it has to be followed
  // backwards; the caller gets the plain number and the flag.
  const Standard_Integer L = previousCurve[N - 1];
  Opposite                 = L < 0;
  return L > 0 ? L : -L;
}
