/*
 * Holds the storage and the shared steps for building a patch from four boundary arrays: length
 * checks, allocation of the nets and filling of their borders. Allocation must come before
 * stretchBorder, which writes into the current nets in place and leaves interior entries alone.
 */
#include <GeomFill_Filling.hxx>

#include <Standard_DomainError.hxx>

void GeomFill_Filling::Poles(TColgp_Array2OfPnt& P) const
{
  P = myPoles->Array2();
}

void GeomFill_Filling::Weights(TColStd_Array2OfReal& W) const
{
  W = myWeights->Array2();
}

void GeomFill_Filling::checkPoles(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                                  const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4)
{
  if (P1.Length() != P3.Length() || P2.Length() != P4.Length())
    throw Standard_DomainError(" ");
}

void GeomFill_Filling::checkWeights(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                                    const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                                    const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                                    const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
{
  // Together with the next test this also forces opposite pole arrays to match: if W1 and W3 hold
  // 4 values, P1 and P3 must too.
  if (W1.Length() != W3.Length() || W2.Length() != W4.Length())
    throw Standard_DomainError(" ");
  if (W1.Length() != P1.Length() || W2.Length() != P2.Length() || W3.Length() != P3.Length()
      || W4.Length() != P4.Length())
    throw Standard_DomainError(" ");
  checkPoles(P1, P2, P3, P4);
}

void GeomFill_Filling::newPoles(const Standard_Integer NU, const Standard_Integer NV)
{
  // Clears the flag but keeps any earlier weight net, so for a rational patch newWeights has to be
  // called after this.
  IsRational = Standard_False;
  myPoles    = new TColgp_HArray2OfPnt(1, NU, 1, NV);
}

void GeomFill_Filling::newWeights(const Standard_Integer NU, const Standard_Integer NV)
{
  IsRational = Standard_True;
  myWeights  = new TColStd_HArray2OfReal(1, NU, 1, NV);
}

void GeomFill_Filling::stretchBorder(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                                     const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4)
{
  TColgp_Array2OfPnt&    S  = myPoles->ChangeArray2();
  const Standard_Integer NU = S.ColLength(), NV = S.RowLength();
  // P1 and P3 supply the four corners. On a 4 x 3 net this loop writes 8 poles and the next one 2,
  // leaving (2, 2) and (3, 2) unset.
  for (Standard_Integer i = 1; i <= NU; ++i)
  {
    S(i, 1)  = P1(i);
    S(i, NV) = P3(i);
  }
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    S(1, j)  = P4(j);
    S(NU, j) = P2(j);
  }
}

void GeomFill_Filling::stretchBorder(const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                                     const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
{
  TColStd_Array2OfReal&  W  = myWeights->ChangeArray2();
  const Standard_Integer NU = W.ColLength(), NV = W.RowLength();
  // Follows the same corner rule as the poles, so each border weight comes from the same boundary
  // as its pole.
  for (Standard_Integer i = 1; i <= NU; ++i)
  {
    W(i, 1)  = W1(i);
    W(i, NV) = W3(i);
  }
  for (Standard_Integer j = 2; j <= NV - 1; ++j)
  {
    W(1, j)  = W4(j);
    W(NU, j) = W2(j);
  }
}
