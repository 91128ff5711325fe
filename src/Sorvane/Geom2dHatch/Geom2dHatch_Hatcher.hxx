// The domain hatcher: hatch curves ("hatchings") cut by a 2D domain whose
// boundary is a set of curves ("elements"), both registered under numbers.
// Each hatching is trimmed by every element into sorted crossings, the
// states of the hatching on either side of each crossing are settled, and
// the crossings are walked into the inside pieces of the hatching, its
// domains. A hatching that crosses nothing is classified as a whole.
//
// Options: keep points keeps the points where a hatching only touches the
// boundary (touched from outside, as a domain of its own; from inside, as
// an end that splits the domain around it); keep segments makes a stretch
// along an element count as inside.
//
// Status of a hatching (HatchGen_ErrorStatus): trim failure when some
// intersection failed; transition failure when the states at some point
// were not settled; incoherent parity when the states along the hatching
// contradict each other (the domains found before the contradiction are
// kept, and the hatching is done when there are any); incompatible states
// when a point carries a pair of states no rule accepts. The last two are
// outcomes of the domain computation and are computed anew by each one.
//
// One hatcher must not be used from two threads at once.
#ifndef Geom2dHatch_Hatcher_HeaderFile
#define Geom2dHatch_Hatcher_HeaderFile

#include <Geom2dHatch_Elements.hxx>
#include <Geom2dHatch_Hatchings.hxx>
#include <Geom2dHatch_Intersector.hxx>

#include <set>

class Geom2dHatch_Hatcher
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dHatch_Hatcher(const Geom2dHatch_Intersector& Intersector, const Standard_Real Confusion2d,
                                      const Standard_Real Confusion3d, const Standard_Boolean KeepPnt = Standard_True,
                                      const Standard_Boolean KeepSeg = Standard_True);

  // Changing the intersector or a tolerance clears the points of every
  // hatching; changing an option clears their domains.
  Standard_EXPORT void Intersector(const Geom2dHatch_Intersector& Intersector);
  Standard_EXPORT void Confusion2d(const Standard_Real Confusion);
  Standard_EXPORT void Confusion3d(const Standard_Real Confusion);
  Standard_EXPORT void KeepPoints(const Standard_Boolean Keep);
  Standard_EXPORT void KeepSegments(const Standard_Boolean Keep);

  Standard_Real    Confusion2d() const noexcept { return myConfusion2d; }
  Standard_Real    Confusion3d() const noexcept { return myConfusion3d; }
  Standard_Boolean KeepPoints() const noexcept { return myKeepPoints; }
  Standard_Boolean KeepSegments() const noexcept { return myKeepSegments; }

  // The element takes the lowest free number, which is returned.
  Standard_EXPORT Standard_Integer AddElement(const Geom2dAdaptor_Curve& Curve,
                                              const TopAbs_Orientation   Orientation = TopAbs_FORWARD);
  // Removes the element's records from the points of every hatching.
  Standard_EXPORT void RemElement(const Standard_Integer IndE);
  Standard_EXPORT void ClrElements();

  Standard_EXPORT Standard_Integer AddHatching(const Geom2dAdaptor_Curve& Curve);
  Standard_EXPORT void             RemHatching(const Standard_Integer IndH);
  Standard_EXPORT void             ClrHatchings();

  // Trims every hatching, a new one, or one hatching.
  Standard_EXPORT void             Trim();
  Standard_EXPORT Standard_Integer Trim(const Geom2dAdaptor_Curve& Curve);
  Standard_EXPORT void             Trim(const Standard_Integer IndH);

  Standard_EXPORT void ComputeDomains();
  Standard_EXPORT void ComputeDomains(const Standard_Integer IndH);

  // Reads by number; an unbound number raises Standard_NoSuchObject.
  Standard_Boolean IsDone(const Standard_Integer IndH) const { return myHatchings.Find(IndH).IsDone(); }
  Standard_Integer NbPoints(const Standard_Integer IndH) const { return myHatchings.Find(IndH).NbPoints(); }
  const HatchGen_PointOnHatching& Point(const Standard_Integer IndH, const Standard_Integer I) const
  {
    return myHatchings.Find(IndH).Point(I);
  }
  HatchGen_ErrorStatus Status(const Standard_Integer IndH) const { return myHatchings.Find(IndH).Status(); }
  const Geom2dAdaptor_Curve& ElementCurve(const Standard_Integer IndE) const
  {
    return myElements.Find(IndE).Curve();
  }
  const Geom2dAdaptor_Curve& HatchingCurve(const Standard_Integer IndH) const
  {
    return myHatchings.Find(IndH).Curve();
  }

  // The domains of a computed hatching; StdFail_NotDone when not done.
  Standard_EXPORT Standard_Integer       NbDomains(const Standard_Integer IndH) const;
  Standard_EXPORT const HatchGen_Domain& Domain(const Standard_Integer IndH, const Standard_Integer IDom) const;

  Standard_EXPORT void Dump() const;

private:
  Standard_Boolean Trim(const Standard_Integer IndH, const Standard_Integer IndE);
  Standard_Boolean GlobalTransition(HatchGen_PointOnHatching& Point);
  // Settles the states of every point of H; true when all were settled.
  Standard_Boolean settleStates(Geom2dHatch_Hatching& H);
  void             clrPointsOfAll();
  void             clrDomainsOfAll();

  Geom2dHatch_Intersector myIntersector;
  Standard_Real           myConfusion2d;
  Standard_Real           myConfusion3d;
  Standard_Boolean        myKeepPoints;
  Standard_Boolean        myKeepSegments;
  Standard_Integer        myNbElements = 0;
  Geom2dHatch_Elements    myElements;
  Standard_Integer        myNbHatchings = 0;
  Geom2dHatch_Hatchings   myHatchings;
  // Hatchings that lost element records since their states were settled.
  std::set<Standard_Integer> myUnsettled;
};

#endif
