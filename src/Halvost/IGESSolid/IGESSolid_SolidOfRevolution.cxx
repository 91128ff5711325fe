/*
 * Stores the curve, the fraction of a turn and the axis point, while the axis direction is kept by
 * the IGESSolid_Axis base through SetAxis.
 */
#include <IGESSolid_SolidOfRevolution.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SolidOfRevolution, IGESData_IGESEntity)

IGESSolid_SolidOfRevolution::IGESSolid_SolidOfRevolution()
    : myFraction(0.0)
    , myAxisPoint(0.0, 0.0, 0.0)
{}

void IGESSolid_SolidOfRevolution::Init(const Handle(IGESData_IGESEntity)& theCurve,
                                       const Standard_Real                theFraction,
                                       const gp_XYZ&                      theAxisPoint,
                                       const gp_XYZ&                      theAxis)
{
  myCurve     = theCurve;
  myFraction  = theFraction;
  myAxisPoint = theAxisPoint;
  SetAxis(theAxis);
  // Passing the current form back lets SetClosedToAxis be called before or after Init; a constant
  // 0 here would lose the form 1 of a curve closed in itself.
  InitTypeAndForm(162, FormNumber());
}

void IGESSolid_SolidOfRevolution::SetClosedToAxis(const Standard_Boolean theFlag)
{
  InitTypeAndForm(162, theFlag ? 0 : 1);
}

gp_Pnt IGESSolid_SolidOfRevolution::TransformedAxisPoint() const
{
  return IGESSolid_Directions::TransformedPoint(*this, myAxisPoint);
}
