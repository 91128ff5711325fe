/*
 * Fills a pole grid from four boundary rows: the borders are copied first, then each interior pole
 * is blended from the four border poles facing it. The weighted Init reuses the plain one for the
 * poles and then fills a weight grid of the same size.
 */
#include <GeomFill_Stretch.hxx>

void GeomFill_Stretch::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4)
{
  checkPoles(P1, P2, P3, P4);
  const Standard_Integer NU = P1.Length(), NV = P2.Length();
  newPoles(NU, NV);
  stretchBorder(P1, P2, P3, P4);
  TColgp_Array2OfPnt& S = myPoles->ChangeArray2();
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    const Standard_Real v = param(j, NV);
    for (Standard_Integer i = 2; i <= NU - 1; ++i)
    {
      const Standard_Real u = param(i, NU);
      // The two linear blends together count the corners twice; this bilinear term removes one
      // count. With all border poles equal to p, the result is 2p - p = p.
      const gp_XYZ aCorner = (1 - u) * (1 - v) * P1(1).XYZ() + u * (1 - v) * P2(1).XYZ()
                           + u * v * P3(NU).XYZ() + (1 - u) * v * P4(NV).XYZ();
      S(i, j).SetXYZ((1 - v) * P1(i).XYZ() + v * P3(i).XYZ() + u * P2(j).XYZ() + (1 - u) * P4(j).XYZ()
                     - aCorner);
    }
  }
}

void GeomFill_Stretch::Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                            const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                            const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
{
  // Checked before the poles are replaced, so a wrong weight array does not leave new poles
  // without weights.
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
      // The four coefficients add up to 2, so the half makes equal border weights w give w.
      W(i, j)               = 0.5 * ((1 - v) * W1(i) + v * W3(i) + u * W2(j) + (1 - u) * W4(j));
    }
  }
}
