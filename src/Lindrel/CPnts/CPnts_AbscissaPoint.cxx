/*
 * Measures arc length by integrating speed, and inverts it by finding the root of integrated
 * length minus target. The space and plane overloads of Length meet in one template, which picks
 * the quadrature order from the curve kind. Init must come before Perform or AdvPerform: it binds
 * the curve to myF, stores the length in myL and fixes the search bounds. The Perform forms and
 * AdvPerform then lead to search, which sets the start and target in myF, runs the solver and
 * records the result that Parameter reads.
 */
#include <CPnts_AbscissaPoint.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <CPnts_CurveTool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_ConstructionError.hxx>
#include <math_FunctionRoot.hxx>
#include <math_GaussSingleIntegration.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The speed of the curve behind the data pointer.
template <class TheCurve>
Standard_Real speed(const Standard_Real theU, const Standard_Address theC)
{
  // The cast is valid only if the address was taken from the same TheCurve; length and prepare
  // ensure this by deducing the type once for both the function and the pointer.
  return CPnts_CurveTool::Speed(*static_cast<const TheCurve*>(theC), theU);
}

// Order of the fixed Gauss rule. A cubic Bezier gives 6, and a B-spline with 4 poles gives 7; one
// with 13 poles would give 25 and is held at 24. The argument that a kind does not use is passed
// as 0.
Standard_Integer orderOf(const GeomAbs_CurveType theType, const Standard_Integer theDegree,
                         const Standard_Integer theNbPoles)
{
  switch (theType)
  {
    case GeomAbs_Line:
      return 2;
    case GeomAbs_Parabola:
      return 5;
    case GeomAbs_BezierCurve:
      return std::min(24, 2 * theDegree);
    case GeomAbs_BSplineCurve:
      return std::min(24, 2 * theNbPoles - 1);
    default:
      return 10;
  }
}

// A space curve gives its degree and pole count itself; a plane curve
// through its Bezier or B-spline object.
Standard_Integer order(const Adaptor3d_Curve& theC)
{
  const GeomAbs_CurveType aType = theC.GetType();
  if (aType == GeomAbs_BezierCurve)
    return orderOf(aType, theC.Degree(), 0);
  if (aType == GeomAbs_BSplineCurve)
    return orderOf(aType, 0, theC.NbPoles());
  return orderOf(aType, 0, 0);
}

Standard_Integer order(const Adaptor2d_Curve2d& theC)
{
  const GeomAbs_CurveType aType = theC.GetType();
  if (aType == GeomAbs_BezierCurve)
    return orderOf(aType, theC.Bezier()->Degree(), 0);
  if (aType == GeomAbs_BSplineCurve)
    return orderOf(aType, 0, theC.BSpline()->NbPoles());
  return orderOf(aType, 0, 0);
}

// Unsigned length between two parameters given in either order. A null theTol selects the
// fixed-order rule, otherwise the adaptive one integrates to *theTol.
template <class TheCurve>
Standard_Real length(const TheCurve& theC, const Standard_Real theU1, const Standard_Real theU2,
                     const Standard_Real* theTol)
{
  // A range of a few units of the last place (a bound one rounding away
  // from a knot) is too short for the quadrature to converge: its length is
  // the span times the speed.
  const Standard_Real aSpan = std::fabs(theU2 - theU1);
  // The threshold grows with the parameters because their spacing does: about 3.6e-15 for bounds
  // within [-1, 1] and 3.6e-13 near 100. The 1.0 keeps it from vanishing near zero. Equal bounds
  // also end here, with a zero span.
  if (aSpan <= 16.0 * DBL_EPSILON * std::max({1.0, std::fabs(theU1), std::fabs(theU2)}))
    return aSpan * CPnts_CurveTool::Speed(theC, 0.5 * (theU1 + theU2));

  CPnts_MyGaussFunction aF;
  // The const_cast only fits the untyped non-const pointer; speed casts back to const, so the
  // curve is not modified through it.
  aF.Init(&speed<TheCurve>, const_cast<TheCurve*>(&theC));
  const Standard_Integer aOrder = order(theC);
  Standard_Real          aValue = 0.0;
  if (theTol != nullptr)
  {
    const math_GaussSingleIntegration anInt(aF, theU1, theU2, aOrder, *theTol);
    if (!anInt.IsDone())
      Standard_ConstructionError::Raise("");
    aValue = anInt.Value();
  }
  else
  {
    const math_GaussSingleIntegration anInt(aF, theU1, theU2, aOrder);
    if (!anInt.IsDone())
      Standard_ConstructionError::Raise("");
    aValue = anInt.Value();
  }
  // Bounds in descending order integrate to a negative value: at unit speed, 5 to 2 gives -3,
  // returned as 3.
  return std::fabs(aValue);
}

