/*
 * Measures the distance between two lines by a parallel or a skew formula, and moves a line by
 * moving its axis.
 */
#include <gp_Lin.hxx>

#include <gp_Ax2.hxx>

#include <Precision.hxx>

Standard_Real gp_Lin::Distance(const gp_Lin& theOther) const
{
  if (pos.IsParallel(theOther.pos, Precision::Angular()))
    return Distance(theOther.Location());
  // Non-zero, as parallel lines have already returned. For the Z axis and a line along X through
  // (0, 2, 5), aCross is Y and the result 2.
  const gp_XYZ aCross = pos.Direction().XYZ().Crossed(theOther.Direction().XYZ());
  const gp_XYZ aShift = theOther.Location().XYZ() - pos.Location().XYZ();
  return std::fabs(aShift.Dot(aCross)) / aCross.Modulus();
}

void gp_Lin::Mirror(const gp_Pnt& theP) { pos.Mirror(theP); }

void gp_Lin::Mirror(const gp_Ax1& theA1) { pos.Mirror(theA1); }

void gp_Lin::Mirror(const gp_Ax2& theA2) { pos.Mirror(theA2); }

void gp_Lin::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle) { pos.Rotate(theA1, theAngle); }

void gp_Lin::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  pos.Scale(theP, theS);
}

void gp_Lin::Transform(const gp_Trsf& theT)
{
  pos.Transform(theT);
}
