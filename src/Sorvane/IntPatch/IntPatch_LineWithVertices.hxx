// The vertex access shared by the conic, analytic, walking and restriction
// lines, put between each of them and its base line class (Base is
// IntPatch_Line or IntPatch_PointLine); the type descriptors name the base
// line class as the parent.
//
// VertexAt and Replace outside 1..VertexCount raise the sequence's
// Standard_OutOfRange; FirstVertex and LastVertex without a mark raise
// Standard_DomainError with an empty message.  The marks are not checked
// when set.
#ifndef IntPatch_LineWithVertices_HeaderFile
#define IntPatch_LineWithVertices_HeaderFile

#include <IntPatch_LineVertices.hxx>

template <class Base>
class IntPatch_LineWithVertices : public Base
{
public:
  Standard_Integer      VertexCount() const noexcept { return myVtx.Count(); }
  const IntPatch_Point& VertexAt(const Standard_Integer I) const { return myVtx.Value(I); }
  void                  Replace(const Standard_Integer I, const IntPatch_Point& V) { myVtx.Replace(I, V); }
  void                  SetFirstVertex(const Standard_Integer I) noexcept { myVtx.SetFirst(I); }
  void                  SetLastVertex(const Standard_Integer I) noexcept { myVtx.SetLast(I); }
  Standard_Boolean      HasFirstVertex() const noexcept { return myVtx.HasFirst(); }
  Standard_Boolean      HasLastVertex() const noexcept { return myVtx.HasLast(); }
  const IntPatch_Point& FirstVertex() const { return myVtx.First(); }
  const IntPatch_Point& LastVertex() const { return myVtx.Last(); }

protected:
  using Base::Base;

  IntPatch_LineVertices myVtx;
};

#endif
