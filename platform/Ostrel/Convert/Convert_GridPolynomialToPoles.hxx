// Joins a grid of polynomial patches into one B-spline surface in 3D.
//
// Patch (a, b), a = 1..NbUPatches in U and b = 1..NbVPatches in V, is patch
// number n = (b - 1) NbUPatches + a.  It is a polynomial in (s, t) over
// PolynomialUIntervals x PolynomialVIntervals (two values each), mapped
// affinely onto [TrueUIntervals(a), TrueUIntervals(a + 1)] x
// [TrueVIntervals(b), TrueVIntervals(b + 1)].  With LU = MaxUDegree + 1 and
// LV = MaxVDegree + 1, its coefficients fill a block of LU LV 3 reals
// starting at (n - 1) LU LV 3 in the coefficient array (counted from its lower
// bound); the coefficient of s^i t^j for coordinate d (1..3) is at offset
// 3 (LV i + j) + d - 1 of the block.  NbCoeffPerPatch(n, 1) and
// NbCoeffPerPatch(n, 2) coefficients count in U and in V (rows and columns
// counted from the lower bounds).
//
// The grid form gives degrees (largest counts - 1, at least 1), knots the
// true intervals, end multiplicities degree + 1 and inner multiplicities
// degree - continuity (kept within 1..degree).  The single-patch form gives
// the Bezier patch of degrees MaxUDegree x MaxVDegree over the polynomial
// intervals themselves.  For inconsistent arguments the conversion is not
// done; its accessors then answer a valid placeholder (degrees 1, four
// poles at the origin, knots 0 and 1 of multiplicity 2) and never raise.
#ifndef Convert_GridPolynomialToPoles_HeaderFile
#define Convert_GridPolynomialToPoles_HeaderFile

#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfInteger.hxx>
#include <TColgp_HArray2OfPnt.hxx>

class Convert_GridPolynomialToPoles
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Convert_GridPolynomialToPoles(const Standard_Integer                  theNbUPatches,
                                                const Standard_Integer                  theNbVPatches,
                                                const Standard_Integer                  theUContinuity,
                                                const Standard_Integer                  theVContinuity,
                                                const Standard_Integer                  theMaxUDegree,
                                                const Standard_Integer                  theMaxVDegree,
                                                const Handle(TColStd_HArray2OfInteger)& theNbCoeffPerPatch,
                                                const Handle(TColStd_HArray1OfReal)&    theCoefficients,
                                                const Handle(TColStd_HArray1OfReal)&    thePolynomialUIntervals,
                                                const Handle(TColStd_HArray1OfReal)&    thePolynomialVIntervals,
                                                const Handle(TColStd_HArray1OfReal)&    theTrueUIntervals,
                                                const Handle(TColStd_HArray1OfReal)&    theTrueVIntervals);

  // theNumCoeff: the counts in U and in V, from its lower bound.
  Standard_EXPORT Convert_GridPolynomialToPoles(const Standard_Integer                  theMaxUDegree,
                                                const Standard_Integer                  theMaxVDegree,
                                                const Handle(TColStd_HArray1OfInteger)& theNumCoeff,
                                                const Handle(TColStd_HArray1OfReal)&    theCoefficients,
                                                const Handle(TColStd_HArray1OfReal)&    thePolynomialUIntervals,
                                                const Handle(TColStd_HArray1OfReal)&    thePolynomialVIntervals);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Integer UDegree() const noexcept { return myUDegree; }
  Standard_Integer VDegree() const noexcept { return myVDegree; }
  Standard_Integer NbUPoles() const noexcept { return myPoles->ColLength(); }
  Standard_Integer NbVPoles() const noexcept { return myPoles->RowLength(); }
  // Poles (1..NbUPoles, 1..NbVPoles), knots and multiplicities from 1.
  const Handle(TColgp_HArray2OfPnt)&      Poles() const noexcept { return myPoles; }
  const Handle(TColStd_HArray1OfReal)&    UKnots() const noexcept { return myUKnots; }
  const Handle(TColStd_HArray1OfReal)&    VKnots() const noexcept { return myVKnots; }
  const Handle(TColStd_HArray1OfInteger)& UMultiplicities() const noexcept { return myUMults; }
  const Handle(TColStd_HArray1OfInteger)& VMultiplicities() const noexcept { return myVMults; }

private:
  void placeholder();
  void perform(const Standard_Integer theNbU, const Standard_Integer theNbV, const Standard_Integer theUCont,
               const Standard_Integer theVCont, const Standard_Integer theMaxUDegree,
               const Standard_Integer theMaxVDegree, const Standard_Integer theUDegree,
               const Standard_Integer theVDegree, const TColStd_Array2OfInteger& theNbCoeff,
               const TColStd_Array1OfReal& theCoefficients, const TColStd_Array1OfReal& thePolyU,
               const TColStd_Array1OfReal& thePolyV, const TColStd_Array1OfReal& theTrueU,
               const TColStd_Array1OfReal& theTrueV);

  Standard_Boolean                 myDone;
  Standard_Integer                 myUDegree;
  Standard_Integer                 myVDegree;
  Handle(TColgp_HArray2OfPnt)      myPoles;
  Handle(TColStd_HArray1OfReal)    myUKnots;
  Handle(TColStd_HArray1OfReal)    myVKnots;
  Handle(TColStd_HArray1OfInteger) myUMults;
  Handle(TColStd_HArray1OfInteger) myVMults;
};

#endif
