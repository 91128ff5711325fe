/*
 * Converts macro definitions between IGES parameters and an opening text, an entity type number,
 * an array of language statements and a closing text. The parameters hold no statement count, so
 * the reader derives it by looking ahead over the run of texts. Writing sends absent texts as
 * voids, which keeps the later parameters in their places. Sharing and checking have nothing to do
 * here, and their bodies are empty.
 */
#include <IGESDefs_ToolMacroDef.hxx>

#include <IGESData_ToolHelpers.hxx>

namespace {
// A text, or a void parameter for an absent one.
void sendText(IGESData_IGESWriter& theIW, const Handle(TCollection_HAsciiString)& theText)
{
  if (theText.IsNull())
    theIW.SendVoid();
  else
    theIW.Send(theText);
}
} // namespace

void IGESDefs_ToolMacroDef::ReadOwnParams(const Handle(IGESDefs_MacroDef)& theEnt,
                                          const Handle(IGESData_IGESReaderData)&,
                                          IGESData_ParamReader& thePR) const
{
  Handle(TCollection_HAsciiString) aMacro, anEnd;
  Standard_Integer                 anID = 0;
  thePR.ReadText(thePR.Current(), "MACRO", aMacro);
  thePR.ReadInteger(thePR.Current(), "Entity Type ID", anID);

  // The statements and the end keyword are the run of texts (or voids)
  // from here: the parameters after them are the associativity and
  // property pointers of the entity.
  Standard_Integer aRun = 0;
  // The scan looks only at parameter types and does not move the reading position, so the
  // statements are still read from the start of the run. Voids count as part of it because
  // sendText writes them for absent texts.
  for (Standard_Integer aNum = thePR.CurrentNumber(); aNum <= thePR.NbParams(); ++aNum, ++aRun)
  {
    const Interface_ParamType aType = thePR.ParamType(aNum);
    if (aType != Interface_ParamText && aType != Interface_ParamVoid)
      break;
  }
  // The last of the run is the end keyword. Text, text, text, integer gives a run of 3, so two
  // statements and the keyword; a run of 0 or 1 leaves no statement and fails.
  const Standard_Integer                  aNb = aRun - 1;
  Handle(Interface_HArray1OfHAsciiString) aStatements;
  if (aNb < 1)
    thePR.AddFail("Number of Lang. Stats. : Not Positive", "");
  else
  {
    aStatements = new Interface_HArray1OfHAsciiString(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(TCollection_HAsciiString) aText;
      // A statement that cannot be read leaves its slot null, and the following ones keep their
      // numbers.
      if (thePR.ReadText(thePR.Current(), "Language Statement", aText))
        aStatements->SetValue(i, aText);
    }
  }
  // Read even when there are no statements, since the keyword is then the only text left in the
  // run.
  thePR.ReadText(thePR.Current(), "END MACRO", anEnd);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aMacro, anID, aStatements, anEnd);
}

void IGESDefs_ToolMacroDef::WriteOwnParams(const Handle(IGESDefs_MacroDef)& theEnt, IGESData_IGESWriter& theIW) const
{
  sendText(theIW, theEnt->MACRO());
  theIW.Send(theEnt->EntityTypeID());
  // No count is sent before the statements, as the reader would take it for the end of the run.
  for (Standard_Integer i = 1; i <= theEnt->NbStatements(); ++i)
    sendText(theIW, theEnt->LanguageStatement(i));
  sendText(theIW, theEnt->ENDMACRO());
}

void IGESDefs_ToolMacroDef::OwnShared(const Handle(IGESDefs_MacroDef)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESDefs_ToolMacroDef::DirChecker(const Handle(IGESDefs_MacroDef)&) const
{
  IGESData_DirChecker aDC(306, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDefs_ToolMacroDef::OwnCheck(const Handle(IGESDefs_MacroDef)&,
                                     const Interface_ShareTool&,
                                     Handle(Interface_Check)&) const
{
}

void IGESDefs_ToolMacroDef::OwnCopy(const Handle(IGESDefs_MacroDef)& theFrom,
                                    const Handle(IGESDefs_MacroDef)& theTo,
                                    Interface_CopyTool&) const
{
  // The statements are passed as a whole array, hence the direct use of the field in place of the
  // accessor by number.
  theTo->Init(IGESData_ToolHelpers::CopyText(theFrom->MACRO()), theFrom->EntityTypeID(),
              IGESData_ToolHelpers::CopyTexts(theFrom->myStatements),
              IGESData_ToolHelpers::CopyText(theFrom->ENDMACRO()));
}

void IGESDefs_ToolMacroDef::OwnDump(const Handle(IGESDefs_MacroDef)& theEnt,
                                    const IGESData_IGESDumper&,
                                    const Handle(Message_Messenger)& theS,
                                    const Standard_Integer           theLevel) const
{
  theS << "IGESDefs_MacroDef" << Message_EndLine;
  theS << "MACRO : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->MACRO());
  theS << Message_EndLine;
  theS << "Entity Type ID : " << theEnt->EntityTypeID() << Message_EndLine;
  theS << "Language Statement : ";
  // The text list: each statement on a line of its own, a line break after
  // the last.
  Standard_Boolean anItems = Standard_False;
  // Whether the function runs depends on the level and the count; anItems records that it did, so
  // the closing line break appears only after printed statements.
  IGESData_ToolHelpers::DumpList(theS, theLevel, theEnt->NbStatements(), [&](const Standard_Integer i) {
    // The blanks pad the number to three places: two before 7, one before 12.
    theS << "\n[" << Interface_MSG::Blanks(i, 3) << i << "]:";
    IGESData_ToolHelpers::DumpText(theS, theEnt->LanguageStatement(i));
    anItems = Standard_True;
  });
  if (anItems)
    theS << "\n";
  theS << "END MACRO : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->ENDMACRO());
  theS << Message_EndLine;
}
