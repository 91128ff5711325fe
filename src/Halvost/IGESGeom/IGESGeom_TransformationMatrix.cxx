/*
 * Keeps a 3 x 4 array of coefficients and answers as the identity until one is stored. Init
 * replaces the array and leaves the form as it was, while SetFormNumber changes the form and
 * leaves the array. Data() and Value() both test for a null array themselves, so either can be
 * called before Init.
 */
#include <IGESGeom_TransformationMatrix.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <iostream>

IMPLEMENT_STANDARD_RTTI(IGESGeom_TransformationMatrix, IGESData_TransfEntity)

IGESGeom_TransformationMatrix::IGESGeom_TransformationMatrix() {}

void IGESGeom_TransformationMatrix::Init(const Handle(TColStd_HArray2OfReal)& theMatrix)
{
  Handle(TColStd_HArray2OfReal) aMatrix = theMatrix;
  // RowLength is the number of columns and ColLength the number of rows, so a 4 x 3 array is
  // refused.
  if (aMatrix.IsNull())
  {
    aMatrix = new TColStd_HArray2OfReal(1, 3, 1, 4);
    aMatrix->Init(0.0);
    for (Standard_Integer i = 1; i <= 3; ++i)
      aMatrix->SetValue(i, i, 1.0);
  }
  else if (aMatrix->RowLength() != 4 || aMatrix->ColLength() != 3)
    throw Standard_DimensionMismatch("IGESGeom_TransformationMatrix : Init");
  myData = aMatrix;
  InitTypeAndForm(124, FormNumber());
}

void IGESGeom_TransformationMatrix::SetFormNumber(const Standard_Integer theForm)
{
  // The notice does not end the call: the form is still tested and set.
  if (myData.IsNull())
    std::cout << "Inavalid Transformation Data" << std::endl;
  if (theForm != 0 && theForm != 1 && (theForm < 10 || theForm > 12))
    throw Standard_OutOfRange("IGESGeom_TransformationMatrix : SetFormNumber");
  InitTypeAndForm(124, theForm);
}

Standard_Real IGESGeom_TransformationMatrix::Data(const Standard_Integer theI, const Standard_Integer theJ) const
{
  // With no array to index, the bounds are tested here: Data(2, 2) gives 1, Data(1, 4) gives 0 and
  // Data(4, 1) raises.
  if (myData.IsNull())
  {
    if (theI < 1 || theI > 3 || theJ < 1 || theJ > 4)
      throw Standard_OutOfRange();
    return theI == theJ ? 1.0 : 0.0;
  }
  return myData->Value(theI, theJ);
}

gp_GTrsf IGESGeom_TransformationMatrix::Value() const
{
  gp_GTrsf aRes;
  if (myData.IsNull())
    return aRes;
  // Indices are offset from the array's lower bounds: i = 1 reads its first row.
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      aRes.SetValue(i, j, myData->Value(myData->LowerRow() + i - 1, myData->LowerCol() + j - 1));
  return aRes;
}
