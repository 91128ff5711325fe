#include <ShapeAnalysis_ShapeValidity.hxx>

#include <ShapeAnalysis.hxx>

#include <BRepGProp_Domain.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <BSplCLib_CurveCache.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NumericError.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <unordered_map>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <cstdio>
#include <memory>
#include <ostream>

namespace
{
using Validity = ShapeAnalysis_ShapeValidity;

// The most turns round a closed surface a loop's development is counted by.
constexpr double THE_MAX_TURNS = 1.0e6;

constexpr int THE_SPANS = 32; // Gauss spans per edge (3 points each), also the polygon's points

// The 3-point Gauss-Legendre rule on [-1, 1].
constexpr double THE_GAUSS_X[3] = {-0.774596669241483377, 0.0, 0.774596669241483377};
constexpr double THE_GAUSS_W[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};

// The Gauss-Legendre rules of 1 to 10 points on [-1, 1], one after the other
// (the rule of n points from THE_LEGENDRE_FIRST[n]); n points integrate
// exactly the polynomials of degree 2n - 1.
constexpr int    THE_MAX_LEGENDRE      = 10;
constexpr int    THE_LEGENDRE_FIRST[11] = {0, 0, 1, 3, 6, 10, 15, 21, 28, 36, 45};
constexpr double THE_LEGENDRE_X[55]    = {0.0,
                                          -0.577350269189625765, 0.577350269189625765,
                                          -0.774596669241483377, 0.0, 0.774596669241483377,
                                          -0.861136311594052575, -0.339981043584856265, 0.339981043584856265,
                                          0.861136311594052575,
                                          -0.906179845938663993, -0.538469310105683091, 0.0, 0.538469310105683091,
                                          0.906179845938663993,
                                          -0.932469514203152028, -0.661209386466264514, -0.238619186083196909,
                                          0.238619186083196909, 0.661209386466264514, 0.932469514203152028,
                                          -0.949107912342758525, -0.741531185599394440, -0.405845151377397167, 0.0,
                                          0.405845151377397167, 0.741531185599394440, 0.949107912342758525,
                                          -0.960289856497536232, -0.796666477413626740, -0.525532409916328986,
                                          -0.183434642495649805,
                                          0.183434642495649805, 0.525532409916328986, 0.796666477413626740,
                                          0.960289856497536232,
                                          -0.968160239507626090, -0.836031107326635794, -0.613371432700590397,
                                          -0.324253423403808929,
                                          0.0, 0.324253423403808929, 0.613371432700590397, 0.836031107326635794,
                                          0.968160239507626090,
                                          -0.973906528517171720, -0.865063366688984511, -0.679409568299024406,
                                          -0.433395394129247191,
                                          -0.148874338981631211, 0.148874338981631211, 0.433395394129247191,
                                          0.679409568299024406,
                                          0.865063366688984511, 0.973906528517171720};
constexpr double THE_LEGENDRE_W[55]    = {2.0,
                                          1.0, 1.0,
                                          5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0,
                                          0.347854845137453857, 0.652145154862546143, 0.652145154862546143,
                                          0.347854845137453857,
                                          0.236926885056189088, 0.478628670499366468, 0.568888888888888889,
                                          0.478628670499366468, 0.236926885056189088,
                                          0.171324492379170345, 0.360761573048138608, 0.467913934572691047,
                                          0.467913934572691047, 0.360761573048138608, 0.171324492379170345,
                                          0.129484966168869693, 0.279705391489276668, 0.381830050505118945,
                                          0.417959183673469388,
                                          0.381830050505118945, 0.279705391489276668, 0.129484966168869693,
                                          0.101228536290376259, 0.222381034453374471, 0.313706645877887287,
                                          0.362683783378361983,
                                          0.362683783378361983, 0.313706645877887287, 0.222381034453374471,
                                          0.101228536290376259,
                                          0.081274388361574412, 0.180648160694857404, 0.260610696402935462,
                                          0.312347077040002840,
                                          0.330239355001259763, 0.312347077040002840, 0.260610696402935462,
                                          0.180648160694857404,
                                          0.081274388361574412,
                                          0.066671344308688138, 0.149451349150580593, 0.219086362515982044,
                                          0.269266719309996355,
                                          0.295524224714752870, 0.295524224714752870, 0.269266719309996355,
                                          0.219086362515982044,
                                          0.149451349150580593, 0.066671344308688138};

// The true distance is taken at every sample of the deviation: a curve that
// leaves its surface between sparser samples would ask for a tolerance its
// distance there does not allow.
constexpr int THE_DISTANCE_SAMPLES = ShapeAnalysis_ShapeValidity::NbSamples();

// A point this near a surface lies on it for every verdict of the
// analysis (a hundredth of the tolerance floor): its distance is not
// refined.
constexpr double THE_ON_SURFACE = 1.0e-9;

// Between samples of this step the distance is refined only where it can
// change the verdict; at them, for the figures, wherever the point is off
// the surface.
constexpr int THE_FIGURE_STEP = 5;

// Points taken in order along a curve: through the adaptor, which builds
// each B-spline or Bezier span's polynomial once for the points it holds,
// where it caches the curve's degree; directly otherwise (higher degrees
// and the other kinds gain nothing from the adaptor).  The adaptor keeps
// its room from curve to curve.
template <class Adaptor>
class OrderedPoints
{
public:
  template <class CurveHandle>
  void Load(const CurveHandle& theC, const double theFirst, const double theLast)
  {
    myAdaptor.Load(theC, std::min(theFirst, theLast), std::max(theFirst, theLast));
    const GeomAbs_CurveType aType = myAdaptor.GetType();
    isCached = (aType == GeomAbs_BSplineCurve || aType == GeomAbs_BezierCurve)
            && myAdaptor.Degree() <= BSplCLib_CurveCache<gp_Pnt2d, gp_Vec2d>::MaxDegree();
  }
  template <class Pnt>
  void D0(const double theT, Pnt& theP) const
  {
    if (isCached)
      myAdaptor.D0(theT, theP);
    else
      myAdaptor.Curve()->D0(theT, theP);
  }
  template <class Pnt, class Vec>
  void D1(const double theT, Pnt& theP, Vec& theV) const
  {
    if (isCached)
      myAdaptor.D1(theT, theP, theV);
    else
      myAdaptor.Curve()->D1(theT, theP, theV);
  }

private:
  Adaptor myAdaptor;
  bool    isCached = false;
};

// The larger side of theFace's parameter box, or 1 where it is not finite.
double extentOf(const TopoDS_Face& theFace)
{
  double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
  BRepTools::UVBounds(theFace, aU0, aU1, aV0, aV1);
  return (std::isfinite(aU1 - aU0) && std::isfinite(aV1 - aV0)) ? std::max(aU1 - aU0, aV1 - aV0) : 1.0;
}

// The larger side of the box of thePolygon and the ends of thePieces, 0
// where it is empty or not finite.
template <class Pieces>
double extentOf(const std::vector<gp_Pnt2d>& thePolygon, const Pieces& thePieces)
{
  double     aU0 = 0.0, aU1 = -1.0, aV0 = 0.0, aV1 = -1.0;
  const auto add = [&](const gp_Pnt2d& theP) {
    if (aU1 < aU0)
    {
      aU0 = aU1 = theP.X();
      aV0 = aV1 = theP.Y();
      return;
    }
    aU0 = std::min(aU0, theP.X());
    aU1 = std::max(aU1, theP.X());
    aV0 = std::min(aV0, theP.Y());
    aV1 = std::max(aV1, theP.Y());
  };
  for (const gp_Pnt2d& aP : thePolygon)
    add(aP);
  for (const auto& aPiece : thePieces)
  {
    add(aPiece.start);
    add(aPiece.end);
  }
  const double anExtent = std::max(aU1 - aU0, aV1 - aV0);
  return std::isfinite(anExtent) && anExtent > 0.0 ? anExtent : 0.0;
}

std::size_t at(const int theIndex)
{
  return static_cast<std::size_t>(theIndex);
}

int distanceSample(const int theJ)
{
  if constexpr (THE_DISTANCE_SAMPLES == Validity::NbSamples())
    return theJ;
  else
    return static_cast<int>(std::lround(double(theJ) * (Validity::NbSamples() - 1) / (THE_DISTANCE_SAMPLES - 1)));
}

double cross(const gp_Pnt2d& theR, const gp_Pnt2d& theP, const gp_Pnt2d& theQ)
{
  return (theP.X() - theR.X()) * (theQ.Y() - theR.Y()) - (theP.Y() - theR.Y()) * (theQ.X() - theR.X());
}

bool isFinite(const gp_Pnt2d& theP)
{
  return std::isfinite(theP.X()) && std::isfinite(theP.Y());
}

bool isFinite(const std::vector<gp_Pnt2d>& thePoints)
{
  return std::all_of(thePoints.begin(), thePoints.end(), [](const gp_Pnt2d& theP) { return isFinite(theP); });
}

// A closed polygon's sides sorted into horizontal bands: the crossings of a
// horizontal ray from a point are counted over the sides of its band only,
// which are all the sides whose heights span the point's.  A polygon with a
// point that is not finite is not banded: it encloses nothing.
class BandedPolygon
{
public:
  explicit BandedPolygon(const std::vector<gp_Pnt2d>& thePolygon) : myPolygon(thePolygon)
  {
    const std::size_t aNb = thePolygon.size();
    if (aNb == 0 || !isFinite(thePolygon))
      return;
    myY0 = myY1 = thePolygon[0].Y();
    for (const gp_Pnt2d& aP : thePolygon)
    {
      myY0 = std::min(myY0, aP.Y());
      myY1 = std::max(myY1, aP.Y());
    }
    myNbBands = static_cast<int>(std::min<std::size_t>(std::max<std::size_t>(1, aNb / 4), THE_MAX_BANDS));
    // A span beyond the doubles gives no scale: every side in one band.
    const double aSpan = myY1 - myY0;
    myScale   = aSpan > 0.0 && std::isfinite(aSpan) ? myNbBands / aSpan : 0.0;
    myStart.assign(static_cast<std::size_t>(myNbBands) + 1, 0);
    const auto aSides = [&](const std::size_t i, int& theB0, int& theB1) {
      const double a = thePolygon[i].Y(), b = thePolygon[i == 0 ? aNb - 1 : i - 1].Y();
      theB0          = band(std::min(a, b));
      theB1          = band(std::max(a, b));
    };
    int b0 = 0, b1 = 0;
    for (std::size_t i = 0; i < aNb; ++i)
    {
      aSides(i, b0, b1);
      for (int b = b0; b <= b1; ++b)
        ++myStart[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t b = 1; b < myStart.size(); ++b)
      myStart[b] += myStart[b - 1];
    mySides.resize(myStart.back());
    std::vector<std::size_t> aFill(myStart.begin(), myStart.end() - 1);
    for (std::size_t i = 0; i < aNb; ++i)
    {
      aSides(i, b0, b1);
      for (int b = b0; b <= b1; ++b)
        mySides[aFill[static_cast<std::size_t>(b)]++] = i;
    }
  }

  // Whether the polygon is banded: it has points, all finite.
  bool IsBanded() const { return myNbBands > 0; }

  // Crossings of a ray from theP with the polygon: odd inside.
  bool Inside(const gp_Pnt2d& theP) const
  {
    // Beyond the polygon's heights no side is crossed.
    if (!IsBanded() || !(theP.Y() >= myY0 && theP.Y() <= myY1))
      return false;
    const std::size_t aB    = static_cast<std::size_t>(band(theP.Y()));
    const std::size_t aNb   = myPolygon.size();
    bool              isIn  = false;
    for (std::size_t k = myStart[aB]; k < myStart[aB + 1]; ++k)
    {
      const std::size_t i = mySides[k];
      const gp_Pnt2d&   a = myPolygon[i];
      const gp_Pnt2d&   b = myPolygon[i == 0 ? aNb - 1 : i - 1];
      if ((a.Y() > theP.Y()) != (b.Y() > theP.Y())
          && theP.X() < (b.X() - a.X()) * (theP.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
        isIn = !isIn;
    }
    return isIn;
  }

private:
  // Monotone in theY, so a side's bands hold every height it spans; always
  // a band of the polygon, whatever theY.
  int band(const double theY) const
  {
    const double aBand = (theY - myY0) * myScale;
    if (!(aBand > 0.0))
      return 0;
    return aBand < myNbBands - 1 ? static_cast<int>(aBand) : myNbBands - 1;
  }

  // Bands enough for the longest loops the measure samples.
  static constexpr std::size_t THE_MAX_BANDS = std::size_t(1) << 20;

  const std::vector<gp_Pnt2d>& myPolygon;
  double                       myY0      = 0.0;
  double                       myY1      = 0.0;
  double                       myScale   = 0.0;
  int                          myNbBands = 0;
  std::vector<std::size_t>     myStart;
  std::vector<std::size_t>     mySides;
};

// theLoop's polygon (banded in thePolygon) encloses most of theOther's
// points.
bool encloses(const BandedPolygon& thePolygon, const Validity::Loop& theLoop, const Validity::Loop& theOther)
{
  if (theLoop.polygon.size() < 3 || theOther.polygon.empty())
    return false;
  std::size_t aNbIn = 0;
  for (const gp_Pnt2d& aP : theOther.polygon)
    if (thePolygon.Inside(aP))
      ++aNbIn;
  return 2 * aNbIn > theOther.polygon.size();
}

// A surface's bounds and closures, read once, and its evaluator: the
// samples of a measure walk along the parameter curves, from patch to
// neighbouring patch, which the evaluator's patch cache answers without a
// span search each.
struct SurfaceFrame
{
  explicit SurfaceFrame(const Handle(Geom_Surface)& theS) : S(theS)
  {
    A.Load(theS);
    theS->Bounds(U0, U1, V0, V1);
    IsUP    = theS->IsUPeriodic();
    IsVP    = theS->IsVPeriodic();
    PeriodU = IsUP ? theS->UPeriod() : (theS->IsUClosed() ? U1 - U0 : 0.0);
    PeriodV = IsVP ? theS->VPeriod() : (theS->IsVClosed() ? V1 - V0 : 0.0);
  }
  Handle(Geom_Surface) S;
  GeomAdaptor_Surface  A;
  Standard_Real        U0 = 0.0, U1 = 0.0, V0 = 0.0, V1 = 0.0;
  bool                 IsUP = false, IsVP = false;
  double               PeriodU = 0.0, PeriodV = 0.0;
};

// The distance from theP to the surface, refined from (theU, theV) by
// Gauss-Newton steps on |S(u, v) - P|^2 (each step halved until the
// distance drops), within the surface's bounds where it is not periodic.
// theIsFoot tells whether the point reached is an orthogonal foot of theP
// (P - S at right angles to both tangents, within a thousandth): from the
// point the parameter curve gives, that is the projection of theP on the
// surface about it, which no search over the whole face needs to confirm.
// Whether the parameter theX lies on a bound of [theX0, theX1] (within
// the rounding of the parameters) that the descent of the distance, of
// slope -theDot, would cross.
bool isOutward(const double theDot, const double theX, const double theX0, const double theX1, const bool isPeriodic)
{
  if (isPeriodic)
    return false;
  const double anEps = 1.0e-12 * std::max(1.0, std::abs(theX1 - theX0));
  return (theX <= theX0 + anEps && theDot < 0.0) || (theX >= theX1 - anEps && theDot > 0.0);
}

double refined(const SurfaceFrame& theF, const gp_Pnt& theP, double theU, double theV, bool& theIsFoot)
{
  const auto clamp = [](const double x, const double a, const double b, const bool isP) {
    return isP ? x : std::min(std::max(x, a), b);
  };
  gp_Pnt aS;
  gp_Vec aDU, aDV;
  theF.A.D1(theU, theV, aS, aDU, aDV);
  double aDist = aS.Distance(theP);
  theIsFoot    = false;
  // Refined until no step brings the point nearer, or it lies on the
  // surface as far as any verdict goes.
  for (int anIter = 0; anIter < 30 && aDist > THE_ON_SURFACE; ++anIter)
  {
    const gp_Vec r(aS, theP);
    const double a = aDU.Dot(aDU), b = aDU.Dot(aDV), c = aDV.Dot(aDV);
    const double aDet = a * c - b * b;
    if (!(aDet > 1e-300))
      break;
    const double rU = r.Dot(aDU), rV = r.Dot(aDV);
    // Stopped on a bound it would cross: the step runs along that bound.
    const bool isOnU = isOutward(rU, theU, theF.U0, theF.U1, theF.IsUP);
    const bool isOnV = isOutward(rV, theV, theF.V0, theF.V1, theF.IsVP);
    if (isOnU && isOnV)
      break;
    const double du       = isOnU ? 0.0 : (isOnV ? rU / a : (c * rU - b * rV) / aDet);
    const double dv       = isOnV ? 0.0 : (isOnU ? rV / c : (a * rV - b * rU) / aDet);
    // The step's reach on the tangent plane, |du S_u + dv S_v|, squared:
    // the full step would bring the point nearer by about its square over
    // twice the distance.  Below a part in 1e16 of the distance no halving
    // of it can do better than the rounding of the distance itself.
    const double aReach2 = du * du * a + 2.0 * du * dv * b + dv * dv * c;
    if (!(aReach2 > 1.0e-16 * aDist * aDist))
      break;
    // The full step, mostly taken, with the derivatives the next step needs;
    // the halved ones by their point only.
    bool         isBetter = false;
    const double u1 = clamp(theU + du, theF.U0, theF.U1, theF.IsUP);
    const double v1 = clamp(theV + dv, theF.V0, theF.V1, theF.IsVP);
    gp_Pnt       aS1;
    gp_Vec       aDU1, aDV1;
    theF.A.D1(u1, v1, aS1, aDU1, aDV1);
    const double d1 = aS1.Distance(theP);
    if (d1 < aDist)
    {
      theU  = u1;
      theV  = v1;
      aDist = d1;
      aS    = aS1;
      aDU   = aDU1;
      aDV   = aDV1;
      continue;
    }
    for (double aStep = 0.5; aStep > 1e-3 && !isBetter; aStep *= 0.5)
    {
      const double u = clamp(theU + aStep * du, theF.U0, theF.U1, theF.IsUP);
      const double v = clamp(theV + aStep * dv, theF.V0, theF.V1, theF.IsVP);
      const double d = theF.A.Value(u, v).Distance(theP);
      if (d < aDist)
      {
        isBetter = true;
        theU     = u;
        theV     = v;
        aDist    = d;
      }
    }
    if (!isBetter)
      break;
    theF.A.D1(theU, theV, aS, aDU, aDV);
  }
  if (aDist > THE_ON_SURFACE)
  {
    // In each direction P - S at right angles to the tangent, or pointing
    // out of the surface across the bound the point stopped on: the nearest
    // point of the surface about it.
    const gp_Vec     r(aS, theP);
    const double     a = aDU.Dot(aDU), b = aDU.Dot(aDV), c = aDV.Dot(aDV);
    const double     rU = r.Dot(aDU), rV = r.Dot(aDV), r2 = r.Dot(r);
    constexpr double THE_COS2 = 1.0e-6; // the square of the cosine of a right angle's tolerance
    const auto       isStopped = [&](const double theDot, const double theSquare, const double theX, const double theX0,
                               const double theX1, const bool isPeriodic) {
      return theDot * theDot <= THE_COS2 * theSquare * r2 || isOutward(theDot, theX, theX0, theX1, isPeriodic);
    };
    theIsFoot = a * c - b * b > 1.0e-12 * a * c && isStopped(rU, a, theU, theF.U0, theF.U1, theF.IsUP)
             && isStopped(rV, c, theV, theF.V0, theF.V1, theF.IsVP);
  }
  return aDist;
}

double refined(const SurfaceFrame& theF, const gp_Pnt& theP, const double theU, const double theV)
{
  bool isFoot = false;
  return refined(theF, theP, theU, theV, isFoot);
}

// A sample of the true distance on one face: the distance from the point
// the parameter curve gives (no smaller than the refined one), its
// parameters there and what is known of it.
struct Sample
{
  enum Kind : unsigned char
  {
    Missing,   // no parameter curve: only a projection tells
    LeftOut,   // below the threshold and off the figures' samples: not needed
    Exact,     // on the surface already
    Pending,   // to refine when it can change the verdict or a figure
    Refined,   // refined from the parameter curve's point
    Projected  // projected on the face
  };
  double   here = -1.0;
  double   d    = -1.0;
  gp_Pnt2d uv;
  int      index  = 0; // among the distance samples
  Kind     what   = Missing;
  bool     isFoot = false; // refined onto an orthogonal foot
};

// The samples of one face of an edge, refined lazily from the farthest
// point the parameter curve gives: a refined distance is at most that one,
// so a sample no farther than the largest distance known cannot raise it.
struct FaceDistances
{
  int                                      face = 0;
  std::array<Sample, THE_DISTANCE_SAMPLES> samples;
  std::array<int, THE_DISTANCE_SAMPLES>    order; // by decreasing distance from the parameter curve's point
  double                                   largest  = -1.0;
  bool                                     isSorted = false;

  void Reset(const int theFace)
  {
    face     = theFace;
    largest  = -1.0;
    isSorted = false;
    for (int j = 0; j < THE_DISTANCE_SAMPLES; ++j)
    {
      samples[at(j)] = Sample();
      samples[at(j)].index = j;
    }
  }

  void Add(const int theJ, const double theHere, const gp_Pnt2d& theUV, const Sample::Kind theWhat)
  {
    Sample& aS = samples[at(theJ)];
    aS.here    = theHere;
    aS.uv      = theUV;
    aS.what    = theWhat;
    aS.d       = theWhat == Sample::Exact ? theHere : -1.0;
  }

  bool IsKnown() const
  {
    for (const Sample& aS : samples)
      if (aS.what != Sample::Missing && aS.what != Sample::LeftOut)
        return true;
    return false;
  }

  void Refine(Sample& theS, const SurfaceFrame& theFrame, const std::array<gp_Pnt, Validity::NbSamples()>& thePoints)
  {
    theS.d    = refined(theFrame, thePoints[at(distanceSample(theS.index))], theS.uv.X(), theS.uv.Y(), theS.isFoot);
    theS.what = Sample::Refined;
  }

  // Whether a sample not refined yet could reach theThreshold.
  bool MayReach(const double theThreshold) const
  {
    for (const Sample& aS : samples)
      if (aS.what == Sample::Pending && aS.here >= theThreshold)
        return true;
    return false;
  }

  // The samples to refine first, the farthest first, then the others.
  void Sort()
  {
    if (isSorted)
      return;
    int aNb = 0;
    for (int j = 0; j < THE_DISTANCE_SAMPLES; ++j)
      if (samples[at(j)].what == Sample::Pending)
        order[at(aNb++)] = j;
    std::sort(order.begin(), order.begin() + aNb, [this](const int a, const int b) {
      const double ha = samples[at(a)].here, hb = samples[at(b)].here;
      return ha > hb || (ha == hb && a < b);
    });
    for (int j = 0; j < THE_DISTANCE_SAMPLES; ++j)
      if (samples[at(j)].what != Sample::Pending)
        order[at(aNb++)] = j;
    isSorted = true;
  }

  // The largest distance of the samples that count (negative: none known),
  // refining only those that can raise it above theFloor (below it, the
  // figure is a lower bound only).
  double Largest(const SurfaceFrame& theFrame, const std::array<gp_Pnt, Validity::NbSamples()>& thePoints,
                 const double theFloor = -1.0)
  {
    Sort();
    double aMax = -1.0;
    for (const Sample& aS : samples)
      if (aS.what == Sample::Exact || aS.what == Sample::Refined || aS.what == Sample::Projected)
        aMax = std::max(aMax, aS.d);
    for (const int j : order)
    {
      Sample& aS = samples[at(j)];
      if (aS.what != Sample::Pending)
        continue;
      // The others are no farther.
      if (aS.here <= std::max(aMax, theFloor))
        break;
      Refine(aS, theFrame, thePoints);
      aMax = std::max(aMax, aS.d);
    }
    largest = aMax;
    return aMax;
  }
};

// The orthogonal projection on a face's surface over the face's parameter
// box widened by a tenth (within the surface's bounds where it is not
// periodic), prepared once for the face on first use.
class FaceProjector
{
public:
  FaceProjector(const TopoDS_Face& theFace, const SurfaceFrame& theFrame) : myFrame(theFrame)
  {
    double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
    BRepTools::UVBounds(theFace, aU0, aU1, aV0, aV1);
    if (!(std::isfinite(aU1 - aU0) && std::isfinite(aV1 - aV0) && aU1 > aU0 && aV1 > aV0))
      return;
    const double aDU = 0.1 * (aU1 - aU0), aDV = 0.1 * (aV1 - aV0);
    const double aPU0 = theFrame.IsUP ? aU0 - aDU : std::max(theFrame.U0, aU0 - aDU);
    const double aPU1 = theFrame.IsUP ? aU1 + aDU : std::min(theFrame.U1, aU1 + aDU);
    const double aPV0 = theFrame.IsVP ? aV0 - aDV : std::max(theFrame.V0, aV0 - aDV);
    const double aPV1 = theFrame.IsVP ? aV1 + aDV : std::min(theFrame.V1, aV1 + aDV);
    if (!(aPU0 < aPU1 && aPV0 < aPV1))
      return;
    myAdaptor.Load(theFrame.S, aPU0, aPU1, aPV0, aPV1);
    myExtrema.Initialize(myAdaptor, aPU0, aPU1, aPV0, aPV1, Precision::PConfusion(), Precision::PConfusion());
    myIsReady = true;
  }

  // The refined distance of the nearest projection of theP; negative when
  // nothing was found.
  double Distance(const gp_Pnt& theP)
  {
    if (!myIsReady)
      return -1.0;
    myExtrema.Perform(theP);
    if (!myExtrema.IsDone() || myExtrema.NbExt() < 1)
      return -1.0;
    int    aBest = 1;
    double aMin  = myExtrema.SquareDistance(1);
    for (int i = 2; i <= myExtrema.NbExt(); ++i)
      if (myExtrema.SquareDistance(i) < aMin)
      {
        aMin  = myExtrema.SquareDistance(i);
        aBest = i;
      }
    Standard_Real u = 0.0, v = 0.0;
    myExtrema.Point(aBest).Parameter(u, v);
    return refined(myFrame, theP, u, v);
  }

private:
  const SurfaceFrame& myFrame;
  GeomAdaptor_Surface myAdaptor;
  Extrema_ExtPS       myExtrema;
  bool                myIsReady = false;
};

// The widest distance from thePoint of points of the surface along the
// chord in parameter space from the end of thePrev's parameter curve to the
// start of theNext's (both as the wire runs them), the start moved by the
// whole periods of a closed surface that bring it nearest the end; negative
// when a parameter curve is missing.  theUV is the chord's length in the
// parameter space (0 without a curve), thePeriods the whole periods the
// start was moved by, back, and theStep the step from the end to the start
// as they are.
double parameterGap(const TopoDS_Edge& thePrev, const TopoDS_Edge& theNext, const TopoDS_Face& theFace,
                    const SurfaceFrame& theFrame, const gp_Pnt& thePoint, double& theUV, gp_Vec2d& thePeriods,
                    gp_Vec2d& theStep)
{
  theUV = 0.0;
  thePeriods.SetCoord(0.0, 0.0);
  theStep.SetCoord(0.0, 0.0);
  Standard_Real              aF1 = 0.0, aL1 = 0.0, aF2 = 0.0, aL2 = 0.0;
  const Handle(Geom2d_Curve) aPC1 = BRep_Tool::CurveOnSurface(thePrev, theFace, aF1, aL1);
  const Handle(Geom2d_Curve) aPC2 = BRep_Tool::CurveOnSurface(theNext, theFace, aF2, aL2);
  if (aPC1.IsNull() || aPC2.IsNull())
    return -1.0;
  const gp_Pnt2d anEnd   = aPC1->Value(thePrev.Orientation() == TopAbs_REVERSED ? aF1 : aL1);
  const gp_Pnt2d aStart0 = aPC2->Value(theNext.Orientation() == TopAbs_REVERSED ? aL2 : aF2);
  const gp_Vec2d aMove = ShapeAnalysis::WholePeriods(gp_Vec2d(aStart0, anEnd), theFrame.PeriodU, theFrame.PeriodV);
  const gp_Pnt2d aStart = aStart0.Translated(aMove);
  theUV      = anEnd.Distance(aStart);
  thePeriods = -aMove;
  theStep    = gp_Vec2d(anEnd, aStart0);
  // Curves that meet: the chord is one point.
  if (aStart.X() == anEnd.X() && aStart.Y() == anEnd.Y())
    return thePoint.Distance(theFrame.A.Value(anEnd.X(), anEnd.Y()));
  constexpr int  THE_CHORD_SAMPLES = 8;
  double         aMax              = 0.0;
  for (int k = 0; k <= THE_CHORD_SAMPLES; ++k)
  {
    const double s = double(k) / THE_CHORD_SAMPLES;
    aMax           = std::max(aMax, thePoint.Distance(theFrame.A.Value(anEnd.X() + s * (aStart.X() - anEnd.X()),
                                                                        anEnd.Y() + s * (aStart.Y() - anEnd.Y()))));
  }
  return aMax;
}

// The start (or with theAtEnd the end) of the parameter curve of theUse on
// theFace as the wire runs it: the use's own curve, or with theOther the
// curve of the edge's other use; false without one.
bool useEnd(const TopoDS_Edge& theUse, const TopoDS_Face& theFace, const bool theOther, const bool theAtEnd,
            gp_Pnt2d& thePoint)
{
  const TopoDS_Edge          anEdge = theOther ? TopoDS::Edge(theUse.Reversed()) : theUse;
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
  if (aPC.IsNull())
    return false;
  thePoint = aPC->Value((theUse.Orientation() == TopAbs_REVERSED) == theAtEnd ? aF : aL);
  return true;
}

// Whether the seam use theUse, between thePrev and theNext in its wire,
// carries the other use's curve: its own curve's ends lie half a period or
// more from its neighbours' in parameter space, the other curve's meet
// both, a thousand times nearer.
bool carriesOtherCurve(const TopoDS_Edge& thePrev, const TopoDS_Edge& theUse, const TopoDS_Edge& theNext,
                       const TopoDS_Face& theFace, const SurfaceFrame& theFrame)
{
  const double aPeriod = theFrame.PeriodU > 0.0 && theFrame.PeriodV > 0.0
                           ? std::min(theFrame.PeriodU, theFrame.PeriodV)
                           : std::max(theFrame.PeriodU, theFrame.PeriodV);
  if (!(aPeriod > 0.0))
    return false;
  gp_Pnt2d aPrevEnd, aNextStart, anOwnStart, anOwnEnd, anOtherStart, anOtherEnd;
  if (!useEnd(thePrev, theFace, false, true, aPrevEnd) || !useEnd(theNext, theFace, false, false, aNextStart)
      || !useEnd(theUse, theFace, false, false, anOwnStart) || !useEnd(theUse, theFace, false, true, anOwnEnd)
      || !useEnd(theUse, theFace, true, false, anOtherStart) || !useEnd(theUse, theFace, true, true, anOtherEnd))
    return false;
  const double aOwn1 = anOwnStart.Distance(aPrevEnd), aOwn2 = anOwnEnd.Distance(aNextStart);
  const double aOther1 = anOtherStart.Distance(aPrevEnd), aOther2 = anOtherEnd.Distance(aNextStart);
  return aOwn1 >= 0.5 * aPeriod && aOwn2 >= 0.5 * aPeriod && aOther1 <= 1.0e-3 * aOwn1 && aOther2 <= 1.0e-3 * aOwn2;
}

// Room for the breaks of a curve integrated piece by piece: no more
// evaluations than the uniform rule's.
using THE_BREAKS = std::array<double, 3 * THE_SPANS + 1>;

// Whether theC is polynomial on pieces over [theT0, theT1] (a line, a
// non-rational Bezier or non-periodic B-spline curve of degree at most
// THE_MAX_LEGENDRE, with no more pieces than theBreaks holds): then its
// degree, and the ends of the pieces from theT0 to theT1.
bool polynomialPieces(const Handle(Geom2d_Curve)& theC, const double theT0, const double theT1, THE_BREAKS& theBreaks,
                      int& theNbBreaks, int& theDegree)
{
  theNbBreaks = 0;
  if (!(theT1 > theT0))
    return false;
  theBreaks[0] = theT0;
  int aNb      = 1;
  if (theC->DynamicType() == STANDARD_TYPE(Geom2d_Line))
    theDegree = 1;
  else if (theC->DynamicType() == STANDARD_TYPE(Geom2d_BezierCurve))
  {
    const Geom2d_BezierCurve& aBZ = static_cast<const Geom2d_BezierCurve&>(*theC);
    if (aBZ.IsRational())
      return false;
    theDegree = aBZ.Degree();
  }
  else if (theC->DynamicType() == STANDARD_TYPE(Geom2d_BSplineCurve))
  {
    const Geom2d_BSplineCurve& aBS = static_cast<const Geom2d_BSplineCurve&>(*theC);
    if (aBS.IsRational() || aBS.IsPeriodic())
      return false;
    theDegree = aBS.Degree();
    for (int k = aBS.FirstUKnotIndex(); k <= aBS.LastUKnotIndex(); ++k)
    {
      const double aKnot = aBS.Knot(k);
      if (aKnot <= theT0 || aKnot >= theT1)
        continue;
      if (aNb + 1 >= static_cast<int>(theBreaks.size()))
        return false;
      theBreaks[at(aNb++)] = aKnot;
    }
  }
  else
    return false;
  if (theDegree < 1 || theDegree > THE_MAX_LEGENDRE)
    return false;
  theBreaks[at(aNb++)] = theT1;
  theNbBreaks          = aNb;
  return true;
}
} // namespace

std::string ShapeAnalysis_ShapeValidity::Names(const unsigned theCriteria)
{
  static const char* const THE_NAMES[THE_NB_CRITERIA] = {
    "loop orientation", "same parameter",  "true distance",  "joints",          "3D curves",
    "parameter curves", "seams",           "tolerance floor", "tolerance order", "unmeasured",
    "parameter gaps",   "shell closure",   "shell orientation", "natural bounds",  "bounds"};
  std::string aText;
  for (unsigned i = 0; i < THE_NB_CRITERIA; ++i)
    if (theCriteria & (1u << i))
      aText += (aText.empty() ? "" : ", ") + std::string(THE_NAMES[i]);
  return aText.empty() ? "none" : aText;
}

unsigned ShapeAnalysis_ShapeValidity::Figures::Failing() const
{
  unsigned aSet = 0;
  if (facesNegative + holesOuterWay + holesOutside > 0)
    aSet |= LoopOrientation;
  if (usesBeyond > 0)
    aSet |= SameParameter;
  if (edgesOverTolerant > 0)
    aSet |= TrueDistance;
  if (sharedJoints != joints)
    aSet |= Joints;
  if (edgesWithCurve3d != edges)
    aSet |= Curves3d;
  if (usesWithoutPCurve > 0)
    aSet |= ParameterCurves;
  if (seamsOnePCurve + seamsSwapped > 0)
    aSet |= Seams;
  if (belowFloor > 0)
    aSet |= ToleranceFloor;
  if (verticesBelowEdge + edgesBelowFace > 0)
    aSet |= ToleranceOrder;
  if (unmeasuredFaces > 0)
    aSet |= Unmeasured;
  if (parameterGaps > 0)
    aSet |= ParameterGaps;
  if (freeEdges + nonManifoldEdges > 0)
    aSet |= ShellClosure;
  if (edgesSameWay > 0)
    aSet |= ShellOrientation;
  if (naturalNotBounds > 0)
    aSet |= NaturalBounds;
  if (facesUnbounded > 0)
    aSet |= Bounds;
  return aSet;
}

namespace
{
// The loops of a face as the shared reading of bounds takes them: the turns
// of those that go round, and the areas of the others.
std::vector<BRepGProp_Domain::Loop> domainLoops(const std::vector<ShapeAnalysis_ShapeValidity::Loop>& theLoops)
{
  std::vector<BRepGProp_Domain::Loop> aLoops(theLoops.size());
  for (std::size_t i = 0; i < theLoops.size(); ++i)
  {
    const ShapeAnalysis_ShapeValidity::Loop& aLoop = theLoops[i];
    const bool isRound = !aLoop.closed && (aLoop.turnU != 0 || aLoop.turnV != 0);
    aLoops[i].TurnU    = isRound ? aLoop.turnU : 0;
    aLoops[i].TurnV    = isRound ? aLoop.turnV : 0;
    aLoops[i].Area     = aLoop.closed ? aLoop.area : aLoop.roundArea;
    aLoops[i].Polygon  = &aLoop.polygon;
  }
  return aLoops;
}
} // namespace

std::string ShapeAnalysis_ShapeValidity::Figures::Line() const
{
  char aText[1408];
  std::snprintf(aText, sizeof(aText),
                "faces %d (loops open in parameter space %d, without area %d), outer loops not positive %d,"
                " holes the outer loop's way %d, holes outside %d; joints shared %d/%d; edges %d (3D curve %d,"
                " degenerated %d); uses within tolerance %d/%d (max deviation %.3g), without parameter curve %d;"
                " seams %d (one parameter curve %d, curves swapped %d); tolerance > 2 x true distance + 1e-5: %d edges (worst %.3g"
                " for %.3g; max true distance %.3g; samples unprojected %d); tolerances below 1e-7 %d (min %.3g),"
                " vertices below an edge %d, edges below a face %d; max edge tolerance %.3g; unmeasured faces %d;"
                " parameter gaps %d/%d (widest %.3g for %.3g; open in the parameter space %d, widest %.3g there; by whole"
                " periods %d, loops with an edge a period away %d); closed shells %d (free edges %d, non-manifold %d,"
                " used twice the same way %d); natural faces not on their bounds %d; faces left open round a closed"
                " surface %d",
                faces, facesOpenLoops, facesNoArea, facesNegative, holesOuterWay, holesOutside, sharedJoints, joints,
                edges, edgesWithCurve3d, degenerated, uses - usesBeyond, uses, maxDeviation, usesWithoutPCurve,
                seamUses, seamsOnePCurve, seamsSwapped, edgesOverTolerant, worstTolerance, worstDistance, maxTrueDistance,
                projectionsFailed, belowFloor, minTolerance, verticesBelowEdge, edgesBelowFace, maxTolerance,
                unmeasuredFaces, parameterGaps, jointsInParameterSpace, worstGap, worstGapTolerance, openJointsUV, worstGapUV,
                periodJoints, loopsPeriodAway, closedShells, freeEdges, nonManifoldEdges, edgesSameWay, naturalNotBounds,
                facesUnbounded);
  return aText;
}

ShapeAnalysis_ShapeValidity::Loop ShapeAnalysis_ShapeValidity::MeasureLoop(const TopoDS_Face&  theFace,
                                                                           const TopoDS_Wire&  theWire,
                                                                           const Standard_Real theExtent)
{
  Loop aLoop;
  struct Piece
  {
    gp_Pnt2d    start, end;
    double      tol;
    double      area;  // of its own curve, about aRef
    double      vdu;   // of v du along its own curve
    double      udv;   // of u dv
    std::size_t first; // its first point in the polygon
  };
  std::vector<Piece> aPieces;
  THE_BREAKS         aBreaks;
  const SurfaceFrame aFrame(BRep_Tool::Surface(theFace));
  gp_Pnt2d           aRef;
  bool               hasRef = false;
  std::size_t        aNbEdges = 0;
  OrderedPoints<Geom2dAdaptor_Curve> aCurve;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    ++aNbEdges;
  aPieces.reserve(aNbEdges);
  aLoop.polygon.reserve(aNbEdges * THE_SPANS);
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_EDGE)
      continue;
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anIt.Value());
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, theFace, aF, aL);
    if (aPC.IsNull())
    {
      aLoop.complete = false;
      continue;
    }
    // Run as the edge's orientation runs it.
    const bool   isReversed = anEdge.Orientation() == TopAbs_REVERSED;
    const double a = isReversed ? aL : aF, b = isReversed ? aF : aL;
    aCurve.Load(aPC, aF, aL);
    // A line is integrated exactly by one span, and its chord is itself.
    const int    aNbSpans = aPC->DynamicType() == STANDARD_TYPE(Geom2d_Line) ? 1 : THE_SPANS;
    const double h        = (b - a) / aNbSpans;
    if (!hasRef)
    {
      aRef   = aPC->Value(a);
      hasRef = true;
    }
    double     anInt   = 0.0; // of (u - u0) v' - (v - v0) u'
    double     aVdu = 0.0, aUdv = 0.0;
    const auto aWedge  = [&](const double theT, const double theWeight) {
      gp_Pnt2d aP;
      gp_Vec2d aD;
      aCurve.D1(theT, aP, aD);
      anInt += theWeight * ((aP.X() - aRef.X()) * aD.Y() - (aP.Y() - aRef.Y()) * aD.X());
      aVdu += theWeight * aP.Y() * aD.X();
      aUdv += theWeight * aP.X() * aD.Y();
    };
    int aNbBreaks = 0, aDegree = 0;
    if (polynomialPieces(aPC, std::min(a, b), std::max(a, b), aBreaks, aNbBreaks, aDegree)
        && (aNbBreaks - 1) * aDegree < 3 * aNbSpans)
    {
      // Piecewise polynomial of degree p: the integrand is of degree 2p - 1
      // on each knot span, which the rule of p points integrates exactly.
      const int    aFirst = THE_LEGENDRE_FIRST[aDegree];
      const double aSign  = a <= b ? 1.0 : -1.0;
      for (int k = 0; k + 1 < aNbBreaks; ++k)
      {
        const double aMid = 0.5 * (aBreaks[at(k)] + aBreaks[at(k + 1)]);
        const double aHalf = 0.5 * (aBreaks[at(k + 1)] - aBreaks[at(k)]);
        for (int g = 0; g < aDegree; ++g)
          aWedge(aMid + aHalf * THE_LEGENDRE_X[aFirst + g], aSign * aHalf * THE_LEGENDRE_W[aFirst + g]);
      }
    }
    else
      for (int k = 0; k < aNbSpans; ++k)
      {
        const double aMid = a + (k + 0.5) * h;
        for (int g = 0; g < 3; ++g)
          aWedge(aMid + 0.5 * h * THE_GAUSS_X[g], THE_GAUSS_W[g] * 0.5 * h);
      }
    gp_Pnt2d          aP;
    const std::size_t aFirstPoint = aLoop.polygon.size();
    for (int k = 0; k < aNbSpans; ++k)
    {
      aCurve.D0(a + k * h, aP);
      aLoop.polygon.push_back(aP);
    }
    gp_Pnt2d anEnd;
    aCurve.D0(a, aP);
    aCurve.D0(b, anEnd);
    aPieces.push_back({aP, anEnd, BRep_Tool::Tolerance(anEdge), 0.5 * anInt, aVdu, aUdv, aFirstPoint});
  }
  // Points beyond the doubles (a parameter curve or its surface's
  // parameters overflowing) give no loop to measure.
  if (!isFinite(aLoop.polygon)
      || !std::all_of(aPieces.begin(), aPieces.end(),
                      [](const Piece& thePiece) { return isFinite(thePiece.start) && isFinite(thePiece.end); }))
    throw Standard_NumericError("ShapeAnalysis_ShapeValidity: a loop's parameter curves give points that are not finite");
  // Without theExtent, the face's box is measured only for a joint that
  // the box of this loop's points (the face's box holds them) leaves open.
  double       anExtent = theExtent;
  const double aLower   = theExtent >= 0.0 ? theExtent : (1.0 - 1.0e-9) * extentOf(aLoop.polygon, aPieces);
  // The loop developed: each piece moved by the whole periods of a closed
  // surface that bring its start onto the end of the piece before (a seam
  // crossed without a seam edge, a seam use carrying the other use's
  // curve), the chords over the joints closing what is left, the closing
  // one included.
  gp_Vec2d aShift(0.0, 0.0); // of the piece after the joint
  // The line integrals of v du and u dv along the development, the closing
  // jump by whole periods left out.
  double aVdu = 0.0, aUdv = 0.0;
  for (std::size_t i = 0; i < aPieces.size(); ++i)
  {
    const Piece&   aThis   = aPieces[i];
    const bool     isClosing = i + 1 == aPieces.size();
    const Piece&   aNext   = aPieces[(i + 1) % aPieces.size()];
    const gp_Vec2d aMoved  = aShift; // of this piece
    aLoop.area += aThis.area + 0.5 * (aMoved.X() * (aThis.end.Y() - aThis.start.Y())
                                      - aMoved.Y() * (aThis.end.X() - aThis.start.X()));
    aVdu += aThis.vdu + aMoved.Y() * (aThis.end.X() - aThis.start.X());
    aUdv += aThis.udv + aMoved.X() * (aThis.end.Y() - aThis.start.Y());
    const std::size_t aLast = isClosing ? aLoop.polygon.size() : aNext.first;
    for (std::size_t k = aThis.first; k < aLast; ++k)
      aLoop.polygon[k].Translate(aMoved);
    const gp_Pnt2d anEnd   = aThis.end.Translated(aMoved);
    const gp_Pnt2d aStart0 = isClosing ? aNext.start : aNext.start.Translated(aMoved);
    gp_Pnt2d       aStart  = aStart0;
    const double   aJump   = anEnd.Distance(aStart0);
    gp_Vec2d       aRound(0.0, 0.0); // the periods the closing jump leaves out of the integrals
    const auto     aChord  = [&]() {
      aLoop.area += 0.5 * cross(aRef, anEnd, aStart);
      const gp_Pnt2d aTo = aStart.Translated(-aRound);
      aVdu += 0.5 * (anEnd.Y() + aTo.Y()) * (aTo.X() - anEnd.X());
      aUdv += 0.5 * (anEnd.X() + aTo.X()) * (aTo.Y() - anEnd.Y());
    };
    // A step by whole periods of a closed surface, measured against the
    // loop's own box: a period in u is no small step beside a loop long in
    // v (whatever the curves leave over besides, a gap the joints' measure
    // judges).
    const double aDU = aStart0.X() - anEnd.X(), aDV = aStart0.Y() - anEnd.Y();
    const double aKU = aFrame.PeriodU > 0.0 ? std::round(aDU / aFrame.PeriodU) : 0.0;
    const double aKV = aFrame.PeriodV > 0.0 ? std::round(aDV / aFrame.PeriodV) : 0.0;
    const double aLeft = std::hypot(aDU - aKU * aFrame.PeriodU, aDV - aKV * aFrame.PeriodV);
    const bool   isRoundStep = theExtent < 0.0 && (aKU != 0.0 || aKV != 0.0) && aJump > 1.0e-3 * aLower
                          && aLeft <= 1.0e-2 * aLower;
    if (aJump <= 1.0e-2 * aLower && !isRoundStep)
    {
      aChord();
      continue;
    }
    if (anExtent < 0.0)
      anExtent = extentOf(theFace);
    // A jump by whole periods, or onto a point where the surface shrinks (a
    // pole): elsewhere the chain only has a gap, which the chord closes.
    const bool isByPeriods = isRoundStep || ((aKU != 0.0 || aKV != 0.0) && aLeft <= 1.0e-2 * anExtent);
    const double aGap3d = aFrame.A.Value(aThis.end.X(), aThis.end.Y())
                            .Distance(aFrame.A.Value(aNext.start.X(), aNext.start.Y()));
    if ((aJump <= 1.0e-2 * anExtent && !isRoundStep)
        || (!isByPeriods && aGap3d > 2.0 * (aThis.tol + aNext.tol) + THE_FLOOR))
    {
      aChord();
      continue;
    }
    if (isByPeriods && !isClosing)
    {
      // The next piece goes on where this one ends.
      aShift -= gp_Vec2d(aKU * aFrame.PeriodU, aKV * aFrame.PeriodV);
      aStart = aNext.start.Translated(aShift);
    }
    else if (isByPeriods)
    {
      // The development ends whole periods from where it starts: round the
      // surface once (a circle round a cylinder without a seam: no area of
      // its own), or more than once, which no simple loop does (nor one
      // whose turns are beyond counting, taken as none).
      const bool isCounted = std::abs(aKU) <= THE_MAX_TURNS && std::abs(aKV) <= THE_MAX_TURNS;
      const long aTurns    = isCounted ? std::gcd(std::lround(std::abs(aKU)), std::lround(std::abs(aKV))) : 0;
      if (aTurns == 1)
        aLoop.closed = false;
      else
        aLoop.simple = false;
      aLoop.turnU = isCounted ? -static_cast<int>(aKU) : 0;
      aLoop.turnV = isCounted ? -static_cast<int>(aKV) : 0;
      aRound      = gp_Vec2d(aKU * aFrame.PeriodU, aKV * aFrame.PeriodV);
    }
    else if (aGap3d <= 10.0 * THE_FLOOR)
      aLoop.closed = false;
    aChord();
  }
  if (aLoop.turnU != 0 && aLoop.turnV == 0)
    aLoop.roundArea = -aVdu;
  else if (aLoop.turnV != 0 && aLoop.turnU == 0)
    aLoop.roundArea = aUdv;
  return aLoop;
}

