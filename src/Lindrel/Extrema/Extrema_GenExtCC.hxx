// The pairs of parameters (u on the first curve, v on the second) at which
// the distance between two curves reaches its least value, by a global
// minimisation of the distance over every product of the C2 intervals of
// the two curves.  Written once for the curves of space and of the plane:
// TheCurveTool is the curve tool of the dimension, ThePOnC its curve point.
//
// The search is confined to [a, b] x [c, d], the bounds given with the
// curves: every search box is an interval product clipped to them.  A
// periodic curve whose bounds leave its own parameter range is searched on
// the parts of its range congruent to the bounds, and its parameters are
// reported in its own range (the caller brings them into the bounds).
//
// The pairs that reach the least distance found (within the value
// tolerance) are kept once each, sorted by u then v.  When 100 pairs or more
// lie along a stretch of constant distance the curves are parallel there
// and only the first pair is kept.
//
// Perform without curves leaves the object not done.  Before a successful
// Perform, NbExt, SquareDistance and Points raise StdFail_NotDone; an index
// outside 1..NbExt raises Standard_OutOfRange.
#ifndef Extrema_GenExtCC_HeaderFile
#define Extrema_GenExtCC_HeaderFile

#include <Extrema_GlobOptFuncCC.hxx>
#include <Extrema_GlobOptFuncCCC2.hxx>
#include <GeomAbs_Shape.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_XY.hxx>
#include <math_GlobOptMin.hxx>
#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <cfloat>
#include <unordered_map>
#include <vector>

// Tells whether a pair of parameters lies within the tolerance of a pair
// already kept (the duplicate test of the global search).
class Extrema_DuplicatePairInspector
{
public:
  explicit Extrema_DuplicatePairInspector(const Standard_Real theTol)
      : mySqTol(theTol * theTol), myCurrent(0.0, 0.0), myIsFound(Standard_False)
  {
  }

  void             SetCurrent(const gp_XY& theP) { myCurrent = theP; }
  void             ClearFind() { myIsFound = Standard_False; }
  Standard_Boolean IsFind() const { return myIsFound; }

  void Inspect(const gp_XY& theStored)
  {
    if ((myCurrent - theStored).SquareModulus() < mySqTol)
      myIsFound = Standard_True;
  }

private:
  Standard_Real    mySqTol;
  gp_XY            myCurrent;
  Standard_Boolean myIsFound;
};

namespace Extrema_GenExtCCTools
{
// Square cells of the (u, v) plane: a pair is kept in the cell whose
// indices are its coordinates divided by the cell size, truncated; an
// inspection visits every pair of the cells between the cells of the two
// corners of a box.  Few pairs are scanned directly; beyond that the cells
// are hashed.
class CellFilter
{
public:
  explicit CellFilter(const Standard_Real theCellSize) : myCellSize(theCellSize) {}

  void Reset(const Standard_Real theCellSize)
  {
    myCellSize = theCellSize;
    myItems.clear();
    myCells.clear();
  }

  void Add(const gp_XY& theP)
  {
    const Item anItem = {cell(theP.X()), cell(theP.Y()), theP};
    myItems.push_back(anItem);
    if (!myCells.empty())
      myCells[key(anItem.I, anItem.J)].push_back(myItems.size() - 1);
    else if (myItems.size() > THE_DIRECT_LIMIT)
      for (std::size_t k = 0; k < myItems.size(); ++k)
        myCells[key(myItems[k].I, myItems[k].J)].push_back(k);
  }

  void Inspect(const gp_XY& theMin, const gp_XY& theMax, Extrema_DuplicatePairInspector& theInspector) const
  {
    const Standard_Real anI1 = cell(theMin.X()), anI2 = cell(theMax.X());
    const Standard_Real aJ1 = cell(theMin.Y()), aJ2 = cell(theMax.Y());
    // The hashed cells are walked only for a small block of them (a NaN or
    // an infinite corner fails the test); the walk counts with integers,
    // since a real index far from 0 is not advanced by adding 1.
    if (myCells.empty() || !(anI2 - anI1 <= 4.0) || !(aJ2 - aJ1 <= 4.0))
    {
      for (const Item& anItem : myItems)
        if (anItem.I >= anI1 && anItem.I <= anI2 && anItem.J >= aJ1 && anItem.J <= aJ2)
          theInspector.Inspect(anItem.P);
      return;
    }
    const Standard_Integer aNbI = static_cast<Standard_Integer>(anI2 - anI1);
    const Standard_Integer aNbJ = static_cast<Standard_Integer>(aJ2 - aJ1);
    for (Standard_Integer a = 0; a <= aNbI; ++a)
      for (Standard_Integer b = 0; b <= aNbJ; ++b)
      {
        const auto aCell = myCells.find(key(anI1 + a, aJ1 + b));
        if (aCell != myCells.end())
          for (const std::size_t k : aCell->second)
            theInspector.Inspect(myItems[k].P);
      }
  }

private:
  static const std::size_t THE_DIRECT_LIMIT = 32;

