/*
 * Builds a cubic that matches the reciprocal of a curve's weight function at both ends, then looks
 * for knots that keep its poles positive and within a bounded ratio. The end values and slopes
 * feed up to three pole tests, each of which works on the poles left by the knots of the one
 * before. The smallest and largest knots found are then either inserted into a fresh cubic, whose
 * inner poles are levelled, or returned as plain numbers. Throughout, a low bound of 0 and a high
 * bound of 1 mean that no split was found on that side.
 */
#include <Hermit.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <SortTools_QuickSortOfReal.hxx>
#include <Standard_DimensionError.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>

namespace
{
// Value and derivative of 1/w at both ends of the range mapped onto [0, 1]:
// h[0] = 1/w(0), h[1] = -w'(0)/w(0)^2, h[2] = -w'(1)/w(1)^2, h[3] = 1/w(1).
template <class Curve>
void endCoefficients(const Curve& BS, Standard_Real h[4])
{
  TColStd_Array1OfReal aKnots(1, BS.NbKnots()), aWeights(1, BS.NbPoles());
  aKnots = BS.Knots();
  BS.Weights(aWeights);
  BSplCLib::Reparametrize(0.0, 1.0, aKnots);
  Standard_Real w0 = 0.0, dw0 = 0.0, w1 = 0.0, dw1 = 0.0;
  // The weights are passed as the poles of a scalar spline, with a null weight array, so D1 yields
  // w and w' themselves. With w = 2 and w' = 1 the end gets 1/w = 0.5 and slope -0.25.
  BSplCLib::D1(0.0, BS.FirstUKnotIndex(), BS.Degree(), BS.IsPeriodic(), aWeights, nullptr, aKnots,
               &BS.Multiplicities(), w0, dw0);
  // The last span is named explicitly because the parameter 1 lies on its closing knot.
  BSplCLib::D1(1.0, BS.LastUKnotIndex() - 1, BS.Degree(), BS.IsPeriodic(), aWeights, nullptr, aKnots,
               &BS.Multiplicities(), w1, dw1);
  h[0] = 1.0 / w0;
  h[1] = -dw0 / (w0 * w0);
  h[2] = -dw1 / (w1 * w1);
  h[3] = 1.0 / w1;
}

// The cubic of the end coefficients in Bernstein form on [0, 1].
Handle(Geom2d_BSplineCurve) hermiteCurve(const Standard_Real h[4])
{
  TColgp_Array1OfPnt2d    aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(0.0, h[0]);
  // A cubic Bernstein form has end slope 3 (P2 - P1), hence the third of the slope here and,
  // mirrored, in the next pole.
  aPoles(2) = gp_Pnt2d(0.0, h[0] + h[1] / 3.0);
  aPoles(3) = gp_Pnt2d(0.0, h[3] - h[2] / 3.0);
  aPoles(4) = gp_Pnt2d(0.0, h[3]);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  // Multiplicity 4, the degree plus one, clamps the curve so that it starts and ends on its outer
  // poles.
  aMults(1) = aMults(2) = 4;
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
}

// The end coefficients read back from the poles of a Hermite curve.
void coefficientsOf(const Handle(Geom2d_BSplineCurve)& W, Standard_Real h[4])
{
  const Standard_Integer n = W->NbPoles();
  h[0]                     = W->Pole(1).Y();
  // The factor 3 undoes the division by 3 in poleTest, which thus works on the first two and last
  // two poles of W, whatever knots W has. After an insertion these values are therefore not slopes
  // over the whole of [0, 1].
  h[1]                     = 3.0 * (W->Pole(2).Y() - W->Pole(1).Y());
  h[2]                     = 3.0 * (W->Pole(n).Y() - W->Pole(n - 1).Y());
  h[3]                     = W->Pole(n).Y();
}

// Inserting a knot refines the poles and keeps the shape. The bounds 0 and 1 are skipped as "no
// split", and b is skipped when it repeats a.
void insertKnots(const Handle(Geom2d_BSplineCurve)& theCurve, const Standard_Real a, const Standard_Real b)
{
  if (a != 0.0)
  {
    theCurve->InsertKnot(a, 1, 0.0);
  }
  if (b != 1.0 && b != a)
  {
    theCurve->InsertKnot(b, 1, 0.0);
  }
}

// At a clamped end the value and slope depend on the two nearest poles alone, so overwriting the
// others keeps the match with 1/w. One inserted knot gives five poles, of which only the third
// changes; with four poles the loop does not run.
void flatten(const Handle(Geom2d_BSplineCurve)& theCurve)
{
  for (Standard_Integer i = 3; i <= theCurve->NbPoles() - 2; ++i)
  {
    theCurve->SetPole(i, gp_Pnt2d(theCurve->Pole(i).X(), theCurve->Pole(1).Y()));
  }
}

// Finds where the cubic of the end coefficients h is to be split so that
// its Bernstein values stay positive and within the ratio 1/TolPoles.
template <class Curve>
void poleTest(const Standard_Real h[4], const Curve& BS, const Standard_Real TolPoles, const Standard_Real A,
              const Standard_Real B, Standard_Real& Lo, Standard_Real& Hi, Standard_Integer& theCounter)
{
  Lo = 0.0;
  Hi = 1.0;
  Standard_Integer I1 = 0, I2 = 0, I3 = 0, I4 = 0;
  Standard_Boolean aRaiseCounter = Standard_False, aTwoKnots = Standard_False;
  // A = 1 and B = 0 are the callers' way of saying that there is no such earlier split knot.
  if (A != 1.0)
  {
    BS.LocateU(A, 0.0, I1, I2);
    if (B != 0.0)
    {
      BS.LocateU(B, 0.0, I3, I4);
    }
  }
  // LocateU gives two equal indices for a parameter lying on a knot, so only values new to the
  // curve's knots are added.
  const Standard_Boolean anAddA = I1 != I2, anAddB = I3 != I4 && I3 != 0;
  const Standard_Integer n = BS.NbKnots() + (anAddA ? 1 : 0) + (anAddB ? 1 : 0);
  TColStd_Array1OfReal   aKnots(1, n);
  for (Standard_Integer i = 1; i <= BS.NbKnots(); ++i)
  {
    aKnots(i) = BS.Knot(i);
  }
  Standard_Integer aLast = BS.NbKnots();
  if (anAddA)
  {
    aKnots(++aLast) = A;
  }
  if (anAddB)
  {
    aKnots(++aLast) = B;
  }
  // The added values stand at the end of the array, and the search in locate needs increasing
  // knots.
  SortTools_QuickSortOfReal::Sort(aKnots, TCollection_CompareOfReal());
  auto locate = [&aKnots, n](Standard_Real U) {
    Standard_Integer I = 1;
    BSplCLib::LocateParameter(3, aKnots, U, Standard_False, 1, n, I, U);
    return I;
  };

  Standard_Real P[4] = {h[0], h[0] + h[1] / 3.0, h[3] - h[2] / 3.0, h[3]};
  auto          subtract = [&P](const Standard_Real theValue) {
    for (Standard_Real& aP : P)
    {
      aP -= theValue;
    }
  };
  if (TolPoles != 0.0)
  {
    Standard_Integer aMin = 0, aMax = 0;
    for (Standard_Integer i = 1; i < 4; ++i)
    {
      if (P[i] < P[aMin])
        aMin = i;
      if (P[i] > P[aMax])
        aMax = i;
    }
    const Standard_Real Pmin = P[aMin], Pmax = P[aMax];
    // A negative minimum passes this test too, since the limit is then negative as well.
    if (Pmax >= (1.0 / TolPoles) * Pmin || (Pmin == 0.0 && Pmax >= 1.0 / TolPoles))
    {
      // The end values are fixed by the curve and no split can change their ratio, so a ratio out
      // of range is final.
      if (P[0] >= (1.0 / TolPoles) * P[3] || P[0] <= TolPoles * P[3])
      {
        Standard_DimensionError::Raise("Hermit Impossible Tolerance");
      }
      if (aMax == 0 || aMax == 3)
      {
        // Shifting by the lowest permitted value turns each pole that is too small negative, for
        // the sign tests below. With TolPoles 0.01, poles 1, 0.005, 0.5, 0.8 become 0.99, -0.005,
        // 0.49, 0.79.
        subtract(TolPoles * Pmax);
      }
      else if (aMin == 0 || aMin == 3)
      {
        // Here the shift is the highest permitted value, so poles that are too large stay positive
        // while the ends go negative; the sign flip below then makes the large ones the negative
        // ones.
        subtract((1.0 / TolPoles) * Pmin);
      }
      else if (P[0] > TolPoles * Pmax && P[3] > TolPoles * Pmax)
      {
        subtract(TolPoles * Pmax);
      }
      else if ((1.0 / TolPoles) * Pmin > P[0] && (1.0 / TolPoles) * Pmin > P[3])
      {
        subtract((1.0 / TolPoles) * Pmin);
      }
      else
      {
        const Standard_Real Q0 = P[0], Q3 = P[3];
        // The permitted band is centred on the geometric mean of the end values. For ends 1 and
        // 100 with TolPoles 1e-6 the mean is 10 and the band runs from 0.01 to 10000. Counter 1
        // tests the lower limit and requests another pass, in which counter 2 tests the upper one.
        const Standard_Real aHalfLog = 0.5 * std::log10(TolPoles);
        if (Q0 != Q3)
        {
          const Standard_Real aSmall = Q0 < Q3 ? Q0 : Q3, aLarge = Q0 < Q3 ? Q3 : Q0;
          const Standard_Real a      = std::log10(aLarge / aSmall);
          if (theCounter == 2)
          {
            subtract(aLarge * std::pow(10.0, -aHalfLog - a / 2.0));
          }
          else if (theCounter == 1)
          {
            subtract(aSmall * std::pow(10.0, a / 2.0 + aHalfLog));
            aRaiseCounter = Standard_True;
          }
        }
      }
    }
  }
  if (P[0] < 0.0)
  {
    for (Standard_Real& aP : P)
    {
      aP = -aP;
    }
  }
  if (P[1] < 0.0 && P[2] >= 0.0)
  {
    // Fraction of the first pole leg at which it crosses zero; in later passes that leg belongs to
    // the first span, so the fraction is scaled to it.
    Standard_Real s1 = P[0] / (P[0] - P[1]);
    if (theCounter == 2)
    {
      s1 *= aKnots(2);
    }
    else if (theCounter == 1 && A != 0.0)
    {
      s1 *= A;
    }
    const Standard_Integer I = locate(s1);
    // An existing knot at or below the crossing is preferred, unless that is the first one. With
    // knots 0, 0.25, 1 a crossing at 0.4 gives 0.25, but one at 0.2 stays.
    Lo                       = I >= 2 ? aKnots(I) : s1;
  }
  if (P[1] >= 0.0 && P[2] < 0.0)
  {
    Standard_Real s2 = P[2] / (P[2] - P[3]);
    if (theCounter == 2)
    {
      const Standard_Real k = aKnots(n - 1);
      s2                    = k + s2 * (1.0 - k);
    }
    else if (theCounter == 1 && A != 0.0)
    {
      s2 = B + s2 * (1.0 - B);
    }
    const Standard_Integer I = locate(s2);
    Hi                       = I < n - 1 ? aKnots(I + 1) : s2;
  }
  // The raise waits until here because the one-sided tests above still scale by the counter of
  // this pass.
  if (aRaiseCounter)
  {
    ++theCounter;
  }
  if (P[1] < 0.0 && P[2] < 0.0)
  {
    Standard_Real s1 = P[0] / (P[0] - P[1]), s2 = P[2] / (P[2] - P[3]);
    if (theCounter != 0 && A != 0.0)
    {
      s1 *= A;
      s2 = B + s2 * (1.0 - B);
    }
    // When the crossings overlap, one knot between them can serve both sides: with knots 0, 0.5, 1
    // and crossings 0.7 and 0.3, Lo becomes 0.5 and Hi stays 1.
    if (s1 >= s2)
    {
      const Standard_Integer J1 = locate(s1);
      if (aKnots(J1) >= s2)
      {
        Lo = aKnots(J1);
      }
      else
      {
        if (J1 >= 2)
        {
          Lo                        = aKnots(J1);
          const Standard_Integer J3 = locate(s2);
          if (J3 < BS.NbKnots() - 1)
          {
            Hi        = aKnots(J3 + 1);
            aTwoKnots = Standard_True;
          }
        }
        // Without a knot on both sides of the overlap the midpoint is used, replacing any Lo set
        // just above.
        if (!aTwoKnots)
        {
          Lo = (s1 + s2) / 2.0;
        }
      }
    }
    else
    {
      const Standard_Integer J1 = locate(s1);
      Lo                        = J1 >= 2 ? aKnots(J1) : s1;
      const Standard_Integer J3 = locate(s2);
      Hi                        = J3 < BS.NbKnots() - 1 ? aKnots(J3 + 1) : s2;
    }
  }
}

// What the tests found, and the working curve with the knots inserted.
struct Analysis
{
  // L1 and H1 come from the first test, L2 and H2 from the latest one; E1 and E2 keep the second
  // test's split when a third test overwrites L2 and H2.
  Handle(Geom2d_BSplineCurve) W;
  Standard_Real               L1 = 0.0, H1 = 1.0, L2 = 0.0, H2 = 1.0, E1 = 0.0, E2 = 1.0;
};

// The three pole tests on the working curve.
template <class Curve>
Analysis analyse(const Curve& BS, const Standard_Real h[4], const Standard_Real TolPoles, const Standard_Real TolKnots)
{
  Analysis R;
  R.W                        = hermiteCurve(h);
  Standard_Integer aFirstCounter = 0;
  poleTest(h, BS, Precision::Confusion(), 1.0, 0.0, R.L1, R.H1, aFirstCounter);
  insertKnots(R.W, R.L1, R.H1);
  Standard_Real T1 = 0.0, T2 = 1.0;
  if (R.L1 == 0.0)
  {
    // With a single split both bounds name the same knot, so the first span ends and the last span
    // begins there.
    T1 = T2 = R.H1;
  }
  else if (R.H1 == 1.0)
  {
    T1 = T2 = R.L1;
  }
  else
  {
    T1 = std::min(R.L1, R.H1);
    T2 = std::max(R.L1, R.H1);
  }
  Standard_Real aValues[4];
  coefficientsOf(R.W, aValues);
  Standard_Integer aCounter = 1;
  poleTest(aValues, BS, TolPoles, T1, T2, R.L2, R.H2, aCounter);
  insertKnots(R.W, R.L2, R.H2);
  if (aCounter == 2)
  {
    coefficientsOf(R.W, aValues);
    Standard_Real A = 0.0;
    if (R.L2 != 0.0)
    {
      R.E1 = A = R.L2;
    }
    else
    {
      R.E2 = A = R.H2;
    }
    poleTest(aValues, BS, TolPoles, A, 0.0, R.L2, R.H2, aCounter);
    insertKnots(R.W, R.L2, R.H2);
  }
  // Without any split W has only the knots 0 and 1, so Knot(2) is 1, the other knot read is 0, and
  // the check passes.
  if (R.W->Knot(2) < TolKnots || R.W->Knot(R.W->NbKnots() - 1) > 1.0 - TolKnots)
  {
    Standard_DimensionError::Raise("Hermit Impossible Tolerance");
  }
  return R;
}

template <class Curve>
Handle(Geom2d_BSplineCurve) solution(const Curve& BS, const Standard_Real TolPoles, const Standard_Real TolKnots)
{
  Standard_Real h[4];
  endCoefficients(BS, h);
  Handle(Geom2d_BSplineCurve) aResult = hermiteCurve(h);
  const Analysis              A       = analyse(BS, h, TolPoles, TolKnots);
  // W may hold knots from several tests; only the outermost ones go into the fresh cubic.
  const Standard_Real         aLow = A.W->Knot(2), aHigh = A.W->Knot(A.W->NbKnots() - 1);
  if (A.H1 == 1.0 && A.H2 == 1.0 && A.E2 == 1.0)
  {
    insertKnots(aResult, aLow, 1.0);
  }
  else if (A.L1 == 0.0 && A.L2 == 0.0 && A.E1 == 0.0)
  {
    insertKnots(aResult, aHigh, 1.0);
  }
  else
  {
    insertKnots(aResult, aHigh, aLow);
  }
  flatten(aResult);
  return aResult;
}
} // namespace

