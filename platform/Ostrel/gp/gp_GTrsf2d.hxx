// An affine transformation of the plane: P is mapped to A * P + t.
//
// It holds either a similarity (any form but gp_Other), kept as a scale
// factor s, a matrix M and t with A = s * M, or a general affinity (form
// gp_Other), kept as the matrix A itself.  Transforms applies the matrix,
// then the scale when the form is not gp_Other and s differs from 1, then
// the translation.  SetValue on a column 1..2 always makes the form gp_Other,
// even when the values are those of a similarity; on column 3 it only sets a
// coordinate of the translation.  Value(r, c) includes the scale.
//
// Composition: T1.Multiply(T2) makes T1 := T1 * T2, T2 acting first;
// T1.PreMultiply(T2) makes T1 := T2 * T1.
#ifndef gp_GTrsf2d_HeaderFile
#define gp_GTrsf2d_HeaderFile

#include <gp_Trsf2d.hxx>

class gp_GTrsf2d
{
public:
  DEFINE_STANDARD_ALLOC

  // The identity.
  gp_GTrsf2d() noexcept : matrix(1.0, 0.0, 0.0, 1.0), loc(), shape(gp_Identity), scale(1.0) {}
  // The similarity theT.
  gp_GTrsf2d(const gp_Trsf2d& theT) noexcept
      : matrix(theT.matrix), loc(theT.loc), shape(theT.shape), scale(theT.scale)
  {
  }
  // The general affinity P -> theM * P + theV.
  gp_GTrsf2d(const gp_Mat2d& theM, const gp_XY& theV) noexcept
      : matrix(theM), loc(theV), shape(gp_Other), scale(1.0)
  {
  }

  // Coefficient (theRow, theCol) with theRow in 1..2 and theCol in 1..3:
  // columns 1..2 hold the matrix (the form becomes gp_Other), column 3 the
  // translation.  Other indices raise Standard_OutOfRange.
  Standard_EXPORT void SetValue(const Standard_Integer theRow, const Standard_Integer theCol,
                                const Standard_Real theValue);
  // The matrix becomes theM (form gp_Other); the translation is kept.
  Standard_EXPORT void SetVectorialPart(const gp_Mat2d& theM);
  // Replaces the translation part, keeping the rest.
  Standard_EXPORT void SetTranslationPart(const gp_XY& theV);
  // Becomes the similarity theT.
  void SetTrsf2d(const gp_Trsf2d& theT) noexcept { *this = gp_GTrsf2d(theT); }

  // True when the determinant of the linear part is negative.
  Standard_Boolean IsNegative() const noexcept { return VectorialPart().Determinant() < 0.0; }
  Standard_Boolean IsSingular() const noexcept { return VectorialPart().IsSingular(); }
  gp_TrsfForm Form() const noexcept { return shape; }
  const gp_XY& TranslationPart() const noexcept { return loc; }
  // The linear part, scale included.
  gp_Mat2d VectorialPart() const noexcept { return shape == gp_Other ? matrix : matrix.Multiplied(scale); }
  // Coefficient (theRow, theCol), scale included; column 3 is the
  // translation.  Other indices raise Standard_OutOfRange.
  Standard_EXPORT Standard_Real Value(const Standard_Integer theRow, const Standard_Integer theCol) const;
  Standard_Real operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }

  // This becomes this * theT (theT acts first).
  Standard_EXPORT void Multiply(const gp_GTrsf2d& theT);
  gp_GTrsf2d Multiplied(const gp_GTrsf2d& theT) const
  {
    gp_GTrsf2d aRes(*this);
    aRes.Multiply(theT);
    return aRes;
  }
  gp_GTrsf2d operator*(const gp_GTrsf2d& theT) const { return Multiplied(theT); }
  void operator*=(const gp_GTrsf2d& theT) { Multiply(theT); }
  // This becomes theT * this (theT acts after).
  Standard_EXPORT void PreMultiply(const gp_GTrsf2d& theT);

  void Transforms(gp_XY& theXY) const noexcept
  {
    theXY = matrix.Multiplied(theXY);
    if (shape != gp_Other && scale != 1.0)
      theXY.Multiply(scale);
    theXY.Add(loc);
  }
  void Transforms(Standard_Real& theX, Standard_Real& theY) const noexcept
  {
    gp_XY aP(theX, theY);
    Transforms(aP);
    aP.Coord(theX, theY);
  }

  // The equivalent similarity; raises Standard_ConstructionError when the
  // form is gp_Other.
  Standard_EXPORT gp_Trsf2d Trsf2d() const;

private:
  template <class, class, Standard_Integer>
  friend struct gp_GTrsfCore;

  gp_Mat2d      matrix;
  gp_XY         loc;
  gp_TrsfForm   shape;
  Standard_Real scale;
};

#endif
