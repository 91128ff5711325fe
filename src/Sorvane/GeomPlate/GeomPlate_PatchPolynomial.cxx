/*
 * Copies the patch's coefficients out of the approximation's storage once, so that repeated
 * evaluations run on one compact array without going back to the patch or its context.
 */
#include <GeomPlate_PatchPolynomial.hxx>

#include <AdvApp2Var_Context.hxx>
#include <AdvApp2Var_Patch.hxx>
#include <PLib.hxx>
#include <TColStd_HArray1OfReal.hxx>

GeomPlate_PatchPolynomial::GeomPlate_PatchPolynomial(const AdvApp2Var_Patch&   thePatch,
                                                     const AdvApp2Var_Context& theContext)
    : u0(thePatch.U0()), u1(thePatch.U1()), v0(thePatch.V0()), v1(thePatch.V1()), nbU(thePatch.NbCoeffInU()),
      nbV(thePatch.NbCoeffInV()), coefficients(static_cast<size_t>(3 * nbU * nbV))
{
  const Handle(TColStd_HArray1OfReal) aCoefs = thePatch.Coefficients(1, theContext);
  const int                            aLow   = aCoefs->Lower();
  const int                            aLimV  = theContext.VLimit();
  size_t                               k      = 0;
  // The source reserves aLimV V coefficients per U index although only nbV are read, hence the
  // stride: with aLimV = 10, i = 1 and j = 2 the read starts at aLow + 36.
  for (int i = 0; i < nbU; ++i)
    for (int j = 0; j < nbV; ++j)
      for (int d = 0; d < 3; ++d)
        coefficients[k++] = aCoefs->Value(aLow + 3 * aLimV * i + 3 * j + d);
}

gp_Vec GeomPlate_PatchPolynomial::Value(const gp_XY& theUV, const int theIU, const int theIV) const
{
  // Maps u0 to -1 and u1 to 1: on [2, 6], X = 5 gives (10 - 8) / 4 = 0.5.
  const double s = (2 * theUV.X() - u0 - u1) / (u1 - u0);
  const double t = (2 * theUV.Y() - v0 - v1) / (v1 - v0);
  double       aRes[3];
  PLib::EvalPoly2Var(s, t, theIU, theIV, nbU - 1, nbV - 1, 3, coefficients[0], aRes[0]);
  return gp_Vec(aRes[0], aRes[1], aRes[2]);
}
