/*
 * Builds a plane line from its equation, measures line-to-line distance and forwards moves to the
 * axis.
 */
#include <gp_Lin2d.hxx>

#include <Precision.hxx>

gp_Lin2d::gp_Lin2d(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC)
{
  // For 3x + 4y - 10 = 0 the norm is 5, the location (1.2, 1.6) and the direction (-0.8, 0.6).
  const gp_XY         aN(theA, theB);
  const Standard_Real aNorm = aN.Modulus();
  const gp_Dir2d      aU(aN); // raises for a null (A, B)
  pos = gp_Ax2d(gp_Pnt2d(aU.XY() * (-theC / aNorm)), gp_Dir2d(-aU.Y(), aU.X()));
}

Standard_Real gp_Lin2d::Distance(const gp_Lin2d& theOther) const
{
  // Lines of one plane that are not parallel meet, hence 0.
  if (!pos.IsParallel(theOther.pos, Precision::Angular()))
    return 0.0;
  return Distance(theOther.Location());
}

void gp_Lin2d::Mirror(const gp_Pnt2d& theP) { pos.Mirror(theP); }

void gp_Lin2d::Mirror(const gp_Ax2d& theA) { pos.Mirror(theA); }

void gp_Lin2d::Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) { pos.Rotate(theP, theAngle); }

void gp_Lin2d::Scale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  pos.Scale(theP, theS);
}

void gp_Lin2d::Transform(const gp_Trsf2d& theT)
{
  pos.Transform(theT);
}
