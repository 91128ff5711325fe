// Vertex list (type 502, form 1): the vertices of a boundary-represented
// solid, in the entity's own coordinate system; edge lists and loops name a
// vertex by this entity and its position in it.
#ifndef IGESSolid_VertexList_HeaderFile
#define IGESSolid_VertexList_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_VertexList, IGESData_IGESEntity)

class IGESSolid_VertexList : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_VertexList();

  // Stores the array (shared, not copied); sets type 502, form 1.  Raises
  // Standard_DimensionMismatch "IGESSolid_VertexList : Init" for a null
  // array or one that does not start at 1.
  Standard_EXPORT void Init(const Handle(TColgp_HArray1OfXYZ)& theVertices);

  // 0 before Init.
  Standard_Integer NbVertices() const noexcept { return myVertices.IsNull() ? 0 : myVertices->Length(); }
  // The vertex theIndex (1 to NbVertices, else Standard_OutOfRange), as
  // stored.
  Standard_EXPORT gp_Pnt Vertex(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_VertexList)

private:
  friend class IGESSolid_ToolVertexList;

  Handle(TColgp_HArray1OfXYZ) myVertices;
};

#endif
