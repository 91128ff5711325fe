/*
 * Fills a torus entity in one Init call, which takes the radii unchecked, so zero or negative
 * values are kept; the entity's transformation is applied when the centre is queried, never to the
 * stored one.
 */
#include <IGESSolid_Torus.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Torus, IGESData_IGESEntity)

IGESSolid_Torus::IGESSolid_Torus()
    : myR1(0.0)
    , myR2(0.0)
    , myPoint(0.0, 0.0, 0.0)
{}

void IGESSolid_Torus::Init(const Standard_Real theR1,
                           const Standard_Real theR2,
                           const gp_XYZ&       thePoint,
                           const gp_XYZ&       theAxis)
{
  myR1    = theR1;
  myR2    = theR2;
  myPoint = thePoint;
  SetAxis(theAxis);
  InitTypeAndForm(160, 0);
}

gp_Pnt IGESSolid_Torus::TransformedAxisPoint() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myPoint);
}
