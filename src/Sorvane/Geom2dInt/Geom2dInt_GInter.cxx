/*
 * Intersects two 2D curves, or one curve with itself, by choosing among three inner intersectors:
 * conic/conic, conic/curve and curve/curve. The two-curve Perform without domains builds them from
 * the curve ranges and hands over to the one that takes them. That one clears the old result, sets
 * the bounds used for merging, and runs InternalPerform once or, when a curve has several
 * intervals, on each pair of pieces that pieceDomain accepts. A single result is stored with
 * SetValues, while piece results are added with Append. The inner intersectors are members used
 * again from call to call, so their reversed flag is set before each run.
 */
#include <Geom2dInt_GInter.hxx>

#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <type_traits>

namespace
{
typedef Geom2dInt_Geom2dCurveTool CurveTool;

const Standard_Real THE_PI            = 3.14159265358979323846;
const Standard_Real THE_MIN_PIECE_LEN = 1e-10;

inline Standard_Boolean isConic(const GeomAbs_CurveType theType)
{
  return theType == GeomAbs_Line || theType == GeomAbs_Circle || theType == GeomAbs_Ellipse
         || theType == GeomAbs_Hyperbola || theType == GeomAbs_Parabola;
}

// Rank of a conic in the order the conic/conic intersector takes its pairs:
// line, circle, ellipse, parabola, hyperbola.
inline Standard_Integer conicRank(const GeomAbs_CurveType theType)
{
  // This order must stay the same as the type list of ConicOrder: the run-time rank decides the
  // swap, and the compile-time rank decides which calls exist.
  switch (theType)
  {
    case GeomAbs_Line:
      return 0;
    case GeomAbs_Circle:
      return 1;
    case GeomAbs_Ellipse:
      return 2;
    case GeomAbs_Parabola:
      return 3;
    default:
      return 4;
  }
}

// The same rank for the conic value types, at compile time.
template <class T, class... Types>
struct IndexOf;
// The position is found by dropping types from the front until T leads the list. For gp_Elips2d
// two types are dropped, giving 1 + 1 + 0 = 2. A type that is not in the list has no definition to
// use and does not compile.
template <class T, class... Types>
struct IndexOf<T, T, Types...> : std::integral_constant<int, 0>
{
};
template <class T, class U, class... Types>
struct IndexOf<T, U, Types...> : std::integral_constant<int, 1 + IndexOf<T, Types...>::value>
{
};
template <class T>
constexpr int ConicOrder = IndexOf<T, gp_Lin2d, gp_Circ2d, gp_Elips2d, gp_Parab2d, gp_Hypr2d>::value;

// Calls theF with the conic of C, read from the adaptor.
template <class F>
void withConic(const Adaptor2d_Curve2d& C, F&& theF)
{
  // The conic reaches theF as its own value type, so a generic lambda is compiled once for each of
  // the five types. The default branch reads a hyperbola, so call this only for a curve that
  // isConic accepts.
  switch (CurveTool::GetType(C))
  {
    case GeomAbs_Line:
      theF(CurveTool::Line(C));
      break;
    case GeomAbs_Circle:
      theF(CurveTool::Circle(C));
      break;
    case GeomAbs_Ellipse:
      theF(CurveTool::Ellipse(C));
      break;
    case GeomAbs_Parabola:
      theF(CurveTool::Parabola(C));
      break;
    default:
      theF(CurveTool::Hyperbola(C));
      break;
  }
}

// The domain of a curve bounded at its finite ends.
IntRes2d_Domain openDomain(const Adaptor2d_Curve2d& C, const Standard_Real theTol)
{
  const Standard_Real    aFirst    = CurveTool::FirstParameter(C);
  const Standard_Real    aLast     = CurveTool::LastParameter(C);
  const Standard_Boolean hasFirst  = aFirst > -Precision::Infinite();
  const Standard_Boolean hasLast   = aLast < Precision::Infinite();
  IntRes2d_Domain        aDomain;
  // The last argument of the one-ended SetValues tells whether the point is the first end (true)
  // or the last end (false). With both ends infinite the domain stays as constructed, without end
  // points.
  if (hasFirst && hasLast)
    aDomain.SetValues(CurveTool::Value(C, aFirst), aFirst, theTol, CurveTool::Value(C, aLast), aLast, theTol);
  else if (hasFirst)
    aDomain.SetValues(CurveTool::Value(C, aFirst), aFirst, theTol, Standard_True);
  else if (hasLast)
    aDomain.SetValues(CurveTool::Value(C, aLast), aLast, theTol, Standard_False);
  return aDomain;
}

// The bounds of a curve handed to the merging of piece results: those of
// the domain, cut to the curve's parameter range when the curve is made of
// several pieces, so that a point at an end of the domain stays an end.
void pieceBounds(const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D, const Standard_Boolean isComposite,
                 Standard_Real& theInf, Standard_Real& theSup)
{
  // A missing end becomes plus or minus Precision::Infinite(). For a composite curve with range
  // [2, 8] and a domain [0, 10], the bounds become [2, 8].
  theInf = D.HasFirstPoint() ? D.FirstParameter() : -Precision::Infinite();
  theSup = D.HasLastPoint() ? D.LastParameter() : Precision::Infinite();
  if (isComposite)
  {
    theInf = std::max(theInf, CurveTool::FirstParameter(C));
    theSup = std::min(theSup, CurveTool::LastParameter(C));
  }
}

// The larger of the two tolerances is used at the domain ends.
inline Standard_Real domainTolerance(const Standard_Real TolConf, const Standard_Real Tol)
{
  return TolConf > Tol ? TolConf : Tol;
}

// The piece of a curve on interval theNum, clipped to D; false when the
// piece is 1e-10 long or less.  A curve of one interval keeps D.
Standard_Boolean pieceDomain(const Adaptor2d_Curve2d& C, const IntRes2d_Domain& D, const Standard_Integer theNb,
                             const Standard_Integer theNum, const TColStd_Array1OfReal& theTab,
                             IntRes2d_Domain& thePiece)
{
  if (theNb <= 1)
  {
    thePiece = D;
    return Standard_True;
  }
  Standard_Real a, b;
  CurveTool::GetInterval(C, theNum, theTab, a, b);
  if (D.FirstParameter() > a)
    a = D.FirstParameter();
  if (D.LastParameter() < b)
    b = D.LastParameter();
  // The negated test also drops an interval that lies wholly outside the domain: interval [1, 2]
  // with domain [3, 5] gives a = 3 and b = 2, a length of -1.
  if (!(b - a > THE_MIN_PIECE_LEN))
    return Standard_False;
  // An end that falls on an interval limit inside D takes the tolerance of D's end on the same
  // side.
  thePiece.SetValues(CurveTool::Value(C, a), a, D.FirstTolerance(), CurveTool::Value(C, b), b, D.LastTolerance());
  return Standard_True;
}
} // namespace

