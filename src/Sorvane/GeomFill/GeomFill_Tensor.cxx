/*
 * A flat array holds the tensor, and Multiply reads it through Value, so the index formula stays
 * in one place.
 */
#include <GeomFill_Tensor.hxx>

// nbmtcl is the stride between rows: for 2 x 3 x 4 it is 12, so (2, 3, 4) is entry 4 + 8 + 12 =
// 24, the last.
GeomFill_Tensor::GeomFill_Tensor(const Standard_Integer NbRow, const Standard_Integer NbCol,
                                 const Standard_Integer NbMat)
    : Tab(1, NbRow * NbCol * NbMat), nbrow(NbRow), nbcol(NbCol), nbmat(NbMat), nbmtcl(NbCol * NbMat)
{
}

void GeomFill_Tensor::Init(const Standard_Real InitialValue)
{
  Tab.Init(InitialValue);
}

void GeomFill_Tensor::Multiply(const math_Vector& Right, math_Matrix& Product) const
{
  for (Standard_Integer i = 1; i <= nbrow; ++i)
    for (Standard_Integer j = 1; j <= nbcol; ++j)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer k = 1; k <= nbmat; ++k)
        aSum += Value(i, j, k) * Right(k);
      Product(i, j) = aSum;
    }
}
