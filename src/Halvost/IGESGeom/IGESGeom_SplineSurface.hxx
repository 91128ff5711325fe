// Parametric spline surface (type 114, form 0): M x N bicubic patches over
// M+1 break points in U and N+1 in V, each patch given in each coordinate by
// 16 coefficients.  Break points are indexed from 1, the three coefficient
// grids by U segment (rows 1..M) and V segment (columns 1..N), each element
// an array of 16 values indexed from 1.  The grids' elements are shared with
// the caller, not copied.  An entity read without usable segment counts
// holds no break points and no grids (NbUSegments and NbVSegments 0).
#ifndef IGESGeom_SplineSurface_HeaderFile
#define IGESGeom_SplineSurface_HeaderFile

#include <IGESBasic_HArray2OfHArray1OfReal.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_SplineSurface, IGESData_IGESEntity)

class IGESGeom_SplineSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_SplineSurface();

  // Raises Standard_DimensionMismatch, testing in this order: a break-point
  // array not starting at 1, grids of different column counts, a grid not
  // starting at row and column 1, grids of different row counts, a patch
  // (i, j) of the M x N patches that is absent or not of 16 values (a grid
  // smaller than M x N raises Standard_OutOfRange).  The five arrays may all
  // be null (no patch); a mixture of null and present ones is refused.
  // Sets type 114, form 0.
  Standard_EXPORT void Init(const Standard_Integer                          theBoundaryType,
                            const Standard_Integer                          thePatchType,
                            const Handle(TColStd_HArray1OfReal)&            theUBreakPoints,
                            const Handle(TColStd_HArray1OfReal)&            theVBreakPoints,
                            const Handle(IGESBasic_HArray2OfHArray1OfReal)& theXCoeffs,
                            const Handle(IGESBasic_HArray2OfHArray1OfReal)& theYCoeffs,
                            const Handle(IGESBasic_HArray2OfHArray1OfReal)& theZCoeffs);

  Standard_Integer BoundaryType() const noexcept { return myBoundaryType; }
  Standard_Integer PatchType() const noexcept { return myPatchType; }
  // The break-point counts minus one; 0 without break points.
  Standard_Integer NbUSegments() const noexcept { return myUBreakPoints.IsNull() ? 0 : myUBreakPoints->Length() - 1; }
  Standard_Integer NbVSegments() const noexcept { return myVBreakPoints.IsNull() ? 0 : myVBreakPoints->Length() - 1; }

  Standard_EXPORT Standard_Real UBreakPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real VBreakPoint(const Standard_Integer theIndex) const;
  // The 16 coefficients of patch (theI, theJ), the stored array itself.
  Standard_EXPORT Handle(TColStd_HArray1OfReal) XPolynomial(const Standard_Integer theI,
                                                            const Standard_Integer theJ) const;
  Standard_EXPORT Handle(TColStd_HArray1OfReal) YPolynomial(const Standard_Integer theI,
                                                            const Standard_Integer theJ) const;
  Standard_EXPORT Handle(TColStd_HArray1OfReal) ZPolynomial(const Standard_Integer theI,
                                                            const Standard_Integer theJ) const;
  Standard_EXPORT void                          Polynomials(Handle(IGESBasic_HArray2OfHArray1OfReal)& theXCoeffs,
                                                            Handle(IGESBasic_HArray2OfHArray1OfReal)& theYCoeffs,
                                                            Handle(IGESBasic_HArray2OfHArray1OfReal)& theZCoeffs) const;

  DEFINE_STANDARD_RTTI(IGESGeom_SplineSurface)

private:
  Standard_Integer                         myBoundaryType;
  Standard_Integer                         myPatchType;
  Handle(TColStd_HArray1OfReal)            myUBreakPoints;
  Handle(TColStd_HArray1OfReal)            myVBreakPoints;
  Handle(IGESBasic_HArray2OfHArray1OfReal) myXCoeffs;
  Handle(IGESBasic_HArray2OfHArray1OfReal) myYCoeffs;
  Handle(IGESBasic_HArray2OfHArray1OfReal) myZCoeffs;
};

#endif
