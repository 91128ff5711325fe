/*
 * Files checks and messages under the number that the derived context gives for an entity through
 * checkNumber().
 */
#include <IFSelect_ContextChecks.hxx>

void IFSelect_ContextChecks::AddCheck(const Handle(Interface_Check)& theCheck)
{
  // The messages join the check already filed under that number; a null check is ignored.
  if (!theCheck.IsNull())
    CCheck(checkNumber(theCheck->Entity()))->GetMessages(theCheck);
}

void IFSelect_ContextChecks::AddWarning(const Handle(Standard_Transient)& theEnt, const Standard_CString theMessage,
                                        const Standard_CString theOriginal)
{
  CCheck(checkNumber(theEnt))->AddWarning(theMessage, theOriginal);
}

void IFSelect_ContextChecks::AddFail(const Handle(Standard_Transient)& theEnt, const Standard_CString theMessage,
                                     const Standard_CString theOriginal)
{
  CCheck(checkNumber(theEnt))->AddFail(theMessage, theOriginal);
}
