/*
 * Stores the definition of an offset curve without computing any point of it. Init fills all the
 * fields together and the accessors return them untested; the transformed normal is worked out on
 * each call and not stored.
 */
#include <IGESGeom_OffsetCurve.hxx>

#include <IGESGeom_ToolHelpers.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_OffsetCurve, IGESData_IGESEntity)

IGESGeom_OffsetCurve::IGESGeom_OffsetCurve()
    : myOffsetType(0)
    , myFunctionCoord(0)
    , myTaperedOffsetType(0)
    , myOffDistance1(0.0)
    , myArcLength1(0.0)
    , myOffDistance2(0.0)
    , myArcLength2(0.0)
    , myNormal(0.0, 0.0, 0.0)
    , myStartPara(0.0)
    , myEndPara(0.0)
{}

void IGESGeom_OffsetCurve::Init(const Handle(IGESData_IGESEntity)& theBaseCurve,
                                const Standard_Integer             theOffsetType,
                                const Handle(IGESData_IGESEntity)& theFunction,
                                const Standard_Integer             theFunctionCoord,
                                const Standard_Integer             theTaperedOffsetType,
                                const Standard_Real                theOffDistance1,
                                const Standard_Real                theArcLength1,
                                const Standard_Real                theOffDistance2,
                                const Standard_Real                theArcLength2,
                                const gp_XYZ&                      theNormalVec,
                                const Standard_Real                theAnyPara,
                                const Standard_Real                theOtherPara)
{
  myBaseCurve         = theBaseCurve;
  myOffsetType        = theOffsetType;
  // A null function is accepted with any offset type, so callers ask HasFunction before using it.
  myFunction          = theFunction;
  myFunctionCoord     = theFunctionCoord;
  myTaperedOffsetType = theTaperedOffsetType;
  // Distances and arc lengths alternate in the argument list and are all reals, so a swapped pair
  // still compiles.
  myOffDistance1      = theOffDistance1;
  // With tapered type 2 both arc length fields hold parameters, so read them together with
  // myTaperedOffsetType.
  myArcLength1        = theArcLength1;
  myOffDistance2      = theOffDistance2;
  myArcLength2        = theArcLength2;
  myNormal            = theNormalVec;
  // The two bounds are kept in the order given and not sorted: 5 followed by 2 gives start 5 and
  // end 2.
  myStartPara         = theAnyPara;
  myEndPara           = theOtherPara;
  InitTypeAndForm(130, 0);
}

gp_Vec IGESGeom_OffsetCurve::TransformedNormalVector() const
{
  return gp_Vec(IGESGeom_ToolHelpers::TransformedVector(*this, myNormal));
}
