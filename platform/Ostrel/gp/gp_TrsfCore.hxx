// The operations of the similarities of the plane and of space that do not
// depend on the dimension, written once for gp_Trsf2d (N = 2) and gp_Trsf
// (N = 3).  Only their sources include it; the classes befriend it.
//
// A similarity P -> s * M * P + t is kept as its members scale (s), shape
// (the form), matrix (M) and loc (t); see gp_Trsf for the forms.
#ifndef gp_TrsfCore_HeaderFile
#define gp_TrsfCore_HeaderFile

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>
#include <gp_TrsfForm.hxx>

#include <cmath>

template <class Trsf, Standard_Integer N>
struct gp_TrsfCore
{
  using Mat = decltype(Trsf::matrix);
  using XY  = decltype(Trsf::loc);

  // A function rather than a constant: transformations may be built while
  // the library is being loaded.
  static Mat identity() noexcept
  {
    Mat aM;
    aM.SetIdentity();
    return aM;
  }

  static Standard_Boolean isExactIdentity(const Mat& theM) noexcept
  {
    for (Standard_Integer i = 1; i <= N; ++i)
      for (Standard_Integer j = 1; j <= N; ++j)
        if (theM.Value(i, j) != (i == j ? 1.0 : 0.0))
          return Standard_False;
    return Standard_True;
  }

  // Forms whose rotation part is exactly the identity.
  static Standard_Boolean hasIdentityMatrix(const gp_TrsfForm theForm) noexcept
  {
    return theForm == gp_Identity || theForm == gp_Translation || theForm == gp_Scale || theForm == gp_PntMirror;
  }

  // The form of s * P + t.
  static gp_TrsfForm formWithIdentityMatrix(const Standard_Real theScale, const XY& theLoc) noexcept
  {
    if (theScale == 1.0)
    {
      for (Standard_Integer i = 1; i <= N; ++i)
        if (theLoc.Coord(i) != 0.0)
          return gp_Translation;
      return gp_Identity;
    }
    return theScale == -1.0 ? gp_PntMirror : gp_Scale;
  }

  static void checkScale(const Standard_Real theS)
  {
    if (std::fabs(theS) <= gp::Resolution())
      Standard_ConstructionError::Raise("");
  }

  // Identity or translation when the result is exactly that, otherwise the
  // compound form.
  static void SettleForm(Trsf& theT) noexcept
  {
    theT.shape = isExactIdentity(theT.matrix) ? formWithIdentityMatrix(theT.scale, theT.loc) : gp_CompoundTrsf;
  }

  // The symmetry about the point theP.
  static void SetMirror(Trsf& theT, const XY& theP) noexcept
  {
    theT.shape  = gp_PntMirror;
    theT.scale  = -1.0;
    theT.matrix = identity();
    theT.loc    = theP.Multiplied(2.0);
  }

  static void SetScale(Trsf& theT, const XY& theP, const Standard_Real theS)
  {
    checkScale(theS);
    theT.shape  = gp_Scale;
    theT.scale  = theS;
    theT.matrix = identity();
    theT.loc    = theP.Multiplied(1.0 - theS);
  }

  static void SetTranslation(Trsf& theT, const XY& theV) noexcept
  {
    theT.shape  = gp_Translation;
    theT.scale  = 1.0;
    theT.matrix = identity();
    theT.loc    = theV;
  }

  static void SetTranslationPart(Trsf& theT, const XY& theV) noexcept
  {
    theT.loc = theV;
    switch (theT.shape)
    {
      case gp_Identity:
      case gp_Translation:
        theT.shape = formWithIdentityMatrix(theT.scale, theT.loc);
        break;
      case gp_Scale:
      case gp_PntMirror:
      case gp_CompoundTrsf:
      case gp_Other:
        break; // s * P + t stays a scaling or a point symmetry
      default:
        theT.shape = gp_CompoundTrsf;
        break;
    }
  }

  static void SetScaleFactor(Trsf& theT, const Standard_Real theS)
  {
    checkScale(theS);
    const Standard_Real anOld = theT.scale;
    theT.scale                = theS;
    if (hasIdentityMatrix(theT.shape))
      theT.shape = formWithIdentityMatrix(theT.scale, theT.loc);
    else if (theT.shape != gp_CompoundTrsf && theT.shape != gp_Other && theS != anOld)
      theT.shape = gp_CompoundTrsf;
  }

  static Standard_Real Value(const Trsf& theT, const Standard_Integer theRow, const Standard_Integer theCol)
  {
    if (theRow < 1 || theRow > N || theCol < 1 || theCol > N + 1)
      Standard_OutOfRange::Raise("");
    if (theCol == N + 1)
      return theT.loc.Coord(theRow);
    return theT.scale * theT.matrix.Value(theRow, theCol);
  }

  static void Invert(Trsf& theT)
  {
    if (theT.shape == gp_Identity)
      return;
    if (theT.shape == gp_Translation)
    {
      theT.loc.Reverse();
      return;
    }
    checkScale(theT.scale);
    theT.scale = 1.0 / theT.scale;
    theT.matrix.Transpose();
    theT.loc = theT.matrix.Multiplied(theT.loc);
    theT.loc.Multiply(-theT.scale);
  }

  // theT := theT * theOther (theOther acts first).
  static void Multiply(Trsf& theT, const Trsf& theOther) noexcept
  {
    if (theOther.shape == gp_Identity)
      return;
    if (theT.shape == gp_Identity)
    {
      theT = theOther;
      return;
    }
    // s1 M1 (s2 M2 P + t2) + t1
    const Standard_Boolean isI1 = hasIdentityMatrix(theT.shape);
    const Standard_Boolean isI2 = hasIdentityMatrix(theOther.shape);
    theT.loc.Add(theT.matrix.Multiplied(theOther.loc).Multiplied(theT.scale));
    theT.scale *= theOther.scale;
    if (isI1)
      theT.matrix = theOther.matrix;
    else if (!isI2)
      theT.matrix.Multiply(theOther.matrix);
    theT.shape = (isI1 && isI2) ? formWithIdentityMatrix(theT.scale, theT.loc) : gp_CompoundTrsf;
  }

  // theT := theOther * theT (theOther acts after).
  static void PreMultiply(Trsf& theT, const Trsf& theOther) noexcept
  {
    Trsf aRes(theOther);
    Multiply(aRes, theT);
    theT = aRes;
  }

  // The similarity of the given parts.
  static Trsf Make(const Mat& theMatrix, const XY& theLoc, const gp_TrsfForm theShape,
                   const Standard_Real theScale) noexcept
  {
    Trsf aT;
    aT.matrix = theMatrix;
    aT.loc    = theLoc;
    aT.shape  = theShape;
    aT.scale  = theScale;
    return aT;
  }
};

#endif
