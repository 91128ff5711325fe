/*
 * Keeps a named list of type codes and values in two parallel lists that share the pair number.
 * Type and Value test that number against the type list, and the typed getters all start from
 * Value. They go by the class of the stored object and do not consult the type code.
 */
#include <IGESDefs_GenericData.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColStd_HArray1OfReal.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_GenericData, IGESData_IGESEntity)

namespace {
// Element 1 of the one-element list that the value is, or a type mismatch.
template <class TheList>
typename TheList::value_type firstOf(const Handle(Standard_Transient)& theValue)
{
  const Standard_Handle<TheList> aList = Standard_Handle<TheList>::DownCast(theValue);
  // The list must cover index 1: one over 0..2 is accepted, one over 2..3 is not. DownCast has
  // already turned an absent value or another class into null.
  if (aList.IsNull() || aList->Lower() > 1 || aList->Upper() < 1)
    throw Standard_TypeMismatch("IGESDefs_GenericData : value of another type");
  return aList->Value(1);
}
} // namespace

IGESDefs_GenericData::IGESDefs_GenericData()
    : myNbPropVal(0)
{
}

void IGESDefs_GenericData::Init(const Standard_Integer                    theNbPropVal,
                                const Handle(TCollection_HAsciiString)&   theName,
                                const Handle(TColStd_HArray1OfInteger)&   theTypes,
                                const Handle(TColStd_HArray1OfTransient)& theValues)
{
  // The lists are compared only when both are present, so Value has to allow for a value list that
  // is missing.
  if (!theTypes.IsNull() && !theValues.IsNull()
      && (theTypes->Lower() != 1 || theValues->Lower() != 1 || theTypes->Length() != theValues->Length()))
    throw Standard_DimensionMismatch("IGESDefs_GenericData: Init");
  myNbPropVal = theNbPropVal;
  myName      = theName;
  myTypes     = theTypes;
  myValues    = theValues;
  InitTypeAndForm(406, 27);
}

Standard_Integer IGESDefs_GenericData::Type(const Standard_Integer theNum) const
{
  // Without a type list the number of pairs is 0, so this test also keeps the null myTypes from
  // being used.
  if (theNum < 1 || theNum > NbTypeValuePairs())
    throw Standard_OutOfRange("IGESDefs_GenericData : Type");
  return myTypes->Value(theNum);
}

Handle(Standard_Transient) IGESDefs_GenericData::Value(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbTypeValuePairs())
    throw Standard_OutOfRange("IGESDefs_GenericData : Value");
  // A value list given without a type list's length holds no value there.
  if (myValues.IsNull() || theNum < myValues->Lower() || theNum > myValues->Upper())
    return Handle(Standard_Transient)();
  return myValues->Value(theNum);
}

Standard_Integer IGESDefs_GenericData::ValueAsInteger(const Standard_Integer theNum) const
{
  return firstOf<TColStd_HArray1OfInteger>(Value(theNum));
}

Standard_Real IGESDefs_GenericData::ValueAsReal(const Standard_Integer theNum) const
{
  return firstOf<TColStd_HArray1OfReal>(Value(theNum));
}

Standard_Boolean IGESDefs_GenericData::ValueAsLogical(const Standard_Integer theNum) const
{
  // Logicals share the integer form, so an integer pair holding 7 reads as true.
  return firstOf<TColStd_HArray1OfInteger>(Value(theNum)) != 0;
}

Handle(TCollection_HAsciiString) IGESDefs_GenericData::ValueAsString(const Standard_Integer theNum) const
{
  // The text is the stored object itself, not a list, so a cast is enough; a mismatch gives null
  // where the numeric getters raise.
  return Handle(TCollection_HAsciiString)::DownCast(Value(theNum));
}

Handle(IGESData_IGESEntity) IGESDefs_GenericData::ValueAsEntity(const Standard_Integer theNum) const
{
  return Handle(IGESData_IGESEntity)::DownCast(Value(theNum));
}
