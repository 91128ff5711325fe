// Tools on polynomial pieces shared by the converters.
//
// Arrays are raw blocks of Dimension reals per coefficient or pole:
// coefficient k (pole k) of coordinate d at k * Dimension + d, d from 0.
#ifndef Convert_PolynomialSpans_HeaderFile
#define Convert_PolynomialSpans_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

#include <vector>

class Convert_PolynomialSpans
{
public:
  DEFINE_STANDARD_ALLOC

  // The power coefficients in t of a polynomial over [theA, theB] become the
  // power coefficients in s over [0, 1], t = theA + (theB - theA) s.
  Standard_EXPORT static void Reparametrise(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                            Standard_Real* theCoefficients, const Standard_Real theA,
                                            const Standard_Real theB);

  // Power coefficients on [0, 1] to Bernstein poles on [0, 1] (in place).
  Standard_EXPORT static void PowerToBezier(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                            Standard_Real* theData);

  // The power coefficients in t of a polynomial over [theA, theB] to its
  // Bernstein poles over [theA, theB] (in place), accurate to the rounding of
  // the poles even when the coefficients are large and cancel (Chebyshev
  // polynomials of high degree, say): a compensated Horner scheme in the
  // Bernstein basis of the interval, with no power form over [0, 1] in
  // between (whose coefficients grow like 4^degree).
  Standard_EXPORT static void PowerToBezier(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                            Standard_Real* theData, const Standard_Real theA,
                                            const Standard_Real theB);

  // The Bezier poles of degree theDegree, in theData, raised to
  // theNewDegree; theData holds room for theNewDegree + 1 poles.
  Standard_EXPORT static void ElevateBezier(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                                            const Standard_Integer theDimension, Standard_Real* theData);

  // The blossom at theArgs (theDegree local parameters, 0 and 1 being the
  // ends of the piece) of the Bezier piece thePoles, into theResult
  // (theDimension reals); theWork holds (theDegree + 1) * theDimension reals.
  Standard_EXPORT static void Blossom(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                      const Standard_Real* thePoles, const Standard_Real* theArgs,
                                      Standard_Real* theWork, Standard_Real* theResult);

  // One polynomial piece acting on a pole, with the blossom arguments of the
  // pole in the piece's local parameter.
  struct PoleSupport
  {
    Standard_Integer    myPiece;
    std::vector<double> myArgs;
  };

  // The spline of degree theDegree over the breakpoints theBreaks (strictly
  // increasing, one piece between two of them) whose inner knots have the
  // multiplicity theInnerMult (1..theDegree) and whose ends have
  // theDegree + 1: its knots and multiplicities, and for each of its poles
  // the pieces on which it acts.  The pole of a spline made of those pieces
  // is the blossom of any of them at the arguments (they all agree when the
  // pieces join with the continuity the knots allow).
  Standard_EXPORT static void Supports(const Standard_Integer theDegree, const std::vector<double>& theBreaks,
                                       const Standard_Integer theInnerMult,
                                       std::vector<std::vector<PoleSupport>>& theSupports,
                                       std::vector<double>& theKnots, std::vector<int>& theMults);
};

#endif
