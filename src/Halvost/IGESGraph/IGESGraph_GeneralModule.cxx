/*
 * Gives the package's entities their category and cuts links between entities on deletion.
 */
#include <IGESGraph_GeneralModule.hxx>

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESGraph_LineFontDefTemplate.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <IGESGraph_TextFontDef.hxx>
#include <IGESGraph_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_GeneralModule, IGESData_GeneralModule)

IGESGraph_GeneralModule::IGESGraph_GeneralModule() {}

// The arguments are unnamed because the answer does not depend on them.
Standard_Integer IGESGraph_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  return Interface_Category::Number("Drawing");
}

// The entity's class selects the branch, not the case number: DownCast yields null for another
// class and the next test is tried. An entity of none of these three classes is left untouched.
void IGESGraph_GeneralModule::OwnDeleteCase(const Standard_Integer, const Handle(IGESData_IGESEntity)& theEnt) const
{
  // The superseded font is cleared directly in its field. The other two entities go through Init
  // again with their current values and a null handle in place of the link, so the link alone is
  // dropped; a parameter added to either Init must be passed on here too.
  if (const Handle(IGESGraph_TextFontDef) aFont = Handle(IGESGraph_TextFontDef)::DownCast(theEnt))
    aFont->mySuperseded.Nullify();
  else if (const Handle(IGESGraph_TextDisplayTemplate) aText = Handle(IGESGraph_TextDisplayTemplate)::DownCast(theEnt))
    aText->Init(aText->BoxWidth(), aText->BoxHeight(), aText->FontCode(), Handle(IGESGraph_TextFontDef)(),
                aText->SlantAngle(), aText->RotationAngle(), aText->MirrorFlag(), aText->RotateFlag(),
                aText->StartingCorner().XYZ());
  else if (const Handle(IGESGraph_LineFontDefTemplate) aLine = Handle(IGESGraph_LineFontDefTemplate)::DownCast(theEnt))
    aLine->Init(aLine->Orientation(), Handle(IGESBasic_SubfigureDef)(), aLine->Distance(), aLine->Scale());
}
