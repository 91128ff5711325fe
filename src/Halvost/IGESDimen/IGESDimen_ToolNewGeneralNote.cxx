/*
 * Reads, writes, checks, copies and dumps general notes made of a text area and a number of text
 * strings. The parameters start with the values of the whole area, followed by the string count
 * and then one block per string. Each block has a first half handled here, with display, spacing,
 * style and control code, and a second half with box, character set, angles, flags, start point
 * and text, which is left to the string helpers of IGESDimen_ToolHelpers. In memory every one of
 * these values has its own list, indexed from 1 by string number, and a single long Init call sets
 * them all. A character set is given either by a code number or by an entity, and sharing,
 * writing, copying and dumping each have to treat the two cases.
 */
#include <IGESDimen_ToolNewGeneralNote.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESDimen_ToolNewGeneralNote::ReadOwnParams(const Handle(IGESDimen_NewGeneralNote)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&  theIR,
                                                 IGESData_ParamReader&                   thePR) const
{
  // Zero start values give Init defined numbers even where a read leaves its target untouched.
  Standard_Real    aWidth = 0.0, aHeight = 0.0, anAreaAngle = 0.0, aSpacing = 0.0;
  Standard_Integer aJustify = 0;
  gp_XYZ           anAreaLoc(0.0, 0.0, 0.0), aBaseLine(0.0, 0.0, 0.0);
  thePR.ReadReal(thePR.Current(), "Text Width", aWidth);
  thePR.ReadReal(thePR.Current(), "Text Height", aHeight);
  thePR.ReadInteger(thePR.Current(), "Justification Code", aJustify);
  // CurrentList(1, 3) takes three parameters as one point. The values of the text area thus fill 1
  // + 1 + 1 + 3 + 1 + 3 + 1 = 11 parameters, and the string count is the twelfth.
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Area Location Point", anAreaLoc);
  thePR.ReadReal(thePR.Current(), "Area Rotation Angle", anAreaAngle);
  thePR.ReadXYZ(thePR.CurrentList(1, 3), "Base Line Position", aBaseLine);
  thePR.ReadReal(thePR.Current(), "NormalInterline Spacing", aSpacing);

  Handle(TColStd_HArray1OfInteger)                                 aDisplays, aStyles;
  Handle(TColStd_HArray1OfReal)                                    aCharWidths, aCharHeights, anInterChars, anInterlines;
  Handle(TColStd_HArray1OfReal)                                    aCharAngles;
  Handle(Interface_HArray1OfHAsciiString)                          aControls;
  // Starts with size 0 and is replaced once the count is known, so Init can take its members
  // whether or not there are strings.
  IGESDimen_ToolHelpers::StringTail<IGESData_HArray1OfIGESEntity> aStrings(0);
  // Twenty parameters per string.
  Standard_Integer aNb = 0;
  // Eight of the twenty are read in the loop below and twelve by aStrings.Read, where the start
  // point alone takes three. A note with 2 strings has 12 + 2 * 20 = 52 parameters. Changing the
  // layout of a string means changing this number too.
  if (IGESDimen_ToolHelpers::ReadPositiveCount(thePR, "Number of Text Strings", 20, aNb))
  {
    // The number lists are filled with zero because the loop reads straight into their entries
    // through ChangeValue, so an entry whose read fails still has a defined value. The control
    // codes have no such filling and are set from a local handle.
    aDisplays     = new TColStd_HArray1OfInteger(1, aNb, 0);
    aCharWidths   = new TColStd_HArray1OfReal(1, aNb, 0.0);
    aCharHeights  = new TColStd_HArray1OfReal(1, aNb, 0.0);
    anInterChars  = new TColStd_HArray1OfReal(1, aNb, 0.0);
    anInterlines  = new TColStd_HArray1OfReal(1, aNb, 0.0);
    aStyles       = new TColStd_HArray1OfInteger(1, aNb, 0);
    aCharAngles   = new TColStd_HArray1OfReal(1, aNb, 0.0);
    aControls     = new Interface_HArray1OfHAsciiString(1, aNb);
    aStrings      = IGESDimen_ToolHelpers::StringTail<IGESData_HArray1OfIGESEntity>(aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      thePR.ReadInteger(thePR.Current(), "Character Display", aDisplays->ChangeValue(i));
      thePR.ReadReal(thePR.Current(), "Character Width", aCharWidths->ChangeValue(i));
      thePR.ReadReal(thePR.Current(), "Character Height", aCharHeights->ChangeValue(i));
      thePR.ReadReal(thePR.Current(), "Inter-character space", anInterChars->ChangeValue(i));
      thePR.ReadReal(thePR.Current(), "Interline space", anInterlines->ChangeValue(i));
      thePR.ReadInteger(thePR.Current(), "Font Style", aStyles->ChangeValue(i));
      thePR.ReadReal(thePR.Current(), "Character Angle", aCharAngles->ChangeValue(i));
      // A new null handle for each string, so a control code that cannot be read does not repeat
      // the one before it.
      Handle(TCollection_HAsciiString) aControl;
      thePR.ReadText(thePR.Current(), "Control Code String", aControl);
      aControls->SetValue(i, aControl);
      // Reads the rest of block i and must come after the eight reads above, as it goes on from
      // the current parameter. The null type names no expected class for a character set entity.
      aStrings.Read(thePR, theIR, i, "Character Set Interpretation Code", Handle(Standard_Type)(),
                    "Char Set Interpretation Entity : incorrect reference");
    }
  }

  // Without strings the note keeps its text area and no lists.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // The arguments are matched by position only, and many neighbours have the same type. Exchanging
  // two of them, such as aCharWidths and aCharHeights, would compile and mix up the note silently.
  theEnt->Init(aWidth, aHeight, aJustify, anAreaLoc, anAreaAngle, aBaseLine, aSpacing, aDisplays, aCharWidths,
               aCharHeights, anInterChars, anInterlines, aStyles, aCharAngles, aControls, aStrings.myNbChars,
               aStrings.myWidths, aStrings.myHeights, aStrings.myCodes, aStrings.myEntities, aStrings.mySlants,
               aStrings.myRotations, aStrings.myMirrors, aStrings.myRotates, aStrings.myStarts, aStrings.myTexts);
}

