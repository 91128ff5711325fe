// One extremum of the distance between a point and a curve in [Umin, Usup],
// found by a bounded root search from a start parameter on the distance
// function ThePCF.  A root is refused when the function at it cannot be
// evaluated or is not within 1e-7 of zero.  The result accessors raise
// StdFail_NotDone (empty message) when not done.
#ifndef Extrema_GenLocEPC_HeaderFile
#define Extrema_GenLocEPC_HeaderFile

#include <BSplCLib_CacheKernel.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionRoot.hxx>

#include <cmath>

template <class, class, class, class>
class Extrema_GenLocateExtPC;

template <class TheTool, class ThePOnC, class ThePCF>
class Extrema_GenLocEPC
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheTool::Curve Curve;
  typedef typename TheTool::Pnt   Pnt;

  Extrema_GenLocEPC() noexcept : myDone(Standard_False), myTol(0.0), myUmin(0.0), myUsup(0.0) {}

  Extrema_GenLocEPC(const Pnt& P, const Curve& C, const Standard_Real U0, const Standard_Real TolF)
      : Extrema_GenLocEPC()
  {
    Initialize(C, TheTool::FirstParameter(C), TheTool::LastParameter(C), TolF);
    Perform(P, U0);
  }

  Extrema_GenLocEPC(const Pnt& P, const Curve& C, const Standard_Real U0, const Standard_Real Umin,
                    const Standard_Real Usup, const Standard_Real TolF)
      : Extrema_GenLocEPC()
  {
    Initialize(C, Umin, Usup, TolF);
    Perform(P, U0);
  }

  void Initialize(const Curve& C, const Standard_Real Umin, const Standard_Real Usup, const Standard_Real TolF)
  {
    myDone = Standard_False;
    myF.Initialize(C);
    myUmin = Umin;
    myUsup = Usup;
    myTol  = TolF;
  }

  void Perform(const Pnt& P, const Standard_Real U0)
  {
    myF.SetPoint(P);
    // The solve of math_FunctionRoot, with the function called directly.
    Direct           aF{myF};
    Standard_Real    aRoot = 0.0, aValue = 0.0, aDerivative = 0.0;
    Standard_Integer aNb   = 0;
    myDone = math_FunctionRoot::Solve(aF, U0, myTol, myUmin, myUsup, 100, aRoot, aValue, aDerivative, aNb);
    if (myDone)
    {
      Standard_Real F;
      if (!myF.RecordedValue(1, F) || std::fabs(F) >= 1.0e-7)
        myDone = Standard_False;
    }
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Real SquareDistance() const
  {
    checkDone();
    return myF.SquareDistance(1);
  }

  Standard_Boolean IsMin() const
  {
    checkDone();
    return myF.IsMin(1);
  }

  const ThePOnC& Point() const
  {
    checkDone();
    return myF.Point(1);
  }

private:
  template <class, class, class, class>
  friend class Extrema_GenLocateExtPC;

  // A new range and tolerance on the curve already given to Initialize:
  // the same as Initialize with that curve, without reading it again.
  void setRange(const Standard_Real Umin, const Standard_Real Usup, const Standard_Real TolF) noexcept
  {
    myDone = Standard_False;
    myUmin = Umin;
    myUsup = Usup;
    myTol  = TolF;
  }

  void checkDone() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
  }

  // The distance function seen by the solve: its own evaluators, called
  // without the virtual dispatch, and its last state carried to a root that
  // lies within rounding reach of it (see ThePCF::CarryTo).
  struct Direct
  {
    ThePCF& F;
    BSPLCLIB_ALWAYS_INLINE Standard_Boolean Values(const Standard_Real u, Standard_Real& theF, Standard_Real& theD)
    {
      return F.ThePCF::DirectValues(u, theF, theD);
    }
    Standard_Integer GetStateNumber() { return F.ThePCF::GetStateNumber(); }
    Standard_Boolean CarryTo(const Standard_Real u, Standard_Real& theF, Standard_Real& theD)
    {
      return F.ThePCF::CarryTo(u, theF, theD);
    }
  };

  Standard_Boolean myDone;
  Standard_Real    myTol;
  Standard_Real    myUmin;
  Standard_Real    myUsup;
  ThePCF           myF;
};

#endif
