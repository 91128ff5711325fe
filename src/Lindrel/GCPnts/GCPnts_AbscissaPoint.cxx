/*
 * Measures arc lengths and finds the parameter at a signed arc length from a start, for space and
 * plane curves through the same templates. Both jobs first sort the curve with kindOf: constant
 * speed gives a closed form, a curve in one interval goes to CPnts_AbscissaPoint as a whole, and a
 * curve in several intervals is handled one interval at a time. The constructors fill myComputer,
 * from which IsDone and Parameter then read. Those that are given no Ui measure the whole curve
 * first to derive a starting guess.
 */
#include <GCPnts_AbscissaPoint.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <BSplCLib.hxx>
#include <CPnts_CurveTool.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The three ways of measuring: speed times parameter range, one integration over the range, or a
// sum over the CN intervals.
enum LengthKind
{
  LengthKind_ConstantSpeed,
  LengthKind_Single,
  LengthKind_Intervals
};

// How a curve is measured; theSpeed is set for a constant-speed curve.
template <class TheCurve>
LengthKind kindOf(const TheCurve& theC, Standard_Real& theSpeed)
{
  // Tested before the type, so a curve with several intervals never reaches the closed form.
  // theSpeed is left untouched here and for LengthKind_Single, so callers must use it only for
  // LengthKind_ConstantSpeed.
  if (theC.NbIntervals(GeomAbs_CN) > 1)
    return LengthKind_Intervals;
  switch (theC.GetType())
  {
    case GeomAbs_Line:
      // The direction of a line is a unit vector, so its parameter is already a length.
      theSpeed = 1.0;
      return LengthKind_ConstantSpeed;
    case GeomAbs_Circle:
      // The parameter of a circle is an angle in radians, so each unit of it covers one radius of
      // arc.
      theSpeed = CPnts_CurveTool::Radius(theC);
      return LengthKind_ConstantSpeed;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      // Two poles without weights are run through at constant speed. Weights would keep the path
      // straight but make the speed vary, so a rational curve has to be integrated.
      if (CPnts_CurveTool::NbPoles(theC) == 2 && !CPnts_CurveTool::IsRationalPolynomial(theC))
      {
        theSpeed = CPnts_CurveTool::LinearSpeed(theC);
        return LengthKind_ConstantSpeed;
      }
      return LengthKind_Single;
    default:
      return LengthKind_Single;
  }
}

// A null theTol selects the overload without a tolerance. Passing a pointer lets lengthOf serve
// both families of Length with one body.
template <class TheCurve>
Standard_Real pieceLength(const TheCurve& theC, const Standard_Real theU1, const Standard_Real theU2,
                          const Standard_Real* theTol)
{
  return theTol != nullptr ? CPnts_AbscissaPoint::Length(theC, theU1, theU2, *theTol)
                           : CPnts_AbscissaPoint::Length(theC, theU1, theU2);
}

template <class TheCurve>
Standard_Real lengthOf(const TheCurve& theC, const Standard_Real theU1, const Standard_Real theU2,
                       const Standard_Real* theTol)
{
  Standard_Real    aSpeed = 0.0;
  const LengthKind aKind  = kindOf(theC, aSpeed);
  // The absolute value makes the length independent of the order of the bounds: on a circle of
  // radius 2, going from 3 to 1 gives 4.
  if (aKind == LengthKind_ConstantSpeed)
    return std::fabs(theU2 - theU1) * aSpeed;
  if (aKind == LengthKind_Single)
    return pieceLength(theC, theU1, theU2, theTol);

  const Standard_Integer N = theC.NbIntervals(GeomAbs_CN);
  // N intervals have N + 1 bounds, numbered from 1, so interval i runs from T(i) to T(i + 1).
  TColStd_Array1OfReal   T(1, N + 1);
  theC.Intervals(T, GeomAbs_CN);
  // The bounds are put in ascending order because the loop walks the table upwards and clips each
  // interval against them.
  const Standard_Real Ua   = std::min(theU1, theU2);
  const Standard_Real Ub   = std::max(theU1, theU2);
  Standard_Real       aSum = 0.0;
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    if (T(i) > Ub)
      break;
    if (Ua > T(i + 1))
      continue;
    // Only the part of the interval inside the range is measured. With bounds 0, 1, 2, 3 and a
    // range from 2.5 to 0.5, the pieces are 0.5 to 1, 1 to 2 and 2 to 2.5.
    aSum += pieceLength(theC, std::max(T(i), Ua), std::min(T(i + 1), Ub), theTol);
  }
  return aSum;
}

