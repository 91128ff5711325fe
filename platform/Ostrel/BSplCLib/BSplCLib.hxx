// Static routines on B-spline functions of one parameter: knot vectors,
// evaluation, editing, interpolation and composition.
//
// Knots and multiplicities.  A knot vector is given either as distinct,
// strictly increasing knots with their multiplicities, or as flat knots: each
// knot repeated by its multiplicity.  Arrays may have any lower bound; knot
// indices are indices into the caller's arrays.
//
// Non-periodic functions of degree p: the flat knots t(1) .. t(n+p+1) carry
// n = (sum of multiplicities) - p - 1 poles; pole i has the basis function
// that lives on [t(i), t(i+p+1)], and the definition range is
// [t(p+1), t(n+1)], from knot FirstUKnotIndex to knot LastUKnotIndex.
//
// Periodic functions.  The knots K(1) .. K(k) span one period T = K(k) - K(1);
// K(k) is the same knot as K(1), so their multiplicities are equal (m1), and
// the function has n = m(1) + ... + m(k-1) poles, used cyclically.  Its flat
// knots are the periodic extension of the knot vector, n + 2p + 1 values laid
// out so that the LAST copy of K(1) is flat knot p+1:
//
//   t(f) = B((f - s - 1) mod n) + floor((f - s - 1) / n) * T,   s = p + 1 - m1,
//
// B being the n values K(1) (m1 times), K(2) (m2 times), ..., K(k-1).  So
// t(s+1) .. t(p+1) are the copies of K(1), t(n+s+1) .. t(n+p+1) those of
// K(k), flat knot p+1 is the first parameter and flat knot (length - p) the
// last.  The span [t(j), t(j+1)) uses the poles j-p .. j taken modulo n: the
// first span [K(1), K(2)) uses poles 1 .. p+1, exactly as for a clamped
// non-periodic function, and FlatIndex is the same formula shifted by s.
//
// Span index of the evaluators (theIndex): 0 locates the span from U (a
// periodic U is first brought into the period); otherwise, with a
// multiplicity array, the index of the knot that starts the span, and with
// the null multiplicity array (NoMults()), the flat index of that knot (its
// last copy, as FlatIndex gives).  With an explicit index U is used as given,
// so the span's polynomial is continued outside the span.
//
// Weights are passed by pointer; the null pointer (NoWeights()) means a
// non-rational function.  Routines taking a Dimension and reals treat each
// pole as an opaque tuple of Dimension reals, stored one pole after the other
// (rational callers pass homogeneous tuples themselves).  The point forms of
// the editing routines work on homogeneous coordinates (w.P, w) when weights
// are given.
//
// Degrees run from 0 to MaxDegree() (25).  Evaluation allocates nothing.
#ifndef BSplCLib_HeaderFile
#define BSplCLib_HeaderFile

#include <BSplCLib_EvaluatorFunction.hxx>
#include <BSplCLib_KnotDistribution.hxx>
#include <BSplCLib_MultDistribution.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class math_Matrix;

class BSplCLib
{
public:
  DEFINE_STANDARD_ALLOC

  static constexpr Standard_Integer MaxDegree() noexcept { return 25; }

  // The null weight and multiplicity arrays.
  static const TColStd_Array1OfReal*    NoWeights() noexcept { return nullptr; }
  static const TColStd_Array1OfInteger* NoMults() noexcept { return nullptr; }

  // ---------------------------------------------------------------- knots

  // theIndex such that theArray(theIndex) <= theX < theArray(theIndex + 1) in
  // an ascending table (the last of equal values); Lower() - 1 below the
  // table, Upper() at or above its last value.  theIndex on entry is a guess.
  Standard_EXPORT static void Hunt(const TColStd_Array1OfReal& theArray, const Standard_Real theX,
                                   Standard_Integer& theIndex);

  // First and last knot indices of the definition range of a non-periodic
  // function: the first knot whose cumulated multiplicity reaches Degree + 1,
  // and the same from the end.
  Standard_EXPORT static Standard_Integer FirstUKnotIndex(const Standard_Integer         theDegree,
                                                          const TColStd_Array1OfInteger& theMults);
  Standard_EXPORT static Standard_Integer LastUKnotIndex(const Standard_Integer         theDegree,
                                                         const TColStd_Array1OfInteger& theMults);

  // Flat index (flat array numbered from 1) of the span that starts at knot
  // theIndex: the index of the knot's last copy.
  Standard_EXPORT static Standard_Integer FlatIndex(const Standard_Integer         theDegree,
                                                    const Standard_Integer         theIndex,
                                                    const TColStd_Array1OfInteger& theMults,
                                                    const Standard_Boolean         thePeriodic);

  // The knot index I in [theFromK1, theToK2 - 1] with Knots(I) <= U <
  // Knots(I + 1); U at or above Knots(theToK2) gives the last span, U below
  // Knots(theFromK1) the first.  theNewU is U, brought into the period
  // [Knots(Lower), Knots(Upper)) when periodic.  theKnotIndex on entry is a
  // guess.
  Standard_EXPORT static void LocateParameter(const Standard_Integer         theDegree,
                                              const TColStd_Array1OfReal&    theKnots,
                                              const TColStd_Array1OfInteger& theMults,
                                              const Standard_Real            theU,
                                              const Standard_Boolean         thePeriodic,
                                              const Standard_Integer         theFromK1,
                                              const Standard_Integer         theToK2,
                                              Standard_Integer&              theKnotIndex,
                                              Standard_Real&                 theNewU);
  // The same on flat knots (or any ascending table with repeated values):
  // the result is a non-empty span, the last copy of a repeated value.  The
  // period of a periodic function is [t(Lower + Degree), t(Upper - Degree)).
  Standard_EXPORT static void LocateParameter(const Standard_Integer      theDegree,
                                              const TColStd_Array1OfReal& theFlatKnots,
                                              const Standard_Real         theU,
                                              const Standard_Boolean      thePeriodic,
                                              const Standard_Integer      theFromK1,
                                              const Standard_Integer      theToK2,
                                              Standard_Integer&           theKnotIndex,
                                              Standard_Real&              theNewU);
  // With the null multiplicity array the knots are flat knots.
  Standard_EXPORT static void LocateParameter(const Standard_Integer         theDegree,
                                              const TColStd_Array1OfReal&    theKnots,
                                              const TColStd_Array1OfInteger* theMults,
                                              const Standard_Real            theU,
                                              const Standard_Boolean         thePeriodic,
                                              const Standard_Integer         theFromK1,
                                              const Standard_Integer         theToK2,
                                              Standard_Integer&              theKnotIndex,
                                              Standard_Real&                 theNewU);

