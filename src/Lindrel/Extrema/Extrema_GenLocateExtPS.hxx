// One extremum of the distance between a point and a surface near a start
// (U0, V0): a single run of math_FunctionSetRoot on Extrema_FuncExtPS,
// bounded by the surface's own parameter range, at most 100 iterations.
// The result is whatever extremum the root finder reaches from the start (a
// minimum, a maximum or a saddle of the distance); it is not classified.
// Computed in the constructor.
#ifndef Extrema_GenLocateExtPS_HeaderFile
#define Extrema_GenLocateExtPS_HeaderFile

#include <Extrema_POnSurf.hxx>

class Adaptor3d_Surface;

class Extrema_GenLocateExtPS
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  Extrema_GenLocateExtPS() noexcept : myIsDone(Standard_False), mySolSqDist(0.0), mySolution() {}

  // TolU, TolV: the parameter tolerances of the root finder.
  Standard_EXPORT Extrema_GenLocateExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S, const Standard_Real U0,
                                         const Standard_Real V0, const Standard_Real TolU,
                                         const Standard_Real TolV);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Real SquareDistance() const;

  // StdFail_NotDone when not done.
  Standard_EXPORT const Extrema_POnSurf& Point() const;

private:
  Standard_Boolean myIsDone;
  Standard_Real    mySolSqDist;
  Extrema_POnSurf  mySolution;
};

#endif
