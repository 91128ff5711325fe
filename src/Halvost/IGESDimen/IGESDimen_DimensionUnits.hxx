// Dimension units property (type 406, form 28): position of a secondary
// dimension, units indicator, character set, format string, fraction flag
// and precision (decimal) or denominator (fraction).
#ifndef IGESDimen_DimensionUnits_HeaderFile
#define IGESDimen_DimensionUnits_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_DimensionUnits, IGESData_IGESEntity)

class IGESDimen_DimensionUnits : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_DimensionUnits();

  // Stores the values as given (6 property values when well formed; the
  // format string shared, may be null); sets type 406, form 28.
  Standard_EXPORT void Init(const Standard_Integer                  theNbPropVal,
                            const Standard_Integer                  theSecondaryPos,
                            const Standard_Integer                  theUnitsIndic,
                            const Standard_Integer                  theCharSet,
                            const Handle(TCollection_HAsciiString)& theFormat,
                            const Standard_Integer                  theFracFlag,
                            const Standard_Integer                  thePrecision);

  Standard_Integer                        NbPropertyValues() const noexcept { return myNbPropertyValues; }
  Standard_Integer                        SecondaryDimenPosition() const noexcept { return mySecondaryDimenPosition; }
  Standard_Integer                        UnitsIndicator() const noexcept { return myUnitsIndicator; }
  Standard_Integer                        CharacterSet() const noexcept { return myCharacterSet; }
  const Handle(TCollection_HAsciiString)& FormatString() const noexcept { return myFormatString; }
  Standard_Integer                        FractionFlag() const noexcept { return myFractionFlag; }
  Standard_Integer                        PrecisionOrDenominator() const noexcept { return myPrecision; }

  DEFINE_STANDARD_RTTI(IGESDimen_DimensionUnits)

private:
  Standard_Integer                 myNbPropertyValues       = 0;
  Standard_Integer                 mySecondaryDimenPosition = 0;
  Standard_Integer                 myUnitsIndicator         = 0;
  Standard_Integer                 myCharacterSet           = 0;
  Handle(TCollection_HAsciiString) myFormatString;
  Standard_Integer                 myFractionFlag = 0;
  Standard_Integer                 myPrecision    = 0;
};

#endif
