/*
 * Handles attribute table definitions, whose form decides how much each attribute carries: its
 * description alone, values from form 1, and a display template beside each value from form 2.
 * Values of different data types sit in lists of different classes, held as transients, so the
 * data type must go with the list whenever a value is read, sent, copied or dumped. Reading fills
 * parallel arrays by attribute and gives them to Init in one call. A stored count may exceed what
 * a list holds, and the helpers at the top turn absent lists and templates into null handles for
 * the other methods.
 */
#include <IGESDefs_ToolAttributeDef.hxx>

#include <IGESDefs_ValueHelpers.hxx>

#include <cstdio>

namespace {
// The value list of attribute theNum, null when none.
Handle(Standard_Transient) valuesOf(const Handle(TColStd_HArray1OfTransient)& theValues, const Standard_Integer theNum)
{
  // Only a missing array is handled here; theNum must already lie within the array, which callers
  // ensure by looping over the attributes.
  return theValues.IsNull() ? Handle(Standard_Transient)() : theValues->Value(theNum);
}

// The template list of attribute theNum, null when none.
Handle(IGESGraph_HArray1OfTextDisplayTemplate) templatesOf(
  const Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate)& theTemplates,
  const Standard_Integer                                        theNum)
{
  // The result can also be null when the array exists, for an attribute whose templates were not
  // read.
  return theTemplates.IsNull() ? Handle(IGESGraph_HArray1OfTextDisplayTemplate)() : theTemplates->Value(theNum);
}

// Template theNum of the list, null beyond it.
Handle(IGESGraph_TextDisplayTemplate) templateOf(const Handle(IGESGraph_HArray1OfTextDisplayTemplate)& theList,
                                                 const Standard_Integer                                theNum)
{
  // Being lenient beyond the bounds lets callers loop to the stored count, even when the list is
  // shorter or null.
  if (theList.IsNull() || theNum < theList->Lower() || theNum > theList->Upper())
    return Handle(IGESGraph_TextDisplayTemplate)();
  return theList->Value(theNum);
}

// Whether the values of an attribute of the data type take parameters
// (a value or a template each): the others are neither written nor shown.
Standard_Boolean takesParams(const Handle(IGESDefs_AttributeDef)& theEnt, const Standard_Integer theType)
{
  // A data type without a parameter of its own still counts once templates are present, because
  // each value then has a template to write or show.
  return IGESDefs_ValueHelpers::TakesParam(theType) || theEnt->HasTextDisplay();
}

// A fail whose text holds one number.
void addFail(Handle(Interface_Check)& theCheck, const char* theFormat, const Standard_Integer theNum)
{
  char aText[128];
  // theFormat must hold exactly one integer conversion. A text longer than 127 characters is cut
  // to fit the buffer.
  std::snprintf(aText, sizeof(aText), theFormat, theNum);
  theCheck->AddFail(aText);
}
} // namespace