void IGESDimen_ToolNewGeneralNote::WriteOwnParams(const Handle(IGESDimen_NewGeneralNote)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  // The order must stay that of ReadOwnParams: eleven numbers for the text area, the string count,
  // then the blocks.
  theIW.Send(theEnt->TextWidth());
  theIW.Send(theEnt->TextHeight());
  theIW.Send(theEnt->JustifyCode());
  theIW.Send(theEnt->AreaLocation().XYZ());
  theIW.Send(theEnt->AreaRotationAngle());
  theIW.Send(theEnt->BaseLinePosition().XYZ());
  theIW.Send(theEnt->NormalInterlineSpace());
  // Sent and used as the loop bound, so the count agrees with the blocks written.
  const Standard_Integer aNb = theEnt->NbStrings();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theIW.Send(theEnt->CharacterDisplay(i));
    theIW.Send(theEnt->CharacterWidth(i));
    theIW.Send(theEnt->CharacterHeight(i));
    theIW.Send(theEnt->InterCharacterSpace(i));
    theIW.Send(theEnt->InterlineSpace(i));
    theIW.Send(theEnt->FontStyle(i));
    theIW.Send(theEnt->CharacterAngle(i));
    theIW.Send(theEnt->ControlCodeString(i));
    // Writes the second half of the block, the counterpart of aStrings.Read. It gets both the
    // entity and the code, as one parameter position serves for either of them.
    IGESDimen_ToolHelpers::SendStringTail(theIW, *theEnt, i, theEnt->CharSetEntity(i), theEnt->CharSetCode(i));
  }
}

void IGESDimen_ToolNewGeneralNote::OwnShared(const Handle(IGESDimen_NewGeneralNote)& theEnt,
                                             Interface_EntityIterator&               theIter) const
{
  const Standard_Integer aNb = theEnt->NbStrings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (theEnt->IsCharSetEntity(i))
      theIter.GetOneItem(theEnt->CharSetEntity(i));
}