std::vector<ShapeAnalysis_ShapeValidity::Loop> ShapeAnalysis_ShapeValidity::MeasureLoops(const TopoDS_Face& theFace)
{
  const TopoDS_Face aFace = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
  std::vector<Loop> aLoops;
  for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
    if (aW.Value().ShapeType() == TopAbs_WIRE)
      aLoops.push_back(MeasureLoop(aFace, TopoDS::Wire(aW.Value()), -1.0));
  return aLoops;
}

Standard_Real ShapeAnalysis_ShapeValidity::Deviation(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                     const int theNbSamples)
{
  Standard_Real              aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(theEdge, aF, aL);
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  if (aC.IsNull() || aPC.IsNull() || theNbSamples < 2)
    return -1.0;
  const GeomAdaptor_Surface aS(BRep_Tool::Surface(theFace));
  double                    aMax = 0.0;
  for (int i = 0; i < theNbSamples; ++i)
  {
    const double   s   = double(i) / (theNbSamples - 1);
    const gp_Pnt2d aUV = aPC->Value(aPF + (aPL - aPF) * s);
    aMax               = std::max(aMax, aC->Value(aF + (aL - aF) * s).Distance(aS.Value(aUV.X(), aUV.Y())));
  }
  return aMax;
}

Standard_Real ShapeAnalysis_ShapeValidity::CurveToSurfaceDistance(const TopoDS_Edge&     theEdge,
                                                                  const TopoDS_Face&     theFace,
                                                                  const Standard_Boolean theToProject)
{
  Standard_Real            aF = 0.0, aL = 0.0, aPF = 0.0, aPL = 0.0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  if (aC.IsNull())
    return -1.0;
  const Handle(Geom2d_Curve)     aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aPF, aPL);
  const SurfaceFrame             aFrame(BRep_Tool::Surface(theFace));
  std::unique_ptr<FaceProjector> aProj; // made for the first point off the surface
  double                         aMax = -1.0;
  for (int j = 0; j < THE_DISTANCE_SAMPLES; ++j)
  {
    const double s  = double(distanceSample(j)) / (NbSamples() - 1);
    const gp_Pnt aP = aC->Value(aF + (aL - aF) * s);
    double       aD = -1.0;
    bool         isFoot = false;
    if (!aPC.IsNull())
    {
      const gp_Pnt2d aUV = aPC->Value(aPF + (aPL - aPF) * s);
      aD                 = refined(aFrame, aP, aUV.X(), aUV.Y(), isFoot);
    }
    if (aD < 0.0 || (theToProject && aD > THE_ON_SURFACE && !isFoot))
    {
      if (!aProj)
        aProj.reset(new FaceProjector(theFace, aFrame));
      const double aProjected = aProj->Distance(aP);
      if (aProjected >= 0.0)
        aD = aD < 0.0 ? aProjected : std::min(aD, aProjected);
    }
    aMax = std::max(aMax, aD);
  }
  return aMax;
}

