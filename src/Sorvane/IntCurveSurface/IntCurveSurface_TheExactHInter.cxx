#include <IntCurveSurface_TheExactHInter.hxx>

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

namespace
{
// Widens [theFirst, theLast] by theMargin times its length on each side
// when both bounds are finite.
void widen(Standard_Real& theFirst, Standard_Real& theLast, const Standard_Real theMargin)
{
  if (theMargin <= 0.0 || Precision::IsInfinite(theFirst) || Precision::IsInfinite(theLast))
    return;
  const Standard_Real aGap = Abs(theLast - theFirst) * theMargin;
  theFirst -= aGap;
  theLast += aGap;
}
} // namespace

IntCurveSurface_TheExactHInter::IntCurveSurface_TheExactHInter(const Standard_Real U, const Standard_Real V,
                                                               const Standard_Real                          W,
                                                               const IntCurveSurface_TheCSFunctionOfHInter& F,
                                                               const Standard_Real theTol,
                                                               const Standard_Real theMargin)
    : done(Standard_True), empty(Standard_True), myFunction(F), w(0.0), u(0.0), v(0.0), tol(theTol * theTol)
{
  if (tol < 1e-13)
    tol = 1e-13;
  const Handle(Adaptor3d_HSurface)& S = F.AuxillarSurface();
  const Handle(Adaptor3d_HCurve)&   C = F.AuxillarCurve();
  Standard_Real u0 = S->FirstUParameter(), u1 = S->LastUParameter();
  Standard_Real v0 = S->FirstVParameter(), v1 = S->LastVParameter();
  widen(u0, u1, theMargin);
  widen(v0, v1, theMargin);
  math_FunctionSetRoot aSolver(myFunction, 100);
  Perform(U, V, W, aSolver, u0, u1, v0, v1, C->FirstParameter(), C->LastParameter());
}

IntCurveSurface_TheExactHInter::IntCurveSurface_TheExactHInter(const IntCurveSurface_TheCSFunctionOfHInter& F,
                                                               const Standard_Real theTol)
    : done(Standard_True), empty(Standard_True), myFunction(F), w(0.0), u(0.0), v(0.0), tol(theTol * theTol)
{
}

void IntCurveSurface_TheExactHInter::Perform(const Standard_Real U, const Standard_Real V, const Standard_Real W,
                                             math_FunctionSetRoot& theSolver, const Standard_Real u0,
                                             const Standard_Real u1, const Standard_Real v0, const Standard_Real v1,
                                             const Standard_Real w0, const Standard_Real w1)
{
  const Standard_Real aConf = Precision::Confusion();
  math_Vector         aTol(1, 3), anInf(1, 3), aSup(1, 3), aStart(1, 3), aRoot(1, 3), aValues(1, 3);
  aTol(1) = myFunction.AuxillarSurface()->UResolution(aConf);
  aTol(2) = myFunction.AuxillarSurface()->VResolution(aConf);
  aTol(3) = myFunction.AuxillarCurve()->Resolution(aConf);
  theSolver.SetTolerance(aTol);
  anInf(1) = u0;
  anInf(2) = v0;
  anInf(3) = w0;
  aSup(1)  = u1;
  aSup(2)  = v1;
  aSup(3)  = w1;

  done                    = Standard_False;
  const Standard_Real aW[3] = {W, w0, w1};
  for (const Standard_Real aStartW : aW)
  {
    aStart(1) = U;
    aStart(2) = V;
    aStart(3) = aStartW;
    theSolver.Perform(myFunction, aStart, anInf, aSup, Standard_False);
    if (!theSolver.IsDone())
      continue;
    // The distance is measured at the root returned, whatever the solver
    // evaluated last.
    theSolver.Root(aRoot);
    myFunction.Value(aRoot, aValues);
    if (Abs(myFunction.Root()) > tol)
      continue;
    u     = aRoot(1);
    v     = aRoot(2);
    w     = aRoot(3);
    empty = Standard_False;
    done  = Standard_True;
    return;
  }
}

Standard_Boolean IntCurveSurface_TheExactHInter::IsEmpty() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return empty;
}

void IntCurveSurface_TheExactHInter::checkResult() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  if (empty)
    Standard_DomainError::Raise("");
}

const gp_Pnt& IntCurveSurface_TheExactHInter::Point() const
{
  checkResult();
  return myFunction.Point();
}

Standard_Real IntCurveSurface_TheExactHInter::ParameterOnCurve() const
{
  checkResult();
  return w;
}

void IntCurveSurface_TheExactHInter::ParameterOnSurface(Standard_Real& U, Standard_Real& V) const
{
  checkResult();
  U = u;
  V = v;
}
