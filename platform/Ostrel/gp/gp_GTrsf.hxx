// An affine transformation of space: P is mapped to A * P + t.
//
// It holds either a similarity (any form but gp_Other), kept as a scale
// factor s, a matrix M and t with A = s * M, or a general affinity (form
// gp_Other), kept as the matrix A itself.  Transforms applies the matrix,
// then the scale when the form is not gp_Other and s differs from 1, then
// the translation.  SetValue on a column 1..3 always makes the form gp_Other,
// even when the values are those of a similarity; on column 4 it only sets a
// coordinate of the translation.  Value(r, c) includes the scale.
//
// Composition: T1.Multiply(T2) makes T1 := T1 * T2, T2 acting first;
// T1.PreMultiply(T2) makes T1 := T2 * T1.
#ifndef gp_GTrsf_HeaderFile
#define gp_GTrsf_HeaderFile

#include <gp_Trsf.hxx>

class gp_GTrsf
{
public:
  DEFINE_STANDARD_ALLOC

  // The identity.
  gp_GTrsf() noexcept : matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), loc(), shape(gp_Identity), scale(1.0) {}
  // The similarity theT.
  gp_GTrsf(const gp_Trsf& theT) noexcept
      : matrix(theT.matrix), loc(theT.loc), shape(theT.shape), scale(theT.scale)
  {
  }
  // The general affinity P -> theM * P + theV.
  gp_GTrsf(const gp_Mat& theM, const gp_XYZ& theV) noexcept : matrix(theM), loc(theV), shape(gp_Other), scale(1.0)
  {
  }

  // Coefficient (theRow, theCol) with theRow in 1..3 and theCol in 1..4:
  // columns 1..3 hold the matrix (the form becomes gp_Other), column 4 the
  // translation.  Other indices raise Standard_OutOfRange.
  Standard_EXPORT void SetValue(const Standard_Integer theRow, const Standard_Integer theCol,
                                const Standard_Real theValue);
  // The matrix becomes theM (form gp_Other); the translation is kept.
  Standard_EXPORT void SetVectorialPart(const gp_Mat& theM);
  // Replaces the translation part, keeping the rest.
  Standard_EXPORT void SetTranslationPart(const gp_XYZ& theV);
  // Becomes the similarity theT.
  void SetTrsf(const gp_Trsf& theT) noexcept { *this = gp_GTrsf(theT); }

  // True when the determinant of the linear part is negative.
  Standard_Boolean IsNegative() const noexcept { return VectorialPart().Determinant() < 0.0; }
  // True when the linear part cannot be inverted.
  Standard_Boolean IsSingular() const noexcept { return VectorialPart().IsSingular(); }
  gp_TrsfForm Form() const noexcept { return shape; }
  const gp_XYZ& TranslationPart() const noexcept { return loc; }
  // The linear part, scale included.
  gp_Mat VectorialPart() const noexcept { return shape == gp_Other ? matrix : matrix.Multiplied(scale); }
  // Coefficient (theRow, theCol), scale included; column 4 is the
  // translation.  Other indices raise Standard_OutOfRange.
  Standard_EXPORT Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;
  Standard_Real operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }

  // This becomes this * theT (theT acts first).
  Standard_EXPORT void Multiply(const gp_GTrsf& theT);
  gp_GTrsf Multiplied(const gp_GTrsf& theT) const
  {
    gp_GTrsf aRes(*this);
    aRes.Multiply(theT);
    return aRes;
  }
  gp_GTrsf operator*(const gp_GTrsf& theT) const { return Multiplied(theT); }
  void operator*=(const gp_GTrsf& theT) { Multiply(theT); }
  // This becomes theT * this (theT acts after).
  Standard_EXPORT void PreMultiply(const gp_GTrsf& theT);

  void Transforms(gp_XYZ& theXYZ) const noexcept
  {
    theXYZ = matrix.Multiplied(theXYZ);
    if (shape != gp_Other && scale != 1.0)
      theXYZ.Multiply(scale);
    theXYZ.Add(loc);
  }
  void Transforms(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const noexcept
  {
    gp_XYZ aP(theX, theY, theZ);
    Transforms(aP);
    aP.Coord(theX, theY, theZ);
  }

  // The equivalent similarity; raises Standard_ConstructionError when the
  // form is gp_Other.
  Standard_EXPORT gp_Trsf Trsf() const;

private:
  template <class, class, Standard_Integer>
  friend struct gp_GTrsfCore;

  gp_Mat        matrix;
  gp_XYZ        loc;
  gp_TrsfForm   shape;
  Standard_Real scale;
};

#endif
