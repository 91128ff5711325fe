// A similarity of space: P is mapped to s * M * P + t, with s a non-zero
// scale factor, M a rotation matrix (determinant +1) and t a translation.
//
// Because M is always a rotation, the transformation reverses orientation
// exactly when s < 0.  So:
//   - the symmetry about a point has s = -1, M = I, t = 2P;
//   - the symmetry about a plane has s = -1, M = 2 N N^T - I (the half-turn
//     about the normal N), so that s M = I - 2 N N^T;
//   - the symmetry about a line keeps orientation: it is the half-turn about
//     the line and has s = +1, M = 2 D D^T - I;
//   - SetTransformation between frames of opposite handedness has s = -1.
// Value(r, c) includes the scale: s * M(r, c) for c = 1..3, t(r) for c = 4.
//
// Composition: T1.Multiply(T2) makes T1 := T1 * T2, T2 acting first;
// T1.PreMultiply(T2) makes T1 := T2 * T1, T2 acting after.
//
// Change of frame: SetTransformation(From, To) maps the coordinates of a
// point relative to From to its coordinates relative to To;
// SetTransformation(To) maps absolute coordinates to coordinates relative
// to To.  The form is the identity (or a translation) when the result is
// exactly that, otherwise the compound form.
//
// SetValues refuses (Standard_ConstructionError) a 3 x 3 part that is not a
// rotation times a uniform scale: after dividing it by the cube root of its
// determinant, every entry of M^T M must lie within 1e-9 of the identity.
#ifndef gp_Trsf_HeaderFile
#define gp_Trsf_HeaderFile

#include <gp_Mat.hxx>
#include <gp_TrsfForm.hxx>
#include <gp_XYZ.hxx>

class gp_Pnt;
class gp_Vec;
class gp_Ax1;
class gp_Ax2;
class gp_Ax3;
class gp_GTrsf;

class gp_Trsf
{
public:
  DEFINE_STANDARD_ALLOC

  // The identity.
  gp_Trsf() noexcept : scale(1.0), shape(gp_Identity), matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), loc()
  {
  }

  // Symmetry about the point theP.
  Standard_EXPORT void SetMirror(const gp_Pnt& theP);
  // Symmetry about the line of theA1.
  Standard_EXPORT void SetMirror(const gp_Ax1& theA1);
  // Symmetry about the plane of theA2 (its location and X, Y directions).
  Standard_EXPORT void SetMirror(const gp_Ax2& theA2);
  // Rotation by theAngle about theA1, counter-clockwise seen from the tip of
  // its direction.
  Standard_EXPORT void SetRotation(const gp_Ax1& theA1, const Standard_Real theAngle);
  // Scaling by theS about theP; theS must not be null
  // (Standard_ConstructionError).
  Standard_EXPORT void SetScale(const gp_Pnt& theP, const Standard_Real theS);
  Standard_EXPORT void SetTransformation(const gp_Ax3& theFrom, const gp_Ax3& theTo);
  Standard_EXPORT void SetTransformation(const gp_Ax3& theTo);
  Standard_EXPORT void SetTranslation(const gp_Vec& theV);
  // The translation carrying theP1 onto theP2.
  Standard_EXPORT void SetTranslation(const gp_Pnt& theP1, const gp_Pnt& theP2);
  // Replaces the translation part, keeping the rest.
  Standard_EXPORT void SetTranslationPart(const gp_Vec& theV);
  // Replaces the scale factor, keeping the rotation and the translation; a
  // null factor raises Standard_ConstructionError.
  Standard_EXPORT void SetScaleFactor(const Standard_Real theS);
  // The transformation of the 3 x 4 matrix (a11 a12 a13 a14 / a21 ... /
  // a31 ... a34); see the header comment for what is refused.
  Standard_EXPORT void SetValues(const Standard_Real a11, const Standard_Real a12, const Standard_Real a13,
                                 const Standard_Real a14, const Standard_Real a21, const Standard_Real a22,
                                 const Standard_Real a23, const Standard_Real a24, const Standard_Real a31,
                                 const Standard_Real a32, const Standard_Real a33, const Standard_Real a34);

  // True when the transformation reverses orientation (s < 0).
  Standard_Boolean IsNegative() const noexcept { return scale < 0.0; }
  gp_TrsfForm Form() const noexcept { return shape; }
  Standard_Real ScaleFactor() const noexcept { return scale; }
  const gp_XYZ& TranslationPart() const noexcept { return loc; }
  // The linear part s * M.
  gp_Mat VectorialPart() const noexcept { return matrix.Multiplied(scale); }
  // The rotation M, without the scale.
  const gp_Mat& HVectorialPart() const noexcept { return matrix; }
  // s * M(theRow, theCol) for theCol in 1..3, t(theRow) for theCol = 4;
  // other indices raise Standard_OutOfRange.
  Standard_EXPORT Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;

  // A null scale cannot occur: the setters refuse it.
  Standard_EXPORT void Invert();
  gp_Trsf Inverted() const
  {
    gp_Trsf aRes(*this);
    aRes.Invert();
    return aRes;
  }

  // This becomes this * theT (theT acts first).
  Standard_EXPORT void Multiply(const gp_Trsf& theT);
  gp_Trsf Multiplied(const gp_Trsf& theT) const
  {
    gp_Trsf aRes(*this);
    aRes.Multiply(theT);
    return aRes;
  }
  gp_Trsf operator*(const gp_Trsf& theT) const { return Multiplied(theT); }
  void operator*=(const gp_Trsf& theT) { Multiply(theT); }
  // This becomes theT * this (theT acts after).
  Standard_EXPORT void PreMultiply(const gp_Trsf& theT);

  // theXYZ := s * M * theXYZ + t.
  void Transforms(gp_XYZ& theXYZ) const noexcept
  {
    theXYZ = matrix.Multiplied(theXYZ);
    theXYZ.Multiply(scale);
    theXYZ.Add(loc);
  }
  void Transforms(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const noexcept
  {
    gp_XYZ aP(theX, theY, theZ);
    Transforms(aP);
    aP.Coord(theX, theY, theZ);
  }

private:
  friend class gp_GTrsf;
  template <class, Standard_Integer>
  friend struct gp_TrsfCore;

  Standard_Real scale;
  gp_TrsfForm   shape;
  gp_Mat        matrix;
  gp_XYZ        loc;
};

#endif
