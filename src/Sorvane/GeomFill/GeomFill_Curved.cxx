/*
 * Builds the pole net, and optionally the weight net, of a surface from boundary arrays. With four
 * arrays the borders are laid first and the inner entries are then blended from the arrays; with
 * two, one array is translated along the other. The weighted forms run the matching pole form
 * first and then fill the weights in the same index layout. Arrays are read from index 1.
 */
#include <GeomFill_Curved.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>

void GeomFill_Curved::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                           const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4)
{
  checkPoles(P1, P2, P3, P4);
  const Standard_Integer NU = P1.Length(), NV = P2.Length();
  newPoles(NU, NV);
  stretchBorder(P1, P2, P3, P4);
  TColgp_Array2OfPnt& S = myPoles->ChangeArray2();
  // Only inner entries are computed, as stretchBorder handles the sides; with NU or NV equal to 2
  // there are none.
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    const Standard_Real v = param(j, NV);
    for (Standard_Integer i = 2; i <= NU - 1; ++i)
    {
      const Standard_Real u = param(i, NU);
      // The four factors sum to 1, so the net follows any translation of the boundary. At u = 0.5
      // and v = 0.5 each array counts for a quarter.
      S(i, j).SetXYZ(((1 - v) / 2.0) * P1(i).XYZ() + (v / 2.0) * P3(i).XYZ() + (u / 2.0) * P2(j).XYZ()
                     + ((1 - u) / 2.0) * P4(j).XYZ());
    }
  }
}

void GeomFill_Curved::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                           const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                           const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                           const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
{
  // Lengths are checked before Init replaces the poles.
  checkWeights(P1, P2, P3, P4, W1, W2, W3, W4);
  Init(P1, P2, P3, P4);
  const Standard_Integer NU = W1.Length(), NV = W2.Length();
  newWeights(NU, NV);
  stretchBorder(W1, W2, W3, W4);
  TColStd_Array2OfReal& W = myWeights->ChangeArray2();
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    const Standard_Real v = param(j, NV);
    for (Standard_Integer i = 2; i <= NU - 1; ++i)
    {
      const Standard_Real u = param(i, NU);
      W(i, j) = ((1 - v) / 2.0) * W1(i) + (v / 2.0) * W3(i) + (u / 2.0) * W2(j) + ((1 - u) / 2.0) * W4(j);
    }
  }
}

void GeomFill_Curved::Init(const TColgp_Array1OfPnt&, const TColgp_Array1OfPnt&, const TColgp_Array1OfPnt&)
{
  throw Standard_NotImplemented(" ");
}

void GeomFill_Curved::Init(const TColgp_Array1OfPnt&, const TColgp_Array1OfPnt&, const TColgp_Array1OfPnt&,
                           const TColStd_Array1OfReal&, const TColStd_Array1OfReal&, const TColStd_Array1OfReal&)
{
  throw Standard_NotImplemented(" ");
}

void GeomFill_Curved::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2)
{
  const Standard_Integer NU = P1.Length(), NV = P2.Length();
  newPoles(NU, NV);
  TColgp_Array2OfPnt& S = myPoles->ChangeArray2();
  for (Standard_Integer j = 1; j <= NV; ++j)
  {
    // The offset is null at j = 1, so the first row of the net is P1 itself.
    const gp_XYZ V = P2(j).XYZ() - P2(1).XYZ();
    for (Standard_Integer i = 1; i <= NU; ++i)
      S(i, j).SetXYZ(P1(i).XYZ() + V);
  }
}

void GeomFill_Curved::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                           const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2)
{
  if (W1.Length() != P1.Length() || W2.Length() != P2.Length())
    throw Standard_DomainError(" ");
  Init(P1, P2);
  const Standard_Integer NU = W1.Length(), NV = W2.Length();
  newWeights(NU, NV);
  TColStd_Array2OfReal& W = myWeights->ChangeArray2();
  // W1(1) must not be zero. For W1 = (2, 4) and W2 = (2, 6), W(2, 2) = 4 * (6 / 2) = 12, and W(1,
  // j) is W2(j).
  for (Standard_Integer j = 1; j <= NV; ++j)
    for (Standard_Integer i = 1; i <= NU; ++i)
      W(i, j) = W1(i) * (W2(j) / W1(1));
}
