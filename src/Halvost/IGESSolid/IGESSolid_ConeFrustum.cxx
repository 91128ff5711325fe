/*
 * Fills a cone frustum in one Init call, the axis going to the axis base and the rest staying
 * here; until then its dimensions, face centre and axis are zero.
 */
#include <IGESSolid_ConeFrustum.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_ConeFrustum, IGESData_IGESEntity)

IGESSolid_ConeFrustum::IGESSolid_ConeFrustum()
    : myHeight(0.0)
    , myLargerRadius(0.0)
    , mySmallerRadius(0.0)
    , myFaceCenter(0.0, 0.0, 0.0)
{}

void IGESSolid_ConeFrustum::Init(const Standard_Real theHeight,
                                 const Standard_Real theLargerRadius,
                                 const Standard_Real theSmallerRadius,
                                 const gp_XYZ&       theFaceCenter,
                                 const gp_XYZ&       theAxis)
{
  // No value is tested: heights, radii and their order are kept as received, so callers cannot
  // rely on the larger radius being the larger.
  myHeight        = theHeight;
  myLargerRadius  = theLargerRadius;
  mySmallerRadius = theSmallerRadius;
  myFaceCenter    = theFaceCenter;
  SetAxis(theAxis);
  InitTypeAndForm(156, 0);
}

gp_Pnt IGESSolid_ConeFrustum::TransformedFaceCenter() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myFaceCenter);
}
