/*
 * Fills the dimension units property with values taken unchecked, then sets its type and form.
 */
#include <IGESDimen_DimensionUnits.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_DimensionUnits, IGESData_IGESEntity)

IGESDimen_DimensionUnits::IGESDimen_DimensionUnits() {}

void IGESDimen_DimensionUnits::Init(const Standard_Integer                  theNbPropVal,
                                    const Standard_Integer                  theSecondaryPos,
                                    const Standard_Integer                  theUnitsIndic,
                                    const Standard_Integer                  theCharSet,
                                    const Handle(TCollection_HAsciiString)& theFormat,
                                    const Standard_Integer                  theFracFlag,
                                    const Standard_Integer                  thePrecision)
{
  myNbPropertyValues       = theNbPropVal;
  mySecondaryDimenPosition = theSecondaryPos;
  myUnitsIndicator         = theUnitsIndic;
  myCharacterSet           = theCharSet;
  // Shares the caller's string, so later edits to it show through FormatString().
  myFormatString           = theFormat;
  myFractionFlag           = theFracFlag;
  // One field serves two meanings: Init stores it without looking at theFracFlag, so readers of
  // PrecisionOrDenominator() must consult FractionFlag() to know which applies.
  myPrecision              = thePrecision;
  InitTypeAndForm(406, 28);
}
