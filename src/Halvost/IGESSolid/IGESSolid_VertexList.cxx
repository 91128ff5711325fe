/*
 * Keeps a shared 1-based vertex array; Init checks it before storing, so a rejected array leaves
 * the earlier list in place.
 */
#include <IGESSolid_VertexList.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_VertexList, IGESData_IGESEntity)

IGESSolid_VertexList::IGESSolid_VertexList() {}

void IGESSolid_VertexList::Init(const Handle(TColgp_HArray1OfXYZ)& theVertices)
{
  if (theVertices.IsNull() || theVertices->Lower() != 1)
    throw Standard_DimensionMismatch("IGESSolid_VertexList : Init");
  myVertices = theVertices;
  InitTypeAndForm(502, 1);
}

gp_Pnt IGESSolid_VertexList::Vertex(const Standard_Integer theIndex) const
{
  // With no array there are no bounds to test the index against.
  if (myVertices.IsNull())
    throw Standard_OutOfRange();
  return gp_Pnt(myVertices->Value(theIndex));
}
