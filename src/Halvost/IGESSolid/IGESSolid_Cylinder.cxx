/*
 * Fills a cylinder entity and answers its face centre moved by the entity's transformation. Init
 * hands the axis to the shared axis base, and the move is worked out on each call, so the stored
 * centre stays as given.
 */
#include <IGESSolid_Cylinder.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_Cylinder, IGESData_IGESEntity)

IGESSolid_Cylinder::IGESSolid_Cylinder()
    : myHeight(0.0)
    , myRadius(0.0)
    , myFaceCenter(0.0, 0.0, 0.0)
{}

void IGESSolid_Cylinder::Init(const Standard_Real theHeight,
                              const Standard_Real theRadius,
                              const gp_XYZ&       theFaceCenter,
                              const gp_XYZ&       theAxis)
{
  myHeight     = theHeight;
  myRadius     = theRadius;
  myFaceCenter = theFaceCenter;
  SetAxis(theAxis);
  InitTypeAndForm(154, 0);
}

gp_Pnt IGESSolid_Cylinder::TransformedFaceCenter() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myFaceCenter);
}
