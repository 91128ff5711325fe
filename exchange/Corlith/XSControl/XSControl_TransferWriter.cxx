/*
 * Counts results, fails and warnings of a write process and prints them as a short report. The map
 * and the check list are walked first, so the totals are ready before the first line is printed.
 */
#include <XSControl_TransferWriter.hxx>

#include <Message.hxx>

void XSControl_TransferWriter::PrintStatsProcess(const Handle(Transfer_FinderProcess)& theFP,
                                                 const Standard_Integer                theWhat,
                                                 const Standard_Integer                theMode)
{
  if (theFP.IsNull())
    return;
  const Handle(Message_Messenger) aMessenger =
    theFP->Messenger().IsNull() ? Message::DefaultMessenger() : theFP->Messenger();
  Standard_Integer aResults = 0;
  for (Standard_Integer i = 1; i <= theFP->NbMapped(); ++i)
  {
    // An item may be mapped without a binder, or with a binder that holds no result; both count as
    // mapped but not as results.
    const Handle(Transfer_Binder)& aBinder = theFP->MapItem(i);
    aResults += (!aBinder.IsNull() && aBinder->HasResult()) ? 1 : 0;
  }
  // The totals and the detailed print below use this one list, so they agree.
  const Interface_CheckIterator aChecks = theFP->CheckList(Standard_False);
  Standard_Integer              aFails = 0, aWarnings = 0;
  for (aChecks.Start(); aChecks.More(); aChecks.Next())
  {
    aFails += aChecks.Value()->NbFails();
    aWarnings += aChecks.Value()->NbWarnings();
  }
  aMessenger << "*******  Statistics of the transfer (write)  *******" << Message_EndLine;
  aMessenger << "  Nb mapped : " << theFP->NbMapped() << Message_EndLine;
  aMessenger << "  Nb with result : " << aResults << Message_EndLine;
  aMessenger << "  Nb fails : " << aFails << "  Nb warnings : " << aWarnings << Message_EndLine;
  if (theWhat >= 1)
    aChecks.Print(aMessenger, theFP->Model(), theMode != 0);
}
