/*
 * Holds an attribute definition as parallel lists indexed by attribute number: type, value data
 * type and value count, with optional values and text display templates. Init tests that the lists
 * agree before it stores them, and the getters do not compare them again. The typed getters go
 * through listOf, which picks the list of one attribute and casts it to the class wanted; the
 * value number then indexes that list. Until lists are stored, the integer getters raise an
 * exception, while AttributeList and AttributeTextDisplay return null.
 */
#include <IGESDefs_AttributeDef.hxx>

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_HArray1OfReal.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_AttributeDef, IGESData_IGESEntity)

namespace {
// Null is tested first, so a missing list gives false instead of a call through a null handle.
// Bound and length both count: a list over 0..2 has length 3 but fails for theLength 3.
template <class TheList>
Standard_Boolean fromOne(const Standard_Handle<TheList>& theList, const Standard_Integer theLength)
{
  return !theList.IsNull() && theList->Lower() == 1 && theList->Length() == theLength;
}

// The list of attribute theNum of theValues as a TheList.
template <class TheList>
Standard_Handle<TheList> listOf(const Handle(TColStd_HArray1OfTransient)& theValues,
                                const Standard_Integer                    theNum,
                                const Standard_CString                    theWhat)
{
  // Without values there is no outer list to index, so this test must precede Value; theNum is not
  // looked at in that case.
  if (theValues.IsNull())
    throw Standard_NoSuchObject(theWhat);
  // DownCast gives null for a null item and for a list of another class alike, so both end in the
  // same exception. Integers asked for as reals are refused, not converted.
  const Standard_Handle<TheList> aList = Standard_Handle<TheList>::DownCast(theValues->Value(theNum));
  if (aList.IsNull())
    throw Standard_NoSuchObject(theWhat);
  return aList;
}
} // namespace

IGESDefs_AttributeDef::IGESDefs_AttributeDef()
    : myListType(0)
{
}

void IGESDefs_AttributeDef::Init(const Handle(TCollection_HAsciiString)&                       theName,
                                 const Standard_Integer                                        theListType,
                                 const Handle(TColStd_HArray1OfInteger)&                       theTypes,
                                 const Handle(TColStd_HArray1OfInteger)&                       theDataTypes,
                                 const Handle(TColStd_HArray1OfInteger)&                       theCounts,
                                 const Handle(TColStd_HArray1OfTransient)&                     theValues,
                                 const Handle(IGESDefs_HArray1OfHArray1OfTextDisplayTemplate)& theTemplates)
{
  const Standard_Integer aNb = theTypes.IsNull() ? 0 : theTypes->Length();
  Standard_Boolean       anOk;
  // The type list decides: without it the other four lists must be null, with it the two other
  // integer lists are required and only values and templates may be missing. With 3 types, a count
  // list of length 2 makes anOk false.
  if (theTypes.IsNull())
    anOk = theDataTypes.IsNull() && theCounts.IsNull() && theValues.IsNull() && theTemplates.IsNull();
  else
    anOk = theTypes->Lower() == 1 && fromOne(theDataTypes, aNb) && fromOne(theCounts, aNb)
           && (theValues.IsNull() || fromOne(theValues, aNb))
           && (theTemplates.IsNull() || fromOne(theTemplates, aNb));
  if (!anOk)
    throw Standard_DimensionMismatch("IGESDefs_AttributeDef : Init");
  // The handles are stored, not copies of the lists, so the caller shares them and a later change
  // to an element shows here untested.
  myName      = theName;
  myListType  = theListType;
  myTypes     = theTypes;
  myDataTypes = theDataTypes;
  myCounts    = theCounts;
  myValues    = theValues;
  myTemplates = theTemplates;
  InitTypeAndForm(322, theValues.IsNull() ? 0 : (theTemplates.IsNull() ? 1 : 2));
}

