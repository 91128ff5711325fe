/*
 * Stamps the header of an IGES model with the current date as its date of last change, and makes
 * sure that the declared version knows such a date.
 */
#include <IGESSelect_UpdateLastChange.hxx>

#include <IGESSelect_HeaderHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_UpdateLastChange, IGESSelect_ModelModifier)

IGESSelect_UpdateLastChange::IGESSelect_UpdateLastChange() : IGESSelect_ModelModifier(Standard_False) {}

void IGESSelect_UpdateLastChange::Performing(IFSelect_ContextModif&            theCtx,
                                             const Handle(IGESData_IGESModel)& theTarget,
                                             Interface_CopyTool&) const
{
  const Handle(TCollection_HAsciiString) aDate    = IGESSelect_HeaderHelpers::CurrentDate();
  IGESData_GlobalSection                 aSection = theTarget->GlobalSection();
  // The version is only ever raised: 6 becomes 9, while 11 stays. Doing it before StoreAndVerify
  // lets version and date be stored and checked together.
  if (aSection.IGESVersion() < 9)
    aSection.SetIGESVersion(9);
  aSection.SetLastChangeDate(aDate);
  IGESSelect_HeaderHelpers::StoreAndVerify(theCtx, theTarget, aSection);
}

TCollection_AsciiString IGESSelect_UpdateLastChange::Label() const
{
  return TCollection_AsciiString("Update Last Change Date in IGES Global Section");
}
