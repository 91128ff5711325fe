/*
 * Reads, writes, checks, copies and dumps one placed instance of a network subfigure: its
 * definition, translation, scale factors, type flag, designator, text template and connect points.
 * Reading collects everything in local variables, filling in defaults for omitted parameters, and
 * passes them to the entity in a single Init. Writing sends the same parameters in the same order,
 * so the two must change together. Rules that relate values to each other, such as the number of
 * connect points against the definition, are left to OwnCheck, which runs on the filled entity.
 */
#include <IGESDraw_ToolNetworkSubfigure.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <IGESDraw_AssocHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDraw_ToolNetworkSubfigure::ReadOwnParams(const Handle(IGESDraw_NetworkSubfigure)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&   theIR,
                                                  IGESData_ParamReader&                    thePR) const
{
  Handle(IGESDraw_NetworkSubfigureDef)  aDefinition;
  gp_XYZ                                aTranslation(0.0, 0.0, 0.0);
  // The starting values are the defaults for omitted parameters: no scaling in X and type flag 0.
  Standard_Real                         aScaleX = 1.0;
  Standard_Integer                      aTypeFlag = 0;
  Handle(TCollection_HAsciiString)      aDesignator;
  Handle(IGESGraph_TextDisplayTemplate) aTemplate;
  thePR.ReadEntity(theIR, thePR.Current(), "Instance of NetworkSubfigureDef",
                   STANDARD_TYPE(IGESDraw_NetworkSubfigureDef), aDefinition);
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Translation data", aTranslation);
  // DefinedElseSkip steps over an omitted parameter when it returns false. Without that step the
  // next read would take the empty place and every later value would be shifted by one.
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), "Scale factors(X)", aScaleX);
  // Y and Z default to the X factor.
  Standard_Real aScaleY = aScaleX, aScaleZ = aScaleX;
  // X must be read before the Y and Z variables are set. With X = 2 and the others omitted the
  // factors are (2, 2, 2); with X omitted and Y = 3 they are (1, 3, 1), since Z follows X and not
  // Y.
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), "Scale factors(Y)", aScaleY);
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), "Scale factors(Z)", aScaleZ);
  // An omitted flag stays 0, which OwnCheck accepts.
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Type flag", aTypeFlag);
  // An omitted designator stays null and gives only a warning here, while OwnCheck reports the
  // same null as a fail.
  if (thePR.DefinedElseSkip())
    thePR.ReadText(thePR.Current(), "Primary reference designator", aDesignator);
  else
    thePR.AddWarning("Primary reference designator : Null definition");
  // The last argument allows a null template, so its absence is no error, unlike that of the
  // definition above.
  thePR.ReadEntity(theIR, thePR.Current(), "Instance of TextDisplayTemplate",
                   STANDARD_TYPE(IGESGraph_TextDisplayTemplate), aTemplate, Standard_True);
  const Handle(IGESDraw_HArray1OfConnectPoint) aPoints =
    IGESDraw_AssocHelpers::ReadPointList<IGESDraw_HArray1OfConnectPoint>(
      thePR, theIR, "Count of Connect Points", "Count of Connect point entities : Less than Zero",
      "ConnectPoint entity");

  // The type and form are checked before Init fills the entity, so the check sees the header as it
  // was read.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aDefinition, aTranslation, gp_XYZ(aScaleX, aScaleY, aScaleZ), aTypeFlag, aDesignator, aTemplate,
               aPoints);
}

// Defaults come out as explicit values: an entity read with X = 2 and no Y or Z is written with 2,
// 2, 2. The three translation values and three factors take six parameters between the definition
// and the type flag.
void IGESDraw_ToolNetworkSubfigure::WriteOwnParams(const Handle(IGESDraw_NetworkSubfigure)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  theIW.Send(theEnt->SubfigureDefinition());
  theIW.Send(theEnt->Translation());
  theIW.Send(theEnt->ScaleFactors());
  theIW.Send(theEnt->TypeFlag());
  theIW.Send(theEnt->ReferenceDesignator());
  theIW.Send(theEnt->DesignatorTemplate());
  IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->myConnectPoints);
}