// The closed form of a constant-speed curve; a curve of zero speed stays
// at its start.
Standard_Real closedForm(const Standard_Real theAbscissa, const Standard_Real theU0,
                         const Standard_Real theSpeed)
{
  // The sign of the abscissa gives the direction: at speed 2 from U0 = 1, an abscissa of 3 gives
  // 2.5 and one of -3 gives -0.5. The test on the speed also keeps the division away from zero.
  return theSpeed > gp::Resolution() ? theU0 + theAbscissa / theSpeed : theU0;
}

// Search without an integration tolerance. theAbscissa, theU0 and theUi are taken by value because
// the walk over the intervals changes them: theU0 moves from bound to bound while theAbscissa
// shrinks to the length still to cover.
template <class TheCurve>
void plainSearch(CPnts_AbscissaPoint& theComp, const TheCurve& theC, Standard_Real theAbscissa,
                 Standard_Real theU0, Standard_Real theUi, const Standard_Real theResolution)
{
  // Tested before the curve is sorted, so a tiny abscissa costs no evaluation of the curve.
  if (std::fabs(theAbscissa) <= Precision::Confusion())
  {
    theComp.SetParameter(theU0);
    return;
  }
  Standard_Real    aSpeed = 0.0;
  const LengthKind aKind  = kindOf(theC, aSpeed);
  if (aKind == LengthKind_ConstantSpeed)
  {
    theComp.SetParameter(closedForm(theAbscissa, theU0, aSpeed));
    return;
  }
  if (aKind == LengthKind_Single)
  {
    theComp.Init(theC);
    theComp.Perform(theAbscissa, theU0, theUi, theResolution);
    return;
  }

  const Standard_Integer N = theC.NbIntervals(GeomAbs_CN);
  TColStd_Array1OfReal   T(1, N + 1);
  theC.Intervals(T, GeomAbs_CN);
  Standard_Integer k = 1;
  // Locates the interval holding theU0; k ends outside 1 to N when theU0 lies off the table.
  BSplCLib::Hunt(T, theU0, k);
  const Standard_Boolean aForward = theAbscissa >= 0.0;
  const Standard_Real    aSign    = aForward ? 1.0 : -1.0;
  // Selects the bound ahead of the walk: T(k + 1) going forward, T(k) going backward.
  const Standard_Integer e        = aForward ? 1 : 0;
  // From here on theAbscissa is a positive remainder that can be compared with lengths; aSign
  // gives it back its direction for Perform.
  if (!aForward)
    theAbscissa = -theAbscissa;
  // A start just outside the table, on the side the walk enters it from,
  // begins with the first interval met.
  if (aForward && k == 0)
    k = 1;
  else if (!aForward && k == N + 1)
    k = N;

  while (k >= 1 && k <= N)
  {
    const Standard_Real aL = CPnts_AbscissaPoint::Length(theC, theU0, T(k + e));
    // An end this close to a bound is answered by the bound itself, without a search.
    if (std::fabs(aL - theAbscissa) <= Precision::Confusion())
    {
      theComp.SetParameter(T(k + e));
      return;
    }
    // The target lies inside this interval, so the search is set up on this interval alone and
    // does not integrate across a break.
    if (aL > theAbscissa)
    {
      if (theUi < T(k) || theUi > T(k + 1))
        theUi = aForward ? theU0 + (theAbscissa / aL) * (T(k + 1) - theU0)
                         : theU0 - (theAbscissa / aL) * (T(k + 1) - theU0);
      theComp.Init(theC, T(k), T(k + 1));
      theComp.Perform(aSign * theAbscissa, theU0, theUi, theResolution);
      return;
    }
    // The interval is used up: the walk goes on from its far bound with what remains. If the
    // intervals ahead measure 3 and 5, an abscissa of 6 leaves 3 after the first and is found in
    // the second.
    theU0 = T(k + e);
    theAbscissa -= aL;
    k += aForward ? 1 : -1;
  }
  theUi = theU0 + 0.1;
  theComp.Init(theC, theU0, theU0 + 0.2);
  theComp.Perform(aSign * theAbscissa, theU0, theUi, theResolution);
}

