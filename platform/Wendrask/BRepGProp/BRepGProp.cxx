#include <BRepGProp.hxx>

#include <BRepGProp_Domain.hxx>
#include <BSplCLib_SpanBasis.hxx>
#include <BSplSLib_PatchKernel.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
// The Gauss-Kronrod rules of 7 and 15 points on [-1, 1]: the nodes from
// the end inwards (the Gauss nodes the odd ones, 0 last), the Kronrod
// weights, the Gauss weights of the odd nodes.
struct KronrodRule
{
  int    NbNodes; // of the half, 0 included
  double X[8];
  double W[8];
  double WG[4];
};
constexpr KronrodRule THE_GK15 = {
  8,
  {0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440, 0.586087235467691130,
   0.405845151377397167, 0.207784955007898468, 0.0},
  {0.022935322010529225, 0.063092092629978553, 0.104790010322250184, 0.140653259715525919, 0.169004726639267903,
   0.190350578064785410, 0.204432940075298892, 0.209482141084727828},
  {0.129484966168869693, 0.279705391489276668, 0.381830050505118945, 0.417959183673469388}};
constexpr KronrodRule THE_GK7 = {4,
                                 {0.960491268708020283, 0.774596669241483377, 0.434243749346802558, 0.0},
                                 {0.104656226026467265, 0.268488089868333440, 0.401397414775962222,
                                  0.450916538658474143},
                                 {0.555555555555555556, 0.888888888888888889}};
constexpr const double (&THE_XK)[8] = THE_GK15.X;
constexpr const double (&THE_WK)[8] = THE_GK15.W;

// The Gauss rules of 2, 3, 4, 5 and 7 points on [-1, 1], the rungs of the
// rule inside: its nodes from the end inwards (0 last where it is one, the
// others taken with both signs) and their weights.
struct GaussRule
{
  int    NbNodes; // of the half, 0 included
  bool   HasZero;
  double X[4];
  double W[4];
};
constexpr GaussRule THE_RULES[5] = {
  {1, false, {0.577350269189625764}, {1.0}},
  {2, true, {0.774596669241483377, 0.0}, {0.555555555555555556, 0.888888888888888889}},
  {2, false, {0.861136311594052575, 0.339981043584856265}, {0.347854845137453857, 0.652145154862546143}},
  {3, true, {0.906179845938663993, 0.538469310105683091, 0.0}, {0.236926885056189088, 0.478628670499366468, 0.568888888888888889}},
  {4, true, {0.949107912342758525, 0.741531185599394440, 0.405845151377397167, 0.0},
   {0.129484966168869693, 0.279705391489276668, 0.381830050505118945, 0.417959183673469388}}};
constexpr int THE_NB_RULES = 5;

// The relative accuracy asked of each piece of an integral along the
// loops (of the integral of its absolute value), the halvings allowed, and
// the relative accuracy of the Gauss rule inside, span by span.
constexpr double THE_EDGE_TOL  = 1.0e-10;
constexpr int    THE_DEPTH     = 12;
constexpr double THE_SPAN_TOL  = 1.0e-11;
constexpr int    THE_MAX_SPLIT = 16;
constexpr int    THE_PROBE_LINES = 8;
// The relative accuracy of the adaptive rule on a span that no Gauss rule
// on THE_MAX_SPLIT pieces takes (the element vanishing like a root inside
// or at an end): well below THE_EDGE_TOL, so that the loops' integrals see
// a smooth primitive.
constexpr double THE_ROUGH_TOL = 1.0e-13;
// A part of a span at most this fraction of the loops' box, taken by its
// middle value: its error a cube of that fraction.
constexpr double THE_SLIVER = 1.0e-6;

// The rule theRule over [theA, theB] of theF, whose values are arrays of N
// (the first one the integrand that drives the rule, the others taken at
// the same points): theK its integrals, theAbs that of the absolute value
// of the first; returns the estimate of the error of the first, the
// difference with the Gauss rule inside against the spread of the
// integrand about its mean, to the power 3/2.
template <std::size_t N, class F>
double kronrod(const double theA, const double theB, const F& theF, const KronrodRule& theRule,
               std::array<double, N>& theK, double& theAbs)
{
  const double           aMid = 0.5 * (theA + theB), aHalf = 0.5 * (theB - theA);
  std::array<double, 15> aValues{};
  double                 aG = 0.0, anAbs = 0.0;
  theK.fill(0.0);
  for (int i = 0, j = 0; i < theRule.NbNodes; ++i)
    for (int s = 0; s < (i + 1 == theRule.NbNodes ? 1 : 2); ++s, ++j)
    {
      const std::array<double, N> aF = theF(aMid + (s == 0 ? aHalf : -aHalf) * theRule.X[i]);
      for (std::size_t k = 0; k < N; ++k)
        theK[k] += theRule.W[i] * aF[k];
      aValues[static_cast<std::size_t>(j)] = aF[0];
      anAbs += theRule.W[i] * std::abs(aF[0]);
      if ((i % 2) == 1)
        aG += theRule.WG[i / 2] * aF[0];
    }
  double aSpread = 0.0;
  for (int i = 0, j = 0; i < theRule.NbNodes; ++i)
    for (int s = 0; s < (i + 1 == theRule.NbNodes ? 1 : 2); ++s, ++j)
      aSpread += theRule.W[i] * std::abs(aValues[static_cast<std::size_t>(j)] - 0.5 * theK[0]);
  double anErr = std::abs(theK[0] - aG);
  if (aSpread > 0.0 && anErr > 0.0)
    anErr = aSpread * std::min(1.0, std::pow(200.0 * anErr / aSpread, 1.5));
  for (std::size_t k = 0; k < N; ++k)
    theK[k] *= aHalf;
  theAbs = anAbs * std::abs(aHalf);
  return anErr * std::abs(aHalf);
}

// The integral over [theA, theB] of theF, whose values are arrays of N
// (the first one the integrand that drives the rule, the others taken at
// the same points), by the Gauss-Kronrod rule halved where its estimate of
// the error of the first exceeds both theTol of the integral of its
// absolute value and theAbs, the share of the piece in an absolute error
// allowed to the whole (halved with the piece): a kink costs a few pieces
// at each level, not a full tree.  Where isLowFirst, the rule of 7 points
// is tried first on the whole: a short smooth piece (a knot span of a
// curve fitted through hundreds) needs no more.  Added into theSum.
template <std::size_t N, class F>
void integrate(const double theA, const double theB, const F& theF, const double theTol, const double theAbs,
               const int theDepth, std::array<double, N>& theSum, const bool isLowFirst = false)
{
  std::array<double, N> aK{};
  double                anAbs = 0.0;
  if (isLowFirst && theB != theA)
  {
    const double anErr = kronrod(theA, theB, theF, THE_GK7, aK, anAbs);
    if (anErr <= std::max(theTol * anAbs, theAbs))
    {
      for (std::size_t k = 0; k < N; ++k)
        theSum[k] += aK[k];
      return;
    }
  }
  const double anErr = kronrod(theA, theB, theF, THE_GK15, aK, anAbs);
  if (theDepth <= 0 || anErr <= std::max(theTol * anAbs, theAbs) || !(theB != theA))
  {
    for (std::size_t k = 0; k < N; ++k)
      theSum[k] += aK[k];
    return;
  }
  const double aMid = 0.5 * (theA + theB);
  integrate(theA, aMid, theF, theTol, 0.5 * theAbs, theDepth - 1, theSum);
  integrate(aMid, theB, theF, theTol, 0.5 * theAbs, theDepth - 1, theSum);
}

// The Gauss rule theRule on each of theNb equal pieces of [theA, theB] of
// theF.
template <class F>
double gaussPieces(const double theA, const double theB, const GaussRule& theRule, const int theNb, const F& theF)
{
  double       aSum  = 0.0;
  const double aStep = (theB - theA) / theNb, aHalf = 0.5 * aStep;
  for (int p = 0; p < theNb; ++p)
  {
    const double aMid = theA + (p + 0.5) * aStep;
    for (int i = 0; i < theRule.NbNodes; ++i)
    {
      const bool isZero = theRule.HasZero && i + 1 == theRule.NbNodes;
      aSum += theRule.W[i] * (isZero ? theF(aMid) : theF(aMid + aHalf * theRule.X[i]) + theF(aMid - aHalf * theRule.X[i]));
    }
  }
  return aSum * aHalf;
}

// The Kronrod rule of 15 points on each of theNb equal pieces of [theA,
// theB] of theF, and in theGauss the Gauss rule of 7 points inside it (the
// last of THE_RULES) on the same pieces, from the same values.
template <class F>
double kronrodPieces(const double theA, const double theB, const int theNb, const F& theF, double& theGauss)
{
  double       aSum = 0.0, aGauss = 0.0;
  const double aStep = (theB - theA) / theNb, aHalf = 0.5 * aStep;
  for (int p = 0; p < theNb; ++p)
  {
    const double aMid = theA + (p + 0.5) * aStep;
    for (int i = 0; i < 8; ++i)
    {
      const double aF = i == 7 ? theF(aMid) : theF(aMid + aHalf * THE_XK[i]) + theF(aMid - aHalf * THE_XK[i]);
      aSum += THE_WK[i] * aF;
      if ((i % 2) == 1)
        aGauss += THE_GK15.WG[i / 2] * aF;
    }
  }
  theGauss = aGauss * aHalf;
  return aSum * aHalf;
}

// The theNb knots theKnot(1..theNb) within (theLow, theHigh), repeated over
// the periods of a periodic knot vector, appended to theOut; none over more
// than 64 periods (a range no face runs).
template <class Knot>
void appendKnots(const int theNb, const Knot& theKnot, const bool isPeriodic, const double theLow,
                 const double theHigh, std::vector<double>& theOut)
{
  if (theNb < 2)
    return;
  const double aPeriod = isPeriodic ? theKnot(theNb) - theKnot(1) : 0.0;
  long         aFrom = 0, aTo = 0;
  if (aPeriod > 0.0)
  {
    aFrom = static_cast<long>(std::floor((theLow - theKnot(theNb)) / aPeriod));
    aTo   = static_cast<long>(std::ceil((theHigh - theKnot(1)) / aPeriod));
    if (aTo - aFrom > 64)
      return;
  }
  for (long k = aFrom; k <= aTo; ++k)
    for (int i = 1; i <= theNb; ++i)
    {
      const double t = theKnot(i) + double(k) * aPeriod;
      if (t > theLow && t < theHigh)
        theOut.push_back(t);
    }
}

// theG through the trims (Trimmed) and offsets (Offset) it is made of,
// theBasis(g) the geometry each is made of: the one whose knots it keeps.
template <class Trimmed, class Offset, class Geometry, class Basis>
const Geometry* underlying(const Geometry* theG, const Basis& theBasis)
{
  for (;;)
  {
    if (const Trimmed* aT = dynamic_cast<const Trimmed*>(theG))
      theG = theBasis(*aT);
    else if (const Offset* anO = dynamic_cast<const Offset*>(theG))
      theG = theBasis(*anO);
    else
      return theG;
  }
}

// The values of u (theIsU) or v within (theLow, theHigh) where theS's area
// element may lose its smoothness along that parameter: the knots of a
// B-spline surface (or of the B-spline curve an extrusion sweeps along u, a
// revolution turns along v), repeated over the periods of a periodic one.
void knotBreaks(const Geom_Surface* theS, const bool theIsU, const double theLow, const double theHigh,
                std::vector<double>& theBreaks)
{
  theBreaks.clear();
  theS = underlying<Geom_RectangularTrimmedSurface, Geom_OffsetSurface>(
    theS, [](const auto& theG) { return theG.BasisSurface().get(); });
  if (!(theLow < theHigh) || Precision::IsInfinite(theLow) || Precision::IsInfinite(theHigh))
    return;
  const auto addKnots = [&](const int theNb, const auto& theKnot, const bool isPeriodic) {
    appendKnots(theNb, theKnot, isPeriodic, theLow, theHigh, theBreaks);
  };
  if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(theS))
  {
    if (theIsU)
      addKnots(aB->NbUKnots(), [&](const int i) { return aB->UKnot(i); }, aB->IsUPeriodic());
    else
      addKnots(aB->NbVKnots(), [&](const int i) { return aB->VKnot(i); }, aB->IsVPeriodic());
  }
  else
  {
    const Geom_Curve* aSwept = nullptr;
    if (const Geom_SurfaceOfLinearExtrusion* anE = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(theS))
      aSwept = theIsU ? anE->BasisCurve().get() : nullptr;
    else if (const Geom_SurfaceOfRevolution* aR = dynamic_cast<const Geom_SurfaceOfRevolution*>(theS))
      aSwept = theIsU ? nullptr : aR->BasisCurve().get();
    if (const Geom_BSplineCurve* aC = dynamic_cast<const Geom_BSplineCurve*>(aSwept))
      addKnots(aC->NbKnots(), [&](const int i) { return aC->Knot(i); }, aC->IsPeriodic());
  }
  std::sort(theBreaks.begin(), theBreaks.end());
  theBreaks.erase(std::unique(theBreaks.begin(), theBreaks.end()), theBreaks.end());
}

