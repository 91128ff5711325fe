/*
 * Runs a basic editor over the selected entities, one at a time, under the protocol taken from the
 * context. The editor answers whether it corrected the entity, and that answer decides whether a
 * trace is left.
 */
#include <IGESSelect_AutoCorrect.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IGESData_BasicEditor.hxx>
#include <IGESData_Protocol.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSelect_AutoCorrect, IGESSelect_ModelModifier)

IGESSelect_AutoCorrect::IGESSelect_AutoCorrect()
    : IGESSelect_ModelModifier(Standard_False)
{
}

void IGESSelect_AutoCorrect::Performing(IFSelect_ContextModif&            theCtx,
                                        const Handle(IGESData_IGESModel)& theTarget,
                                        Interface_CopyTool&) const
{
  // The cast gives null for an absent protocol and for one of another norm, so one test stops both
  // before the editor is built.
  const Handle(IGESData_Protocol) aProtocol = Handle(IGESData_Protocol)::DownCast(theCtx.Protocol());
  if (aProtocol.IsNull())
  {
    theCtx.CCheck(0)->AddFail("IGES Auto Correct, not called with Protocol", "");
    return;
  }
  IGESData_BasicEditor anEditor(theTarget, aProtocol);
  for (theCtx.Start(); theCtx.More(); theCtx.Next())
    if (anEditor.AutoCorrect(Handle(IGESData_IGESEntity)::DownCast(theCtx.ValueResult())))
      theCtx.Trace("");
}

TCollection_AsciiString IGESSelect_AutoCorrect::Label() const
{
  return TCollection_AsciiString("Auto-Correction of IGES Entities");
}
