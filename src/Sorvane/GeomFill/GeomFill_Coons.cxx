/*
 * Fills a grid of surface poles, and optionally weights, from four boundary arrays. The point
 * version copies the boundaries into the border, then computes each inner pole from border poles
 * alone, with blend values supplied by hermite. The weighted version runs it first, then fills a
 * weight grid of the same size by its own linear formula.
 */
#include <GeomFill_Coons.hxx>

#include <BSplCLib.hxx>
#include <PLib.hxx>
#include <Standard_DomainError.hxx>

namespace
{
// The Bernstein control values of F(t) = 1 - 3t^2 + 2t^3 (x) and
// G(t) = 3t^2 - 2t^3 (y), raised to N control values.
void hermite(const Standard_Integer N, TColgp_Array1OfPnt& theFG)
{
  // Rows hold the coefficients of 1, t, t^2 and t^3. The cubic control values are F = 1, 1, 0, 0
  // and G = 0, 0, 1, 1; for N = 5, F becomes 1, 1, 0.5, 0, 0.
  TColgp_Array1OfPnt aCoef(1, 4), aCubic(1, 4);
  aCoef(1).SetCoord(1, 0, 0);
  aCoef(2).SetCoord(0, 0, 0);
  aCoef(3).SetCoord(-3, 3, 0);
  aCoef(4).SetCoord(2, -2, 0);
  PLib::CoefficientsPoles(aCoef, nullptr, aCubic, nullptr);
  if (N > 4)
    BSplCLib::IncreaseDegree(N - 1, aCubic, nullptr, theFG, nullptr);
  else
    theFG = aCubic;
}
} // namespace

void GeomFill_Coons::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                          const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4)
{
  checkPoles(P1, P2, P3, P4);
  const Standard_Integer NU = P1.Length(), NV = P2.Length();
  // A cubic blend has no three-value form; two values leave no interior.
  if (NU == 3 || NV == 3)
    throw Standard_DomainError(" ");
  newPoles(NU, NV);
  TColgp_Array2OfPnt& S = myPoles->ChangeArray2();
  for (Standard_Integer i = 1; i <= NU; ++i)
  {
    S(i, 1)  = P1(i);
    S(i, NV) = P3(i);
  }
  // Runs after the P1 and P3 copy, so P2 and P4 overwrite the four corners.
  for (Standard_Integer j = 1; j <= NV; ++j)
  {
    S(1, j)  = P2(j);
    S(NU, j) = P4(j);
  }
  // Must precede hermite, which needs at least four values.
  if (NU < 3 || NV < 3)
    return;
  TColgp_Array1OfPnt aU(1, NU), aV(1, NV);
  hermite(NU, aU);
  hermite(NV, aV);
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    const Standard_Real FV = aV(j).X(), GV = aV(j).Y();
    for (Standard_Integer i = 2; i <= NU - 1; ++i)
    {
      const Standard_Real FU = aU(i).X(), GU = aU(i).Y();
      // The corner terms remove what both side blends count twice. With four poles each way, S(2,
      // 2) = S(2, 1) + S(1, 2) - S(1, 1).
      S(i, j).SetXYZ(FV * S(i, 1).XYZ() + GV * S(i, NV).XYZ() + FU * S(1, j).XYZ() + GU * S(NU, j).XYZ()
                     - FU * FV * S(1, 1).XYZ() - FU * GV * S(1, NV).XYZ() - GU * FV * S(NU, 1).XYZ()
                     - GU * GV * S(NU, NV).XYZ());
    }
  }
}

void GeomFill_Coons::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                          const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                          const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                          const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
{
  checkWeights(P1, P2, P3, P4, W1, W2, W3, W4);
  Init(P1, P2, P3, P4);
  const Standard_Integer NU = W1.Length(), NV = W2.Length();
  newWeights(NU, NV);
  TColStd_Array2OfReal& W = myWeights->ChangeArray2();
  for (Standard_Integer i = 1; i <= NU; ++i)
  {
    W(i, 1)  = W1(i);
    W(i, NV) = W3(i);
  }
  // Skipping both ends keeps the corner weights from W1 and W3.
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    const Standard_Real v = param(j, NV);
    W(1, j)               = W2(j);
    W(NU, j)              = W4(j);
    for (Standard_Integer i = 2; i <= NU - 1; ++i)
    {
      const Standard_Real u       = param(i, NU);
      const Standard_Real aCorner = (1 - u) * (1 - v) * W1(1) + u * (1 - v) * W4(1) + u * v * W3(NU)
                                  + (1 - u) * v * W2(NV);
      // Equal weights w give 2w - w = w.
      W(i, j) = (1 - v) * W1(i) + v * W3(i) + (1 - u) * W2(j) + u * W4(j) - aCorner;
    }
  }
}
