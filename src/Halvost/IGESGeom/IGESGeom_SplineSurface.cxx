#include <IGESGeom_SplineSurface.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_SplineSurface, IGESData_IGESEntity)

namespace
{
Standard_Real value(const Handle(TColStd_HArray1OfReal)& theList, const Standard_Integer theIndex)
{
  if (theList.IsNull())
    throw Standard_OutOfRange();
  return theList->Value(theIndex);
}

Handle(TColStd_HArray1OfReal)
patch(const Handle(IGESBasic_HArray2OfHArray1OfReal)& theGrid, const Standard_Integer theI, const Standard_Integer theJ)
{
  if (theGrid.IsNull())
    throw Standard_OutOfRange();
  return theGrid->Value(theI, theJ);
}
} // namespace

IGESGeom_SplineSurface::IGESGeom_SplineSurface() : myBoundaryType(0), myPatchType(0) {}

void IGESGeom_SplineSurface::Init(const Standard_Integer                          theBoundaryType,
                                  const Standard_Integer                          thePatchType,
                                  const Handle(TColStd_HArray1OfReal)&            theUBreakPoints,
                                  const Handle(TColStd_HArray1OfReal)&            theVBreakPoints,
                                  const Handle(IGESBasic_HArray2OfHArray1OfReal)& theXCoeffs,
                                  const Handle(IGESBasic_HArray2OfHArray1OfReal)& theYCoeffs,
                                  const Handle(IGESBasic_HArray2OfHArray1OfReal)& theZCoeffs)
{
  const Standard_Boolean anEmpty = theUBreakPoints.IsNull() && theVBreakPoints.IsNull() && theXCoeffs.IsNull() &&
                                   theYCoeffs.IsNull() && theZCoeffs.IsNull();
  if (!anEmpty)
  {
    if (theUBreakPoints.IsNull() || theVBreakPoints.IsNull() || theUBreakPoints->Lower() != 1 ||
        theVBreakPoints->Lower() != 1)
      throw Standard_DimensionMismatch("IGESGeom_SplineSurface: Lower Indices of BreakPoints in Init");
    if (theXCoeffs.IsNull() || theYCoeffs.IsNull() || theZCoeffs.IsNull() ||
        theYCoeffs->RowLength() != theXCoeffs->RowLength() || theZCoeffs->RowLength() != theXCoeffs->RowLength())
      throw Standard_DimensionMismatch("IGESGeom_SplineSurface: Row Length of HArray2s in Init");
    if (theXCoeffs->LowerRow() != 1 || theXCoeffs->LowerCol() != 1 || theYCoeffs->LowerRow() != 1 ||
        theYCoeffs->LowerCol() != 1 || theZCoeffs->LowerRow() != 1 || theZCoeffs->LowerCol() != 1)
      throw Standard_DimensionMismatch("IGESGeom_SplineSurface: Lower Col-Row Indices of HArray2s in Init");
    if (theYCoeffs->ColLength() != theXCoeffs->ColLength() || theZCoeffs->ColLength() != theXCoeffs->ColLength())
      throw Standard_DimensionMismatch("IGESGeom_SplineSurface: Column Length of HArray2s in Init");
    const Standard_Integer aNbU = theUBreakPoints->Length() - 1;
    const Standard_Integer aNbV = theVBreakPoints->Length() - 1;
    for (Standard_Integer i = 1; i <= aNbU; ++i)
      for (Standard_Integer j = 1; j <= aNbV; ++j)
      {
        const Handle(TColStd_HArray1OfReal) aX = theXCoeffs->Value(i, j);
        const Handle(TColStd_HArray1OfReal) aY = theYCoeffs->Value(i, j);
        const Handle(TColStd_HArray1OfReal) aZ = theZCoeffs->Value(i, j);
        if (aX.IsNull() || aY.IsNull() || aZ.IsNull() || aX->Length() != 16 || aY->Length() != 16 || aZ->Length() != 16)
          throw Standard_DimensionMismatch("IGESGeom_SplineSurface: Lengths of elements of HArray2s in Init");
      }
  }
  myBoundaryType = theBoundaryType;
  myPatchType    = thePatchType;
  myUBreakPoints = theUBreakPoints;
  myVBreakPoints = theVBreakPoints;
  myXCoeffs      = theXCoeffs;
  myYCoeffs      = theYCoeffs;
  myZCoeffs      = theZCoeffs;
  InitTypeAndForm(114, 0);
}

Standard_Real IGESGeom_SplineSurface::UBreakPoint(const Standard_Integer theIndex) const
{
  return value(myUBreakPoints, theIndex);
}

Standard_Real IGESGeom_SplineSurface::VBreakPoint(const Standard_Integer theIndex) const
{
  return value(myVBreakPoints, theIndex);
}

Handle(TColStd_HArray1OfReal) IGESGeom_SplineSurface::XPolynomial(const Standard_Integer theI,
                                                                  const Standard_Integer theJ) const
{
  return patch(myXCoeffs, theI, theJ);
}

Handle(TColStd_HArray1OfReal) IGESGeom_SplineSurface::YPolynomial(const Standard_Integer theI,
                                                                  const Standard_Integer theJ) const
{
  return patch(myYCoeffs, theI, theJ);
}

Handle(TColStd_HArray1OfReal) IGESGeom_SplineSurface::ZPolynomial(const Standard_Integer theI,
                                                                  const Standard_Integer theJ) const
{
  return patch(myZCoeffs, theI, theJ);
}

void IGESGeom_SplineSurface::Polynomials(Handle(IGESBasic_HArray2OfHArray1OfReal)& theXCoeffs,
                                         Handle(IGESBasic_HArray2OfHArray1OfReal)& theYCoeffs,
                                         Handle(IGESBasic_HArray2OfHArray1OfReal)& theZCoeffs) const
{
  theXCoeffs = myXCoeffs;
  theYCoeffs = myYCoeffs;
  theZCoeffs = myZCoeffs;
}