// The knots of a parameter curve within (theLow, theHigh), through trimmed
// and offset curves, over the periods of a periodic one, appended.
void curveKnots(const Geom2d_Curve* theC, const double theLow, const double theHigh, std::vector<double>& theKnots)
{
  theC = underlying<Geom2d_TrimmedCurve, Geom2d_OffsetCurve>(
    theC, [](const auto& theG) { return theG.BasisCurve().get(); });
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(theC);
  if (aB == nullptr || aB->NbKnots() < 3)
    return;
  appendKnots(aB->NbKnots(), [aB](const int i) { return aB->Knot(i); }, aB->IsPeriodic(), theLow, theHigh, theKnots);
}

// The poles and knots of a B-spline surface, read in place, and where the
// evaluators of its area element find a parameter's span.
struct SplineNet
{
  struct Dir
  {
    int           Degree   = 0;
    bool          Periodic = false;
    const double* Flat     = nullptr;
    int           NbFlat   = 0;

    // The zero-based flat index of the span of theT, brought into the
    // period first (the evaluators' own search).
    int Span(double& theT) const
    {
      const int aLo = Degree, aHi = NbFlat - Degree - 2;
      if (Periodic)
        BSplCLib_LocalBasis::ToPeriod(theT, Flat[aLo], Flat[aHi + 1]);
      return BSplCLib_SpanBasis::LocateSpan(Flat, aLo, aHi, theT);
    }

    // The values and first derivatives of the basis functions of degree
    // P (-1: Degree) of span theJ at theT into theOut (values first).
    template <int P>
    void Basis(const double theT, const int theJ, double* theOut) const
    {
      BSplCLib_SpanBasis::Derivatives<P>(theT, Degree, 1, Flat + theJ - Degree + 1, theOut);
    }
    void Basis(const double theT, const int theJ, double* theOut) const
    {
      switch (Degree)
      {
        case 1:
          return Basis<1>(theT, theJ, theOut);
        case 2:
          return Basis<2>(theT, theJ, theOut);
        case 3:
          return Basis<3>(theT, theJ, theOut);
        case 5:
          return Basis<5>(theT, theJ, theOut);
        case 7:
          return Basis<7>(theT, theJ, theOut);
        default:
          return Basis<-1>(theT, theJ, theOut);
      }
    }
  };

  explicit SplineNet(const Geom_BSplineSurface& theS)
      : Poles(&theS.Poles()(theS.Poles().LowerRow(), theS.Poles().LowerCol())),
        Weights(theS.Weights() != nullptr ? &(*theS.Weights())(theS.Weights()->LowerRow(), theS.Weights()->LowerCol())
                                          : nullptr),
        NU(theS.NbUPoles()),
        NV(theS.NbVPoles())
  {
    Dirs[0] = {theS.UDegree(), theS.IsUPeriodic(), theS.UKnotSequence().begin(), theS.UKnotSequence().Length()};
    Dirs[1] = {theS.VDegree(), theS.IsVPeriodic(), theS.VKnotSequence().begin(), theS.VKnotSequence().Length()};
  }

  // Pole (i, j), zero-based, taken cyclically (the poles of a span lie
  // within a period of its first), as (w.P, w).
  void Homogeneous(const int theI, const int theJ, double* theOut) const
  {
    const int     aK = (theI < NU ? theI : theI - NU) * NV + (theJ < NV ? theJ : theJ - NV);
    const gp_Pnt& aP = Poles[aK];
    const double  aW = Weights != nullptr ? Weights[aK] : 1.0;
    theOut[0]        = aW * aP.X();
    theOut[1]        = aW * aP.Y();
    theOut[2]        = aW * aP.Z();
    theOut[3]        = aW;
  }

  const gp_Pnt* Poles;
  const double* Weights;
  int           NU, NV;
  Dir           Dirs[2];
};

// The area element of a B-spline surface along one line: u moving at a
// fixed v (or v at a fixed u).  The basis of the fixed parameter is found
// once; the poles of each span the line crosses are summed with it once
// (rows along the moving parameter, and their derivatives across), and a
// value then costs the moving parameter's basis and one sum.
class SplineLine
{
  static constexpr int THE_ROOM = BSplCLib_SpanBasis::MaxDegree + 1;

public:
  SplineLine(const SplineNet& theNet, const bool theIsU, double theFixed)
      : myNet(theNet), myM(theIsU ? 0 : 1)
  {
    const SplineNet::Dir& aF = myNet.Dirs[1 - myM];
    const int             j  = aF.Span(theFixed);
    myFixedFirst             = j - aF.Degree;
    aF.Basis(theFixed, j, myFixed);
  }

  double operator()(double theS) const
  {
    const SplineNet::Dir& aM = myNet.Dirs[myM];
    // The span of the last value first: a rule walks along a span.
    if (aM.Periodic)
      BSplCLib_LocalBasis::ToPeriod(theS, aM.Flat[aM.Degree], aM.Flat[aM.NbFlat - aM.Degree - 1]);
    if (!(mySpan >= 0 && aM.Flat[mySpan] <= theS && theS < aM.Flat[mySpan + 1]))
    {
      const int j = aM.Span(theS);
      if (j != mySpan)
        sum(j);
    }
    const bool isRational = myNet.Weights != nullptr;
    switch (aM.Degree)
    {
      case 1:
        return isRational ? value<1, true>(theS) : value<1, false>(theS);
      case 2:
        return isRational ? value<2, true>(theS) : value<2, false>(theS);
      case 3:
        return isRational ? value<3, true>(theS) : value<3, false>(theS);
      case 5:
        return isRational ? value<5, true>(theS) : value<5, false>(theS);
      default:
        return isRational ? value<-1, true>(theS) : value<-1, false>(theS);
    }
  }

private:
  // The element at theS of the current span, the moving degree P (-1:
  // the net's).
  template <int P, bool Rat>
  double value(const double theS) const
  {
    const SplineNet::Dir& aM = myNet.Dirs[myM];
    const int             p  = P >= 0 ? P : aM.Degree;
    double                aB[2 * THE_ROOM];
    aM.Basis<P>(theS, mySpan, aB);
    const double* aBD    = aB + p + 1;
    double        anA[4] = {0.0, 0.0, 0.0, 0.0}, aDM[4] = {0.0, 0.0, 0.0, 0.0}, aDF[4] = {0.0, 0.0, 0.0, 0.0};
    BSPLCLIB_UNROLL
    for (int k = 0; k <= p; ++k)
      BSPLCLIB_UNROLL
      for (int c = 0; c < 4; ++c)
      {
        if (Rat)
          anA[c] += aB[k] * myRow[k * 4 + c];
        aDM[c] += aBD[k] * myRow[k * 4 + c];
        aDF[c] += aB[k] * myRowD[k * 4 + c];
      }
    if (Rat)
    {
      // S = A / w: S' = (A' - S w') / w along either parameter, the
      // cross product of the numerators over w^2.
      const double aW = anA[3];
      for (int c = 0; c < 3; ++c)
      {
        const double aS = anA[c] / aW;
        aDM[c] -= aS * aDM[3];
        aDF[c] -= aS * aDF[3];
      }
      return crossNorm(aDM, aDF) / (aW * aW);
    }
    return crossNorm(aDM, aDF);
  }

  static double crossNorm(const double* a, const double* b)
  {
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    return std::sqrt(x * x + y * y + z * z);
  }

  // The rows of the moving span theJ summed with the fixed basis.
  void sum(const int theJ) const
  {
    mySpan                  = theJ;
    const int p             = myNet.Dirs[myM].Degree, q = myNet.Dirs[1 - myM].Degree;
    const int aFirst        = theJ - p;
    const double* aFB       = myFixed;
    const double* aFD       = myFixed + q + 1;
    for (int k = 0; k <= p; ++k)
    {
      double aRow[4] = {0.0, 0.0, 0.0, 0.0}, aRowD[4] = {0.0, 0.0, 0.0, 0.0};
      for (int l = 0; l <= q; ++l)
      {
        double aH[4];
        if (myM == 0)
          myNet.Homogeneous(aFirst + k, myFixedFirst + l, aH);
        else
          myNet.Homogeneous(myFixedFirst + l, aFirst + k, aH);
        for (int c = 0; c < 4; ++c)
        {
          aRow[c] += aFB[l] * aH[c];
          aRowD[c] += aFD[l] * aH[c];
        }
      }
      for (int c = 0; c < 4; ++c)
      {
        myRow[k * 4 + c]  = aRow[c];
        myRowD[k * 4 + c] = aRowD[c];
      }
    }
  }

  const SplineNet& myNet;
  int              myM; // the moving parameter: 0 u, 1 v
  int              myFixedFirst = 0;
  double           myFixed[2 * THE_ROOM];
  mutable int      mySpan = -1;
  mutable double   myRow[4 * THE_ROOM], myRowD[4 * THE_ROOM];
};

// The pieces a span of the inner integral is cut into for the Gauss rule,
// and the length they were found for (a span that no knot bounds on one
// side is as long as asked).
struct SpanRule
{
  int    Rung   = -1; // below THE_NB_RULES: that rule once; beyond: the last on 2^(Rung - its index) pieces
  double Length = 0.0;
  bool   Rough  = false; // none of them: the adaptive rule
};

