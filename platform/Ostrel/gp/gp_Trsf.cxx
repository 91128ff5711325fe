/*
 * Builds and combines similarities of space, held as a scale, a rotation matrix, a translation and
 * a recorded form. Setters that need three-dimensional formulas compute them here; the rest hand
 * the object to the shared core. The form must agree with the other members, because the core
 * takes shortcuts from it when inverting or composing. SettleForm deduces it from those members,
 * so it runs last.
 */
#include <gp_Trsf.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_TrsfCore.hxx>
#include <gp_Vec.hxx>

namespace
{
using Core = gp_TrsfCore<gp_Trsf, 3>;
} // namespace

void gp_Trsf::SetMirror(const gp_Pnt& theP)
{
  Core::SetMirror(*this, theP.XYZ());
}

void gp_Trsf::SetMirror(const gp_Ax1& theA1)
{
  const gp_XYZ& aD = theA1.Direction().XYZ();
  const gp_XYZ& anO = theA1.Location().XYZ();
  shape = gp_Ax1Mirror;
  scale = 1.0;
  // The half-turn about the line: 2 D D^T - I.
  matrix.SetDot(aD);
  matrix.Multiply(2.0);
  matrix.Subtract(Core::identity());
  // O - M O keeps the points of the axis fixed, so the matrix must be complete first. For the Z
  // direction through (1, 0, 0), M O is (-1, 0, 0) and loc is (2, 0, 0).
  loc = anO - matrix.Multiplied(anO);
}

void gp_Trsf::SetMirror(const gp_Ax2& theA2)
{
  const gp_XYZ& aN  = theA2.Direction().XYZ();
  const gp_XYZ& anO = theA2.Location().XYZ();
  shape = gp_Ax2Mirror;
  scale = -1.0;
  // s * M = I - 2 N N^T with M = 2 N N^T - I.
  matrix.SetDot(aN);
  matrix.Multiply(2.0);
  matrix.Subtract(Core::identity());
  // For the plane z = 3 this gives (0, 0, 6), and a point at z = 1 goes to -1 + 6 = 5.
  loc = aN.Multiplied(2.0 * aN.Dot(anO));
}

void gp_Trsf::SetRotation(const gp_Ax1& theA1, const Standard_Real theAngle)
{
  const gp_XYZ& anO = theA1.Location().XYZ();
  shape = gp_Rotation;
  scale = 1.0;
  matrix.SetRotation(theA1.Direction().XYZ(), theAngle);
  loc = anO - matrix.Multiplied(anO);
}

void gp_Trsf::SetScale(const gp_Pnt& theP, const Standard_Real theS)
{
  Core::SetScale(*this, theP.XYZ(), theS);
}

void gp_Trsf::SetTransformation(const gp_Ax3& theFrom, const gp_Ax3& theTo)
{
  // Coordinates q relative to To of the point with coordinates p relative to
  // From: q = T^T (Of + F p - Ot), F and T holding the frames' axes as columns.
  const gp_XYZ aTo[3]   = {theTo.XDirection().XYZ(), theTo.YDirection().XYZ(), theTo.Direction().XYZ()};
  const gp_XYZ aFrom[3] = {theFrom.XDirection().XYZ(), theFrom.YDirection().XYZ(), theFrom.Direction().XYZ()};
  const gp_XYZ aShift   = theFrom.Location().XYZ() - theTo.Location().XYZ();
  // Between frames of opposite handedness T^T F has determinant -1. Negating its three rows makes
  // M a rotation, and the scale of -1 restores the product when applied.
  scale                 = (theFrom.Direct() == theTo.Direct()) ? 1.0 : -1.0;
  for (Standard_Integer i = 0; i < 3; ++i)
    for (Standard_Integer j = 0; j < 3; ++j)
      matrix.SetValue(i + 1, j + 1, scale * aTo[i].Dot(aFrom[j]));
  loc.SetCoord(aTo[0].Dot(aShift), aTo[1].Dot(aShift), aTo[2].Dot(aShift));
  Core::SettleForm(*this);
}

void gp_Trsf::SetTransformation(const gp_Ax3& theTo)
{
  const gp_XYZ aTo[3] = {theTo.XDirection().XYZ(), theTo.YDirection().XYZ(), theTo.Direction().XYZ()};
  const gp_XYZ& anO   = theTo.Location().XYZ();
  scale               = theTo.Direct() ? 1.0 : -1.0;
  for (Standard_Integer i = 0; i < 3; ++i)
    matrix.SetRow(i + 1, aTo[i].Multiplied(scale));
  loc.SetCoord(-aTo[0].Dot(anO), -aTo[1].Dot(anO), -aTo[2].Dot(anO));
  Core::SettleForm(*this);
}

void gp_Trsf::SetTranslation(const gp_Vec& theV)
{
  Core::SetTranslation(*this, theV.XYZ());
}

void gp_Trsf::SetTranslation(const gp_Pnt& theP1, const gp_Pnt& theP2)
{
  SetTranslation(gp_Vec(theP1, theP2));
}

void gp_Trsf::SetTranslationPart(const gp_Vec& theV)
{
  Core::SetTranslationPart(*this, theV.XYZ());
}

void gp_Trsf::SetScaleFactor(const Standard_Real theS)
{
  Core::SetScaleFactor(*this, theS);
}

void gp_Trsf::SetValues(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13,
                        const Standard_Real a14, const Standard_Real a21, const Standard_Real a22,
                        const Standard_Real a23, const Standard_Real a24, const Standard_Real a31,
                        const Standard_Real a32, const Standard_Real a33, const Standard_Real a34)
{
  const gp_Mat        aM(a11, a12, a13, a21, a22, a23, a31, a32, a33);
  const Standard_Real aDet = aM.Determinant();
  // The comparison is negated so that a NaN determinant is refused too.
  if (!(std::fabs(aDet) > gp::Resolution()))
    Standard_ConstructionError::Raise("gp_Trsf::SetValues, the matrix is singular");
  // The cube root keeps the sign: diag(-2, 2, 2) has determinant -8, so the scale is -2 and the
  // rotation is diag(1, -1, -1).
  const Standard_Real aS   = std::cbrt(aDet);
  const gp_Mat        aRot = aM.Divided(aS);
  const gp_Mat        aGram = aRot.Transposed().Multiplied(aRot);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      if (!(std::fabs(aGram.Value(i, j) - (i == j ? 1.0 : 0.0)) <= 1.e-9))
        Standard_ConstructionError::Raise("gp_Trsf::SetValues, the matrix is not a similarity");
  // Members change only after both checks, so a refused matrix leaves the transformation as it
  // was.
  scale  = aS;
  matrix = aRot;
  loc.SetCoord(a14, a24, a34);
  Core::SettleForm(*this);
}

Standard_Real gp_Trsf::Value(const Standard_Integer theRow, const Standard_Integer theCol) const
{
  return Core::Value(*this, theRow, theCol);
}

void gp_Trsf::Invert()
{
  Core::Invert(*this);
}

void gp_Trsf::Multiply(const gp_Trsf& theT)
{
  Core::Multiply(*this, theT);
}

void gp_Trsf::PreMultiply(const gp_Trsf& theT)
{
  Core::PreMultiply(*this, theT);
}
