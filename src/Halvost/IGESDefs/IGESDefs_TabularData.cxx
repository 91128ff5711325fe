/*
 * Stores a table of independent and dependent variables and gives checked access to it. Init is
 * the gate: it refuses lists whose bounds or lengths disagree, so the accessors can take 1-based
 * numbers and use one length for the parallel independent lists. Single values go through valueOf,
 * which finds the variable with listOf and then checks the position in that variable's own list.
 */
#include <IGESDefs_TabularData.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_TabularData, IGESData_IGESEntity)

namespace {
template <class TheList>
Standard_Integer lengthOf(const Standard_Handle<TheList>& theList) noexcept
{
  return theList.IsNull() ? 0 : theList->Length();
}

template <class TheList>
Standard_Boolean fromOne(const Standard_Handle<TheList>& theList) noexcept
{
  // An empty list must start at 1 too; a null handle is the one case where no lower bound is
  // looked at.
  return theList.IsNull() || theList->Lower() == 1;
}

// List theVarNum of theLists; Standard_OutOfRange outside its bounds.
Handle(TColStd_HArray1OfReal) listOf(const Handle(IGESBasic_HArray1OfHArray1OfReal)& theLists,
                                     const Standard_Integer                          theVarNum,
                                     const Standard_CString                          theWhat)
{
  // The null test comes first because the bounds are read through the handle; a missing table thus
  // gives the same exception as a bad number.
  if (theLists.IsNull() || theVarNum < theLists->Lower() || theVarNum > theLists->Upper())
    throw Standard_OutOfRange(theWhat);
  return theLists->Value(theVarNum);
}

// Value theValNum of list theVarNum; Standard_OutOfRange when not held.
Standard_Real valueOf(const Handle(IGESBasic_HArray1OfHArray1OfReal)& theLists,
                      const Standard_Integer                          theVarNum,
                      const Standard_Integer                          theValNum,
                      const Standard_CString                          theWhat)
{
  const Handle(TColStd_HArray1OfReal) aList = listOf(theLists, theVarNum, theWhat);
  // A variable number can be valid while its list is null, so this second test is needed before
  // the bounds are read.
  if (aList.IsNull() || theValNum < aList->Lower() || theValNum > aList->Upper())
    throw Standard_OutOfRange(theWhat);
  return aList->Value(theValNum);
}
} // namespace

IGESDefs_TabularData::IGESDefs_TabularData()
    : myNbPropertyValues(0),
      myPropertyType(0)
{
}

void IGESDefs_TabularData::Init(const Standard_Integer                          theNbProps,
                                const Standard_Integer                          thePropType,
                                const Handle(TColStd_HArray1OfInteger)&         theTypesInd,
                                const Handle(TColStd_HArray1OfInteger)&         theNbValuesInd,
                                const Handle(IGESBasic_HArray1OfHArray1OfReal)& theValuesInd,
                                const Handle(IGESBasic_HArray1OfHArray1OfReal)& theValuesDep)
{
  const Standard_Integer aNbInd = lengthOf(theTypesInd);
  // The dependent list is checked for its lower bound alone, since its length is independent of
  // the others. With 2 types, 2 counts and a null list of independent values, the lengths are 2, 2
  // and 0, and the call throws.
  if (!fromOne(theTypesInd) || !fromOne(theNbValuesInd) || !fromOne(theValuesInd) || !fromOne(theValuesDep)
      || lengthOf(theNbValuesInd) != aNbInd || lengthOf(theValuesInd) != aNbInd)
    throw Standard_DimensionMismatch("IGESDefs_TabularData : Init");
  // Nothing is assigned before the checks have passed, so a refused call leaves the earlier
  // contents as they were. The lists are held by handle and stay shared with the caller.
  myNbPropertyValues           = theNbProps;
  myPropertyType               = thePropType;
  myTypeOfIndependentVariables = theTypesInd;
  myNumberOfValues             = theNbValuesInd;
  myIndependentValues          = theValuesInd;
  myDependentValues            = theValuesDep;
  InitTypeAndForm(406, 11);
}

Standard_Boolean IGESDefs_TabularData::OwnCorrect()
{
  const Standard_Integer aComputed = ComputedNbPropertyValues();
  if (aComputed == myNbPropertyValues)
    return Standard_False;
  myNbPropertyValues = aComputed;
  return Standard_True;
}

Standard_Integer IGESDefs_TabularData::TypeOfIndependents(const Standard_Integer theNum) const
{
  // This also covers a null list, for which NbIndependents is 0 and no number passes.
  if (theNum < 1 || theNum > NbIndependents())
    throw Standard_OutOfRange("IGESDefs_TabularData : TypeOfIndependents");
  return myTypeOfIndependentVariables->Value(theNum);
}

Standard_Integer IGESDefs_TabularData::NbValues(const Standard_Integer theNum) const
{
  // The bound comes from the list of types; it fits the list of counts because Init requires equal
  // lengths.
  if (theNum < 1 || theNum > NbIndependents())
    throw Standard_OutOfRange("IGESDefs_TabularData : NbValues");
  return myNumberOfValues->Value(theNum);
}

Standard_Real IGESDefs_TabularData::IndependentValue(const Standard_Integer theVarNum,
                                                     const Standard_Integer theValNum) const
{
  // The limit is the length of the list held, not the count from NbValues: with a count of 5 and a
  // list of 3 values, asking for value 4 throws.
  return valueOf(myIndependentValues, theVarNum, theValNum, "IGESDefs_TabularData : IndependentValue");
}

Handle(TColStd_HArray1OfReal) IGESDefs_TabularData::DependentValues(const Standard_Integer theNum) const
{
  return listOf(myDependentValues, theNum, "IGESDefs_TabularData : DependentValues");
}

Standard_Real IGESDefs_TabularData::DependentValue(const Standard_Integer theVarNum,
                                                   const Standard_Integer theValNum) const
{
  return valueOf(myDependentValues, theVarNum, theValNum, "IGESDefs_TabularData : DependentValue");
}
