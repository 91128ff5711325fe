// A stretch of a restriction arc lying on the other surface, with the path
// points that limit it.  A missing limit raises Standard_DomainError (empty
// message) when read.
#ifndef IntPatch_TheSegmentOfTheSOnBounds_HeaderFile
#define IntPatch_TheSegmentOfTheSOnBounds_HeaderFile

#include <IntPatch_ThePathPointOfTheSOnBounds.hxx>

// The two Boolean flags, not the stored points, decide whether a limit exists. A point left over
// from an earlier arc can still sit in myFirst or myLast, but the readers go through limit(),
// which checks the flag first. Call SetArc before SetLimitPoint, because setting the arc discards
// both limits.
class IntPatch_TheSegmentOfTheSOnBounds
{
public:
  DEFINE_STANDARD_ALLOC

  IntPatch_TheSegmentOfTheSOnBounds() noexcept {}

  // A new arc, with no limit.
  void SetArc(const Handle(Adaptor2d_HCurve2d)& A)
  {
    myArc     = A;
    // Only the flags are cleared here; the old points stay in memory, out of reach until
    // SetLimitPoint overwrites them.
    myHasFirst = myHasLast = Standard_False;
  }

  void SetLimitPoint(const IntPatch_ThePathPointOfTheSOnBounds& P, const Standard_Boolean First)
  {
    if (First)
    {
      myFirst    = P;
      myHasFirst = Standard_True;
    }
    else
    {
      myLast    = P;
      myHasLast = Standard_True;
    }
  }

  // The handle is null until SetArc has been called with a real arc.
  const Handle(Adaptor2d_HCurve2d)& GetArc() const noexcept { return myArc; }
  Standard_Boolean                  HasFirstLimitPoint() const noexcept { return myHasFirst; }
  Standard_Boolean                  HasLastLimitPoint() const noexcept { return myHasLast; }

  const IntPatch_ThePathPointOfTheSOnBounds& FirstLimitPoint() const { return limit(myHasFirst, myFirst); }
  const IntPatch_ThePathPointOfTheSOnBounds& LastLimitPoint() const { return limit(myHasLast, myLast); }

private:
  // Returns a reference into the segment itself, so it lives no longer than the segment and shows
  // any later SetLimitPoint for that end.
  static const IntPatch_ThePathPointOfTheSOnBounds& limit(const Standard_Boolean theHas,
                                                          const IntPatch_ThePathPointOfTheSOnBounds& theP)
  {
    if (!theHas)
      Standard_DomainError::Raise("");
    return theP;
  }

  Handle(Adaptor2d_HCurve2d)          myArc;
  Standard_Boolean                    myHasFirst = Standard_False;
  IntPatch_ThePathPointOfTheSOnBounds myFirst;
  Standard_Boolean                    myHasLast = Standard_False;
  IntPatch_ThePathPointOfTheSOnBounds myLast;
};

#endif