Standard_Integer IGESDefs_AttributeDef::AttributeType(const Standard_Integer theNum) const
{
  // A null list has no bounds to test, so the exception is raised here; otherwise theNum goes to
  // Value as given.
  if (myTypes.IsNull())
    throw Standard_OutOfRange("IGESDefs_AttributeDef : AttributeType");
  return myTypes->Value(theNum);
}

Standard_Integer IGESDefs_AttributeDef::AttributeValueDataType(const Standard_Integer theNum) const
{
  if (myDataTypes.IsNull())
    throw Standard_OutOfRange("IGESDefs_AttributeDef : AttributeValueDataType");
  return myDataTypes->Value(theNum);
}

Standard_Integer IGESDefs_AttributeDef::AttributeValueCount(const Standard_Integer theNum) const
{
  if (myCounts.IsNull())
    throw Standard_OutOfRange("IGESDefs_AttributeDef : AttributeValueCount");
  return myCounts->Value(theNum);
}

Handle(Standard_Transient) IGESDefs_AttributeDef::AttributeList(const Standard_Integer theNum) const
{
  // Having no values is a regular state (form 0), hence null and no exception; theNum is then not
  // tested.
  if (myValues.IsNull())
    return Handle(Standard_Transient)();
  return myValues->Value(theNum);
}

Standard_Integer IGESDefs_AttributeDef::AttributeAsInteger(const Standard_Integer theNum,
                                                           const Standard_Integer theValueNum) const
{
  // The class of the stored list decides, not the declared data type: Init does not compare the
  // inner lists with the data types or counts.
  return listOf<TColStd_HArray1OfInteger>(myValues, theNum, "IGESDefs_AttributeDef : AttributeAsInteger")
    ->Value(theValueNum);
}

Standard_Real IGESDefs_AttributeDef::AttributeAsReal(const Standard_Integer theNum,
                                                     const Standard_Integer theValueNum) const
{
  return listOf<TColStd_HArray1OfReal>(myValues, theNum, "IGESDefs_AttributeDef : AttributeAsReal")
    ->Value(theValueNum);
}

Handle(TCollection_HAsciiString) IGESDefs_AttributeDef::AttributeAsString(const Standard_Integer theNum,
                                                                          const Standard_Integer theValueNum) const
{
  return listOf<Interface_HArray1OfHAsciiString>(myValues, theNum, "IGESDefs_AttributeDef : AttributeAsString")
    ->Value(theValueNum);
}

Handle(IGESData_IGESEntity) IGESDefs_AttributeDef::AttributeAsEntity(const Standard_Integer theNum,
                                                                     const Standard_Integer theValueNum) const
{
  return listOf<IGESData_HArray1OfIGESEntity>(myValues, theNum, "IGESDefs_AttributeDef : AttributeAsEntity")
    ->Value(theValueNum);
}

Standard_Boolean IGESDefs_AttributeDef::AttributeAsLogical(const Standard_Integer theNum,
                                                           const Standard_Integer theValueNum) const
{
  // Any nonzero integer counts as true, so 1 and 7 both give true.
  return listOf<TColStd_HArray1OfInteger>(myValues, theNum, "IGESDefs_AttributeDef : AttributeAsLogical")
           ->Value(theValueNum)
         != 0;
}

Handle(IGESGraph_TextDisplayTemplate) IGESDefs_AttributeDef::AttributeTextDisplay(
  const Standard_Integer theNum,
  const Standard_Integer theValueNum) const
{
  if (myTemplates.IsNull())
    return Handle(IGESGraph_TextDisplayTemplate)();
  const Handle(IGESGraph_HArray1OfTextDisplayTemplate) aList = myTemplates->Value(theNum);
  // Templates exist but this attribute has no list of them: that raises, unlike an entity without
  // any templates, which gives null above.
  if (aList.IsNull())
    throw Standard_OutOfRange("IGESDefs_AttributeDef : AttributeTextDisplay");
  return aList->Value(theValueNum);
}
