/*
 * Computes a triangle's plane and passes the point form of the containment test to the coordinate
 * one.
 */
#include <Intf.hxx>

void Intf::PlaneEquation(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3, gp_XYZ& theNormal,
                         Standard_Real& thePolarDistance)
{
  gp_XYZ aNormal = NormalSum(theP1.XYZ(), theP2.XYZ(), theP3.XYZ());
  aNormal.Normalize();
  // Written only after Normalize, which raises on a null vector, so a degenerate triangle leaves
  // both outputs unchanged.
  theNormal        = aNormal;
  thePolarDistance = aNormal.Dot(theP1.XYZ());
}

Standard_Boolean Intf::Contain(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP)
{
  return Contain(theP1.XYZ(), theP2.XYZ(), theP3.XYZ(), theP.XYZ());
}
