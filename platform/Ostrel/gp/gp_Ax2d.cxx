/*
 * Tests whether two plane axes share a line, and mirrors an axis about another.
 */
#include <gp_Ax2d.hxx>

Standard_Boolean gp_Ax2d::IsCoaxial(const gp_Ax2d& theOther, const Standard_Real theAngularTolerance,
                                    const Standard_Real theLinearTolerance) const
{
  if (!vdir.IsParallel(theOther.vdir, theAngularTolerance))
    return Standard_False;
  const gp_XY aV = theOther.loc.XY() - loc.XY();
  // The cross product with a unit direction is the signed distance to its line.
  return std::fabs(aV.Crossed(vdir.XY())) <= theLinearTolerance
         && std::fabs(aV.Crossed(theOther.vdir.XY())) <= theLinearTolerance;
}

void gp_Ax2d::Mirror(const gp_Ax2d& theA)
{
  // The copy keeps the mirror axis unchanged when theA is this axis.
  const gp_Ax2d anAxis(theA);
  loc.Mirror(anAxis);
  vdir.Mirror(anAxis);
}