namespace
{
// What the measures of theEdge on theFaces read now.
Validity::EdgeRecord recordOf(const TopoDS_Edge& theEdge, std::vector<TopoDS_Face>&& theFaces)
{
  Validity::EdgeRecord aRecord;
  aRecord.Edge             = theEdge;
  const BRep_TEdge*    anE = BRep_Tool::TShapeOf<BRep_TEdge>(theEdge, TopAbs_EDGE, "ShapeAnalysis_ShapeValidity");
  aRecord.Tolerance        = anE->Tolerance();
  aRecord.Curve            = anE->Curve();
  aRecord.CurveLocation    = anE->CurveLocation();
  aRecord.First            = anE->First();
  aRecord.Last             = anE->Last();
  aRecord.PCurves          = anE->CurvesOnSurface();
  aRecord.Faces            = std::move(theFaces);
  aRecord.Surfaces.reserve(aRecord.Faces.size());
  for (const TopoDS_Face& aFace : aRecord.Faces)
  {
    TopLoc_Location aLoc;
    aRecord.Surfaces.push_back(BRep_Tool::Surface(aFace, aLoc));
  }
  return aRecord;
}

bool isSame(const Validity::EdgeRecord& theA, const Validity::EdgeRecord& theB)
{
  if (!theA.Edge.IsSame(theB.Edge) || theA.Tolerance != theB.Tolerance || theA.Curve != theB.Curve
      || !theA.CurveLocation.IsEqual(theB.CurveLocation) || theA.First != theB.First || theA.Last != theB.Last
      || theA.PCurves.size() != theB.PCurves.size() || theA.Faces.size() != theB.Faces.size())
    return false;
  for (std::size_t i = 0; i < theA.PCurves.size(); ++i)
  {
    const BRep_TEdge::CurveOnSurface &a = theA.PCurves[i], &b = theB.PCurves[i];
    if (a.Surface != b.Surface || !a.Location.IsEqual(b.Location) || a.PCurve != b.PCurve || a.PCurve2 != b.PCurve2
        || a.First != b.First || a.Last != b.Last)
      return false;
  }
  for (std::size_t i = 0; i < theA.Faces.size(); ++i)
    if (!theA.Faces[i].IsSame(theB.Faces[i]) || theA.Surfaces[i] != theB.Surfaces[i])
      return false;
  return true;
}

// The shells that bound the solids of theShape (the shells each solid
// holds forward or reversed), whatever their closed flag says.  A shell a
// solid holds internal or external bounds no volume of it.
TopTools_MapOfShape shellsOfSolids(const TopoDS_Shape& theShape)
{
  TopTools_MapOfShape aShells;
  for (TopExp_Explorer aSolids(theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next())
    for (TopoDS_Iterator aParts(aSolids.Current()); aParts.More(); aParts.Next())
    {
      const TopoDS_Shape& aPart = aParts.Value();
      if (aPart.ShapeType() == TopAbs_SHELL
          && (aPart.Orientation() == TopAbs_FORWARD || aPart.Orientation() == TopAbs_REVERSED))
        aShells.Add(aPart);
    }
  return aShells;
}
} // namespace

void ShapeAnalysis_ShapeValidity::Perform(const TopoDS_Shape& theShape, std::ostream* theLog)
{
  perform(theShape, theLog, false);
}

void ShapeAnalysis_ShapeValidity::Recheck(const TopoDS_Shape& theShape, std::ostream* theLog)
{
  perform(theShape, theLog, myRecordedTerm == myAbsoluteTerm);
}

void ShapeAnalysis_ShapeValidity::perform(const TopoDS_Shape& theShape, std::ostream* theLog, const bool toReuse)
{
  // The records of this pass, the last one's kept for reuse meanwhile.
  std::unordered_map<const TopoDS_TShape*, EdgeRecord> aRecords;
  struct KeepOnExit
  {
    Validity&                                             my;
    std::unordered_map<const TopoDS_TShape*, EdgeRecord>& records;
    ~KeepOnExit()
    {
      my.myRecords.swap(records);
      my.myRecordedTerm = my.myAbsoluteTerm;
    }
  } aKeep{*this, aRecords};
  myFigures = Figures();
  myDefects.clear();
  Figures& aFig = myFigures;
  if (theShape.IsNull())
    return;
  TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aVertices);
  const auto addDefect = [this](const Criterion theWhat, const TopoDS_Shape& theShape, const TopoDS_Face& theFace,
                                const int theIndex, const double theFigure, const double theTol,
                                const double theDistance) {
    myDefects.push_back(Defect{theWhat, theShape, theFace, theIndex, theFigure, theTol, theDistance});
  };
  bool       hasMin  = false;
  const auto floorOf = [&](const TopoDS_Shape& theSub, const TopoDS_Face& theFace, const double theTol) {
    if (theTol < THE_FLOOR)
    {
      ++aFig.belowFloor;
      addDefect(ToleranceFloor, theSub, theFace, 0, 0.0, theTol, -1.0);
    }
    aFig.minTolerance = hasMin ? std::min(aFig.minTolerance, theTol) : theTol;
    hasMin            = true;
  };

