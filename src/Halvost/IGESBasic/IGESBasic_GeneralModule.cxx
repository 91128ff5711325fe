/*
 * Sorts the package's cases into categories and, on deletion, makes entities let go of the others
 * they refer to. Categories follow the case number, while deletion follows the entity's actual
 * class.
 */
#include <IGESBasic_GeneralModule.hxx>

#include <IGESBasic_ExternalRefFileIndex.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESBasic_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_GeneralModule, IGESData_GeneralModule)

IGESBasic_GeneralModule::IGESBasic_GeneralModule() {}

Standard_Integer IGESBasic_GeneralModule::CategoryNumber(const Standard_Integer theCN,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  // The ranges depend on the case order of the package: 2 to 6 and 10 to 11 are singled out, and
  // any other number, such as 1 or 7, falls through to "Structure".
  if (theCN >= 2 && theCN <= 6)
    return Interface_Category::Number("Description");
  if (theCN == 10 || theCN == 11)
    return Interface_Category::Number("Auxiliary");
  return Interface_Category::Number("Structure");
}

// Handles are reference counted, so entities that point at each other would keep each other alive.
// Calling Init again with null references breaks such links while values like depth, name,
// translation and scale are passed back unchanged. A class without a branch here is left as it is.
void IGESBasic_GeneralModule::OwnDeleteCase(const Standard_Integer, const Handle(IGESData_IGESEntity)& theEnt) const
{
  // A null handle, not an empty array; it stands for "no entities" in each Init below that takes a
  // list.
  const Handle(IGESData_HArray1OfIGESEntity) aNoList;
  if (const Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(theEnt))
    aGroup->Init(aNoList);
  else if (const Handle(IGESBasic_SubfigureDef) aDef = Handle(IGESBasic_SubfigureDef)::DownCast(theEnt))
    aDef->Init(aDef->Depth(), aDef->Name(), aNoList);
  else if (const Handle(IGESBasic_SingularSubfigure) aSub = Handle(IGESBasic_SingularSubfigure)::DownCast(theEnt))
    aSub->Init(Handle(IGESBasic_SubfigureDef)(), aSub->Translation(), aSub->HasScaleFactor(), aSub->ScaleFactor());
  else if (const Handle(IGESBasic_SingleParent) aParent = Handle(IGESBasic_SingleParent)::DownCast(theEnt))
    aParent->Init(aParent->NbParentEntities(), Handle(IGESData_IGESEntity)(), aNoList);
  else if (const Handle(IGESBasic_ExternalRefFileIndex) anIndex =
             Handle(IGESBasic_ExternalRefFileIndex)::DownCast(theEnt))
    anIndex->Init(Handle(Interface_HArray1OfHAsciiString)(), aNoList); // the entries go as pairs
}
