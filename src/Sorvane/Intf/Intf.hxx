// Two helpers of the interference algorithms on triangles: the plane of a
// triangle and the point-in-triangle test.
#ifndef Intf_HeaderFile
#define Intf_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

class Intf
{
public:
  DEFINE_STANDARD_ALLOC

  // The unit normal of the triangle (the normalised sum of the cross
  // products of its consecutive edge vectors) and its polar distance
  // theNormal . theP1.  A degenerate triangle (null sum) raises
  // Standard_ConstructionError.
  Standard_EXPORT static void PlaneEquation(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                            gp_XYZ& theNormal, Standard_Real& thePolarDistance);

  // Whether theP lies in the triangle: the cross products of each edge with
  // the vector to theP point the same way (a point on an edge or a vertex is
  // contained).
  Standard_EXPORT static Standard_Boolean Contain(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                                  const gp_Pnt& theP);

  // The un-normalised sum (P2 - P1) x (P3 - P2) + (P3 - P2) x (P1 - P3) +
  // (P1 - P3) x (P2 - P1), shared with the polyhedra.
  static gp_XYZ NormalSum(const gp_XYZ& theP1, const gp_XYZ& theP2, const gp_XYZ& theP3) noexcept
  {
    const gp_XYZ a = theP2 - theP1;
    const gp_XYZ b = theP3 - theP2;
    const gp_XYZ c = theP1 - theP3;
    return a.Crossed(b) + b.Crossed(c) + c.Crossed(a);
  }

  // The containment test on coordinates, shared with the polyhedra.
  static Standard_Boolean Contain(const gp_XYZ& theP1, const gp_XYZ& theP2, const gp_XYZ& theP3,
                                  const gp_XYZ& theP) noexcept
  {
    const gp_XYZ c1 = (theP2 - theP1).Crossed(theP - theP1);
    const gp_XYZ c2 = (theP3 - theP2).Crossed(theP - theP2);
    const gp_XYZ c3 = (theP1 - theP3).Crossed(theP - theP3);
    return c1.Dot(c2) >= 0.0 && c2.Dot(c3) >= 0.0 && c3.Dot(c1) >= 0.0;
  }
};

#endif