  // Largest and smallest multiplicity over theK1 .. theK2 (both included).
  Standard_EXPORT static Standard_Integer MaxKnotMult(const TColStd_Array1OfInteger& theMults,
                                                      const Standard_Integer         theK1,
                                                      const Standard_Integer         theK2);
  Standard_EXPORT static Standard_Integer MinKnotMult(const TColStd_Array1OfInteger& theMults,
                                                      const Standard_Integer         theK1,
                                                      const Standard_Integer         theK2);

  // Number of poles: sum of the multiplicities - Degree - 1, or for a
  // periodic function the sum of all but the last.  0 for inconsistent
  // multiplicities (fewer than two knots, a multiplicity below 1 or above
  // Degree + 1, different end multiplicities when periodic, no pole left).
  Standard_EXPORT static Standard_Integer NbPoles(const Standard_Integer         theDegree,
                                                  const Standard_Boolean         thePeriodic,
                                                  const TColStd_Array1OfInteger& theMults);

  // Length of the flat knot sequence: the sum of the multiplicities, or
  // NbPoles + 2 * Degree + 1 when periodic.
  Standard_EXPORT static Standard_Integer KnotSequenceLength(const TColStd_Array1OfInteger& theMults,
                                                             const Standard_Integer         theDegree,
                                                             const Standard_Boolean thePeriodic);

  // Flat knots from theFlatKnots.Lower() on: each knot repeated by its
  // multiplicity, or the periodic layout described above.
  Standard_EXPORT static void KnotSequence(const TColStd_Array1OfReal&    theKnots,
                                           const TColStd_Array1OfInteger& theMults,
                                           TColStd_Array1OfReal&          theFlatKnots);
  Standard_EXPORT static void KnotSequence(const TColStd_Array1OfReal&    theKnots,
                                           const TColStd_Array1OfInteger& theMults,
                                           const Standard_Integer         theDegree,
                                           const Standard_Boolean         thePeriodic,
                                           TColStd_Array1OfReal&          theFlatKnots);

  // Number of distinct values of a flat sequence, and the distinct knots with
  // their multiplicities (inverse of KnotSequence).  The layout of periodic
  // flat knots depends on the degree, which these do not receive: a true
  // thePeriodic raises Standard_DomainError.
  Standard_EXPORT static Standard_Integer KnotsLength(const TColStd_Array1OfReal& theFlatKnots,
                                                      const Standard_Boolean thePeriodic = Standard_False);
  Standard_EXPORT static void Knots(const TColStd_Array1OfReal& theFlatKnots,
                                    TColStd_Array1OfReal&       theKnots,
                                    TColStd_Array1OfInteger&    theMults,
                                    const Standard_Boolean      thePeriodic = Standard_False);

  // Spacing of the knots theFrom .. theTo (evenly spaced up to rounding).
  Standard_EXPORT static BSplCLib_KnotDistribution KnotForm(const TColStd_Array1OfReal& theKnots,
                                                            const Standard_Integer      theFrom,
                                                            const Standard_Integer      theTo);
  // Distribution of the multiplicities theFrom .. theTo.
  Standard_EXPORT static BSplCLib_MultDistribution MultForm(const TColStd_Array1OfInteger& theMults,
                                                            const Standard_Integer         theFrom,
                                                            const Standard_Integer         theTo);

  // Knot form of a whole knot vector by number (0 non-uniform, 1 uniform,
  // 2 quasi-uniform, 3 piecewise Bezier) and its highest interior
  // multiplicity (0 when there is no interior knot).
  Standard_EXPORT static void KnotAnalysis(const Standard_Integer         theDegree,
                                           const Standard_Boolean         thePeriodic,
                                           const TColStd_Array1OfReal&    theKnots,
                                           const TColStd_Array1OfInteger& theMults,
                                           Standard_Integer&              theKnotForm,
                                           Standard_Integer&              theMaxKnotMult);

  // Maps the knots affinely so that the first becomes theU1 and the last
  // theU2 (both exactly).
  Standard_EXPORT static void Reparametrize(const Standard_Real theU1, const Standard_Real theU2,
                                            TColStd_Array1OfReal& theKnots);

  // Reversal of a function, f'(u) = f(First + Last - u): the knot values are
  // reflected on their range and the multiplicities reversed.
  Standard_EXPORT static void Reverse(TColStd_Array1OfReal& theKnots);
  Standard_EXPORT static void Reverse(TColStd_Array1OfInteger& theMults);
  // Poles or weights: pole i (counted from 1) becomes pole theLast + 1 - i,
  // taken cyclically over the array.  theLast is the number of poles for a
  // non-periodic function; for a periodic one with the layout above it is
  // NbPoles + Degree + 1 - m1 (NbPoles + Degree when m1 = 1).
  Standard_EXPORT static void Reverse(TColgp_Array1OfPnt& thePoles, const Standard_Integer theLast);
  Standard_EXPORT static void Reverse(TColgp_Array1OfPnt2d& thePoles, const Standard_Integer theLast);
  Standard_EXPORT static void Reverse(TColStd_Array1OfReal& thePoles, const Standard_Integer theLast);

  // Zero-based index of the first pole acting on the span that starts at
  // knot theIndex.
  Standard_EXPORT static Standard_Integer PoleIndex(const Standard_Integer         theDegree,
                                                    const Standard_Integer         theIndex,
                                                    const Standard_Boolean         thePeriodic,
                                                    const TColStd_Array1OfInteger& theMults);

  // True when two of the weights theI1 .. theI2 differ by more than
  // theEpsilon (0 compares exactly).
  Standard_EXPORT static Standard_Boolean IsRational(const TColStd_Array1OfReal& theWeights,
                                                     const Standard_Integer      theI1,
                                                     const Standard_Integer      theI2,
                                                     const Standard_Real         theEpsilon = 0.0);

  // A parameter tolerance theUTolerance such that parameters closer than it
  // give points closer than theTolerance3D (a bound of the first derivative
  // from the poles).  The flat knots of a periodic function (longer than
  // NbPoles + Degree + 1) make the poles wrap.  A constant function gives the
  // width of the flat knot range.
  Standard_EXPORT static void Resolution(const Standard_Real&        thePoles,
                                         const Standard_Integer      theArrayDimension,
                                         const Standard_Integer      theNbPoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         const TColStd_Array1OfReal& theFlatKnots,
                                         const Standard_Integer      theDegree,
                                         const Standard_Real         theTolerance3D,
                                         Standard_Real&              theUTolerance);
  Standard_EXPORT static void Resolution(const TColgp_Array1OfPnt&   thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         const Standard_Integer      theNbPoles,
                                         const TColStd_Array1OfReal& theFlatKnots,
                                         const Standard_Integer      theDegree,
                                         const Standard_Real         theTolerance3D,
                                         Standard_Real&              theUTolerance);
  Standard_EXPORT static void Resolution(const TColgp_Array1OfPnt2d& thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         const Standard_Integer      theNbPoles,
                                         const TColStd_Array1OfReal& theFlatKnots,
                                         const Standard_Integer      theDegree,
                                         const Standard_Real         theTolerance2D,
                                         Standard_Real&              theUTolerance);