// The area element of a surface and its primitives along u and along v:
// in closed form on the elementary surfaces, where it depends on one
// parameter only on the swept ones, by the rule between the knot lines
// otherwise.
class AreaElement
{
public:
  // theRules: the rules of the spans along u and along v, scratch kept by
  // the caller.
  AreaElement(const Handle(Geom_Surface)& theS, std::vector<SpanRule>* theRules) : myS(theS), mySpans(theRules)
  {
    const Geom_Surface* aS = theS.get();
    while (const Geom_RectangularTrimmedSurface* aT = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aS))
      aS = aT->BasisSurface().get();
    if (dynamic_cast<const Geom_Plane*>(aS) != nullptr)
      myKind = Plane;
    else if (const Geom_CylindricalSurface* aC = dynamic_cast<const Geom_CylindricalSurface*>(aS))
    {
      myKind = Cylinder;
      myA    = aC->Radius();
    }
    else if (const Geom_ConicalSurface* aK = dynamic_cast<const Geom_ConicalSurface*>(aS))
    {
      myKind = Cone;
      myA    = aK->RefRadius();
      myB    = std::sin(aK->SemiAngle());
    }
    else if (const Geom_SphericalSurface* aSp = dynamic_cast<const Geom_SphericalSurface*>(aS))
    {
      myKind = Sphere;
      myA    = aSp->Radius() * aSp->Radius();
    }
    else if (const Geom_ToroidalSurface* aTo = dynamic_cast<const Geom_ToroidalSurface*>(aS))
    {
      myKind = Torus;
      myA    = aTo->MajorRadius();
      myB    = aTo->MinorRadius();
      if (!(myA > myB))
        myKind = Other;
    }
    else if (dynamic_cast<const Geom_SurfaceOfRevolution*>(aS) != nullptr)
      myKind = Revolution;
    else if (dynamic_cast<const Geom_SurfaceOfLinearExtrusion*>(aS) != nullptr)
      myKind = Extrusion;
    if (myKind == Other)
    {
      myAdaptor.Load(theS);
      if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(aS))
        myNet.emplace(*aB);
    }
  }

  // Whether the element is constant: the primitive linear in its
  // parameter, the integrands along a polynomial curve polynomials.
  bool IsConstant() const { return myKind == Plane || myKind == Cylinder; }

  // Whether the element has no closed form along either parameter.
  bool IsGeneral() const { return myKind == Other; }

  // Whether the primitive along u (theIsU) or v has a closed form, given
  // one evaluation of the element at most.
  bool IsClosedForm(const bool theIsU) const
  {
    return myKind == Plane || myKind == Cylinder || myKind == Cone || myKind == Sphere || myKind == Torus
        || (myKind == Revolution && theIsU) || (myKind == Extrusion && !theIsU);
  }

  // |dS/du ^ dS/dv| at (u, v).
  double Value(const double theU, const double theV) const
  {
    switch (myKind)
    {
      case Plane:
        return 1.0;
      case Cylinder:
        return myA;
      case Cone:
        return std::abs(myA + theV * myB);
      case Sphere:
        return myA * std::cos(theV);
      case Torus:
        return myB * (myA + myB * std::cos(theV));
      case Revolution:
        return generic(0.0, theV);
      case Extrusion:
        return generic(theU, 0.0);
      default:
        return generic(theU, theV);
    }
  }

  // The integral of the element along u (theIsU) from theFrom to theU at
  // theV, or along v from theFrom to theV at theU, cut at theBreaks.
  double Primitive(const bool theIsU, const double theFrom, const double theU, const double theV,
                   const std::vector<double>& theBreaks) const
  {
    const double aTo = theIsU ? theU : theV;
    switch (myKind)
    {
      case Plane:
        return aTo - theFrom;
      case Cylinder:
        return myA * (aTo - theFrom);
      case Cone:
        if (theIsU)
          return std::abs(myA + theV * myB) * (theU - theFrom);
        return (coneHalf(theV) - coneHalf(theFrom)) / myB;
      case Sphere:
        return theIsU ? myA * std::cos(theV) * (theU - theFrom) : myA * (std::sin(theV) - std::sin(theFrom));
      case Torus:
        return theIsU ? myB * (myA + myB * std::cos(theV)) * (theU - theFrom)
                      : myB * (myA * (theV - theFrom) + myB * (std::sin(theV) - std::sin(theFrom)));
      case Revolution:
        if (theIsU)
          return generic(0.0, theV) * (theU - theFrom);
        break;
      case Extrusion:
        if (!theIsU)
          return generic(theU, 0.0) * (theV - theFrom);
        break;
      default:
        break;
    }
    // Span by span between the knot lines.
    if (myNet)
    {
      const SplineLine aLine(*myNet, theIsU, theIsU ? theV : theU);
      return Spans(theIsU, theFrom, aTo, theIsU ? theV : theU, theBreaks, THE_ROUGH_TOL, THE_ROUGH_TOL * myMean,
                   aLine);
    }
    return Spans(theIsU, theFrom, aTo, theIsU ? theV : theU, theBreaks, THE_ROUGH_TOL, THE_ROUGH_TOL * myMean,
                 [&](const double s) { return theIsU ? Value(s, theV) : Value(theU, s); });
  }

  // Forgets the rules of the spans: theNbU and theNbV knot lines cut the
  // directions from now on, the loops lie in [theU0, theU1] x [theV0,
  // theV1], where the element's mean is theMean.
  void Prepare(const std::size_t theNbU, const std::size_t theNbV, const double theU0, const double theU1,
               const double theV0, const double theV1, const double theMean)
  {
    mySpans[0].assign(theNbU + 1, SpanRule());
    mySpans[1].assign(theNbV + 1, SpanRule());
    myBox[0] = theU0;
    myBox[1] = theU1;
    myBox[2] = theV0;
    myBox[3] = theV1;
    myMean   = theMean;
  }

  // The integral of theF from theA to theB along u (theIsU) or v, span by
  // span between theBreaks, each by the rule the element needs there along
  // the line at theOther (see onSpan): theF is to be as smooth as the
  // element along that line.  Where no Gauss rule takes a span, the
  // adaptive rule to theTol relative, theAbs absolute per unit of length.
  template <class F>
  double Spans(const bool theIsU, const double theA, const double theB, const double theOther,
               const std::vector<double>& theBreaks, const double theTol, const double theAbs, const F& theF) const
  {
    const double aLow = std::min(theA, theB), aHigh = std::max(theA, theB);
    if (!(aLow < aHigh))
      return 0.0;
    std::size_t k =
      static_cast<std::size_t>(std::upper_bound(theBreaks.begin(), theBreaks.end(), aLow) - theBreaks.begin());
    double aSum = 0.0, aFrom = aLow;
    for (;; ++k)
    {
      const double anEnd = k < theBreaks.size() && theBreaks[k] < aHigh ? theBreaks[k] : aHigh;
      aSum += onSpan(theIsU, k, aFrom, anEnd, theOther, theBreaks, theTol, theAbs, theF);
      if (!(anEnd < aHigh))
        break;
      aFrom = anEnd;
    }
    return theB < theA ? -aSum : aSum;
  }

private:
  // The integral of theF over [theA, theB], within the theK-th span of
  // theBreaks, along u (theIsU) or v: the Gauss rule on as many equal
  // pieces of [theA, theB] as the element needs on the span.  That rule is
  // found where a line first asks for the span, on the line at theOther
  // and on the lines across the loops' box at its sides and middle, by the
  // Kronrod rule on the same pieces: the least rule of 2 to 7 points, then
  // of 7 points on 2, 4, .. pieces, with which every one of them agrees
  // within THE_SPAN_TOL of the integral (or of the span's length times the
  // element's mean, where the element vanishes along a line).  The
  // primitive is so as smooth as the surface along the loops whose
  // integrals it enters, and a smooth span costs a few values.
  template <class F>
  double onSpan(const bool theIsU, const std::size_t theK, const double theA, const double theB,
                const double theOther, const std::vector<double>& theBreaks, const double theTol,
                const double theAbs, const F& theF) const
  {
    std::vector<SpanRule>& aRules = mySpans[theIsU ? 0 : 1];
    if (aRules.size() <= theK)
      aRules.resize(std::max(theBreaks.size() + 1, theK + 1));
    SpanRule& aRule = aRules[theK];
    // A span that no knot bounds on one side reaches as far as asked, and
    // twice as far as the last time it was judged.
    const bool   hasLow = theK > 0 && theK <= theBreaks.size(), hasHigh = theK < theBreaks.size();
    const double aLength = std::max(theB - theA, 2.0 * aRule.Length);
    const double aS0     = hasLow ? theBreaks[theK - 1] : (hasHigh ? theBreaks[theK] - aLength : theA);
    const double aS1     = hasHigh ? theBreaks[theK] : aS0 + aLength;
    if (aRule.Rung < 0 || (!(hasLow && hasHigh) && theB - theA > aRule.Length))
    {
      const double aLow = myBox[theIsU ? 2 : 0], aHigh = myBox[theIsU ? 3 : 1];
      const double aFloor = THE_SPAN_TOL * myMean * (aS1 - aS0);
      int          aRung  = std::max(0, aRule.Rung);
      for (int aLine = -1; aLine <= THE_PROBE_LINES && !aRule.Rough; ++aLine)
      {
        const double anOther = aLine < 0 ? theOther : aLow + (aHigh - aLow) * aLine / THE_PROBE_LINES;
        std::optional<SplineLine> aSpline;
        if (myNet)
          aSpline.emplace(*myNet, theIsU, anOther);
        const auto anElement = [&](const double s) {
          return aSpline ? (*aSpline)(s) : (theIsU ? Value(s, anOther) : Value(anOther, s));
        };
        int        aNb       = -1;
        double     aKronrod  = 0.0, aGauss7 = 0.0;
        for (;; ++aRung)
        {
          const int aPieces = pieces(aRung);
          if (aPieces != aNb)
          {
            aNb      = aPieces;
            aKronrod = kronrodPieces(aS0, aS1, aNb, anElement, aGauss7);
          }
          const double aGauss = aRung + 1 >= THE_NB_RULES
                                ? aGauss7
                                : gaussPieces(aS0, aS1, THE_RULES[aRung], aNb, anElement);
          if (std::abs(aKronrod - aGauss) <= THE_SPAN_TOL * std::abs(aKronrod) + aFloor)
            break;
          if (aNb >= THE_MAX_SPLIT)
          {
            aRule.Rough = true;
            break;
          }
        }
      }
      aRule.Rung   = aRung;
      aRule.Length = aS1 - aS0;
    }
    // A part of the span takes its share of the pieces; a sliver (the
    // primitive started a hair off a knot line) the middle value.
    if (theB - theA <= THE_SLIVER * (myBox[theIsU ? 1 : 3] - myBox[theIsU ? 0 : 2]))
      return (theB - theA) * theF(0.5 * (theA + theB));
    if (aRule.Rough)
    {
      std::array<double, 1> aSum{};
      integrate(theA, theB, [&](const double s) { return std::array<double, 1>{theF(s)}; }, theTol,
                theAbs * (theB - theA), THE_DEPTH, aSum);
      return aSum[0];
    }
    return gaussPieces(theA, theB, THE_RULES[std::min(aRule.Rung, THE_NB_RULES - 1)], pieces(aRule.Rung), theF);
  }

  // The pieces of a rung of the rule inside.
  static int pieces(const int theRung)
  {
    return theRung < THE_NB_RULES ? 1 : 1 << std::min(theRung - THE_NB_RULES + 1, 30);
  }

  enum Kind
  {
    Plane,
    Cylinder,
    Cone,
    Sphere,
    Torus,
    Revolution,
    Extrusion,
    Other
  };

  // A primitive of |A + v B| times B.
  double coneHalf(const double theV) const
  {
    const double x = myA + theV * myB;
    return 0.5 * x * std::abs(x);
  }

  double generic(const double theU, const double theV) const
  {
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    if (myKind == Other)
      myAdaptor.D1(theU, theV, aP, aDU, aDV);
    else
      myS->D1(theU, theV, aP, aDU, aDV);
    return aDU.Crossed(aDV).Magnitude();
  }

  Handle(Geom_Surface) myS;
  GeomAdaptor_Surface  myAdaptor;
  std::optional<SplineNet> myNet; // of a B-spline surface
  std::vector<SpanRule>* mySpans;
  double               myBox[4] = {0.0, 0.0, 0.0, 0.0};
  double               myMean   = 0.0;
  Kind                 myKind = Other;
  double               myA = 0.0, myB = 0.0;
};

// The area over a rectangle of the parameters, cell by cell: the knot
// spans of the surface over the rectangle are the first cells; each is
// integrated by the Gauss rules of 3 and 4 points along each parameter.
// Twice the differences of the rules of 3 and 4 points along u (at 4 along
// v) and along v (at 3 along u) bound the error of that of 4 x 4 points;
// while the bounds of all cells add up to more than the error allowed,
// the cell of the largest is cut in two along the parameter that makes the
// difference (in four where both do), and its parts judged likewise.
// Between the knot lines the element is the square root of a polynomial:
// a cell costs 37 values (and its corners and the middles of its sides,
// where a fold may lie), and only cells where it varies fast are cut,
// across that variation (a side that nearly collapses cuts strips along
// it).  Where the surface folds over (its normal turns over between the
// middle of a cell and a corner or the middle of a side), the element has
// a crease that the nodes need not see: such a cell is cut across the fold
// down to where they do.

// The nodes and weights of the two rules on [-1, 1], those of 3 first
// (the middle first of all).
constexpr int    THE_CELL_NODES             = 7;
constexpr double THE_CELL_X[THE_CELL_NODES] = {0.0, -0.774596669241483377, 0.774596669241483377,
                                                 -0.861136311594052575, -0.339981043584856265,
                                                 0.339981043584856265, 0.861136311594052575};
constexpr double THE_CELL_W[THE_CELL_NODES] = {0.888888888888888889, 0.555555555555555556, 0.555555555555555556,
                                                 0.347854845137453857, 0.652145154862546143,
                                                 0.652145154862546143, 0.347854845137453857};