  struct Item
  {
    Standard_Real I, J; // cell indices, integral values
    gp_XY         P;
  };

  struct KeyHash
  {
    std::size_t operator()(const std::pair<Standard_Real, Standard_Real>& theKey) const noexcept
    {
      const std::size_t aH1 = std::hash<Standard_Real>()(theKey.first);
      const std::size_t aH2 = std::hash<Standard_Real>()(theKey.second);
      return aH1 ^ (aH2 + 0x9e3779b97f4a7c15ULL + (aH1 << 6) + (aH1 >> 2));
    }
  };

  static std::pair<Standard_Real, Standard_Real> key(const Standard_Real theI, const Standard_Real theJ)
  {
    return std::make_pair(theI, theJ);
  }

  // Indices are kept as reals: no overflow for parameters far from 0.
  Standard_Real cell(const Standard_Real theX) const { return std::trunc(theX / myCellSize); }

  Standard_Real     myCellSize;
  std::vector<Item> myItems;
  std::unordered_map<std::pair<Standard_Real, Standard_Real>, std::vector<std::size_t>, KeyHash> myCells;
};

// The parts [first, last] of a curve's C2 intervals to search for the
// bounds [theLower, theUpper]: the intervals clipped to the bounds, or, for
// a periodic curve, to each copy of the bounds shifted by whole periods that
// meets the curve's range.  Parts of zero length are kept only when there
// is no other part (a range reduced to one parameter).
template <class TheCurveTool>
void SearchParts(const typename TheCurveTool::Curve& theC, const Standard_Real theLower,
                 const Standard_Real theUpper, std::vector<Standard_Real>& theParts,
                 Standard_Integer& theNbIntervals)
{
  theParts.clear();
  const Standard_Real aLo = std::fmin(theLower, theUpper), aHi = std::fmax(theLower, theUpper);
  theNbIntervals          = TheCurveTool::NbIntervals(theC, GeomAbs_C2);
  TColStd_Array1OfReal aT(1, theNbIntervals + 1);
  TheCurveTool::Intervals(theC, aT, GeomAbs_C2);
  const Standard_Real aFirst = aT(1), aLast = aT(theNbIntervals + 1);

  // The shifts of the bounds toward the curve's range.
  Standard_Real aShifts[4] = {0.0, 0.0, 0.0, 0.0};
  Standard_Integer aNbShifts = 1;
  Standard_Boolean aWhole    = Standard_False;
  if (TheCurveTool::IsPeriodic(theC))
  {
    const Standard_Real aPeriod = TheCurveTool::Period(theC);
    if (aPeriod > 0.0 && std::isfinite(aLo) && std::isfinite(aHi) && (aLo < aFirst || aHi > aLast))
    {
      if (aHi - aLo >= aPeriod)
        aWhole = Standard_True;
      else
      {
        aNbShifts                  = 0;
        const Standard_Real aMFrom = std::ceil((aLo - aLast) / aPeriod);
        const Standard_Real aMTo   = std::floor((aHi - aFirst) / aPeriod);
        for (Standard_Integer m = 0; aMFrom + m <= aMTo && aNbShifts < 4; ++m)
          aShifts[aNbShifts++] = (aMFrom + m) * aPeriod;
      }
    }
  }

  for (Standard_Integer aPass = 0; aPass < 2 && theParts.empty(); ++aPass)
    for (Standard_Integer s = 0; s < aNbShifts; ++s)
      for (Standard_Integer i = 1; i <= theNbIntervals; ++i)
      {
        const Standard_Real a = aWhole ? aT(i) : std::fmax(aT(i), aLo - aShifts[s]);
        const Standard_Real b = aWhole ? aT(i + 1) : std::fmin(aT(i + 1), aHi - aShifts[s]);
        if (aPass == 0 ? !(a < b) : !(a <= b))
          continue;
        if (aPass == 1)
        {
          Standard_Boolean aKnown = Standard_False;
          for (std::size_t k = 0; k < theParts.size() && !aKnown; k += 2)
            aKnown = theParts[k] == a;
          if (aKnown)
            continue;
        }
        theParts.push_back(a);
        theParts.push_back(b);
      }
}

// The distance between the curves as the minimiser needs it: the value
// |W| of the curve/curve function (W = C2(v) - C1(u)) with its own
// gradient and Hessian, grad |W| = g / |W| and
// Hess |W| = (H - grad |W| grad |W|^T) / |W|, g and H being the
// derivatives of |W|^2 / 2 (bounds built from the derivatives of another
// function than the value would be loose where the curves are far apart and
// too tight where they are close).  Each evaluation reads each curve once,
// to the order it needs; outside the parameter ranges it fails.
template <class Curve, class Pnt, class Vec>
class DistanceFunction : public math_MultipleVarFunctionWithHessian
{
public:
  DistanceFunction(const Curve& theC1, const Curve& theC2) : myC1(theC1), myC2(theC2) {}