  // The faces of each edge (each face once), the frames of the faces'
  // surfaces and the largest tolerance of each edge's faces.
  std::vector<std::vector<int>>              anEdgeFaces(at(anEdges.Extent()) + 1);
  std::vector<std::unique_ptr<SurfaceFrame>> aFrames(at(aFaces.Extent()) + 1);
  std::vector<double>                        aFaceTol(at(anEdges.Extent()) + 1, 0.0);
  std::vector<char>                          isUnmeasured(at(aFaces.Extent()) + 1, 0);
  const auto                                 unmeasured = [&](const int theF, const Standard_Failure& theFailure) {
    if (isUnmeasured[at(theF)])
      return;
    isUnmeasured[at(theF)] = 1;
    ++aFig.unmeasuredFaces;
    addDefect(Unmeasured, aFaces.FindKey(theF), TopoDS::Face(aFaces.FindKey(theF)), 0, 0.0, 0.0, -1.0);
    if (theLog != nullptr)
      *theLog << "  face " << theF << " raised " << theFailure.DynamicType()->Name() << " \""
              << (theFailure.GetMessageString() ? theFailure.GetMessageString() : "") << "\" while being measured\n";
  };

  // ---- Per face: loops, joints, parameter gaps, seams, natural bounds.
  for (int iF = 1; iF <= aFaces.Extent(); ++iF)
  {
    // Judged as taken forward: the chains of its wires run their way then.
    const TopoDS_Face aFace = TopoDS::Face(aFaces.FindKey(iF).Oriented(TopAbs_FORWARD));
    const double      aTolF = BRep_Tool::Tolerance(aFace);
    ++aFig.faces;
    floorOf(aFace, aFace, aTolF);
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      const int anIndex = anEdges.FindIndex(anE.Current());
      aFaceTol[at(anIndex)] = std::max(aFaceTol[at(anIndex)], aTolF);
      std::vector<int>& aList = anEdgeFaces[at(anIndex)];
      if (aList.empty() || aList.back() != iF)
        aList.push_back(iF);
    }
    try
    {
      aFrames[at(iF)].reset(new SurfaceFrame(BRep_Tool::Surface(aFace)));
      const SurfaceFrame&      aFrame   = *aFrames[at(iF)];
      int                      aWireNum = 0;
      std::vector<TopoDS_Edge> aChain;
      std::vector<std::size_t> anOrder;
      std::vector<char>        isUsedLater;
      for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
      {
        if (aW.Value().ShapeType() != TopAbs_WIRE)
          continue;
        ++aFig.wires;
        ++aWireNum;
        aChain.clear();
        for (TopoDS_Iterator anE(aW.Value()); anE.More(); anE.Next())
          if (anE.Value().ShapeType() == TopAbs_EDGE)
            aChain.push_back(TopoDS::Edge(anE.Value()));
        // The uses whose edge the wire uses again further on (a seam's
        // first use): the uses sorted by their edge, each compared with the
        // later uses of its edge only.
        anOrder.resize(aChain.size());
        std::iota(anOrder.begin(), anOrder.end(), std::size_t(0));
        std::sort(anOrder.begin(), anOrder.end(), [&](const std::size_t a, const std::size_t b) {
          const TopoDS_TShape* const aTA = aChain[a].TShape().get();
          const TopoDS_TShape* const aTB = aChain[b].TShape().get();
          return aTA != aTB ? std::less<const TopoDS_TShape*>()(aTA, aTB) : a < b;
        });
        isUsedLater.assign(aChain.size(), 0);
        for (std::size_t k = 0; k < anOrder.size(); ++k)
          for (std::size_t m = k + 1;
               m < anOrder.size() && aChain[anOrder[m]].TShape().get() == aChain[anOrder[k]].TShape().get(); ++m)
            if (aChain[anOrder[m]].IsSame(aChain[anOrder[k]]))
            {
              isUsedLater[anOrder[k]] = 1;
              break;
            }
        // What a joint may leave open in the parameter space: the
        // resolution of the absolute term, or a ten-thousandth of the
        // diagonal of the box of the wire's vertices there, whichever is
        // larger.  The vertex's tolerance does not enter: one widened to
        // cover a gap, or the point a pole or a collapsed side maps the gap
        // onto, would hide a loop that does not close in the parameter space.
        double anOpenUV = -1.0;
        const auto openUV = [&]() {
          if (anOpenUV >= 0.0)
            return anOpenUV;
          Bnd_Box2d aBox;
          for (const TopoDS_Edge& anEdge : aChain)
          {
            Standard_Real              aF = 0.0, aL = 0.0;
            const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF, aL);
            if (!aPC.IsNull())
            {
              aBox.Add(aPC->Value(aF));
              aBox.Add(aPC->Value(aL));
            }
          }
          double aDiag = 0.0;
          if (!aBox.IsVoid())
          {
            Standard_Real aU0, aV0, aU1, aV1;
            aBox.Get(aU0, aV0, aU1, aV1);
            aDiag = std::hypot(aU1 - aU0, aV1 - aV0);
          }
          anOpenUV = 1.0e-4 * aDiag;
          return anOpenUV;
        };
        // The resolution, asked only of a chord past the diagonal's part
        // (the surface's speeds are sampled for it).
        double anOpenRes = -1.0;
        const auto openRes = [&]() {
          if (anOpenRes < 0.0)
          {
            const double aRes = std::max(aFrame.A.UResolution(myAbsoluteTerm), aFrame.A.VResolution(myAbsoluteTerm));
            anOpenRes         = std::isfinite(aRes) ? aRes : 0.0;
          }
          return anOpenRes;
        };
        // The joints stepping by whole periods: the loop goes round the
        // surface when there is one, of one period; else each is open.
        struct PeriodJoint
        {
          gp_Vec2d      periods, step;
          TopoDS_Vertex vertex;
          double        gap = 0.0, tol = 0.0;
          std::size_t   defect = 0; // 1 + the index of the joint's defect, 0 without
        };
        std::vector<PeriodJoint> aPeriodJoints;
        for (std::size_t i = 0; i < aChain.size(); ++i)
        {
          const TopoDS_Edge&  aPrev  = aChain[(i + aChain.size() - 1) % aChain.size()];
          const TopoDS_Vertex anEnd  = TopExp::LastVertex(aPrev, true);
          const TopoDS_Vertex aStart = TopExp::FirstVertex(aChain[i], true);
          ++aFig.joints;
          if (!anEnd.IsNull() && anEnd.IsSame(aStart))
            ++aFig.sharedJoints;
          else
            addDefect(Joints, aChain[i], aFace, aWireNum,
                      anEnd.IsNull() || aStart.IsNull()
                        ? Precision::Infinite()
                        : BRep_Tool::Pnt(anEnd).Distance(BRep_Tool::Pnt(aStart)),
                      0.0, -1.0);
          if (!anEnd.IsNull() && !aStart.IsNull())
          {
            double       aGapUV = 0.0;
            gp_Vec2d     aPeriods, aStep;
            const double aGap =
              parameterGap(aPrev, aChain[i], aFace, aFrame, BRep_Tool::Pnt(anEnd), aGapUV, aPeriods, aStep);
            const double aTol = std::max(BRep_Tool::Tolerance(anEnd), BRep_Tool::Tolerance(aStart));
            const TopoDS_Vertex& aWorse = BRep_Tool::Tolerance(anEnd) >= BRep_Tool::Tolerance(aStart) ? anEnd : aStart;
            const bool isByPeriods = aGap >= 0.0 && aPeriods.SquareMagnitude() > 0.0;
            if (isByPeriods)
              aPeriodJoints.push_back({aPeriods, aStep, aWorse, aGap, aTol, 0});
            if (aGap >= 0.0)
            {
              ++aFig.jointsInParameterSpace;
              // The rounding of the distances aside.
              // Curves that meet but for the rounding of their ends are not
              // worth the bound.
              const bool isOpenUV = aGapUV > 1.0e-9 && aGapUV > openUV() && aGapUV > openRes();
              if (aGap > aTol * (1.0 + 1.0e-9) + 1.0e-15 || isOpenUV)
              {
                ++aFig.parameterGaps;
                if (isOpenUV)
                {
                  ++aFig.openJointsUV;
                  aFig.worstGapUV = std::max(aFig.worstGapUV, aGapUV);
                }
                addDefect(ParameterGaps, aWorse, aFace, aWireNum, aGap, aTol, isOpenUV ? aGapUV : -1.0);
                if (isByPeriods)
                  aPeriodJoints.back().defect = myDefects.size();
                if (aGap > aFig.worstGap)
                {
                  aFig.worstGap          = aGap;
                  aFig.worstGapTolerance = aTol;
                }
                if (theLog != nullptr)
                  *theLog << "  face " << iF << " on " << aFrame.S->DynamicType()->Name() << ": parameter gap "
                          << aGap << " (" << aGapUV << " in the parameter space) for the tolerance " << aTol << " at joint " << i << " of a wire of "
                          << aChain.size() << " edges\n";
              }
            }
          }
          if (isUsedLater[i])
          {
            ++aFig.seamUses;
            if (!BRepTools::IsReallyClosed(aChain[i], aFace))
            {
              ++aFig.seamsOnePCurve;
              addDefect(Seams, aChain[i], aFace, aWireNum, 0.0, BRep_Tool::Tolerance(aChain[i]), -1.0);
            }
            else if (aChain.size() > 2
                     && carriesOtherCurve(aPrev, aChain[i], aChain[(i + 1) % aChain.size()], aFace, aFrame))
            {
              ++aFig.seamsSwapped;
              addDefect(Seams, aChain[i], aFace, aWireNum, 1.0, BRep_Tool::Tolerance(aChain[i]), -1.0);
            }
          }
        }
        // One joint stepping by one period: the wire goes round the surface.
        const auto isOnePeriod = [&](const gp_Vec2d& theP) {
          const double aKU = aFrame.PeriodU > 0.0 ? std::abs(std::round(theP.X() / aFrame.PeriodU)) : 0.0;
          const double aKV = aFrame.PeriodV > 0.0 ? std::abs(std::round(theP.Y() / aFrame.PeriodV)) : 0.0;
          return aKU + aKV == 1.0;
        };
        if (aPeriodJoints.size() == 1 && isOnePeriod(aPeriodJoints.front().periods))
          aPeriodJoints.clear();
        gp_Vec2d aSum(0.0, 0.0);
        for (const PeriodJoint& aJoint : aPeriodJoints)
        {
          aSum += aJoint.periods;
          const double aLength = aJoint.step.Magnitude();
          aFig.worstGapUV      = std::max(aFig.worstGapUV, aLength);
          ++aFig.periodJoints;
          if (aJoint.defect > 0)
          {
            // Open there already: by its whole step.
            myDefects[aJoint.defect - 1].Distance = aLength;
            continue;
          }
          ++aFig.parameterGaps;
          ++aFig.openJointsUV;
          addDefect(ParameterGaps, aJoint.vertex, aFace, aWireNum, aJoint.gap, aJoint.tol, aLength);
          if (theLog != nullptr)
            *theLog << "  face " << iF << " on " << aFrame.S->DynamicType()->Name() << ": a joint of wire " << aWireNum
                    << " steps by whole periods (" << aJoint.step.X() << ", " << aJoint.step.Y() << ")\n";
        }
        if (!aPeriodJoints.empty() && aSum.Magnitude() <= 1.0e-9 * (aFrame.PeriodU + aFrame.PeriodV))
          ++aFig.loopsPeriodAway;
      }