// A side of a cell also keeps its ends, after the nodes, where the
// cell's corners are read.
constexpr int THE_SIDE_NODES = THE_CELL_NODES + 2;
// The rule (0: of 3 points, 1: of 4) a node belongs to.
constexpr int theRuleOf(const int theNode)
{
  return theNode < 3 ? 0 : 1;
}
// The error allowed to the whole rectangle, relative to its area (the
// differences of the rules overstate the error of the finer by far where
// the element is smooth: the areas come out well within 1e-7), the
// cuts of a cell at most, those that follow a fold the nodes do not see,
// and the cells the cuts may make beyond the first ones (and four for
// each of them) before the rectangle is left to the loops' integral.
constexpr double THE_CELL_TOL    = 4.0e-7;
constexpr int    THE_CELL_DEPTH  = 24;
constexpr int    THE_FOLD_DEPTH  = 16;
constexpr long   THE_CELL_BUDGET = 4096;

// The sums of the rules over a cell: Q[a][b] by the rule a along u and b
// along v (0: 3 points, 1: 4 points); Q[1][0] is not needed.
struct CellSums
{
  double Q[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  // The normal turns over between the cell's middle and a corner or the
  // middle of a side, and at none of the nodes: the surface folds there,
  // its element creased where the rules do not see it.  The parameters to
  // cut the cell along for it: 1 u, 2 v, 3 both; 0 none.
  int Fold = 0;
  // A normal turned over from the middle's (a fold seen or not); whether
  // the corners and the middles of the sides are read (for the first
  // cells and the parts of cells where a normal turned).
  bool Turned  = false;
  bool Corners = true;
};

// The area element of a B-spline surface at the nodes of cells, from its
// poles.  A side of a cell (its range along one parameter) is given by the
// number of its span's first pole, its half length, and the basis functions
// and their derivatives at its 7 nodes and its ends; a cell's sums take the
// poles of its patch summed along one parameter at each of its nodes, then
// along the other at each of its nodes.
class SplineCells
{
public:
  explicit SplineCells(const Geom_BSplineSurface& theS) : myNet(theS)
  {
    myPatch.resize(static_cast<std::size_t>((myNet.Dirs[0].Degree + 1) * (myNet.Dirs[1].Degree + 1) * 4));
  }

  // The reals of a side along u (theIsU) or v.
  std::size_t SideRoom(const bool theIsU) const
  {
    return static_cast<std::size_t>(2 * THE_SIDE_NODES * (myNet.Dirs[theIsU ? 0 : 1].Degree + 1) + 2);
  }

  // The side [theA, theB] along u (theIsU) or v into theOut (SideRoom()
  // reals).
  void Side(const bool theIsU, const double theA, const double theB, double* theOut) const
  {
    const SplineNet::Dir& aD    = myNet.Dirs[theIsU ? 0 : 1];
    const int             p     = aD.Degree;
    const double          aHalf = 0.5 * (theB - theA);
    double                aMid  = 0.5 * (theA + theB);
    const int             j     = aD.Span(aMid);
    theOut[0]                   = static_cast<double>(j - p);
    theOut[1]                   = aHalf;
    for (int k = 0; k < THE_SIDE_NODES; ++k)
      aD.Basis(aMid + aHalf * (k < THE_CELL_NODES ? THE_CELL_X[k] : (k == THE_CELL_NODES ? -1.0 : 1.0)), j,
               theOut + 2 + 2 * k * (p + 1));
  }

  // The sums over the cell of the sides theU and theV into theSums (all
  // but Q[1][0]), and whether it folds.
  void Rules(const double* theU, const double* theV, CellSums& theSums)
  {
    // The poles are summed along the parameter of the higher degree
    // first, so that each value sums along the lower one; the degrees
    // surfaces mostly have with their loops unrolled.
    const int p = myNet.Dirs[0].Degree, q = myNet.Dirs[1].Degree;
    if (myNet.Weights != nullptr)
    {
      if (p == 2 && q == 2)
        rules<2, 2, true>(theU, theV, false, theSums);
      else if (p == 3 && q == 3)
        rules<3, 3, true>(theU, theV, false, theSums);
      else if (p >= q)
        rules<-1, -1, true>(theU, theV, false, theSums);
      else
        rules<-1, -1, true>(theV, theU, true, theSums);
    }
    else if (p == 3 && q == 3)
      rules<3, 3, false>(theU, theV, false, theSums);
    else
    {
      const bool    isV = q > p;
      const double* aF  = isV ? theV : theU;
      const double* aS  = isV ? theU : theV;
      const int     aPF = std::max(p, q), aPS = std::min(p, q);
      if (aPF == 3)
        rules<3, -1, false>(aF, aS, isV, theSums);
      else if (aPS == 3)
        rules<-1, 3, false>(aF, aS, isV, theSums);
      else
        rules<-1, -1, false>(aF, aS, isV, theSums);
    }
  }

private:
  // Rules() with theF the side summed first (u, or v where isV), of
  // degree P, and theS the other, of degree Q (-1: those of the net).
  template <int P, int Q, bool Rat>
  void rules(const double* theF, const double* theS, const bool isV, CellSums& theSums)
  {
    constexpr int D = Rat ? 4 : 3;
    const int     p = P >= 0 ? P : myNet.Dirs[isV ? 1 : 0].Degree, q = Q >= 0 ? Q : myNet.Dirs[isV ? 0 : 1].Degree;
    const int     aFF = static_cast<int>(theF[0]), aFS = static_cast<int>(theS[0]);
    // The patch's poles (homogeneous where rational), row i along the
    // first side: those of the last cell where it lies on the same patch
    // (the parts of a cell follow it).
    const int aKey[3] = {aFF, aFS, isV ? 1 : 0};
    if (!std::equal(aKey, aKey + 3, myPatchKey))
    {
      std::copy(aKey, aKey + 3, myPatchKey);
      for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j)
        {
          double aH[4];
          if (isV)
            myNet.Homogeneous(aFS + j, aFF + i, aH);
          else
            myNet.Homogeneous(aFF + i, aFS + j, aH);
          std::copy(aH, aH + D, &myPatch[static_cast<std::size_t>((i * (q + 1) + j) * D)]);
        }
    }
    constexpr int aRoom = (Q >= 0 ? Q + 1 : BSplCLib_SpanBasis::MaxDegree + 1) * D;
    double        aRow[aRoom], aRowD[aRoom];
    const int     aRun = (q + 1) * D;
    const double* aNet = myPatch.data();
    // The sums by the rules of the first side and the second; the rule of
    // 4 points along u and 3 along v is left out.
    double aSums[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    // The middle's normal, and whether a node's and a corner's turn over
    // from it (one of no size, at a collapsed corner, its direction
    // rounding alone, tells nothing).
    double     aMiddle[3] = {0.0, 0.0, 0.0}, aMiddleSize = 0.0;
    bool       isSeen = false;
    unsigned   aTurned = 0; // the corners turned over, a bit each (u end, then v end)
    // A middle of a side u = U0 or U1 turned over, of a side v = V0 or V1.
    bool aMiddleTurned[2] = {false, false};
    const auto isTurned = [&aMiddle, &aMiddleSize](const double* theNormal, const double theSize) {
      return theNormal[0] * aMiddle[0] + theNormal[1] * aMiddle[1] + theNormal[2] * aMiddle[2] < 0.0
          && theSize > 1.0e-6 * aMiddleSize;
    };
    for (int a = 0; a < (theSums.Corners ? THE_SIDE_NODES : THE_CELL_NODES); ++a)
    {
      const double* aBF = theF + 2 + 2 * a * (p + 1);
      const double* aDF = aBF + p + 1;
      BSPLCLIB_UNROLL
      for (int k = 0; k < aRun; ++k)
      {
        aRow[k]  = aBF[0] * aNet[k];
        aRowD[k] = aDF[0] * aNet[k];
      }
      BSPLCLIB_UNROLL
      for (int i = 1; i <= p; ++i)
      {
        const double* aH = aNet + i * aRun;
        BSPLCLIB_UNROLL
        for (int k = 0; k < aRun; ++k)
        {
          aRow[k] += aBF[i] * aH[k];
          aRowD[k] += aDF[i] * aH[k];
        }
      }
      // At a node of the first side, the nodes of the second that the
      // sums need (all of them where its rule is that of 3 points along
      // u, or of 4 along v); at an end, the ends.
      const int  aRule = a < THE_CELL_NODES ? theRuleOf(a) : -1;
      const bool isAll = aRule == (isV ? 1 : 0);
      const int  aB0   = aRule < 0 ? THE_CELL_NODES : (isAll || aRule == 0 ? 0 : 3);
      const int  aB1   = aRule < 0 ? THE_SIDE_NODES : (isAll || aRule == 1 ? THE_CELL_NODES : 3);
      // With the corners, the middles of the sides: of the second's ends
      // in the middle row, of the first's at its ends.
      int aNodes[THE_SIDE_NODES + 2], aNbNodes = 0;
      for (int b = aB0; b < aB1; ++b)
        aNodes[aNbNodes++] = b;
      if (aRule < 0)
        aNodes[aNbNodes++] = 0;
      else if (a == 0 && theSums.Corners)
      {
        aNodes[aNbNodes++] = THE_CELL_NODES;
        aNodes[aNbNodes++] = THE_CELL_NODES + 1;
      }
      double aSum[2] = {0.0, 0.0};
      // Two nodes at a time, each lane one (the last of an odd count
      // twice).
      for (int m = 0; m < aNbNodes; m += 2)
      {
        typedef BSplSLib_PatchKernel::Pair Pair;
        const int     aB[2] = {aNodes[m], aNodes[std::min(m + 1, aNbNodes - 1)]};
        const double* aBS0  = theS + 2 + 2 * aB[0] * (q + 1);
        const double* aBS1  = theS + 2 + 2 * aB[1] * (q + 1);
        Pair          anA[D], aSF[D], aSS[D];
        for (int c = 0; c < D; ++c)
          anA[c] = aSF[c] = aSS[c] = Pair::All(0.0);
        BSPLCLIB_UNROLL
        for (int j = 0; j <= q; ++j)
        {
          const Pair aV = Pair::Of(aBS0[j], aBS1[j]), aDV = Pair::Of(aBS0[q + 1 + j], aBS1[q + 1 + j]);
          BSPLCLIB_UNROLL
          for (int c = 0; c < D; ++c)
          {
            const Pair r = Pair::All(aRow[j * D + c]);
            if (Rat)
              anA[c] = anA[c] + aV * r;
            aSF[c] = aSF[c] + aV * Pair::All(aRowD[j * D + c]);
            aSS[c] = aSS[c] + aDV * r;
          }
        }
        if (Rat)
        {
          // S = A / w: S' = (A' - S w') / w along either side.
          const Pair aW = anA[D - 1];
          for (int c = 0; c < 3; ++c)
          {
            const Pair aS = anA[c] / aW;
            aSF[c]        = (aSF[c] - aS * aSF[D - 1]) / aW;
            aSS[c]        = (aSS[c] - aS * aSS[D - 1]) / aW;
          }
        }
        // The normals, the same way round over the cell (their sign when
        // the sides are swapped is that of all of them).
        const Pair aN[3]   = {aSF[1] * aSS[2] - aSF[2] * aSS[1], aSF[2] * aSS[0] - aSF[0] * aSS[2],
                              aSF[0] * aSS[1] - aSF[1] * aSS[0]};
        const Pair aSquare = aN[0] * aN[0] + aN[1] * aN[1] + aN[2] * aN[2];
        for (int k = 0; k < (aB[1] != aB[0] ? 2 : 1); ++k)
        {
          const int    n          = aB[k];
          const double aNormal[3] = {k == 0 ? aN[0].Lo() : aN[0].Hi(), k == 0 ? aN[1].Lo() : aN[1].Hi(),
                                     k == 0 ? aN[2].Lo() : aN[2].Hi()};
          const double aSize      = std::sqrt(k == 0 ? aSquare.Lo() : aSquare.Hi());
          if (aRule < 0 && n == 0)
            aMiddleTurned[isV ? 1 : 0] = aMiddleTurned[isV ? 1 : 0] || isTurned(aNormal, aSize);
          else if (n >= THE_CELL_NODES && aRule >= 0)
            aMiddleTurned[isV ? 0 : 1] = aMiddleTurned[isV ? 0 : 1] || isTurned(aNormal, aSize);
          else if (aRule < 0)
          {
            // Corner (i, j) of the ends of u and v, whichever side went
            // first.
            const int aI = isV ? n - THE_CELL_NODES : a - THE_CELL_NODES;
            const int aJ = isV ? a - THE_CELL_NODES : n - THE_CELL_NODES;
            if (isTurned(aNormal, aSize))
              aTurned |= 1u << (2 * aI + aJ);
          }
          else
          {
            if (a == 0 && n == 0)
            {
              std::copy(aNormal, aNormal + 3, aMiddle);
              aMiddleSize = aSize;
            }
            else
              isSeen = isSeen || isTurned(aNormal, aSize);
            aSum[theRuleOf(n)] += THE_CELL_W[n] * aSize;
          }
        }
      }
      if (aRule >= 0)
        for (int r = 0; r < 2; ++r)
          aSums[aRule][r] += THE_CELL_W[a] * aSum[r];
    }
    // A fold the nodes do not see: a corner or the middle of a side
    // turned over, no node; it runs across u where the corners at the ends
    // of u differ or the middle of a side u = U0 or U1 turned, across v
    // likewise (both where every corner turned).
    theSums.Turned = isSeen || aTurned != 0 || aMiddleTurned[0] || aMiddleTurned[1];
    if (theSums.Turned && !isSeen)
    {
      const unsigned aAtU0 = aTurned & 3u, aAtU1 = aTurned >> 2, aAtV0 = aTurned & 5u, aAtV1 = (aTurned >> 1) & 5u;
      const bool     isAcrossU = aAtU0 != aAtU1 || aTurned == 15u || aMiddleTurned[0];
      const bool     isAcrossV = aAtV0 != aAtV1 || aTurned == 15u || aMiddleTurned[1];
      theSums.Fold         = (isAcrossU ? 1 : 0) | (isAcrossV ? 2 : 0);
    }
    const double anArea = theF[1] * theS[1];
    for (int r = 0; r < 4; ++r)
      theSums.Q[r / 2][r % 2] = anArea * (isV ? aSums[r % 2][r / 2] : aSums[r / 2][r % 2]);

  }

