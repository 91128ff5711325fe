/*
 * Builds a parabola from directrix and focus, and keeps the focal length in step when its frame is
 * scaled.
 */
#include <gp_Parab.hxx>

gp_Parab::gp_Parab(const gp_Ax1& theDirectrix, const gp_Pnt& theFocus)
{
  const gp_XYZ& anO  = theDirectrix.Location().XYZ();
  const gp_XYZ& aD   = theDirectrix.Direction().XYZ();
  // Projects the focus on the directrix. With the Y axis and focus (2, 0, 0), the foot is the
  // origin, F is 1 and the apex (1, 0, 0).
  const gp_XYZ  aFoot = anO + aD * aD.Dot(theFocus.XYZ() - anO);
  const gp_XYZ  aV    = theFocus.XYZ() - aFoot;
  const gp_Dir  aX(aV); // raises for a focus on the directrix
  focalLength = 0.5 * aV.Modulus();
  pos         = gp_Ax2(gp_Pnt(aFoot + aV * 0.5), gp_Dir(aX.XYZ().Crossed(aD)), aX);
}

void gp_Parab::Mirror(const gp_Pnt& theP) { pos.Mirror(theP); }

void gp_Parab::Mirror(const gp_Ax1& theA1) { pos.Mirror(theA1); }

void gp_Parab::Mirror(const gp_Ax2& theA2) { pos.Mirror(theA2); }

void gp_Parab::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle) { pos.Rotate(theA1, theAngle); }

void gp_Parab::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  // The magnitude keeps the focal length non-negative under a negative factor.
  focalLength *= std::fabs(theS);
  pos.Scale(theP, theS);
}

void gp_Parab::Transform(const gp_Trsf& theT)
{
  focalLength *= std::fabs(theT.ScaleFactor());
  pos.Transform(theT);
}
