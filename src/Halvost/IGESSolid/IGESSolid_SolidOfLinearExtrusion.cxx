/*
 * Keeps the curve, length and raw direction of an extrusion and builds a unit direction only on
 * request, so a null vector can be stored and fails only when a gp_Dir is asked for.
 */
#include <IGESSolid_SolidOfLinearExtrusion.hxx>

#include <IGESSolid_Directions.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SolidOfLinearExtrusion, IGESData_IGESEntity)

IGESSolid_SolidOfLinearExtrusion::IGESSolid_SolidOfLinearExtrusion()
    : myLength(0.0)
    , myDirection(0.0, 0.0, 0.0)
{}

void IGESSolid_SolidOfLinearExtrusion::Init(const Handle(IGESData_IGESEntity)& theCurve,
                                            const Standard_Real                theLength,
                                            const gp_XYZ&                      theDirection)
{
  myCurve     = theCurve;
  myLength    = theLength;
  myDirection = theDirection;
  InitTypeAndForm(164, 0);
}

gp_Dir IGESSolid_SolidOfLinearExtrusion::ExtrusionDirection() const
{
  // gp_Dir normalises: a stored (0, 0, 2) gives (0, 0, 1), and the 2 has no effect on
  // ExtrusionLength().
  return gp_Dir(myDirection);
}

gp_Dir IGESSolid_SolidOfLinearExtrusion::TransformedExtrusionDirection() const
{
  return IGESSolid_Directions::TransformedDir(*this, myDirection);
}
