#include <IGESAppli_ToolNode.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolNode::ReadOwnParams(const Handle(IGESAppli_Node)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  gp_XYZ                                aCoords(0.0, 0.0, 0.0);
  Handle(IGESGeom_TransformationMatrix) aSystem;
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Coordinates of Node (XYZ)", aCoords);
  if (thePR.DefinedElseSkip())
    thePR.ReadEntity(theIR, thePR.Current(), "Transformation Matrix", STANDARD_TYPE(IGESGeom_TransformationMatrix),
                     aSystem, Standard_True);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCoords, aSystem);
}

void IGESAppli_ToolNode::WriteOwnParams(const Handle(IGESAppli_Node)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->myCoords.X());
  theIW.Send(theEnt->myCoords.Y());
  theIW.Send(theEnt->myCoords.Z());
  theIW.Send(Handle(IGESData_IGESEntity)(theEnt->mySystem));
}

void IGESAppli_ToolNode::OwnShared(const Handle(IGESAppli_Node)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->mySystem);
}

IGESData_DirChecker IGESAppli_ToolNode::DirChecker(const Handle(IGESAppli_Node)&) const
{
  IGESData_DirChecker aDC(134, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(4);
  return aDC;
}

void IGESAppli_ToolNode::OwnCheck(const Handle(IGESAppli_Node)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  if (!theEnt->HasSubScriptNumber())
    theCheck->AddFail("SubScript Number expected (for Node Number) not present", "");
  if (!theEnt->HasTransf())
    theCheck->AddFail("Transformation Matrix expected, not present", "");
  if (!theEnt->mySystem.IsNull() && theEnt->mySystem->FormNumber() < 10)
    theCheck->AddFail("System : Incorrect FormNumber (not 10-11-12)", "");
}

void IGESAppli_ToolNode::OwnCopy(const Handle(IGESAppli_Node)& theFrom,
                                 const Handle(IGESAppli_Node)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  theTo->Init(theFrom->myCoords,
              IGESData_ToolHelpers::CopyEntity<IGESGeom_TransformationMatrix>(theFrom->mySystem, theTC));
}

void IGESAppli_ToolNode::OwnDump(const Handle(IGESAppli_Node)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  theS << "IGESAppli_Node" << Message_EndLine;
  theS << " Nodal Coords : 1st " << theEnt->myCoords.X() << "  2nd : " << theEnt->myCoords.Y()
       << "  3rd : " << theEnt->myCoords.Z() << Message_EndLine;
  theS << "Nodal Displacement Coordinate System : ";
  if (theEnt->mySystem.IsNull())
    theS << "Global Cartesian Coordinate System (default)";
  else
    theDumper.Dump(theEnt->mySystem, theS, theLevel, -1);
  theS << Message_EndLine;
}
