/*
 * Evaluates Bernstein and B-spline basis functions by recurrences that start from the constant 1
 * and raise the degree one step at a time. The recurrences stop below the wanted degree, because a
 * derivative is a difference of lower-degree functions; where values are wanted, one last raise
 * gives them from the same numbers. lowerBernstein feeds both bernsteinRows and
 * SecondDerivativeBernstein. splineBasis does the same work on a knot span and hands each result
 * to a callback, so SplineFunction and SplineBand differ only in where they store it.
 */
#include <AppParCurves.hxx>

#include <BSplCLib.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>

namespace
{
// B(1..theNb): the theNb Bernstein polynomials of degree theNb - 1 at t.
void lowerBernstein(const Standard_Real t, const Standard_Integer theNb, Standard_Real* B)
{
  // B is addressed from 1, so callers pass a pointer one place before their storage.
  B[1] = 1.0;
  for (Standard_Integer j = 2; j <= theNb; ++j)
  {
    // Pass j turns B[k] into (1 - t) * B[k] + t * B[k - 1] in place; x carries t times the old
    // left neighbour, which has already been overwritten. With t = 0.25 and theNb = 3, B goes from
    // 1 to 0.75, 0.25 and then to 0.5625, 0.375, 0.0625.
    Standard_Real x = t * B[1];
    B[1] -= t * B[1];
    for (Standard_Integer k = 2; k < j; ++k)
    {
      const Standard_Real xp = x;
      x                      = t * B[k];
      B[k]                   = B[k] - t * B[k] + xp;
    }
    B[j] = x;
  }
}

// Fills row i of theA (and of theDA when given) for every parameter.
void bernsteinRows(const Standard_Integer theNbPoles, const math_Vector& theU, math_Matrix& theA,
                   math_Matrix* theDA)
{
  const Standard_Integer d = theNbPoles - 1;
  math_Vector            aB(1, d > 0 ? d : 1);
  Standard_Real*         B = &aB(1) - 1;
  for (Standard_Integer i = theU.Lower(); i <= theU.Upper(); ++i)
  {
    const Standard_Real t = theU(i);
    lowerBernstein(t, d, B);
    // B holds degree d - 1, and this is the last raise to degree d. The end columns have one
    // neighbour only, so they stay out of the loop.
    theA(i, 1)          = (1.0 - t) * B[1];
    theA(i, theNbPoles) = t * B[d];
    for (Standard_Integer k = 2; k <= d; ++k)
      theA(i, k) = (1.0 - t) * B[k] + t * B[k - 1];
    if (theDA == nullptr)
      continue;
    math_Matrix& DA     = *theDA;
    // The derivative is d times the difference of neighbouring polynomials of degree d - 1, so
    // each row sums to 0: three poles at t = 0.25 give -1.5, 1, 0.5.
    DA(i, 1)            = -d * B[1];
    DA(i, theNbPoles)   = d * B[d];
    for (Standard_Integer k = 2; k <= d; ++k)
      DA(i, k) = d * (B[k - 1] - B[k]);
  }
}
} // namespace

void AppParCurves::BernsteinMatrix(const Standard_Integer theNbPoles, const math_Vector& theU, math_Matrix& theA)
{
  bernsteinRows(theNbPoles, theU, theA, nullptr);
}

void AppParCurves::Bernstein(const Standard_Integer theNbPoles, const math_Vector& theU, math_Matrix& theA,
                             math_Matrix& theDA)
{
  bernsteinRows(theNbPoles, theU, theA, &theDA);
}

void AppParCurves::SecondDerivativeBernstein(const Standard_Real theU, math_Vector& theDDA)
{
  const Standard_Integer n = theDDA.Length(), d = n - 1;
  const Standard_Integer lo = theDDA.Lower();
  // Position j counts from the lower bound of theDDA, whatever that bound is.
  auto DDA = [&](const Standard_Integer j) -> Standard_Real& { return theDDA(lo + j - 1); };
  // Degrees 1 and 2 have constant second derivatives and are handled apart, since the general
  // formulas read B[2] and B[d - 2] and so need d >= 3.
  if (d == 1)
  {
    DDA(1) = DDA(2) = 0.0;
    return;
  }
  if (d == 2)
  {
    DDA(1) = 2.0;
    DDA(2) = -4.0;
    DDA(3) = 2.0;
    return;
  }
  const Standard_Real f = static_cast<Standard_Real>(d - 1) * d;
  math_Vector         aB(1, d - 1);
  Standard_Real*      B = &aB(1) - 1;
  lowerBernstein(theU, d - 1, B);
  // Second differences of the d - 1 polynomials of degree d - 2, with the terms beyond either end
  // dropped. For d = 3 the loop is empty, and theU = 0.25 gives 4.5, -7.5, 1.5, 1.5.
  DDA(1) = f * B[1];
  DDA(2) = f * (B[2] - 2.0 * B[1]);
  for (Standard_Integer j = 2; j <= d - 2; ++j)
    DDA(j + 1) = f * (B[j - 1] - 2.0 * B[j] + B[j + 1]);
  DDA(d)     = f * (B[d - 2] - 2.0 * B[d - 1]);
  DDA(d + 1) = f * B[d - 1];
}