// Search to a given tolerance, which also governs the lengths measured on the way. It walks the
// intervals as plainSearch does, but first covers a stretch lying before the table and sets its
// own limits past the end.
template <class TheCurve>
void tolerantSearch(CPnts_AbscissaPoint& theComp, const TheCurve& theC, Standard_Real theAbscissa,
                    Standard_Real theU0, Standard_Real theUi, const Standard_Real theTol)
{
  // A tolerance of 0 or less cannot be integrated to: not done.
  if (!(theTol > 0.0))
    return;
  Standard_Real    aSpeed = 0.0;
  const LengthKind aKind  = kindOf(theC, aSpeed);
  // The closed form needs no iteration, so the tolerance plays no part in it beyond having to be
  // positive.
  if (aKind == LengthKind_ConstantSpeed)
  {
    theComp.SetParameter(closedForm(theAbscissa, theU0, aSpeed));
    return;
  }
  if (aKind == LengthKind_Single)
  {
    theComp.Init(theC, theTol);
    theComp.AdvPerform(theAbscissa, theU0, theUi, theTol);
    return;
  }

  const Standard_Integer N = theC.NbIntervals(GeomAbs_CN);
  TColStd_Array1OfReal   T(1, N + 1);
  theC.Intervals(T, GeomAbs_CN);
  Standard_Integer k = 1;
  BSplCLib::Hunt(T, theU0, k);
  const Standard_Boolean aForward = theAbscissa >= 0.0;
  const Standard_Real    aSign    = aForward ? 1.0 : -1.0;
  const Standard_Integer e        = aForward ? 1 : 0;
  if (!aForward)
    theAbscissa = -theAbscissa;

  if (k == 0 && aForward)
  {
    // U0 before the first bound: the stretch up to it comes first.
    const Standard_Real aL = CPnts_AbscissaPoint::Length(theC, theU0, T(1), theTol);
    // The target falls on the first bound within the tolerance, so no search is needed.
    if (std::fabs(aL - theAbscissa) <= theTol)
    {
      theComp.SetParameter(T(1));
      return;
    }
    if (aL > theAbscissa)
    {
      // A guess beyond T(1) is replaced by a proportional one: from U0 = -1 to T(1) = 0 with a
      // length of 4, an abscissa of 1 starts at -0.75.
      if (theUi > T(1))
        theUi = theU0 + (theAbscissa / aL) * (T(1) - theU0);
      theComp.Init(theC, theU0, T(1), theTol);
      theComp.AdvPerform(aSign * theAbscissa, theU0, theUi, theTol);
      return;
    }
    // The stretch before the table is used up, and the walk below starts at the first interval.
    theU0 = T(1);
    theAbscissa -= aL;
    k = 1;
  }
  else if (!aForward && k == N + 1)
    k = N;

  while (k >= 1 && k <= N)
  {
    const Standard_Real aL = CPnts_AbscissaPoint::Length(theC, theU0, T(k + e), theTol);
    if (std::fabs(aL - theAbscissa) <= Precision::PConfusion())
    {
      theComp.SetParameter(T(k + e));
      return;
    }
    if (aL > theAbscissa)
    {
      if (theUi < T(k) || theUi > T(k + 1))
        theUi = aForward ? theU0 + (theAbscissa / aL) * (T(k + 1) - theU0)
                         : theU0 - (theAbscissa / aL) * (T(k + 1) - theU0);
      theComp.Init(theC, T(k), T(k + 1), theTol);
      theComp.AdvPerform(aSign * theAbscissa, theU0, theUi, theTol);
      return;
    }
    // Same bookkeeping as in plainSearch: the start moves to the bound and the remainder shrinks
    // by the length covered.
    theU0 = T(k + e);
    theAbscissa -= aL;
    k += aForward ? 1 : -1;
  }
  // Past the end of the table: a short stretch beyond, kept on the curve
  // when it is not periodic.
  theUi            = theU0 + aSign * 0.1;
  // aSign places both the guess and the far limit on the side the walk is heading for. Going
  // forward from 5 on a curve that ends at 5.05, both are cut back to 5.05.
  Standard_Real U2 = theU0 + aSign * 0.2;
  if (!theC.IsPeriodic())
  {
    if (aForward)
    {
      theUi = std::min(theUi, theC.LastParameter());
      U2    = std::min(U2, theC.LastParameter());
    }
    else
    {
      theUi = std::max(theUi, theC.FirstParameter());
      U2    = std::max(U2, theC.FirstParameter());
    }
  }
  theComp.Init(theC, theU0, U2, theTol);
  theComp.AdvPerform(aSign * theAbscissa, theU0, theUi, theTol);
}

