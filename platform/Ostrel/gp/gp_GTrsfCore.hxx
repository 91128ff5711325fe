// The operations of the affine transformations of the plane and of space,
// written once for gp_GTrsf2d (N = 2) and gp_GTrsf (N = 3) with their
// similarities Trsf.  Only their sources include it; the classes befriend
// it.
//
// An affinity P -> A * P + t is kept as its members matrix, loc (t), shape
// and scale: A = scale * matrix for a similarity (any form but gp_Other),
// A = matrix for a general affinity (gp_Other).
#ifndef gp_GTrsfCore_HeaderFile
#define gp_GTrsfCore_HeaderFile

#include <gp_TrsfCore.hxx>

template <class GTrsf, class Trsf, Standard_Integer N>
struct gp_GTrsfCore
{
  using Mat = decltype(GTrsf::matrix);
  using XY  = decltype(GTrsf::loc);

  // Columns 1..N hold the matrix (the form becomes gp_Other), column N + 1
  // the translation.
  static void SetValue(GTrsf& theG, const Standard_Integer theRow, const Standard_Integer theCol,
                       const Standard_Real theValue)
  {
    if (theRow < 1 || theRow > N || theCol < 1 || theCol > N + 1)
      Standard_OutOfRange::Raise("");
    if (theCol == N + 1)
    {
      theG.loc.SetCoord(theRow, theValue);
      if (theG.shape == gp_Identity)
        theG.shape = gp_Translation;
      return;
    }
    if (theG.shape != gp_Other)
    {
      theG.matrix.Multiply(theG.scale);
      theG.scale = 1.0;
      theG.shape = gp_Other;
    }
    theG.matrix.SetValue(theRow, theCol, theValue);
  }

  static void SetVectorialPart(GTrsf& theG, const Mat& theM) noexcept
  {
    theG.matrix = theM;
    theG.scale  = 1.0;
    theG.shape  = gp_Other;
  }

  static void SetTranslationPart(GTrsf& theG, const XY& theV)
  {
    if (theG.shape == gp_Other)
    {
      theG.loc = theV;
      return;
    }
    Trsf aT = ToTrsf(theG);
    gp_TrsfCore<Trsf, N>::SetTranslationPart(aT, theV);
    theG = GTrsf(aT);
  }

  static Standard_Real Value(const GTrsf& theG, const Standard_Integer theRow, const Standard_Integer theCol)
  {
    if (theRow < 1 || theRow > N || theCol < 1 || theCol > N + 1)
      Standard_OutOfRange::Raise("");
    if (theCol == N + 1)
      return theG.loc.Coord(theRow);
    return theG.shape == gp_Other ? theG.matrix.Value(theRow, theCol)
                                  : theG.scale * theG.matrix.Value(theRow, theCol);
  }

  // theG := theG * theT (theT acts first).
  static void Multiply(GTrsf& theG, const GTrsf& theT)
  {
    if (theG.shape != gp_Other && theT.shape != gp_Other)
    {
      Trsf aT = ToTrsf(theG);
      aT.Multiply(ToTrsf(theT));
      theG = GTrsf(aT);
      return;
    }
    // A1 (A2 P + t2) + t1
    const Mat aA1 = theG.VectorialPart();
    theG.loc.Add(aA1.Multiplied(theT.loc));
    theG.matrix = aA1.Multiplied(theT.VectorialPart());
    theG.scale  = 1.0;
    theG.shape  = gp_Other;
  }

  // theG := theT * theG (theT acts after).
  static void PreMultiply(GTrsf& theG, const GTrsf& theT)
  {
    GTrsf aRes(theT);
    Multiply(aRes, theG);
    theG = aRes;
  }

  // The equivalent similarity; Standard_ConstructionError for gp_Other.
  static Trsf ToTrsf(const GTrsf& theG)
  {
    if (theG.shape == gp_Other)
      Standard_ConstructionError::Raise("");
    return gp_TrsfCore<Trsf, N>::Make(theG.matrix, theG.loc, theG.shape, theG.scale);
  }
};

#endif