  // Knot vector of degree theDegree1 + theDegree2 on [theStartValue,
  // theEndValue] that holds the product of a function of each space: both
  // knot vectors are first mapped onto that range, knots closer than
  // theTolerance merge, and a knot gets the largest multiplicity it needs
  // (m + the other degree).  theNbPoles is the pole count of the product;
  // the new arrays are numbered from 1.
  Standard_EXPORT static void MergeBSplineKnots(const Standard_Real              theTolerance,
                                                const Standard_Real              theStartValue,
                                                const Standard_Real              theEndValue,
                                                const Standard_Integer           theDegree1,
                                                const TColStd_Array1OfReal&      theKnots1,
                                                const TColStd_Array1OfInteger&   theMults1,
                                                const Standard_Integer           theDegree2,
                                                const TColStd_Array1OfReal&      theKnots2,
                                                const TColStd_Array1OfInteger&   theMults2,
                                                Standard_Integer&                theNbPoles,
                                                Handle(TColStd_HArray1OfReal)&   theNewKnots,
                                                Handle(TColStd_HArray1OfInteger)& theNewMults);

  // One abscissa per pole: the mean of the Degree flat knots following the
  // pole's first one (Greville abscissae; the middle of the span for degree
  // 0).  theParameters has NbPoles = FlatKnots.Length() - Degree - 1 values.
  Standard_EXPORT static void BuildSchoenbergPoints(const Standard_Integer      theDegree,
                                                    const TColStd_Array1OfReal& theFlatKnots,
                                                    TColStd_Array1OfReal&       theParameters);

  // ----------------------------------------------------------- evaluation

  // B-spline forms: value and derivatives at U.
  Standard_EXPORT static void D0(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt& theP);
  Standard_EXPORT static void D0(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt2d& theP);
  Standard_EXPORT static void D0(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColStd_Array1OfReal& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 Standard_Real& theP);

  Standard_EXPORT static void D1(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt& theP, gp_Vec& theV);
  Standard_EXPORT static void D1(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt2d& theP, gp_Vec2d& theV);
  Standard_EXPORT static void D1(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColStd_Array1OfReal& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 Standard_Real& theP, Standard_Real& theV);

