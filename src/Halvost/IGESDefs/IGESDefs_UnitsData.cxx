/*
 * Stores the units as three parallel lists and gives access to them by number from 1. Init is the
 * gate that keeps the lists equal in length, and the accessors rely on it.
 */
#include <IGESDefs_UnitsData.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_UnitsData, IGESData_IGESEntity)

namespace {
// Whether the list starts at 1 and has theLength elements (null: 0).
template <class TheList>
Standard_Boolean fits(const Standard_Handle<TheList>& theList, const Standard_Integer theLength) noexcept
{
  // A null list fits only a length of 0, so a null value list beside 2 unit types is refused.
  return theList.IsNull() ? theLength == 0 : (theList->Lower() == 1 && theList->Length() == theLength);
}
} // namespace

IGESDefs_UnitsData::IGESDefs_UnitsData() {}

void IGESDefs_UnitsData::Init(const Handle(Interface_HArray1OfHAsciiString)& theUnitTypes,
                              const Handle(Interface_HArray1OfHAsciiString)& theUnitValues,
                              const Handle(TColStd_HArray1OfReal)&           theUnitScales)
{
  const Standard_Integer aNb = theUnitTypes.IsNull() ? 0 : theUnitTypes->Length();
  // All tests come before the first assignment, so a throw leaves the entity as it was. The lists
  // are then held by handle, not copied, and stay shared with the caller.
  if (!fits(theUnitTypes, aNb) || !fits(theUnitValues, aNb) || !fits(theUnitScales, aNb))
    throw Standard_DimensionMismatch("IGESDefs_UnitsData : Init");
  myUnitTypes  = theUnitTypes;
  myUnitValues = theUnitValues;
  myUnitScales = theUnitScales;
  InitTypeAndForm(316, 0);
}

Handle(TCollection_HAsciiString) IGESDefs_UnitsData::UnitType(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbUnits())
    throw Standard_OutOfRange("IGESDefs_UnitsData : UnitType");
  return myUnitTypes->Value(theNum);
}

Handle(TCollection_HAsciiString) IGESDefs_UnitsData::UnitValue(const Standard_Integer theNum) const
{
  // NbUnits counts the unit types; the equal lengths make the same range valid here. With null
  // lists it is 0, so any number throws before the list is used.
  if (theNum < 1 || theNum > NbUnits())
    throw Standard_OutOfRange("IGESDefs_UnitsData : UnitValue");
  return myUnitValues->Value(theNum);
}

Standard_Real IGESDefs_UnitsData::ScaleFactor(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbUnits())
    throw Standard_OutOfRange("IGESDefs_UnitsData : ScaleFactor");
  return myUnitScales->Value(theNum);
}
