#include <IGESDimen_ToolGeneralNote.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

namespace {
// The forms the note accepts.
Standard_Boolean isValidForm(const Standard_Integer theForm)
{
  return (theForm >= 0 && theForm <= 8) || (theForm >= 100 && theForm <= 102) || theForm == 105;
}

} // namespace

void IGESDimen_ToolGeneralNote::ReadOwnParams(const Handle(IGESDimen_GeneralNote)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  // Twelve parameters per string.
  Standard_Integer aNb = 0;
  if (!IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Number of Text Strings", 12, aNb))
    return; // nothing more is read: the note keeps no strings
  IGESDimen_ToolHelpers::StringTail<IGESGraph_HArray1OfTextFontDef> aStrings(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aStrings.Read(thePR, theIR, i, "Font Code", STANDARD_TYPE(IGESGraph_TextFontDef), "Font Entity : incorrect reference");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aStrings.myNbChars, aStrings.myWidths, aStrings.myHeights, aStrings.myCodes, aStrings.myEntities,
               aStrings.mySlants, aStrings.myRotations, aStrings.myMirrors, aStrings.myRotates, aStrings.myStarts,
               aStrings.myTexts);
}

void IGESDimen_ToolGeneralNote::WriteOwnParams(const Handle(IGESDimen_GeneralNote)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  const Standard_Integer aNb = theEnt->NbStrings();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    IGESDimen_ToolHelpers::SendStringTail(theIW, *theEnt, i, theEnt->FontEntity(i), theEnt->FontCode(i));
}

void IGESDimen_ToolGeneralNote::OwnShared(const Handle(IGESDimen_GeneralNote)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  const Standard_Integer aNb = theEnt->NbStrings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (theEnt->IsFontEntity(i))
      theIter.GetOneItem(theEnt->FontEntity(i));
}

IGESData_DirChecker IGESDimen_ToolGeneralNote::DirChecker(const Handle(IGESDimen_GeneralNote)&) const
{
  IGESData_DirChecker aDC(212, 0, 105);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeValue);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(1);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDimen_ToolGeneralNote::OwnCheck(const Handle(IGESDimen_GeneralNote)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  if (!isValidForm(theEnt->FormNumber()))
    theCheck->AddFail("Form Number: Not Valid", "");
  const Standard_Integer aNb = theEnt->NbStrings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (theEnt->NbCharacters(i) != IGESDimen_ToolHelpers::TextLength(theEnt->Text(i)))
      IGESDimen_ToolHelpers::AddIndexedFail(theCheck, "%d : Number of Characters != Length of Text String", i);
    IGESDimen_ToolHelpers::CheckFlags(theCheck, i, theEnt->MirrorFlag(i), theEnt->RotateFlag(i));
  }
}

void IGESDimen_ToolGeneralNote::OwnCopy(const Handle(IGESDimen_GeneralNote)& theFrom,
                                        const Handle(IGESDimen_GeneralNote)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  typedef IGESData_ToolHelpers aH;
  Handle(IGESGraph_HArray1OfTextFontDef) aFonts;
  Handle(TColStd_HArray1OfInteger)       aFontCodes = aH::CopyValues(theFrom->myFontCodes);
  if (!theFrom->myFontEntities.IsNull())
  {
    aFonts = aH::CopyEntities(theFrom->myFontEntities, theTC);
    IGESDimen_ToolHelpers::MarkEntityCodes(aFonts, aFontCodes);
  }
  Handle(Interface_HArray1OfHAsciiString) aTexts = aH::CopyTexts(theFrom->myTexts);
  theTo->Init(aH::CopyValues(theFrom->myNbChars), aH::CopyValues(theFrom->myBoxWidths),
              aH::CopyValues(theFrom->myBoxHeights), aFontCodes, aFonts, aH::CopyValues(theFrom->mySlantAngles),
              aH::CopyValues(theFrom->myRotationAngles), aH::CopyValues(theFrom->myMirrorFlags),
              aH::CopyValues(theFrom->myRotateFlags), aH::CopyValues(theFrom->myStartPoints), aTexts);
  // The form is carried unchecked: any form the directory rules let in is
  // copied as it is.
  theTo->InitTypeAndForm(212, theFrom->FormNumber());
}

void IGESDimen_ToolGeneralNote::OwnDump(const Handle(IGESDimen_GeneralNote)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  const Standard_Integer aNb = theEnt->NbStrings();
  theS << "IGESDimen_GeneralNote" << Message_EndLine;
  theS << "Number of Text Strings : " << aNb << Message_EndLine;
  for (const Standard_CString aLabel : {"Number of Characters : ", "Box Widths : ", "Box Heights : ", "Font Codes : ",
                                        "Font Entities : ", "Slant Angles : ", "Rotation Angles : ",
                                        "Mirror Flags : ", "Rotate Flags : ", "Start Points : "})
    theS << aLabel << Message_EndLine;
  theS << "Texts : ";
  IGESDimen_ToolHelpers::DumpStringCounts(theS, theLevel, aNb,
                                          [&](const Standard_Integer i) { return theEnt->NbCharacters(i); });
  theS << Message_EndLine;
  if (theLevel > 4)
  {
    theS << "Details of each String" << Message_EndLine;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: " << Message_EndLine;
      IGESDimen_ToolHelpers::DumpStringBox(theS, *theEnt, i);
      if (theEnt->IsFontEntity(i))
      {
        theS << "Font Entity : ";
        IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->FontEntity(i));
      }
      else
        theS << "Font Code : " << theEnt->FontCode(i);
      theS << Message_EndLine;
      IGESDimen_ToolHelpers::DumpStringAngles(theS, *theEnt, i);
      theS << "Start Point : ";
      IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->StartPoint(i).XYZ());
      theS << "\nText : ";
      IGESDimen_ToolHelpers::DumpText(theS, theEnt->Text(i));
      theS << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