  Standard_EXPORT static void D2(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  Standard_EXPORT static void D2(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2);
  Standard_EXPORT static void D2(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColStd_Array1OfReal& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 Standard_Real& theP, Standard_Real& theV1, Standard_Real& theV2);

  Standard_EXPORT static void D3(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3);
  Standard_EXPORT static void D3(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3);
  Standard_EXPORT static void D3(const Standard_Real U, const Standard_Integer theIndex,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColStd_Array1OfReal& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
                                 Standard_Real& theP, Standard_Real& theV1, Standard_Real& theV2,
                                 Standard_Real& theV3);

  // The same on a span known to hold U (the callers' span search, or U
  // outside the range on the first or last span), for the curves that keep
  // their own arrays: theSpan the zero-based index into theFlatKnots of the
  // span's first knot (its local knots theFlatKnots[theSpan - p + 1 ..
  // theSpan + p]), the poles of the span thePoles[theSpan - p ..] taken
  // cyclically among theNbPoles, the weights theWeights alike (null: not
  // rational).  Nothing is checked: the arrays are those of a well-formed
  // curve of degree 0 .. 25, and a periodic curve's U is in its period.
  Standard_EXPORT static void SpanD0(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt& theP);
  Standard_EXPORT static void SpanD0(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt2d* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt2d& theP);
  Standard_EXPORT static void SpanD1(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt& theP, gp_Vec& theV);
  Standard_EXPORT static void SpanD1(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt2d* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV);
  Standard_EXPORT static void SpanD2(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  Standard_EXPORT static void SpanD2(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt2d* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2);
  Standard_EXPORT static void SpanD3(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3);
  Standard_EXPORT static void SpanD3(const Standard_Real U, const Standard_Integer theSpan,
                                     const Standard_Integer theDegree, const Standard_Real* theFlatKnots,
                                     const gp_Pnt2d* thePoles, const Standard_Integer theNbPoles,
                                     const Standard_Real* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3);

  // Derivative of order theN (0 gives the value) at U.
  Standard_EXPORT static void DN(const Standard_Real U, const Standard_Integer theN,
                                 const Standard_Integer theIndex, const Standard_Integer theDegree,
                                 const Standard_Boolean thePeriodic, const TColgp_Array1OfPnt& thePoles,
                                 const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                                 const TColStd_Array1OfInteger* theMults, gp_Vec& theVN);
  Standard_EXPORT static void DN(const Standard_Real U, const Standard_Integer theN,
                                 const Standard_Integer theIndex, const Standard_Integer theDegree,
                                 const Standard_Boolean thePeriodic, const TColgp_Array1OfPnt2d& thePoles,
                                 const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                                 const TColStd_Array1OfInteger* theMults, gp_Vec2d& theVN);
  Standard_EXPORT static void DN(const Standard_Real U, const Standard_Integer theN,
                                 const Standard_Integer theIndex, const Standard_Integer theDegree,
                                 const Standard_Boolean thePeriodic, const TColStd_Array1OfReal& thePoles,
                                 const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                                 const TColStd_Array1OfInteger* theMults, Standard_Real& theVN);

  // Bezier forms: the curve of degree NbPoles - 1 on [0, 1].
  Standard_EXPORT static void D0(const Standard_Real U, const TColgp_Array1OfPnt& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt& theP);
  Standard_EXPORT static void D0(const Standard_Real U, const TColgp_Array1OfPnt2d& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP);
  Standard_EXPORT static void D1(const Standard_Real U, const TColgp_Array1OfPnt& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt& theP, gp_Vec& theV);
  Standard_EXPORT static void D1(const Standard_Real U, const TColgp_Array1OfPnt2d& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV);
  Standard_EXPORT static void D2(const Standard_Real U, const TColgp_Array1OfPnt& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt& theP, gp_Vec& theV1,
                                 gp_Vec& theV2);
  Standard_EXPORT static void D2(const Standard_Real U, const TColgp_Array1OfPnt2d& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV1,
                                 gp_Vec2d& theV2);
  Standard_EXPORT static void D3(const Standard_Real U, const TColgp_Array1OfPnt& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt& theP, gp_Vec& theV1,
                                 gp_Vec& theV2, gp_Vec& theV3);
  Standard_EXPORT static void D3(const Standard_Real U, const TColgp_Array1OfPnt2d& thePoles,
                                 const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV1,
                                 gp_Vec2d& theV2, gp_Vec2d& theV3);

  // Value and derivatives up to theDerivativeRequest at U of the function of
  // theArrayDimension reals per pole on flat knots: theResult receives
  // (theDerivativeRequest + 1) * theArrayDimension reals.  Outside the flat
  // knot range of a non-periodic function the end span is continued: its
  // polynomial when theExtrapMode[0] (before) or theExtrapMode[1] (after) is
  // at least theDegree, else the Taylor polynomial of that order at the end.
  Standard_EXPORT static void Eval(const Standard_Real U, const Standard_Boolean thePeriodic,
                                   const Standard_Integer theDerivativeRequest,
                                   Standard_Integer& theExtrapMode, const Standard_Integer theDegree,
                                   const TColStd_Array1OfReal& theFlatKnots,
                                   const Standard_Integer theArrayDimension, Standard_Real& thePoles,
                                   Standard_Real& theResult);

  // The basis functions of order theOrder (degree + 1) that do not vanish at
  // theParameter, with derivatives up to theDerivativeOrder: row r + 1 of
  // theBasis (counted from its lower row) holds derivative r, column k the
  // basis function theFirstNonZeroIndex + k - 1 (counted from 1).  At a knot
  // theSide 1 takes the span on the right (the last span at the last knot),
  // -1 the span on the left (the first span at the first knot).  Derivatives
  // above the degree are 0.  Returns 0, or 1 for arguments it cannot use
  // (order, side, too few flat knots, a matrix too small).
  Standard_EXPORT static Standard_Integer EvalBsplineBasis(const Standard_Integer      theSide,
                                                           const Standard_Integer      theDerivativeOrder,
                                                           const Standard_Integer      theOrder,
                                                           const TColStd_Array1OfReal& theFlatKnots,
                                                           const Standard_Real         theParameter,
                                                           Standard_Integer&           theFirstNonZeroIndex,
                                                           math_Matrix&                theBasis,
                                                           const Standard_Boolean thePeriodic = Standard_False);

  // Local data of one span.  BuildKnots writes the 2 * Degree local knots of
  // the span theIndex (not 0; see the span index above) from theLK on.
  Standard_EXPORT static void BuildKnots(const Standard_Integer theDegree, const Standard_Integer theIndex,
                                         const Standard_Boolean         thePeriodic,
                                         const TColStd_Array1OfReal&    theKnots,
                                         const TColStd_Array1OfInteger* theMults, Standard_Real& theLK);
  // BuildEval writes the Degree + 1 poles from the zero-based pole theIndex
  // on (taken cyclically) from theLP on: Dim reals each, or Dim + 1
  // homogeneous reals (w.P, w) when weights are given.
  Standard_EXPORT static void BuildEval(const Standard_Integer theDegree, const Standard_Integer theIndex,
                                        const TColgp_Array1OfPnt& thePoles,
                                        const TColStd_Array1OfReal* theWeights, Standard_Real& theLP);
  Standard_EXPORT static void BuildEval(const Standard_Integer theDegree, const Standard_Integer theIndex,
                                        const TColgp_Array1OfPnt2d& thePoles,
                                        const TColStd_Array1OfReal* theWeights, Standard_Real& theLP);
  Standard_EXPORT static void BuildEval(const Standard_Integer theDegree, const Standard_Integer theIndex,
                                        const TColStd_Array1OfReal& thePoles,
                                        const TColStd_Array1OfReal* theWeights, Standard_Real& theLP);
  // From the local knots theLK and the Degree + 1 local poles theLP
  // (theDimension reals each) of one span, replaces theLP by the value and
  // the derivatives up to theN (at most theDegree) at U.
  Standard_EXPORT static void Bohm(const Standard_Real U, const Standard_Integer theDegree,
                                   const Standard_Integer theN, Standard_Real& theLK,
                                   const Standard_Integer theDimension, Standard_Real& theLP);

  // Polynomial cache of one span: the coefficients, constant first, of the
  // span's polynomial in t = (u - U) / theSpanDomain, U being the cache
  // parameter (the span is the one that holds U).  Rational functions cache
  // the numerator (w.P) in theCachePoles and the denominator in
  // theCacheWeights.  The arrays hold Degree + 1 values.
  Standard_EXPORT static void BuildCache(const Standard_Real U, const Standard_Real theSpanDomain,
                                         const Standard_Boolean thePeriodic, const Standard_Integer theDegree,
                                         const TColStd_Array1OfReal& theFlatKnots,
                                         const TColgp_Array1OfPnt& thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         TColgp_Array1OfPnt& theCachePoles,
                                         TColStd_Array1OfReal* theCacheWeights);
  Standard_EXPORT static void BuildCache(const Standard_Real U, const Standard_Real theSpanDomain,
                                         const Standard_Boolean thePeriodic, const Standard_Integer theDegree,
                                         const TColStd_Array1OfReal& theFlatKnots,
                                         const TColgp_Array1OfPnt2d& thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         TColgp_Array1OfPnt2d& theCachePoles,
                                         TColStd_Array1OfReal* theCacheWeights);
  Standard_EXPORT static void BuildCache(const Standard_Real U, const Standard_Real theSpanDomain,
                                         const Standard_Boolean thePeriodic, const Standard_Integer theDegree,
                                         const TColStd_Array1OfReal& theFlatKnots,
                                         const TColStd_Array1OfReal& thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         TColStd_Array1OfReal& theCachePoles,
                                         TColStd_Array1OfReal* theCacheWeights);

  // The power-basis coefficients, constant first, of a Bezier curve on
  // [0, 1]: a cache with parameter 0 and span 1.
  Standard_EXPORT static void PolesCoefficients(const TColgp_Array1OfPnt& thePoles,
                                                const TColStd_Array1OfReal* theWeights,
                                                TColgp_Array1OfPnt& theCachePoles,
                                                TColStd_Array1OfReal* theCacheWeights);
  Standard_EXPORT static void PolesCoefficients(const TColgp_Array1OfPnt2d& thePoles,
                                                const TColStd_Array1OfReal* theWeights,
                                                TColgp_Array1OfPnt2d& theCachePoles,
                                                TColStd_Array1OfReal* theCacheWeights);
  Standard_EXPORT static void PolesCoefficients(const TColStd_Array1OfReal& thePoles,
                                                const TColStd_Array1OfReal* theWeights,
                                                TColStd_Array1OfReal& theCachePoles,
                                                TColStd_Array1OfReal* theCacheWeights);

  // Evaluation of a cache: point and derivatives with respect to U of the
  // polynomial (or the quotient of the two) of the coefficients in
  // t = (U - theCacheParameter) / theSpanLength.
  Standard_EXPORT static void CacheD0(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      gp_Pnt& theP);
  Standard_EXPORT static void CacheD0(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt2d& thePoles,
                                      const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP);
  Standard_EXPORT static void CacheD0(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColStd_Array1OfReal& thePoles,
                                      const TColStd_Array1OfReal* theWeights, Standard_Real& theP);
  Standard_EXPORT static void CacheD1(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      gp_Pnt& theP, gp_Vec& theV);
  Standard_EXPORT static void CacheD1(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt2d& thePoles,
                                      const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP, gp_Vec2d& theV);
  Standard_EXPORT static void CacheD1(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColStd_Array1OfReal& thePoles,
                                      const TColStd_Array1OfReal* theWeights, Standard_Real& theP,
                                      Standard_Real& theV);
  Standard_EXPORT static void CacheD2(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2);
  Standard_EXPORT static void CacheD2(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt2d& thePoles,
                                      const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP,
                                      gp_Vec2d& theV1, gp_Vec2d& theV2);
  Standard_EXPORT static void CacheD2(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColStd_Array1OfReal& thePoles,
                                      const TColStd_Array1OfReal* theWeights, Standard_Real& theP,
                                      Standard_Real& theV1, Standard_Real& theV2);
  Standard_EXPORT static void CacheD3(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3);
  Standard_EXPORT static void CacheD3(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColgp_Array1OfPnt2d& thePoles,
                                      const TColStd_Array1OfReal* theWeights, gp_Pnt2d& theP,
                                      gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3);
  Standard_EXPORT static void CacheD3(const Standard_Real U, const Standard_Integer theDegree,
                                      const Standard_Real theCacheParameter, const Standard_Real theSpanLength,
                                      const TColStd_Array1OfReal& thePoles,
                                      const TColStd_Array1OfReal* theWeights, Standard_Real& theP,
                                      Standard_Real& theV1, Standard_Real& theV2, Standard_Real& theV3);

  // -------------------------------------------------------------- editing

  // Counts of InsertKnots; false when the insertion is impossible: a knot
  // outside the definition range of a non-periodic function, a negative
  // multiplicity, or an interior multiplicity that would exceed Degree + 1.
  // A knot within theEpsilon of an existing knot (or of one inserted before
  // it) merges with it.  theAdd true adds the given multiplicity; false
  // raises the knot's multiplicity to at least the given one.  End knots are
  // never raised above Degree + 1 and the range never changes.  A periodic
  // function takes its knots into the period (its first and last knots are
  // the same knot).  theAddMults null means multiplicity 1 for each knot.
  Standard_EXPORT static Standard_Boolean PrepareInsertKnots(const Standard_Integer         theDegree,
                                                             const Standard_Boolean         thePeriodic,
                                                             const TColStd_Array1OfReal&    theKnots,
                                                             const TColStd_Array1OfInteger& theMults,
                                                             const TColStd_Array1OfReal&    theAddKnots,
                                                             const TColStd_Array1OfInteger* theAddMults,
                                                             Standard_Integer&              theNbPoles,
                                                             Standard_Integer&              theNbKnots,
                                                             const Standard_Real            theEpsilon,
                                                             const Standard_Boolean theAdd = Standard_True);

  // The same function on the enlarged knot vector, into arrays sized by
  // PrepareInsertKnots (an impossible insertion raises
  // Standard_ConstructionError).  The new arrays may be the old ones.
  Standard_EXPORT static void InsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                          const Standard_Integer theDimension,
                                          const TColStd_Array1OfReal& thePoles,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theAddKnots,
                                          const TColStd_Array1OfInteger* theAddMults,
                                          TColStd_Array1OfReal& theNewPoles, TColStd_Array1OfReal& theNewKnots,
                                          TColStd_Array1OfInteger& theNewMults, const Standard_Real theEpsilon,
                                          const Standard_Boolean theAdd = Standard_True);
  Standard_EXPORT static void InsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                          const TColgp_Array1OfPnt& thePoles,
                                          const TColStd_Array1OfReal* theWeights,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theAddKnots,
                                          const TColStd_Array1OfInteger* theAddMults,
                                          TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                          TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                          const Standard_Real theEpsilon,
                                          const Standard_Boolean theAdd = Standard_True);
  Standard_EXPORT static void InsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                          const TColgp_Array1OfPnt2d& thePoles,
                                          const TColStd_Array1OfReal* theWeights,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theAddKnots,
                                          const TColStd_Array1OfInteger* theAddMults,
                                          TColgp_Array1OfPnt2d& theNewPoles,
                                          TColStd_Array1OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                                          TColStd_Array1OfInteger& theNewMults, const Standard_Real theEpsilon,
                                          const Standard_Boolean theAdd = Standard_True);

  // Inserts the knot U theUMult times (adding to an existing knot's
  // multiplicity) and gives the new poles only; theUIndex is not used (the
  // knot is located from U).
  Standard_EXPORT static void InsertKnot(const Standard_Integer theUIndex, const Standard_Real U,
                                         const Standard_Integer theUMult, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic, const TColgp_Array1OfPnt& thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         const TColStd_Array1OfReal& theKnots,
                                         const TColStd_Array1OfInteger& theMults,
                                         TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights);
  Standard_EXPORT static void InsertKnot(const Standard_Integer theUIndex, const Standard_Real U,
                                         const Standard_Integer theUMult, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic, const TColgp_Array1OfPnt2d& thePoles,
                                         const TColStd_Array1OfReal* theWeights,
                                         const TColStd_Array1OfReal& theKnots,
                                         const TColStd_Array1OfInteger& theMults,
                                         TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights);

  // Raises the multiplicity of knot theKnotIndex to theMult (nothing when it
  // is already there) and gives the new poles only.
  Standard_EXPORT static void RaiseMultiplicity(const Standard_Integer theKnotIndex,
                                                const Standard_Integer theMult, const Standard_Integer theDegree,
                                                const Standard_Boolean thePeriodic,
                                                const TColgp_Array1OfPnt& thePoles,
                                                const TColStd_Array1OfReal* theWeights,
                                                const TColStd_Array1OfReal& theKnots,
                                                const TColStd_Array1OfInteger& theMults,
                                                TColgp_Array1OfPnt& theNewPoles,
                                                TColStd_Array1OfReal* theNewWeights);
  Standard_EXPORT static void RaiseMultiplicity(const Standard_Integer theKnotIndex,
                                                const Standard_Integer theMult, const Standard_Integer theDegree,
                                                const Standard_Boolean thePeriodic,
                                                const TColgp_Array1OfPnt2d& thePoles,
                                                const TColStd_Array1OfReal* theWeights,
                                                const TColStd_Array1OfReal& theKnots,
                                                const TColStd_Array1OfInteger& theMults,
                                                TColgp_Array1OfPnt2d& theNewPoles,
                                                TColStd_Array1OfReal* theNewWeights);

  // Lowers knot theIndex to multiplicity theMult (0 removes it) when the
  // function moves by at most theTolerance; false otherwise (the new arrays
  // are then left as they were).  The new arrays are sized by the caller
  // (poles: NbPoles - (m - theMult); knots: one fewer when theMult is 0) and
  // may be the old ones.  The knot must be interior for a non-periodic
  // function; for a periodic one the first and last knots are one knot, which
  // can be lowered but not removed.  For the weighted point forms the
  // tolerance is brought to homogeneous coordinates with the smallest weight
  // and the largest pole.  In the real form a pole that packs several points
  // (theBlockDimension reals each, e.g. a row of a surface) moves by the
  // largest move of its points; 0 takes the whole pole as one point.
  Standard_EXPORT static Standard_Boolean RemoveKnot(const Standard_Integer theIndex,
                                                     const Standard_Integer theMult,
                                                     const Standard_Integer theDegree,
                                                     const Standard_Boolean thePeriodic,
                                                     const Standard_Integer theDimension,
                                                     const TColStd_Array1OfReal& thePoles,
                                                     const TColStd_Array1OfReal& theKnots,
                                                     const TColStd_Array1OfInteger& theMults,
                                                     TColStd_Array1OfReal& theNewPoles,
                                                     TColStd_Array1OfReal& theNewKnots,
                                                     TColStd_Array1OfInteger& theNewMults,
                                                     const Standard_Real theTolerance,
                                                     const Standard_Integer theBlockDimension = 0);
  Standard_EXPORT static Standard_Boolean RemoveKnot(const Standard_Integer theIndex,
                                                     const Standard_Integer theMult,
                                                     const Standard_Integer theDegree,
                                                     const Standard_Boolean thePeriodic,
                                                     const TColgp_Array1OfPnt& thePoles,
                                                     const TColStd_Array1OfReal* theWeights,
                                                     const TColStd_Array1OfReal& theKnots,
                                                     const TColStd_Array1OfInteger& theMults,
                                                     TColgp_Array1OfPnt& theNewPoles,
                                                     TColStd_Array1OfReal* theNewWeights,
                                                     TColStd_Array1OfReal& theNewKnots,
                                                     TColStd_Array1OfInteger& theNewMults,
                                                     const Standard_Real theTolerance);
  Standard_EXPORT static Standard_Boolean RemoveKnot(const Standard_Integer theIndex,
                                                     const Standard_Integer theMult,
                                                     const Standard_Integer theDegree,
                                                     const Standard_Boolean thePeriodic,
                                                     const TColgp_Array1OfPnt2d& thePoles,
                                                     const TColStd_Array1OfReal* theWeights,
                                                     const TColStd_Array1OfReal& theKnots,
                                                     const TColStd_Array1OfInteger& theMults,
                                                     TColgp_Array1OfPnt2d& theNewPoles,
                                                     TColStd_Array1OfReal* theNewWeights,
                                                     TColStd_Array1OfReal& theNewKnots,
                                                     TColStd_Array1OfInteger& theNewMults,
                                                     const Standard_Real theTolerance);

  // Degree elevation.  A periodic function keeps its knots, each
  // multiplicity growing by theNewDegree - theDegree.  A non-periodic one is
  // returned clamped on its definition range: knots FirstUKnotIndex ..
  // LastUKnotIndex, end multiplicities theNewDegree + 1, interior ones grown
  // by the degree difference; its pole count is NbPoles + (theNewDegree -
  // theDegree) * (LastUKnotIndex - FirstUKnotIndex) when the knots outside
  // that range carry no unused pole (always for a clamped function).
  Standard_EXPORT static Standard_Integer IncreaseDegreeCountKnots(const Standard_Integer theDegree,
                                                                   const Standard_Integer theNewDegree,
                                                                   const Standard_Boolean thePeriodic,
                                                                   const TColStd_Array1OfInteger& theMults);
  Standard_EXPORT static void IncreaseDegree(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                                             const Standard_Boolean thePeriodic,
                                             const Standard_Integer theDimension,
                                             const TColStd_Array1OfReal& thePoles,
                                             const TColStd_Array1OfReal& theKnots,
                                             const TColStd_Array1OfInteger& theMults,
                                             TColStd_Array1OfReal& theNewPoles, TColStd_Array1OfReal& theNewKnots,
                                             TColStd_Array1OfInteger& theNewMults);
  Standard_EXPORT static void IncreaseDegree(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                                             const Standard_Boolean thePeriodic,
                                             const TColgp_Array1OfPnt& thePoles,
                                             const TColStd_Array1OfReal* theWeights,
                                             const TColStd_Array1OfReal& theKnots,
                                             const TColStd_Array1OfInteger& theMults,
                                             TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                             TColStd_Array1OfReal& theNewKnots,
                                             TColStd_Array1OfInteger& theNewMults);
  Standard_EXPORT static void IncreaseDegree(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                                             const Standard_Boolean thePeriodic,
                                             const TColgp_Array1OfPnt2d& thePoles,
                                             const TColStd_Array1OfReal* theWeights,
                                             const TColStd_Array1OfReal& theKnots,
                                             const TColStd_Array1OfInteger& theMults,
                                             TColgp_Array1OfPnt2d& theNewPoles,
                                             TColStd_Array1OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                                             TColStd_Array1OfInteger& theNewMults);
  // Bezier degree elevation: theNewPoles.Length() - 1 is the new degree.
  Standard_EXPORT static void IncreaseDegree(const Standard_Integer theNewDegree,
                                             const TColgp_Array1OfPnt& thePoles,
                                             const TColStd_Array1OfReal* theWeights,
                                             TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights);
  Standard_EXPORT static void IncreaseDegree(const Standard_Integer theNewDegree,
                                             const TColgp_Array1OfPnt2d& thePoles,
                                             const TColStd_Array1OfReal* theWeights,
                                             TColgp_Array1OfPnt2d& theNewPoles,
                                             TColStd_Array1OfReal* theNewWeights);
  Standard_EXPORT static void IncreaseDegree(const Standard_Integer theNewDegree,
                                             const TColStd_Array1OfReal& thePoles,
                                             const TColStd_Array1OfReal* theWeights,
                                             TColStd_Array1OfReal& theNewPoles, TColStd_Array1OfReal* theNewWeights);

  // The periodic function over one period as a clamped non-periodic one: the
  // same knots, end multiplicities Degree + 1; theNbPoles = (interior
  // multiplicities) + Degree + 1.
  Standard_EXPORT static void PrepareUnperiodize(const Standard_Integer         theDegree,
                                                 const TColStd_Array1OfInteger& theMults,
                                                 Standard_Integer&              theNbKnots,
                                                 Standard_Integer&              theNbPoles);
  Standard_EXPORT static void Unperiodize(const Standard_Integer theDegree, const Standard_Integer theDimension,
                                          const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColStd_Array1OfReal& thePoles,
                                          TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewKnots,
                                          TColStd_Array1OfReal& theNewPoles);
  Standard_EXPORT static void Unperiodize(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColgp_Array1OfPnt& thePoles,
                                          const TColStd_Array1OfReal* theWeights,
                                          TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewKnots,
                                          TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights);
  Standard_EXPORT static void Unperiodize(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults,
                                          const TColStd_Array1OfReal& theKnots,
                                          const TColgp_Array1OfPnt2d& thePoles,
                                          const TColStd_Array1OfReal* theWeights,
                                          TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewKnots,
                                          TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights);

  // The part of the function between theU1 < theU2 as a clamped function:
  // knots theU1, the knots strictly between, theU2, end multiplicities
  // Degree + 1 (a bound within a few units of rounding of a knot takes that
  // knot).  A non-periodic function needs theU1 and theU2 in its definition
  // range; a periodic one takes theU1 into the period and needs theU2 - theU1
  // at most one period.  Other bounds raise Standard_DomainError.
  Standard_EXPORT static void PrepareTrimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                              const TColStd_Array1OfReal& theKnots,
                                              const TColStd_Array1OfInteger& theMults, const Standard_Real theU1,
                                              const Standard_Real theU2, Standard_Integer& theNbKnots,
                                              Standard_Integer& theNbPoles);
  Standard_EXPORT static void Trimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                       const Standard_Integer theDimension, const TColStd_Array1OfReal& theKnots,
                                       const TColStd_Array1OfInteger& theMults,
                                       const TColStd_Array1OfReal& thePoles, const Standard_Real theU1,
                                       const Standard_Real theU2, TColStd_Array1OfReal& theNewKnots,
                                       TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewPoles);
  Standard_EXPORT static void Trimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                       const TColStd_Array1OfReal& theKnots,
                                       const TColStd_Array1OfInteger& theMults,
                                       const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                       const Standard_Real theU1, const Standard_Real theU2,
                                       TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                       TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights);
  Standard_EXPORT static void Trimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                       const TColStd_Array1OfReal& theKnots,
                                       const TColStd_Array1OfInteger& theMults,
                                       const TColgp_Array1OfPnt2d& thePoles,
                                       const TColStd_Array1OfReal* theWeights, const Standard_Real theU1,
                                       const Standard_Real theU2, TColStd_Array1OfReal& theNewKnots,
                                       TColStd_Array1OfInteger& theNewMults, TColgp_Array1OfPnt2d& theNewPoles,
                                       TColStd_Array1OfReal* theNewWeights);

  // Moves the point at U by theDisplacement, changing the poles theIndex1 ..
  // theIndex2 (counted from 1) whose basis functions do not vanish at U, by
  // the smallest change (weights kept).  theFirstIndex .. theLastIndex are
  // the poles moved (both 0 when none can move; theNewPoles is then a copy).
  Standard_EXPORT static void MovePoint(const Standard_Real U, const gp_Vec& theDisplacement,
                                        const Standard_Integer theIndex1, const Standard_Integer theIndex2,
                                        const Standard_Integer theDegree, const Standard_Boolean theRational,
                                        const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                        const TColStd_Array1OfReal& theFlatKnots,
                                        Standard_Integer& theFirstIndex, Standard_Integer& theLastIndex,
                                        TColgp_Array1OfPnt& theNewPoles);
  Standard_EXPORT static void MovePoint(const Standard_Real U, const gp_Vec2d& theDisplacement,
                                        const Standard_Integer theIndex1, const Standard_Integer theIndex2,
                                        const Standard_Integer theDegree, const Standard_Boolean theRational,
                                        const TColgp_Array1OfPnt2d& thePoles,
                                        const TColStd_Array1OfReal* theWeights,
                                        const TColStd_Array1OfReal& theFlatKnots,
                                        Standard_Integer& theFirstIndex, Standard_Integer& theLastIndex,
                                        TColgp_Array1OfPnt2d& theNewPoles);

  // New poles (weights kept) that change the value at U by theDeltaValue and
  // the first derivative by theDeltaDerivative (theDimension reals each),
  // with the smallest change of the poles allowed to move.  theStartCondition
  // and theEndCondition keep the derivatives up to that order at the two ends
  // (-1: the end may move), i.e. fix the first/last condition + 1 poles of a
  // clamped function; a periodic one has no ends.  Deltas both within
  // theTolerance copy the poles.  theStatus: 0 done, 1 no pole left to move,
  // 2 the two conditions cannot be met by the poles left.
  Standard_EXPORT static void MovePointAndTangent(const Standard_Real U, const Standard_Integer theDimension,
                                                  const Standard_Real& theDeltaValue,
                                                  const Standard_Real& theDeltaDerivative,
                                                  const Standard_Real theTolerance,
                                                  const Standard_Integer theDegree,
                                                  const Standard_Boolean theRational,
                                                  const Standard_Integer theStartCondition,
                                                  const Standard_Integer theEndCondition,
                                                  const TColStd_Array1OfReal& thePoles,
                                                  const TColStd_Array1OfReal* theWeights,
                                                  const TColStd_Array1OfReal& theFlatKnots,
                                                  TColStd_Array1OfReal& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void MovePointAndTangent(const Standard_Real U, const gp_Vec& theDeltaValue,
                                                  const gp_Vec& theDeltaDerivative,
                                                  const Standard_Real theTolerance,
                                                  const Standard_Integer theDegree,
                                                  const Standard_Boolean theRational,
                                                  const Standard_Integer theStartCondition,
                                                  const Standard_Integer theEndCondition,
                                                  const TColgp_Array1OfPnt& thePoles,
                                                  const TColStd_Array1OfReal* theWeights,
                                                  const TColStd_Array1OfReal& theFlatKnots,
                                                  TColgp_Array1OfPnt& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void MovePointAndTangent(const Standard_Real U, const gp_Vec2d& theDeltaValue,
                                                  const gp_Vec2d& theDeltaDerivative,
                                                  const Standard_Real theTolerance,
                                                  const Standard_Integer theDegree,
                                                  const Standard_Boolean theRational,
                                                  const Standard_Integer theStartCondition,
                                                  const Standard_Integer theEndCondition,
                                                  const TColgp_Array1OfPnt2d& thePoles,
                                                  const TColStd_Array1OfReal* theWeights,
                                                  const TColStd_Array1OfReal& theFlatKnots,
                                                  TColgp_Array1OfPnt2d& theNewPoles, Standard_Integer& theStatus);

  // Extends the clamped function of theNbPoles poles (theDimension reals
  // each, from thePoles on) on the flat knots after its end (theAfter) or
  // before its start up to theConstraintPoint, with continuity theContinuity
  // (0 .. 3, at most Degree - 1) across the old end.  The new span has the
  // parameter length theC1Coefficient; the extension is the old end
  // polynomial corrected by ((u - end) / length)^(continuity + 1) times the
  // gap to the constraint point.  One knot is added; the results
  // (theNbPolesResult poles from thePolesResult, theNbKnotsResult flat knots
  // from theKnotsResult) fit in (theNbPoles + Degree) * theDimension and
  // theNbPoles + 2 * Degree + 1 reals.  A length not above 0 raises
  // Standard_DomainError.
  Standard_EXPORT static void TangExtendToConstraint(const TColStd_Array1OfReal& theFlatKnots,
                                                     const Standard_Real theC1Coefficient,
                                                     const Standard_Integer theNbPoles,
                                                     const Standard_Real& thePoles,
                                                     const Standard_Integer theDimension,
                                                     const Standard_Integer theDegree,
                                                     const TColStd_Array1OfReal& theConstraintPoint,
                                                     const Standard_Integer theContinuity,
                                                     const Standard_Boolean theAfter,
                                                     Standard_Integer& theNbPolesResult,
                                                     Standard_Integer& theNbKnotsResult,
                                                     Standard_Real& theKnotsResult,
                                                     Standard_Real& thePolesResult);

  // ------------------------------------------ interpolation, composition

  // Solves the square collocation system: row i asks the derivative of order
  // theContactOrders(i) at theParameters(i) (non-decreasing) to equal row i
  // of thePoles, which holds the values on entry and the poles on return.
  // At an interior knot the span on the right is used, at the last knot the
  // last span.  theInversionProblem is 0 on success; on a singular system it
  // is non-zero and thePoles are left as they were.  The number of rows must
  // be FlatKnots.Length() - Degree - 1 (else Standard_DimensionError).
  Standard_EXPORT static void Interpolate(const Standard_Integer theDegree,
                                          const TColStd_Array1OfReal& theFlatKnots,
                                          const TColStd_Array1OfReal& theParameters,
                                          const TColStd_Array1OfInteger& theContactOrders,
                                          TColgp_Array1OfPnt& thePoles, Standard_Integer& theInversionProblem);
  Standard_EXPORT static void Interpolate(const Standard_Integer theDegree,
                                          const TColStd_Array1OfReal& theFlatKnots,
                                          const TColStd_Array1OfReal& theParameters,
                                          const TColStd_Array1OfInteger& theContactOrders,
                                          TColgp_Array1OfPnt2d& thePoles, Standard_Integer& theInversionProblem);
  Standard_EXPORT static void Interpolate(const Standard_Integer theDegree,
                                          const TColStd_Array1OfReal& theFlatKnots,
                                          const TColStd_Array1OfReal& theParameters,
                                          const TColStd_Array1OfInteger& theContactOrders,
                                          const Standard_Integer theDimension, TColStd_Array1OfReal& thePoles,
                                          Standard_Integer& theInversionProblem);

  // Poles on theNewFlatKnots / theNewDegree of t -> f(u(t)), u being given by
  // theFunction, f the function of theDegree / theFlatKnots / thePoles; the
  // result is exact when the new space holds the composition.  The evaluator
  // is asked for values only, with the new span that holds t.  theStatus:
  // 0, an evaluator error code, or the interpolation's inversion problem.
  Standard_EXPORT static void FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction,
                                                     const Standard_Integer theDegree,
                                                     const TColStd_Array1OfReal& theFlatKnots,
                                                     const Standard_Integer theDimension,
                                                     const Standard_Real& thePoles,
                                                     const TColStd_Array1OfReal& theNewFlatKnots,
                                                     const Standard_Integer theNewDegree,
                                                     Standard_Real& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction,
                                                     const Standard_Integer theDegree,
                                                     const TColStd_Array1OfReal& theFlatKnots,
                                                     const TColStd_Array1OfReal& thePoles,
                                                     const TColStd_Array1OfReal& theNewFlatKnots,
                                                     const Standard_Integer theNewDegree,
                                                     TColStd_Array1OfReal& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction,
                                                     const Standard_Integer theDegree,
                                                     const TColStd_Array1OfReal& theFlatKnots,
                                                     const TColgp_Array1OfPnt& thePoles,
                                                     const TColStd_Array1OfReal& theNewFlatKnots,
                                                     const Standard_Integer theNewDegree,
                                                     TColgp_Array1OfPnt& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction,
                                                     const Standard_Integer theDegree,
                                                     const TColStd_Array1OfReal& theFlatKnots,
                                                     const TColgp_Array1OfPnt2d& thePoles,
                                                     const TColStd_Array1OfReal& theNewFlatKnots,
                                                     const Standard_Integer theNewDegree,
                                                     TColgp_Array1OfPnt2d& theNewPoles, Standard_Integer& theStatus);

  // Poles on theNewFlatKnots / theNewDegree of t -> a(t) f(t), a given by
  // theFunction (values only, with the new span that holds t); exact when the
  // new space holds the product.  theStatus as for FunctionReparameterise.
  Standard_EXPORT static void FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction,
                                               const Standard_Integer theDegree,
                                               const TColStd_Array1OfReal& theFlatKnots,
                                               const Standard_Integer theDimension, const Standard_Real& thePoles,
                                               const TColStd_Array1OfReal& theNewFlatKnots,
                                               const Standard_Integer theNewDegree, Standard_Real& theNewPoles,
                                               Standard_Integer& theStatus);
  Standard_EXPORT static void FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction,
                                               const Standard_Integer theDegree,
                                               const TColStd_Array1OfReal& theFlatKnots,
                                               const TColStd_Array1OfReal& thePoles,
                                               const TColStd_Array1OfReal& theNewFlatKnots,
                                               const Standard_Integer theNewDegree,
                                               TColStd_Array1OfReal& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction,
                                               const Standard_Integer theDegree,
                                               const TColStd_Array1OfReal& theFlatKnots,
                                               const TColgp_Array1OfPnt& thePoles,
                                               const TColStd_Array1OfReal& theNewFlatKnots,
                                               const Standard_Integer theNewDegree,
                                               TColgp_Array1OfPnt& theNewPoles, Standard_Integer& theStatus);
  Standard_EXPORT static void FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction,
                                               const Standard_Integer theDegree,
                                               const TColStd_Array1OfReal& theFlatKnots,
                                               const TColgp_Array1OfPnt2d& thePoles,
                                               const TColStd_Array1OfReal& theNewFlatKnots,
                                               const Standard_Integer theNewDegree,
                                               TColgp_Array1OfPnt2d& theNewPoles, Standard_Integer& theStatus);
};

#endif
