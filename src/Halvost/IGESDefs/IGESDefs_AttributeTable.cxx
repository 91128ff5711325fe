/*
 * Holds the values of an attribute table as a two-dimensional array of lists, and reads their
 * types and counts from a separate definition entity. Init stores the array and SetDefinition the
 * definition, independently of each other; neither compares the two. A typed getter fetches the
 * cell through AttributeList, casts it with listOf and then indexes the list found. DataType and
 * ValueCount go to the definition instead and never look at the cells.
 */
#include <IGESDefs_AttributeTable.hxx>

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfReal.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_AttributeTable, IGESData_IGESEntity)

namespace {
template <class TheList>
Standard_Handle<TheList> listOf(const Handle(Standard_Transient)& theCell, const Standard_CString theWhat)
{
  // A null cell and a list of another class both come out of DownCast as null, so the caller
  // cannot tell them apart by the exception.
  const Standard_Handle<TheList> aList = Standard_Handle<TheList>::DownCast(theCell);
  if (aList.IsNull())
    throw Standard_NoSuchObject(theWhat);
  return aList;
}
} // namespace

IGESDefs_AttributeTable::IGESDefs_AttributeTable() {}

void IGESDefs_AttributeTable::Init(const Handle(TColStd_HArray2OfTransient)& theAttributes)
{
  // NbRows and NbAttributes return upper bounds as counts, which is right only when both lower
  // bounds are 1. A null array passes and gives an empty table.
  if (!theAttributes.IsNull() && (theAttributes->LowerRow() != 1 || theAttributes->LowerCol() != 1))
    throw Standard_DimensionMismatch("IGESDefs_AttributeTable : Init");
  // The array must be stored before the form is worked out, because NbRows reads it.
  myAttributes                = theAttributes;
  const Standard_Integer aForm = FormNumber();
  // Several rows force form 1, but one row is legal in either form, so the current form is kept: 3
  // rows give 1, one row with current form 1 stays 1, and one row with current form 5 gives 0.
  InitTypeAndForm(422, NbRows() > 1 ? 1 : (aForm == 0 || aForm == 1 ? aForm : 0));
}

void IGESDefs_AttributeTable::SetDefinition(const Handle(IGESDefs_AttributeDef)& theDef)
{
  // InitMisc sets all three fields at once, so the current label display and line weight are
  // passed back in to survive the change.
  InitMisc(theDef, LabelDisplay(), LineWeightNumber());
}

Handle(IGESDefs_AttributeDef) IGESDefs_AttributeTable::Definition() const
{
  return Handle(IGESDefs_AttributeDef)::DownCast(Structure());
}

Standard_Integer IGESDefs_AttributeTable::DataType(const Standard_Integer theAtNum) const
{
  const Handle(IGESDefs_AttributeDef) aDef = Definition();
  // Without a definition the result is 0 for any theAtNum, even one outside the table; with one,
  // theAtNum is looked up in the definition's lists.
  return aDef.IsNull() ? 0 : aDef->AttributeValueDataType(theAtNum);
}

Standard_Integer IGESDefs_AttributeTable::ValueCount(const Standard_Integer theAtNum) const
{
  const Handle(IGESDefs_AttributeDef) aDef = Definition();
  return aDef.IsNull() ? 0 : aDef->AttributeValueCount(theAtNum);
}

Handle(Standard_Transient) IGESDefs_AttributeTable::AttributeList(const Standard_Integer theAtNum,
                                                                  const Standard_Integer theRowNum) const
{
  // Unlike the definition's AttributeList, a missing array raises here, so a null result means an
  // empty cell.
  if (myAttributes.IsNull())
    throw Standard_OutOfRange("IGESDefs_AttributeTable : AttributeList");
  // Attributes run along the first index of the array and table rows along the second, so a 2 by 5
  // array has 2 attributes and 5 rows, and row 5 of attribute 2 is Value(2, 5).
  return myAttributes->Value(theAtNum, theRowNum);
}

Standard_Integer IGESDefs_AttributeTable::AttributeAsInteger(const Standard_Integer theAtNum,
                                                             const Standard_Integer theRowNum,
                                                             const Standard_Integer theValueNum) const
{
  return listOf<TColStd_HArray1OfInteger>(AttributeList(theAtNum, theRowNum),
                                          "IGESDefs_AttributeTable : AttributeAsInteger")
    ->Value(theValueNum);
}

Standard_Real IGESDefs_AttributeTable::AttributeAsReal(const Standard_Integer theAtNum,
                                                       const Standard_Integer theRowNum,
                                                       const Standard_Integer theValueNum) const
{
  return listOf<TColStd_HArray1OfReal>(AttributeList(theAtNum, theRowNum), "IGESDefs_AttributeTable : AttributeAsReal")
    ->Value(theValueNum);
}

Handle(TCollection_HAsciiString) IGESDefs_AttributeTable::AttributeAsString(const Standard_Integer theAtNum,
                                                                            const Standard_Integer theRowNum,
                                                                            const Standard_Integer theValueNum) const
{
  return listOf<Interface_HArray1OfHAsciiString>(AttributeList(theAtNum, theRowNum),
                                                 "IGESDefs_AttributeTable : AttributeAsString")
    ->Value(theValueNum);
}

Handle(IGESData_IGESEntity) IGESDefs_AttributeTable::AttributeAsEntity(const Standard_Integer theAtNum,
                                                                       const Standard_Integer theRowNum,
                                                                       const Standard_Integer theValueNum) const
{
  return listOf<IGESData_HArray1OfIGESEntity>(AttributeList(theAtNum, theRowNum),
                                              "IGESDefs_AttributeTable : AttributeAsEntity")
    ->Value(theValueNum);
}

Standard_Boolean IGESDefs_AttributeTable::AttributeAsLogical(const Standard_Integer theAtNum,
                                                             const Standard_Integer theRowNum,
                                                             const Standard_Integer theValueNum) const
{
  // Going through AttributeAsInteger, a failed cast carries that method's name in its message.
  return AttributeAsInteger(theAtNum, theRowNum, theValueNum) != 0;
}
