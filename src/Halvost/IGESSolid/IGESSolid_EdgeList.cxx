/*
 * Keeps the edges of a solid as five parallel arrays and reads them back one field at a time. Init
 * checks the arrays together before it stores them, so that one position means the same edge in
 * all five. The accessors rely on this and differ only in the array they read.
 */
#include <IGESSolid_EdgeList.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_EdgeList, IGESData_IGESEntity)

IGESSolid_EdgeList::IGESSolid_EdgeList() {}

void IGESSolid_EdgeList::Init(const Handle(IGESData_HArray1OfIGESEntity)&  theCurves,
                              const Handle(IGESSolid_HArray1OfVertexList)& theStartVertexList,
                              const Handle(TColStd_HArray1OfInteger)&      theStartVertexIndex,
                              const Handle(IGESSolid_HArray1OfVertexList)& theEndVertexList,
                              const Handle(TColStd_HArray1OfInteger)&      theEndVertexIndex)
{
  const Standard_Integer aNb = theCurves.IsNull() ? 0 : theCurves->Length();
  // A null curve array counts as length 0 and is refused here like an empty one. With 3 curves, a
  // start index array of length 2 raises.
  if (aNb == 0
      || !IGESSolid_ToolHelpers::IsParallel(aNb, theCurves, theStartVertexList, theStartVertexIndex, theEndVertexList,
                                            theEndVertexIndex))
    throw Standard_DimensionError("IGESSolid_EdgeList : Init");
  // Assigned only after the check, so a refused call leaves the former edges in place. Later
  // changes the caller makes to these arrays show here too.
  myCurves           = theCurves;
  myStartVertexList  = theStartVertexList;
  myStartVertexIndex = theStartVertexIndex;
  myEndVertexList    = theEndVertexList;
  myEndVertexIndex   = theEndVertexIndex;
  InitTypeAndForm(504, 1);
}

Handle(IGESData_IGESEntity) IGESSolid_EdgeList::Curve(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myCurves, theIndex);
}

Handle(IGESSolid_VertexList) IGESSolid_EdgeList::StartVertexList(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myStartVertexList, theIndex);
}

Standard_Integer IGESSolid_EdgeList::StartVertexIndex(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myStartVertexIndex, theIndex);
}

Handle(IGESSolid_VertexList) IGESSolid_EdgeList::EndVertexList(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myEndVertexList, theIndex);
}

Standard_Integer IGESSolid_EdgeList::EndVertexIndex(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myEndVertexIndex, theIndex);
}