  Standard_Integer NbVariables() const override { return 2; }

  Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override
  {
    const Standard_Real u = X.Data()[0], v = X.Data()[1];
    if (!Extrema_GlobOptFuncCC::InDomain(myC1, myC2, u, v))
      return Standard_False;
    F = myC2.Value(v).Distance(myC1.Value(u));
    return Standard_True;
  }

  Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override
  {
    Standard_Real F = 0.0;
    return Values(X, F, G);
  }

  Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override
  {
    const Standard_Real u = X.Data()[0], v = X.Data()[1];
    if (!Extrema_GlobOptFuncCC::InDomain(myC1, myC2, u, v))
      return Standard_False;
    Pnt P1, P2;
    Vec D1u, D1v;
    myC1.D1(u, P1, D1u);
    myC2.D1(v, P2, D1v);
    const Vec      W(P1, P2);
    Standard_Real* g = G.ChangeData();
    F                = W.Magnitude();
    g[0]             = -W.Dot(D1u);
    g[1]             = W.Dot(D1v);
    if (F > 0.0)
    {
      g[0] /= F;
      g[1] /= F;
    }
    return Standard_True;
  }

  Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G, math_Matrix& H) override
  {
    const Standard_Real u = X.Data()[0], v = X.Data()[1];
    if (!Extrema_GlobOptFuncCC::InDomain(myC1, myC2, u, v))
      return Standard_False;
    Pnt P1, P2;
    Vec D1u, D1v, D2u, D2v;
    myC1.D2(u, P1, D1u, D2u);
    myC2.D2(v, P2, D1v, D2v);
    const Vec      W(P1, P2);
    Standard_Real* g   = G.ChangeData();
    F                  = W.Magnitude();
    g[0]               = -W.Dot(D1u);
    g[1]               = W.Dot(D1v);
    Standard_Real h11 = D1u.Dot(D1u) - W.Dot(D2u);
    Standard_Real h12 = -D1v.Dot(D1u);
    Standard_Real h22 = D1v.Dot(D1v) + W.Dot(D2v);
    if (F > 0.0)
    {
      g[0] /= F;
      g[1] /= F;
      h11 = (h11 - g[0] * g[0]) / F;
      h12 = (h12 - g[0] * g[1]) / F;
      h22 = (h22 - g[1] * g[1]) / F;
    }
    const Standard_Integer r = H.LowerRow(), c = H.LowerCol();
    H(r, c)         = h11;
    H(r, c + 1)     = h12;
    H(r + 1, c)     = h12;
    H(r + 1, c + 1) = h22;
    return Standard_True;
  }

private:
  const Curve& myC1;
  const Curve& myC2;
};