IGESData_DirChecker IGESDimen_ToolNewGeneralNote::DirChecker(const Handle(IGESDimen_NewGeneralNote)&) const
{
  // Entity type 213, form 0. Line font and line weight have to be given as values, while the color
  // may be of any kind.
  IGESData_DirChecker aDC(213, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeValue);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(1);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDimen_ToolNewGeneralNote::OwnCheck(const Handle(IGESDimen_NewGeneralNote)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  // The one rule for the whole note; the others are tested string by string. Nothing returns
  // early, so one check can list several faults in several strings.
  if (theEnt->JustifyCode() < 0 || theEnt->JustifyCode() > 3)
    theCheck->AddFail("Justify Code != 0, 1, 2, 3", "");
  const Standard_Integer aNb = theEnt->NbStrings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // The stored count must equal the real length of the text: a text of 5 characters with a count
    // of 4 is reported under its string number.
    if (theEnt->NbCharacters(i) != IGESDimen_ToolHelpers::TextLength(theEnt->Text(i)))
      IGESDimen_ToolHelpers::AddIndexedFail(theCheck, "%d : Number of Characters != Length of Text String", i);
    const Standard_Integer aCode = theEnt->CharSetCode(i);
    // Negative codes are passed over. Among the others 1 and 1001 to 1003 are accepted, so 1002
    // passes while 0, 2 and 1004 are reported.
    if (aCode >= 0 && aCode != 1 && (aCode < 1001 || aCode > 1003))
      IGESDimen_ToolHelpers::AddIndexedFail(theCheck, "%d : Character Set Code != 1, 1001, 1002, 1003", i);
    if (theEnt->CharacterDisplay(i) < 0 || theEnt->CharacterDisplay(i) > 1)
      IGESDimen_ToolHelpers::AddIndexedFail(theCheck, "%d : Character Display != 0, 1", i);
    // The mirror flag comes before the rotate flag here, the same order as in the parameters and
    // in Init.
    IGESDimen_ToolHelpers::CheckFlags(theCheck, i, theEnt->MirrorFlag(i), theEnt->RotateFlag(i));
  }
}

void IGESDimen_ToolNewGeneralNote::OwnCopy(const Handle(IGESDimen_NewGeneralNote)& theFrom,
                                           const Handle(IGESDimen_NewGeneralNote)& theTo,
                                           Interface_CopyTool&                     theTC) const
{
  typedef IGESData_ToolHelpers           aH;
  Handle(IGESData_HArray1OfIGESEntity)   aCharSets;
  // Copied first, because the codes are needed together with the copied entities in the step
  // below.
  const Handle(TColStd_HArray1OfInteger) aCodes = aH::CopyValues(theFrom->myCharSetCodes);
  // The entity list may be missing altogether. aCharSets then stays null and the codes go into the
  // new note just as they were copied.
  if (!theFrom->myCharSetEntities.IsNull())
  {
    aCharSets = aH::CopyEntities(theFrom->myCharSetEntities, theTC);
    // Brings the copied codes in line with the copied entities, so it has to run after both lists
    // exist and before Init takes them.
    IGESDimen_ToolHelpers::MarkEntityCodes(aCharSets, aCodes);
  }
  // Works on the members and not on the indexed accessors, so that whole lists are passed on. The
  // arguments follow the order used in ReadOwnParams; the codes and entities prepared above stand
  // between the box heights and the slant angles.
  theTo->Init(theFrom->myTextWidth, theFrom->myTextHeight, theFrom->myJustifyCode, theFrom->myAreaLoc,
              theFrom->myAreaRotationAngle, theFrom->myBaseLinePos, theFrom->myNormalInterlineSpace,
              aH::CopyValues(theFrom->myCharDisplays), aH::CopyValues(theFrom->myCharWidths),
              aH::CopyValues(theFrom->myCharHeights), aH::CopyValues(theFrom->myInterCharSpaces),
              aH::CopyValues(theFrom->myInterlineSpaces), aH::CopyValues(theFrom->myFontStyles),
              aH::CopyValues(theFrom->myCharAngles), aH::CopyTexts(theFrom->myControlCodes),
              aH::CopyValues(theFrom->myNbChars), aH::CopyValues(theFrom->myBoxWidths),
              aH::CopyValues(theFrom->myBoxHeights), aCodes, aCharSets, aH::CopyValues(theFrom->mySlantAngles),
              aH::CopyValues(theFrom->myRotationAngles), aH::CopyValues(theFrom->myMirrorFlags),
              aH::CopyValues(theFrom->myRotateFlags), aH::CopyValues(theFrom->myStartPoints),
              aH::CopyTexts(theFrom->myTexts));
}

