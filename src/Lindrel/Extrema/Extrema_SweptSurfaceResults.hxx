// The results of the point / swept-surface extrema (surfaces of linear
// extrusion and of revolution).  Such a solver takes one of two roads,
// chosen when it is initialised: a closed form on a line or conic basis
// curve, whose results (at most theMax) are stored here, or the sampling
// solver on every other surface, whose results are read from it.
//
// Queries raise StdFail_NotDone when not done and Standard_OutOfRange for
// an index outside 1..NbExt, both with an empty message.
#ifndef Extrema_SweptSurfaceResults_HeaderFile
#define Extrema_SweptSurfaceResults_HeaderFile

#include <Extrema_GenExtPS.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_ResultChecks.hxx>
#include <Precision.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

template <Standard_Integer theMax>
class Extrema_SweptSurfaceResults
{
public:
  DEFINE_STANDARD_ALLOC

  Extrema_SweptSurfaceResults() noexcept
      : myUsesClosedForm(Standard_False), myIsDone(Standard_False), myNbSampled(0), myNbResults(0)
  {
  }

  // The road of the Performs to come.
  void SetClosedForm(const Standard_Boolean theUsesClosedForm) noexcept { myUsesClosedForm = theUsesClosedForm; }

  Standard_Boolean UsesClosedForm() const noexcept { return myUsesClosedForm; }

  // The solver of the sampling road; its owner initialises it on the
  // surface when it chooses that road.
  Extrema_GenExtPS& Sampler() noexcept { return mySampler; }

  // Starts a Perform: not done, no results.  On the sampling road the
  // sampler runs on P, its results become these and the answer is true; on
  // the closed-form road the answer is false and the caller computes.
  // Results stored afterwards on the sampling road follow the sampler's.
  Standard_Boolean PerformSampled(const gp_Pnt& P)
  {
    myIsDone    = Standard_False;
    myNbSampled = 0;
    myNbResults = 0;
    if (myUsesClosedForm)
      return Standard_False;
    mySampler.Perform(P);
    myIsDone    = mySampler.IsDone();
    myNbSampled = myIsDone ? mySampler.NbExt() : 0;
    return Standard_True;
  }

  void SetDone() noexcept { myIsDone = Standard_True; }

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // No room for another closed-form result.
  Standard_Boolean IsFull() const noexcept { return myNbResults >= theMax; }

  // Stores a closed-form result; nothing when full.
  void Append(const Extrema_POnSurf& thePoint, const Standard_Real theSqDist) noexcept
  {
    if (IsFull())
      return;
    myPoints[myNbResults] = thePoint;
    mySqDist[myNbResults] = theSqDist;
    ++myNbResults;
  }

  // Stores a result unless its point lies within Precision::Confusion() of
  // a stored one or of one of the sampler's; false when full afterwards.
  Standard_Boolean AddDistinct(const Extrema_POnSurf& thePoint, const Standard_Real theSqDist) noexcept
  {
    const Standard_Real aTol2 = Precision::Confusion() * Precision::Confusion();
    for (Standard_Integer k = 1; k <= myNbSampled; ++k)
    {
      if (mySampler.Point(k).Value().SquareDistance(thePoint.Value()) <= aTol2)
        return !IsFull();
    }
    for (Standard_Integer k = 0; k < myNbResults; ++k)
    {
      if (myPoints[k].Pnt().SquareDistance(thePoint.Pnt()) <= aTol2)
        return !IsFull();
    }
    Append(thePoint, theSqDist);
    return !IsFull();
  }

  Standard_Integer NbExt() const
  {
    Extrema_ResultChecks::Done(myIsDone);
    return myNbSampled + myNbResults;
  }

  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    Extrema_ResultChecks::Result(myIsDone, N, myNbSampled + myNbResults);
    return N <= myNbSampled ? mySampler.SquareDistance(N) : mySqDist[N - myNbSampled - 1];
  }

  const Extrema_POnSurf& Point(const Standard_Integer N) const
  {
    Extrema_ResultChecks::Result(myIsDone, N, myNbSampled + myNbResults);
    return N <= myNbSampled ? mySampler.Point(N) : myPoints[N - myNbSampled - 1];
  }

private:
  Extrema_GenExtPS mySampler;
  Standard_Boolean myUsesClosedForm;
  Standard_Boolean myIsDone;
  Standard_Integer myNbSampled;
  Standard_Integer myNbResults;
  Standard_Real    mySqDist[theMax];
  Extrema_POnSurf  myPoints[theMax];
};

#endif
