/*
 * Puts the file name known to the modification context into the header of an IGES model. Without
 * such a name it leaves the header alone and only warns.
 */
#include <IGESSelect_UpdateFileName.hxx>

#include <IGESSelect_HeaderHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_UpdateFileName, IGESSelect_ModelModifier)

IGESSelect_UpdateFileName::IGESSelect_UpdateFileName() : IGESSelect_ModelModifier(Standard_False) {}

void IGESSelect_UpdateFileName::Performing(IFSelect_ContextModif&            theCtx,
                                           const Handle(IGESData_IGESModel)& theTarget,
                                           Interface_CopyTool&) const
{
  if (!theCtx.HasFileName())
  {
    // Check number 0 concerns the model as a whole, not one entity. The return also skips
    // StoreAndVerify, so this path adds no header checks.
    theCtx.CCheck(0)->AddWarning("New File Name unknown, former one is kept", "");
    return;
  }
  IGESData_GlobalSection aSection = theTarget->GlobalSection();
  aSection.SetFileName(new TCollection_HAsciiString(theCtx.FileName()));
  IGESSelect_HeaderHelpers::StoreAndVerify(theCtx, theTarget, aSection);
}

TCollection_AsciiString IGESSelect_UpdateFileName::Label() const
{
  return TCollection_AsciiString("Updates IGES File Name to new current one");
}
