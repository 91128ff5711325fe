/*
 * Handles a solid instance, whose single parameter is a reference to the solid it repeats. The
 * reference is read, written, shared, copied and dumped as an entity of general type, so no method
 * here depends on which kind of solid it is. The B-rep state is kept in the form number and not in
 * the parameters, which makes reading and copying set it again once Init has run.
 */
#include <IGESSolid_ToolSolidInstance.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolSolidInstance::ReadOwnParams(const Handle(IGESSolid_SolidInstance)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  // Saved now because the number is overwritten by Init further down.
  const Standard_Integer      aForm = theEnt->FormNumber();
  Handle(IGESData_IGESEntity) aSolid;
  // After a failed read the handle is made null explicitly, so Init does not receive a leftover
  // value. The instance is still initialized, just without a solid.
  if (!thePR.ReadEntity(theIR, thePR.Current(), "Solid Entity", aSolid))
    aSolid.Nullify();

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aSolid);
  // Init gives form 0: the B-rep form of the directory entry is kept.
  IGESSolid_ToolHelpers::RestoreForm(aForm, 0, 1,
                                     [&](const Standard_Integer theForm) { theEnt->SetBrep(theForm == 1); });
}

void IGESSolid_ToolSolidInstance::WriteOwnParams(const Handle(IGESSolid_SolidInstance)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->Entity());
}

void IGESSolid_ToolSolidInstance::OwnShared(const Handle(IGESSolid_SolidInstance)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  theIter.GetOneItem(theEnt->Entity());
}

// Type 430 is accepted with forms 0 and 1, matching the bounds used when the form is restored.
IGESData_DirChecker IGESSolid_ToolSolidInstance::DirChecker(const Handle(IGESSolid_SolidInstance)&) const
{
  IGESData_DirChecker aDC = Values::Checker(430, 0, 1);
  aDC.GraphicsIgnored(1);
  return aDC;
}

void IGESSolid_ToolSolidInstance::OwnCheck(const Handle(IGESSolid_SolidInstance)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{}

// The solid is taken from the copy tool, so the new instance refers to the copied solid. The B-rep
// state follows as a second step, since Init alone would leave form 0.
void IGESSolid_ToolSolidInstance::OwnCopy(const Handle(IGESSolid_SolidInstance)& theFrom,
                                          const Handle(IGESSolid_SolidInstance)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Entity(), theTC));
  theTo->SetBrep(theFrom->IsBrep());
}

void IGESSolid_ToolSolidInstance::OwnDump(const Handle(IGESSolid_SolidInstance)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESSolid_SolidInstance" << Message_EndLine;
  theS << "Solid entity : ";
  // How much of the solid is shown is left to DumpRef, which gets the level; the line is ended
  // afterwards.
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Entity());
  theS << Message_EndLine;
}