  SplineNet           myNet;
  std::vector<double> myPatch;                   // the poles of the cell's patch
  int                 myPatchKey[3] = {-1, -1, -1}; // its first poles and order
};

// The same from the values of any element: a side is its two ends.
class ElementCells
{
public:
  explicit ElementCells(const AreaElement& theElement) : myElement(theElement) {}

  std::size_t SideRoom(const bool) const { return 2; }

  void Side(const bool, const double theA, const double theB, double* theOut) const
  {
    theOut[0] = theA;
    theOut[1] = theB;
  }

  void Rules(const double* theU, const double* theV, CellSums& theSums) const
  {
    const double aMU = 0.5 * (theU[0] + theU[1]), aHU = 0.5 * (theU[1] - theU[0]);
    const double aMV = 0.5 * (theV[0] + theV[1]), aHV = 0.5 * (theV[1] - theV[0]);
    for (int a = 0; a < THE_CELL_NODES; ++a)
      for (int b = 0; b < THE_CELL_NODES; ++b)
        if (theRuleOf(a) <= theRuleOf(b))
          theSums.Q[theRuleOf(a)][theRuleOf(b)] +=
            THE_CELL_W[a] * THE_CELL_W[b] * aHU * aHV
            * myElement.Value(aMU + aHU * THE_CELL_X[a], aMV + aHV * THE_CELL_X[b]);
  }

private:
  const AreaElement& myElement;
};

// A cell of a rectangle (see above): its range, its depth of cuts, the
// sum of the rule of 4 x 4 points and the bound of its error, the
// parameters to cut it along, and whether its parts read their corners.
struct Cell
{
  double U0, U1, V0, V1;
  int    Depth;
  double Fine, Error;
  bool   CutU, CutV;
  bool   IsFold;  // cut for a fold the nodes do not see, whatever its error
  bool   Corners; // its parts read their corners
};

// The cell [theU0, theU1] x [theV0, theV1] at theDepth whose sums are
// theSums.
inline Cell judged(const double theU0, const double theU1, const double theV0, const double theV1,
                   const int theDepth, const CellSums& theSums)
{
  // The error of the rule of 4 points along each parameter: twice the
  // difference with that of 3 bounds it where the errors of the rules fall
  // by a third from 3 points to 4 at least (where the element is smooth,
  // by far more).
  const double aFine  = theSums.Q[1][1];
  const double anErrU = std::abs(theSums.Q[0][1] - aFine), anErrV = std::abs(theSums.Q[0][0] - theSums.Q[0][1]);
  // A fold is cut across down to where the rules' nodes meet its crease;
  // otherwise along the parameter whose coarser rule makes the difference
  // (both where neither makes most of it).
  const bool isFold = theSums.Fold != 0 && theDepth < THE_FOLD_DEPTH;
  const bool isU    = isFold ? (theSums.Fold & 1) != 0 : !(anErrU < 0.25 * anErrV);
  const bool isV    = isFold ? (theSums.Fold & 2) != 0 : !(anErrV < 0.25 * anErrU);
  return Cell{theU0, theU1, theV0, theV1, theDepth, aFine, 2.0 * (anErrU + anErrV), isU, isV, isFold, theSums.Turned};
}

// The integral of the area element over the rectangle of the cuts theU x
// theV (each the rectangle's ends and the knot lines between, ascending)
// by theCells (SplineCells, ElementCells), theSides[0] and [1] scratch for
// the sides of the first cells, theQueue for the cells being cut.  The
// cell of the largest error is cut first (a fold before any), until the
// errors add up to the error allowed: a rectangle whose cells are mostly
// smooth leaves its share to the few that are not.  False where a value
// is not finite or the parts would cost more than the budget: the element
// is then no smooth function between the knot lines.
template <class Cells>
bool cellIntegral(const std::vector<double>& theU, const std::vector<double>& theV, Cells& theCells,
                  std::vector<double> (&theSides)[2], std::vector<Cell>& theQueue, double& theArea)
{
  const std::size_t aNU = theU.size() - 1, aNV = theV.size() - 1;
  const std::size_t aRoom[2] = {theCells.SideRoom(true), theCells.SideRoom(false)};
  const std::vector<double>* aCuts[2] = {&theU, &theV};
  for (int d = 0; d < 2; ++d)
  {
    theSides[d].resize(aRoom[d] * (aCuts[d]->size() - 1));
    for (std::size_t i = 0; i + 1 < aCuts[d]->size(); ++i)
      theCells.Side(d == 0, (*aCuts[d])[i], (*aCuts[d])[i + 1], &theSides[d][i * aRoom[d]]);
  }
  // The cells still to be judged in a heap of their errors (folds first);
  // those accepted go into the area at once.
  const auto isBefore = [](const Cell& a, const Cell& b) {
    return a.IsFold != b.IsFold ? b.IsFold : a.Error < b.Error;
  };
  theQueue.clear();
  double anArea = 0.0, anError = 0.0, aTotal = 0.0;
  const auto add = [&](const Cell& theC) {
    if (!(std::abs(theC.Fine) + theC.Error < Precision::Infinite()))
      return false;
    anError += theC.Error;
    if (theC.Depth >= THE_CELL_DEPTH || (theC.Error == 0.0 && !theC.IsFold))
      anArea += theC.Fine;
    else
    {
      theQueue.push_back(theC);
      std::push_heap(theQueue.begin(), theQueue.end(), isBefore);
    }
    return true;
  };
  for (std::size_t i = 0; i < aNU; ++i)
    for (std::size_t j = 0; j < aNV; ++j)
    {
      CellSums aS;
      theCells.Rules(&theSides[0][i * aRoom[0]], &theSides[1][j * aRoom[1]], aS);
      const Cell aC = judged(theU[i], theU[i + 1], theV[j], theV[j + 1], 0, aS);
      aTotal += std::abs(aC.Fine);
      if (!add(aC))
        return false;
    }
  const double anAllowed = THE_CELL_TOL * aTotal;
  long         aBudget   = THE_CELL_BUDGET + 4 * static_cast<long>(aNU * aNV);
  std::vector<double> aSideU(2 * aRoom[0]), aSideV(2 * aRoom[1]);
  while (!theQueue.empty() && (theQueue.front().IsFold || anError > anAllowed))
  {
    std::pop_heap(theQueue.begin(), theQueue.end(), isBefore);
    const Cell aC = theQueue.back();
    theQueue.pop_back();
    anError -= aC.Error;
    const int aNbU = aC.CutU ? 2 : 1, aNbV = aC.CutV ? 2 : 1;
    if ((aBudget -= aNbU * aNbV) < 0)
      return false;
    const double aU[3] = {aC.U0, aC.CutU ? 0.5 * (aC.U0 + aC.U1) : aC.U1, aC.U1};
    const double aV[3] = {aC.V0, aC.CutV ? 0.5 * (aC.V0 + aC.V1) : aC.V1, aC.V1};
    for (int k = 0; k < aNbU; ++k)
      theCells.Side(true, aU[k], aNbU == 2 ? aU[k + 1] : aC.U1, &aSideU[k * aRoom[0]]);
    for (int k = 0; k < aNbV; ++k)
      theCells.Side(false, aV[k], aNbV == 2 ? aV[k + 1] : aC.V1, &aSideV[k * aRoom[1]]);
    for (int i = 0; i < aNbU; ++i)
      for (int j = 0; j < aNbV; ++j)
      {
        CellSums aS;
        aS.Corners = aC.Corners;
        theCells.Rules(&aSideU[i * aRoom[0]], &aSideV[j * aRoom[1]], aS);
        if (!add(judged(aU[i], aNbU == 2 ? aU[i + 1] : aC.U1, aV[j], aNbV == 2 ? aV[j + 1] : aC.V1, aC.Depth + 1,
                        aS)))
          return false;
      }
  }
  for (const Cell& aC : theQueue)
    anArea += aC.Fine;
  theArea = anArea;
  return true;
}

// One use of an edge in a loop, developed: its parameter curve (null on a
// plane for an edge read from its 3D curve), its range as the loop runs it,
// the whole periods it is moved by, and its ends so moved.
struct Piece
{
  Handle(Geom2d_Curve) Curve;
  // Curve where a walk along it asks many values of each span: their
  // polynomials kept (null: Curve itself evaluated).
  Geom2dAdaptor_Curve* Walk = nullptr;
  Handle(Geom_Curve)   Curve3d; // seen in the frame of Plane through Place
  gp_Trsf              Place;
  gp_Ax3               Plane;
  double               From = 0.0, To = 0.0;
  gp_Vec2d             Shift;
  gp_Pnt2d             Start, End;
  double               Tol = 0.0;
};

// What a face needs from one evaluation to the next, kept from face to
// face.
struct Scratch
{
  std::vector<Piece>                   Pieces;
  std::vector<std::size_t>             LoopEnds; // one past the last piece of each loop
  std::vector<std::vector<gp_Pnt2d>>   Polygons;
  std::vector<BRepGProp_Domain::Loop>  Loops;
  std::vector<double>                  UBreaks, VBreaks, Cuts;
  std::vector<SpanRule>                Rules[2];
  std::vector<double>                  Sides[2];
  std::vector<Cell>                    Queue;
  std::vector<Geom2dAdaptor_Curve>     Walks; // of the pieces' curves
};

struct FaceProps : public GProp_GProps
{
  FaceProps(const double theMass, const bool isOpen)
  {
    myMass   = theMass;
    myNbOpen = isOpen ? 1 : 0;
  }
};

// The point and the derivative of a piece at theT, developed.
inline void pieceD1(const Piece& thePiece, const double theT, gp_Pnt2d& theP, gp_Vec2d& theD)
{
  if (thePiece.Curve.IsNull())
  {
    gp_Pnt aP;
    gp_Vec aD;
    thePiece.Curve3d->D1(theT, aP, aD);
    aP.Transform(thePiece.Place);
    aD.Transform(thePiece.Place);
    const gp_Vec aX(thePiece.Plane.XDirection()), aY(thePiece.Plane.YDirection());
    const gp_Vec anOff(thePiece.Plane.Location(), aP);
    theP.SetCoord(anOff.Dot(aX), anOff.Dot(aY));
    theD.SetCoord(aD.Dot(aX), aD.Dot(aY));
    return;
  }
  if (thePiece.Walk)
    thePiece.Walk->D1(theT, theP, theD);
  else
    thePiece.Curve->D1(theT, theP, theD);
  theP.Translate(thePiece.Shift);
}

// The point of a piece at theT, not developed.
inline gp_Pnt2d pieceValue(const Piece& thePiece, const double theT)
{
  gp_Pnt2d aP;
  gp_Vec2d aD;
  pieceD1(thePiece, theT, aP, aD);
  return aP.Translated(-thePiece.Shift);
}

// A thousandth of the diagonal of the box of the ends of thePieces from
// theFrom to theTo (excluded): the step a joint of their loop closes
// straight within.
double jointGap(const std::vector<Piece>& thePieces, const std::size_t theFrom, const std::size_t theTo)
{
  double aU0 = Precision::Infinite(), aU1 = -aU0, aV0 = aU0, aV1 = -aU0;
  for (std::size_t i = theFrom; i < theTo; ++i)
    for (const gp_Pnt2d& aP : {thePieces[i].Start, thePieces[i].End})
    {
      aU0 = std::min(aU0, aP.X());
      aU1 = std::max(aU1, aP.X());
      aV0 = std::min(aV0, aP.Y());
      aV1 = std::max(aV1, aP.Y());
    }
  return 1.0e-3 * std::hypot(aU1 - aU0, aV1 - aV0);
}

// The parameter curve of thePiece through its trims (null: none).
const Geom2d_Curve* basisCurve(const Piece& thePiece)
{
  const Geom2d_Curve* aC = thePiece.Curve.get();
  while (const Geom2d_TrimmedCurve* aT = dynamic_cast<const Geom2d_TrimmedCurve*>(aC))
    aC = aT->BasisCurve().get();
  return aC;
}

// The degree of thePiece where it is a polynomial curve between its knots
// (a line, a B-spline without weights), -1 otherwise.
int polynomialDegree(const Piece& thePiece)
{
  if (thePiece.Curve.IsNull())
  {
    const Geom_Curve* aC = thePiece.Curve3d.get();
    while (const Geom_TrimmedCurve* aT = dynamic_cast<const Geom_TrimmedCurve*>(aC))
      aC = aT->BasisCurve().get();
    if (dynamic_cast<const Geom_Line*>(aC) != nullptr)
      return 1;
    const Geom_BSplineCurve* aB = dynamic_cast<const Geom_BSplineCurve*>(aC);
    return aB != nullptr && !aB->IsRational() ? aB->Degree() : -1;
  }
  const Geom2d_Curve* aC = basisCurve(thePiece);
  if (dynamic_cast<const Geom2d_Line*>(aC) != nullptr)
    return 1;
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(aC);
  return aB != nullptr && !aB->IsRational() ? aB->Degree() : -1;
}

// Whether thePiece runs straight and at a steady pace in the parameter
// plane: a line, or a B-spline of degree 1 and two poles.
bool isStraight(const Piece& thePiece)
{
  const Geom2d_Curve* aC = basisCurve(thePiece);
  if (aC == nullptr)
    return false;
  if (dynamic_cast<const Geom2d_Line*>(aC) != nullptr)
    return true;
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(aC);
  return aB != nullptr && aB->Degree() == 1 && aB->NbPoles() == 2;
}

// The parameters of thePiece within (theFrom, theTo) where it crosses a
// line u = a value of theUBreaks or v = one of theVBreaks, appended: exact
// on a line, found between samples and refined by Newton's steps (kept in
// the bracket) otherwise.
void crossings(const Piece& thePiece, const double theFrom, const double theTo, const std::vector<double>& theUBreaks,
               const std::vector<double>& theVBreaks, std::vector<double>& theCuts)
{
  if (theUBreaks.empty() && theVBreaks.empty())
    return;
  const bool    isLine   = !thePiece.Curve.IsNull() && dynamic_cast<const Geom2d_Line*>(thePiece.Curve.get()) != nullptr;
  const int     aSamples = isLine ? 1 : 6;
  gp_Pnt2d      aPrev, aNext;
  gp_Vec2d      aD;
  pieceD1(thePiece, theFrom, aPrev, aD);
  for (int i = 1; i <= aSamples; ++i)
  {
    const double t0 = theFrom + (theTo - theFrom) * (i - 1) / aSamples;
    const double t1 = theFrom + (theTo - theFrom) * i / aSamples;
    pieceD1(thePiece, t1, aNext, aD);
    for (int k = 0; k < 2; ++k)
    {
      const std::vector<double>& aBreaks = k == 0 ? theUBreaks : theVBreaks;
      const double a0 = k == 0 ? aPrev.X() : aPrev.Y(), a1 = k == 0 ? aNext.X() : aNext.Y();
      for (auto anIt = std::upper_bound(aBreaks.begin(), aBreaks.end(), std::min(a0, a1));
           anIt != aBreaks.end() && *anIt < std::max(a0, a1); ++anIt)
      {
        const double aBreak = *anIt;
        if (isLine)
        {
          theCuts.push_back(t0 + (t1 - t0) * (aBreak - a0) / (a1 - a0));
          continue;
        }
        // Newton's steps kept within the bracket, a halving where one
        // leaves it.
        double aLo = t0, aHi = t1, x = t0 + (t1 - t0) * (aBreak - a0) / (a1 - a0);
        for (int n = 0; n < 48; ++n)
        {
          gp_Pnt2d aM;
          pieceD1(thePiece, x, aM, aD);
          const double f = (k == 0 ? aM.X() : aM.Y()) - aBreak, aSlope = k == 0 ? aD.X() : aD.Y();
          if (f == 0.0)
            break;
          if ((a0 - aBreak) * f < 0.0)
            aHi = x;
          else
            aLo = x;
          double aNext = aSlope != 0.0 ? x - f / aSlope : aLo - 1.0;
          if (!(aNext > aLo && aNext < aHi))
            aNext = 0.5 * (aLo + aHi);
          const bool isDone = std::abs(aNext - x) <= 1.0e-14 * (std::abs(aLo) + std::abs(aHi));
          x                 = aNext;
          if (isDone || !(aHi - aLo > 1.0e-14 * (std::abs(aLo) + std::abs(aHi))))
            break;
        }
        theCuts.push_back(x);
      }
    }
    aPrev = aNext;
  }
}

// Whether thePiece lies on the line through its ends, along u or v within
// theEps where it is no line: a B-spline whose poles share one
// coordinate (its points, their weighted means, share it too).
bool isOnLine(const Piece& thePiece, const double theEps)
{
  if (isStraight(thePiece))
    return true;
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(basisCurve(thePiece));
  if (aB == nullptr)
    return false;
  const gp_Pnt2d aStart = thePiece.Start.Translated(-thePiece.Shift);
  bool           isU = true, isV = true;
  for (int i = 1; i <= aB->NbPoles() && (isU || isV); ++i)
  {
    const gp_Pnt2d& aP = aB->Pole(i);
    isU                = isU && std::abs(aP.X() - aStart.X()) <= theEps;
    isV                = isV && std::abs(aP.Y() - aStart.Y()) <= theEps;
  }
  return isU || isV;
}

// Whether the loop thePieces runs once counterclockwise round the
// rectangle [theU0, theU1] x [theV0, theV1] of its ends, every edge and
// joint along a side of it (an untrimmed patch, poles included).
bool isRectangleLoop(const std::vector<Piece>& thePieces, double& theU0, double& theU1, double& theV0, double& theV1)
{
  theU0 = theV0 = Precision::Infinite();
  theU1 = theV1 = -Precision::Infinite();
  for (const Piece& aP : thePieces)
  {
    for (const gp_Pnt2d& aQ : {aP.Start, aP.End})
    {
      theU0 = std::min(theU0, aQ.X());
      theU1 = std::max(theU1, aQ.X());
      theV0 = std::min(theV0, aQ.Y());
      theV1 = std::max(theV1, aQ.Y());
    }
  }
  const double aBox = (theU1 - theU0) * (theV1 - theV0);
  if (!(aBox > 0.0) || !(aBox < Precision::Infinite()))
    return false;
  const double anEps = 1.0e-9 * std::hypot(theU1 - theU0, theV1 - theV0);
  const auto   onU   = [&](const double x) { return std::abs(x - theU0) <= anEps || std::abs(x - theU1) <= anEps; };
  const auto   onV   = [&](const double y) { return std::abs(y - theV0) <= anEps || std::abs(y - theV1) <= anEps; };
  for (const Piece& aP : thePieces)
    if (!isOnLine(aP, anEps))
      return false;
  // Each side (an edge, then the joint to the next one) along a side of
  // the rectangle, and twice the area the loop encloses.
  double aTwice = 0.0;
  for (std::size_t i = 0; i < thePieces.size(); ++i)
  {
    const gp_Pnt2d aSeg[3] = {thePieces[i].Start, thePieces[i].End, thePieces[(i + 1) % thePieces.size()].Start};
    for (int k = 0; k < 2; ++k)
    {
      const gp_Pnt2d& a = aSeg[k];
      const gp_Pnt2d& b = aSeg[k + 1];
      const bool isUFixed = std::abs(a.X() - b.X()) <= anEps, isVFixed = std::abs(a.Y() - b.Y()) <= anEps;
      if (!((isUFixed && onU(a.X())) || (isVFixed && onV(a.Y()))))
        return false;
      aTwice += a.X() * b.Y() - b.X() * a.Y();
    }
  }
  return std::abs(0.5 * aTwice - aBox) <= 1.0e-9 * aBox;
}

// The area over [theU0, theU1] x [theV0, theV1] of theS, whose element
// theElement has no closed form, cell by cell (see cellIntegral): from the
// poles on a B-spline surface, by the element's values otherwise.
bool rectangleByCells(const Handle(Geom_Surface)& theS, const AreaElement& theElement, const double theU0,
                      const double theU1, const double theV0, const double theV1, Scratch& theScratch,
                      double& theArea)
{
  std::vector<double>& aU = theScratch.UBreaks;
  std::vector<double>& aV = theScratch.VBreaks;
  knotBreaks(theS.get(), true, theU0, theU1, aU);
  knotBreaks(theS.get(), false, theV0, theV1, aV);
  // The ends, and the knot lines between that leave no sliver.
  for (std::vector<double>* aCuts : {&aU, &aV})
  {
    const double aLow = aCuts == &aU ? theU0 : theV0, aHigh = aCuts == &aU ? theU1 : theV1;
    const double aMin = 1.0e-12 * (aHigh - aLow);
    std::size_t  aKept = 0;
    for (const double aCut : *aCuts)
      if (aCut - (aKept > 0 ? (*aCuts)[aKept - 1] : aLow) > aMin && aHigh - aCut > aMin)
        (*aCuts)[aKept++] = aCut;
    aCuts->resize(aKept);
    aCuts->insert(aCuts->begin(), aLow);
    aCuts->push_back(aHigh);
  }
  const Geom_Surface* aBasis = theS.get();
  while (const Geom_RectangularTrimmedSurface* aT = dynamic_cast<const Geom_RectangularTrimmedSurface*>(aBasis))
    aBasis = aT->BasisSurface().get();
  if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(aBasis))
  {
    SplineCells aCells(*aB);
    return cellIntegral(aU, aV, aCells, theScratch.Sides, theScratch.Queue, theArea);
  }
  ElementCells aCells(theElement);
  return cellIntegral(aU, aV, aCells, theScratch.Sides, theScratch.Queue, theArea);
}

