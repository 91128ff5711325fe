/*
 * Mirrors and rotates unit directions; the locations of the axes play no part.
 */
#include <gp_Dir.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

void gp_Dir::Mirror(const gp_Ax1& theA1) { Mirror(theA1.Direction()); }

void gp_Dir::Mirror(const gp_Ax2& theA2)
{
  const gp_XYZ& aN = theA2.Direction().XYZ();
  // Subtracts twice the normal component: for normal Z, (0.6, 0, 0.8) becomes (0.6, 0, -0.8).
  setUnit(coord.Subtracted(aN.Multiplied(2.0 * aN.Dot(coord))));
}

void gp_Dir::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Mat aR;
  aR.SetRotation(theA1.Direction().XYZ(), theAngle);
  setUnit(aR.Multiplied(coord));
}
