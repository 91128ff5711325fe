// The elements of a hatched domain by number, seen by the point classifier
// as a face of one wire whose edges are the elements. It never rejects a
// point, a wire or an edge, and casts classification segments from a point
// towards the middle points of its bounding elements.
#ifndef Geom2dHatch_Elements_HeaderFile
#define Geom2dHatch_Elements_HeaderFile

#include <Geom2dHatch_MapOfElements.hxx>
#include <gp_Lin2d.hxx>

class Geom2dHatch_Elements
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dHatch_Elements() = default;

  // The copy is empty: elements are not shared between sets.
  Geom2dHatch_Elements(const Geom2dHatch_Elements&) : Geom2dHatch_Elements() {}
  Geom2dHatch_Elements& operator=(const Geom2dHatch_Elements&) = delete;

  ~Geom2dHatch_Elements() { Clear(); }

  void Clear() { myMap.Clear(); }

  // True when Index was new, false when the element under Index was replaced.
  Standard_Boolean Bind(const Standard_Integer Index, const Geom2dHatch_Element& Element)
  {
    return myMap.Bind(Index, Element);
  }
  Standard_Boolean           IsBound(const Standard_Integer Index) const { return myMap.IsBound(Index); }
  Standard_Boolean           UnBind(const Standard_Integer Index) { return myMap.UnBind(Index); }
  const Geom2dHatch_Element& Find(const Standard_Integer Index) const { return myMap.Find(Index); }
  Geom2dHatch_Element&       ChangeFind(const Standard_Integer Index) { return myMap.ChangeFind(Index); }

  Standard_Boolean Reject(const gp_Pnt2d&) const noexcept { return Standard_False; }

  // Starts a new series of classification segments from P and gives its
  // first one: L from P, Par its length (the largest double for a half-line).
  Standard_EXPORT Standard_Boolean Segment(const gp_Pnt2d& P, gp_Lin2d& L, Standard_Real& Par);

  // The next segment of the series, or false when there is none.
  Standard_EXPORT Standard_Boolean OtherSegment(const gp_Pnt2d& P, gp_Lin2d& L, Standard_Real& Par);

  void             InitWires() noexcept { myCurWire = 0; }
  Standard_Boolean MoreWires() const noexcept { return myCurWire == 0; }
  void             NextWire() noexcept { ++myCurWire; }

  Standard_Boolean RejectWire(const gp_Lin2d&, const Standard_Real) const noexcept { return Standard_False; }
  Standard_Boolean RejectEdge(const gp_Lin2d&, const Standard_Real) const noexcept { return Standard_False; }

  void             InitEdges() { myIter.Initialize(myMap); }
  Standard_Boolean MoreEdges() const noexcept { return myIter.More(); }
  void             NextEdge() { myIter.Next(); }

  Standard_EXPORT void CurrentEdge(Geom2dAdaptor_Curve& E, TopAbs_Orientation& Or) const;

  const Geom2dHatch_MapOfElements& Map() const noexcept { return myMap; }

private:
  Geom2dHatch_MapOfElements                  myMap;
  Geom2dHatch_DataMapIteratorOfMapOfElements myIter;
  Standard_Integer                           myCurWire = 0;
  Standard_Integer                           myCurEdge = 1;
};

#endif
