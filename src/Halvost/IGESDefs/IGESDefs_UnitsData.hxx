// The units data (IGES type 316, form 0): a list of units, each with a
// type text, a value text and a scale factor.  A list without units is
// held as null lists.
#ifndef IGESDefs_UnitsData_HeaderFile
#define IGESDefs_UnitsData_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_UnitsData, IGESData_IGESEntity)

class IGESDefs_UnitsData : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_UnitsData();

  // Stores the three lists, type 316, form 0.  They must start at 1 and
  // have the length of theUnitTypes (a null list counts as empty), else
  // Standard_DimensionMismatch "IGESDefs_UnitsData : Init".
  Standard_EXPORT void Init(const Handle(Interface_HArray1OfHAsciiString)& theUnitTypes,
                            const Handle(Interface_HArray1OfHAsciiString)& theUnitValues,
                            const Handle(TColStd_HArray1OfReal)&           theUnitScales);

  Standard_Integer NbUnits() const noexcept { return myUnitTypes.IsNull() ? 0 : myUnitTypes->Length(); }
  // Unit theNum; Standard_OutOfRange outside 1..NbUnits.
  Standard_EXPORT Handle(TCollection_HAsciiString) UnitType(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) UnitValue(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Real                    ScaleFactor(const Standard_Integer theNum) const;

  DEFINE_STANDARD_RTTI(IGESDefs_UnitsData)

private:
  friend class IGESDefs_ToolUnitsData;

  Handle(Interface_HArray1OfHAsciiString) myUnitTypes;
  Handle(Interface_HArray1OfHAsciiString) myUnitValues;
  Handle(TColStd_HArray1OfReal)           myUnitScales;
};

#endif
