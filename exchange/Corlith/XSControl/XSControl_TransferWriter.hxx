// Write-side statistics of the exchange framework.
//
// PrintStatsProcess(FP, what, mode) prints to the process's messenger (the
// default one when it has none):
//   "*******  Statistics of the transfer (write)  *******"
//   "  Nb mapped : <items bound in the process>"
//   "  Nb with result : <binders that hold a result>"
//   "  Nb fails : <n>  Nb warnings : <n>"
// With what 1 or more, the checks of the process follow, printed as the
// check list prints them (mode 0: fails and warnings, otherwise fails only).
// A null process prints nothing.
#ifndef XSControl_TransferWriter_HeaderFile
#define XSControl_TransferWriter_HeaderFile

#include <Transfer_FinderProcess.hxx>

class XSControl_TransferWriter
{
public:
  Standard_EXPORT static void PrintStatsProcess(const Handle(Transfer_FinderProcess)& theFP,
                                                const Standard_Integer                theWhat,
                                                const Standard_Integer                theMode = 0);
};

#endif
