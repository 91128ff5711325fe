/*
 * Finds a common point of two surfaces by solving for three of their four parameters while the
 * fourth stays fixed. The Perform without a code ranks the four candidates at the guess, tries
 * them through the other Perform until one gives a root, then clamps a root outside the boxes and
 * solves again. Both report through the same members: empty tells whether a point was found, and
 * tangent whether its directions are defined. A failed solve leaves done true and sets empty.
 */
#include <IntImp_Int2S.hxx>

#include <IntImp_ComputeTangence.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <StdFail_UndefinedDerivative.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <math_FunctionSetRoot.hxx>

namespace
{
// The null handle the empty solver's function refers to; that solver raises
// before any use.
const Handle(Adaptor3d_HSurface)& nullSurface()
{
  // Static because IntImp_ZerParFunc keeps the address of the handle it is given, so the handle
  // must outlive the call.
  static const Handle(Adaptor3d_HSurface) THE_NULL;
  return THE_NULL;
}
} // namespace

IntImp_Int2S::IntImp_Int2S()
    : done(Standard_False), empty(Standard_True), tangent(Standard_False), myZerParFunc(nullSurface(), nullSurface()),
      tol(0.0), myLow{0.0, 0.0, 0.0, 0.0}, myHigh{0.0, 0.0, 0.0, 0.0}
{
  Standard_ConstructionError::Raise(" Empty Constructor : IntImp_Int2S");
}

// Tol is squared once because it is compared with a squared distance: 1e-3 is kept as 1e-6. S1 and
// S2 must outlive this object, whose function points to the caller's handles.
IntImp_Int2S::IntImp_Int2S(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
                           const Standard_Real Tol)
    : done(Standard_True), empty(Standard_True), tangent(Standard_False), myZerParFunc(S1, S2), tol(Tol * Tol)
{
  myZerParFunc.Bounds(myLow, myHigh);
}

IntImp_Int2S::IntImp_Int2S(const TColStd_Array1OfReal& Param, const Handle(Adaptor3d_HSurface)& S1,
                           const Handle(Adaptor3d_HSurface)& S2, const Standard_Real Tol)
    : IntImp_Int2S(S1, S2, Tol)
{
  math_FunctionSetRoot aRsnld(myZerParFunc, 15);
  Perform(Param, aRsnld);
}

IntImp_ConstIsoparametric IntImp_Int2S::Perform(const TColStd_Array1OfReal& Param, math_FunctionSetRoot& Rsnld,
                                                const IntImp_ConstIsoparametric ChoixIso)
{
  Standard_Real aBuf[12] = {};
  // Four windows of three entries on one stack buffer, at offsets 0, 3, 6 and 9, which spares four
  // allocations per solve.
  math_Vector   UVap(aBuf, 1, 3), BornInf(aBuf + 3, 1, 3), BornSup(aBuf + 6, 1, 3), Tolerance(aBuf + 9, 1, 3);
  Standard_Real        aUVbis[4];
  TColStd_Array1OfReal UVbis(aUVbis[0], 1, 4);
  myZerParFunc.ComputeParameters(ChoixIso, Param, UVap, BornInf, BornSup, Tolerance);
  Rsnld.SetTolerance(Tolerance);
  Rsnld.Perform(myZerParFunc, UVap, BornInf, BornSup, Standard_False);
  IntImp_ConstIsoparametric BestChoix = ChoixIso;
  // Convergence alone is not enough: the finder can stop where the surfaces come close without
  // meeting.
  if (Rsnld.IsDone() && myZerParFunc.SquareDistance() <= tol)
  {
    Rsnld.Root(UVap);
    empty   = Standard_False;
    // Uses the derivatives left in the function by the solve, so no other evaluation may come
    // between. It also fills UVbis, which the next line stores.
    tangent = myZerParFunc.IsTangent(UVap, UVbis, BestChoix);
    pint.SetValue(myZerParFunc.Point(), UVbis(1), UVbis(2), UVbis(3), UVbis(4));
    if (!tangent)
    {
      d3d  = myZerParFunc.Direction();
      d2d1 = myZerParFunc.DirectionOnS1();
      d2d2 = myZerParFunc.DirectionOnS2();
    }
  }
  else
    empty = Standard_True;
  return BestChoix;
}