// The definition, the template and the connect points are the entities this one refers to; the
// designator is text and is not listed.
void IGESDraw_ToolNetworkSubfigure::OwnShared(const Handle(IGESDraw_NetworkSubfigure)& theEnt,
                                              Interface_EntityIterator&                theIter) const
{
  theIter.GetOneItem(theEnt->SubfigureDefinition());
  theIter.GetOneItem(theEnt->DesignatorTemplate());
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myConnectPoints);
}

// Blank and hierarchy status are not set as ignored here, and line font and colour may be given
// either as a value or as a reference, while line weight has to be a value.
IGESData_DirChecker IGESDraw_ToolNetworkSubfigure::DirChecker(const Handle(IGESDraw_NetworkSubfigure)&) const
{
  IGESData_DirChecker aDC(420, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  return aDC;
}

void IGESDraw_ToolNetworkSubfigure::OwnCheck(const Handle(IGESDraw_NetworkSubfigure)& theEnt,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)& theCheck) const
{
  // The accepted range is 0 to 2 inclusive, so -1 and 3 both fail.
  if (theEnt->TypeFlag() < 0 || theEnt->TypeFlag() > 2)
    theCheck->AddFail("Type Flag : Value != 0/1/2");
  const Handle(IGESDraw_NetworkSubfigureDef) aDefinition = theEnt->SubfigureDefinition();
  // The null test must come first, because the expected count is asked from the definition. Four
  // connect points against a definition with three give a fail; without a definition the counts
  // are not compared.
  if (!aDefinition.IsNull() && theEnt->NbConnectPoints() != aDefinition->NbPointEntities())
    theCheck->AddFail("Count of associated Connect Points inconsistent with Definition");
  if (theEnt->ReferenceDesignator().IsNull())
    theCheck->AddFail("Primary Reference Designator : not defined");
}

// References pass through theTC so that the copy points to entities of the target model, while
// translation, factors and flag are handed over as plain values. The argument order is that of
// Init in ReadOwnParams.
void IGESDraw_ToolNetworkSubfigure::OwnCopy(const Handle(IGESDraw_NetworkSubfigure)& theFrom,
                                            const Handle(IGESDraw_NetworkSubfigure)& theTo,
                                            Interface_CopyTool&                      theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDraw_NetworkSubfigureDef>(theFrom->SubfigureDefinition(), theTC),
              theFrom->Translation(), theFrom->ScaleFactors(), theFrom->TypeFlag(),
              IGESData_ToolHelpers::CopyText(theFrom->ReferenceDesignator()),
              IGESData_ToolHelpers::CopyEntity<IGESGraph_TextDisplayTemplate>(theFrom->DesignatorTemplate(), theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myConnectPoints, theTC));
}

void IGESDraw_ToolNetworkSubfigure::OwnDump(const Handle(IGESDraw_NetworkSubfigure)& theEnt,
                                            const IGESData_IGESDumper&               theDumper,
                                            const Handle(Message_Messenger)&         theS,
                                            const Standard_Integer                   theLevel) const
{
  theS << "IGESDraw_NetworkSubfigure" << Message_EndLine;
  theS << "Network Subfigure Definition Entity : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->SubfigureDefinition());
  theS << Message_EndLine;
  theS << "Translation Data : ";
  IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->Translation());
  // The transformed translation is added from level 6 on, and only when the entity's location
  // moves points; otherwise it would repeat the line's first triple.
  if (theLevel > 5 && IGESGeom_ToolSupport::IsMoving(theEnt->Location()))
  {
    theS << "  Transformed :";
    IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->TransformedTranslation());
  }
  theS << Message_EndLine;
  theS << "Scale Factors    : ";
  // The factors are printed as stored at every level, since the location applies to the
  // translation only in this dump.
  IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->ScaleFactors());
  theS << Message_EndLine;
  theS << "Type Flag : " << theEnt->TypeFlag() << Message_EndLine;
  theS << "Primary Reference Designator : ";
  IGESDimen_ToolHelpers::DumpText(theS, theEnt->ReferenceDesignator());
  theS << Message_EndLine;
  theS << "Text Display Template Entity : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->DesignatorTemplate());
  theS << Message_EndLine;
  theS << "Connect Points  : ";
  // The list itself is passed with theLevel, so the helper decides how much of the connect points
  // is shown.
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myConnectPoints);
  theS << Message_EndLine;
}