Geom2dInt_GInter::Geom2dInt_GInter()
    : param1inf(-Precision::Infinite()),
      param1sup(Precision::Infinite()),
      param2inf(-Precision::Infinite()),
      param2sup(Precision::Infinite()),
      myPieceFailed(Standard_False)
{
  done = Standard_False;
}

// The delegated constructor sets the bounds and flags first; the intersection then runs at once,
// so the result can be read as soon as the object exists.
Geom2dInt_GInter::Geom2dInt_GInter(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                   const Standard_Real TolConf, const Standard_Real Tol)
    : Geom2dInt_GInter()
{
  Perform(C1, C2, TolConf, Tol);
}

Geom2dInt_GInter::Geom2dInt_GInter(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                                   const Adaptor2d_Curve2d& C2, const IntRes2d_Domain& D2,
                                   const Standard_Real TolConf, const Standard_Real Tol)
    : Geom2dInt_GInter()
{
  Perform(C1, D1, C2, D2, TolConf, Tol);
}

Geom2dInt_GInter::Geom2dInt_GInter(const Adaptor2d_Curve2d& C1, const Standard_Real TolConf,
                                   const Standard_Real Tol)
    : Geom2dInt_GInter()
{
  Perform(C1, TolConf, Tol);
}

IntRes2d_Domain Geom2dInt_GInter::ComputeDomain(const Adaptor2d_Curve2d& C1, const Standard_Real TolDomain) const
{
  const GeomAbs_CurveType aType = CurveTool::GetType(C1);
  if (aType == GeomAbs_Circle || aType == GeomAbs_Ellipse)
  {
    const Standard_Real aFirst = CurveTool::FirstParameter(C1);
    const Standard_Real aLast  = CurveTool::LastParameter(C1);
    IntRes2d_Domain     aDomain(CurveTool::Value(C1, aFirst), aFirst, TolDomain, CurveTool::Value(C1, aLast),
                                aLast, TolDomain);
    // Parameters one full turn apart name the same point on a circle or an ellipse. The period is
    // set for an arc too, counted from its first parameter.
    aDomain.SetEquivalentParameters(aFirst, aFirst + THE_PI + THE_PI);
    return aDomain;
  }
  return openDomain(C1, TolDomain);
}