// Newton's iterations on the gradient of half the squared distance from a
// point the minimiser located, within the box [theLow, theUpp]: a minimum
// located by the distance values alone is only known to about the square
// root of the rounding, so two descents to one minimum may stop a few
// 1e-8 apart.  A coordinate held at a side of the box by the gradient
// stays there.  The point is kept as it is where the Hessian is not
// clearly positive (a minimum along a stretch) or the iterations wander.
inline void PolishMinimum(Extrema_GlobOptFuncCCC2& theFunc, const math_Vector& theLow,
                          const math_Vector& theUpp, gp_XY& thePoint)
{
  math_Vector   X(1, 2), G(1, 2);
  math_Matrix   H(1, 2, 1, 2);
  Standard_Real F     = 0.0;
  const gp_XY   aFrom = thePoint;
  const Standard_Real aMaxMove =
    1.0e-5 * std::fmax(1.0, std::fmax(theUpp(1) - theLow(1), theUpp(2) - theLow(2)));
  gp_XY aP = thePoint;
  for (Standard_Integer anIter = 0; anIter < 8; ++anIter)
  {
    X(1) = aP.X();
    X(2) = aP.Y();
    if (!theFunc.Values(X, F, G, H))
      return;
    Standard_Boolean isFree[2];
    for (Standard_Integer k = 0; k < 2; ++k)
    {
      const Standard_Real x = X(k + 1);
      isFree[k] = !((x <= theLow(k + 1) && G(k + 1) > 0.0) || (x >= theUpp(k + 1) && G(k + 1) < 0.0));
    }
    Standard_Real aDu = 0.0, aDv = 0.0;
    if (isFree[0] && isFree[1])
    {
      const Standard_Real aDet = H(1, 1) * H(2, 2) - H(1, 2) * H(2, 1);
      if (!(H(1, 1) > 0.0 && H(2, 2) > 0.0 && aDet > 1.0e-6 * H(1, 1) * H(2, 2)))
        return;
      aDu = -(H(2, 2) * G(1) - H(1, 2) * G(2)) / aDet;
      aDv = -(H(1, 1) * G(2) - H(2, 1) * G(1)) / aDet;
    }
    else if (isFree[0])
    {
      if (!(H(1, 1) > 0.0))
        return;
      aDu = -G(1) / H(1, 1);
    }
    else if (isFree[1])
    {
      if (!(H(2, 2) > 0.0))
        return;
      aDv = -G(2) / H(2, 2);
    }
    const gp_XY aNext(std::fmin(theUpp(1), std::fmax(theLow(1), aP.X() + aDu)),
                      std::fmin(theUpp(2), std::fmax(theLow(2), aP.Y() + aDv)));
    if (!(std::fabs(aNext.X() - aFrom.X()) <= aMaxMove && std::fabs(aNext.Y() - aFrom.Y()) <= aMaxMove))
      return;
    const Standard_Boolean isStill = aNext.X() == aP.X() && aNext.Y() == aP.Y();
    aP = aNext;
    if (isStill)
      break;
  }
  thePoint = aP;
}

// The coordinate of a pair for the duplicate test: the same point of a
// periodic curve has one coordinate.
inline Standard_Real DuplicateKey(const Standard_Real theU, const Standard_Boolean isPeriodic,
                                  const Standard_Real theFirst, const Standard_Real thePeriod)
{
  if (!isPeriodic)
    return theU;
  const Standard_Real aU = theU - std::floor((theU - theFirst) / thePeriod) * thePeriod;
  return aU >= theFirst + thePeriod ? aU - thePeriod : aU;
}
} // namespace Extrema_GenExtCCTools

template <class TheCurveTool, class ThePOnC>
class Extrema_GenExtCC
{
public:
  DEFINE_STANDARD_ALLOC

  typedef typename TheCurveTool::Curve Curve;
  typedef typename TheCurveTool::Pnt   Pnt;

  Extrema_GenExtCC()
      : myParallel(Standard_False),
        myCurveMinTol(Precision::PConfusion()),
        myLowBorder(1, 2, 0.0),
        myUppBorder(1, 2, 0.0),
        myC{nullptr, nullptr},
        myDone(Standard_False)
  {
  }

  Extrema_GenExtCC(const Curve& C1, const Curve& C2)
      : myParallel(Standard_False),
        myCurveMinTol(Precision::PConfusion()),
        myLowBorder(1, 2),
        myUppBorder(1, 2),
        myC{&C1, &C2},
        myDone(Standard_False)
  {
    myLowBorder(1) = C1.FirstParameter();
    myLowBorder(2) = C2.FirstParameter();
    myUppBorder(1) = C1.LastParameter();
    myUppBorder(2) = C2.LastParameter();
  }

  // a, b bound u on C1; c, d bound v on C2.
  Extrema_GenExtCC(const Curve& C1, const Curve& C2, const Standard_Real a, const Standard_Real b,
                   const Standard_Real c, const Standard_Real d)
      : myParallel(Standard_False),
        myCurveMinTol(Precision::PConfusion()),
        myLowBorder(1, 2),
        myUppBorder(1, 2),
        myC{&C1, &C2},
        myDone(Standard_False)
  {
    SetParams(C1, C2, a, b, c, d);
  }