namespace
{
// Values and first derivatives of the Degree + 1 basis functions of the span
// of each parameter, handed to theStore(i, span index, values, derivatives).
template <class Store>
void splineBasis(const Standard_Integer theNbPoles, const Standard_Integer theDegree,
                 const math_Vector& theParameters, const math_Vector& theFlatKnots, Store theStore)
{
  const Standard_Integer order = theDegree + 1;
  math_Vector            aN(1, order), aDN(1, order);
  TColStd_Array1OfReal   aKnots(theFlatKnots.Lower(), theFlatKnots.Upper());
  for (Standard_Integer i = theFlatKnots.Lower(); i <= theFlatKnots.Upper(); ++i)
    aKnots(i) = theFlatKnots(i);
  const math_Vector& K  = theFlatKnots;
  Standard_Integer   Ll = 1;
  for (Standard_Integer i = theParameters.Lower(); i <= theParameters.Upper(); ++i)
  {
    const Standard_Real U = theParameters(i);
    Standard_Real       aNewU;
    // The search is limited to knots Degree + 1 to NbPoles + 1, the range over which Degree + 1
    // basis functions overlap. The functions are then evaluated at U, not at aNewU.
    BSplCLib::LocateParameter(theDegree, aKnots, U, Standard_False, theDegree + 1, theNbPoles + 1, Ll, aNewU);

    aN(1) = 1.0;
    for (Standard_Integer j = 2; j <= theDegree; ++j)
    {
      // aN(j) doubles as the carry: it starts at 0, brings the left term to the next k and ends as
      // the new last function.
      aN(j) = 0.0;
      for (Standard_Integer k = 1; k <= j - 1; ++k)
      {
        // Every such knot interval contains the span Ll, so the divisor is not zero as long as
        // that span has a length.
        const Standard_Real inv = 1.0 / (K(Ll + k) - K(Ll - j + k + 1));
        const Standard_Real s   = (U - K(Ll - j + k + 1)) * inv * aN(k);
        aN(k)                   = aN(k) * (K(Ll + k) - U) * inv + aN(j);
        aN(j)                   = s;
      }
    }
    // The derivatives need the values of degree theDegree - 1, so they are saved before the next
    // loop overwrites aN.
    for (Standard_Integer k = 1; k <= theDegree; ++k)
      aDN(k) = aN(k);
    Standard_Real s1 = 0.0, s2 = 0.0;
    for (Standard_Integer k = 1; k <= theDegree; ++k)
    {
      // Last raise, with s1 and s2 carrying the left terms of value and derivative. For degree 2,
      // flat knots 0 0 0 1 2 2 2 and U = 1.5, Ll is 4, the values are 0.125, 0.625, 0.25 and the
      // derivatives -0.5, -0.5, 1.
      const Standard_Real inv = 1.0 / (K(Ll + k) - K(Ll - theDegree + k));
      const Standard_Real a   = (U - K(Ll - theDegree + k)) * inv * aN(k);
      aN(k)                   = aN(k) * (K(Ll + k) - U) * inv + s1;
      s1                      = a;
      const Standard_Real g   = theDegree * inv;
      const Standard_Real b   = g * aDN(k);
      aDN(k)                  = -g * aDN(k) + s2;
      s2                      = b;
    }
    aN(order)  = s1;
    aDN(order) = s2;
    // Ll - order is the number of basis functions before those of the span; in the example above 4
    // - 3 = 1, so they are numbers 2 to 4.
    theStore(i, Ll - order, aN, aDN);
  }
}
} // namespace

void AppParCurves::SplineFunction(const Standard_Integer theNbPoles, const Standard_Integer theDegree,
                                  const math_Vector& theParameters, const math_Vector& theFlatKnots,
                                  math_Matrix& theA, math_Matrix& theDA, math_IntegerVector& theIndex)
{
  splineBasis(theNbPoles, theDegree, theParameters, theFlatKnots,
              [&](const Standard_Integer i, const Standard_Integer theSpan, const math_Vector& aN,
                  const math_Vector& aDN) {
                theIndex(i) = theSpan;
                if (theNbPoles >= 1)
                {
                  // Rows are contiguous: checking both ends of the row covers the rest.
                  theA(i, theNbPoles)  = 0.0;
                  theDA(i, theNbPoles) = 0.0;
                  // The clearing must come before the span's entries are stored, or it would wipe
                  // them out.
                  std::fill_n(&theA(i, 1), theNbPoles, 0.0);
                  std::fill_n(&theDA(i, 1), theNbPoles, 0.0);
                }
                for (Standard_Integer l = 1; l <= theDegree + 1; ++l)
                {
                  theA(i, theSpan + l)  = aN(l);
                  theDA(i, theSpan + l) = aDN(l);
                }
              });
}

void AppParCurves::SplineBand(const Standard_Integer theNbPoles, const Standard_Integer theDegree,
                              const math_Vector& theParameters, const math_Vector& theFlatKnots, math_Matrix& theA,
                              math_Matrix& theDA, math_IntegerVector& theIndex)
{
  splineBasis(theNbPoles, theDegree, theParameters, theFlatKnots,
              [&](const Standard_Integer i, const Standard_Integer theSpan, const math_Vector& aN,
                  const math_Vector& aDN) {
                // Nothing is cleared here: columns beyond the first Degree + 1 keep what they
                // held. The column of a value means nothing without theIndex(i), which readers
                // must add to find the pole.
                theIndex(i) = theSpan;
                for (Standard_Integer l = 1; l <= theDegree + 1; ++l)
                {
                  theA(i, theA.LowerCol() + l - 1)   = aN(l);
                  theDA(i, theDA.LowerCol() + l - 1) = aDN(l);
                }
              });
}