void IGESDefs_ToolAttributeDef::ReadOwnParams(const Handle(IGESDefs_AttributeDef)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  // The form is taken from the entity before its contents are set, and it steers the whole
  // reading: above 0 values are expected, above 1 templates as well.
  const Standard_Integer           aForm = theEnt->FormNumber();
  Handle(TCollection_HAsciiString) aName;
  // A void name is passed over and the handle stays null; WriteOwnParams sends a void again for an
  // entity without a name.
  if (thePR.DefinedElseSkip())
    thePR.ReadText(thePR.Current(), "Attribute Table Name", aName);
  Standard_Integer aListType = 0;
  thePR.ReadInteger(thePR.Current(), "Attribute List Type", aListType);

  // Each attribute takes at least its type, data type and count.
  Standard_Integer                               aNb = 0;
  const IGESData_ToolHelpers::CountStatus        aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of Attributes", aNb, 3);
  Handle(TColStd_HArray1OfInteger)                       aTypes, aDataTypes, aCounts;
  Handle(TColStd_HArray1OfTransient)                     aValues;
  Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate) aTemplates;
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of Attributes");
  else if (aNb < 1)
    thePR.AddFail("Number of Attributes: Not Positive", "");
  if (aNb > 0)
  {
    aTypes     = new TColStd_HArray1OfInteger(1, aNb, 0);
    aDataTypes = new TColStd_HArray1OfInteger(1, aNb, 0);
    aCounts    = new TColStd_HArray1OfInteger(1, aNb, 0);
    // These arrays depend on the form alone. An attribute for which nothing is read leaves a null
    // entry in them, so a null entry has to be expected later.
    if (aForm > 0)
      aValues = new TColStd_HArray1OfTransient(1, aNb);
    if (aForm > 1)
      aTemplates = new IGESDefs_HArray1OfHArray1OfTextDisplayTemplate(1, aNb);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Standard_Integer aType = 0;
    if (thePR.ReadInteger(thePR.Current(), "Attribute Type", aType))
      aTypes->SetValue(i, aType);
    // An unreadable data type reads no value; an unreadable count makes no list.
    Standard_Integer       aDataType = 0;
    const Standard_Boolean aTypeOk   = thePR.ReadInteger(thePR.Current(), "Attribute Data Type", aDataType);
    // The value -1 keeps an unreadable data type apart from 0, which is a data type in its own
    // right.
    const Standard_Integer aKind     = aTypeOk ? aDataType : -1;
    if (aTypeOk)
      aDataTypes->SetValue(i, aDataType);
    // A void count means 1, provided the data type was read. After an unreadable data type, a void
    // count becomes 0, while a count that is given and readable is still used.
    Standard_Integer aCount   = 1;
    Standard_Boolean aCountOk = aTypeOk;
    if (thePR.DefinedElseSkip())
      aCountOk = thePR.ReadInteger(thePR.Current(), "Attribute Value Count", aCount);
    if (!aCountOk)
      aCount = 0;
    // The count is stored before the checks on the space left, so it can remain beside a null
    // list.
    aCounts->SetValue(i, aCount);
    if (aForm <= 0 || aCount < 1)
      continue;

    // The values and templates must lie within the entity.
    const Standard_Integer aPerValue =
      (IGESDefs_ValueHelpers::TakesParam(aKind) ? 1 : 0) + (aForm > 1 ? 1 : 0);
    // Nothing follows in the file for this attribute, so no list is made, whatever the count says.
    if (aPerValue == 0)
      continue;
    // The count comes from the file, so it is tested before it sets the size of any list.
    if (!IGESData_ToolHelpers::Holds(thePR, aCount, aPerValue))
    {
      IGESData_ToolHelpers::ReportCount(thePR, IGESData_ToolHelpers::CountTooLarge, "Attribute Value Count");
      IGESData_ToolHelpers::LosePlace(thePR);
      // The start of the next attribute is unknown from here on, so the remaining ones keep zeros
      // and null lists.
      break;
    }
    const Handle(Standard_Transient) aList = IGESDefs_ValueHelpers::NewList(aKind, aCount);
    aValues->SetValue(i, aList);
    Handle(IGESGraph_HArray1OfTextDisplayTemplate) aTemplateList;
    if (aForm > 1)
      aTemplateList = new IGESGraph_HArray1OfTextDisplayTemplate(1, aCount);
    for (Standard_Integer j = 1; j <= aCount; ++j)
    {
      // Values and templates alternate: value 1, template 1, value 2, template 2. Reading all the
      // values first would take templates for values.
      IGESDefs_ValueHelpers::ReadValue(thePR, theIR, "Attribute Value", aKind, aList, j, Standard_True);
      if (aForm > 1)
      {
        Handle(IGESGraph_TextDisplayTemplate) aTemplate;
        // A template that cannot be read leaves its position null, so later templates still match
        // their values by number.
        if (thePR.ReadEntity(theIR, thePR.Current(), "Attribute Val. Pointer",
                             STANDARD_TYPE(IGESGraph_TextDisplayTemplate), aTemplate))
          aTemplateList->SetValue(j, aTemplate);
      }
    }
    if (aForm > 1)
      aTemplates->SetValue(i, aTemplateList);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init is called even after failures, so the entity holds the attributes read so far.
  theEnt->Init(aName, aListType, aTypes, aDataTypes, aCounts, aValues, aTemplates);
}

void IGESDefs_ToolAttributeDef::WriteOwnParams(const Handle(IGESDefs_AttributeDef)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  // The void keeps the name's position, without which the list type would be read as the name.
  if (theEnt->HasTableName())
    theIW.Send(theEnt->TableName());
  else
    theIW.SendVoid();
  theIW.Send(theEnt->ListType());
  const Standard_Integer aNb = theEnt->NbAttributes();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Integer aType  = theEnt->AttributeValueDataType(i);
    const Standard_Integer aCount = theEnt->AttributeValueCount(i);
    theIW.Send(theEnt->AttributeType(i));
    theIW.Send(aType);
    theIW.Send(aCount);
    // For these attributes the three numbers just sent are everything. ReadOwnParams likewise
    // takes no more when a value needs neither a parameter nor a template.
    if (!theEnt->HasValues() || !takesParams(theEnt, aType))
      continue;
    const Handle(Standard_Transient)                     aList      = valuesOf(theEnt->myValues, i);
    const Handle(IGESGraph_HArray1OfTextDisplayTemplate) aTemplates = templatesOf(theEnt->myTemplates, i);
    // The loop runs to the count already sent, not to the length of the lists, so that the two
    // agree; a template missing from the list is sent as a null handle.
    for (Standard_Integer j = 1; j <= aCount; ++j)
    {
      IGESDefs_ValueHelpers::SendValue(theIW, aType, aList, j);
      if (theEnt->HasTextDisplay())
        theIW.Send(templateOf(aTemplates, j));
    }
  }
}

