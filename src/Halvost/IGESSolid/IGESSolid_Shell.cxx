/*
 * Keeps the faces of a shell and their orientation flags as parallel arrays read by the same
 * index, with closedness held in the form number rather than in a field.
 */
#include <IGESSolid_Shell.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Shell, IGESData_IGESEntity)

IGESSolid_Shell::IGESSolid_Shell() {}

void IGESSolid_Shell::Init(const Handle(IGESSolid_HArray1OfFace)&  theFaces,
                           const Handle(TColStd_HArray1OfInteger)& theOrient)
{
  // The length is taken only from a non-null face array, so flags without faces do not cause a
  // null dereference; six faces with five flags are refused.
  if (!IGESSolid_ToolHelpers::AreNull(theFaces, theOrient)
      && !IGESSolid_ToolHelpers::IsParallel(theFaces.IsNull() ? 0 : theFaces->Length(), theFaces, theOrient))
    throw Standard_DimensionError("IGESSolid_Shell : Init");
  myFaces       = theFaces;
  myOrientation = theOrient;
  InitTypeAndForm(514, 1);
}

// Call it after Init, which sets form 1 again and so would make an open shell closed.
void IGESSolid_Shell::SetClosed(const Standard_Boolean theClosed) { InitTypeAndForm(514, theClosed ? 1 : 2); }

Handle(IGESSolid_Face) IGESSolid_Shell::Face(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myFaces, theIndex);
}

Standard_Boolean IGESSolid_Shell::Orientation(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myOrientation, theIndex) != 0;
}
