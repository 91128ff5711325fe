#include <gp_Cone.hxx>

namespace
{
// The absolute coefficients of the quadric w^T A w + 2 theB . w + theC = 0,
// w = P - theO, in the order Qxx, Qyy, Qzz, Qxy, Qxz, Qyz, Qx, Qy, Qz, Q1 of
// Qxx x^2 + Qyy y^2 + Qzz z^2 + 2 Qxy xy + 2 Qxz xz + 2 Qyz yz
//   + 2 Qx x + 2 Qy y + 2 Qz z + Q1 = 0.
void absoluteQuadric(const gp_Mat& theA, const gp_XYZ& theB, const Standard_Real theC, const gp_XYZ& theO,
                     Standard_Real& theQxx, Standard_Real& theQyy, Standard_Real& theQzz, Standard_Real& theQxy,
                     Standard_Real& theQxz, Standard_Real& theQyz, Standard_Real& theQx, Standard_Real& theQy,
                     Standard_Real& theQz, Standard_Real& theQ1)
{
  const gp_XYZ anAO = theA.Multiplied(theO);
  theQxx            = theA.Value(1, 1);
  theQyy            = theA.Value(2, 2);
  theQzz            = theA.Value(3, 3);
  theQxy            = theA.Value(1, 2);
  theQxz            = theA.Value(1, 3);
  theQyz            = theA.Value(2, 3);
  theQx             = theB.X() - anAO.X();
  theQy             = theB.Y() - anAO.Y();
  theQz             = theB.Z() - anAO.Z();
  theQ1             = theO.Dot(anAO) - 2.0 * theB.Dot(theO) + theC;
}

// I - theK Z Z^T.
gp_Mat axialForm(const gp_XYZ& theZ, const Standard_Real theK)
{
  gp_Mat aZZ;
  aZZ.SetDot(theZ);
  gp_Mat anA;
  anA.SetIdentity();
  return anA - aZZ * theK;
}
} // namespace

void gp_Cone::Coefficients(Standard_Real& theA1, Standard_Real& theA2, Standard_Real& theA3, Standard_Real& theB1,
                           Standard_Real& theB2, Standard_Real& theB3, Standard_Real& theC1, Standard_Real& theC2,
                           Standard_Real& theC3, Standard_Real& theD) const
{
  // x'^2 + y'^2 - (R + t z')^2 = w^T (I - (1 + t^2) Z Z^T) w - 2 R t Z . w - R^2
  const Standard_Real aT = std::tan(semiAngle);
  const gp_XYZ&       aZ = pos.Direction().XYZ();
  absoluteQuadric(axialForm(aZ, 1.0 + aT * aT), aZ * (-radius * aT), -radius * radius, pos.Location().XYZ(),
                  theA1, theA2, theA3, theB1, theB2, theB3, theC1, theC2, theC3, theD);
}

void gp_Cone::Mirror(const gp_Pnt& theP) { pos.Mirror(theP); }

void gp_Cone::Mirror(const gp_Ax1& theA1) { pos.Mirror(theA1); }

void gp_Cone::Mirror(const gp_Ax2& theA2) { pos.Mirror(theA2); }

void gp_Cone::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle) { pos.Rotate(theA1, theAngle); }

void gp_Cone::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  radius *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Cone::Transform(const gp_Trsf& theT)
{
  radius *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
