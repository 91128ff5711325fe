// Least-squares fit of the poles of one B-spline multi-curve (3D and 2D
// curves sharing one parameterisation and one knot vector) to points held by
// the object, for the fitter that tries knot vector after knot vector on the
// same points: nothing proportional to the points is allocated once the
// first fit has sized the buffers, and each fit passes over the points
// twice (the basis of each point and its share of the banded normal
// equations, then the distances); the normal equations are solved by a
// banded Cholesky factorisation, as the least-squares engine solves those
// of its constrained fits.
//
// The points are the rows of SetSize / ChangeRow, in the coordinate layout of
// the multi-lines (x, y, z of every 3D point, then x, y of every 2D point).
// Either end may be passed through: its pole is its point, which then gives
// no equation.  Perform fails (false, results unchanged) when the system
// cannot be solved: fewer equations than unknown poles, a pole that no point
// reaches, a singular (pivot not above 1e-20 of its diagonal entry) or
// non-finite system, knots that do not suit the degree, or a parameter in a
// span of zero length.
//
// A fitter that tries several degrees on the same knots can share the pass
// over the points: PrepareSpans takes the knots (strictly increasing) once,
// sums over each span the products of the Bernstein polynomials of the
// largest degree at the points' local parameters (and their products with
// the points), and PerformOnSpans then fits any degree up to that one on
// those knots with its multiplicities from the sums alone: the basis of the
// degree restricted to a span is written in the Bernstein basis (its
// blossom at the span's ends, raised to the largest degree), so that its
// normal equations are those sums transformed, and the distances are
// measured on the Bezier pieces of the curve.  Its answers are those of
// Perform on the same data, to rounding, and so are its failures.
#ifndef AppDef_BandedSplineFit_HeaderFile
#define AppDef_BandedSplineFit_HeaderFile

#include <Standard_Boolean.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <utility>
#include <vector>

class AppDef_BandedSplineFit
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AppDef_BandedSplineFit();

  // theNbPoints points of theNb3d 3D and theNb2d 2D coordinates, to be
  // written through ChangeRow.
  Standard_EXPORT void SetSize(const Standard_Integer theNbPoints, const Standard_Integer theNb3d,
                               const Standard_Integer theNb2d);

  // Gives back the memory of the points and of the buffers; no point is
  // left.
  Standard_EXPORT void Clear();

  // The coordinates of point theIndex (1 .. NbPoints).
  Standard_Real* ChangeRow(const Standard_Integer theIndex)
  {
    return &myPoints[static_cast<std::size_t>(theIndex - 1) * myNbCoords];
  }

  Standard_Integer NbPoints() const noexcept { return myNbPoints; }

  // Fits the curves of degree theDegree on theKnots and theMults (ends of
  // multiplicity theDegree + 1) at theParameters[0 .. NbPoints - 1],
  // passing through the first (last) point when theFixFirst (theFixLast).
  Standard_EXPORT Standard_Boolean Perform(const Standard_Real* theParameters, const TColStd_Array1OfReal& theKnots,
                                           const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                           const Standard_Boolean theFixFirst, const Standard_Boolean theFixLast);

  // Sums over the spans of theKnots (strictly increasing, finite) for fits
  // of degrees up to theMaxDegree (1 .. 9) at theParameters[0 .. NbPoints
  // - 1], the first (last) point passed through when theFixFirst
  // (theFixLast).  False (no sums kept) on knots or a degree it does not
  // take, or a parameter that is not finite.
  Standard_EXPORT Standard_Boolean PrepareSpans(const Standard_Real* theParameters,
                                                const TColStd_Array1OfReal& theKnots,
                                                const Standard_Integer theMaxDegree, const Standard_Boolean theFixFirst,
                                                const Standard_Boolean theFixLast);

  // Whether sums are kept for theKnots.Length() knots up to theDegree.
  Standard_Boolean HasSpans(const Standard_Integer theNbKnots, const Standard_Integer theDegree) const noexcept
  {
    return mySpanDegree >= theDegree && mySpanDegree > 0 && myNbSpans == theNbKnots - 1;
  }

  // The fit of Perform at degree theDegree (at most that of PrepareSpans)
  // on the knots of PrepareSpans with theMults, from the sums.
  Standard_EXPORT Standard_Boolean PerformOnSpans(const TColStd_Array1OfInteger& theMults,
                                                  const Standard_Integer        theDegree);

  // The largest 3D and 2D distances of the points that give equations to
  // their curves at their parameters (a NaN distance wins) after the last
  // successful fit.
  Standard_Real MaxError3d() const noexcept { return myMaxError3d; }
  Standard_Real MaxError2d() const noexcept { return myMaxError2d; }

  Standard_Integer NbPoles() const noexcept { return myNbPoles; }

  // Coordinate theCoord (1 .. 3 Nb3d + 2 Nb2d) of pole thePole
  // (1 .. NbPoles) of the last successful fit.
  Standard_Real Pole(const Standard_Integer thePole, const Standard_Integer theCoord) const
  {
    return myPoles[static_cast<std::size_t>(thePole - 1) * myNbCoords + theCoord - 1];
  }

