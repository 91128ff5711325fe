/*
 * Holds the wedge's sizes and corner itself and leaves the axes to the IGESSolid_LocalFrame base,
 * which Init fills through SetFrame.
 */
#include <IGESSolid_RightAngularWedge.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_RightAngularWedge, IGESData_IGESEntity)

IGESSolid_RightAngularWedge::IGESSolid_RightAngularWedge()
    : mySize(0.0, 0.0, 0.0)
    , myXSmallLength(0.0)
    , myCorner(0.0, 0.0, 0.0)
{}

void IGESSolid_RightAngularWedge::Init(const gp_XYZ&       theSize,
                                       const Standard_Real theXSmallLength,
                                       const gp_XYZ&       theCorner,
                                       const gp_XYZ&       theXAxis,
                                       const gp_XYZ&       theZAxis)
{
  mySize         = theSize;
  myXSmallLength = theXSmallLength;
  myCorner       = theCorner;
  SetFrame(theXAxis, theZAxis);
  InitTypeAndForm(152, 0);
}

gp_Pnt IGESSolid_RightAngularWedge::TransformedCorner() const
{
  // Computed at each call from the stored corner, which stays untransformed, so nothing has to be
  // refreshed when the entity's transformation changes.
  return IGESSolid_Directions::TransformedPoint(*this, myCorner);
}
