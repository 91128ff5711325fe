/*
 * Stores the placement, sizes and optional reference of a shape, while the form number tells which
 * shape it is. Init and SetFormNumber may be called in either order, as Init keeps the form.
 */
#include <IGESGeom_Flash.hxx>

#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_Flash, IGESData_IGESEntity)

IGESGeom_Flash::IGESGeom_Flash()
    : myPoint(0.0, 0.0)
    , myDim1(0.0)
    , myDim2(0.0)
    , myRotation(0.0)
{}

void IGESGeom_Flash::Init(const gp_XY&                       thePoint,
                          const Standard_Real                theDim1,
                          const Standard_Real                theDim2,
                          const Standard_Real                theRotation,
                          const Handle(IGESData_IGESEntity)& theReference)
{
  myPoint     = thePoint;
  myDim1      = theDim1;
  myDim2      = theDim2;
  myRotation  = theRotation;
  myReference = theReference;
  InitTypeAndForm(125, FormNumber());
}

void IGESGeom_Flash::SetFormNumber(const Standard_Integer theForm)
{
  // The test precedes the change, so a refused form leaves the entity as it was.
  if (theForm < 0 || theForm > 4)
    throw Standard_OutOfRange("IGESGeom_Flash : SetFormNumber");
  InitTypeAndForm(125, theForm);
}

gp_Pnt IGESGeom_Flash::TransformedReferencePoint() const
{
  // The stored point is planar; its height 0 is supplied here.
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPlanePoint(*this, myPoint, 0.0));
}
