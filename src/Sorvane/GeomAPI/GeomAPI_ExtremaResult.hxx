// The part the projection and extrema fronts share: the done flag, the
// index of the nearest extremum and the solver with its results, held by
// value.  The fronts derive from it and name their queries; the checks
// raise with the text the front gives.
//
// Solver answers IsDone, NbExt and SquareDistance(N).  The front is done
// when the solver is done with at least one extremum; the nearest index is
// then the first one reaching the least squared distance (ties keep the
// lower index), and is left as it was otherwise.
#ifndef GeomAPI_ExtremaResult_HeaderFile
#define GeomAPI_ExtremaResult_HeaderFile

#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

template <class Solver>
class GeomAPI_ExtremaResult
{
protected:
  GeomAPI_ExtremaResult() = default;

  // Reads the solver's state after a computation.
  void readResults()
  {
    myIsDone = mySolver.IsDone() && mySolver.NbExt() > 0;
    if (!myIsDone)
      return;
    const Standard_Integer aNb   = mySolver.NbExt();
    Standard_Real          aBest = mySolver.SquareDistance(1);
    myIndex                      = 1;
    for (Standard_Integer i = 2; i <= aNb; ++i)
    {
      const Standard_Real aD = mySolver.SquareDistance(i);
      if (aD < aBest)
      {
        aBest   = aD;
        myIndex = i;
      }
    }
  }

  // The number of extrema when done, else 0.
  Standard_Integer nbExtrema() const { return myIsDone ? mySolver.NbExt() : 0; }

  void checkIndex(const Standard_Integer N, const char* theWhat) const
  {
    if (N < 1 || N > nbExtrema())
      Standard_OutOfRange::Raise(theWhat);
  }

  void checkDone(const char* theWhat) const
  {
    if (!myIsDone)
      StdFail_NotDone::Raise(theWhat);
  }

  Standard_Real distance(const Standard_Integer N, const char* theWhat) const
  {
    checkIndex(N, theWhat);
    return std::sqrt(mySolver.SquareDistance(N));
  }

  Standard_Real lowerDistance(const char* theWhat) const
  {
    checkDone(theWhat);
    return std::sqrt(mySolver.SquareDistance(myIndex));
  }

  Standard_Boolean myIsDone = Standard_False;
  Standard_Integer myIndex  = 0;
  Solver           mySolver;
};

#endif