IntImp_ConstIsoparametric IntImp_Int2S::Perform(const TColStd_Array1OfReal& Param, math_FunctionSetRoot& Rsnld)
{
  const Handle(Adaptor3d_HSurface)& S1 = myZerParFunc.Surface1();
  const Handle(Adaptor3d_HSurface)& S2 = myZerParFunc.Surface2();
  const Standard_Integer            aP = Param.Lower();
  gp_Vec                            aDPuv[4];
  gp_Pnt                            aPnt;
  S1->D1(Param(aP), Param(aP + 1), aPnt, aDPuv[0], aDPuv[1]);
  S2->D1(Param(aP + 2), Param(aP + 3), aPnt, aDPuv[2], aDPuv[3]);
  // The resolutions come from the function, which read them once: on a
  // B-spline they cost a pass over all the poles.
  Standard_Real anEps[4];
  myZerParFunc.Resolutions(anEps);
  empty                               = Standard_True;
  IntImp_ConstIsoparametric BestChoix = ChoixRef[0];
  Standard_Real             aScratch[4];
  IntImp_ConstIsoparametric aTabIso[4];
  // A guess where the surfaces are tangent, or where a derivative vanishes, gives no ranking: the
  // call ends empty, without a solve.
  if (IntImp_ComputeTangence(aDPuv, anEps, aScratch, aTabIso))
    return BestChoix;

  for (Standard_Integer k = 0; k < 4 && empty; ++k)
  {
    // Each attempt starts again from Param, not from where the previous one stopped.
    const IntImp_ConstIsoparametric aCode = Perform(Param, Rsnld, aTabIso[k]);
    if (!empty)
      BestChoix = aCode;
  }
  if (empty)
    return BestChoix;

  // A root beyond the boxes (by more than the resolution) is brought back:
  // first the first parameter found outside is clamped and held fixed;
  // when that finds nothing, a parameter of the other surface is clamped.
  const Standard_Real* aLow  = myLow;
  const Standard_Real* aHigh = myHigh;
  Standard_Real        aDuv[4];
  TColStd_Array1OfReal Duv(aDuv[0], 1, 4);
  pint.Parameters(Duv(1), Duv(2), Duv(3), Duv(4));
  auto aClamp = [&](const Standard_Integer k) -> Standard_Boolean {
    // With a box [0, 1] and a resolution of 1e-7, a root at 1.005 is moved to 1, while one at
    // 1.00000001 is left alone.
    if (Duv(k + 1) <= aLow[k] - anEps[k])
    {
      Duv(k + 1) = aLow[k];
      return Standard_True;
    }
    if (Duv(k + 1) >= aHigh[k] + anEps[k])
    {
      Duv(k + 1) = aHigh[k];
      return Standard_True;
    }
    return Standard_False;
  };
  Standard_Integer aJ = -1;
  for (Standard_Integer k = 0; k < 4 && aJ < 0; ++k)
    if (aClamp(k))
      aJ = k;
  if (aJ < 0)
    return BestChoix;

  empty     = Standard_True;
  // Holding the clamped parameter fixed keeps the new root exactly on that bound; the other three
  // start from the first root.
  BestChoix = Perform(Duv, Rsnld, ChoixRef[aJ]);
  if (!empty)
    return BestChoix;

  // The U parameter of the other surface, else its V parameter.
  const Standard_Integer aOtherU = aJ < 2 ? 2 : 0;
  Standard_Integer       aK      = -1;
  // If V1 was clamped (aJ = 1), aOtherU is 2, so U2 is tested first and then V2 (index 3).
  if (aClamp(aOtherU))
    aK = aOtherU;
  else if (aClamp(aOtherU + 1))
    aK = aOtherU + 1;
  // The result stays empty here: the root found outside the boxes is not restored.
  if (aK < 0)
    return BestChoix;
  empty = Standard_True;
  return Perform(Duv, Rsnld, ChoixRef[aK]);
}

void IntImp_Int2S::checkFound(const char* theText) const
{
  // Tested before empty, so an object that is not done raises StdFail_NotDone whatever empty
  // holds.
  if (!done)
    StdFail_NotDone::Raise(theText);
  if (empty)
    Standard_DomainError::Raise(theText);
}

void IntImp_Int2S::checkDirection(const char* theText) const
{
  checkFound(theText);
  if (tangent)
    StdFail_UndefinedDerivative::Raise(theText);
}