void IGESDefs_ToolAttributeDef::OwnShared(const Handle(IGESDefs_AttributeDef)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  if (!theEnt->HasValues())
    return;
  for (Standard_Integer i = 1; i <= theEnt->NbAttributes(); ++i)
  {
    const Standard_Integer                               aType      = theEnt->AttributeValueDataType(i);
    const Handle(Standard_Transient)                     aList      = valuesOf(theEnt->myValues, i);
    const Handle(IGESGraph_HArray1OfTextDisplayTemplate) aTemplates = templatesOf(theEnt->myTemplates, i);
    // Data type 4 is the one whose values are entities. For the others there is something to share
    // only if templates exist.
    if (aType != 4 && aTemplates.IsNull())
      continue;
    for (Standard_Integer j = 1; j <= theEnt->AttributeValueCount(i); ++j)
    {
      // Holds must be asked first: the downcast gives a null handle for a list of another class,
      // and the position may lie beyond the list.
      if (aType == 4 && IGESDefs_ValueHelpers::Holds(aType, aList, j))
        theIter.GetOneItem(Handle(IGESData_HArray1OfIGESEntity)::DownCast(aList)->Value(j));
      theIter.GetOneItem(templateOf(aTemplates, j));
    }
  }
}

IGESData_DirChecker IGESDefs_ToolAttributeDef::DirChecker(const Handle(IGESDefs_AttributeDef)&) const
{
  // Accepts type 322 with forms 0 to 2, the same three levels of content that ReadOwnParams tells
  // apart.
  IGESData_DirChecker aDC(322, 0, 2);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(0);
  aDC.UseFlagRequired(2);
  aDC.GraphicsIgnored(1);
  return aDC;
}

void IGESDefs_ToolAttributeDef::OwnCheck(const Handle(IGESDefs_AttributeDef)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aForm = theEnt->FormNumber();
  for (Standard_Integer i = 1; i <= theEnt->NbAttributes(); ++i)
  {
    const Standard_Integer anAttType = theEnt->AttributeType(i);
    const Standard_Integer aType     = theEnt->AttributeValueDataType(i);
    // The number put into the message is the attribute type itself: a type of 12000 is reported as
    // 12000, whatever the attribute's position.
    if (anAttType < 0 || anAttType > 9999)
      addFail(theCheck, "Attribute Type n0.%d not in <0 - 9999>", anAttType);
    if (aType < 0 || aType > 6)
      addFail(theCheck, "Attribute Value Data Type n0.%d not in <0 - 6>", aType);
    // Lists are examined only where values are due, so form 0 or a count below 1 ends the checks
    // for this attribute.
    if (theEnt->AttributeValueCount(i) < 1 || aForm < 1)
      continue;
    const Handle(Standard_Transient) aList = theEnt->AttributeList(i);
    // A missing list is accepted for a void data type and is a failure for the others. Either way
    // the switch must be skipped, since it calls through the handle.
    if (aList.IsNull())
    {
      if (!IGESDefs_ValueHelpers::IsVoid(aType))
        addFail(theCheck, "Form Number > 0 and Attribute Value List n0.%d undefined", aType);
      continue;
    }
    // The list is held as a plain transient, so its class has to be compared with the data type.
    // Types without a case here, such as 0 and 5, accept a list of any class.
    switch (aType)
    {
      case 1:
        if (!aList->IsKind(STANDARD_TYPE(TColStd_HArray1OfInteger)))
          addFail(theCheck, "Attribute List n0.%d (Integers) badly defined", aType);
        break;
      case 2:
        if (!aList->IsKind(STANDARD_TYPE(TColStd_HArray1OfReal)))
          addFail(theCheck, "Attribute List n0.%d (Reals) badly defined", aType);
        break;
      case 3:
        if (!aList->IsKind(STANDARD_TYPE(Interface_HArray1OfHAsciiString)))
          addFail(theCheck, "Attribute List n0.%d (Strings) badly defined", aType);
        break;
      case 4:
        if (!aList->IsKind(STANDARD_TYPE(IGESData_HArray1OfIGESEntity)))
          addFail(theCheck, "Attribute List n0.%d (IGES Pointers) badly defined", aType);
        break;
      case 6:
        // Logicals are kept in the same class of list as the integers of data type 1, so the data
        // type alone tells them apart.
        if (!aList->IsKind(STANDARD_TYPE(TColStd_HArray1OfInteger)))
          addFail(theCheck, "Attribute List n0.%d (Logicals i.e. Integers) badly defined", aType);
        break;
      default: break;
    }
  }
}

