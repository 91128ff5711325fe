// The checks that the result queries of the extrema solvers make before
// they read a result.  Every failure is raised with an empty message.
#ifndef Extrema_ResultChecks_HeaderFile
#define Extrema_ResultChecks_HeaderFile

#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OutOfRange.hxx>

class Extrema_ResultChecks
{
public:
  DEFINE_STANDARD_ALLOC

  // StdFail_NotDone unless theIsDone.
  static void Done(const Standard_Boolean theIsDone)
  {
    if (!theIsDone)
      StdFail_NotDone::Raise("");
  }

  // Standard_OutOfRange unless 1 <= N <= theNb.
  static void Index(const Standard_Integer N, const Standard_Integer theNb)
  {
    if (N < 1 || N > theNb)
      Standard_OutOfRange::Raise("");
  }

  // Done, then Index.
  static void Result(const Standard_Boolean theIsDone, const Standard_Integer N, const Standard_Integer theNb)
  {
    Done(theIsDone);
    Index(N, theNb);
  }

  // StdFail_InfiniteSolutions in the parallel state, where the distance is
  // the same all along and there are no points.
  static void NotParallel(const Standard_Boolean theIsParallel)
  {
    if (theIsParallel)
      StdFail_InfiniteSolutions::Raise("");
  }

  // The index of a squared distance, the parallel state keeping only the
  // first: StdFail_InfiniteSolutions when parallel and N is not 1, then
  // Index(N, theNb).
  static void DistanceIndex(const Standard_Boolean theIsParallel, const Standard_Integer N,
                            const Standard_Integer theNb)
  {
    if (theIsParallel && N != 1)
      StdFail_InfiniteSolutions::Raise("");
    Index(N, theNb);
  }
};

#endif
