// Parametric spline curve (type 112, form 0): N segments between N+1 break
// points, each coordinate of each segment a cubic A + B.s + C.s2 + D.s3 in
// the parameter s measured from the segment's start, and the value and the
// scaled derivatives of each coordinate at the end of the last segment.
//
// Lists are indexed from 1: break points 1..N+1, coefficient rows 1..N
// (segment) by columns 1..4 (A to D), terminal values 1..4 (value, first
// derivative, second derivative / 2!, third derivative / 3!).  An entity
// read without usable segments holds no break points and no coefficients
// (NbSegments 0), and may hold no terminal values (NbValues 0).
#ifndef IGESGeom_SplineCurve_HeaderFile
#define IGESGeom_SplineCurve_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_SplineCurve, IGESData_IGESEntity)

class IGESGeom_SplineCurve : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_SplineCurve();

  // Raises Standard_DimensionMismatch, testing in this order: coefficient
  // arrays of different row counts, a lower bound that is not 1, coefficient
  // arrays of different column counts, terminal arrays of different lengths.
  // The break points and the three coefficient arrays may all be null (no
  // segment), the three terminal arrays may all be null (no values); a
  // mixture of null and present arrays within either group is refused.
  // Sets type 112, form 0.
  Standard_EXPORT void Init(const Standard_Integer               theType,
                            const Standard_Integer               theDegree,
                            const Standard_Integer               theNbDimensions,
                            const Handle(TColStd_HArray1OfReal)& theBreakPoints,
                            const Handle(TColStd_HArray2OfReal)& theXCoeffs,
                            const Handle(TColStd_HArray2OfReal)& theYCoeffs,
                            const Handle(TColStd_HArray2OfReal)& theZCoeffs,
                            const Handle(TColStd_HArray1OfReal)& theXValues,
                            const Handle(TColStd_HArray1OfReal)& theYValues,
                            const Handle(TColStd_HArray1OfReal)& theZValues);

  Standard_Integer SplineType() const noexcept { return myType; }
  Standard_Integer Degree() const noexcept { return myDegree; }
  Standard_Integer NbDimensions() const noexcept { return myNbDimensions; }
  // The break-point count minus one; 0 without break points.
  Standard_Integer NbSegments() const noexcept { return myBreakPoints.IsNull() ? 0 : myBreakPoints->Length() - 1; }
  // The number of coefficient rows (0 without coefficients).
  Standard_Integer NbCoefficientRows() const noexcept { return myXCoeffs.IsNull() ? 0 : myXCoeffs->ColLength(); }
  // The length of the terminal arrays (0 without them).
  Standard_Integer NbValues() const noexcept { return myXValues.IsNull() ? 0 : myXValues->Length(); }

  Standard_EXPORT Standard_Real BreakPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT void          XCoordPolynomial(const Standard_Integer theIndex,
                                                 Standard_Real&         theA,
                                                 Standard_Real&         theB,
                                                 Standard_Real&         theC,
                                                 Standard_Real&         theD) const;
  Standard_EXPORT void          YCoordPolynomial(const Standard_Integer theIndex,
                                                 Standard_Real&         theA,
                                                 Standard_Real&         theB,
                                                 Standard_Real&         theC,
                                                 Standard_Real&         theD) const;
  Standard_EXPORT void          ZCoordPolynomial(const Standard_Integer theIndex,
                                                 Standard_Real&         theA,
                                                 Standard_Real&         theB,
                                                 Standard_Real&         theC,
                                                 Standard_Real&         theD) const;
  Standard_EXPORT void
  XValues(Standard_Real& theTP0, Standard_Real& theTP1, Standard_Real& theTP2, Standard_Real& theTP3) const;
  Standard_EXPORT void
  YValues(Standard_Real& theTP0, Standard_Real& theTP1, Standard_Real& theTP2, Standard_Real& theTP3) const;
  Standard_EXPORT void
  ZValues(Standard_Real& theTP0, Standard_Real& theTP1, Standard_Real& theTP2, Standard_Real& theTP3) const;

  DEFINE_STANDARD_RTTI(IGESGeom_SplineCurve)

private:
  Standard_Integer              myType;
  Standard_Integer              myDegree;
  Standard_Integer              myNbDimensions;
  Handle(TColStd_HArray1OfReal) myBreakPoints;
  Handle(TColStd_HArray2OfReal) myXCoeffs;
  Handle(TColStd_HArray2OfReal) myYCoeffs;
  Handle(TColStd_HArray2OfReal) myZCoeffs;
  Handle(TColStd_HArray1OfReal) myXValues;
  Handle(TColStd_HArray1OfReal) myYValues;
  Handle(TColStd_HArray1OfReal) myZValues;
};

#endif
