/*
 * Builds a plane from equation coefficients, measures its distance to lines and planes, and moves
 * it by handing each transformation to its frame.
 */
#include <gp_Pln.hxx>

#include <Precision.hxx>

gp_Pln::gp_Pln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC, const Standard_Real theD)
{
  const gp_XYZ        aV(theA, theB, theC);
  const Standard_Real aNorm = aV.Modulus();
  const gp_Dir        aN(aV); // raises for a null (A, B, C)
  // The foot of the perpendicular from the origin. For (0, 0, 2, -6) the norm is 2 and aN is (0,
  // 0, 1), giving the location (0, 0, 3).
  pos = gp_Ax3(gp_Pnt(aN.XYZ() * (-theD / aNorm)), aN);
}

Standard_Real gp_Pln::Distance(const gp_Lin& theL) const
{
  // A line that is not parallel meets the plane.
  if (!pos.Direction().IsNormal(theL.Direction(), Precision::Angular()))
    return 0.0;
  return Distance(theL.Location());
}

Standard_Real gp_Pln::Distance(const gp_Pln& theOther) const
{
  if (!pos.Direction().IsParallel(theOther.pos.Direction(), Precision::Angular()))
    return 0.0;
  return Distance(theOther.Location());
}

void gp_Pln::Mirror(const gp_Pnt& theP) { pos.Mirror(theP); }

void gp_Pln::Mirror(const gp_Ax1& theA1) { pos.Mirror(theA1); }

void gp_Pln::Mirror(const gp_Ax2& theA2) { pos.Mirror(theA2); }

void gp_Pln::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle) { pos.Rotate(theA1, theAngle); }

void gp_Pln::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  pos.Scale(theP, theS);
}

void gp_Pln::Transform(const gp_Trsf& theT)
{
  pos.Transform(theT);
}
