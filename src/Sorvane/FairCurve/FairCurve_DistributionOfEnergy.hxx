// An energy density along a planar B-spline of parameter t in [0, 1]: a
// function set of t whose value is the density, then (derivative order 1)
// its derivatives with respect to every pole coordinate and, when it is a
// variable, the sliding length, then (order 2) its second derivatives as a
// packed lower triangle.
//
// Values are numbered 1..N, N = 2n + (number of auxiliary values): 2j - 1
// and 2j are the x and y of pole j, 2n + 1 the sliding length.  For F
// starting at Lo: F(Lo) is the density, F(Lo + v) its derivative with
// respect to value v, F(Lo + N + a(a - 1)/2 + b), b <= a, the second
// derivative with respect to values a and b.  Only the poles whose basis
// functions do not vanish at t get entries; all others stay 0.
//
// The poles array is shared with the energy that owns the density, so the
// density always sees the current poles.  Where the first derivative of the
// curve vanishes no density is defined: Value then returns false, F all 0.
#ifndef FairCurve_DistributionOfEnergy_HeaderFile
#define FairCurve_DistributionOfEnergy_HeaderFile

#include <FairCurve_BattenLaw.hxx>
#include <FairCurve_Jet.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <math_FunctionSet.hxx>
#include <math_Matrix.hxx>

class FairCurve_DistributionOfEnergy : public math_FunctionSet
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbVariables() const override { return MyNbVar; }
  Standard_Integer NbEquations() const override { return MyNbEqua; }

  //! 0, 1 or 2: how much of the output is filled.
  Standard_EXPORT void SetDerivativeOrder(const Standard_Integer DerivativeOrder);

protected:
  Standard_EXPORT FairCurve_DistributionOfEnergy(const Standard_Integer               BSplOrder,
                                                 const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                 const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                 const Standard_Integer               DerivativeOrder,
                                                 const Standard_Integer               NbValAux = 0);

  //! The basis at t with derivatives up to theNbDeriv (1 to 3), the first
  //! active pole, and the curve's derivatives C', C'', C''' up to that
  //! order.  False when the basis cannot be evaluated or C' vanishes (up to
  //! the rounding of its terms).
  Standard_EXPORT Standard_Boolean curveAt(const Standard_Real t, const Standard_Integer theNbDeriv,
                                           Standard_Integer& theFirst, gp_Vec2d theD[3]);

  //! The common start of Value: F set to 0, the curve at t = theT's first
  //! entry (curveAt) and the height, theFixedHeight when positive, else the
  //! law's at t.  False when either cannot be had.
  Standard_EXPORT Standard_Boolean begin(const math_Vector& theT, math_Vector& theF, const Standard_Integer theNbDeriv,
                                         FairCurve_BattenLaw& theLaw, const Standard_Real theFixedHeight,
                                         Standard_Integer& theFirst, gp_Vec2d theD[3], Standard_Real& theH);

  //! Writes a density given as a jet of N curve quantities: variable u is
  //! coordinate theCoord[u] (0 x, 1 y) of derivative theOrder[u] (1 to 3)
  //! of the curve, or the sliding length for an order 0.
  template <int N>
  void store(const FairCurve_Jet<N>& theE, const int (&theOrder)[N], const int (&theCoord)[N],
             const Standard_Integer theFirst, math_Vector& F) const;

  Standard_Integer              MyBSplOrder;
  Handle(TColStd_HArray1OfReal) MyFlatKnots;
  Handle(TColgp_HArray1OfPnt2d) MyPoles;
  Standard_Integer              MyDerivativeOrder;
  Standard_Integer              MyNbVar;
  Standard_Integer              MyNbEqua;
  Standard_Integer              MyNbValAux;

private:
  math_Matrix myBasis;
};

template <int N>
void FairCurve_DistributionOfEnergy::store(const FairCurve_Jet<N>& theE, const int (&theOrder)[N],
                                           const int (&theCoord)[N], const Standard_Integer theFirst,
                                           math_Vector& F) const
{
  const Standard_Integer Lo = F.Lower();
  F(Lo)                     = theE.v;
  if (MyDerivativeOrder < 1)
    return;

  // The active values with the derivative of each jet variable by them.
  const Standard_Integer n  = MyPoles->Length();
  const Standard_Integer NV = 2 * n + MyNbValAux;
  constexpr int          aMaxActive = 2 * 26 + 1;
  Standard_Integer       aValue[aMaxActive];
  Standard_Real          aCoef[aMaxActive][N];
  Standard_Integer       aNb = 0;
  for (Standard_Integer k = 1; k <= MyBSplOrder; ++k)
    for (int c = 0; c < 2; ++c, ++aNb)
    {
      aValue[aNb] = 2 * (theFirst + k - 1) - 1 + c;
      for (int u = 0; u < N; ++u)
        aCoef[aNb][u] = (theOrder[u] > 0 && theCoord[u] == c) ? myBasis(theOrder[u] + 1, k) : 0.0;
    }
  if (MyNbValAux == 1)
  {
    aValue[aNb] = 2 * n + 1;
    for (int u = 0; u < N; ++u)
      aCoef[aNb][u] = theOrder[u] == 0 ? 1.0 : 0.0;
    ++aNb;
  }

  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    Standard_Real aD = 0.0;
    for (int u = 0; u < N; ++u)
      aD += aCoef[i][u] * theE.g[u];
    F(Lo + aValue[i]) = aD;
  }
  if (MyDerivativeOrder < 2)
    return;

  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    Standard_Real aRow[N];
    for (int w = 0; w < N; ++w)
    {
      aRow[w] = 0.0;
      for (int u = 0; u < N; ++u)
        aRow[w] += aCoef[i][u] * theE.h[u][w];
    }
    for (Standard_Integer j = 0; j <= i; ++j)
    {
      Standard_Real aH = 0.0;
      for (int w = 0; w < N; ++w)
        aH += aRow[w] * aCoef[j][w];
      // Values are listed in increasing order: aValue[i] >= aValue[j].
      const Standard_Integer a = aValue[i], b = aValue[j];
      F(Lo + NV + a * (a - 1) / 2 + b) = aH;
    }
  }
}

#endif
