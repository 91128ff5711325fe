/*
 * Handles a selected component, which is a reference to a Boolean tree plus a point that picks a
 * part of it. Reading takes the tree first and the point second, and writing keeps that order. The
 * tree is a separate entity, so it is reported as shared, copied through the copy tool and dumped
 * as a reference, while the point is plain data that travels by its coordinates.
 */
#include <IGESSolid_ToolSelectedComponent.hxx>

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

void IGESSolid_ToolSelectedComponent::ReadOwnParams(const Handle(IGESSolid_SelectedComponent)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  // The template argument fixes the expected type, so what reaches Init is a Boolean tree handle
  // and not a general entity. The tree is not tested here before Init is called.
  const Handle(IGESSolid_BooleanTree) aTree =
    Values::ReadNamedRef<IGESSolid_BooleanTree>(thePR, theIR, "Boolean Tree Entity");
  const gp_XYZ aPoint = Values::ReadTriple(thePR, "Select Point");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aTree, aPoint);
}

void IGESSolid_ToolSelectedComponent::WriteOwnParams(const Handle(IGESSolid_SelectedComponent)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(theEnt->Component());
  Values::SendXYZ(theIW, theEnt->SelectPoint().XYZ());
}

// The tree is the single entity this one refers to. Leaving it out would hide the dependency from
// code that walks the model through shared entities.
void IGESSolid_ToolSelectedComponent::OwnShared(const Handle(IGESSolid_SelectedComponent)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  theIter.GetOneItem(theEnt->Component());
}

// Starts from type 182 with form 0 as both lowest and highest form, then adjusts single directory
// fields. The use flag has to be 3, line font and line weight are expected to be void, and the
// blank and hierarchy statuses are not examined.
IGESData_DirChecker IGESSolid_ToolSelectedComponent::DirChecker(const Handle(IGESSolid_SelectedComponent)&) const
{
  IGESData_DirChecker aDC = Values::Checker(182, 0, 0);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagRequired(3);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESSolid_ToolSelectedComponent::OwnCheck(const Handle(IGESSolid_SelectedComponent)&,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)&) const
{}

void IGESSolid_ToolSelectedComponent::OwnCopy(const Handle(IGESSolid_SelectedComponent)& theFrom,
                                              const Handle(IGESSolid_SelectedComponent)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  // The copied handle must come from the copy tool, since passing the source handle would leave
  // the new component pointing into the source model.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESSolid_BooleanTree>(theFrom->Component(), theTC),
              theFrom->SelectPoint().XYZ());
}

void IGESSolid_ToolSelectedComponent::OwnDump(const Handle(IGESSolid_SelectedComponent)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESSolid_SelectedComponent" << Message_EndLine;
  theS << "Boolean Tree Entity : " << Message_EndLine;
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Component());
  Values::DumpPoint(theS, "Seleted Point       : ", theLevel, *theEnt, theEnt->SelectPoint().XYZ());
}