Handle(Geom2d_BSplineCurve) Hermit::Solution(const Handle(Geom_BSplineCurve)& BS, const Standard_Real TolPoles,
                                             const Standard_Real TolKnots)
{
  // The handle is dereferenced at once, so BS must not be null.
  return solution(*BS, TolPoles, TolKnots);
}

Handle(Geom2d_BSplineCurve) Hermit::Solution(const Handle(Geom2d_BSplineCurve)& BS, const Standard_Real TolPoles,
                                             const Standard_Real TolKnots)
{
  return solution(*BS, TolPoles, TolKnots);
}

void Hermit::Solutionbis(const Handle(Geom_BSplineCurve)& BS, Standard_Real& Knotmin, Standard_Real& Knotmax,
                         const Standard_Real TolPoles, const Standard_Real TolKnots)
{
  Standard_Real h[4];
  endCoefficients(*BS, h);
  const Analysis A = analyse(*BS, h, TolPoles, TolKnots);
  if (A.H1 == 1.0 && A.H2 == 1.0 && A.E2 == 1.0)
  {
    // With no split at all this case applies too: Knotmin becomes 1 and Knotmax is left untouched.
    Knotmin = A.W->Knot(2);
  }
  else if (A.L1 == 0.0 && A.L2 == 0.0 && A.E1 == 0.0)
  {
    Knotmax = A.W->Knot(A.W->NbKnots() - 1);
  }
  else
  {
    Knotmin = A.W->Knot(2);
    Knotmax = A.W->Knot(A.W->NbKnots() - 1);
  }
}
