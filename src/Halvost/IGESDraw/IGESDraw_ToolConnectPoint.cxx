/*
 * Reads, writes, checks, copies and dumps a connect point: a position with an optional display
 * symbol, two texts with optional display templates, several codes and an optional owner. Reading
 * only gathers values and stores them through Init; judging whether the codes lie in their
 * permitted ranges is left to OwnCheck, so an entity with a bad code still gets loaded and can be
 * reported on. The directory criteria are not fixed but depend on whether a display symbol is
 * present.
 */
#include <IGESDraw_ToolConnectPoint.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDraw_ToolConnectPoint::ReadOwnParams(const Handle(IGESDraw_ConnectPoint)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  // Everything starts at zero or null, so whatever a read does not set reaches Init with a defined
  // value.
  gp_XYZ                                aPoint(0.0, 0.0, 0.0);
  Handle(IGESData_IGESEntity)           aSymbol, anOwner;
  Standard_Integer                      aTypeFlag = 0, aFunctionFlag = 0, aPointId = 0, aCode = 0, aSwap = 0;
  Handle(TCollection_HAsciiString)      anIdentifier, aName;
  Handle(IGESGraph_TextDisplayTemplate) anIdTemplate, aNameTemplate;
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Connect Point Coordinate", aPoint);
  // The final Standard_True permits a null reference, so a point without a symbol is read without
  // a failure. The same holds for both templates and the owner, and code using these four handles
  // must expect null.
  thePR.ReadEntity(theIR, thePR.Current(), "Display Symbol Geometry Entity", aSymbol, Standard_True);
  thePR.ReadInteger(thePR.Current(), "Type Flag", aTypeFlag);
  thePR.ReadInteger(thePR.Current(), "Function Flag", aFunctionFlag);
  thePR.ReadText(thePR.Current(), "Function Identifier", anIdentifier);
  // Giving the expected type makes a reference to another kind of entity a read failure instead of
  // a handle of the wrong type.
  thePR.ReadEntity(theIR, thePR.Current(), "Text Display Identifier Template",
                   STANDARD_TYPE(IGESGraph_TextDisplayTemplate), anIdTemplate, Standard_True);
  thePR.ReadText(thePR.Current(), "Connect Point Function Name", aName);
  thePR.ReadEntity(theIR, thePR.Current(), "Text Display Function Template",
                   STANDARD_TYPE(IGESGraph_TextDisplayTemplate), aNameTemplate, Standard_True);
  thePR.ReadInteger(thePR.Current(), "Unique Connect Point Identifier", aPointId);
  thePR.ReadInteger(thePR.Current(), "Connect Point Function Code", aCode);
  // The swap flag may be left blank. DefinedElseSkip then steps over the empty parameter and aSwap
  // stays 0; without that step the owner would be read from the swap flag's position.
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Swap Flag", aSwap);
  thePR.ReadEntity(theIR, thePR.Current(), "Owner Network Subfigure Entity", anOwner, Standard_True);

  // Only type and form are compared at this point. The criteria that depend on the display symbol
  // are of no use yet, since the symbol is not stored until Init on the next line.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aPoint, aSymbol, aTypeFlag, aFunctionFlag, anIdentifier, anIdTemplate, aName, aNameTemplate, aPointId,
               aCode, aSwap, anOwner);
}

void IGESDraw_ToolConnectPoint::WriteOwnParams(const Handle(IGESDraw_ConnectPoint)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->Point().XYZ());
  theIW.Send(theEnt->DisplaySymbol());
  theIW.Send(theEnt->TypeFlag());
  theIW.Send(theEnt->FunctionFlag());
  theIW.Send(theEnt->FunctionIdentifier());
  theIW.Send(theEnt->IdentifierTemplate());
  theIW.Send(theEnt->FunctionName());
  theIW.Send(theEnt->FunctionTemplate());
  theIW.Send(theEnt->PointIdentifier());
  theIW.Send(theEnt->FunctionCode());
  // Sent as a boolean because SwapFlag() returns a truth value, not the stored integer. The
  // parameter is written even if it was blank when read.
  theIW.SendBoolean(theEnt->SwapFlag());
  theIW.Send(theEnt->OwnerSubfigure());
}

void IGESDraw_ToolConnectPoint::OwnShared(const Handle(IGESDraw_ConnectPoint)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  // These four are the only entity references held; the identifier and name are plain texts. The
  // list has to stay in step with the references that OwnCopy passes through the copy tool.
  theIter.GetOneItem(theEnt->DisplaySymbol());
  theIter.GetOneItem(theEnt->IdentifierTemplate());
  theIter.GetOneItem(theEnt->FunctionTemplate());
  theIter.GetOneItem(theEnt->OwnerSubfigure());
}

