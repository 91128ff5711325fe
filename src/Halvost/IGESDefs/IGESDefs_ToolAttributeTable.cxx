/*
 * Moves attribute tables between IGES parameters and memory, and lists, checks, copies and dumps
 * them. A table does not say what its values are: their types and counts come from the attribute
 * definition it refers to, so the value loops start from layoutOf and take their bounds from that
 * definition. Cells are indexed (attribute, row), and a cell holds the list of values of one
 * attribute in one row. The definition must be reachable from the entity before ReadOwnParams
 * runs, since without it the parameters cannot be divided into cells. Definition and content can
 * disagree in size, which is why cellOf and OwnCopy compare both.
 */
#include <IGESDefs_ToolAttributeTable.hxx>

#include <IGESDefs_ValueHelpers.hxx>

#include <algorithm>

namespace {
// The definition of the table when it holds attributes (one read later in
// the file has none yet), else null.
Handle(IGESDefs_AttributeDef) layoutOf(const Handle(IGESDefs_AttributeTable)& theEnt)
{
  const Handle(IGESDefs_AttributeDef) aDef = theEnt->Definition();
  // Callers need a single null test: reading then fails, writing and sharing send no values, and
  // copying leaves the cells empty.
  return !aDef.IsNull() && aDef->NbAttributes() > 0 ? aDef : Handle(IGESDefs_AttributeDef)();
}

// Cell (theAtNum, theRowNum), null outside the table.
Handle(Standard_Transient) cellOf(const Handle(IGESDefs_AttributeTable)& theEnt,
                                  const Standard_Integer                 theAtNum,
                                  const Standard_Integer                 theRowNum)
{
  // Callers loop up to the attribute count of the definition, which may exceed that of the table.
  // With 5 attributes defined and 3 stored, cells 4 and 5 come back null instead of reaching
  // AttributeList. Only the upper bounds are tested, so indices must start from 1.
  if (theAtNum > theEnt->NbAttributes() || theRowNum > theEnt->NbRows())
    return Handle(Standard_Transient)();
  return theEnt->AttributeList(theAtNum, theRowNum);
}

// The number of values of attribute theNum of theDef that take parameters.
Standard_Integer paramCount(const Handle(IGESDefs_AttributeDef)& theDef, const Standard_Integer theNum)
{
  // A count of zero or below, or a type without parameters, gives 0, so loops from 1 to the result
  // do not run.
  const Standard_Integer aCount = theDef->AttributeValueCount(theNum);
  return IGESDefs_ValueHelpers::TakesParam(theDef->AttributeValueDataType(theNum)) && aCount > 0 ? aCount : 0;
}

// Runs theValue(j, i, k, type, cell) for value k of attribute j in row i
// of the table, by the layout of theDef.
template <class TheValue>
void forEachValue(const Handle(IGESDefs_AttributeTable)& theEnt,
                  const Handle(IGESDefs_AttributeDef)&   theDef,
                  TheValue&&                             theValue)
{
  // The nesting must match the read loop of ReadOwnParams, or written values would be read back
  // into other cells. With two attributes of 2 and 1 values, each row yields (j, k) = (1,1),
  // (1,2), (2,1) before the next row starts.
  for (Standard_Integer i = 1; i <= theEnt->NbRows(); ++i)
    for (Standard_Integer j = 1; j <= theDef->NbAttributes(); ++j)
    {
      const Handle(Standard_Transient) aCell  = cellOf(theEnt, j, i);
      const Standard_Integer           aType  = theDef->AttributeValueDataType(j);
      const Standard_Integer           aCount = paramCount(theDef, j);
      // The callback runs aCount times even when the cell is null, so it has to accept a null
      // cell.
      for (Standard_Integer k = 1; k <= aCount; ++k)
        theValue(j, i, k, aType, aCell);
    }
}
} // namespace