  // New curves and bounds; the results stay until the next Perform.
  void SetParams(const Curve& C1, const Curve& C2, const Standard_Real a, const Standard_Real b,
                 const Standard_Real c, const Standard_Real d)
  {
    myC[0]         = &C1;
    myC[1]         = &C2;
    myLowBorder(1) = a;
    myLowBorder(2) = c;
    myUppBorder(1) = b;
    myUppBorder(2) = d;
  }

  // The parametric tolerance.
  void SetTolerance(const Standard_Real Tol) { myCurveMinTol = Tol; }

  void Perform();

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_Boolean IsParallel() const noexcept { return myParallel; }

  Standard_Integer NbExt() const
  {
    if (!myDone)
      StdFail_NotDone::Raise("Extrema_GenExtCC::NbExt()");
    return static_cast<Standard_Integer>(myPoints1.size());
  }

  // Recomputed from the curves.
  Standard_Real SquareDistance(const Standard_Integer N) const
  {
    if (!myDone)
      StdFail_NotDone::Raise("Extrema_GenExtCC::SquareDistance()");
    if (N < 1 || N > NbExt())
      Standard_OutOfRange::Raise("Extrema_GenExtCC::SquareDistance()");
    return TheCurveTool::Value(*myC[0], myPoints1[N - 1])
      .SquareDistance(TheCurveTool::Value(*myC[1], myPoints2[N - 1]));
  }

  void Points(const Standard_Integer N, ThePOnC& P1, ThePOnC& P2) const
  {
    if (!myDone)
      StdFail_NotDone::Raise("Extrema_GenExtCC::Points()");
    if (N < 1 || N > NbExt())
      Standard_OutOfRange::Raise("Extrema_GenExtCC::Points()");
    P1.SetValues(myPoints1[N - 1], TheCurveTool::Value(*myC[0], myPoints1[N - 1]));
    P2.SetValues(myPoints2[N - 1], TheCurveTool::Value(*myC[1], myPoints2[N - 1]));
  }

private:
  Standard_Boolean           myParallel;
  Standard_Real              myCurveMinTol;
  math_Vector                myLowBorder;
  math_Vector                myUppBorder;
  std::vector<Standard_Real> myPoints1;
  std::vector<Standard_Real> myPoints2;
  const Curve*               myC[2];
  Standard_Boolean           myDone;
};

