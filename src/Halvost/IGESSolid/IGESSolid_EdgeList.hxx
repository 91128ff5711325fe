// Edge list (type 504, form 1): the model-space edges of a
// boundary-represented solid; each edge is a curve entity with its start
// and end vertices, each named by a vertex list and a position in it (from
// 1).  Loops name an edge by this entity and its position in it.
#ifndef IGESSolid_EdgeList_HeaderFile
#define IGESSolid_EdgeList_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESSolid_HArray1OfVertexList.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_EdgeList, IGESData_IGESEntity)

class IGESSolid_EdgeList : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_EdgeList();

  // Stores the five arrays (shared, not copied); sets type 504, form 1.
  // Raises Standard_DimensionError "IGESSolid_EdgeList : Init", the entity
  // unchanged, unless the curve array holds at least one edge and all five
  // arrays start at 1 with its length.
  Standard_EXPORT void Init(const Handle(IGESData_HArray1OfIGESEntity)&  theCurves,
                            const Handle(IGESSolid_HArray1OfVertexList)& theStartVertexList,
                            const Handle(TColStd_HArray1OfInteger)&      theStartVertexIndex,
                            const Handle(IGESSolid_HArray1OfVertexList)& theEndVertexList,
                            const Handle(TColStd_HArray1OfInteger)&      theEndVertexIndex);

  // 0 before Init.
  Standard_Integer NbEdges() const noexcept { return myCurves.IsNull() ? 0 : myCurves->Length(); }

  // The fields of edge theIndex (1 to NbEdges, else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity)  Curve(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESSolid_VertexList) StartVertexList(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer             StartVertexIndex(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESSolid_VertexList) EndVertexList(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer             EndVertexIndex(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_EdgeList)

private:
  friend class IGESSolid_ToolEdgeList;

  Handle(IGESData_HArray1OfIGESEntity)  myCurves;
  Handle(IGESSolid_HArray1OfVertexList) myStartVertexList;
  Handle(TColStd_HArray1OfInteger)      myStartVertexIndex;
  Handle(IGESSolid_HArray1OfVertexList) myEndVertexList;
  Handle(TColStd_HArray1OfInteger)      myEndVertexIndex;
};

#endif
