/*
 * Fills the basic dimension property in one step, copying the count and the four corners and then
 * fixing the type and form.
 */
#include <IGESDimen_BasicDimension.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_BasicDimension, IGESData_IGESEntity)

IGESDimen_BasicDimension::IGESDimen_BasicDimension()
    : myLowerLeft(0.0, 0.0), myLowerRight(0.0, 0.0), myUpperRight(0.0, 0.0), myUpperLeft(0.0, 0.0)
{
}

void IGESDimen_BasicDimension::Init(const Standard_Integer theNbPropVal,
                                    const gp_XY&           theLowerLeft,
                                    const gp_XY&           theLowerRight,
                                    const gp_XY&           theUpperRight,
                                    const gp_XY&           theUpperLeft)
{
  myNbPropertyValues = theNbPropVal;
  // The corners run around the box from the lower left; nothing checks that they form a rectangle.
  myLowerLeft        = theLowerLeft;
  myLowerRight       = theLowerRight;
  myUpperRight       = theUpperRight;
  myUpperLeft        = theUpperLeft;
  InitTypeAndForm(406, 31);
}
