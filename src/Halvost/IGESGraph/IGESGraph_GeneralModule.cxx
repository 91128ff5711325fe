#include <IGESGraph_GeneralModule.hxx>

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESGraph_LineFontDefTemplate.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <IGESGraph_TextFontDef.hxx>
#include <IGESGraph_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_GeneralModule, IGESData_GeneralModule)

IGESGraph_GeneralModule::IGESGraph_GeneralModule() {}

Standard_Boolean IGESGraph_GeneralModule::NewVoid(const Standard_Integer      theCN,
                                                  Handle(Standard_Transient)& theEnt) const
{
  return IGESGraph_ToolTable::NewVoid(theCN, theEnt);
}

Standard_Integer IGESGraph_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return Interface_Category::Number("Drawing");
}

void IGESGraph_GeneralModule::OwnSharedCase(const Standard_Integer             theCN,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            Interface_EntityIterator&          theIter) const
{
  IGESGraph_ToolTable::OwnShared(theCN, theEnt, theIter);
}

IGESData_DirChecker IGESGraph_GeneralModule::DirChecker(const Standard_Integer             theCN,
                                                        const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESGraph_ToolTable::DirChecker(theCN, theEnt);
}

void IGESGraph_GeneralModule::OwnCheckCase(const Standard_Integer             theCN,
                                           const Handle(IGESData_IGESEntity)& theEnt,
                                           const Interface_ShareTool&         theShares,
                                           Handle(Interface_Check)&           theCheck) const
{
  IGESGraph_ToolTable::OwnCheck(theCN, theEnt, theShares, theCheck);
}

void IGESGraph_GeneralModule::OwnCopyCase(const Standard_Integer             theCN,
                                          const Handle(IGESData_IGESEntity)& theEntFrom,
                                          const Handle(IGESData_IGESEntity)& theEntTo,
                                          Interface_CopyTool&                theTC) const
{
  IGESGraph_ToolTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
}

void IGESGraph_GeneralModule::OwnDeleteCase(const Standard_Integer, const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (const Handle(IGESGraph_TextFontDef) aFont = Handle(IGESGraph_TextFontDef)::DownCast(theEnt))
    aFont->mySuperseded.Nullify();
  else if (const Handle(IGESGraph_TextDisplayTemplate) aText = Handle(IGESGraph_TextDisplayTemplate)::DownCast(theEnt))
    aText->Init(aText->BoxWidth(), aText->BoxHeight(), aText->FontCode(), Handle(IGESGraph_TextFontDef)(),
                aText->SlantAngle(), aText->RotationAngle(), aText->MirrorFlag(), aText->RotateFlag(),
                aText->StartingCorner().XYZ());
  else if (const Handle(IGESGraph_LineFontDefTemplate) aLine = Handle(IGESGraph_LineFontDefTemplate)::DownCast(theEnt))
    aLine->Init(aLine->Orientation(), Handle(IGESBasic_SubfigureDef)(), aLine->Distance(), aLine->Scale());
}