// Sets only the integrand and the order; the start and target differ for each query and are set by
// search.
template <class TheCurve>
void prepare(CPnts_MyRootFunction& theF, const TheCurve& theC)
{
  theF.Init(&speed<TheCurve>, const_cast<TheCurve*>(&theC), order(theC));
}
} // namespace

//=================================================================================================

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor3d_Curve& C)
{
  return length(C, C.FirstParameter(), C.LastParameter(), nullptr);
}

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor2d_Curve2d& C)
{
  return length(C, C.FirstParameter(), C.LastParameter(), nullptr);
}

// A single number after the curve is a tolerance over the whole range; two numbers are bounds.
Standard_Real CPnts_AbscissaPoint::Length(const Adaptor3d_Curve& C, const Standard_Real Tol)
{
  return length(C, C.FirstParameter(), C.LastParameter(), &Tol);
}

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor2d_Curve2d& C, const Standard_Real Tol)
{
  return length(C, C.FirstParameter(), C.LastParameter(), &Tol);
}

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor3d_Curve& C, const Standard_Real U1,
                                          const Standard_Real U2)
{
  return length(C, U1, U2, nullptr);
}

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor2d_Curve2d& C, const Standard_Real U1,
                                          const Standard_Real U2)
{
  return length(C, U1, U2, nullptr);
}

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor3d_Curve& C, const Standard_Real U1,
                                          const Standard_Real U2, const Standard_Real Tol)
{
  return length(C, U1, U2, &Tol);
}

Standard_Real CPnts_AbscissaPoint::Length(const Adaptor2d_Curve2d& C, const Standard_Real U1,
                                          const Standard_Real U2, const Standard_Real Tol)
{
  return length(C, U1, U2, &Tol);
}

//=================================================================================================

CPnts_AbscissaPoint::CPnts_AbscissaPoint()
    : myDone(Standard_False), myL(0.0), myParam(0.0), myUMin(0.0), myUMax(0.0)
{
}

// Resolution serves twice here: as the integration tolerance for myL and as the tolerance of the
// root search, whose own integrals use the fixed-order rule. A failed search does not throw, so
// IsDone must be checked; a failed length integration raises out of the constructor.
CPnts_AbscissaPoint::CPnts_AbscissaPoint(const Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                         const Standard_Real U0, const Standard_Real Resolution)
    : CPnts_AbscissaPoint()
{
  Init(C, Resolution);
  Perform(Abscissa, U0, Resolution);
}

CPnts_AbscissaPoint::CPnts_AbscissaPoint(const Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                         const Standard_Real U0, const Standard_Real Resolution)
    : CPnts_AbscissaPoint()
{
  Init(C);
  Perform(Abscissa, U0, Resolution);
}

// With Ui supplied, myL serves only to detect a curve too short to search.
CPnts_AbscissaPoint::CPnts_AbscissaPoint(const Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                         const Standard_Real U0, const Standard_Real Ui,
                                         const Standard_Real Resolution)
    : CPnts_AbscissaPoint()
{
  Init(C);
  Perform(Abscissa, U0, Ui, Resolution);
}

CPnts_AbscissaPoint::CPnts_AbscissaPoint(const Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                         const Standard_Real U0, const Standard_Real Ui,
                                         const Standard_Real Resolution)
    : CPnts_AbscissaPoint()
{
  Init(C);
  Perform(Abscissa, U0, Ui, Resolution);
}

//=================================================================================================

namespace
{
// Widens the interval by its own width on both sides, so a root somewhat outside it can still be
// found. Bounds 5 and 2 give the interval [2, 5] and the search range [-1, 8]. The width is taken
// before either end moves.
void searchRange(const Standard_Real theU1, const Standard_Real theU2, Standard_Real& theMin,
                 Standard_Real& theMax)
{
  theMin                 = std::min(theU1, theU2);
  theMax                 = std::max(theU1, theU2);
  const Standard_Real aD = theMax - theMin;
  theMin -= aD;
  theMax += aD;
}
} // namespace

void CPnts_AbscissaPoint::Init(const Adaptor3d_Curve& C)
{
  Init(C, C.FirstParameter(), C.LastParameter());
}

void CPnts_AbscissaPoint::Init(const Adaptor2d_Curve2d& C)
{
  Init(C, C.FirstParameter(), C.LastParameter());
}

