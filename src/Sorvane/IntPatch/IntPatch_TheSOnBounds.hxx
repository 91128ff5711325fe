// The solutions of an arc function (IntPatch_ArcFunction) on the
// restriction arcs of a domain: path points, where the function vanishes
// at an isolated parameter of an arc (the domain's vertices recognised and
// shared), and segments, the stretches of an arc where it stays null, each
// limited by path points.
//
// Perform(F, Domain, TolBoundary, TolTangency, Recheck) searches every arc
// of the domain in its order; F must hold its surface and quadric.  On an
// arc with an infinite bound the search runs on finite bounds found from
// the function's own growth (an increasing range in every case).  A root
// search that fails raises Standard_Failure (empty message) and leaves the
// solver not done.  WholeBoundarySolution is true when the domain has arcs
// and each of them lies on the quadric from end to end.
//
// Every accessor but IsDone raises StdFail_NotDone (empty message) when
// the search is not done; indices outside 1..N raise Standard_OutOfRange.
#ifndef IntPatch_TheSOnBounds_HeaderFile
#define IntPatch_TheSOnBounds_HeaderFile

#include <Adaptor3d_TopolTool.hxx>
#include <IntPatch_SequenceOfPathPointOfTheSOnBounds.hxx>
#include <IntPatch_SequenceOfSegmentOfTheSOnBounds.hxx>
#include <StdFail_NotDone.hxx>

class IntPatch_ArcFunction;

class IntPatch_TheSOnBounds
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntPatch_TheSOnBounds();

  Standard_EXPORT void Perform(IntPatch_ArcFunction& F, const Handle(Adaptor3d_TopolTool)& Domain,
                               const Standard_Real TolBoundary, const Standard_Real TolTangency,
                               const Standard_Boolean RecheckOnRegularity = Standard_False);

  Standard_Boolean IsDone() const noexcept { return done; }

  Standard_Boolean WholeBoundarySolution() const
  {
    check();
    return all;
  }

  Standard_Integer NbPoints() const
  {
    check();
    return spnt.Length();
  }
  const IntPatch_ThePathPointOfTheSOnBounds& Point(const Standard_Integer Index) const
  {
    check();
    return spnt.Value(Index);
  }

  Standard_Integer NbSegments() const
  {
    check();
    return sseg.Length();
  }
  const IntPatch_TheSegmentOfTheSOnBounds& Segment(const Standard_Integer Index) const
  {
    check();
    return sseg.Value(Index);
  }

private:
  void check() const
  {
    if (!done)
      StdFail_NotDone::Raise("");
  }

  Standard_Boolean                           done;
  Standard_Boolean                           all;
  IntPatch_SequenceOfSegmentOfTheSOnBounds   sseg;
  IntPatch_SequenceOfPathPointOfTheSOnBounds spnt;
};

#endif
