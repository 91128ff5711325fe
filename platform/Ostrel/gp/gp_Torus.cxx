/*
 * Moves a torus by transforming its frame, and multiplies both radii when the transformation
 * changes lengths.
 */
#include <gp_Torus.hxx>

void gp_Torus::Mirror(const gp_Pnt& theP) { pos.Mirror(theP); }

void gp_Torus::Mirror(const gp_Ax1& theA1) { pos.Mirror(theA1); }

void gp_Torus::Mirror(const gp_Ax2& theA2) { pos.Mirror(theA2); }

void gp_Torus::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle) { pos.Rotate(theA1, theAngle); }

void gp_Torus::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  // The absolute value keeps the radii from turning negative: a factor of -2 doubles them.
  majorRadius *= std::fabs(theS);
  minorRadius *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Torus::Transform(const gp_Trsf& theT)
{
  majorRadius *= std::fabs(theT.ScaleFactor());
  minorRadius *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
