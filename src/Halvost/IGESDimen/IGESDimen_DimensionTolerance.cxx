/*
 * Fills the dimension tolerance property by copying its nine values and then setting the type and
 * form.
 */
#include <IGESDimen_DimensionTolerance.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_DimensionTolerance, IGESData_IGESEntity)

IGESDimen_DimensionTolerance::IGESDimen_DimensionTolerance() {}

void IGESDimen_DimensionTolerance::Init(const Standard_Integer theNbPropVal,
                                        const Standard_Integer theSecondaryToleranceFlag,
                                        const Standard_Integer theToleranceType,
                                        const Standard_Integer theTolerancePlacementFlag,
                                        const Standard_Real    theUpperTolerance,
                                        const Standard_Real    theLowerTolerance,
                                        const Standard_Boolean theSignSuppressionFlag,
                                        const Standard_Integer theFractionFlag,
                                        const Standard_Integer thePrecision)
{
  myNbPropertyValues       = theNbPropVal;
  mySecondaryToleranceFlag = theSecondaryToleranceFlag;
  myToleranceType          = theToleranceType;
  myTolerancePlacementFlag = theTolerancePlacementFlag;
  // Upper and lower are neither compared nor reordered, and both are plain reals, so arguments
  // passed the wrong way round compile and are stored that way.
  myUpperTolerance         = theUpperTolerance;
  myLowerTolerance         = theLowerTolerance;
  // The one Boolean among the flags. Integers convert to it silently, so a shifted argument list
  // may still compile; keep the order of the header.
  mySignSuppressionFlag    = theSignSuppressionFlag;
  myFractionFlag           = theFractionFlag;
  myPrecision              = thePrecision;
  InitTypeAndForm(406, 29);
}
