// The process-wide shape-processing container of the exchange framework.
// Init() installs the default container once (later calls do nothing);
// AlgoContainer() gives the current one (installing the default when none
// was set); SetAlgoContainer replaces it (a null handle puts the default
// back at the next request).  Not guarded against concurrent use: Init is
// called once, before any transfer.
#ifndef XSAlgo_HeaderFile
#define XSAlgo_HeaderFile

#include <XSAlgo_AlgoContainer.hxx>

class XSAlgo
{
public:
  Standard_EXPORT static void                         Init();
  Standard_EXPORT static void                         SetAlgoContainer(const Handle(XSAlgo_AlgoContainer)& theContainer);
  Standard_EXPORT static Handle(XSAlgo_AlgoContainer) AlgoContainer();
};

#endif
