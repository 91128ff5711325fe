/*
 * Evaluates a cubic B-spline in U whose coefficients are worked out anew at each call from the
 * surface's denominator on its two U boundaries. The constructor copies the knots and stores the
 * two end slopes of the basis. Value divides the boundary derivatives by these slopes to place the
 * second and the last but one coefficient.
 */
#include <GeomLib_DenominatorMultiplier.hxx>

#include <BSplCLib.hxx>
#include <BSplSLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <math_Matrix.hxx>

namespace
{
// Denominator and its U-derivative at (U, V).
void denominator(const Geom_BSplineSurface& S, const Standard_Real U, const Standard_Real V, Standard_Real& D,
                 Standard_Real& Du)
{
  gp_Pnt        N;
  gp_Vec        Nu, Nv;
  Standard_Real Dv = 0.0;
  // The two zero indices let BSplSLib locate the knot spans itself; the numerator and Dv are
  // required outputs that are dropped.
  BSplSLib::HomogeneousD1(U, V, 0, 0, S.Poles(), S.Weights(), S.UKnots(), S.VKnots(), &S.UMultiplicities(),
                          &S.VMultiplicities(), S.UDegree(), S.VDegree(), S.IsURational(), S.IsVRational(),
                          S.IsUPeriodic(), S.IsVPeriodic(), N, Nu, Nv, D, Du, Dv);
}
} // namespace

GeomLib_DenominatorMultiplier::GeomLib_DenominatorMultiplier(const Handle(Geom_BSplineSurface)& Surface,
                                                             const TColStd_Array1OfReal&        KnotVector)
    : mySurface(Surface), myKnotVector(1, KnotVector.Length()), myBeta0(0.0), myBeta1(0.0)
{
  const Standard_Integer L = KnotVector.Length();
  if (L < 8 || L > 10)
    throw Standard_ConstructionError("GeomLib_DenominatorMultiplier: the knot vector needs 8, 9 or 10 values");
  for (Standard_Integer i = 1; i <= L; ++i)
    myKnotVector(i) = KnotVector(i);
  math_Matrix      aBasis(1, 2, 1, 4, 0.0);
  Standard_Integer aFirst = 0;
  // Row 2 of the matrix holds the first derivatives. For the knots 0, 0, 0, 0, 1, 1, 1, 1 this
  // gives myBeta0 = 3 and, at the other end, myBeta1 = -3.
  BSplCLib::EvalBsplineBasis(1, 1, 4, myKnotVector, 0.0, aFirst, aBasis);
  myBeta0 = aBasis(2, 2);
  aBasis.Init(0.0);
  BSplCLib::EvalBsplineBasis(1, 1, 4, myKnotVector, 1.0, aFirst, aBasis);
  myBeta1 = aBasis(2, 3);
}

// With myBeta0 = 3, Dm = 2 and Dmu = 3 the first coefficients are 2 and 2 - 3 / 3 = 1, so m'(0) =
// 3 * (1 - 2) = -3 and (m . D)' = -3 * 2 + 2 * 3 = 0.
Standard_Real GeomLib_DenominatorMultiplier::Value(const Standard_Real UParameter,
                                                   const Standard_Real VParameter) const
{
  const Geom_BSplineSurface& S = *mySurface;
  Standard_Real              Dp = 0.0, Dpu = 0.0, Dm = 0.0, Dmu = 0.0;
  denominator(S, S.UKnot(S.NbUKnots()), VParameter, Dp, Dpu);
  denominator(S, S.UKnot(1), VParameter, Dm, Dmu);
  // When the first and last weight rows are proportional, aLambda * Dp equals Dm, so m . D has the
  // same value on both boundaries.
  const Standard_Real aLambda = S.Weight(1, 1) / S.Weight(S.NbUPoles(), 1);

  math_Matrix      aBasis(1, 1, 1, 4, 0.0);
  Standard_Integer F = 0;
  BSplCLib::EvalBsplineBasis(1, 0, 4, myKnotVector, UParameter, F, aBasis);
  const Standard_Real N[4] = {aBasis(1, 1), aBasis(1, 2), aBasis(1, 3), aBasis(1, 4)};

  // Coefficients c0 .. c5 and the basis value in each slot.
  Standard_Real c[6] = {Dm, Dm - Dmu / myBeta0, 0.0, 0.0, aLambda * aLambda * (Dp - Dpu / myBeta1),
                        aLambda * aLambda * Dp};
  Standard_Real e[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  // The slots of the basis functions F .. F + 3 among the coefficients.
  static const Standard_Integer THE_SLOTS8[4]     = {0, 1, 4, 5};
  // Five basis functions exist with 9 knots, so slot 3 stays unused; the span starting at function
  // 2 takes slots 1, 2, 4 and 5.
  static const Standard_Integer THE_SLOTS9[2][4]  = {{0, 1, 2, 4}, {1, 2, 4, 5}};
  static const Standard_Integer THE_SLOTS10[3][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5}};
  const Standard_Integer*       aSlots            = THE_SLOTS8;
  switch (myKnotVector.Length())
  {
    case 9:
      c[2]   = (c[0] + c[5]) / 2.0;
      aSlots = THE_SLOTS9[F == 1 ? 0 : 1];
      break;
    case 10:
      c[2] = c[3] = (c[0] + c[5]) / 2.0;
      aSlots      = THE_SLOTS10[F >= 1 && F <= 3 ? F - 1 : 2];
      break;
    default: break;
  }
  // Slots outside the current span keep the value 0, so their coefficients drop out of the sum.
  for (Standard_Integer k = 0; k < 4; ++k)
    e[aSlots[k]] = N[k];
  Standard_Real aValue = 0.0;
  for (Standard_Integer k = 0; k < 6; ++k)
    aValue += c[k] * e[k];
  return aValue;
}
