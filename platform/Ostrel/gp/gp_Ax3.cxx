/*
 * Re-orients, compares and moves frames that may be right-handed or left-handed. The direction
 * setters note the handedness first, project the wanted direction onto the plane normal to the
 * main direction, and choose the order of the last cross product so that the handedness survives.
 * Mirrors, rotations and scalings are expressed as a gp_Trsf and passed to Transform.
 */
#include <gp_Ax3.hxx>

void gp_Ax3::SetAxis(const gp_Ax1& theA1)
{
  SetDirection(theA1.Direction());
  axis.SetLocation(theA1.Location());
}

void gp_Ax3::SetDirection(const gp_Dir& theV)
{
  // Read the handedness before X, Y or the main direction is overwritten, since it depends on how
  // the three are related.
  const Standard_Boolean isDirect = Direct();
  const gp_XYZ&          aN       = theV.XYZ();
  gp_XYZ                 aX       = aN.Crossed(vxdir.XYZ()).Crossed(aN);
  if (aX.Modulus() <= gp::Resolution())
  {
    // The old X lies along the new Z: keep the old Y, which is normal to it.
    aX = isDirect ? vydir.XYZ().Crossed(aN) : aN.Crossed(vydir.XYZ());
  }
  aX.Normalize();
  vxdir = gp_Dir(aX);
  vydir = gp_Dir(isDirect ? aN.Crossed(aX) : aX.Crossed(aN));
  axis.SetDirection(theV);
}

void gp_Ax3::SetXDirection(const gp_Dir& theVx)
{
  const Standard_Boolean isDirect = Direct();
  const gp_XYZ&          aN       = axis.Direction().XYZ();
  gp_XYZ                 aX       = aN.Crossed(theVx.XYZ()).Crossed(aN);
  // A theVx parallel to the main direction leaves a null vector, and Normalize raises before the
  // frame is changed.
  aX.Normalize();
  vxdir = gp_Dir(aX);
  vydir = gp_Dir(isDirect ? aN.Crossed(aX) : aX.Crossed(aN));
}

void gp_Ax3::SetYDirection(const gp_Dir& theVy)
{
  const Standard_Boolean isDirect = Direct();
  const gp_XYZ&          aN       = axis.Direction().XYZ();
  gp_XYZ                 aY       = aN.Crossed(theVy.XYZ()).Crossed(aN);
  aY.Normalize();
  vydir = gp_Dir(aY);
  // X = Y ^ N for a right-handed frame; the swapped order gives the opposite X for a left-handed
  // one.
  vxdir = gp_Dir(isDirect ? aY.Crossed(aN) : aN.Crossed(aY));
}

Standard_Boolean gp_Ax3::IsCoplanar(const gp_Ax3& theOther, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  // Each location is measured against the other's plane. The linear tolerance comes before the
  // angular one here, the reverse of gp_Ax1::IsCoaxial, and swapped arguments would still compile.
  const gp_XYZ aV = theOther.Location().XYZ() - Location().XYZ();
  return Direction().IsParallel(theOther.Direction(), theAngularTolerance)
         && std::fabs(aV.Dot(Direction().XYZ())) <= theLinearTolerance
         && std::fabs(aV.Dot(theOther.Direction().XYZ())) <= theLinearTolerance;
}

Standard_Boolean gp_Ax3::IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  // Only the location's distance is measured; the rest of the line is held to the plane by the
  // angular test alone.
  const gp_XYZ aV = theA1.Location().XYZ() - Location().XYZ();
  return Direction().IsNormal(theA1.Direction(), theAngularTolerance)
         && std::fabs(aV.Dot(Direction().XYZ())) <= theLinearTolerance;
}

void gp_Ax3::Mirror(const gp_Pnt& theP)
{
  gp_Trsf aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void gp_Ax3::Mirror(const gp_Ax1& theA1)
{
  gp_Trsf aT;
  aT.SetMirror(theA1);
  Transform(aT);
}

void gp_Ax3::Mirror(const gp_Ax2& theA2)
{
  gp_Trsf aT;
  aT.SetMirror(theA2);
  Transform(aT);
}

void gp_Ax3::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}

void gp_Ax3::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  gp_Trsf aT;
  aT.SetScale(theP, theS);
  Transform(aT);
}
