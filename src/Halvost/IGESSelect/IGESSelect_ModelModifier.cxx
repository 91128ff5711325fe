/*
 * Narrows the general model and protocol to their IGES types, then passes control down from
 * Perform through PerformProtocol to Performing. A derived class may step in at either of the last
 * two.
 */
#include <IGESSelect_ModelModifier.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_ModelModifier, IFSelect_Modifier)

void IGESSelect_ModelModifier::Perform(IFSelect_ContextModif&                  theCtx,
                                       const Handle(Interface_InterfaceModel)& theTarget,
                                       const Handle(Interface_Protocol)&       theProtocol,
                                       Interface_CopyTool&                     theTC) const
{
  theCtx.TraceModifier(Handle(IFSelect_GeneralModifier)::DownCast(This()));
  const Handle(IGESData_IGESModel) aModel    = Handle(IGESData_IGESModel)::DownCast(theTarget);
  const Handle(IGESData_Protocol)  aProtocol = Handle(IGESData_Protocol)::DownCast(theProtocol);
  if (aModel.IsNull())
  {
    // Check number 0 is the one for the whole model, not for a single entity.
    theCtx.CCheck(0)->AddFail("Model to Modify : unproper type", "");
    return;
  }
  PerformProtocol(theCtx, aModel, aProtocol, theTC);
}

void IGESSelect_ModelModifier::PerformProtocol(IFSelect_ContextModif&            theCtx,
                                               const Handle(IGESData_IGESModel)& theTarget,
                                               const Handle(IGESData_Protocol)&  theProtocol,
                                               Interface_CopyTool&               theTC) const
{
  // The protocol is set before Performing, which does not receive it as an argument and can get it
  // only through the context.
  theCtx.SetProtocol(theProtocol);
  Performing(theCtx, theTarget, theTC);
}
