/*
 * Supplies a Closed that answers false and an empty destructor.
 */
#include <Intf_Polygon2d.hxx>

Standard_Boolean Intf_Polygon2d::Closed() const
{
  return Standard_False;
}

Intf_Polygon2d::~Intf_Polygon2d() {}
