// The local extremum of the distance between two curves near a start pair
// (U0 on the first curve, V0 on the second): a root of the perpendicularity
// equations (TheFunc, an Extrema_FuncExtCC) found by Newton iterations
// within the parameter ranges of the curves, with the tolerances TolU, TolV
// on the parameters.  Done when the root finder converges to a pair whose
// residuals are below 1e-10 in absolute value.  Written once for the curves
// of space and of the plane.
#ifndef Extrema_GenLocateExtCC_HeaderFile
#define Extrema_GenLocateExtCC_HeaderFile

#include <StdFail_NotDone.hxx>
#include <Standard_DefineAlloc.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <cmath>

template <class TheCurveTool, class ThePOnC, class TheFunc>
class Extrema_GenLocateExtCC
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheCurveTool::Curve Curve;

  Extrema_GenLocateExtCC(const Curve& C1, const Curve& C2, const Standard_Real U0, const Standard_Real V0,
                         const Standard_Real TolU, const Standard_Real TolV)
      : myDone(Standard_False), mySqDist(0.0)
  {
    Standard_Real aUinf = TheCurveTool::FirstParameter(C1), aUsup = TheCurveTool::LastParameter(C1);
    Standard_Real aVinf = TheCurveTool::FirstParameter(C2), aVsup = TheCurveTool::LastParameter(C2);
    if (aUsup < aUinf)
      std::swap(aUinf, aUsup);
    if (aVsup < aVinf)
      std::swap(aVinf, aVsup);

    TheFunc     aFunc(C1, C2, 1.0e-10);
    math_Vector aTol(1, 2), aStart(1, 2), anInf(1, 2), aSup(1, 2);
    aTol(1)   = TolU;
    aTol(2)   = TolV;
    aStart(1) = U0;
    aStart(2) = V0;
    anInf(1)  = aUinf;
    anInf(2)  = aVinf;
    aSup(1)   = aUsup;
    aSup(2)   = aVsup;
    math_FunctionSetRoot aSolver(aFunc, aTol, 100);
    aSolver.Perform(aFunc, aStart, anInf, aSup, Standard_False);
    if (!aSolver.IsDone() || aFunc.NbExt() < 1)
      return;
    mySqDist = aFunc.SquareDistance(1);
    aFunc.Points(1, myPoint1, myPoint2);
    math_Vector aUV(1, 2), aF(1, 2);
    aUV(1) = myPoint1.Parameter();
    aUV(2) = myPoint2.Parameter();
    if (aFunc.Value(aUV, aF))
      myDone = std::fabs(aF(1)) < 1.0e-10 && std::fabs(aF(2)) < 1.0e-10;
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_Real SquareDistance() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    return mySqDist;
  }

  // StdFail_NotDone when not done.
  void Point(ThePOnC& P1, ThePOnC& P2) const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
    P1 = myPoint1;
    P2 = myPoint2;
  }

private:
  Standard_Boolean myDone;
  Standard_Real    mySqDist;
  ThePOnC          myPoint1;
  ThePOnC          myPoint2;
};

#endif
