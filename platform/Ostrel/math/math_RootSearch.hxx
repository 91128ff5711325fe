// Pieces shared by the root finders of one variable: bracketed root and
// extremum searches on a function with derivative.  Internal to the package.
#ifndef math_RootSearch_HeaderFile
#define math_RootSearch_HeaderFile

#include <math_FunctionWithDerivative.hxx>

#include <cmath>
#include <vector>

class math_RootSearch
{
public:
  DEFINE_STANDARD_ALLOC

  // F and F' at theX, on any function with Values(X, F, D); false when not
  // evaluable or not finite, the outputs then untouched.  Always inline, so
  // that a solve's loop evaluates an inline Values without a call.
  template <class TheFunction>
#if defined(__GNUC__) || defined(__clang__)
  __attribute__((always_inline))
#endif
  static inline Standard_Boolean Evaluate(TheFunction& theF, const Standard_Real theX, Standard_Real& theValue,
                                   Standard_Real& theDeriv)
  {
    Standard_Real aF = 0.0, aD = 0.0;
    if (!theF.Values(theX, aF, aD) || !std::isfinite(aF) || !std::isfinite(aD))
      return Standard_False;
    theValue = aF;
    theDeriv = aD;
    return Standard_True;
  }

  // The root in [theA, theB], where F(theA) = theFA and F(theB) = theFB have
  // opposite signs, to theTol: Newton steps inside the shrinking bracket,
  // bisection when they leave it or stall.  False when an evaluation fails.
  static Standard_Boolean BracketedRoot(math_FunctionWithDerivative& theF, Standard_Real theA,
                                        Standard_Real theFA, Standard_Real theB, Standard_Real theFB,
                                        const Standard_Real theTol, Standard_Real& theRoot);

  // The extremum of F in [theA, theB] where F' = theDA and theDB changes
  // sign, to theTol (secant and bisection on F').  theValue receives F there.
  // The search stops early, with theSignChange true and theX the point, as
  // soon as F reaches the sign opposite to theSign.  False when an
  // evaluation fails.
  static Standard_Boolean Extremum(math_FunctionWithDerivative& theF, Standard_Real theA, Standard_Real theDA,
                                   Standard_Real theB, Standard_Real theDB, const Standard_Real theSign,
                                   const Standard_Real theTol, Standard_Real& theX, Standard_Real& theValue,
                                   Standard_Boolean& theSignChange);

  // The roots of F between two samples (theA, theFA, theDA) and (theB, theFB,
  // theDB) with theA < theB, in increasing order, appended to theRoots:
  // a sign change gives one root; equal signs with a minimum of |F| in
  // between give two roots (sign change at the minimum) or one (|F| <= theEpsF
  // there).  False when an evaluation fails.
  static Standard_Boolean IntervalRoots(math_FunctionWithDerivative& theF, const Standard_Real theA,
                                        const Standard_Real theFA, const Standard_Real theDA,
                                        const Standard_Real theB, const Standard_Real theFB,
                                        const Standard_Real theDB, const Standard_Real theTol,
                                        const Standard_Real theEpsF, std::vector<Standard_Real>& theRoots);
};

#endif
