/*
 * Holds the items and their matrices as two parallel lists, so that one index gives a solid and
 * its placement; the form number alone records whether the items are boundary representations.
 */
#include <IGESSolid_SolidAssembly.hxx>

#include <IGESSolid_ToolHelpers.hxx>
#include <Standard_DimensionError.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SolidAssembly, IGESData_IGESEntity)

IGESSolid_SolidAssembly::IGESSolid_SolidAssembly() {}

void IGESSolid_SolidAssembly::Init(const Handle(IGESData_HArray1OfIGESEntity)&           theItems,
                                   const Handle(IGESGeom_HArray1OfTransformationMatrix)& theMatrices)
{
  // Tested before any field is assigned, so a refused call leaves the earlier lists in place;
  // three items with two matrices raise the error.
  if (!IGESSolid_ToolHelpers::AreNull(theItems, theMatrices) &&
      !IGESSolid_ToolHelpers::IsParallel(IGESData_ToolHelpers::Length(theItems), theItems, theMatrices))
    throw Standard_DimensionError("IGESSolid_SolidAssembly : Init");
  myItems    = theItems;
  myMatrices = theMatrices;
  InitTypeAndForm(184, 0);
}

void IGESSolid_SolidAssembly::SetBrep(const Standard_Boolean theFlag)
{
  // The items are not examined, so the caller must know whether they are boundary representations.
  InitTypeAndForm(184, theFlag ? 1 : 0);
}

Standard_Integer IGESSolid_SolidAssembly::NbItems() const
{
  return IGESData_ToolHelpers::Length(myItems);
}

Handle(IGESData_IGESEntity) IGESSolid_SolidAssembly::Item(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myItems, theIndex);
}

Handle(IGESGeom_TransformationMatrix) IGESSolid_SolidAssembly::TransfMatrix(const Standard_Integer theIndex) const
{
  return IGESSolid_ToolHelpers::Item(myMatrices, theIndex);
}