template <class TheCurveTool, class ThePOnC>
void Extrema_GenExtCC<TheCurveTool, ThePOnC>::Perform()
{
  myParallel = Standard_False;
  myDone     = Standard_False;
  myPoints1.clear();
  myPoints2.clear();
  // No curves bound: not done.
  if (myC[0] == nullptr || myC[1] == nullptr)
    return;
  const Curve& C1 = *myC[0];
  const Curve& C2 = *myC[1];

  // The search boxes: the C2 intervals of each curve within the bounds.
  std::vector<Standard_Real> aParts1, aParts2;
  Standard_Integer           aNbU = 0, aNbV = 0;
  Extrema_GenExtCCTools::SearchParts<TheCurveTool>(C1, myLowBorder(1), myUppBorder(1), aParts1, aNbU);
  Extrema_GenExtCCTools::SearchParts<TheCurveTool>(C2, myLowBorder(2), myUppBorder(2), aParts2, aNbV);
  if (aParts1.empty() || aParts2.empty())
    return;

  math_Vector aLow(1, 2), anUpp(1, 2);
  aLow(1)  = *std::min_element(aParts1.begin(), aParts1.end());
  anUpp(1) = *std::max_element(aParts1.begin(), aParts1.end());
  aLow(2)  = *std::min_element(aParts2.begin(), aParts2.end());
  anUpp(2) = *std::max_element(aParts2.begin(), aParts2.end());

  // The minimiser works on the distance with its own derivatives; the
  // curve/curve function serves the polishing and the parallel test.
  typedef Extrema_GenExtCCTools::DistanceFunction<Curve, Pnt, typename TheCurveTool::Vec> Distance;
  Extrema_GlobOptFuncCCC2 aFunc(C1, C2);
  Distance                aDistance(C1, C2);
  math_GlobOptMin         aFinder(aDistance, aLow, anUpp, 9.0, 0.01, 1.0e-7);
  const Standard_Real     aSameTol = myCurveMinTol / 0.01;
  aFinder.SetTol(0.01, aSameTol);
  const Standard_Real aValueTol = aSameTol * 0.01;

  const Standard_Real aCellSize = std::max(aNbU, aNbV) * Precision::PConfusion() / (2.0 * std::sqrt(2.0));
  Extrema_DuplicatePairInspector    anInspector(Precision::PConfusion());
  Extrema_GenExtCCTools::CellFilter aFilter(aCellSize);
  std::vector<gp_XY>                aPts;
  Standard_Real                     aBest = DBL_MAX;

  // Parameters of a periodic curve congruent modulo its period are one.
  const Standard_Boolean isPeriodic1 = TheCurveTool::IsPeriodic(C1) && TheCurveTool::Period(C1) > 0.0;
  const Standard_Boolean isPeriodic2 = TheCurveTool::IsPeriodic(C2) && TheCurveTool::Period(C2) > 0.0;
  const Standard_Real    aPeriod1    = isPeriodic1 ? TheCurveTool::Period(C1) : 0.0;
  const Standard_Real    aPeriod2    = isPeriodic2 ? TheCurveTool::Period(C2) : 0.0;
  const Standard_Real    aFirst1     = TheCurveTool::FirstParameter(C1);
  const Standard_Real    aFirst2     = TheCurveTool::FirstParameter(C2);

  math_Vector aBoxLow(1, 2), aBoxUpp(1, 2), aSol(1, 2);
  for (std::size_t i = 0; i < aParts1.size(); i += 2)
    for (std::size_t j = 0; j < aParts2.size(); j += 2)
    {
      aBoxLow(1) = aParts1[i];
      aBoxUpp(1) = aParts1[i + 1];
      aBoxLow(2) = aParts2[j];
      aBoxUpp(2) = aParts2[j + 1];
      aFinder.SetLocalParams(aBoxLow, aBoxUpp);
      aFinder.Perform(Standard_False);
      if (aFinder.NbExtrema() == 0)
        continue;
      const Standard_Real aCur = aFinder.GetF();
      if (aCur >= aBest + aValueTol)
        continue;
      if (aCur > aBest - aValueTol)
        aBest = std::fmin(aBest, aCur);
      else
      {
        // A clearly better box: the pairs found so far are not minima.
        aBest = aCur;
        aFilter.Reset(aCellSize);
        aPts.clear();
      }
      const Standard_Integer aNbExt = aFinder.NbExtrema();
      for (Standard_Integer k = 1; k <= aNbExt; ++k)
      {
        aFinder.Points(k, aSol);
        gp_XY aP(aSol(1), aSol(2));
        Extrema_GenExtCCTools::PolishMinimum(aFunc, aBoxLow, aBoxUpp, aP);
        const gp_XY aKey(Extrema_GenExtCCTools::DuplicateKey(aP.X(), isPeriodic1, aFirst1, aPeriod1),
                         Extrema_GenExtCCTools::DuplicateKey(aP.Y(), isPeriodic2, aFirst2, aPeriod2));
        anInspector.ClearFind();
        anInspector.SetCurrent(aKey);
        aFilter.Inspect(gp_XY(aKey.X() - aCellSize, aKey.Y() - aCellSize),
                        gp_XY(aKey.X() + aCellSize, aKey.Y() + aCellSize), anInspector);
        if (!anInspector.IsFind())
        {
          aFilter.Add(aKey);
          aPts.push_back(aP);
        }
      }
    }
  if (aPts.empty())
    return;

  std::sort(aPts.begin(), aPts.end(), [](const gp_XY& theA, const gp_XY& theB) {
    return theA.X() < theB.X() || (theA.X() == theB.X() && theA.Y() < theB.Y());
  });

  // A minimum reached all along a stretch: parallel curves there.
  Standard_Boolean isParallel = aPts.size() >= 100;
  if (isParallel)
  {
    math_Vector aMid(1, 2);
    for (std::size_t l = 0; l + 1 < aPts.size() && isParallel; ++l)
    {
      aMid(1)         = (aPts[l].X() + aPts[l + 1].X()) * 0.5;
      aMid(2)         = (aPts[l].Y() + aPts[l + 1].Y()) * 0.5;
      Standard_Real F = 0.0;
      if (aFunc.Value(aMid, F) && std::fabs(F - aBest) > Precision::Confusion())
        isParallel = Standard_False;
    }
  }
  if (isParallel)
  {
    myPoints1.push_back(aPts.front().X());
    myPoints2.push_back(aPts.front().Y());
    myParallel = Standard_True;
  }
  else
    for (const gp_XY& aP : aPts)
    {
      myPoints1.push_back(aP.X());
      myPoints2.push_back(aP.Y());
    }
  myDone = Standard_True;
}

#endif