void Geom2dInt_GInter::Perform(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                               const Standard_Real TolConf, const Standard_Real Tol)
{
  const Standard_Real aTolDomain = domainTolerance(TolConf, Tol);
  const IntRes2d_Domain D1 = ComputeDomain(C1, aTolDomain);
  const IntRes2d_Domain D2 = ComputeDomain(C2, aTolDomain);
  Perform(C1, D1, C2, D2, TolConf, Tol);
}

void Geom2dInt_GInter::Perform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                               const Adaptor2d_Curve2d& C2, const IntRes2d_Domain& D2,
                               const Standard_Real TolConf, const Standard_Real Tol)
{
  // Clearing comes first because Append adds to the points and segments already held; otherwise
  // results of an earlier call would mix with the new ones.
  ResetFields();
  myPieceFailed = Standard_False;
  const Standard_Integer nbi1 = CurveTool::NbIntervals(C1);
  const Standard_Integer nbi2 = CurveTool::NbIntervals(C2);
  // These bounds are those of the whole curves, not of a piece, and have to be set before the
  // first Append, which reads them for each piece.
  pieceBounds(C1, D1, nbi1 > 1, param1inf, param1sup);
  pieceBounds(C2, D2, nbi2 > 1, param2inf, param2sup);

  if (nbi1 > 1 || nbi2 > 1)
  {
    // A curve with n intervals has n + 1 limits, so three intervals need an array from 1 to 4. A
    // curve with one interval gets its two limits, though pieceDomain does not read them.
    TColStd_Array1OfReal Tab1(1, nbi1 + 1), Tab2(1, nbi2 + 1);
    CurveTool::Intervals(C1, Tab1);
    CurveTool::Intervals(C2, Tab2);
    InternalCompositePerform(C1, D1, 1, nbi1, Tab1, C2, D2, 1, nbi2, Tab2, TolConf, Tol, Standard_True);
    // A piece that failed leaves the whole result not done.
    if (myPieceFailed)
      done = Standard_False;
    return;
  }
  InternalPerform(C1, D1, C2, D2, TolConf, Tol, Standard_False);
}

void Geom2dInt_GInter::Perform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                               const Standard_Real TolConf, const Standard_Real Tol)
{
  ResetFields();
  // A line, circle, ellipse, hyperbola or parabola does not cross itself, so the result is empty
  // and done without a search.
  if (isConic(CurveTool::GetType(C1)))
  {
    done = Standard_True;
    return;
  }
  intcurvcurv.SetReversedParameters(Standard_False);
  intcurvcurv.Perform(C1, D1, TolConf, Tol);
  SetValues(intcurvcurv);
  done = Standard_True;
}

void Geom2dInt_GInter::Perform(const Adaptor2d_Curve2d& C1, const Standard_Real TolConf, const Standard_Real Tol)
{
  // The type is tested before the domain is built, so a conic is answered without evaluating its
  // end points.
  if (isConic(CurveTool::GetType(C1)))
  {
    ResetFields();
    done = Standard_True;
    return;
  }
  Perform(C1, openDomain(C1, domainTolerance(TolConf, Tol)), TolConf, Tol);
}