private:
  // One fit: its degree and poles, the points FirstFit .. LastFit (from 0)
  // that give equations, the end poles passed through.
  struct Layout
  {
    Standard_Integer Degree, NbPoles, FirstFit, LastFit, FirstFree, NbUnknowns;
    Standard_Boolean FixFirst, FixLast;
  };

  Standard_Boolean layout(const Standard_Real* theKnots, const TColStd_Array1OfInteger& theMults,
                          const Standard_Integer theDegree, const Standard_Boolean theFixFirst,
                          const Standard_Boolean theFixLast, Layout& theL);
  template <int TheW, int TheC>
  void addDistance(const Standard_Real* theN, const Standard_Integer theNbN, const Standard_Real* theP,
                   const Standard_Real* theQ, Standard_Real& theMax3, Standard_Real& theMax2) const;
  template <int TheC, int... TheDegrees>
  Standard_Boolean dispatch(const Standard_Real* theParameters, const Layout& theL,
                            std::integer_sequence<int, TheDegrees...>);
  template <int TheC, int... TheDegrees>
  void measureDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>);
  template <int TheW, int TheC>
  Standard_Boolean assemble(const Standard_Real* theParameters, const Layout& theL);
  template <int TheW, int TheC>
  void             measure(const Layout& theL);
  template <int TheW, int TheC>
  Standard_Boolean solveNormal(const Layout& theL);

  // Bezier widths (degree + 1) of the shared sums.
  static constexpr int THE_SPAN_WIDTH = 10;

  template <int TheWD, int TheW>
  void spanBasis(const Standard_Integer theSpan, const Standard_Real* theFlat, const Standard_Integer theFlatSpan,
                 const Standard_Real (*theElevation)[THE_SPAN_WIDTH], Standard_Real* theE, int* theRange) const;
  template <int TheWD, int... TheDegrees>
  void spanBasisDispatch(const Standard_Integer theSpan, const Standard_Integer theDegree,
                         const Standard_Real* theFlat, const Standard_Integer theFlatSpan,
                         const Standard_Real (*theElevation)[THE_SPAN_WIDTH], Standard_Real* theE, int* theRange,
                         std::integer_sequence<int, TheDegrees...>) const;
  template <int TheW>
  Standard_Boolean sumSpans(const Standard_Real* theParameters, const Standard_Integer theFirst,
                            const Standard_Integer theLast);
  template <int... TheDegrees>
  Standard_Boolean sumSpansDispatch(const Standard_Real* theParameters, const Standard_Integer theFirst,
                                    const Standard_Integer theLast, const Standard_Integer theW,
                                    std::integer_sequence<int, TheDegrees...>);
  template <int... TheDegrees>
  Standard_Boolean spanDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>);
  template <int TheC, int... TheDegrees>
  Standard_Boolean solveDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>);
  template <int TheWD>
  Standard_Boolean performOnSpans(const Layout& theL);
  template <int TheWD, int TheC>
  void measureSpans(const Layout& theL);

  std::vector<Standard_Real> myPoints;
  // The shared sums: the knots, the span of each fitted point and its
  // Bernstein values, by span the sums of their products (full squares)
  // and of their products with the points, and the Bezier points of the
  // last fit by span.
  std::vector<Standard_Real> myBreaks;
  std::vector<int>           mySpanOf;
  std::vector<Standard_Real> mySpanBasis;
  std::vector<Standard_Real> myMoments;
  // By span the sums of the middle products of the anti-diagonals of the
  // squares, in two lanes (two points at a time).
  std::vector<Standard_Real> myAntiDiagonals;
  std::vector<Standard_Real> myMomentSums;
  std::vector<int>           mySpanCount;
  std::vector<Standard_Real> myBezier;
  std::vector<Standard_Real> myExtraction;
  std::vector<int>           myExtractionRange;
  std::vector<int>           mySpanPole;
  Standard_Integer           myNbSpans   = 0;
  Standard_Integer           mySpanDegree = 0;
  Standard_Boolean           mySpanFixFirst = Standard_False;
  Standard_Boolean           mySpanFixLast  = Standard_False;
  std::vector<Standard_Real> myFlatKnots;
  std::vector<Standard_Real> myBasis;
  std::vector<int>           myFirstPole;
  std::vector<Standard_Real> myPoles;
  std::vector<Standard_Real> myRhs;
  std::vector<Standard_Real> myNormal;
  std::vector<Standard_Real> mySums;
  std::vector<Standard_Real> myDiagonal;
  // The poles (or Bezier points) measured against, each coordinate twice.
  std::vector<Standard_Real> myLanes;
  Standard_Integer           myNbPoints;
  Standard_Integer           myNb3d;
  Standard_Integer           myNb2d;
  Standard_Integer           myNbCoords;
  Standard_Integer           myNbPoles;
  Standard_Real              myMaxError3d;
  Standard_Real              myMaxError2d;
};

#endif
