#include <IntPatch_CurvIntSurf.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

namespace
{
// Moves both bounds outwards by theMargin times the length between them,
// whichever comes first; an infinite bound leaves the pair as it is.
void widen(Standard_Real& theA, Standard_Real& theB, const Standard_Real theMargin) noexcept
{
  if (Precision::IsInfinite(theA) || Precision::IsInfinite(theB))
    return;
  const Standard_Real aGap = (theB - theA) * theMargin;
  theA -= aGap;
  theB += aGap;
}
} // namespace

IntPatch_CurvIntSurf::IntPatch_CurvIntSurf(const Standard_Real U, const Standard_Real V, const Standard_Real W,
                                           const IntPatch_CSFunction& F, const Standard_Real T3,
                                           const Standard_Real M)
    : myDone(Standard_True), myEmpty(Standard_True), myFunction(F), myW(0.0), myU(0.0), myV(0.0),
      myTol(Max(T3 * T3, 1e-13))
{
  math_FunctionSetRoot              aSolver(myFunction, 100);
  const Handle(Adaptor3d_HSurface)& aS = myFunction.AuxillarSurface();
  const Handle(Adaptor2d_HCurve2d)& aC = myFunction.AuxillarCurve();
  Standard_Real ua = aS->FirstUParameter(), ub = aS->LastUParameter();
  Standard_Real va = aS->FirstVParameter(), vb = aS->LastVParameter();
  if (M > 0.0)
  {
    widen(ua, ub, M);
    widen(va, vb, M);
  }
  Perform(U, V, W, aSolver, ua, ub, va, vb, aC->FirstParameter(), aC->LastParameter());
}

IntPatch_CurvIntSurf::IntPatch_CurvIntSurf(const IntPatch_CSFunction& F, const Standard_Real T3)
    : myDone(Standard_True), myEmpty(Standard_True), myFunction(F), myW(0.0), myU(0.0), myV(0.0), myTol(T3 * T3)
{
}

void IntPatch_CurvIntSurf::Perform(const Standard_Real U, const Standard_Real V, const Standard_Real W,
                                   math_FunctionSetRoot& theSolver, const Standard_Real ua, const Standard_Real ub,
                                   const Standard_Real va, const Standard_Real vb, const Standard_Real wa,
                                   const Standard_Real wb)
{
  myDone = Standard_True;
  math_Vector aStart(1, 3), anInf(1, 3), aSup(1, 3), aTol(1, 3);
  anInf(1) = ua;
  anInf(2) = va;
  anInf(3) = wa;
  aSup(1)  = ub;
  aSup(2)  = vb;
  aSup(3)  = wb;

  const Standard_Real aConf = Precision::Confusion();
  aTol(1)                   = myFunction.AuxillarSurface()->UResolution(aConf);
  aTol(2)                   = myFunction.AuxillarSurface()->VResolution(aConf);
  aTol(3)                   = myFunction.AuxillarCurve()->Resolution(aConf);
  theSolver.SetTolerance(aTol);

  myDone                    = Standard_False;
  const Standard_Real aW[3] = {W, wa, wb};
  for (const Standard_Real aStartW : aW)
  {
    aStart(1) = U;
    aStart(2) = V;
    aStart(3) = aStartW;
    theSolver.Perform(myFunction, aStart, anInf, aSup, Standard_False);
    // On success the solver's last evaluation of the function is at the
    // root, so Root() and Point() belong to it.
    if (!theSolver.IsDone() || Abs(myFunction.Root()) > myTol)
      continue;
    theSolver.Root(aStart);
    myU     = aStart(1);
    myV     = aStart(2);
    myW     = aStart(3);
    myEmpty = Standard_False;
    myDone  = Standard_True;
    return;
  }
}

Standard_Boolean IntPatch_CurvIntSurf::IsEmpty() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myEmpty;
}

void IntPatch_CurvIntSurf::checkSolution() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  if (myEmpty)
    Standard_DomainError::Raise("");
}

const gp_Pnt& IntPatch_CurvIntSurf::Point() const
{
  checkSolution();
  return myFunction.Point();
}

Standard_Real IntPatch_CurvIntSurf::ParameterOnCurve() const
{
  checkSolution();
  return myW;
}

void IntPatch_CurvIntSurf::ParameterOnSurface(Standard_Real& U, Standard_Real& V) const
{
  checkSolution();
  U = myU;
  V = myV;
}
