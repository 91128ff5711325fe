/*
 * Measures a point's distance from the circle and moves the circle through its frame, rescaling
 * the radius where needed.
 */
#include <gp_Circ.hxx>

Standard_Real gp_Circ::SquareDistance(const gp_Pnt& theP) const
{
  const gp_XYZ        aV      = theP.XYZ() - pos.Location().XYZ();
  const Standard_Real aHeight = aV.Dot(pos.Direction().XYZ());
  // Negative inside the radius, but squared below: radius 5, height 3 and 9 from the axis give 9 +
  // 16 = 25.
  const Standard_Real aRadial = (aV - pos.Direction().XYZ() * aHeight).Modulus() - radius;
  return aHeight * aHeight + aRadial * aRadial;
}

void gp_Circ::Mirror(const gp_Pnt& theP) { pos.Mirror(theP); }

void gp_Circ::Mirror(const gp_Ax1& theA1) { pos.Mirror(theA1); }

void gp_Circ::Mirror(const gp_Ax2& theA2) { pos.Mirror(theA2); }

void gp_Circ::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle) { pos.Rotate(theA1, theAngle); }

void gp_Circ::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  // A negative theS must not make the radius negative.
  radius *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Circ::Transform(const gp_Trsf& theT)
{
  radius *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
