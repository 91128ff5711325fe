#include <IGESDraw_ToolPlanar.hxx>

#include <IGESDraw_AssocHelpers.hxx>

void IGESDraw_ToolPlanar::ReadOwnParams(const Handle(IGESDraw_Planar)&         theEnt,
                                        const Handle(IGESData_IGESReaderData)& theIR,
                                        IGESData_ParamReader&                  thePR) const
{
  Standard_Integer aNbMatrices = 0;
  if (!thePR.ReadInteger(thePR.Current(), "No. of Transformation matrices", aNbMatrices) || aNbMatrices != 1)
    thePR.AddFail("No. of Transformation matrices != 1");
  Standard_Integer aNb = 0;
  if (!thePR.ReadInteger(thePR.Current(), "No. of Entities in this plane", aNb))
    aNb = 0;
  if (aNb < 1)
    thePR.AddFail("No. of Entities in this plane : Not Positive");
  Handle(IGESGeom_TransformationMatrix) aMatrix;
  thePR.ReadEntity(theIR, thePR.Current(), "Instance of TransformationMatrix",
                   STANDARD_TYPE(IGESGeom_TransformationMatrix), aMatrix, Standard_True);
  Handle(IGESData_HArray1OfIGESEntity) anEntities;
  if (aNb > 0)
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Planar Entities", aNb, anEntities);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbMatrices, aMatrix, anEntities);
}

void IGESDraw_ToolPlanar::WriteOwnParams(const Handle(IGESDraw_Planar)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbMatrices());
  theIW.Send(theEnt->NbEntities());
  theIW.Send(theEnt->TransformMatrix());
  IGESData_ToolHelpers::SendItems(theIW, theEnt->myEntities);
}

void IGESDraw_ToolPlanar::OwnShared(const Handle(IGESDraw_Planar)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->TransformMatrix());
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myEntities);
}

IGESData_DirChecker IGESDraw_ToolPlanar::DirChecker(const Handle(IGESDraw_Planar)&) const
{
  IGESData_DirChecker aDC(402, 16);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagRequired(5);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDraw_ToolPlanar::OwnCheck(const Handle(IGESDraw_Planar)& theEnt,
                                   const Interface_ShareTool&,
                                   Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbMatrices() != 1)
    theCheck->AddFail("No. of Transformation matrices : Value != 1");
}

Standard_Boolean IGESDraw_ToolPlanar::OwnCorrect(const Handle(IGESDraw_Planar)& theEnt) const
{
  if (theEnt->NbMatrices() == 1)
    return Standard_False;
  theEnt->Init(1, theEnt->TransformMatrix(), IGESData_ToolHelpers::CopyValues(theEnt->myEntities));
  return Standard_True;
}

void IGESDraw_ToolPlanar::OwnCopy(const Handle(IGESDraw_Planar)& theFrom,
                                  const Handle(IGESDraw_Planar)& theTo,
                                  Interface_CopyTool&            theTC) const
{
  theTo->Init(theFrom->NbMatrices(),
              IGESData_ToolHelpers::CopyEntity<IGESGeom_TransformationMatrix>(theFrom->TransformMatrix(), theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myEntities, theTC));
}

void IGESDraw_ToolPlanar::OwnDump(const Handle(IGESDraw_Planar)&   theEnt,
                                  const IGESData_IGESDumper&       theDumper,
                                  const Handle(Message_Messenger)& theS,
                                  const Standard_Integer           theLevel) const
{
  theS << "IGESDraw_Planar" << Message_EndLine;
  theS << "No. of Transformation Matrices : " << theEnt->NbMatrices() << "  i.e. : ";
  if (theEnt->TransformMatrix().IsNull())
    theS << "Null Handle";
  else
    theDumper.OwnDump(theEnt->TransformMatrix(), theS, theLevel > 4 ? 1 : 0);
  theS << Message_EndLine;
  theS << "Array of Entities on the specified plane : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myEntities);
  theS << Message_EndLine;
}
