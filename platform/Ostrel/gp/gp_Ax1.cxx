/*
 * Tests whether two space axes share a line, and mirrors or rotates an axis by moving its location
 * and direction alike.
 */
#include <gp_Ax1.hxx>

#include <gp_Ax2.hxx>

Standard_Boolean gp_Ax1::IsCoaxial(const gp_Ax1& theOther, const Standard_Real theAngularTolerance,
                                   const Standard_Real theLinearTolerance) const
{
  if (!vdir.IsParallel(theOther.vdir, theAngularTolerance))
    return Standard_False;
  // The cross product with a unit direction gives the distance to its line: an offset (3, 4, 10)
  // against +Z gives 5. Both lines are tested because the directions may differ within the angular
  // tolerance.
  const gp_XYZ aV = theOther.loc.XYZ() - loc.XYZ();
  return aV.CrossMagnitude(vdir.XYZ()) <= theLinearTolerance
         && aV.CrossMagnitude(theOther.vdir.XYZ()) <= theLinearTolerance;
}

void gp_Ax1::Mirror(const gp_Ax1& theA1)
{
  loc.Mirror(theA1);
  vdir.Mirror(theA1);
}

void gp_Ax1::Mirror(const gp_Ax2& theA2)
{
  loc.Mirror(theA2);
  vdir.Mirror(theA2);
}

void gp_Ax1::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}
