// Extrema of the distance between a point and a curve inside one parameter
// interval, by sampling: the all-roots finder runs on the distance function
// ThePCF, which records an extremum at each root it accepts.  Nothing is
// chosen by curve type, tested against a range, sorted or merged here.
//
// A search is not done when the finder fails or finds the function null
// over the whole interval (every point at the same distance).  The result
// accessors raise StdFail_NotDone (empty message) when not done; indices are
// checked by the function's sequences.
#ifndef Extrema_GenPCSampler_HeaderFile
#define Extrema_GenPCSampler_HeaderFile

#include <StdFail_NotDone.hxx>
#include <math_FunctionRoots.hxx>

template <class TheTool, class ThePOnC, class ThePCF>
class Extrema_GenPCSampler
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheTool::Curve Curve;
  typedef typename TheTool::Pnt   Pnt;

  Extrema_GenPCSampler() noexcept
      : myDone(Standard_False), myNbSample(0), myUinf(0.0), myUsup(0.0), myTolU(0.0), myTolF(0.0)
  {
  }

  Extrema_GenPCSampler(const Pnt& P, const Curve& C, const Standard_Integer NbSample, const Standard_Real TolU,
                       const Standard_Real TolF)
      : myDone(Standard_False), myF(P, C)
  {
    Initialize(C, NbSample, TolU, TolF);
    Perform(P);
  }

  Extrema_GenPCSampler(const Pnt& P, const Curve& C, const Standard_Integer NbSample, const Standard_Real Umin,
                       const Standard_Real Usup, const Standard_Real TolU, const Standard_Real TolF)
      : myDone(Standard_False), myF(P, C)
  {
    Initialize(C, NbSample, Umin, Usup, TolU, TolF);
    Perform(P);
  }

  // The whole range of C.
  void Initialize(const Curve& C, const Standard_Integer NbSample, const Standard_Real TolU,
                  const Standard_Real TolF)
  {
    myNbSample = NbSample;
    myTolU     = TolU;
    myTolF     = TolF;
    myF.Initialize(C);
    myUinf = TheTool::FirstParameter(C);
    myUsup = TheTool::LastParameter(C);
  }

  void Initialize(const Curve& C, const Standard_Integer NbSample, const Standard_Real Umin,
                  const Standard_Real Usup, const Standard_Real TolU, const Standard_Real TolF)
  {
    myNbSample = NbSample;
    myTolU     = TolU;
    myTolF     = TolF;
    myF.Initialize(C);
    myUinf = Umin;
    myUsup = Usup;
  }

  // A new curve for the function; the interval and tolerances stay.
  void Initialize(const Curve& C) { myF.Initialize(C); }

  // A new interval and tolerances; the function is not touched.
  void Initialize(const Standard_Integer NbSample, const Standard_Real Umin, const Standard_Real Usup,
                  const Standard_Real TolU, const Standard_Real TolF) noexcept
  {
    myNbSample = NbSample;
    myUinf     = Umin;
    myUsup     = Usup;
    myTolU     = TolU;
    myTolF     = TolF;
  }

  void Perform(const Pnt& P)
  {
    myF.SetPoint(P);
    myF.SubIntervalInitialize(myUinf, myUsup);
    myDone = Standard_False;
    math_FunctionRoots aRoots(myF, myUinf, myUsup, myNbSample, myTolU, myTolF, myTolF, 0.0);
    myDone = aRoots.IsDone() && !aRoots.IsAllNull();
  }

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Integer NbExt() const
  {
    checkDone();
    return myF.NbExt();
  }

  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    checkDone();
    return myF.SquareDistance(N);
  }

  Standard_Boolean IsMin(const Standard_Integer N) const
  {
    checkDone();
    return myF.IsMin(N);
  }

  const ThePOnC& Point(const Standard_Integer N) const
  {
    checkDone();
    return myF.Point(N);
  }

private:
  void checkDone() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("");
  }

  Standard_Boolean myDone;
  Standard_Integer myNbSample;
  Standard_Real    myUinf;
  Standard_Real    myUsup;
  Standard_Real    myTolU;
  Standard_Real    myTolF;
  ThePCF           myF;
};

#endif
