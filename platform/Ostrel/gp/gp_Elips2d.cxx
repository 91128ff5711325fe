#include <gp_Elips2d.hxx>

namespace
{
// The absolute coefficients A, B, C, D, E, F of
// A x^2 + B y^2 + 2 C xy + 2 D x + 2 E y + F = 0 for the conic whose
// equation in the local coordinates (x', y') of theFrame is
// theA x'^2 + theB y'^2 + 2 theD x' + theF = 0.
void absoluteConic(const gp_Ax22d& theFrame, const Standard_Real theA, const Standard_Real theB,
                   const Standard_Real theD, const Standard_Real theF, Standard_Real& theCA, Standard_Real& theCB,
                   Standard_Real& theCC, Standard_Real& theCD, Standard_Real& theCE, Standard_Real& theCF)
{
  const gp_XY& aX  = theFrame.XDirection().XY();
  const gp_XY& aY  = theFrame.YDirection().XY();
  const gp_XY& anO = theFrame.Location().XY();
  // Q = theA X X^T + theB Y Y^T, L = theD X
  const Standard_Real aQ11 = theA * aX.X() * aX.X() + theB * aY.X() * aY.X();
  const Standard_Real aQ22 = theA * aX.Y() * aX.Y() + theB * aY.Y() * aY.Y();
  const Standard_Real aQ12 = theA * aX.X() * aX.Y() + theB * aY.X() * aY.Y();
  const gp_XY         aQO(aQ11 * anO.X() + aQ12 * anO.Y(), aQ12 * anO.X() + aQ22 * anO.Y());
  const gp_XY         aL = aX * theD;
  theCA                  = aQ11;
  theCB                  = aQ22;
  theCC                  = aQ12;
  theCD                  = aL.X() - aQO.X();
  theCE                  = aL.Y() - aQO.Y();
  theCF                  = anO.Dot(aQO) - 2.0 * aL.Dot(anO) + theF;
}
} // namespace

void gp_Elips2d::Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD,
                              Standard_Real& theE, Standard_Real& theF) const
{
  Standard_Real aA = 1.0, aB = 1.0, aF = 0.0; // a = b = 0: the centre alone
  if (minorRadius > 0.0)
  {
    aA = 1.0 / (majorRadius * majorRadius);
    aB = 1.0 / (minorRadius * minorRadius);
    aF = -1.0;
  }
  else if (majorRadius > 0.0)
    aA = 0.0; // the segment on the major axis: y'^2 = 0
  absoluteConic(pos, aA, aB, 0.0, aF, theA, theB, theC, theD, theE, theF);
}

void gp_Elips2d::Mirror(const gp_Pnt2d& theP) { pos.Mirror(theP); }

void gp_Elips2d::Mirror(const gp_Ax2d& theA) { pos.Mirror(theA); }

void gp_Elips2d::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) { pos.Rotate(theP, theAngle); }

void gp_Elips2d::Scale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  majorRadius *= std::fabs(theS);
  minorRadius *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Elips2d::Transform(const gp_Trsf2d& theT)
{
  majorRadius *= std::fabs(theT.ScaleFactor());
  minorRadius *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
