/*
 * Fills an ellipsoid entity and answers its centre moved by the entity's transformation. Size and
 * centre are kept here, the two axes go to the shared local frame, and Init checks none of the
 * values.
 */
#include <IGESSolid_Ellipsoid.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Ellipsoid, IGESData_IGESEntity)

IGESSolid_Ellipsoid::IGESSolid_Ellipsoid()
    : mySize(0.0, 0.0, 0.0)
    , myCenter(0.0, 0.0, 0.0)
{}

void IGESSolid_Ellipsoid::Init(const gp_XYZ& theSize,
                               const gp_XYZ& theCenter,
                               const gp_XYZ& theXAxis,
                               const gp_XYZ& theZAxis)
{
  mySize   = theSize;
  myCenter = theCenter;
  SetFrame(theXAxis, theZAxis);
  InitTypeAndForm(168, 0);
}

gp_Pnt IGESSolid_Ellipsoid::TransformedCenter() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myCenter);
}
