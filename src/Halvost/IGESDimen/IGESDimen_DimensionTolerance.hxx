// Dimension tolerance property (type 406, form 29): kind, placement, upper
// and lower tolerances, sign suppression, fraction display and precision.
#ifndef IGESDimen_DimensionTolerance_HeaderFile
#define IGESDimen_DimensionTolerance_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_DimensionTolerance, IGESData_IGESEntity)

class IGESDimen_DimensionTolerance : public IGESData_IGESEntity
{
public:
  // Leaves the fields at their initial values; the type and form are set when Init runs.
  Standard_EXPORT IGESDimen_DimensionTolerance();

  // Stores the values as given (8 property values when well formed); sets
  // type 406, form 29.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const Standard_Integer theSecondaryToleranceFlag,
                            const Standard_Integer theToleranceType,
                            const Standard_Integer theTolerancePlacementFlag,
                            const Standard_Real    theUpperTolerance,
                            const Standard_Real    theLowerTolerance,
                            const Standard_Boolean theSignSuppressionFlag,
                            const Standard_Integer theFractionFlag,
                            const Standard_Integer thePrecision);

  // A stored count, not one worked out from the fields, so it may differ from the 8 of a well
  // formed property.
  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  // The flags and the tolerance type are raw integers with no range check; a switch over them
  // needs a default branch.
  Standard_Integer SecondaryToleranceFlag() const noexcept { return mySecondaryToleranceFlag; }
  Standard_Integer ToleranceType() const noexcept { return myToleranceType; }
  Standard_Integer TolerancePlacementFlag() const noexcept { return myTolerancePlacementFlag; }
  // Carries its own sign as given. The sign suppression flag is only stored beside it and changes
  // neither this value nor the lower one.
  Standard_Real    UpperTolerance() const noexcept { return myUpperTolerance; }
  Standard_Real    LowerTolerance() const noexcept { return myLowerTolerance; }
  Standard_Boolean SignSuppressionFlag() const noexcept { return mySignSuppressionFlag; }
  Standard_Integer FractionFlag() const noexcept { return myFractionFlag; }
  // Returned without regard to FractionFlag(); a caller that formats the tolerance has to read
  // both.
  Standard_Integer Precision() const noexcept { return myPrecision; }

  DEFINE_STANDARD_RTTI(IGESDimen_DimensionTolerance)

private:
  // Zero and false stand for nothing set yet, but Init may store the same values, so they do not
  // prove that Init has not run.
  Standard_Integer myNbPropertyValues       = 0;
  Standard_Integer mySecondaryToleranceFlag = 0;
  Standard_Integer myToleranceType          = 0;
  Standard_Integer myTolerancePlacementFlag = 0;
  Standard_Real    myUpperTolerance         = 0.0;
  Standard_Real    myLowerTolerance         = 0.0;
  Standard_Boolean mySignSuppressionFlag    = Standard_False;
  Standard_Integer myFractionFlag           = 0;
  Standard_Integer myPrecision              = 0;
};

#endif
