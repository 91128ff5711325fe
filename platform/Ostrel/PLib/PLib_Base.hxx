// A basis of the polynomials of degree at most WorkDegree() on [-1, 1], in
// which polynomial curves are stored as coefficients.
//
// Coefficient arrays of one curve hold (Degree + 1) blocks of Dimension reals
// from their lower bound: coefficient k of coordinate d (d from 1) at
// Lower() + k * Dimension + d - 1.  Basis value arrays hold the values of the
// WorkDegree() + 1 basis functions from their lower bound.
#ifndef PLib_Base_HeaderFile
#define PLib_Base_HeaderFile

#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfReal.hxx>

DEFINE_STANDARD_HANDLE(PLib_Base, MMgt_TShared)

class PLib_Base : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  // Power-basis coefficients in t of the curve whose coefficients in this
  // basis, up to theDegree, are theCoeffInBase (same layout for both).
  virtual void ToCoefficients(const Standard_Integer      theDimension,
                              const Standard_Integer      theDegree,
                              const TColStd_Array1OfReal& theCoeffInBase,
                              TColStd_Array1OfReal&       theCoefficients) const = 0;

  // Values of the basis functions at theU; then with their first, second
  // and third derivatives, the array passed last receiving the highest order.
  virtual void D0(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue) const = 0;
  virtual void D1(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue,
                  TColStd_Array1OfReal& theBasisD1) const = 0;
  virtual void D2(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue, TColStd_Array1OfReal& theBasisD1,
                  TColStd_Array1OfReal& theBasisD2) const = 0;
  virtual void D3(const Standard_Real theU, TColStd_Array1OfReal& theBasisValue, TColStd_Array1OfReal& theBasisD1,
                  TColStd_Array1OfReal& theBasisD2, TColStd_Array1OfReal& theBasisD3) const = 0;

  // The highest degree of the basis.
  virtual Standard_Integer WorkDegree() const = 0;

  // The lowest degree to which the curve of degree theMaxDegree whose first
  // coefficient is theBaseCoeff (layout above) may be cut by dropping its
  // higher coefficients while moving by at most theTol; theMaxError is the
  // largest deviation the cut causes.
  virtual void ReduceDegree(const Standard_Integer theDimension,
                            const Standard_Integer theMaxDegree,
                            const Standard_Real    theTol,
                            const Standard_Real&   theBaseCoeff,
                            Standard_Integer&      theNewDegree,
                            Standard_Real&         theMaxError) const = 0;

  DEFINE_STANDARD_RTTI(PLib_Base)
};

#endif
