/*
 * Builds and combines similarities of the plane on the same shared core as those of space. Line
 * symmetries, rotations and changes of frame are computed here, while the other operations are
 * forwarded. A frame is given by one direction, its second axis being that direction turned by +90
 * degrees, so frames cannot differ in handedness.
 */
#include <gp_Trsf2d.hxx>

#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_TrsfCore.hxx>
#include <gp_Vec2d.hxx>

namespace
{
using Core = gp_TrsfCore<gp_Trsf2d, 2>;

// The rotation taking (1, 0) to theD: its columns are theD and theD turned
// by +90 degrees.
gp_Mat2d frameMatrix(const gp_Dir2d& theD)
{
  return gp_Mat2d(theD.X(), -theD.Y(), theD.Y(), theD.X());
}
} // namespace

void gp_Trsf2d::SetMirror(const gp_Pnt2d& theP)
{
  Core::SetMirror(*this, theP.XY());
}

void gp_Trsf2d::SetMirror(const gp_Ax2d& theA)
{
  const Standard_Real aC = theA.Direction().X();
  const Standard_Real aS = theA.Direction().Y();
  const gp_XY&        anO = theA.Location().XY();
  shape                   = gp_Ax1Mirror;
  scale                   = -1.0;
  // The reflection R = 2 D D^T - I; M = -R.
  const gp_Mat2d aR(2.0 * aC * aC - 1.0, 2.0 * aC * aS, 2.0 * aC * aS, 2.0 * aS * aS - 1.0);
  // Negating a 2 x 2 matrix leaves its determinant unchanged, so M still has determinant -1 and
  // orientation cannot be read from the sign of the scale. For the X axis R = diag(1, -1) and M =
  // diag(-1, 1).
  matrix = aR.Multiplied(-1.0);
  // This uses R, not M, because R is the whole linear part s * M; points of the line then stay
  // fixed.
  loc    = anO - aR.Multiplied(anO);
}

void gp_Trsf2d::SetRotation(const gp_Pnt2d& theP, const Standard_Real theAngle)
{
  const gp_XY& anO = theP.XY();
  shape            = gp_Rotation;
  scale            = 1.0;
  matrix.SetRotation(theAngle);
  loc = anO - matrix.Multiplied(anO);
}

void gp_Trsf2d::SetScale(const gp_Pnt2d& theP, const Standard_Real theS)
{
  Core::SetScale(*this, theP.XY(), theS);
}

void gp_Trsf2d::SetTransformation(const gp_Ax2d& theFrom, const gp_Ax2d& theTo)
{
  // q = T^T (Of + F p - Ot)
  const gp_Mat2d aTT = frameMatrix(theTo.Direction()).Transposed();
  scale              = 1.0;
  matrix             = aTT.Multiplied(frameMatrix(theFrom.Direction()));
  loc                = aTT.Multiplied(theFrom.Location().XY() - theTo.Location().XY());
  Core::SettleForm(*this);
}

void gp_Trsf2d::SetTransformation(const gp_Ax2d& theTo)
{
  scale  = 1.0;
  matrix = frameMatrix(theTo.Direction()).Transposed();
  // The matrix is already transposed here, so this is minus the origin of To expressed in To's own
  // axes, which sends that origin to (0, 0).
  loc    = matrix.Multiplied(theTo.Location().XY()).Reversed();
  Core::SettleForm(*this);
}

void gp_Trsf2d::SetTranslation(const gp_Vec2d& theV)
{
  Core::SetTranslation(*this, theV.XY());
}

void gp_Trsf2d::SetTranslation(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  SetTranslation(gp_Vec2d(theP1, theP2));
}

void gp_Trsf2d::SetTranslationPart(const gp_Vec2d& theV)
{
  Core::SetTranslationPart(*this, theV.XY());
}

void gp_Trsf2d::SetScaleFactor(const Standard_Real theS)
{
  Core::SetScaleFactor(*this, theS);
}

Standard_Real gp_Trsf2d::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  return Core::Value(*this, theRow, theCol);
}

void gp_Trsf2d::Invert()
{
  Core::Invert(*this);
}

void gp_Trsf2d::Multiply(const gp_Trsf2d& theT)
{
  Core::Multiply(*this, theT);
}

void gp_Trsf2d::PreMultiply(const gp_Trsf2d& theT)
{
  Core::PreMultiply(*this, theT);
}
