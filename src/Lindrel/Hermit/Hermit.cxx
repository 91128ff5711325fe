#include <Hermit.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <Standard_DimensionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const char* const THE_IMPOSSIBLE = "Hermit Impossible Tolerance";

// The knots of the curve mapped onto [0, 1] and the value and derivative of
// 1 / w at both ends: h0 = 1/w(0), h1 = -w'(0)/w(0)^2, h2 = -w'(1)/w(1)^2,
// h3 = 1/w(1).
struct Analysis
{
  std::vector<Standard_Real> knots; // mapped onto [0, 1]
  Standard_Real              h[4];
};

template <class Curve>
Analysis analyse(const Standard_Handle<Curve>& BS)
{
  const Standard_Integer  aNbK = BS->NbKnots(), aNbP = BS->NbPoles();
  TColStd_Array1OfReal    aK(1, aNbK), aW(1, aNbP);
  TColStd_Array1OfInteger aM(1, aNbK);
  BS->Knots(aK);
  BS->Multiplicities(aM);
  BS->Weights(aW);
  BSplCLib::Reparametrize(0.0, 1.0, aK);
  Standard_Real w0 = 0.0, dw0 = 0.0, w1 = 0.0, dw1 = 0.0;
  BSplCLib::D1(0.0, BS->FirstUKnotIndex(), BS->Degree(), BS->IsPeriodic(), aW, nullptr, aK, &aM, w0, dw0);
  BSplCLib::D1(1.0, BS->LastUKnotIndex() - 1, BS->Degree(), BS->IsPeriodic(), aW, nullptr, aK, &aM, w1, dw1);
  Analysis anA;
  anA.knots.assign(&aK(1), &aK(1) + aNbK);
  anA.h[0] = 1.0 / w0;
  anA.h[1] = -dw0 / (w0 * w0);
  anA.h[2] = -dw1 / (w1 * w1);
  anA.h[3] = 1.0 / w1;
  return anA;
}

// The cubic of the end coefficients h in Bernstein form on [0, 1].
void bernstein(const Standard_Real h[4], Standard_Real P[4])
{
  P[0] = h[0];
  P[1] = h[0] + h[1] / 3.0;
  P[2] = h[3] - h[2] / 3.0;
  P[3] = h[3];
}

Handle(Geom2d_BSplineCurve) hermite(const Standard_Real h[4])
{
  Standard_Real P[4];
  bernstein(h, P);
  TColgp_Array1OfPnt2d    aPoles(1, 4);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  for (Standard_Integer i = 0; i < 4; ++i)
    aPoles(i + 1).SetCoord(0.0, P[i]);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM(1) = aM(2) = 4;
  return new Geom2d_BSplineCurve(aPoles, aK, aM, 3);
}

void insert(const Handle(Geom2d_BSplineCurve)& theC, const Standard_Real a, const Standard_Real b)
{
  if (a != 0.0)
    theC->InsertKnot(a, 1, 0.0);
  if (b != 1.0 && b != a)
    theC->InsertKnot(b, 1, 0.0);
}

// The end coefficients read back from the poles of the working law.
void fromLaw(const Handle(Geom2d_BSplineCurve)& theW, Standard_Real h[4])
{
  const Standard_Integer n = theW->NbPoles();
  h[0]                     = theW->Pole(1).Y();
  h[1]                     = 3.0 * (theW->Pole(2).Y() - theW->Pole(1).Y());
  h[2]                     = 3.0 * (theW->Pole(n).Y() - theW->Pole(n - 1).Y());
  h[3]                     = theW->Pole(n).Y();
}

// Knot indices of U among distinct knots K (1-based): equal indices when U
// is a knot, the bracketing pair otherwise.
void locateKnot(const std::vector<Standard_Real>& K, const Standard_Real U, Standard_Integer& I1,
                Standard_Integer& I2)
{
  const Standard_Integer n = static_cast<Standard_Integer>(K.size());
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    if (K[i - 1] == U)
    {
      I1 = I2 = i;
      return;
    }
    if (K[i - 1] > U)
    {
      I1 = i - 1;
      I2 = i;
      return;
    }
  }
  I1 = n;
  I2 = n + 1;
}

// The span of the sorted array that holds U (1-based index).
Standard_Integer locateSpan(const TColStd_Array1OfReal& theArray, const Standard_Real U)
{
  Standard_Integer anI = 1;
  Standard_Real    aU  = U;
  BSplCLib::LocateParameter(3, theArray, U, Standard_False, 1, theArray.Length(), anI, aU);
  return anI;
}