void IGESDimen_ToolNewGeneralNote::OwnDump(const Handle(IGESDimen_NewGeneralNote)& theEnt,
                                           const IGESData_IGESDumper&              theDumper,
                                           const Handle(Message_Messenger)&        theS,
                                           const Standard_Integer                  theLevel) const
{
  const Standard_Integer aNb = theEnt->NbStrings();
  theS << "IGESDimen_NewGeneralNote" << Message_EndLine;
  theS << "Text Area  : Width : " << theEnt->TextWidth() << "  "
       << "Height : " << theEnt->TextHeight() << "  "
       << "Justification Code  : " << theEnt->JustifyCode() << Message_EndLine;
  theS << "Text Area Location Point : ";
  // The point helpers get the level and the entity besides the coordinates, so they can also show
  // the point transformed.
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->AreaLocation().XYZ());
  theS << "Rotation Angle of Text : " << theEnt->AreaRotationAngle() << Message_EndLine;
  theS << "Base Line Position : ";
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->BaseLinePosition().XYZ());
  theS << "Normal Interline Spacing : " << theEnt->NormalInterlineSpace() << Message_EndLine;
  theS << "Number of Text Strings : " << aNb << Message_EndLine;
  // Headings only, without values. They name what each string holds, and the values follow in the
  // details from level 5 on.
  for (const Standard_CString aLabel :
       {"Character Display : ", "Character Width : ", "Character Height : ", "Inter Character Spacing : ",
        "Interline Spacing : ", "Font Styles : ", "Character Angle : ", "Control Code String : ",
        "Number of Characters : ", "Box Widths : ", "Box Heights : ", "Character Set Codes : ",
        "Character Set Entities : ", "Slant Angles : ", "Rotation Angles : ", "Mirror Flags : ", "Rotate Flags : ",
        "Start Points : "})
    theS << aLabel << Message_EndLine;
  theS << "Texts : ";
  // Takes the character counts through a function of the string index, so the helper needs no
  // knowledge of the note itself.
  IGESDimen_ToolHelpers::DumpStringCounts(theS, theLevel, aNb,
                                          [&](const Standard_Integer i) { return theEnt->NbCharacters(i); });
  theS << Message_EndLine;
  // Levels up to 4 end here, with the closing line break written before the return. At level 5 and
  // above the loop below prints a full block per string.
  if (theLevel <= 4)
  {
    theS << Message_EndLine;
    return;
  }
  theS << "Details of each String" << Message_EndLine;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theS << "[" << i << "]: " << Message_EndLine;
    theS << "Character Display : " << theEnt->CharacterDisplay(i) << "  "
         << "Character Width   : " << theEnt->CharacterWidth(i) << "  "
         << "Character Height  : " << theEnt->CharacterHeight(i) << Message_EndLine;
    theS << "Inter Character Spacing : " << theEnt->InterCharacterSpace(i) << "  "
         << "Interline Spacing : " << theEnt->InterlineSpace(i) << Message_EndLine;
    theS << "Font Styles       : " << theEnt->FontStyle(i) << Message_EndLine;
    theS << "Character Angle   : " << theEnt->CharacterAngle(i) << Message_EndLine;
    theS << "Control Code String : ";
    IGESDimen_ToolHelpers::DumpText(theS, theEnt->ControlCodeString(i));
    theS << Message_EndLine;
    // The helpers for box and angles take the whole note and the index and read the values
    // themselves, as SendStringTail does when writing.
    IGESDimen_ToolHelpers::DumpStringBox(theS, *theEnt, i);
    // Shows the character set in the form the string really has: a reference to an entity, or else
    // the code number. The line break after the branches serves both.
    if (theEnt->IsCharSetEntity(i))
    {
      theS << "Character Set Entity : ";
      IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->CharSetEntity(i));
    }
    else
      theS << "Character Set Code : " << theEnt->CharSetCode(i);
    theS << Message_EndLine;
    IGESDimen_ToolHelpers::DumpStringAngles(theS, *theEnt, i);
    theS << "Start Point : ";
    IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->StartPoint(i).XYZ());
    theS << "Text : ";
    IGESDimen_ToolHelpers::DumpText(theS, theEnt->Text(i));
    theS << Message_EndLine;
  }
}