void IGESDefs_ToolAttributeTable::ReadOwnParams(const Handle(IGESDefs_AttributeTable)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  const Handle(IGESDefs_AttributeDef) aDef = layoutOf(theEnt);
  // This return comes before Init and before any parameter is read, so the content of the entity
  // is left as it was.
  if (aDef.IsNull())
  {
    thePR.AddFail("No Attribute Definition as Structure", "");
    return;
  }
  const Standard_Integer aNbAtt = aDef->NbAttributes();
  // Form 0 has no row count among its parameters and is read as exactly one row; only form 1
  // starts with a count.
  Standard_Integer       aNbRows = 1;
  Standard_Boolean       aRowsOk = Standard_True;
  if (theEnt->FormNumber() == 1)
  {
    // A count that is unreadable or below 1 clears aRowsOk, and then no table is made.
    aRowsOk = thePR.ReadInteger(thePR.Current(), "No. of rows", aNbRows);
    if (!aRowsOk)
      aNbRows = 0;
    else if (aNbRows < 1)
    {
      thePR.AddFail("No. of rows : Not Positive", "");
      aRowsOk = Standard_False;
    }
  }
  // The rows must lie within the entity (a row counted as one parameter
  // at least) before the table is made.
  long long aPerRow = 0;
  // The sum is kept in a wide integer because the counts come from another entity and may add up
  // beyond the 32-bit range. Counts of 2, 0 and 3 give 5 parameters per row.
  for (Standard_Integer j = 1; j <= aNbAtt; ++j)
    aPerRow += paramCount(aDef, j);
  // The row size is tested alone first, so the product is formed only for a row that fits. 1000
  // rows of 5 parameters ask for 5000. Rows without parameters are charged 1 each, otherwise their
  // product would be 0 and any row count would pass.
  const Standard_Boolean aFits =
    IGESData_ToolHelpers::Fits(thePR, aPerRow)
    && IGESData_ToolHelpers::Fits(thePR, static_cast<long long>(aNbRows) * (aPerRow > 0 ? aPerRow : 1));
  // Only a count that was good so far is reported here, so a bad one does not get a second
  // message.
  if (aRowsOk && !aFits)
  {
    IGESData_ToolHelpers::ReportCount(thePR, IGESData_ToolHelpers::CountTooLarge, "No. of rows");
    IGESData_ToolHelpers::LosePlace(thePR);
    aRowsOk = Standard_False;
  }
  Handle(TColStd_HArray2OfTransient) aTable;
  if (aRowsOk)
  {
    // The first index is the attribute and the second the row, the same order as in AttributeList.
    aTable = new TColStd_HArray2OfTransient(1, aNbAtt, 1, aNbRows);
    for (Standard_Integer i = 1; i <= aNbRows; ++i)
      for (Standard_Integer j = 1; j <= aNbAtt; ++j)
      {
        const Standard_Integer           aType = aDef->AttributeValueDataType(j);
        const Standard_Integer           aNb   = paramCount(aDef, j);
        const Handle(Standard_Transient) aList = IGESDefs_ValueHelpers::NewList(aType, aNb);
        // The list goes into the table before it is filled; ReadValue receives a handle to the
        // same list, so no second SetValue is needed.
        aTable->SetValue(j, i, aList);
        for (Standard_Integer k = 1; k <= aNb; ++k)
          IGESDefs_ValueHelpers::ReadValue(thePR, theIR, "Value", aType, aList, k, Standard_False);
      }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init is reached after a bad row count too, then with a null table.
  theEnt->Init(aTable);
}

void IGESDefs_ToolAttributeTable::WriteOwnParams(const Handle(IGESDefs_AttributeTable)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  // The count goes out before the layout is looked up, so a form 1 table without a definition
  // still writes its number of rows, and nothing more.
  if (theEnt->FormNumber() == 1)
    theIW.Send(theEnt->NbRows());
  const Handle(IGESDefs_AttributeDef) aDef = layoutOf(theEnt);
  if (aDef.IsNull())
    return;
  forEachValue(theEnt, aDef,
               [&](Standard_Integer, Standard_Integer, const Standard_Integer k, const Standard_Integer theType,
                   const Handle(Standard_Transient)& theCell) {
                 IGESDefs_ValueHelpers::SendValue(theIW, theType, theCell, k);
               });
}

void IGESDefs_ToolAttributeTable::OwnShared(const Handle(IGESDefs_AttributeTable)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  const Handle(IGESDefs_AttributeDef) aDef = layoutOf(theEnt);
  if (aDef.IsNull())
    return;
  // Only attributes of type 4, the entity type in the labels of OwnDump, refer to other entities,
  // so the remaining cells are passed over.
  for (Standard_Integer i = 1; i <= theEnt->NbRows(); ++i)
    for (Standard_Integer j = 1; j <= aDef->NbAttributes(); ++j)
      if (aDef->AttributeValueDataType(j) == 4)
        IGESDefs_ValueHelpers::ShareValues(theIter, 4, cellOf(theEnt, j, i));
}

IGESData_DirChecker IGESDefs_ToolAttributeTable::DirChecker(const Handle(IGESDefs_AttributeTable)&) const
{
  IGESData_DirChecker aDC(422, 0, 1);
  // The Structure field has to be a reference because it leads to the attribute definition that
  // gives the layout.
  aDC.Structure(IGESData_DefTypeReference);
  aDC.GraphicsIgnored();
  aDC.BlankStatusIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDefs_ToolAttributeTable::OwnCheck(const Handle(IGESDefs_AttributeTable)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  // The definition is taken directly and not through layoutOf, so one without attributes is still
  // compared with the content below.
  const Handle(IGESDefs_AttributeDef) aDef = theEnt->Definition();
  if (aDef.IsNull())
    theCheck->AddFail(theEnt->HasStructure() ? "Structure in Directory Entry is not an Attribute Definition Table"
                                             : "No Attribute Definition defined");
  // Form 0 writes no row count, so any number of rows other than one could not be read back.
  if (theEnt->FormNumber() == 0 && theEnt->NbRows() != 1)
    theCheck->AddFail("Form 0 with several Rows");
  if (!aDef.IsNull() && aDef->NbAttributes() != theEnt->NbAttributes())
    theCheck->AddFail("Mismatch between Definition (Structure) and Content");
}

void IGESDefs_ToolAttributeTable::OwnCopy(const Handle(IGESDefs_AttributeTable)& theFrom,
                                          const Handle(IGESDefs_AttributeTable)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  Handle(TColStd_HArray2OfTransient) aTable;
  // The copy takes its size from the stored content, not from the definition. An empty table is
  // passed on as a null handle.
  if (theFrom->NbAttributes() > 0 && theFrom->NbRows() > 0)
  {
    aTable = new TColStd_HArray2OfTransient(1, theFrom->NbAttributes(), 1, theFrom->NbRows());
    const Handle(IGESDefs_AttributeDef) aDef = layoutOf(theFrom);
    // The smaller count keeps both lookups in range. With 2 attributes defined and 3 stored, the
    // copy has 3 columns and the cells of the third stay null.
    const Standard_Integer aNbAtt = aDef.IsNull() ? 0 : std::min(aDef->NbAttributes(), theFrom->NbAttributes());
    for (Standard_Integer i = 1; i <= theFrom->NbRows(); ++i)
      for (Standard_Integer j = 1; j <= aNbAtt; ++j)
        aTable->SetValue(j, i,
                         IGESDefs_ValueHelpers::CopyList(aDef->AttributeValueDataType(j),
                                                         theFrom->AttributeList(j, i), theTC));
  }
  theTo->Init(aTable);
}

void IGESDefs_ToolAttributeTable::OwnDump(const Handle(IGESDefs_AttributeTable)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  // Indexed by the value type, 0 to 6; the range test before its use leaves other types without a
  // label.
  static const char* const THE_LABELS[] = {"  (Void) ", "  Integer", "  Real   ", "  String ",
                                           "  Entity ", " (Not used)", "  Logical"};
  theS << "IGESDefs_AttributeTable" << Message_EndLine;
  if (theEnt->FormNumber() == 1)
    theS << "Number of Rows (i.e. complete sets of Attributes) : " << theEnt->NbRows() << Message_EndLine;
  else
    theS << "One set of Attributes" << Message_EndLine;
  theS << "Number of defined Attributes : " << theEnt->NbAttributes() << Message_EndLine;
  const Handle(IGESDefs_AttributeDef) aDef = layoutOf(theEnt);
  // Levels up to 4 print only this hint. Above that, a table without a usable definition prints no
  // cells, as their types are unknown.
  if (theLevel <= 4)
    theS << " [ structure : see Structure in Directory Entry; content : level > 4 ]" << Message_EndLine;
  else if (!aDef.IsNull())
  {
    for (Standard_Integer i = 1; i <= theEnt->NbRows(); ++i)
      for (Standard_Integer j = 1; j <= aDef->NbAttributes(); ++j)
      {
        const Standard_Integer           aType = aDef->AttributeValueDataType(j);
        const Handle(Standard_Transient) aCell = cellOf(theEnt, j, i);
        theS << "[At.no." << j << " Row:" << i << "]";
        if (aType >= 0 && aType <= 6)
          theS << THE_LABELS[aType];
        theS << " :";
        // A type that has no list ends the loop at once, leaving just its label and the colon.
        for (Standard_Integer k = 1; IGESDefs_ValueHelpers::HasList(aType) && k <= paramCount(aDef, j); ++k)
        {
          theS << "  ";
          IGESDefs_ValueHelpers::DumpValue(theDumper, theS, theLevel, aType, aCell, k, Standard_False);
        }
        theS << Message_EndLine;
      }
  }
  theS << Message_EndLine;
}
