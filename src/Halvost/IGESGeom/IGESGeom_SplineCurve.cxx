#include <IGESGeom_SplineCurve.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_SplineCurve, IGESData_IGESEntity)

namespace
{
void row(const Handle(TColStd_HArray2OfReal)& theCoeffs,
         const Standard_Integer               theIndex,
         Standard_Real&                       theA,
         Standard_Real&                       theB,
         Standard_Real&                       theC,
         Standard_Real&                       theD)
{
  if (theCoeffs.IsNull())
    throw Standard_OutOfRange();
  theA = theCoeffs->Value(theIndex, 1);
  theB = theCoeffs->Value(theIndex, 2);
  theC = theCoeffs->Value(theIndex, 3);
  theD = theCoeffs->Value(theIndex, 4);
}

void values(const Handle(TColStd_HArray1OfReal)& theValues,
            Standard_Real&                       theTP0,
            Standard_Real&                       theTP1,
            Standard_Real&                       theTP2,
            Standard_Real&                       theTP3)
{
  if (theValues.IsNull())
    throw Standard_OutOfRange();
  theTP0 = theValues->Value(1);
  theTP1 = theValues->Value(2);
  theTP2 = theValues->Value(3);
  theTP3 = theValues->Value(4);
}
} // namespace

IGESGeom_SplineCurve::IGESGeom_SplineCurve() : myType(0), myDegree(0), myNbDimensions(0) {}

void IGESGeom_SplineCurve::Init(const Standard_Integer               theType,
                                const Standard_Integer               theDegree,
                                const Standard_Integer               theNbDimensions,
                                const Handle(TColStd_HArray1OfReal)& theBreakPoints,
                                const Handle(TColStd_HArray2OfReal)& theXCoeffs,
                                const Handle(TColStd_HArray2OfReal)& theYCoeffs,
                                const Handle(TColStd_HArray2OfReal)& theZCoeffs,
                                const Handle(TColStd_HArray1OfReal)& theXValues,
                                const Handle(TColStd_HArray1OfReal)& theYValues,
                                const Handle(TColStd_HArray1OfReal)& theZValues)
{
  const Standard_Boolean aNoSegment =
      theBreakPoints.IsNull() && theXCoeffs.IsNull() && theYCoeffs.IsNull() && theZCoeffs.IsNull();
  const Standard_Boolean aNoValue = theXValues.IsNull() && theYValues.IsNull() && theZValues.IsNull();
  if (!aNoSegment && (theBreakPoints.IsNull() || theXCoeffs.IsNull() || theYCoeffs.IsNull() || theZCoeffs.IsNull()))
    throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Column Length of HArray2s in Init");
  if (!aNoValue && (theXValues.IsNull() || theYValues.IsNull() || theZValues.IsNull()))
    throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Length of HArray1s in Init");
  if (!aNoSegment)
  {
    if (theYCoeffs->ColLength() != theXCoeffs->ColLength() || theZCoeffs->ColLength() != theXCoeffs->ColLength())
      throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Column Length of HArray2s in Init");
    if (theBreakPoints->Lower() != 1 || theXCoeffs->LowerRow() != 1 || theXCoeffs->LowerCol() != 1 ||
        theYCoeffs->LowerRow() != 1 || theYCoeffs->LowerCol() != 1 || theZCoeffs->LowerRow() != 1 ||
        theZCoeffs->LowerCol() != 1)
      throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Lower Indices of HArrays in Init");
  }
  if (!aNoValue && (theXValues->Lower() != 1 || theYValues->Lower() != 1 || theZValues->Lower() != 1))
    throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Lower Indices of HArrays in Init");
  if (!aNoSegment &&
      (theYCoeffs->RowLength() != theXCoeffs->RowLength() || theZCoeffs->RowLength() != theXCoeffs->RowLength()))
    throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Row Length of HArray2s in Init");
  if (!aNoValue && (theYValues->Length() != theXValues->Length() || theZValues->Length() != theXValues->Length()))
    throw Standard_DimensionMismatch("IGESGeom_SplineCurve : Length of HArray1s in Init");

  myType         = theType;
  myDegree       = theDegree;
  myNbDimensions = theNbDimensions;
  myBreakPoints  = theBreakPoints;
  myXCoeffs      = theXCoeffs;
  myYCoeffs      = theYCoeffs;
  myZCoeffs      = theZCoeffs;
  myXValues      = theXValues;
  myYValues      = theYValues;
  myZValues      = theZValues;
  InitTypeAndForm(112, 0);
}

Standard_Real IGESGeom_SplineCurve::BreakPoint(const Standard_Integer theIndex) const
{
  if (myBreakPoints.IsNull())
    throw Standard_OutOfRange();
  return myBreakPoints->Value(theIndex);
}

void IGESGeom_SplineCurve::XCoordPolynomial(const Standard_Integer theIndex,
                                            Standard_Real&         theA,
                                            Standard_Real&         theB,
                                            Standard_Real&         theC,
                                            Standard_Real&         theD) const
{
  row(myXCoeffs, theIndex, theA, theB, theC, theD);
}

void IGESGeom_SplineCurve::YCoordPolynomial(const Standard_Integer theIndex,
                                            Standard_Real&         theA,
                                            Standard_Real&         theB,
                                            Standard_Real&         theC,
                                            Standard_Real&         theD) const
{
  row(myYCoeffs, theIndex, theA, theB, theC, theD);
}

void IGESGeom_SplineCurve::ZCoordPolynomial(const Standard_Integer theIndex,
                                            Standard_Real&         theA,
                                            Standard_Real&         theB,
                                            Standard_Real&         theC,
                                            Standard_Real&         theD) const
{
  row(myZCoeffs, theIndex, theA, theB, theC, theD);
}

void IGESGeom_SplineCurve::XValues(Standard_Real& theTP0,
                                   Standard_Real& theTP1,
                                   Standard_Real& theTP2,
                                   Standard_Real& theTP3) const
{
  values(myXValues, theTP0, theTP1, theTP2, theTP3);
}

void IGESGeom_SplineCurve::YValues(Standard_Real& theTP0,
                                   Standard_Real& theTP1,
                                   Standard_Real& theTP2,
                                   Standard_Real& theTP3) const
{
  values(myYValues, theTP0, theTP1, theTP2, theTP3);
}

void IGESGeom_SplineCurve::ZValues(Standard_Real& theTP0,
                                   Standard_Real& theTP1,
                                   Standard_Real& theTP2,
                                   Standard_Real& theTP3) const
{
  values(myZValues, theTP0, theTP1, theTP2, theTP3);
}
