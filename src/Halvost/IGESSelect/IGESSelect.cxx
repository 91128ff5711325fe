#include <IGESSelect.hxx>

#include <IFSelect_Functions.hxx>
#include <IFSelect_SessionPilot.hxx>
#include <IGESSelect_Activator.hxx>
#include <IGESSelect_WorkLibrary.hxx>

void IGESSelect::Run()
{
  IFSelect_Functions::Init();
  const Handle(IFSelect_SessionPilot) aPilot     = new IFSelect_SessionPilot("XSTEP-IGES>");
  const Handle(IGESSelect_Activator)  anActivator = new IGESSelect_Activator();
  // The session reads and writes through the IGES work library itself, so
  // that files can be loaded and sent from the command line.
  const Handle(IFSelect_WorkSession)   aSession = new IFSelect_WorkSession();
  const Handle(IGESSelect_WorkLibrary) aLibrary = new IGESSelect_WorkLibrary(Standard_False);
  aSession->SetLibrary(aLibrary);
  aSession->SetProtocol(IGESSelect_WorkLibrary::DefineProtocol());
  aPilot->SetSession(aSession);
  aPilot->SetLibrary(aLibrary);
  aPilot->ReadScript("");
}

Standard_Integer IGESSelect::WhatIges(const Handle(IGESData_IGESEntity)&, const Interface_Graph&,
                                      Handle(IGESData_IGESEntity)&, Standard_Integer&)
{
  return 0;
}