// The pole test on the Bernstein values of h: finds where the law must be
// split to stay positive (Lo, Hi in [0, 1]) and, with TolPoles, lowers the
// values to bring their ratio within 1 / TolPoles.
void poleTest(const Standard_Real h[4], const Analysis& theA, const Standard_Real TolPoles, const Standard_Real A,
              const Standard_Real B, Standard_Integer& theCounter, Standard_Real& Lo, Standard_Real& Hi)
{
  Lo = 0.0;
  Hi = 1.0;
  Standard_Integer I1 = 0, I2 = 0, I3 = 0, I4 = 0;
  Standard_Boolean aCounterFlag = Standard_False, aTwoKnots = Standard_False;
  if (A != 1.0)
  {
    locateKnot(theA.knots, A, I1, I2);
    if (B != 0.0)
      locateKnot(theA.knots, B, I3, I4);
  }
  std::vector<Standard_Real> aList(theA.knots);
  if (I1 != I2)
    aList.push_back(A);
  if (I3 != I4 && I3 != 0)
    aList.push_back(B);
  std::sort(aList.begin(), aList.end());
  const Standard_Integer n = static_cast<Standard_Integer>(aList.size());
  TColStd_Array1OfReal   anArray(1, n);
  for (Standard_Integer i = 1; i <= n; ++i)
    anArray(i) = aList[i - 1];
  const Standard_Integer aNbKnots = static_cast<Standard_Integer>(theA.knots.size());

  Standard_Real P[4];
  bernstein(h, P);
  const auto subtract = [&P](const Standard_Real theD) {
    for (Standard_Real& p : P)
      p -= theD;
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
    const Standard_Real aPmin = P[aMin], aPmax = P[aMax];
    if (aPmax >= (1.0 / TolPoles) * aPmin || (aPmin == 0.0 && aPmax >= 1.0 / TolPoles))
    {
      if (P[0] >= (1.0 / TolPoles) * P[3] || P[0] <= TolPoles * P[3])
        Standard_DimensionError::Raise(THE_IMPOSSIBLE);
      if (aMax == 0 || aMax == 3)
        subtract(TolPoles * aPmax);
      else if (aMin == 0 || aMin == 3)
        subtract((1.0 / TolPoles) * aPmin);
      else if (P[0] > TolPoles * aPmax && P[3] > TolPoles * aPmax)
        subtract(TolPoles * aPmax);
      else if ((1.0 / TolPoles) * aPmin > P[0] && (1.0 / TolPoles) * aPmin > P[3])
        subtract((1.0 / TolPoles) * aPmin);
      else
      {
        const Standard_Real Q0 = P[0], Q3 = P[3];
        const Standard_Real aLogTol = std::log10(TolPoles);
        if (Q0 != Q3)
        {
          const Standard_Real aLow = std::min(Q0, Q3), aHigh = std::max(Q0, Q3);
          const Standard_Real a    = std::log10(aHigh / aLow);
          if (theCounter == 2)
            subtract(aHigh * std::pow(10.0, -0.5 * aLogTol - a / 2.0));
          else if (theCounter == 1)
          {
            subtract(aLow * std::pow(10.0, a / 2.0 + 0.5 * aLogTol));
            aCounterFlag = Standard_True;
          }
        }
      }
    }
  }
  if (P[0] < 0.0)
    for (Standard_Real& p : P)
      p = -p;

  if (P[1] < 0.0 && P[2] >= 0.0)
  {
    Standard_Real s1 = P[0] / (P[0] - P[1]);
    if (theCounter == 2)
      s1 *= anArray(2);
    if (theCounter == 1 && A != 0.0)
      s1 *= A;
    const Standard_Integer I = locateSpan(anArray, s1);
    Lo                       = I >= 2 ? anArray(I) : s1;
  }
  if (P[1] >= 0.0 && P[2] < 0.0)
  {
    Standard_Real s2 = P[2] / (P[2] - P[3]);
    if (theCounter == 2)
    {
      const Standard_Real k = anArray(n - 1);
      s2                    = k + s2 * (1.0 - k);
    }
    if (theCounter == 1 && A != 0.0)
      s2 = B + s2 * (1.0 - B);
    const Standard_Integer I = locateSpan(anArray, s2);
    Hi                       = I < n - 1 ? anArray(I + 1) : s2;
  }
  if (aCounterFlag)
    ++theCounter;

  if (P[1] < 0.0 && P[2] < 0.0)
  {
    Standard_Real s1 = P[0] / (P[0] - P[1]), s2 = P[2] / (P[2] - P[3]);
    if (theCounter != 0 && A != 0.0)
    {
      s1 *= A;
      s2 = B + s2 * (1.0 - B);
    }
    if (s1 >= s2)
    {
      const Standard_Integer J1 = locateSpan(anArray, s1);
      if (anArray(J1) >= s2)
        Lo = anArray(J1);
      else
      {
        if (J1 >= 2)
        {
          Lo                        = anArray(J1);
          const Standard_Integer J3 = locateSpan(anArray, s2);
          if (J3 < aNbKnots - 1)
          {
            Hi        = anArray(J3 + 1);
            aTwoKnots = Standard_True;
          }
        }
        if (!aTwoKnots)
          Lo = (s1 + s2) / 2.0;
      }
    }
    else
    {
      const Standard_Integer J1 = locateSpan(anArray, s1);
      Lo                        = J1 >= 2 ? anArray(J1) : s1;
      const Standard_Integer J3 = locateSpan(anArray, s2);
      Hi                        = J3 < aNbKnots - 1 ? anArray(J3 + 1) : s2;
    }
  }
}