      const std::vector<Loop> aLoops = MeasureLoops(aFace);
      // A loop whose area is beyond the doubles, or that goes round the
      // surface more periods than can be counted (round, its turns taken
      // as none), leaves the face unmeasured: no verdict on it would be
      // true.
      for (const Loop& aLoop : aLoops)
        if (!std::isfinite(aLoop.area) || !std::isfinite(aLoop.roundArea)
            || (!aLoop.simple && aLoop.turnU == 0 && aLoop.turnV == 0))
          throw Standard_NumericError("a loop beyond the doubles, or round the surface beyond counting");
      bool                    isOpen = false, isComplete = true;
      std::size_t             anOuter = 0, aTangled = 0, aFirstRound = 0;
      int                     aTurnU = 0, aTurnV = 0; // of the loops that go round
      for (std::size_t i = 0; i < aLoops.size(); ++i)
      {
        if (!aLoops[i].simple && aTangled == 0)
          aTangled = i + 1;
        const bool isRound = !aLoops[i].closed && (aLoops[i].turnU != 0 || aLoops[i].turnV != 0);
        if (isRound && aFirstRound == 0)
          aFirstRound = i + 1;
        if (isRound)
        {
          aTurnU += aLoops[i].turnU;
          aTurnV += aLoops[i].turnV;
        }
        isOpen     = isOpen || (!aLoops[i].closed && !isRound);
        isComplete = isComplete && aLoops[i].complete;
        if (std::abs(aLoops[i].area) > std::abs(aLoops[anOuter].area))
          anOuter = i;
      }
      const int aNbWrong = aFig.facesNegative + aFig.holesOuterWay + aFig.holesOutside;
      std::optional<BRepGProp_Domain> aDomain;
      if (!isComplete)
        ++aFig.facesNoArea;
      else if (aTangled > 0)
      {
        // Round the surface more than once: some of its edges run the wrong way.
        ++aFig.facesNegative;
        addDefect(LoopOrientation, aFace, aFace, int(aTangled), aLoops[aTangled - 1].area, 0.0, -1.0);
      }
      else if (isOpen)
        ++aFig.facesOpenLoops;
      else if (!aLoops.empty())
        aDomain.emplace(aFace, aFrame.S, domainLoops(aLoops));
      if (aDomain.has_value() && aFirstRound > 0)
      {
        // Loops round the surface: a band or a cap (the face lies on the
        // left of the loops), the sides of the surface that close it
        // adding their line integrals.
        if (aDomain->What() == BRepGProp_Domain::Unbounded)
        {
          ++aFig.facesUnbounded;
          addDefect(Bounds, aFace, aFace, aTurnU != 0 ? aTurnU : aTurnV, aDomain->SideSize(), 0.0, -1.0);
        }
        else
        {
          double anArea = 0.0;
          for (const Loop& aLoop : aLoops)
            anArea += aLoop.closed ? aLoop.area : aLoop.roundArea;
          const unsigned aSides = aDomain->Sides();
          anArea += ((aSides & 8u) != 0 ? aFrame.PeriodU * aFrame.V1 : 0.0)
                  - ((aSides & 4u) != 0 ? aFrame.PeriodU * aFrame.V0 : 0.0)
                  - ((aSides & 1u) != 0 ? aFrame.PeriodV * aFrame.U0 : 0.0)
                  + ((aSides & 2u) != 0 ? aFrame.PeriodV * aFrame.U1 : 0.0);
          if (!(anArea > 0.0))
          {
            ++aFig.facesNegative;
            addDefect(LoopOrientation, aFace, aFace, int(aFirstRound), anArea, 0.0, -1.0);
          }
          // The other loops are holes.
          for (std::size_t i = 0; i < aLoops.size(); ++i)
            if (aLoops[i].closed && aLoops[i].area > 0.0)
            {
              ++aFig.holesOuterWay;
              addDefect(LoopOrientation, aFace, aFace, int(i) + 1, aLoops[i].area, 0.0, -1.0);
            }
        }
      }
      else if (aDomain.has_value() && aDomain->What() == BRepGProp_Domain::LessHoles)
      {
        // On a surface without a boundary of its own (a torus, a sphere),
        // loops that all run clockwise, none within another, bound the
        // surface less those holes: there is no outer loop.
      }
      else if (aDomain.has_value())
      {
        const double anOuterArea = aLoops[anOuter].area;
        if (!(anOuterArea > 0.0))
        {
          ++aFig.facesNegative;
          addDefect(LoopOrientation, aFace, aFace, int(anOuter) + 1, anOuterArea, 0.0, -1.0);
        }
        const BandedPolygon anOuterPolygon(aLoops[anOuter].polygon);
        for (std::size_t i = 0; i < aLoops.size(); ++i)
        {
          if (i == anOuter)
            continue;
          const bool isOuterWay = aLoops[i].area * anOuterArea > 0.0;
          const bool isOutside  = !encloses(anOuterPolygon, aLoops[anOuter], aLoops[i]);
          aFig.holesOuterWay += isOuterWay ? 1 : 0;
          aFig.holesOutside += isOutside ? 1 : 0;
          if (isOuterWay || isOutside)
            addDefect(LoopOrientation, aFace, aFace, int(i) + 1, aLoops[i].area, 0.0, -1.0);
        }
      }
      if (theLog != nullptr
          && (!isComplete || isOpen || aNbWrong != aFig.facesNegative + aFig.holesOuterWay + aFig.holesOutside))
      {
        *theLog << "  face " << iF << " on " << aFrame.S->DynamicType()->Name()
                << (isComplete ? (isOpen ? ", open in parameter space" : "") : ", without area") << ", loop areas";
        for (const Loop& aLoop : aLoops)
          *theLog << " " << aLoop.area << (aLoop.closed ? "" : " (open)") << (aLoop.simple ? "" : " (round more than once)");
        *theLog << "\n";
      }