void IGESDefs_ToolAttributeDef::OwnCopy(const Handle(IGESDefs_AttributeDef)& theFrom,
                                        const Handle(IGESDefs_AttributeDef)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  Handle(TColStd_HArray1OfTransient) aValues;
  // Without values the array stays null instead of becoming an array of null entries, so the copy
  // does not gain an empty value table.
  if (theFrom->HasValues())
  {
    aValues = new TColStd_HArray1OfTransient(1, theFrom->NbAttributes());
    for (Standard_Integer i = 1; i <= theFrom->NbAttributes(); ++i)
      aValues->SetValue(i, IGESDefs_ValueHelpers::CopyList(theFrom->AttributeValueDataType(i),
                                                           theFrom->AttributeList(i), theTC));
  }
  Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate) aTemplates;
  if (theFrom->HasTextDisplay())
  {
    aTemplates = new IGESDefs_HArray1OfHArray1OfTextDisplayTemplate(1, theFrom->NbAttributes());
    for (Standard_Integer i = 1; i <= theFrom->NbAttributes(); ++i)
      aTemplates->SetValue(i, IGESData_ToolHelpers::CopyEntities(theFrom->myTemplates->Value(i), theTC));
  }
  theTo->Init(IGESData_ToolHelpers::CopyText(theFrom->TableName()), theFrom->ListType(),
              IGESData_ToolHelpers::CopyValues(theFrom->myTypes), IGESData_ToolHelpers::CopyValues(theFrom->myDataTypes),
              IGESData_ToolHelpers::CopyValues(theFrom->myCounts), aValues, aTemplates);
}

void IGESDefs_ToolAttributeDef::OwnDump(const Handle(IGESDefs_AttributeDef)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  // Indexed by data type, 0 to 6, so the order of the labels must follow those numbers.
  static const char* const THE_LABELS[] = {"  (Void)",   " : Integer ", " : Real    ", " : String  ",
                                           " : Entity  ", " (Not Used)", " : Logical "};
  const Standard_Integer aSub = theLevel > 4 ? 1 : 0;
  const Standard_Integer aNb  = theEnt->NbAttributes();
  theS << "IGESDefs_AttributeDef" << Message_EndLine;
  theS << "Attribute Table Name: ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->TableName());
  theS << Message_EndLine;
  theS << "Attribute List Type  : " << theEnt->ListType() << Message_EndLine;
  theS << "Number of Attributes : " << aNb << Message_EndLine;
  theS << "Attribute Types : " << Message_EndLine;
  theS << "Attribute Value Data Types : " << Message_EndLine;
  theS << "Attribute Value Counts : " << Message_EndLine;
  if (theEnt->HasValues())
    theS << "Attribute Values : " << Message_EndLine;
  if (theEnt->HasTextDisplay())
    theS << "Attribute Value Entities : " << Message_EndLine;
  IGESData_ToolHelpers::DumpValues(theS, -theLevel, theEnt->myTypes);
  theS << Message_EndLine;
  // Up to level 4 the dump stops at the summary; level 5 adds a line for each attribute, and level
  // 6 adds its values and templates.
  if (theLevel > 4)
  {
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Standard_Integer aType  = theEnt->AttributeValueDataType(i);
      const Standard_Integer aCount = theEnt->AttributeValueCount(i);
      theS << "[" << i << "]:  " << "Attribute Type : " << theEnt->AttributeType(i) << "  "
           << "Value Data Type : " << aType;
      // Protects the table of labels: OwnCheck reports a data type outside 0 to 6 but does not
      // change it, so one can arrive here. Its number is then shown without a label.
      if (aType >= 0 && aType <= 6)
        theS << THE_LABELS[aType];
      theS << "   Count : " << aCount << Message_EndLine;
      if (!theEnt->HasValues())
        continue;
      if (theLevel <= 5)
      {
        theS << " [ content (Values) : ask level > 5 ]" << Message_EndLine;
        continue;
      }
      const Handle(Standard_Transient)                     aList      = theEnt->AttributeList(i);
      const Handle(IGESGraph_HArray1OfTextDisplayTemplate) aTemplates = templatesOf(theEnt->myTemplates, i);
      // An attribute that takes no parameters is left with its heading line, even if its count is
      // above 0.
      if (!takesParams(theEnt, aType))
        continue;
      // As in writing, the loop follows the stored count, so positions that the lists lack are
      // visited too and a missing template is dumped as a null handle.
      for (Standard_Integer j = 1; j <= aCount; ++j)
      {
        theS << "[" << j << "]: ";
        IGESDefs_ValueHelpers::DumpValue(theDumper, theS, theLevel, aType, aList, j, Standard_True);
        if (theEnt->HasTextDisplay())
        {
          theS << "  Attribute Value Pointer : ";
          theDumper.Dump(templateOf(aTemplates, j), theS, aSub);
        }
        theS << Message_EndLine;
      }
    }
  }
  theS << Message_EndLine;
}