// Runs one intersector on one pair of domains. Both curves may be whole or cut into pieces;
// theComposite only decides how the result is kept and whether a failure is recorded.
void Geom2dInt_GInter::InternalPerform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                                       const Adaptor2d_Curve2d& C2, const IntRes2d_Domain& D2,
                                       const Standard_Real TolConf, const Standard_Real Tol,
                                       const Standard_Boolean theComposite)
{
  const GeomAbs_CurveType aType1  = CurveTool::GetType(C1);
  const GeomAbs_CurveType aType2  = CurveTool::GetType(C2);
  const Standard_Boolean  isConic1 = isConic(aType1);
  const Standard_Boolean  isConic2 = isConic(aType2);

  IntRes2d_Intersection* anInner = nullptr;
  if (isConic1 && isConic2)
  {
    // The conic that comes first in the intersector's order is passed first.
    const Standard_Boolean   isReversed = conicRank(aType1) > conicRank(aType2);
    // Curves and domains are swapped together. For a circle against a line the ranks are 1 and 0,
    // so the line becomes A with D2 and the circle becomes B with D1.
    const Adaptor2d_Curve2d& A          = isReversed ? C2 : C1;
    const Adaptor2d_Curve2d& B          = isReversed ? C1 : C2;
    const IntRes2d_Domain&   DA         = isReversed ? D2 : D1;
    const IntRes2d_Domain&   DB         = isReversed ? D1 : D2;
    // The flag tells the intersector that its arguments were swapped, so that the first parameter
    // of each result still belongs to C1.
    intconiconi.SetReversedParameters(isReversed);
    // The nested lambdas are compiled for all 25 pairs of conic types, but a call is generated
    // only for the 15 pairs in rank order. The swap above guarantees that the pair met at run time
    // is one of them; without it, a pair out of order would silently do nothing.
    withConic(A, [&](const auto& a) {
      withConic(B, [&](const auto& b) {
        typedef std::decay_t<decltype(a)> TA;
        typedef std::decay_t<decltype(b)> TB;
        if constexpr (ConicOrder<TA> <= ConicOrder<TB>)
          intconiconi.Perform(a, DA, b, DB, TolConf, Tol);
      });
    });
    anInner = &intconiconi;
  }
  else if (isConic1 || isConic2)
  {
    // The conic has to be the first argument here, so the curves are swapped when C2 is the conic.
    const Standard_Boolean   isReversed = !isConic1;
    const Adaptor2d_Curve2d& A          = isReversed ? C2 : C1;
    const Adaptor2d_Curve2d& B          = isReversed ? C1 : C2;
    const IntRes2d_Domain&   DA         = isReversed ? D2 : D1;
    const IntRes2d_Domain&   DB         = isReversed ? D1 : D2;
    intconicurv.SetReversedParameters(isReversed);
    withConic(A, [&](const auto& a) { intconicurv.Perform(a, DA, B, DB, TolConf, Tol); });
    anInner = &intconicurv;
  }
  else
  {
    intcurvcurv.SetReversedParameters(Standard_False);
    intcurvcurv.Perform(C1, D1, C2, D2, TolConf, Tol);
    anInner = &intcurvcurv;
  }

  if (theComposite)
  {
    // The failure is kept in a member because the caller looks at it only after the last piece:
    // one failed piece among several is enough.
    Append(*anInner, param1inf, param1sup, param2inf, param2sup);
    if (!anInner->IsDone() && anInner != &intcurvcurv)
      myPieceFailed = Standard_True;
  }
  else
    SetValues(*anInner);
  if (anInner == &intcurvcurv)
    done = Standard_True;
}

void Geom2dInt_GInter::InternalCompositePerform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                                                const Standard_Integer NumInter1, const Standard_Integer NbInter1,
                                                const TColStd_Array1OfReal& Tab1, const Adaptor2d_Curve2d& C2,
                                                const IntRes2d_Domain& D2, const Standard_Integer NumInter2,
                                                const Standard_Integer NbInter2, const TColStd_Array1OfReal& Tab2,
                                                const Standard_Real TolConf, const Standard_Real Tol,
                                                const Standard_Boolean RecursOnNewInter)
{
  // i starts at NumInter1 for the first interval of C2 only. With 3 and 2 intervals, both starting
  // at 1, the pairs run (1,1), (2,1), (3,1), (1,2), (2,2), (3,2).
  Standard_Integer i = NumInter1;
  for (Standard_Integer j = NumInter2; j <= NbInter2; j++)
  {
    for (; i <= NbInter1; i++)
      InternalCompositePerform_noRecurs(NbInter1, C1, i, Tab1, D1, NbInter2, C2, j, Tab2, D2, TolConf, Tol);
    // Without RecursOnNewInter only interval NumInter2 of C2 is treated.
    if (!RecursOnNewInter)
      break;
    i = 1;
  }
}

// Handles one pair of intervals: each is clipped to its domain, and the pair is skipped, adding
// nothing to the result, when either piece is too short or empty.
void Geom2dInt_GInter::InternalCompositePerform_noRecurs(
    const Standard_Integer NbInterC1, const Adaptor2d_Curve2d& C1, const Standard_Integer NumInterC1,
    const TColStd_Array1OfReal& Tab1, const IntRes2d_Domain& D1, const Standard_Integer NbInterC2,
    const Adaptor2d_Curve2d& C2, const Standard_Integer NumInterC2, const TColStd_Array1OfReal& Tab2,
    const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol)
{
  IntRes2d_Domain aPiece1, aPiece2;
  if (!pieceDomain(C1, D1, NbInterC1, NumInterC1, Tab1, aPiece1))
    return;
  if (!pieceDomain(C2, D2, NbInterC2, NumInterC2, Tab2, aPiece2))
    return;
  InternalPerform(C1, aPiece1, C2, aPiece2, TolConf, Tol, Standard_True);
}
