/*
 * Raises the version flag on a copy of the global section, stores the copy, then has the model
 * verify itself.
 */
#include <IGESSelect_SetVersion5.hxx>

#include <Interface_Check.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SetVersion5, IGESSelect_ModelModifier)

IGESSelect_SetVersion5::IGESSelect_SetVersion5() : IGESSelect_ModelModifier(Standard_False) {}

void IGESSelect_SetVersion5::Performing(IFSelect_ContextModif&            theCtx,
                                        const Handle(IGESData_IGESModel)& theTarget,
                                        Interface_CopyTool&) const
{
  IGESData_GlobalSection aSection = theTarget->GlobalSection();
  if (aSection.IGESVersion() >= 9)
    return;
  // Changes the copy only; the model sees it through SetGlobalSection.
  aSection.SetIGESVersion(9);
  aSection.SetLastChangeDate();
  theTarget->SetGlobalSection(aSection);
  // Runs after the section is stored, so it judges the updated header. A fail is reported, but the
  // new version stays.
  Handle(Interface_Check) aCheck = new Interface_Check();
  theTarget->VerifyCheck(aCheck);
  if (aCheck->HasFailed())
    theCtx.CCheck(0)->GetMessages(aCheck);
}

TCollection_AsciiString IGESSelect_SetVersion5::Label() const
{
  return TCollection_AsciiString("Update IGES Version in Global Section to 5.1");
}