void CPnts_AbscissaPoint::Init(const Adaptor3d_Curve& C, const Standard_Real Tol)
{
  Init(C, C.FirstParameter(), C.LastParameter(), Tol);
}

void CPnts_AbscissaPoint::Init(const Adaptor2d_Curve2d& C, const Standard_Real Tol)
{
  Init(C, C.FirstParameter(), C.LastParameter(), Tol);
}

// The range kept is the widened one, not U1 and U2; Perform divides its width by 3 to recover the
// original span, so the two must change together.
void CPnts_AbscissaPoint::Init(const Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2)
{
  prepare(myF, C);
  myL = Length(C, U1, U2);
  searchRange(U1, U2, myUMin, myUMax);
}

void CPnts_AbscissaPoint::Init(const Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2)
{
  prepare(myF, C);
  myL = Length(C, U1, U2);
  searchRange(U1, U2, myUMin, myUMax);
}

// Tol governs only myL, and through it the linear guess and the short-curve test; the integrals
// inside a later search follow the rule chosen by Perform or AdvPerform.
void CPnts_AbscissaPoint::Init(const Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2,
                               const Standard_Real Tol)
{
  prepare(myF, C);
  myL = Length(C, U1, U2, Tol);
  searchRange(U1, U2, myUMin, myUMax);
}

void CPnts_AbscissaPoint::Init(const Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2,
                               const Standard_Real Tol)
{
  prepare(myF, C);
  myL = Length(C, U1, U2, Tol);
  searchRange(U1, U2, myUMin, myUMax);
}

//=================================================================================================

void CPnts_AbscissaPoint::Perform(const Standard_Real Abscissa, const Standard_Real U0,
                                  const Standard_Real Resolution)
{
  // Tested here as well as in search because the guess below divides by myL.
  if (myL < Precision::Confusion())
  {
    myDone  = Standard_True;
    myParam = U0;
    return;
  }
  // The linear guess on the interval of Init (the search range is three
  // times that interval).
  const Standard_Real Ui = U0 + (Abscissa / myL) * (myUMax - myUMin) / 3.0;
  // After Init on [0, 10] with a length of 20, an abscissa of 5 from U0 = 2 gives the guess 2 + (5
  // / 20) * 30 / 3 = 4.5. A negative abscissa puts the guess before U0.
  Perform(Abscissa, U0, Ui, Resolution);
}

void CPnts_AbscissaPoint::Perform(const Standard_Real Abscissa, const Standard_Real U0, const Standard_Real Ui,
                                  const Standard_Real Resolution)
{
  // The negative tolerance selects the fixed-order rule.
  search(Abscissa, U0, Ui, Resolution, -1.0);
}

void CPnts_AbscissaPoint::AdvPerform(const Standard_Real Abscissa, const Standard_Real U0,
                                     const Standard_Real Ui, const Standard_Real Resolution)
{
  // Integrates ten times finer than the root tolerance, so that quadrature error weighs less in
  // the search; a Resolution of 0 or less falls back to the fixed-order rule.
  search(Abscissa, U0, Ui, Resolution, Resolution / 10.0);
}

void CPnts_AbscissaPoint::search(const Standard_Real Abscissa, const Standard_Real U0, const Standard_Real Ui,
                                 const Standard_Real Resolution, const Standard_Real IntegrationTol)
{
  // Such a portion has no usable length to invert, so U0 is the answer whatever the abscissa.
  if (myL < Precision::Confusion())
  {
    myDone  = Standard_True;
    myParam = U0;
    return;
  }
  // Cleared before solving, so that a failed search cannot pass off an earlier result as its own.
  myDone = Standard_False;
  // Both forms reset the tolerance held in myF, so a fixed-order search after AdvPerform does not
  // inherit the adaptive setting.
  if (IntegrationTol > 0.0)
    myF.Init(U0, Abscissa, IntegrationTol);
  else
    myF.Init(U0, Abscissa);
  // The solver works at construction, so myF must be complete by now. It starts at Ui, stays
  // within the widened range and stops after at most 100 iterations.
  const math_FunctionRoot aSolver(myF, Ui, Resolution, myUMin, myUMax, 100);
  if (aSolver.IsDone())
  {
    myDone  = Standard_True;
    myParam = aSolver.Root();
  }
}

Standard_Real CPnts_AbscissaPoint::Parameter() const
{
  // The flag is set by a successful search, by the short-curve answer or by SetParameter.
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myParam;
}
