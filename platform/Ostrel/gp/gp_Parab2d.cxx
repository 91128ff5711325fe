#include <gp_Parab2d.hxx>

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

namespace
{
// The frame and focal length of the parabola of directrix theD and focus
// theFocus.
gp_Ax22d directrixFrame(const gp_Ax2d& theD, const gp_Pnt2d& theFocus, const Standard_Boolean theIsSense,
                        Standard_Real& theFocal)
{
  const gp_XY& anO   = theD.Location().XY();
  const gp_XY& aDir  = theD.Direction().XY();
  const gp_XY  aFoot = anO + aDir * aDir.Dot(theFocus.XY() - anO);
  const gp_XY  aV    = theFocus.XY() - aFoot;
  const gp_Dir2d aX(aV); // raises for a focus on the directrix
  theFocal = 0.5 * aV.Modulus();
  return gp_Ax22d(gp_Pnt2d(aFoot + aV * 0.5), aX, theIsSense);
}
} // namespace

gp_Parab2d::gp_Parab2d(const gp_Ax2d& theDirectrix, const gp_Pnt2d& theFocus, const Standard_Boolean theIsSense)
    : focalLength(0.0)
{
  pos = directrixFrame(theDirectrix, theFocus, theIsSense, focalLength);
}

gp_Parab2d::gp_Parab2d(const gp_Ax22d& theDirectrix, const gp_Pnt2d& theFocus) : focalLength(0.0)
{
  pos = directrixFrame(theDirectrix.XAxis(), theFocus, theDirectrix.IsDirect(), focalLength);
}

void gp_Parab2d::Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD,
                              Standard_Real& theE, Standard_Real& theF) const
{
  absoluteConic(pos, 0.0, 1.0, -2.0 * focalLength, 0.0, theA, theB, theC, theD, theE, theF);
}

void gp_Parab2d::Mirror(const gp_Pnt2d& theP) { pos.Mirror(theP); }

void gp_Parab2d::Mirror(const gp_Ax2d& theA) { pos.Mirror(theA); }

void gp_Parab2d::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) { pos.Rotate(theP, theAngle); }

void gp_Parab2d::Scale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  focalLength *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Parab2d::Transform(const gp_Trsf2d& theT)
{
  focalLength *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
