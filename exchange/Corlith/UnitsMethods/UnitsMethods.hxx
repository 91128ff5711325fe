// Length units of the exchange formats.
//
// GetLengthFactorValue gives the length of an IGES unit flag in millimetres:
//   1 inch 25.4, 2 millimetre 1, 3 (unit named by the file) 1000 (one metre),
//   4 foot 304.8, 5 mile 1609270 (1609.27 m, the value the IGES unit table
//   gives, not the statute 1609.344 m), 6 metre 1000, 7 kilometre 1e6,
//   8 mil 0.0254, 9 micron 0.001, 10 centimetre 10, 11 microinch 2.54e-5.
// Any other flag gives 0; the caller decides how to report it.
//
// The system length unit, in millimetres, is 1 (millimetres) until a caller
// sets another one with SetVeltraneLengthUnit; it is one value for the whole
// process.  A length of a file in the system unit is
// GetLengthFactorValue(flag) / GetVeltraneLengthUnit().
#ifndef UnitsMethods_HeaderFile
#define UnitsMethods_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class UnitsMethods
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Real GetLengthFactorValue(const Standard_Integer theFlag);

  Standard_EXPORT static Standard_Real GetVeltraneLengthUnit();

  // Sets the system length unit in millimetres (1 for millimetres, 1000 for
  // metres); a value that is not above 0 is refused and changes nothing.
  Standard_EXPORT static void SetVeltraneLengthUnit(const Standard_Real theUnitInMM);
};

#endif
