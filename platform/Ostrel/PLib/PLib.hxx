// Static services on polynomials written in the power basis.
//
// Power-basis arrays hold the constant term first and interleave the
// coordinates: coefficient k of coordinate d (d from 1) is the entry
// k * Dimension + d - 1 counted from the first entry handed in.  Routines that
// take "the first coefficient" or "the first result" by reference read or
// write that many consecutive reals from there.
//
// Continuity codes are the numbers of the geometric continuity enumeration
// (0 C0, 1 G1, 2 C1, 3 G2, 4 C2, 5 C3, 6 CN): the enumeration lives in a
// layer above this one, and its values convert to the integer parameter.
#ifndef PLib_HeaderFile
#define PLib_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

class math_Matrix;

class PLib
{
public:
  DEFINE_STANDARD_ALLOC

  // Value and derivatives 1..theDerivativeOrder at theU of the polynomial
  // curve of degree theDegree: theResults receives (theDerivativeOrder + 1)
  // blocks of theDimension reals, the value first.  Derivatives above the
  // degree are 0; a negative degree gives the zero polynomial.
  Standard_EXPORT static void EvalPolynomial(const Standard_Real    theU,
                                             const Standard_Integer theDerivativeOrder,
                                             const Standard_Integer theDegree,
                                             const Standard_Integer theDimension,
                                             const Standard_Real&   theCoefficients,
                                             Standard_Real&         theResults);

  // The point at theU of the polynomial curve of degree theDegree
  // (theDegreeDimension = theDegree * theDimension, the offset of the
  // highest coefficient).  A negative degree gives the zero point.
  Standard_EXPORT static void NoDerivativeEvalPolynomial(const Standard_Real    theU,
                                                         const Standard_Integer theDegree,
                                                         const Standard_Integer theDimension,
                                                         const Standard_Integer theDegreeDimension,
                                                         const Standard_Real&   theCoefficients,
                                                         Standard_Real&         theResults);

  // The partial derivative of orders (theUDerivOrder, theVDerivOrder) at
  // (theU, theV) of a polynomial in two variables (order (0, 0): its value);
  // theResults receives theDimension reals.  The coefficient of U^i V^j of
  // coordinate d is at theDimension * ((theVDegree + 1) * i + j) + d - 1.
  Standard_EXPORT static void EvalPoly2Var(const Standard_Real    theU,
                                           const Standard_Real    theV,
                                           const Standard_Integer theUDerivOrder,
                                           const Standard_Integer theVDerivOrder,
                                           const Standard_Integer theUDegree,
                                           const Standard_Integer theVDegree,
                                           const Standard_Integer theDimension,
                                           const Standard_Real&   theCoefficients,
                                           Standard_Real&         theResults);

  // Value and derivatives up to theDerivativeOrder at theU of the polynomial
  // of degree theDegree through the theDegree + 1 points (parameter i, value
  // i): theValues holds the points one after another (theDimension reals
  // each), theParameters the parameters; theResults receives
  // (theDerivativeOrder + 1) blocks of theDimension reals.  Returns 0, or 1
  // (results untouched) when two parameters are equal or an argument is out
  // of range.
  Standard_EXPORT static Standard_Integer EvalLagrange(const Standard_Real    theU,
                                                       const Standard_Integer theDerivativeOrder,
                                                       const Standard_Integer theDegree,
                                                       const Standard_Integer theDimension,
                                                       const Standard_Real&   theValues,
                                                       const Standard_Real&   theParameters,
                                                       Standard_Real&         theResults);

  // Arc length between theU1 and theU2 of the polynomial curve of degree
  // theDegree (order of the bounds free; the length is not negative).
  Standard_EXPORT static void EvalLength(const Standard_Integer theDegree,
                                         const Standard_Integer theDimension,
                                         const Standard_Real&   theCoefficients,
                                         const Standard_Real    theU1,
                                         const Standard_Real    theU2,
                                         Standard_Real&         theLength);

  // Order of parametric continuity of a continuity code: C0 0, G1 0, C1 1,
  // G2 1, C2 and above 2 (the highest order the polynomial bases support).
  Standard_EXPORT static Standard_Integer NivConstr(const Standard_Integer theContinuity);

  // The inverse of the Hermite conditions of degree n - 1 on
  // [theFirstParameter, theLastParameter], n = theFirstOrder + theLastOrder + 2.
  // Condition i (from 1) is, in this order, the value and the derivatives
  // 1..theFirstOrder at the first parameter, then the value and derivatives
  // 1..theLastOrder at the last one (derivatives with respect to the
  // parameter itself).  The coefficient of t^(j-1) of the interpolating
  // polynomial is sum over i of M(i, j) * condition(i); theMatrix is filled
  // from its lower row and column.  False, theMatrix untouched, for negative
  // orders, equal parameters, a matrix smaller than n by n or a singular
  // system.
  Standard_EXPORT static Standard_Boolean HermiteCoefficients(const Standard_Real    theFirstParameter,
                                                              const Standard_Real    theLastParameter,
                                                              const Standard_Integer theFirstOrder,
                                                              const Standard_Integer theLastOrder,
                                                              math_Matrix&           theMatrix);

  // Power-basis coefficients on [0, 1] to the Bernstein poles on [0, 1] of
  // the same polynomial (degree: the length of the arrays minus 1; arrays of
  // different lengths raise Standard_DimensionError).  With weight
  // coefficients the coefficients are those of the numerator (points
  // multiplied by the weight) and of the denominator: the poles come out
  // divided by their weights, and the weight poles go to theWeightPoles
  // (which must then be given as well, else Standard_NullObject).
  Standard_EXPORT static void CoefficientsPoles(const TColgp_Array1OfPnt&   theCoefficients,
                                                const TColStd_Array1OfReal* theWeightCoefficients,
                                                TColgp_Array1OfPnt&         thePoles,
                                                TColStd_Array1OfReal*       theWeightPoles);
  Standard_EXPORT static void CoefficientsPoles(const TColgp_Array1OfPnt2d& theCoefficients,
                                                const TColStd_Array1OfReal* theWeightCoefficients,
                                                TColgp_Array1OfPnt2d&       thePoles,
                                                TColStd_Array1OfReal*       theWeightPoles);
  Standard_EXPORT static void CoefficientsPoles(const TColStd_Array1OfReal& theCoefficients,
                                                const TColStd_Array1OfReal* theWeightCoefficients,
                                                TColStd_Array1OfReal&       thePoles,
                                                TColStd_Array1OfReal*       theWeightPoles);

  // The same for a polynomial patch on [0, 1] x [0, 1]: rows run over the
  // powers of U, columns over the powers of V.
  Standard_EXPORT static void CoefficientsPoles(const TColgp_Array2OfPnt&   theCoefficients,
                                                const TColStd_Array2OfReal* theWeightCoefficients,
                                                TColgp_Array2OfPnt&         thePoles,
                                                TColStd_Array2OfReal*       theWeightPoles);

  // The binomial coefficient C(theN, theP) as a real (0 outside 0..theN).
  Standard_EXPORT static Standard_Real Bin(const Standard_Integer theN, const Standard_Integer theP);
};

#endif