IGESData_DirChecker IGESDraw_ToolConnectPoint::DirChecker(const Handle(IGESDraw_ConnectPoint)& theEnt) const
{
  IGESData_DirChecker aDC(132, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  // Line font and weight are meaningful only when there is symbol geometry to draw. Without a
  // symbol both are expected to be void and the hierarchy status is ignored, while colour stays
  // open in either case. The answer can therefore change once Init has stored a symbol.
  if (theEnt->HasDisplaySymbol())
  {
    aDC.LineFont(IGESData_DefTypeAny);
    aDC.LineWeight(IGESData_DefTypeAny);
  }
  else
  {
    aDC.LineFont(IGESData_DefTypeVoid);
    aDC.LineWeight(IGESData_DefTypeVoid);
    aDC.HierarchyStatusIgnored();
  }
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(4);
  return aDC;
}

void IGESDraw_ToolConnectPoint::OwnCheck(const Handle(IGESDraw_ConnectPoint)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aType = theEnt->TypeFlag();
  // Four separate ranges are accepted, with their limits included. For example, 2 and 101 pass,
  // while 3, 100, 204 and 5000 fail.
  if (!((aType >= 0 && aType <= 2) || (aType >= 101 && aType <= 104) || (aType >= 201 && aType <= 203)
        || (aType >= 5001 && aType <= 9999)))
    theCheck->AddFail("TypeFlag has Invalid value");
  // The checks are independent, so one pass can report several bad fields.
  if (theEnt->FunctionFlag() < 0 || theEnt->FunctionFlag() > 2)
    theCheck->AddFail("FunctionFlag has Invalid value");
  const Standard_Integer aCode = theEnt->FunctionCode();
  // The function code has different gaps from the type flag: 49 and 98 pass, while 50, 97, 100 and
  // 5000 fail.
  if (!((aCode >= 0 && aCode <= 49) || (aCode >= 98 && aCode <= 99) || (aCode >= 5001 && aCode <= 9999)))
    theCheck->AddFail("FunctionCode has Invalid value");
  // The field is read directly because SwapFlag() yields only true or false, which would hide a
  // stored value such as 2.
  if (theEnt->mySwapFlag != 0 && theEnt->mySwapFlag != 1)
    theCheck->AddFail("SwapFlag has Invalid value");
}

void IGESDraw_ToolConnectPoint::OwnCopy(const Handle(IGESDraw_ConnectPoint)& theFrom,
                                        const Handle(IGESDraw_ConnectPoint)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  // The argument order is that of the record. Texts are duplicated and references go through the
  // copy tool, so the copy does not point back into the source model. The swap flag is rebuilt
  // from its truth value, so the copy holds 0 or 1.
  theTo->Init(theFrom->Point().XYZ(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->DisplaySymbol(), theTC),
              theFrom->TypeFlag(), theFrom->FunctionFlag(),
              IGESData_ToolHelpers::CopyText(theFrom->FunctionIdentifier()),
              IGESData_ToolHelpers::CopyEntity<IGESGraph_TextDisplayTemplate>(theFrom->IdentifierTemplate(), theTC),
              IGESData_ToolHelpers::CopyText(theFrom->FunctionName()),
              IGESData_ToolHelpers::CopyEntity<IGESGraph_TextDisplayTemplate>(theFrom->FunctionTemplate(), theTC),
              theFrom->PointIdentifier(), theFrom->FunctionCode(), theFrom->SwapFlag() ? 1 : 0,
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->OwnerSubfigure(), theTC));
}

void IGESDraw_ToolConnectPoint::OwnDump(const Handle(IGESDraw_ConnectPoint)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  theS << "IGESDraw_ConnectPoint" << Message_EndLine;
  theS << "Connection Point Coordinate : ";
  IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->Point().XYZ());
  // The transformed position is added only above level 5 and only if the location actually moves
  // points; with an identity location it would repeat the coordinates just printed.
  if (theLevel > 5 && IGESGeom_ToolSupport::IsMoving(theEnt->Location()))
  {
    theS << "  Transformed :";
    IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->TransformedPoint().XYZ());
  }
  theS << "Display Symbol Geometry Entity : ";
  // The level is handed on to the reference dump, as it is for the two templates and the owner
  // below.
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->DisplaySymbol());
  theS << Message_EndLine;
  theS << "Type Flag : " << theEnt->TypeFlag() << "  Function Flag : " << theEnt->FunctionFlag() << Message_EndLine;
  theS << "Function Identifier : ";
  IGESDimen_ToolHelpers::DumpText(theS, theEnt->FunctionIdentifier());
  theS << Message_EndLine;
  theS << "Text Display Template Entity for CID : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->IdentifierTemplate());
  theS << Message_EndLine;
  theS << "Function Name : ";
  IGESDimen_ToolHelpers::DumpText(theS, theEnt->FunctionName());
  theS << Message_EndLine;
  theS << "Text Display Template Entity for CFN : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->FunctionTemplate());
  theS << Message_EndLine;
  theS << "Point Identifier : " << theEnt->PointIdentifier() << Message_EndLine;
  theS << "Function Code : " << theEnt->FunctionCode() << "Swap Flag : " << (theEnt->SwapFlag() ? "True" : "False")
       << Message_EndLine;
  theS << "Owner Subfigure Entity : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->OwnerSubfigure());
  theS << Message_EndLine;
}