      // Natural bounds: one wire whose polygon's box is the surface's.
      if (BRep_Tool::NaturalRestriction(aFace) && !aLoops.empty())
      {
        double aOff = 0.0;
        if (aLoops.size() == 1 && isComplete && !aLoops[0].polygon.empty())
        {
          double aU0 = aLoops[0].polygon[0].X(), aU1 = aU0, aV0 = aLoops[0].polygon[0].Y(), aV1 = aV0;
          for (const gp_Pnt2d& aP : aLoops[0].polygon)
          {
            aU0 = std::min(aU0, aP.X());
            aU1 = std::max(aU1, aP.X());
            aV0 = std::min(aV0, aP.Y());
            aV1 = std::max(aV1, aP.Y());
          }
          const auto anOffset = [](const double a0, const double a1, const double s0, const double s1,
                                   const bool isPeriodic) {
            if (Precision::IsInfinite(s0) || Precision::IsInfinite(s1))
              return Precision::Infinite();
            if (isPeriodic)
              return std::abs((a1 - a0) - (s1 - s0));
            return std::max(std::abs(a0 - s0), std::abs(a1 - s1));
          };
          aOff = std::max(anOffset(aU0, aU1, aFrame.U0, aFrame.U1, aFrame.IsUP),
                          anOffset(aV0, aV1, aFrame.V0, aFrame.V1, aFrame.IsVP));
          const double anExtent = std::max(aU1 - aU0, aV1 - aV0);
          if (aOff <= 1.0e-6 * std::max(anExtent, 1.0))
            aOff = 0.0;
        }
        else
          aOff = Precision::Infinite();
        if (aOff > 0.0)
        {
          ++aFig.naturalNotBounds;
          addDefect(NaturalBounds, aFace, aFace, int(aLoops.size()), aOff, 0.0, -1.0);
        }
      }
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure& theFailure)
    {
      unmeasured(iF, theFailure);
    }
  }

  // ---- Per edge: 3D curves, same parameter and true distance on each of
  // its faces (the 3D curve sampled once for all of them), the order of
  // tolerances.
  std::vector<double>                         anEdgeTol(at(aVertices.Extent()) + 1, 0.0); // largest of its edges
  std::vector<std::unique_ptr<FaceProjector>> aProjectors(at(aFaces.Extent()) + 1);
  std::array<gp_Pnt, NbSamples()>             aPoints;
  std::vector<FaceDistances>                  aDistances;
  OrderedPoints<Geom2dAdaptor_Curve> aPCurve; // a use's samples, in order
  OrderedPoints<GeomAdaptor_Curve>   aCurve;  // the edge's
  int anOverByDecade[10] = {}; // over-tolerant edges by the decade of their tolerance, 1e-8 to 1e1
  // Halfway between the samples of an edge whose tolerance its samples'
  // distances do not explain: the deviation of theC from each face's
  // surface along its parameter curve, a use beyond theTol there being
  // counted and reported as at a sample (once a face), and the largest
  // distance to the surfaces, the point the parameter curve gives refined
  // and, where that reaches theThreshold, projected (the search for the
  // distance stops at the first point found at the threshold).
  const auto betweenSamples = [&](const TopoDS_Edge& theEdge, const Handle(Geom_Curve)& theC, const double theFirst,
                                  const double theLast, const double theTol, const double theThreshold,
                                  const std::vector<FaceDistances>& theFaces, const std::size_t theFirstDefect) {
    double aMax = -1.0;
    for (const FaceDistances& aFD : theFaces)
    {
      const int iF = aFD.face;
      try
      {
        const TopoDS_Face          aFace = TopoDS::Face(aFaces.FindKey(iF).Oriented(TopAbs_FORWARD));
        const SurfaceFrame&        aFrame = *aFrames[at(iF)];
        const TopoDS_Edge          aUse   = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
        Standard_Real              aPF = 0.0, aPL = 0.0;
        const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aUse, aFace, aPF, aPL);
        if (aPC.IsNull())
          continue;
        aPCurve.Load(aPC, aPF, aPL);
        double aDev = 0.0;
        for (int i = 0; i + 1 < NbSamples(); ++i)
        {
          const double s = (i + 0.5) / (NbSamples() - 1);
          const gp_Pnt aP = theC->Value(theFirst + (theLast - theFirst) * s);
          gp_Pnt2d     aUV;
          aPCurve.D0(aPF + (aPL - aPF) * s, aUV);
          const double   aHere = aP.Distance(aFrame.A.Value(aUV.X(), aUV.Y()));
          aDev                 = std::max(aDev, aHere);
          if (aMax >= theThreshold || aHere <= aMax)
            continue;
          double d = refined(aFrame, aP, aUV.X(), aUV.Y());
          if (d >= theThreshold)
          {
            if (!aProjectors[at(iF)])
              aProjectors[at(iF)].reset(new FaceProjector(aFace, aFrame));
            ++aFig.projections;
            const double aProjected = aProjectors[at(iF)]->Distance(aP);
            if (aProjected >= 0.0)
              d = std::min(d, aProjected);
          }
          aMax = std::max(aMax, d);
        }
        bool isReported = false;
        for (std::size_t k = theFirstDefect; k < myDefects.size(); ++k)
          isReported = isReported || (myDefects[k].What == SameParameter && myDefects[k].Face.IsSame(aFace));
        if (aDev > theTol && !isReported)
        {
          ++aFig.usesBeyond;
          aFig.maxDeviation = std::max(aFig.maxDeviation, aDev);
          addDefect(SameParameter, aUse, aFace, 0, aDev, theTol, -1.0);
        }
      }
      catch (const Standard_OutOfMemory&)
      {
        throw; // out of memory: the caller's failure, never a fallback
      }
      catch (const Standard_Failure& theFailure)
      {
        unmeasured(iF, theFailure);
      }
    }
    return aMax;
  };
  // The edge measured last: recorded once its measures are known to have
  // found no defect of its geometry.
  struct Measured
  {
    bool        isOn = false;
    EdgeRecord  record;
    std::size_t firstDefect = 0;
    int         unmeasured  = 0;
  } aLast;
  const auto recordLast = [&]() {
    if (!aLast.isOn)
      return;
    aLast.isOn   = false;
    bool isClean = aFig.unmeasuredFaces == aLast.unmeasured;
    for (std::size_t k = aLast.firstDefect; k < myDefects.size() && isClean; ++k)
      isClean = myDefects[k].What != SameParameter && myDefects[k].What != TrueDistance
             && myDefects[k].What != ParameterCurves;
    if (isClean)
      aRecords.emplace(aLast.record.Edge.TShape().get(), std::move(aLast.record));
  };
  for (int iE = 1; iE <= anEdges.Extent(); ++iE)
  {
    recordLast();
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.FindKey(iE));
    const double       aTol   = BRep_Tool::Tolerance(anEdge);
    const std::vector<int>& aList = anEdgeFaces[at(iE)];
    const TopoDS_Face  aFirstFace = aList.empty() ? TopoDS_Face() : TopoDS::Face(aFaces.FindKey(aList.front()));
    floorOf(anEdge, aFirstFace, aTol);
    if (aTol < aFaceTol[at(iE)])
    {
      ++aFig.edgesBelowFace;
      addDefect(ToleranceOrder, anEdge, aFirstFace, 0, aFaceTol[at(iE)], aTol, -1.0);
    }
    for (TopExp_Explorer aV(anEdge, TopAbs_VERTEX); aV.More(); aV.Next())
    {
      double& aKept = anEdgeTol[at(aVertices.FindIndex(aV.Current()))];
      aKept         = std::max(aKept, aTol);
    }
    if (BRep_Tool::Degenerated(anEdge))
    {
      ++aFig.degenerated;
      continue;
    }
    ++aFig.edges;
    aFig.maxTolerance = std::max(aFig.maxTolerance, aTol);
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF, aL);
    if (!aC.IsNull())
      ++aFig.edgesWithCurve3d;
    else
      addDefect(Curves3d, anEdge, aFirstFace, 0, 0.0, aTol, -1.0);
    if (!aC.IsNull())
    {
      std::vector<TopoDS_Face> anOwn;
      anOwn.reserve(aList.size());
      for (const int iF : aList)
        anOwn.push_back(TopoDS::Face(aFaces.FindKey(iF)));
      EdgeRecord aRecord = recordOf(anEdge, std::move(anOwn));
      const auto anOld   = toReuse ? myRecords.find(anEdge.TShape().get()) : myRecords.end();
      if (anOld != myRecords.end() && isSame(aRecord, anOld->second))
      {
        // Nothing it reads has changed since it was found clean.
        aRecords.emplace(anEdge.TShape().get(), std::move(aRecord));
        continue;
      }
      aLast.isOn        = true;
      aLast.record      = std::move(aRecord);
      aLast.firstDefect = myDefects.size();
      aLast.unmeasured  = aFig.unmeasuredFaces;
    }
    bool              hasPoints    = false;
    const std::size_t aFirstDefect = myDefects.size();
    // The true distance below which the tolerance is too large.
    const double aThreshold = 0.5 * (aTol - myAbsoluteTerm);
    aDistances.clear();
    for (const int iF : aList)
    {
      if (isUnmeasured[at(iF)] || !aFrames[at(iF)])
        continue;
      const TopoDS_Face   aFace  = TopoDS::Face(aFaces.FindKey(iF).Oriented(TopAbs_FORWARD));
      const SurfaceFrame& aFrame = *aFrames[at(iF)];
      try
      {
        if (!aC.IsNull() && !hasPoints)
        {
          aCurve.Load(aC, aF, aL);
          for (int i = 0; i < NbSamples(); ++i)
            aCurve.D0(aF + (aL - aF) * (double(i) / (NbSamples() - 1)), aPoints[at(i)]);
          hasPoints = true;
        }
        FaceDistances* aFD = nullptr;
        if (!aC.IsNull())
        {
          aDistances.emplace_back();
          aFD = &aDistances.back();
          aFD->Reset(iF);
        }
        // Both uses of a seam.
        const TopoDS_Edge aUses[2] = {TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)),
                                      TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED))};
        const int         aNbUses  = BRepTools::IsReallyClosed(anEdge, aFace) ? 2 : 1;
        double            aFaceDev = -1.0;
        for (int k = 0; k < aNbUses; ++k)
        {
          Standard_Real              aPF = 0.0, aPL = 0.0;
          const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aUses[k], aFace, aPF, aPL);
          if (aPC.IsNull())
          {
            ++aFig.usesWithoutPCurve;
            // Rare, and the figure that tells how far the face is: the 3D
            // curve's distance to the surface, by projection.
            addDefect(ParameterCurves, aUses[k], aFace, 0, 0.0, aTol,
                      aC.IsNull() ? -1.0 : CurveToSurfaceDistance(aUses[k], aFace));
            continue;
          }
          if (aC.IsNull())
            continue;
          aPCurve.Load(aPC, aPF, aPL);
          double aDev = 0.0;
          for (int i = 0, j = 0; i < NbSamples(); ++i)
          {
            gp_Pnt2d aUV;
            aPCurve.D0(aPF + (aPL - aPF) * (double(i) / (NbSamples() - 1)), aUV);
            const double   aHere = aPoints[at(i)].Distance(aFrame.A.Value(aUV.X(), aUV.Y()));
            aDev                 = std::max(aDev, aHere);
            if (k == 0 && j < THE_DISTANCE_SAMPLES && i == distanceSample(j))
            {
              // Off the figures' samples, a point whose distance cannot
              // reach the threshold is left out.
              const bool isFigure = i % THE_FIGURE_STEP == 0 || i == NbSamples() - 1;
              const bool isOpen   = aThreshold > 0.0 && aHere >= aThreshold;
              aFD->Add(j, aHere, aUV,
                      aHere <= THE_ON_SURFACE ? Sample::Exact
                                              : (isOpen || isFigure ? Sample::Pending : Sample::LeftOut));
              ++j;
            }
          }
          ++aFig.uses;
          aFig.maxDeviation = std::max(aFig.maxDeviation, aDev);
          if (aDev > aTol)
          {
            ++aFig.usesBeyond;
            aFaceDev = std::max(aFaceDev, aDev);
          }
        }
        if (aFaceDev >= 0.0)
          addDefect(SameParameter, aUses[0], aFace, 0, aFaceDev, aTol, -1.0);
      }
      catch (const Standard_OutOfMemory&)
      {
        throw; // out of memory: the caller's failure, never a fallback
      }
      catch (const Standard_Failure& theFailure)
      {
        // Its distances are not judged.
        if (!aDistances.empty() && aDistances.back().face == iF)
          aDistances.pop_back();
        unmeasured(iF, theFailure);
      }
    }
    if (aC.IsNull() || aDistances.empty())
      continue;

    // The true distance: over-tolerant when it lies below aThreshold at
    // every sample.  A refined distance below the threshold settles that
    // sample (the true one is no larger); an orthogonal foot reached from
    // the point the parameter curve gives settles one above it; the others,
    // and those without a parameter curve, are projected on the face until
    // one reaches the threshold.
    // Below the largest true distance of the edges so far, a sample cannot
    // raise the figure: it is refined only when it can change the verdict.
    const double aFloor  = aFig.maxTrueDistance;
    double       aMax    = -1.0;
    bool         isKnown = false, mayReach = false;
    for (FaceDistances& aFD : aDistances)
    {
      try
      {
        aMax     = std::max(aMax, aFD.Largest(*aFrames[at(aFD.face)], aPoints, aFloor));
        isKnown  = isKnown || aFD.IsKnown();
        mayReach = mayReach || (aThreshold > 0.0 && aFD.MayReach(aThreshold));
      }
      catch (const Standard_OutOfMemory&)
      {
        throw; // out of memory: the caller's failure, never a fallback
      }
      catch (const Standard_Failure& theFailure)
      {
        unmeasured(aFD.face, theFailure);
      }
    }
    const bool toProject = aThreshold > 0.0 ? aMax >= aThreshold || mayReach || !isKnown : !isKnown;
    bool       isReached = false, isLowered = false;
    for (FaceDistances& aFD : aDistances)
    {
      if (!toProject || isReached)
        break;
      const int iF = aFD.face;
      try
      {
        const auto project = [&](Sample& theS) {
          if (!aProjectors[at(iF)])
            aProjectors[at(iF)].reset(new FaceProjector(TopoDS::Face(aFaces.FindKey(iF)), *aFrames[at(iF)]));
          ++aFig.projections;
          ++aFig.gridProjections;
          const double aProjected = aProjectors[at(iF)]->Distance(aPoints[at(distanceSample(theS.index))]);
          if (aProjected >= 0.0)
          {
            isLowered = isLowered || (theS.d >= 0.0 && aProjected < theS.d);
            theS.d    = theS.d < 0.0 ? aProjected : std::min(theS.d, aProjected);
          }
          else if (theS.d < 0.0)
            ++aFig.projectionsFailed;
          theS.what = Sample::Projected;
        };
        const SurfaceFrame& aFrame = *aFrames[at(iF)];
        aFD.Sort();
        for (int n = 0; n < THE_DISTANCE_SAMPLES && !isReached; ++n)
        {
          Sample& aS = aFD.samples[at(aFD.order[at(n)])];
          if (aS.what == Sample::LeftOut || (aS.what != Sample::Missing && aS.here < aThreshold))
            continue;
          if (aS.what == Sample::Pending)
            aFD.Refine(aS, aFrame, aPoints);
          if (aS.d >= 0.0 && aS.d < aThreshold)
            continue;
          if (aS.what == Sample::Refined && aS.isFoot)
            ++aFig.projections;
          else
            project(aS);
          isReached = aThreshold > 0.0 && aS.d >= aThreshold;
        }
      }
      catch (const Standard_OutOfMemory&)
      {
        throw; // out of memory: the caller's failure, never a fallback
      }
      catch (const Standard_Failure& theFailure)
      {
        unmeasured(iF, theFailure);
      }
    }
    // The largest distance: exact above the floor, and exact everywhere
    // where a figure of the edge is reported (an edge over-tolerant, the
    // faces of its same-parameter defects).
    const bool isExact = aThreshold > 0.0 && !isReached;
    bool       hasDefect = false;
    for (std::size_t i = aFirstDefect; i < myDefects.size(); ++i)
      hasDefect = hasDefect || myDefects[i].What == SameParameter;
    if (isLowered || toProject || isExact || hasDefect)
    {
      aMax = -1.0;
      for (FaceDistances& aFD : aDistances)
      {
        try
        {
          aMax = std::max(aMax, aFD.Largest(*aFrames[at(aFD.face)], aPoints, isExact || hasDefect ? -1.0 : aFloor));
        }
        catch (const Standard_OutOfMemory&)
        {
          throw; // out of memory: the caller's failure, never a fallback
        }
        catch (const Standard_Failure& theFailure)
        {
          unmeasured(aFD.face, theFailure);
        }
      }
    }
    // A sample known lies no nearer than 0.
    if (aMax < 0.0 && !isKnown)
      continue;
    aMax                 = std::max(aMax, 0.0);
    aFig.maxTrueDistance = std::max(aFig.maxTrueDistance, aMax);
    // The true distance of the same-parameter defects, on their faces.
    for (std::size_t i = aFirstDefect; i < myDefects.size(); ++i)
      if (myDefects[i].What == SameParameter)
      {
        const int iF = aFaces.FindIndex(myDefects[i].Face);
        for (const FaceDistances& aFD : aDistances)
          if (aFD.face == iF)
            myDefects[i].Distance = aFD.largest;
      }
    // Rounded distances aside.  Before the verdict, the curve between the
    // samples, where it may stray further from its surface than at any of
    // them (and where a tolerance measured on twice the samples was found).
    if (aTol > 2.0 * aMax + myAbsoluteTerm && aThreshold > 0.0)
    {
      aMax = std::max(aMax, betweenSamples(anEdge, aC, aF, aL, aTol, aThreshold, aDistances, aFirstDefect));
      aFig.maxTrueDistance = std::max(aFig.maxTrueDistance, aMax);
    }
    if (aTol > 2.0 * aMax + myAbsoluteTerm)
    {
      ++aFig.edgesOverTolerant;
      addDefect(TrueDistance, anEdge, aFirstFace, 0, 0.0, aTol, aMax);
      ++anOverByDecade[std::min(9, std::max(0, int(std::floor(std::log10(aTol))) + 8))];
      if (aTol > aFig.worstTolerance)
      {
        aFig.worstTolerance = aTol;
        aFig.worstDistance  = aMax;
      }
    }
  }
  recordLast();
  if (theLog != nullptr && aFig.edgesOverTolerant > 0)
  {
    *theLog << "  over-tolerant edges by tolerance:";
    for (int i = 0; i < 10; ++i)
      if (anOverByDecade[i] > 0)
        *theLog << " [1e" << i - 8 << ", 1e" << i - 7 << "): " << anOverByDecade[i];
    *theLog << "\n";
  }
  for (int iV = 1; iV <= aVertices.Extent(); ++iV)
  {
    const TopoDS_Shape& aVertex = aVertices.FindKey(iV);
    const double        aTol    = BRep_Tool::Tolerance(TopoDS::Vertex(aVertex));
    floorOf(aVertex, TopoDS_Face(), aTol);
    if (aTol < anEdgeTol[at(iV)])
    {
      ++aFig.verticesBelowEdge;
      addDefect(ToleranceOrder, aVertex, TopoDS_Face(), 0, anEdgeTol[at(iV)], aTol, -1.0);
    }
  }

  // ---- Per closed shell, and per shell of a solid: each edge used twice,
  // once each way.
  TopTools_IndexedMapOfShape aShells;
  TopExp::MapShapes(theShape, TopAbs_SHELL, aShells);
  const TopTools_MapOfShape aSolidShells = shellsOfSolids(theShape);
  std::vector<int>          aForward, aReversed;
  for (int iS = 1; iS <= aShells.Extent(); ++iS)
  {
    const TopoDS_Shape& aShell = aShells.FindKey(iS);
    if (!aShell.Closed() && !aSolidShells.Contains(aShell))
      continue;
    ++aFig.closedShells;
    TopTools_IndexedMapOfShape aShellEdges;
    aForward.clear();
    aReversed.clear();
    for (TopExp_Explorer anE(aShell, TopAbs_EDGE); anE.More(); anE.Next())
    {
      if (BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())))
        continue;
      const int anIndex = aShellEdges.Add(anE.Current());
      if (at(anIndex) > aForward.size())
      {
        aForward.push_back(0);
        aReversed.push_back(0);
      }
      const TopAbs_Orientation anOri = anE.Current().Orientation();
      if (anOri == TopAbs_FORWARD)
        ++aForward[at(anIndex - 1)];
      else if (anOri == TopAbs_REVERSED)
        ++aReversed[at(anIndex - 1)];
    }
    int aFree = 0, aNonManifold = 0, aSameWay = 0;
    for (std::size_t i = 0; i < aForward.size(); ++i)
    {
      const int aUses = aForward[i] + aReversed[i];
      if (aUses < 2)
        ++aFree;
      else if (aUses > 2)
        ++aNonManifold;
      else if (aForward[i] != 1)
        ++aSameWay;
    }
    aFig.freeEdges += aFree;
    aFig.nonManifoldEdges += aNonManifold;
    aFig.edgesSameWay += aSameWay;
    if (aFree + aNonManifold > 0)
      addDefect(ShellClosure, aShell, TopoDS_Face(), aFree, aNonManifold, 0.0, -1.0);
    if (aSameWay > 0)
      addDefect(ShellOrientation, aShell, TopoDS_Face(), aSameWay, 0.0, 0.0, -1.0);
  }
}