// The area of the face used forward, and whether a loop is open in the
// parameter plane or the loops bound no part of the surface.
//
// Green's formula over the loops, developed (each edge moved by the whole
// periods of a closed surface that bring it onto the end of the edge
// before it), the joints closed by straight chords in the parameter plane,
// with one of two primitives of the area element: G(u, v) along u from c,
// integrated against dv, or F(u, v) along v, against -du.  Loops that go
// round u run along u where the region cut open has its seams: F, periodic
// in u, which the seam (du = 0 on its sides) adds nothing to, measures
// them; G likewise for loops round v.  Where no loop goes round, the
// primitive with the fewer knot spans to cross (or a closed form).  The
// sides of the surface that close the face with its loops (a pole, both
// sides of a band's complement, the whole surface for holes only) add the
// rectangles between them and c.
double forwardArea(const TopoDS_Face& theF, Scratch& theScratch, bool& isOpen)
{
  isOpen = false;
  TopLoc_Location            aLoc;
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF, aLoc);
  if (aS.IsNull())
    return 0.0;
  // The parameter curves belong to the surface as stored: a scale of the
  // placement scales the area by its square.
  const double aScale  = aLoc.IsIdentity() ? 1.0 : aLoc.Transformation().ScaleFactor();
  const double aFactor = aScale * aScale;
  AreaElement       anElement(aS, theScratch.Rules);
  const Geom_Plane* aPlane = dynamic_cast<const Geom_Plane*>(aS.get());
  Standard_Real     aSU0 = 0.0, aSU1 = 0.0, aSV0 = 0.0, aSV1 = 0.0;
  aS->Bounds(aSU0, aSU1, aSV0, aSV1);
  const double aPer[2] = {BRepGProp_Domain::Period(*aS, true), BRepGProp_Domain::Period(*aS, false)};

  // The knot lines of the surface over the box [theU0, theU1] x [theV0,
  // theV1] of the loops, its bounds, and a period beyond either side; the
  // absolute error allowed to the integral along each edge, chord or side:
  // THE_EDGE_TOL of the area of the box, as the element's mean over a grid
  // of 3 x 3 gives it.
  double     anAbsTol = 0.0;
  const auto prepare  = [&](const double theU0, const double theU1, const double theV0, const double theV1) {
    const auto aRange = [](const double theLow, const double theHigh, const double theBound, const bool isLow,
                           const double thePeriod) {
      const double aB = Precision::IsInfinite(theBound) ? (isLow ? theLow : theHigh) : theBound;
      // A period beyond in a periodic direction (the knots repeat over a
      // few periods only), a unit beyond the bounds otherwise.
      const double aMargin = thePeriod > 0.0 ? thePeriod : 1.0;
      return isLow ? std::min(theLow, aB) - aMargin : std::max(theHigh, aB) + aMargin;
    };
    knotBreaks(aS.get(), true, aRange(theU0, theU1, aSU0, true, aPer[0]), aRange(theU0, theU1, aSU1, false, aPer[0]),
               theScratch.UBreaks);
    knotBreaks(aS.get(), false, aRange(theV0, theV1, aSV0, true, aPer[1]), aRange(theV0, theV1, aSV1, false, aPer[1]),
               theScratch.VBreaks);
    double aMean = 0.0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        aMean += anElement.Value(theU0 + (theU1 - theU0) * (0.5 * i + 0.0), theV0 + (theV1 - theV0) * (0.5 * j)) / 9.0;
    anElement.Prepare(theScratch.UBreaks.size(), theScratch.VBreaks.size(), theU0, theU1, theV0, theV1, aMean);
    anAbsTol = THE_EDGE_TOL * aMean * (theU1 - theU0) * (theV1 - theV0);
    if (!(anAbsTol < Precision::Infinite()))
      anAbsTol = 0.0;
  };

  // The integral of theF over [theA, theB], cut at theCuts, whose whole
  // range is theRange for the share of the absolute error.
  const auto integrateCut = [&](const double theA, const double theB, const std::vector<double>& theCuts,
                                const double theRange, const auto& theF, auto& theSum) {
    const double aShare = theRange > 0.0 ? anAbsTol / theRange : 0.0;
    double       aFrom  = theA;
    for (auto anIt = std::upper_bound(theCuts.begin(), theCuts.end(), theA); anIt != theCuts.end() && *anIt < theB;
         ++anIt)
      if (*anIt > aFrom)
      {
        integrate(aFrom, *anIt, theF, THE_EDGE_TOL, aShare * (*anIt - aFrom), THE_DEPTH, theSum, true);
        aFrom = *anIt;
      }
    if (theB > aFrom)
      integrate(aFrom, theB, theF, THE_EDGE_TOL, aShare * (theB - aFrom), THE_DEPTH, theSum, true);
  };

  // The area of [theU0, theU1] x [theV0, theV1], along theIsU inside, on
  // the knot lines prepare() found.
  const auto rectangle = [&](const bool theIsU, const double theU0, const double theU1, const double theV0,
                             const double theV1) {
    if (Precision::IsInfinite(theU0) || Precision::IsInfinite(theU1) || Precision::IsInfinite(theV0)
        || Precision::IsInfinite(theV1))
      return Precision::Infinite();
    const std::vector<double>& anAlong  = theIsU ? theScratch.UBreaks : theScratch.VBreaks;
    const std::vector<double>& anAcross = theIsU ? theScratch.VBreaks : theScratch.UBreaks;
    const double a0 = theIsU ? theV0 : theU0, a1 = theIsU ? theV1 : theU1;
    return anElement.Spans(!theIsU, a0, a1, theIsU ? theU1 : theV1, anAcross, THE_EDGE_TOL,
                           a1 > a0 ? anAbsTol / (a1 - a0) : 0.0,
                           [&](const double s) {
                             return theIsU ? anElement.Primitive(true, theU0, theU1, s, anAlong)
                                           : anElement.Primitive(false, theV0, s, theV1, anAlong);
                           });
  };

  // The loops, developed.
  std::vector<Piece>&       aPieces = theScratch.Pieces;
  std::vector<std::size_t>& anEnds  = theScratch.LoopEnds;
  aPieces.clear();
  anEnds.clear();
  for (TopoDS_Iterator aW(theF); aW.More(); aW.Next())
  {
    if (aW.Value().ShapeType() != TopAbs_WIRE)
      continue;
    const std::size_t aFirst = aPieces.size();
    for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
    {
      if (anE.Value().ShapeType() != TopAbs_EDGE)
        continue;
      const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Value());
      Piece              aPiece;
      Standard_Real      aF = 0.0, aL = 0.0;
      aPiece.Curve = BRep_Tool::CurveOnSurface(anEdge, theF, aF, aL);
      if (aPiece.Curve.IsNull() && aPlane != nullptr)
      {
        // No parameter curve on the plane: its 3D curve seen in the plane.
        TopLoc_Location anEdgeLoc;
        aPiece.Curve3d = BRep_Tool::Curve(anEdge, anEdgeLoc, aF, aL);
        aPiece.Place   = anEdgeLoc.Predivided(aLoc).Transformation();
        aPiece.Plane   = aPlane->Position();
      }
      if (aPiece.Curve.IsNull() && aPiece.Curve3d.IsNull())
      {
        if (!BRep_Tool::Degenerated(anEdge))
          isOpen = true;
        continue;
      }
      const bool isReversed = anEdge.Orientation() == TopAbs_REVERSED;
      aPiece.From           = isReversed ? aL : aF;
      aPiece.To             = isReversed ? aF : aL;
      aPiece.Start          = pieceValue(aPiece, aPiece.From);
      aPiece.End            = pieceValue(aPiece, aPiece.To);
      aPiece.Tol            = BRep_Tool::Tolerance(anEdge);
      aPieces.push_back(aPiece);
    }
    if (aPieces.size() == aFirst)
      continue;
    // A joint closes straight when its step, less whole periods, is within
    // a thousandth of the diagonal of the loop's box (or maps onto a point,
    // a pole); whole periods move the rest of the loop.
    const double aGap = jointGap(aPieces, aFirst, aPieces.size());
    gp_Vec2d     aShift(0.0, 0.0);
    for (std::size_t i = aFirst; i < aPieces.size(); ++i)
    {
      Piece& aThis = aPieces[i];
      aThis.Shift  = aShift;
      aThis.Start.Translate(aShift);
      aThis.End.Translate(aShift);
      if (i + 1 == aPieces.size())
        break;
      const gp_Vec2d aStep(aThis.End, aPieces[i + 1].Start.Translated(aShift));
      const double   aKU = aPer[0] > 0.0 ? std::round(aStep.X() / aPer[0]) : 0.0;
      const double   aKV = aPer[1] > 0.0 ? std::round(aStep.Y() / aPer[1]) : 0.0;
      if ((aKU != 0.0 || aKV != 0.0)
          && std::hypot(aStep.X() - aKU * aPer[0], aStep.Y() - aKV * aPer[1]) <= aGap)
        aShift -= gp_Vec2d(aKU * aPer[0], aKV * aPer[1]);
    }
    anEnds.push_back(aPieces.size());
  }
  if (aPieces.empty())
  {
    if (isOpen)
      return 0.0;
    if (Precision::IsInfinite(aSU0) || Precision::IsInfinite(aSU1) || Precision::IsInfinite(aSV0)
        || Precision::IsInfinite(aSV1))
      return Precision::Infinite();
    prepare(aSU0, aSU1, aSV0, aSV1);
    return aFactor * rectangle(true, aSU0, aSU1, aSV0, aSV1);
  }

  // The turns of the loops and the joints they leave open.
  std::vector<BRepGProp_Domain::Loop>& aLoops = theScratch.Loops;
  aLoops.assign(anEnds.size(), BRepGProp_Domain::Loop());
  bool isRound[2] = {false, false};
  for (std::size_t l = 0, aFirst = 0; l < anEnds.size(); aFirst = anEnds[l++])
  {
    const Piece&   aLast = aPieces[anEnds[l] - 1];
    const gp_Vec2d aStep(aLast.End, aPieces[aFirst].Start);
    const double   aKU = aPer[0] > 0.0 ? std::round(aStep.X() / aPer[0]) : 0.0;
    const double   aKV = aPer[1] > 0.0 ? std::round(aStep.Y() / aPer[1]) : 0.0;
    const double aGap = jointGap(aPieces, aFirst, anEnds[l]);
    if ((aKU != 0.0 || aKV != 0.0) && std::hypot(aStep.X() - aKU * aPer[0], aStep.Y() - aKV * aPer[1]) <= aGap)
    {
      aLoops[l].TurnU = -static_cast<int>(aKU);
      aLoops[l].TurnV = -static_cast<int>(aKV);
      isRound[0]      = isRound[0] || aKU != 0.0;
      isRound[1]      = isRound[1] || aKV != 0.0;
    }
    // Every joint that no straight chord may close: open in the parameter
    // plane, unless the chord maps onto one point (a pole).
    for (std::size_t i = aFirst; i < anEnds[l] && !isOpen; ++i)
    {
      const Piece&   aThis = aPieces[i];
      const Piece&   aNext = aPieces[i + 1 == anEnds[l] ? aFirst : i + 1];
      gp_Vec2d       aJump(aThis.End, aNext.Start);
      if (i + 1 == anEnds[l])
        aJump -= gp_Vec2d(aKU * aPer[0], aKV * aPer[1]) * (aLoops[l].TurnU != 0 || aLoops[l].TurnV != 0 ? 1.0 : 0.0);
      if (aJump.Magnitude() <= aGap)
        continue;
      const gp_Pnt2d aMid = aThis.End.Translated(0.5 * aJump);
      const gp_Pnt   aP0  = aS->Value(aThis.End.X(), aThis.End.Y());
      isOpen = aP0.Distance(aS->Value(aMid.X(), aMid.Y())) > 2.0 * (aThis.Tol + aNext.Tol) + Precision::Confusion();
    }
  }

  // One loop counterclockwise round a rectangle of the parameters (no
  // other sides close such a face): where the element has no closed form,
  // its integral over the rectangle cell by cell, on the knot lines
  // within it.
  double aRU0 = 0.0, aRU1 = 0.0, aRV0 = 0.0, aRV1 = 0.0;
  if (anEnds.size() == 1 && !isOpen && aLoops[0].TurnU == 0 && aLoops[0].TurnV == 0 && anElement.IsGeneral()
      && isRectangleLoop(aPieces, aRU0, aRU1, aRV0, aRV1))
  {
    double anArea = 0.0;
    if (rectangleByCells(aS, anElement, aRU0, aRU1, aRV0, aRV1, theScratch, anArea))
      return aFactor * anArea;
  }

  // The primitive: along v for loops round u, along u for loops round v,
  // otherwise along the direction of fewer knot spans over the loops (a
  // closed form first).  The box of the loops from their ends and three
  // points inside each edge: a loop of two arcs has its ends on a line.
  double aU0 = Precision::Infinite(), aU1 = -aU0, aV0 = aU0, aV1 = -aU0;
  for (const Piece& aP : aPieces)
    for (int k = 0; k <= 4; ++k)
    {
      gp_Pnt2d aQ = k == 0 ? aP.Start : aP.End;
      if (k != 0 && k != 4)
      {
        gp_Vec2d aD;
        pieceD1(aP, aP.From + (aP.To - aP.From) * 0.25 * k, aQ, aD);
      }
      aU0 = std::min(aU0, aQ.X());
      aU1 = std::max(aU1, aQ.X());
      aV0 = std::min(aV0, aQ.Y());
      aV1 = std::max(aV1, aQ.Y());
    }
  prepare(aU0, aU1, aV0, aV1);
  // A B-spline integrated by the adaptive rule walks along its spans; one
  // whose integrands the Gauss rule takes exactly asks two or three values
  // of each.
  theScratch.Walks.clear();
  theScratch.Walks.reserve(aPieces.size()); // the pieces point into it
  for (Piece& aP : aPieces)
    if (dynamic_cast<const Geom2d_BSplineCurve*>(basisCurve(aP)) != nullptr
        && !(anElement.IsConstant() && polynomialDegree(aP) > 0))
    {
      theScratch.Walks.emplace_back();
      theScratch.Walks.back().Load(aP.Curve);
      aP.Walk = &theScratch.Walks.back();
    }
  const std::vector<double>& aUBreaks = theScratch.UBreaks;
  const std::vector<double>& aVBreaks = theScratch.VBreaks;
  bool                       isAlongU = true;
  if (isRound[0] || isRound[1])
    isAlongU = !isRound[0];
  else if (anElement.IsClosedForm(true) != anElement.IsClosedForm(false))
    isAlongU = anElement.IsClosedForm(true);
  else if (!anElement.IsClosedForm(true))
  {
    const auto aSpans = [](const std::vector<double>& theBreaks, const double theLow, const double theHigh) {
      return std::lower_bound(theBreaks.begin(), theBreaks.end(), theHigh)
           - std::upper_bound(theBreaks.begin(), theBreaks.end(), theLow);
    };
    isAlongU = aSpans(aUBreaks, aU0, aU1) <= aSpans(aVBreaks, aV0, aV1);
  }
  const double               aC       = isAlongU ? aU0 : aV0;
  const std::vector<double>& anAlong  = isAlongU ? aUBreaks : aVBreaks;

  // The integrals along the loops: the area, and in the parameter plane
  // -v du and u dv (the primitive left out where its factor is none, along
  // an isoparametric line).
  const auto anIntegrand = [&](const gp_Pnt2d& theP, const gp_Vec2d& theD) {
    const double aG =
      (isAlongU ? theD.Y() : theD.X()) != 0.0 ? anElement.Primitive(isAlongU, aC, theP.X(), theP.Y(), anAlong) : 0.0;
    return std::array<double, 3>{isAlongU ? aG * theD.Y() : -aG * theD.X(), -theP.Y() * theD.X(),
                                 theP.X() * theD.Y()};
  };
  double anArea = 0.0;
  for (std::size_t l = 0, aFirst = 0; l < anEnds.size(); aFirst = anEnds[l++])
  {
    std::array<double, 3> aSum{};
    for (std::size_t i = aFirst; i < anEnds[l]; ++i)
    {
      const Piece& aThis = aPieces[i];
      const Piece& aNext = aPieces[i + 1 == anEnds[l] ? aFirst : i + 1];
      // A straight edge across the primitive's direction (u or v fixed
      // on it) integrates the primitive over the spans it crosses, by the
      // rule of each span.
      const double aStraightFixed = isAlongU ? aThis.Start.X() : aThis.Start.Y();
      if (isStraight(aThis) && aStraightFixed == (isAlongU ? aThis.End.X() : aThis.End.Y()))
      {
        const double s0 = isAlongU ? aThis.Start.Y() : aThis.Start.X();
        const double s1 = isAlongU ? aThis.End.Y() : aThis.End.X();
        const double aG = anElement.Spans(!isAlongU, s0, s1, aStraightFixed, isAlongU ? aVBreaks : aUBreaks,
                                          THE_EDGE_TOL, s1 != s0 ? anAbsTol / std::abs(s1 - s0) : 0.0,
                                          [&](const double s) {
                                            return isAlongU ? anElement.Primitive(true, aC, aStraightFixed, s, anAlong)
                                                            : anElement.Primitive(false, aC, s, aStraightFixed, anAlong);
                                          });
        aSum[0] += isAlongU ? aG : -aG;
        aSum[1] += isAlongU ? 0.0 : -aStraightFixed * (s1 - s0);
        aSum[2] += isAlongU ? aStraightFixed * (s1 - s0) : 0.0;
      }
      else
      {
      // The edge, piece by piece between its knots and the knot lines of
      // the surface it crosses.
      std::vector<double>& aCuts = theScratch.Cuts;
      aCuts.clear();
      const double aLow = std::min(aThis.From, aThis.To), aHigh = std::max(aThis.From, aThis.To);
      if (!aThis.Curve.IsNull())
        curveKnots(aThis.Curve.get(), aLow, aHigh, aCuts);
      else if (const Geom_BSplineCurve* aB = dynamic_cast<const Geom_BSplineCurve*>(aThis.Curve3d.get()))
        for (int k = 1; k <= aB->NbKnots(); ++k)
          if (aB->Knot(k) > aLow && aB->Knot(k) < aHigh)
            aCuts.push_back(aB->Knot(k));
      aCuts.push_back(aLow);
      aCuts.push_back(aHigh);
      std::sort(aCuts.begin(), aCuts.end());
      const std::size_t aNbKnots = aCuts.size();
      for (std::size_t k = 0; k + 1 < aNbKnots; ++k)
        crossings(aThis, aCuts[k], aCuts[k + 1], aUBreaks, aVBreaks, aCuts);
      std::sort(aCuts.begin(), aCuts.end());
      std::array<double, 3> anEdge{};
      const auto            anAtT = [&](const double t) {
        gp_Pnt2d aP;
        gp_Vec2d aD;
        pieceD1(aThis, t, aP, aD);
        return anIntegrand(aP, aD);
      };
      // On a constant element along a polynomial curve the integrands are
      // polynomials of degree 2p - 1 between the knots: the Gauss rule of
      // p points takes them exactly.
      const int aDegree = anElement.IsConstant() ? polynomialDegree(aThis) : -1;
      const GaussRule* anExact = nullptr;
      for (int r = 0; r < THE_NB_RULES && aDegree > 0 && anExact == nullptr; ++r)
        if (2 * (THE_RULES[r].NbNodes * 2 - (THE_RULES[r].HasZero ? 1 : 0)) - 1 >= 2 * aDegree - 1)
          anExact = &THE_RULES[r];
      if (anExact != nullptr)
      {
        for (std::size_t k = 0; k + 1 < aCuts.size(); ++k)
          if (aCuts[k + 1] > aCuts[k])
          {
            const double aMid = 0.5 * (aCuts[k] + aCuts[k + 1]), aHalf = 0.5 * (aCuts[k + 1] - aCuts[k]);
            for (int n = 0; n < anExact->NbNodes; ++n)
            {
              const bool isZero = anExact->HasZero && n + 1 == anExact->NbNodes;
              for (int aSide = 0; aSide < (isZero ? 1 : 2); ++aSide)
              {
                const std::array<double, 3> aF = anAtT(aMid + (aSide == 0 ? aHalf : -aHalf) * anExact->X[n]);
                for (std::size_t c = 0; c < 3; ++c)
                  anEdge[c] += anExact->W[n] * aHalf * aF[c];
              }
            }
          }
      }
      else
        integrateCut(aLow, aHigh, aCuts, aHigh - aLow, anAtT, anEdge);
      const double aSign = aThis.To < aThis.From ? -1.0 : 1.0;
      for (std::size_t k = 0; k < 3; ++k)
        aSum[k] += aSign * anEdge[k];
      }
      // The chord to the next edge, whole periods left out.
      gp_Pnt2d aTo = aNext.Start;
      if (i + 1 == anEnds[l])
        aTo.Translate(gp_Vec2d(aLoops[l].TurnU * aPer[0], aLoops[l].TurnV * aPer[1]));
      const gp_Vec2d aChord(aThis.End, aTo);
      if (aChord.Magnitude() > 0.0)
        integrate(0.0, 1.0,
                  [&](const double s) { return anIntegrand(aThis.End.Translated(s * aChord), aChord); },
                  THE_EDGE_TOL, anAbsTol, THE_DEPTH, aSum);
    }
    anArea += aSum[0];
    aLoops[l].Area = aLoops[l].TurnU != 0 ? aSum[1] : aSum[2];
  }

  // What the loops bound: the polygons of the loops for the nesting test
  // only where every loop may be a hole.
  bool isAllClockwise = !isRound[0] && !isRound[1];
  for (const BRepGProp_Domain::Loop& aLoop : aLoops)
    isAllClockwise = isAllClockwise && aLoop.Area < 0.0;
  if (isAllClockwise && (aPer[0] > 0.0 || aPer[1] > 0.0))
  {
    theScratch.Polygons.resize(aLoops.size());
    for (std::size_t l = 0, aFirst = 0; l < anEnds.size(); aFirst = anEnds[l++])
    {
      std::vector<gp_Pnt2d>& aPolygon = theScratch.Polygons[l];
      aPolygon.clear();
      for (std::size_t i = aFirst; i < anEnds[l]; ++i)
        for (int k = 0; k < 32; ++k)
        {
          gp_Pnt2d aP;
          gp_Vec2d aD;
          pieceD1(aPieces[i], aPieces[i].From + (aPieces[i].To - aPieces[i].From) * k / 32.0, aP, aD);
          aPolygon.push_back(aP);
        }
      aLoops[l].Polygon = &aPolygon;
    }
  }
  const BRepGProp_Domain aDomain(theF, aS, aLoops);
  if (aDomain.What() == BRepGProp_Domain::Unbounded)
    isOpen = true;
  // The sides that close the face: the rectangle between c and each; a
  // loop round one direction that bounds nothing reaches on to the side on
  // its left all the same.
  unsigned aSides = aDomain.Sides();
  if (aDomain.What() == BRepGProp_Domain::Unbounded && std::abs(aDomain.TurnU()) + std::abs(aDomain.TurnV()) == 1)
    aSides = aDomain.TurnU() > 0 ? 8u : aDomain.TurnU() < 0 ? 4u : aDomain.TurnV() > 0 ? 1u : 2u;
  if (aDomain.What() == BRepGProp_Domain::LessHoles)
    anArea += rectangle(isAlongU, aSU0, aSU1, aSV0, aSV1);
  else if (aSides != 0)
  {
    // Along u, the sides u = U0 and U1 over a period of v from the loops'
    // lowest; along v likewise.
    const bool   isU    = isAlongU;
    const double aLow   = isU ? aSU0 : aSV0, aHigh = isU ? aSU1 : aSV1;
    const double aPeriod = aPer[isU ? 0 : 1];
    const unsigned aMine = isU ? aSides & 3u : (aSides >> 2) & 3u;
    const double aA0 = isU ? aV0 : aU0, aA1 = aA0 + aPer[isU ? 1 : 0];
    const auto aRect = [&](const double theFrom, const double theTo) {
      return isU ? rectangle(true, theFrom, theTo, aA0, aA1) : rectangle(false, aA0, aA1, theFrom, theTo);
    };
    if (aPeriod > 0.0 && aMine == 3u)
      anArea += aRect(aC, aC + aPeriod);
    else
    {
      if ((aMine & 1u) != 0)
        anArea += aRect(aLow, aC);
      if ((aMine & 2u) != 0)
        anArea += aRect(aC, aHigh);
    }
  }
  return aFactor * anArea;
}
} // namespace

void BRepGProp::SurfaceProperties(const TopoDS_Shape& theS, GProp_GProps& theProps)
{
  Scratch aScratch;
  for (TopExp_Explorer anEx(theS, TopAbs_FACE); anEx.More(); anEx.Next())
  {
    const TopoDS_Face& aFace    = TopoDS::Face(anEx.Current());
    TopoDS_Face        aForward = aFace;
    aForward.Orientation(TopAbs_FORWARD);
    bool         isOpen = false;
    const double anArea = forwardArea(aForward, aScratch, isOpen);
    theProps.Add(FaceProps(aFace.Orientation() == TopAbs_REVERSED ? -anArea : anArea, isOpen));
  }
}
