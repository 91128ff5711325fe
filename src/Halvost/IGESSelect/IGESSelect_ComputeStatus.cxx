/*
 * Hands the whole target model to a basic editor, which recomputes the status values in one call.
 * The context serves only to supply the protocol and to take the fail message; no entity is
 * traced.
 */
#include <IGESSelect_ComputeStatus.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IGESData_BasicEditor.hxx>
#include <IGESData_Protocol.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_ComputeStatus, IGESSelect_ModelModifier)

IGESSelect_ComputeStatus::IGESSelect_ComputeStatus()
    : IGESSelect_ModelModifier(Standard_False)
{
}

void IGESSelect_ComputeStatus::Performing(IFSelect_ContextModif&            theCtx,
                                          const Handle(IGESData_IGESModel)& theTarget,
                                          Interface_CopyTool&) const
{
  // A null or foreign protocol ends the run here, before the editor exists and before the model is
  // touched.
  const Handle(IGESData_Protocol) aProtocol = Handle(IGESData_Protocol)::DownCast(theCtx.Protocol());
  if (aProtocol.IsNull())
  {
    theCtx.CCheck(0)->AddFail("IGES Compute Status, Protocol incorrect", "");
    return;
  }
  IGESData_BasicEditor anEditor(theTarget, aProtocol);
  anEditor.ComputeStatus();
}

TCollection_AsciiString IGESSelect_ComputeStatus::Label() const
{
  return TCollection_AsciiString("Compute Status of IGES Entities (Directory Part)");
}
