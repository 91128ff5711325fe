// A similarity of the plane: P is mapped to s * M * P + t, with s a non-zero
// scale factor, M an orthogonal matrix and t a translation.
//
// Every symmetry has s = -1: about a point M = I and t = 2P (the half-turn
// about P); about a line M = -R, where R is the reflection in the line, so
// that s * M = R.  M is a rotation for every other setter.  The
// transformation reverses orientation exactly when the determinant of M is
// negative (IsNegative).
// Value(r, c) includes the scale: s * M(r, c) for c = 1..2, t(r) for c = 3.
//
// Composition: T1.Multiply(T2) makes T1 := T1 * T2, T2 acting first;
// T1.PreMultiply(T2) makes T1 := T2 * T1, T2 acting after.
//
// Change of frame: SetTransformation(From, To) maps the coordinates of a
// point relative to From (its location, its direction and the direction
// turned by +90 degrees) to its coordinates relative to To;
// SetTransformation(To) maps absolute coordinates to coordinates relative
// to To.
#ifndef gp_Trsf2d_HeaderFile
#define gp_Trsf2d_HeaderFile

#include <gp_Mat2d.hxx>
#include <gp_TrsfForm.hxx>
#include <gp_XY.hxx>

class gp_Pnt2d;
class gp_Vec2d;
class gp_Ax2d;
class gp_GTrsf2d;

class gp_Trsf2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The identity.
  gp_Trsf2d() noexcept : scale(1.0), shape(gp_Identity), matrix(1.0, 0.0, 0.0, 1.0), loc() {}

  // Symmetry about the point theP.
  Standard_EXPORT void SetMirror(const gp_Pnt2d& theP);
  // Symmetry about the line of theA.
  Standard_EXPORT void SetMirror(const gp_Ax2d& theA);
  // Counter-clockwise rotation by theAngle about theP.
  Standard_EXPORT void SetRotation(const gp_Pnt2d& theP, const Standard_Real theAngle);
  // Scaling by theS about theP: X goes to theS * X + (1 - theS) * theP; a
  // null factor raises Standard_ConstructionError.
  Standard_EXPORT void SetScale(const gp_Pnt2d& theP, const Standard_Real theS);
  Standard_EXPORT void SetTransformation(const gp_Ax2d& theFrom, const gp_Ax2d& theTo);
  Standard_EXPORT void SetTransformation(const gp_Ax2d& theTo);
  Standard_EXPORT void SetTranslation(const gp_Vec2d& theV);
  // The translation carrying theP1 onto theP2.
  Standard_EXPORT void SetTranslation(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
  // Replaces the translation part, keeping the rest.
  Standard_EXPORT void SetTranslationPart(const gp_Vec2d& theV);
  // Replaces the scale factor, keeping M and the translation; a null factor
  // raises Standard_ConstructionError.
  Standard_EXPORT void SetScaleFactor(const Standard_Real theS);

  // True when the transformation reverses orientation.
  Standard_Boolean IsNegative() const noexcept { return matrix.Determinant() < 0.0; }
  gp_TrsfForm Form() const noexcept { return shape; }
  Standard_Real ScaleFactor() const noexcept { return scale; }
  const gp_XY& TranslationPart() const noexcept { return loc; }
  // The linear part s * M.
  gp_Mat2d VectorialPart() const noexcept { return matrix.Multiplied(scale); }
  // The orthogonal matrix M, without the scale.
  const gp_Mat2d& HVectorialPart() const noexcept { return matrix; }
  // s * M(theRow, theCol) for theCol in 1..2, t(theRow) for theCol = 3;
  // other indices raise Standard_OutOfRange.
  Standard_EXPORT Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;

  Standard_EXPORT void Invert();
  gp_Trsf2d Inverted() const
  {
    gp_Trsf2d aRes(*this);
    aRes.Invert();
    return aRes;
  }

  // This becomes this * theT (theT acts first).
  Standard_EXPORT void Multiply(const gp_Trsf2d& theT);
  gp_Trsf2d Multiplied(const gp_Trsf2d& theT) const
  {
    gp_Trsf2d aRes(*this);
    aRes.Multiply(theT);
    return aRes;
  }
  gp_Trsf2d operator*(const gp_Trsf2d& theT) const { return Multiplied(theT); }
  void operator*=(const gp_Trsf2d& theT) { Multiply(theT); }
  // This becomes theT * this (theT acts after).
  Standard_EXPORT void PreMultiply(const gp_Trsf2d& theT);

  // theXY := s * M * theXY + t.
  void Transforms(gp_XY& theXY) const noexcept
  {
    theXY = matrix.Multiplied(theXY);
    theXY.Multiply(scale);
    theXY.Add(loc);
  }
  void Transforms(Standard_Real& theX, Standard_Real& theY) const noexcept
  {
    gp_XY aP(theX, theY);
    Transforms(aP);
    aP.Coord(theX, theY);
  }

private:
  friend class gp_GTrsf2d;
  template <class, Standard_Integer>
  friend struct gp_TrsfCore;

  Standard_Real scale;
  gp_TrsfForm   shape;
  gp_Mat2d      matrix;
  gp_XY         loc;
};

#endif