// Derives the guess by assuming that length grows evenly with the parameter over the whole curve,
// then runs plainSearch from it.
template <class TheCurve>
void searchFromLinearGuess(CPnts_AbscissaPoint& theComp, const TheCurve& theC, const Standard_Real theAbscissa,
                           const Standard_Real theU0)
{
  const Standard_Real aL = lengthOf(theC, theC.FirstParameter(), theC.LastParameter(), nullptr);
  // The length divides the abscissa below, so a curve of practically no length is refused first.
  if (aL < Precision::Confusion())
    Standard_ConstructionError::Raise("");
  // On a curve of length 20 over the parameters 0 to 2, an abscissa of 5 from U0 = 0.5 gives 0.5 +
  // 0.25 * 2 = 1.
  const Standard_Real Ui = theU0 + (theAbscissa / aL) * (theC.LastParameter() - theC.FirstParameter());
  plainSearch(theComp, theC, theAbscissa, theU0, Ui, theC.Resolution(Precision::Confusion()));
}

// Tolerant counterpart of searchFromLinearGuess. A curve too short to divide by does not raise
// here: theU0 itself serves as the guess.
template <class TheCurve>
void tolerantFromLinearGuess(CPnts_AbscissaPoint& theComp, const TheCurve& theC, const Standard_Real theTol,
                             const Standard_Real theAbscissa, const Standard_Real theU0)
{
  // Checked here as well as in tolerantSearch, because the length below is already integrated to
  // this tolerance.
  if (!(theTol > 0.0))
    return;
  const Standard_Real aL = lengthOf(theC, theC.FirstParameter(), theC.LastParameter(), &theTol);
  const Standard_Real Ui = aL >= Precision::Confusion()
                             ? theU0 + (theAbscissa / aL) * (theC.LastParameter() - theC.FirstParameter())
                             : theU0;
  tolerantSearch(theComp, theC, theAbscissa, theU0, Ui, theTol);
}
} // namespace

//=================================================================================================

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor3d_Curve& C)
{
  return lengthOf(C, C.FirstParameter(), C.LastParameter(), nullptr);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor2d_Curve2d& C)
{
  return lengthOf(C, C.FirstParameter(), C.LastParameter(), nullptr);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor3d_Curve& C, const Standard_Real Tol)
{
  return lengthOf(C, C.FirstParameter(), C.LastParameter(), &Tol);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor2d_Curve2d& C, const Standard_Real Tol)
{
  return lengthOf(C, C.FirstParameter(), C.LastParameter(), &Tol);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2)
{
  return lengthOf(C, U1, U2, nullptr);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2)
{
  return lengthOf(C, U1, U2, nullptr);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2,
                                           const Standard_Real Tol)
{
  return lengthOf(C, U1, U2, &Tol);
}

Standard_Real GCPnts_AbscissaPoint::Length(Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2,
                                           const Standard_Real Tol)
{
  return lengthOf(C, U1, U2, &Tol);
}

//=================================================================================================

GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                           const Standard_Real U0)
{
  searchFromLinearGuess(myComputer, C, Abscissa, U0);
}

GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                           const Standard_Real U0)
{
  searchFromLinearGuess(myComputer, C, Abscissa, U0);
}

// The leading Tol keeps this overload apart from (C, Abscissa, U0, Ui), which also takes three
// reals after the curve.
GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(const Standard_Real Tol, Adaptor3d_Curve& C,
                                           const Standard_Real Abscissa, const Standard_Real U0)
{
  tolerantFromLinearGuess(myComputer, C, Tol, Abscissa, U0);
}

GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(const Standard_Real Tol, Adaptor2d_Curve2d& C,
                                           const Standard_Real Abscissa, const Standard_Real U0)
{
  tolerantFromLinearGuess(myComputer, C, Tol, Abscissa, U0);
}

// With Ui supplied the whole curve is not measured, so the error for a curve that is too short
// does not arise here.
GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                           const Standard_Real U0, const Standard_Real Ui)
{
  plainSearch(myComputer, C, Abscissa, U0, Ui, C.Resolution(Precision::Confusion()));
}

GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                           const Standard_Real U0, const Standard_Real Ui)
{
  plainSearch(myComputer, C, Abscissa, U0, Ui, C.Resolution(Precision::Confusion()));
}

GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                           const Standard_Real U0, const Standard_Real Ui,
                                           const Standard_Real Tol)
{
  tolerantSearch(myComputer, C, Abscissa, U0, Ui, Tol);
}

GCPnts_AbscissaPoint::GCPnts_AbscissaPoint(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                           const Standard_Real U0, const Standard_Real Ui,
                                           const Standard_Real Tol)
{
  tolerantSearch(myComputer, C, Abscissa, U0, Ui, Tol);
}
