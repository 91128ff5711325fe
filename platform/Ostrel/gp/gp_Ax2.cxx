/*
 * Builds and moves right-handed frames, keeping N, X and Y orthonormal. The constructors and
 * setters derive one direction in the plane normal to N and get the other by a cross product, so Y
 * = N ^ X holds after each of them. Mirrors, rotations and scalings are first turned into a
 * gp_Trsf and then all go through Transform, which alone decides how the main direction follows.
 */
#include <gp_Ax2.hxx>

namespace
{
// The unit vector of theV projected perpendicular to the unit theN;
// Standard_ConstructionError when theV is parallel to theN.
gp_XYZ projected(const gp_XYZ& theV, const gp_XYZ& theN)
{
  // For a unit N, (N ^ V) ^ N equals V - (V.N)N. With N = +Z and V = (0.6, 0, 0.8) it is (0.6, 0,
  // 0), normalised to +X.
  gp_XYZ aP = theN.Crossed(theV).Crossed(theN);
  aP.Normalize();
  return aP;
}

// The X direction chosen for a frame of main direction theN.
gp_XYZ chosenXDirection(const gp_XYZ& theN)
{
  const Standard_Real anA[3] = {std::fabs(theN.X()), std::fabs(theN.Y()), std::fabs(theN.Z())};
  Standard_Integer    aK     = 0;
  // The strict comparisons keep the lower index on ties, which makes the choice repeatable.
  if (anA[1] > anA[aK])
    aK = 1;
  if (anA[2] > anA[aK])
    aK = 2;
  gp_XYZ anE;
  // SetCoord counts from 1, hence the final + 1. For N = +Z, aK = 2 gives coordinate 2, so E = +Y
  // and E ^ N = +X. E is never the dominant axis of N, so the cross product cannot vanish.
  anE.SetCoord((aK + 2) % 3 + 1, 1.0);
  return anE.Crossed(theN).Normalized();
}
} // namespace

gp_Ax2::gp_Ax2(const gp_Pnt& theP, const gp_Dir& theN, const gp_Dir& theVx)
    : axis(theP, theN), vydir(gp_XYZ(0.0, 1.0, 0.0)), vxdir(gp_XYZ(1.0, 0.0, 0.0))
{
  // The axis is already set by the initialiser list, and SetXDirection reads N from it; the
  // initial X and Y are overwritten.
  SetXDirection(theVx);
}

gp_Ax2::gp_Ax2(const gp_Pnt& theP, const gp_Dir& theV)
    : axis(theP, theV), vydir(gp_XYZ(0.0, 1.0, 0.0)), vxdir(gp_XYZ(1.0, 0.0, 0.0))
{
  const gp_XYZ aX = chosenXDirection(theV.XYZ());
  vxdir           = gp_Dir(aX);
  vydir           = gp_Dir(theV.XYZ().Crossed(aX));
}

void gp_Ax2::SetAxis(const gp_Ax1& theA1)
{
  SetDirection(theA1.Direction());
  axis.SetLocation(theA1.Location());
}

void gp_Ax2::SetDirection(const gp_Dir& theV)
{
  const gp_XYZ& aN = theV.XYZ();
  gp_XYZ        aX = aN.Crossed(vxdir.XYZ()).Crossed(aN);
  // From the absolute frame with a new N = +X, the projected X is null, so X becomes Y ^ N = -Z
  // and Y comes out as +Y again.
  if (aX.Modulus() <= gp::Resolution())
    aX = vydir.XYZ().Crossed(aN); // the old X lies along the new N: keep the old Y
  aX.Normalize();
  vxdir = gp_Dir(aX);
  vydir = gp_Dir(aN.Crossed(aX));
  axis.SetDirection(theV);
}

void gp_Ax2::SetXDirection(const gp_Dir& theVx)
{
  const gp_XYZ& aN = axis.Direction().XYZ();
  // A parallel theVx raises here, before either direction is changed.
  const gp_XYZ  aX = projected(theVx.XYZ(), aN);
  vxdir            = gp_Dir(aX);
  vydir            = gp_Dir(aN.Crossed(aX));
}

void gp_Ax2::SetYDirection(const gp_Dir& theVy)
{
  const gp_XYZ& aN = axis.Direction().XYZ();
  const gp_XYZ  aY = projected(theVy.XYZ(), aN);
  vydir            = gp_Dir(aY);
  // With Y fixed, X = Y ^ N is the order that keeps the frame right-handed.
  vxdir            = gp_Dir(aY.Crossed(aN));
}

Standard_Boolean gp_Ax2::IsCoplanar(const gp_Ax2& theOther, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  // The dot product with a unit normal is the signed distance to the plane. Both normals are used,
  // as they may differ within the angular tolerance.
  const gp_XYZ aV = theOther.Location().XYZ() - Location().XYZ();
  return Direction().IsParallel(theOther.Direction(), theAngularTolerance)
         && std::fabs(aV.Dot(Direction().XYZ())) <= theLinearTolerance
         && std::fabs(aV.Dot(theOther.Direction().XYZ())) <= theLinearTolerance;
}

Standard_Boolean gp_Ax2::IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                    const Standard_Real theAngularTolerance) const
{
  const gp_XYZ aV = theA1.Location().XYZ() - Location().XYZ();
  return Direction().IsNormal(theA1.Direction(), theAngularTolerance)
         && std::fabs(aV.Dot(Direction().XYZ())) <= theLinearTolerance;
}

void gp_Ax2::Mirror(const gp_Pnt& theP)
{
  gp_Trsf aT;
  aT.SetMirror(theP);
  Transform(aT);
}

void gp_Ax2::Mirror(const gp_Ax1& theA1)
{
  gp_Trsf aT;
  aT.SetMirror(theA1);
  Transform(aT);
}

void gp_Ax2::Mirror(const gp_Ax2& theA2)
{
  // The transformation is complete before the frame changes, so theA2 may be this frame itself.
  gp_Trsf aT;
  aT.SetMirror(theA2);
  Transform(aT);
}

void gp_Ax2::Rotate(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  gp_Trsf aT;
  aT.SetRotation(theA1, theAngle);
  Transform(aT);
}

void gp_Ax2::Scale(const gp_Pnt& theP, const Standard_Real theS)
{
  gp_Trsf aT;
  aT.SetScale(theP, theS);
  Transform(aT);
}

void gp_Ax2::Transform(const gp_Trsf& theT)
{
  gp_Pnt anO = axis.Location();
  anO.Transform(theT);
  vxdir.Transform(theT);
  vydir.Transform(theT);
  gp_Dir aN = axis.Direction();
  aN.Transform(theT);
  // When theT reverses orientation, the moved N is opposite to X ^ Y. A mirror about a point turns
  // X, Y and N round; reversing N again restores N = X ^ Y.
  if (theT.IsNegative())
    aN.Reverse();
  axis = gp_Ax1(anO, aN);
}
