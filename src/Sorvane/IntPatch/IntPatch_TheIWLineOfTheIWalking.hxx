// The line under construction of the implicit marching on a parametric
// surface, shared through a handle: its points on both surfaces in marching
// order, the path points it passed through (point index, path point index),
// whether it is closed, whether and on which path point each end lies, a 3D
// tangent vector at one of its points and the tangency of its two ends.
//
// Indices of points and of path points count from 1.  FirstPointIndex and
// LastPointIndex raise Standard_DomainError (empty message) when the end is
// not on a path point; Value outside 1..NbPoints raises Standard_OutOfRange
// ("NCollection_Sequence::Value").
#ifndef IntPatch_TheIWLineOfTheIWalking_HeaderFile
#define IntPatch_TheIWLineOfTheIWalking_HeaderFile

#include <IntSurf_LineOn2S.hxx>
#include <IntSurf_PathPoint.hxx>
#include <IntSurf_SequenceOfCouple.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_DomainError.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(IntPatch_TheIWLineOfTheIWalking, MMgt_TShared)

class IntPatch_TheIWLineOfTheIWalking : public MMgt_TShared
{
public:
  // An empty line; its points live on theAllocator (passed on as it is).
  Standard_EXPORT explicit IntPatch_TheIWLineOfTheIWalking(
      const Handle_NCollection_BaseAllocator& theAllocator = Handle_NCollection_BaseAllocator());

  // Reverses the points; each passage's point index i becomes N - i + 1.
  // Statuses, tangency flags and the tangent vector are kept.
  Standard_EXPORT void Reverse();

  void AddPoint(const IntSurf_PntOn2S& P) { line->Add(P); }

  // The path point Index is about to become the next point of the line.
  void AddPassage(const Standard_Integer Index) { couple.Append(IntSurf_Couple(line->NbPoints() + 1, Index)); }

  void SetFirstStatus(const Standard_Boolean Closed, const Standard_Boolean HasFirst) noexcept
  {
    closed   = Closed;
    hasFirst = HasFirst;
  }

  void SetFirstStatus(const Standard_Boolean Closed, const Standard_Boolean HasFirst, const Standard_Integer Index,
                      const IntSurf_PathPoint&) noexcept
  {
    closed     = Closed;
    hasFirst   = HasFirst;
    firstIndex = Index;
  }

  void SetFirstLastStatus(const Standard_Boolean Closed, const Standard_Boolean HasFirst,
                          const Standard_Boolean HasLast) noexcept
  {
    closed   = Closed;
    hasFirst = HasFirst;
    hasLast  = HasLast;
  }

  void SetLastStatus(const Standard_Boolean HasLast) noexcept { hasLast = HasLast; }

  void SetLastStatus(const Standard_Boolean HasLast, const Standard_Integer Index, const IntSurf_PathPoint&) noexcept
  {
    hasLast   = HasLast;
    lastIndex = Index;
  }

  // Keeps points 1..Index-1.
  void Truncate(const Standard_Integer Index) { line->Split(Index); }

  void SetStartTangency(const Standard_Boolean IsTangent) noexcept { istgtbeg = IsTangent; }
  void SetEndTangency(const Standard_Boolean IsTangent) noexcept { istgtend = IsTangent; }
  Standard_Boolean IsStartTangent() const noexcept { return istgtbeg; }
  Standard_Boolean IsEndTangent() const noexcept { return istgtend; }

  void SetTangentVector(const gp_Vec& V, const Standard_Integer Index) noexcept
  {
    vcttg    = V;
    indextg  = Index;
  }

  const gp_Vec& TangentVector(Standard_Integer& Index) const noexcept
  {
    Index = indextg;
    return vcttg;
  }

  Standard_Integer NbPoints() const noexcept { return line->NbPoints(); }
  const IntSurf_PntOn2S& Value(const Standard_Integer Index) const { return line->Value(Index); }
  const Handle(IntSurf_LineOn2S)& Line() const noexcept { return line; }

  Standard_Boolean IsClosed() const noexcept { return closed; }
  Standard_Boolean HasFirstPoint() const noexcept { return hasFirst; }
  Standard_Boolean HasLastPoint() const noexcept { return hasLast; }

  Standard_Integer FirstPointIndex() const
  {
    if (!hasFirst)
      Standard_DomainError::Raise("");
    return firstIndex;
  }

  Standard_Integer LastPointIndex() const
  {
    if (!hasLast)
      Standard_DomainError::Raise("");
    return lastIndex;
  }

  // The passages: point index of the line and path point index.
  Standard_Integer NbPassingPoint() const noexcept { return couple.Length(); }
  void PassingPoint(const Standard_Integer Index, Standard_Integer& IndexLine, Standard_Integer& IndexPnts) const
  {
    const IntSurf_Couple& aC = couple.Value(Index);
    IndexLine                = aC.First();
    IndexPnts                = aC.Second();
  }

  DEFINE_STANDARD_RTTI(IntPatch_TheIWLineOfTheIWalking)

private:
  Handle(IntSurf_LineOn2S) line;
  IntSurf_SequenceOfCouple couple;
  Standard_Boolean         closed     = Standard_False;
  Standard_Boolean         hasFirst   = Standard_False;
  Standard_Boolean         hasLast    = Standard_False;
  Standard_Integer         firstIndex = -1;
  Standard_Integer         lastIndex  = -1;
  Standard_Integer         indextg    = -1;
  gp_Vec                   vcttg;
  Standard_Boolean         istgtbeg = Standard_False;
  Standard_Boolean         istgtend = Standard_False;
};

#endif
