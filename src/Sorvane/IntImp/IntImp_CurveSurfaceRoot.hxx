// The refinement of an approximate crossing of a curve (3D, or a 2D arc on
// a surface) with a surface: a Newton search of the zero of a three-variable
// curve/surface function (u, v on the surface, w on the curve) inside
// parameter bounds, first from the start given, then from the start moved
// to each end of the curve range (a local search: from the start alone).
// A search succeeds when the squared
// residual at its root, evaluated there, is within the squared tolerance.
//
// Built with a start point, the object searches at once within the bounds
// of the function's surface (each finite pair moved outwards by the margin
// factor times its length, in whichever order the bounds come) and of its
// curve, with the squared tolerance theTol^2 but at least 1e-13; it is then
// done with a solution, or not done.  Built with the function and a
// tolerance alone (squared, with no lower bound), it is done and empty
// until Perform.
//
// IsEmpty raises StdFail_NotDone when not done; Point, ParameterOnCurve and
// ParameterOnSurface raise StdFail_NotDone when not done and
// Standard_DomainError when empty.
//
// TheFunction answers AuxillarSurface() and AuxillarCurve() (handles with
// bounds and resolutions), Root() (the squared residual at its last
// evaluation), Point() and the math_FunctionSetWithDerivatives services.
#ifndef IntImp_CurveSurfaceRoot_HeaderFile
#define IntImp_CurveSurfaceRoot_HeaderFile

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <gp_Pnt.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

template <class TheFunction>
class IntImp_CurveSurfaceRoot
{
public:
  DEFINE_STANDARD_ALLOC

  IntImp_CurveSurfaceRoot(const Standard_Real U, const Standard_Real V, const Standard_Real W, const TheFunction& F,
                          const Standard_Real theTol, const Standard_Real theMargin)
      : myFunction(F), myTol(std::max(theTol * theTol, 1e-13))
  {
    const auto&   aS = myFunction.AuxillarSurface();
    const auto&   aC = myFunction.AuxillarCurve();
    Standard_Real ua = aS->FirstUParameter(), ub = aS->LastUParameter();
    Standard_Real va = aS->FirstVParameter(), vb = aS->LastVParameter();
    if (theMargin > 0.0)
    {
      widen(ua, ub, theMargin);
      widen(va, vb, theMargin);
    }
    math_FunctionSetRoot aSolver(myFunction, 100);
    Perform(U, V, W, aSolver, ua, ub, va, vb, aC->FirstParameter(), aC->LastParameter());
  }

  IntImp_CurveSurfaceRoot(const TheFunction& F, const Standard_Real theTol)
      : myFunction(F), myTol(theTol * theTol)
  {}

  // A search from (U, V, W) with theSolver, built on Function(), within
  // [ua, ub] x [va, vb] on the surface and [wa, wb] on the curve.  A local
  // search (theIsLocal) is the one from the start alone, given up as soon as
  // a full step makes the residual grow or a step held by the region's
  // bounds barely lowers it (see math_FunctionSetRoot): a caller searching
  // a small region around a start near a crossing wants that region's root
  // or nothing, and a start near no root then costs a few evaluations
  // instead of a hundred iterations and two more searches from the ends of
  // the curve.
  void Perform(const Standard_Real U, const Standard_Real V, const Standard_Real W, math_FunctionSetRoot& theSolver,
               const Standard_Real ua, const Standard_Real ub, const Standard_Real va, const Standard_Real vb,
               const Standard_Real wa, const Standard_Real wb, const Standard_Boolean theIsLocal = Standard_False)
  {
    math_Vector aStart(1, 3), anInf(1, 3), aSup(1, 3), aTol(1, 3), aRoot(1, 3), aValues(1, 3);
    anInf(1) = ua;
    anInf(2) = va;
    anInf(3) = wa;
    aSup(1)  = ub;
    aSup(2)  = vb;
    aSup(3)  = wb;

    // The parametric resolutions depend on the curve and surface alone:
    // computed at the first search, kept for the others.
    if (!myHasResolutions)
    {
      const Standard_Real aConf = Precision::Confusion();
      myResolutions[0]          = myFunction.AuxillarSurface()->UResolution(aConf);
      myResolutions[1]          = myFunction.AuxillarSurface()->VResolution(aConf);
      myResolutions[2]          = myFunction.AuxillarCurve()->Resolution(aConf);
      myHasResolutions          = Standard_True;
    }
    aTol(1) = myResolutions[0];
    aTol(2) = myResolutions[1];
    aTol(3) = myResolutions[2];
    theSolver.SetTolerance(aTol);

    myDone                    = Standard_False;
    const Standard_Real    aW[3]     = {W, wa, wb};
    const Standard_Integer aNbStarts = theIsLocal ? 1 : 3;
    for (Standard_Integer k = 0; k < aNbStarts; ++k)
    {
      aStart(1) = U;
      aStart(2) = V;
      aStart(3) = aW[k];
      theSolver.Perform(myFunction, aStart, anInf, aSup, theIsLocal);
      if (!theSolver.IsDone())
        continue;
      // The residual is measured at the root returned, whatever the
      // solver evaluated last; Point() then belongs to that root.
      theSolver.Root(aRoot);
      myFunction.Value(aRoot, aValues);
      if (std::abs(myFunction.Root()) > myTol)
        continue;
      myU     = aRoot(1);
      myV     = aRoot(2);
      myW     = aRoot(3);
      myEmpty = Standard_False;
      myDone  = Standard_True;
      return;
    }
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Boolean IsEmpty() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return myEmpty;
  }

  // The point the function gives at the solution.
  const gp_Pnt& Point() const
  {
    checkSolution();
    return myFunction.Point();
  }

  Standard_Real ParameterOnCurve() const
  {
    checkSolution();
    return myW;
  }

  void ParameterOnSurface(Standard_Real& U, Standard_Real& V) const
  {
    checkSolution();
    U = myU;
    V = myV;
  }

  TheFunction& Function() noexcept { return myFunction; }

private:
  static void widen(Standard_Real& theA, Standard_Real& theB, const Standard_Real theMargin) noexcept
  {
    if (Precision::IsInfinite(theA) || Precision::IsInfinite(theB))
      return;
    const Standard_Real aGap = (theB - theA) * theMargin;
    theA -= aGap;
    theB += aGap;
  }

  void checkSolution() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    if (myEmpty)
      Standard_DomainError::Raise("");
  }

  Standard_Boolean myDone  = Standard_True;
  Standard_Boolean myEmpty = Standard_True;
  TheFunction      myFunction;
  Standard_Real    myW = 0.0;
  Standard_Real    myU = 0.0;
  Standard_Real    myV = 0.0;
  Standard_Real    myTol;
  Standard_Real    myResolutions[3] = {0.0, 0.0, 0.0};
  Standard_Boolean myHasResolutions = Standard_False;
};

#endif