// Steps common to Solution and Solutionbis: the working law W with every
// knot the tests ask for; L1, H1, L2, H2, E1, E2 as found.
struct Search
{
  Handle(Geom2d_BSplineCurve) W;
  Standard_Real               L1 = 0.0, H1 = 1.0, L2 = 0.0, H2 = 1.0, E1 = 0.0, E2 = 1.0;
};

Search search(const Analysis& theA, const Standard_Real TolPoles,
              const Standard_Real TolKnots)
{
  Search aS;
  aS.W                = hermite(theA.h);
  Standard_Integer c0 = 0;
  poleTest(theA.h, theA, Precision::Confusion(), 1.0, 0.0, c0, aS.L1, aS.H1);
  insert(aS.W, aS.L1, aS.H1);
  Standard_Real aT1 = 0.0, aT2 = 1.0;
  if (aS.L1 == 0.0)
    aT1 = aT2 = aS.H1;
  else if (aS.H1 == 1.0)
    aT1 = aT2 = aS.L1;
  else
  {
    aT1 = std::min(aS.L1, aS.H1);
    aT2 = std::max(aS.L1, aS.H1);
  }
  Standard_Real h[4];
  fromLaw(aS.W, h);
  Standard_Integer aCounter = 1;
  poleTest(h, theA, TolPoles, aT1, aT2, aCounter, aS.L2, aS.H2);
  insert(aS.W, aS.L2, aS.H2);
  if (aCounter == 2)
  {
    fromLaw(aS.W, h);
    Standard_Real anA = 0.0;
    if (aS.L2 != 0.0)
    {
      aS.E1 = aS.L2;
      anA   = aS.L2;
    }
    else
    {
      aS.E2 = aS.H2;
      anA   = aS.H2;
    }
    poleTest(h, theA, TolPoles, anA, 0.0, aCounter, aS.L2, aS.H2);
    insert(aS.W, aS.L2, aS.H2);
  }
  if (aS.W->Knot(2) < TolKnots || aS.W->Knot(aS.W->NbKnots() - 1) > 1.0 - TolKnots)
    Standard_DimensionError::Raise(THE_IMPOSSIBLE);
  return aS;
}

template <class Curve>
Handle(Geom2d_BSplineCurve) solution(const Standard_Handle<Curve>& BS, const Standard_Real TolPoles,
                                     const Standard_Real TolKnots)
{
  const Analysis anA = analyse(BS);
  const Search   aS  = search(anA, TolPoles, TolKnots);
  const Handle(Geom2d_BSplineCurve) R = hermite(anA.h);
  const Standard_Integer            k = aS.W->NbKnots();
  if (aS.H1 == 1.0 && aS.H2 == 1.0 && aS.E2 == 1.0)
    insert(R, aS.W->Knot(2), 1.0);
  else if (aS.L1 == 0.0 && aS.L2 == 0.0 && aS.E1 == 0.0)
    insert(R, aS.W->Knot(k - 1), 1.0);
  else
    insert(R, aS.W->Knot(k - 1), aS.W->Knot(2));
  const Standard_Real aY = R->Pole(1).Y();
  for (Standard_Integer i = 3; i <= R->NbPoles() - 2; ++i)
    R->SetPole(i, gp_Pnt2d(R->Pole(i).X(), aY));
  return R;
}
} // namespace

Handle(Geom2d_BSplineCurve) Hermit::Solution(const Handle(Geom_BSplineCurve)& BS, const Standard_Real TolPoles,
                                             const Standard_Real TolKnots)
{
  return solution(BS, TolPoles, TolKnots);
}

Handle(Geom2d_BSplineCurve) Hermit::Solution(const Handle(Geom2d_BSplineCurve)& BS, const Standard_Real TolPoles,
                                             const Standard_Real TolKnots)
{
  return solution(BS, TolPoles, TolKnots);
}

void Hermit::Solutionbis(const Handle(Geom_BSplineCurve)& BS, Standard_Real& Knotmin, Standard_Real& Knotmax,
                         const Standard_Real TolPoles, const Standard_Real TolKnots)
{
  const Analysis anA = analyse(BS);
  const Search   aS  = search(anA, TolPoles, TolKnots);
  const Standard_Integer k = aS.W->NbKnots();
  if (aS.H1 == 1.0 && aS.H2 == 1.0 && aS.E2 == 1.0)
    Knotmin = aS.W->Knot(2);
  else if (aS.L1 == 0.0 && aS.L2 == 0.0 && aS.E1 == 0.0)
    Knotmax = aS.W->Knot(k - 1);
  else
  {
    Knotmin = aS.W->Knot(2);
    Knotmax = aS.W->Knot(k - 1);
  }
}
