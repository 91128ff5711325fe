#include <gp_Trsf2d.hxx>

#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

namespace
{
// A function rather than a constant: transformations may be built while
// the library is being loaded.
gp_Mat2d identity() { return gp_Mat2d(1.0, 0.0, 0.0, 1.0); }

Standard_Boolean isExactIdentity(const gp_Mat2d& theM)
{
  return theM.Value(1, 1) == 1.0 && theM.Value(1, 2) == 0.0 && theM.Value(2, 1) == 0.0 && theM.Value(2, 2) == 1.0;
}

Standard_Boolean hasIdentityMatrix(const gp_TrsfForm theForm)
{
  return theForm == gp_Identity || theForm == gp_Translation || theForm == gp_Scale || theForm == gp_PntMirror;
}

gp_TrsfForm formWithIdentityMatrix(const Standard_Real theScale, const gp_XY& theLoc)
{
  if (theScale == 1.0)
    return (theLoc.X() == 0.0 && theLoc.Y() == 0.0) ? gp_Identity : gp_Translation;
  return theScale == -1.0 ? gp_PntMirror : gp_Scale;
}

void checkScale(const Standard_Real theS)
{
  if (std::fabs(theS) <= gp::Resolution())
    Standard_ConstructionError::Raise("");
}

// The rotation taking (1, 0) to theD: its columns are theD and theD turned
// by +90 degrees.
gp_Mat2d frameMatrix(const gp_Dir2d& theD)
{
  return gp_Mat2d(theD.X(), -theD.Y(), theD.Y(), theD.X());
}
} // namespace

void gp_Trsf2d::settleForm() noexcept
{
  shape = isExactIdentity(matrix) ? formWithIdentityMatrix(scale, loc) : gp_CompoundTrsf;
}

void gp_Trsf2d::SetMirror(const gp_Pnt2d& theP)
{
  shape  = gp_PntMirror;
  scale  = -1.0;
  matrix = identity();
  loc    = theP.XY().Multiplied(2.0);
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
  matrix = aR.Multiplied(-1.0);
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
  checkScale(theS);
  shape  = gp_Scale;
  scale  = theS;
  matrix = identity();
  loc    = theP.XY().Multiplied(1.0 - theS);
}

void gp_Trsf2d::SetTransformation(const gp_Ax2d& theFrom, const gp_Ax2d& theTo)
{
  // q = T^T (Of + F p - Ot)
  const gp_Mat2d aTT = frameMatrix(theTo.Direction()).Transposed();
  scale              = 1.0;
  matrix             = aTT.Multiplied(frameMatrix(theFrom.Direction()));
  loc                = aTT.Multiplied(theFrom.Location().XY() - theTo.Location().XY());
  settleForm();
}

void gp_Trsf2d::SetTransformation(const gp_Ax2d& theTo)
{
  scale  = 1.0;
  matrix = frameMatrix(theTo.Direction()).Transposed();
  loc    = matrix.Multiplied(theTo.Location().XY()).Reversed();
  settleForm();
}

void gp_Trsf2d::SetTranslation(const gp_Vec2d& theV)
{
  shape  = gp_Translation;
  scale  = 1.0;
  matrix = identity();
  loc    = theV.XY();
}

void gp_Trsf2d::SetTranslation(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
  SetTranslation(gp_Vec2d(theP1, theP2));
}

void gp_Trsf2d::SetTranslationPart(const gp_Vec2d& theV)
{
  loc = theV.XY();
  switch (shape)
  {
    case gp_Identity:
    case gp_Translation:
      shape = formWithIdentityMatrix(scale, loc);
      break;
    case gp_Scale:
    case gp_PntMirror:
    case gp_CompoundTrsf:
    case gp_Other:
      break;
    default:
      shape = gp_CompoundTrsf;
      break;
  }
}

void gp_Trsf2d::SetScaleFactor(const Standard_Real theS)
{
  checkScale(theS);
  const Standard_Real anOld = scale;
  scale                     = theS;
  if (hasIdentityMatrix(shape))
    shape = formWithIdentityMatrix(scale, loc);
  else if (shape != gp_CompoundTrsf && shape != gp_Other && theS != anOld)
    shape = gp_CompoundTrsf;
}

Standard_Real gp_Trsf2d::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  if (theRow < 1 || theRow > 2 || theCol < 1 || theCol > 3)
    Standard_OutOfRange::Raise("");
  if (theCol == 3)
    return loc.Coord(theRow);
  return scale * matrix.Value(theRow, theCol);
}

void gp_Trsf2d::Invert()
{
  if (shape == gp_Identity)
    return;
  if (shape == gp_Translation)
  {
    loc.Reverse();
    return;
  }
  checkScale(scale);
  scale = 1.0 / scale;
  matrix.Transpose();
  loc = matrix.Multiplied(loc);
  loc.Multiply(-scale);
}

void gp_Trsf2d::Multiply(const gp_Trsf2d& theT)
{
  if (theT.shape == gp_Identity)
    return;
  if (shape == gp_Identity)
  {
    *this = theT;
    return;
  }
  const Standard_Boolean isI1 = hasIdentityMatrix(shape);
  const Standard_Boolean isI2 = hasIdentityMatrix(theT.shape);
  loc.Add(matrix.Multiplied(theT.loc).Multiplied(scale));
  scale *= theT.scale;
  if (isI1)
    matrix = theT.matrix;
  else if (!isI2)
    matrix.Multiply(theT.matrix);
  shape = (isI1 && isI2) ? formWithIdentityMatrix(scale, loc) : gp_CompoundTrsf;
}

void gp_Trsf2d::PreMultiply(const gp_Trsf2d& theT)
{
  gp_Trsf2d aRes(theT);
  aRes.Multiply(*this);
  *this = aRes;
}
