// A three-index array of doubles, element (i, j, k) for 1 <= i <= rows,
// 1 <= j <= columns, 1 <= k <= matrices, stored row by row.  Only the
// resulting entry is checked (Standard_OutOfRange), not each index.
#ifndef GeomFill_Tensor_HeaderFile
#define GeomFill_Tensor_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class GeomFill_Tensor
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_Tensor(const Standard_Integer NbRow, const Standard_Integer NbCol,
                                  const Standard_Integer NbMat);

  Standard_EXPORT void Init(const Standard_Real InitialValue);

  const Standard_Real& Value(const Standard_Integer Row, const Standard_Integer Col, const Standard_Integer Mat) const
  {
    return Tab(Mat + (Col - 1) * nbmat + (Row - 1) * nbmtcl);
  }
  Standard_Real& ChangeValue(const Standard_Integer Row, const Standard_Integer Col, const Standard_Integer Mat)
  {
    return Tab(Mat + (Col - 1) * nbmat + (Row - 1) * nbmtcl);
  }
  const Standard_Real& operator()(const Standard_Integer Row, const Standard_Integer Col,
                                  const Standard_Integer Mat) const
  {
    return Value(Row, Col, Mat);
  }
  Standard_Real& operator()(const Standard_Integer Row, const Standard_Integer Col, const Standard_Integer Mat)
  {
    return ChangeValue(Row, Col, Mat);
  }

  //! Contraction on the third index: Product(i, j) = sum over k of
  //! (i, j, k) . Right(k).
  Standard_EXPORT void Multiply(const math_Vector& Right, math_Matrix& Product) const;

private:
  TColStd_Array1OfReal Tab;
  Standard_Integer     nbrow;
  Standard_Integer     nbcol;
  Standard_Integer     nbmat;
  Standard_Integer     nbmtcl;
};

#endif
