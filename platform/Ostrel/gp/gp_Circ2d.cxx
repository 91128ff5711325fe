/*
 * Moves the circle through its frame; only scaling and general transformations also change the
 * radius.
 */
#include <gp_Circ2d.hxx>

void gp_Circ2d::Mirror(const gp_Pnt2d& theP) { pos.Mirror(theP); }

void gp_Circ2d::Mirror(const gp_Ax2d& theA) { pos.Mirror(theA); }

void gp_Circ2d::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) { pos.Rotate(theP, theAngle); }

void gp_Circ2d::Scale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  radius *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Circ2d::Transform(const gp_Trsf2d& theT)
{
  // The absolute value keeps the radius non-negative under a negative factor.
  radius *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
