/*
 * Computes the moving frame of a path and its first two derivatives, with special handling where
 * the plain formulas break down. SetCurve must come first: for general curves it runs Init, which
 * fills mySngl and mySnglLen with centres and half-widths, to be read while isSngl is true. D0, D1
 * and D2 ask IsSingular and on a hit go through DoSingular, which calls D0 outside the
 * neighbourhood to settle signs; if that fails they use the ordinary formulas at a possibly
 * shifted parameter. Init reads the whole path in myCurve, whereas the frame is evaluated on
 * myTrimmed.
 */
#include <GeomFill_Frenet.hxx>

#include <Extrema_ExtPC.hxx>
#include <GeomFill_SnglrFunc.hxx>
#include <GeomLib.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

IMPLEMENT_STANDARD_RTTI(GeomFill_Frenet, GeomFill_TrihedronLaw)

namespace
{
// Tolerance on the singular-point curve's value, and the largest half-width
// of a singular neighbourhood.
constexpr Standard_Real THE_SINGULAR_TOL   = 1.0e-10;
constexpr Standard_Real THE_MAX_HALF_WIDTH = 1.0e-5;

// gp::Resolution is about 2e-308, so this is nearly a test for an exactly null vector. DoSingular
// uses the far coarser Precision::Confusion instead.
inline Standard_Boolean isTiny(const gp_Vec& theV)
{
  return theV.Magnitude() <= gp::Resolution();
}

// The cosine of the angle of two vectors, 1 when either is null.
Standard_Real CosineOfAngle(const gp_Vec& theV1, const gp_Vec& theV2)
{
  const Standard_Real aN1 = theV1.Magnitude(), aN2 = theV2.Magnitude();
  if (aN1 <= gp::Resolution() || aN2 <= gp::Resolution())
    return 1.0;
  // Rounding can push the quotient just past 1 or -1; the clamp keeps 1 - c * c from going
  // negative under the square root in RotateTrihedron.
  return std::min(1.0, std::max(-1.0, (theV1 * theV2) / (aN1 * aN2)));
}

// The frame of a tangent whose curvature vanishes: the axes of the
// placement built on that direction.
void fallbackAxes(const gp_Vec& theT, gp_Vec& theX, gp_Vec& theY)
{
  // gp_Dir raises on a null vector, so the tangent must have a length. X and Y are perpendicular
  // to it but do not follow the path's bending.
  const gp_Ax2 anAx(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(theT));
  theX = gp_Vec(anAx.XDirection());
  theY = gp_Vec(anAx.YDirection());
}

// The extrema of the distance from the origin to F on [theA, theB] whose
// squared distance is below theTol2.
void nearOrigin(const GeomFill_SnglrFunc& F, const Standard_Real theA, const Standard_Real theB,
                const Standard_Real theTol2, std::vector<Standard_Real>& theFound)
{
  // Results are appended in whatever order the extrema come, so the caller clears or sorts the
  // list itself. A search that does not finish adds nothing.
  Extrema_ExtPC anExt;
  anExt.Initialize(F, theA, theB, THE_SINGULAR_TOL);
  anExt.Perform(gp_Pnt(0.0, 0.0, 0.0));
  if (!anExt.IsDone())
    return;
  for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
    if (anExt.SquareDistance(i) < theTol2)
      theFound.push_back(anExt.Point(i).Parameter());
}
} // namespace

GeomFill_Frenet::GeomFill_Frenet() : isSngl(Standard_False), myInShift(Standard_False) {}

Handle(GeomFill_TrihedronLaw) GeomFill_Frenet::Copy() const
{
  // The copy repeats the singular search through SetCurve instead of sharing the arrays of this
  // object.
  Handle(GeomFill_Frenet) aCopy = new GeomFill_Frenet();
  if (!myCurve.IsNull())
    aCopy->SetCurve(myCurve);
  return aCopy;
}

void GeomFill_Frenet::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  GeomFill_TrihedronLaw::SetCurve(C);
  if (C.IsNull())
    return;
  switch (C->GetType())
  {
    case GeomAbs_Line:
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
    case GeomAbs_Hyperbola:
    case GeomAbs_Parabola:
      // The arrays may still hold an earlier path's neighbourhoods; isSngl alone decides whether
      // they are read.
      isSngl = Standard_False;
      break;
    default:
      Init();
  }
}

void GeomFill_Frenet::Init()
{
  GeomFill_SnglrFunc  aFunc(myCurve);
  // The tolerance is 1e-9, and its square, 1e-18, is what squared distances are compared with.
  const Standard_Real aTol  = 10.0 * THE_SINGULAR_TOL;
  const Standard_Real aTol2 = aTol * aTol;
  const Standard_Real aPTol = Precision::PConfusion();

  const Standard_Integer aNb = myCurve->NbIntervals(GeomAbs_C2);
  TColStd_Array1OfReal   aTI(1, aNb + 1);
  myCurve->Intervals(aTI, GeomAbs_C2);

  // Each interval is classified from ten samples (its end not sampled).
  std::vector<Standard_Real>    anAverage(static_cast<std::size_t>(aNb) + 1, 0.0);
  // Slot 0 stays unused, so that the vectors share the 1-based interval numbers.
  std::vector<Standard_Boolean> isSearched(static_cast<std::size_t>(aNb) + 1, Standard_False);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real aStep       = (aTI(i + 1) - aTI(i)) / 10.0;
    Standard_Boolean    isStraight  = Standard_True;
    Standard_Boolean    isConstant  = Standard_True;
    Standard_Real       aSum        = 0.0;
    gp_Pnt              aFirstValue = aFunc.Value(aTI(i));
    for (Standard_Integer j = 1; j <= 10; ++j)
    {
      const gp_Pnt        aValue = j == 1 ? aFirstValue : aFunc.Value(aTI(i) + (j - 1) * aStep);
      const Standard_Real aNorm  = aValue.XYZ().Modulus();
      aSum += aNorm;
      if (aNorm > aTol)
        isStraight = Standard_False;
      if (std::abs(aValue.X() - aFirstValue.X()) > aTol || std::abs(aValue.Y() - aFirstValue.Y()) > aTol
          || std::abs(aValue.Z() - aFirstValue.Z()) > aTol)
        isConstant = Standard_False;
    }
    anAverage[static_cast<std::size_t>(i)]  = aSum / 10.0;
    // Samples all near the origin mean a straight stretch, and samples that all agree give no
    // isolated zero to look for. A searched interval has at least one sample above 1e-9, so its
    // average is above 1e-10 and can be divided by below.
    isSearched[static_cast<std::size_t>(i)] = !isStraight && !isConstant;
  }

  // First pass over each searched interval, then a second pass between the
  // values it kept.  Each candidate remembers its interval, whose scale
  // sizes its neighbourhood.
  std::vector<std::pair<Standard_Real, Standard_Integer>> aCandidates;
  std::vector<Standard_Real>                              aFound;
  std::vector<std::vector<Standard_Real>>                 aKept(static_cast<std::size_t>(aNb) + 1);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (!isSearched[static_cast<std::size_t>(i)])
      continue;
    // The inverse of the average brings each interval to a common scale, so that one tolerance
    // suits large and small curves: an average of 50 gives a ratio of 0.02. The ratio stays set in
    // aFunc, so later uses must set it again for their own interval.
    aFunc.SetRatio(1.0 / anAverage[static_cast<std::size_t>(i)]);
    std::vector<Standard_Real>& aList = aKept[static_cast<std::size_t>(i)];
    nearOrigin(aFunc, aTI(i), aTI(i + 1), aTol2, aList);
    // The second pass takes these values as cuts, which have to ascend for its pieces to have a
    // positive width.
    std::sort(aList.begin(), aList.end());
    for (const Standard_Real t : aList)
      aCandidates.emplace_back(t, i);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const std::vector<Standard_Real>& aList = aKept[static_cast<std::size_t>(i)];
    if (aList.empty())
      continue;
    std::vector<Standard_Real> aCuts;
    aCuts.reserve(aList.size() + 2);
    aCuts.push_back(aTI(i));
    aCuts.insert(aCuts.end(), aList.begin(), aList.end());
    aCuts.push_back(aTI(i + 1));
    aFunc.SetRatio(1.0 / anAverage[static_cast<std::size_t>(i)]);
    // With bounds 0 and 1 and a kept value 0.4, the pieces searched are [0, 0.4] and [0.4, 1].
    for (std::size_t j = 0; j + 1 < aCuts.size(); ++j)
    {
      const Standard_Real a = aCuts[j], b = aCuts[j + 1];
      if (b - a <= aPTol)
        continue;
      aFound.clear();
      nearOrigin(aFunc, a, b, aTol2, aFound);
      // Values within the tolerance of a cut are left out, since a cut is either a value already
      // kept or an end of the interval.
      for (const Standard_Real t : aFound)
        if (aPTol < t - a && aPTol < b - t)
          aCandidates.emplace_back(t, i);
    }
  }

  if (aCandidates.empty())
  {
    isSngl = Standard_False;
    mySngl.Nullify();
    mySnglLen.Nullify();
    return;
  }
  std::stable_sort(aCandidates.begin(), aCandidates.end(),
                   [](const std::pair<Standard_Real, Standard_Integer>& a,
                      const std::pair<Standard_Real, Standard_Integer>& b) { return a.first < b.first; });
  // Each candidate is measured against the last one kept, not against its direct predecessor: with
  // a tolerance of 1e-9, offsets of 0, 0.6e-9 and 1.2e-9 leave the first and the third. Among
  // exact ties the stable sort lets the candidate found first decide the scale.
  std::vector<std::pair<Standard_Real, Standard_Integer>> aSingular;
  for (const auto& aCandidate : aCandidates)
    if (aSingular.empty() || aCandidate.first - aSingular.back().first > aPTol)
      aSingular.push_back(aCandidate);

  // Neighbourhoods: the half-width where the singular-point curve, at the
  // scale of the singular parameter's own interval, stays below the
  // tolerance; overlapping neighbourhoods are merged, the merged one
  // reaching the farther of the two ends.
  std::vector<std::pair<Standard_Real, Standard_Real>> aHoods; // centre, half-width
  for (const auto& aSingularParam : aSingular)
  {
    const Standard_Real s = aSingularParam.first;
    aFunc.SetRatio(1.0 / anAverage[static_cast<std::size_t>(aSingularParam.second)]);
    gp_Pnt aP;
    gp_Vec aD1, aD2;
    aFunc.D2(s, aP, aD1, aD2);
    // Near s the curve's size grows about as |D1| * h, or as |D2| * h * h / 2 when D1 is null, and
    // h is where that reaches 1e-10. A |D1| of 0.001 gives 1e-7; with D1 null, a |D2| of 8 gives
    // 5e-6. The cap stands when both are null or the result would be wider.
    Standard_Real h = THE_MAX_HALF_WIDTH;
    if (!isTiny(aD1))
      h = std::min(THE_SINGULAR_TOL / aD1.Magnitude(), THE_MAX_HALF_WIDTH);
    else if (!isTiny(aD2))
      h = std::min(std::sqrt(2.0 * THE_SINGULAR_TOL / aD2.Magnitude()), THE_MAX_HALF_WIDTH);
    if (!aHoods.empty() && aHoods.back().first + aHoods.back().second >= s - h)
    {
      // A neighbourhood at 0.5 with half-width 1e-5 meets one at 0.500012 with 4e-6: the ends are
      // 0.49999 and 0.500016, so the merged one has centre 0.500003 and half-width 1.3e-5, above
      // the cap for a single one. A merged centre need not be a singular parameter itself.
      const Standard_Real aStart = aHoods.back().first - aHoods.back().second;
      const Standard_Real anEnd  = std::max(aHoods.back().first + aHoods.back().second, s + h);
      aHoods.back()              = {0.5 * (aStart + anEnd), 0.5 * (anEnd - aStart)};
    }
    else
      aHoods.emplace_back(s, h);
  }
  const Standard_Integer aNbHoods = static_cast<Standard_Integer>(aHoods.size());
  mySngl                          = new TColStd_HArray1OfReal(1, aNbHoods);
  mySnglLen                       = new TColStd_HArray1OfReal(1, aNbHoods);
  for (Standard_Integer i = 1; i <= aNbHoods; ++i)
  {
    mySngl->SetValue(i, aHoods[static_cast<std::size_t>(i - 1)].first);
    mySnglLen->SetValue(i, aHoods[static_cast<std::size_t>(i - 1)].second);
  }
  // Set last, once both arrays are filled at matching indices, as it opens them to the other
  // methods.
  isSngl = Standard_True;
}

// Looks for a neighbourhood that holds U strictly inside. They do not overlap after the merging in
// Init, so the first hit is the only one; Index is left untouched when there is none.
Standard_Boolean GeomFill_Frenet::IsSingular(const Standard_Real U, Standard_Integer& Index) const
{
  if (!isSngl)
    return Standard_False;
  for (Standard_Integer i = mySngl->Lower(); i <= mySngl->Upper(); ++i)
    if (std::abs(U - mySngl->Value(i)) < mySnglLen->Value(i))
    {
      Index = i;
      return Standard_True;
    }
  return Standard_False;
}

Standard_Boolean GeomFill_Frenet::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal)
{
  Standard_Real    aDelta = 0.0;
  Standard_Integer anIndex;
  if (IsSingular(Param, anIndex) && SingularD0(Param, anIndex, Tangent, Normal, BiNormal, aDelta))
    return Standard_True;

  gp_Vec aC1, aC2;
  // aDelta is zero unless DoSingular found a tangent but no binormal; the frame is then taken two
  // half-widths away from Param.
  myTrimmed->D2(Param + aDelta, myPoint, aC1, aC2);
  if (isTiny(aC1))
    return vanishingTangentD0(Param, aDelta, Tangent, Normal, BiNormal);
  Tangent  = aC1 / aC1.Magnitude();
  BiNormal = Tangent.Crossed(aC2);
  if (isTiny(BiNormal))
  {
    gp_Vec anX;
    fallbackAxes(Tangent, anX, BiNormal);
  }
  else
    BiNormal.Normalize();
  // Tangent and binormal are unit and perpendicular, so the normal needs no normalising. On the
  // fallback axes, Y ^ T gives X, the same normal that D1 and D2 take directly.
  Normal = BiNormal.Crossed(Tangent);
  return Standard_True;
}

// Estimates the tangent direction at Param, takes a whole frame ten steps away, and turns that
// frame onto the estimate. The neighbouring frame is needed for the normal and binormal, about
// which the estimate alone says nothing.
Standard_Boolean GeomFill_Frenet::vanishingTangentD0(const Standard_Real Param, const Standard_Real Delta,
                                                     gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal)
{
  // One shift only: the shifted evaluation does not shift again.
  if (myInShift)
    return Standard_False;
  Standard_Real aFirst, aLast;
  GetInterval(aFirst, aLast);
  // A thousandth of the current interval: 0.002 on [0, 2], which makes the shift further down
  // 0.02.
  const Standard_Real aStep = (aLast - aFirst) * 1.0e-3;

  // The tangent direction from the next derivatives that do not vanish,
  // oriented along the curve, or from one-sided differences.
  gp_Vec         aDir;
  const gp_Vec   aC2 = myTrimmed->DN(Param, 2);
  const gp_Vec   aC3 = isTiny(aC2) ? myTrimmed->DN(Param, 3) : aC2;
  if (!isTiny(aC2) || !isTiny(aC3))
  {
    // A higher derivative leaves the sense of travel open, because at a cusp the path arrives and
    // leaves in opposite directions. The chord between Param and a point one step off, taken in
    // increasing parameter, settles it. The step goes backwards unless that would pass the
    // interval's start.
    aDir                   = isTiny(aC2) ? aC3 : aC2;
    const Standard_Real aT = aStep > Param - aFirst ? Param + aStep : Param - aStep;
    const gp_Pnt        aP1 = myTrimmed->Value(std::min(Param, aT));
    const gp_Pnt        aP2 = myTrimmed->Value(std::max(Param, aT));
    if (aDir * gp_Vec(aP1, aP2) < 0.0)
      aDir.Reverse();
  }
  else if (2.0 * aStep > Param - aFirst)
  {
    // Three-point forward difference, equal to the derivative times two steps; the length does not
    // matter for a direction. For x = t the points 0, 1 and 2 give 4 - 0 - 2 = 2.
    const gp_XYZ aP1 = myTrimmed->Value(Param).XYZ();
    const gp_XYZ aP2 = myTrimmed->Value(Param + aStep).XYZ();
    const gp_XYZ aP3 = myTrimmed->Value(Param + 2.0 * aStep).XYZ();
    aDir             = gp_Vec(4.0 * aP2 - 3.0 * aP1 - aP3);
  }
  else
  {
    // The mirrored backward difference, used when two steps back stay within the interval. For x =
    // t the points 0, 1 and 2 give 0 - 4 + 6 = 2.
    const gp_XYZ aP1 = myTrimmed->Value(Param - 2.0 * aStep).XYZ();
    const gp_XYZ aP2 = myTrimmed->Value(Param - aStep).XYZ();
    const gp_XYZ aP3 = myTrimmed->Value(Param).XYZ();
    aDir             = gp_Vec(aP1 - 4.0 * aP2 + 3.0 * aP3);
  }

  const gp_Pnt        aSaved   = myPoint;
  // Shifts backwards when ten steps fit between the interval's start and Param, otherwise
  // forwards.
  const Standard_Real aShifted = 10.0 * aStep > Param - aFirst ? Param + Delta + 10.0 * aStep
                                                                : Param + Delta - 10.0 * aStep;
  myInShift                    = Standard_True;
  const Standard_Boolean isOk  = D0(aShifted, Tangent, Normal, BiNormal);
  // Lowered before the result is tested, or later calls at a vanishing tangent would be refused
  // after a failure.
  myInShift                    = Standard_False;
  if (!isOk)
    return Standard_False;
  // The nested D0 has overwritten myPoint with the shifted point.
  myPoint = aSaved;
  return RotateTrihedron(Tangent, Normal, BiNormal, aDir);
}

Standard_Boolean GeomFill_Frenet::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                     gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal)
{
  Standard_Real    aDelta = 0.0;
  Standard_Integer anIndex;
  if (IsSingular(Param, anIndex)
      && SingularD1(Param, anIndex, Tangent, DTangent, Normal, DNormal, BiNormal, DBiNormal, aDelta))
    return Standard_True;

  gp_Vec aV1, aV2, aV3;
  myTrimmed->D3(Param + aDelta, myPoint, aV1, aV2, aV3);
  Tangent        = aV1.Normalized();
  const gp_Vec F = Tangent.Crossed(aV2);
  if (isTiny(F))
  {
    fallbackAxes(Tangent, Normal, BiNormal);
    // The fallback axes do not track the path, so null derivatives are answered with them.
    DTangent = DNormal = DBiNormal = gp_Vec(0.0, 0.0, 0.0);
    return Standard_True;
  }
  BiNormal        = F.Normalized();
  Normal          = BiNormal.Crossed(Tangent);
  DTangent        = DNormalized(aV1, aV2);
  // Derivative of F by the product rule; the second term is there because the tangent itself
  // turns.
  const gp_Vec DF = Tangent.Crossed(aV3) + DTangent.Crossed(aV2);
  DBiNormal       = DNormalized(F, DF);
  // Product rule on N = B ^ T. The order inside each product matters, as swapping the factors
  // changes the sign.
  DNormal         = BiNormal.Crossed(DTangent) + DBiNormal.Crossed(Tangent);
  return Standard_True;
}

Standard_Boolean GeomFill_Frenet::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                     gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                     gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal)
{
  Standard_Real    aDelta = 0.0;
  Standard_Integer anIndex;
  if (IsSingular(Param, anIndex)
      && SingularD2(Param, anIndex, Tangent, DTangent, D2Tangent, Normal, DNormal, D2Normal, BiNormal, DBiNormal,
                    D2BiNormal, aDelta))
    return Standard_True;

  gp_Vec aV1, aV2, aV3;
  myTrimmed->D3(Param + aDelta, myPoint, aV1, aV2, aV3);
  // The second derivative of F involves the path's fourth derivative, one order beyond what D3
  // supplies.
  const gp_Vec aV4 = myTrimmed->DN(Param + aDelta, 4);
  Tangent          = aV1.Normalized();
  const gp_Vec F   = Tangent.Crossed(aV2);
  if (isTiny(F))
  {
    fallbackAxes(Tangent, Normal, BiNormal);
    DTangent = DNormal = DBiNormal = D2Tangent = D2Normal = D2BiNormal = gp_Vec(0.0, 0.0, 0.0);
    return Standard_True;
  }
  BiNormal         = F.Normalized();
  Normal           = BiNormal.Crossed(Tangent);
  DTangent         = DNormalized(aV1, aV2);
  D2Tangent        = D2Normalized(aV1, aV2, aV3);
  const gp_Vec DF  = Tangent.Crossed(aV3) + DTangent.Crossed(aV2);
  // The middle term is doubled because (a ^ b)'' is a'' ^ b + 2 a' ^ b' + a ^ b''; D2Normal
  // follows the same pattern.
  const gp_Vec D2F = Tangent.Crossed(aV4) + 2.0 * DTangent.Crossed(aV3) + D2Tangent.Crossed(aV2);
  DBiNormal        = DNormalized(F, DF);
  D2BiNormal       = D2Normalized(F, DF, D2F);
  DNormal          = BiNormal.Crossed(DTangent) + DBiNormal.Crossed(Tangent);
  D2Normal         = D2BiNormal.Crossed(Tangent) + 2.0 * DBiNormal.Crossed(DTangent) + BiNormal.Crossed(D2Tangent);
  return Standard_True;
}

// To be called only while isSngl is true, since mySngl is null or outdated otherwise. Path bounds
// 0 and 1 with a singular value 0.4 fuse to 0, 0.4 and 1, which NbIntervals counts as two
// intervals. The last argument is the tolerance for treating two bounds as one.
void GeomFill_Frenet::fusedBounds(const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds) const
{
  const GeomAbs_Shape    aS  = raisedContinuity(S);
  const Standard_Integer aNb = myCurve->NbIntervals(aS);
  TColStd_Array1OfReal   aPath(1, aNb + 1);
  myCurve->Intervals(aPath, aS);
  GeomLib::FuseIntervals(aPath, mySngl->Array1(), theBounds, 1.0e-9);
}

Standard_Integer GeomFill_Frenet::NbIntervals(const GeomAbs_Shape S) const
{
  if (!isSngl)
    return myCurve->NbIntervals(raisedContinuity(S));
  TColStd_SequenceOfReal aFused;
  fusedBounds(S, aFused);
  return aFused.Length() - 1;
}

void GeomFill_Frenet::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  if (!isSngl)
  {
    myCurve->Intervals(T, raisedContinuity(S));
    return;
  }
  TColStd_SequenceOfReal aFused;
  fusedBounds(S, aFused);
  // T may start at any index, but needs one entry more than NbIntervals answers for the same S.
  for (Standard_Integer i = 1; i <= aFused.Length(); ++i)
    T(T.Lower() + i - 1) = aFused(i);
}

void GeomFill_Frenet::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  meanFrame(ATangent, ANormal, ABiNormal);
}

// Goes by the curve type alone, so a spline that happens to be straight answers False.
Standard_Boolean GeomFill_Frenet::IsConstant() const
{
  return myCurve->GetType() == GeomAbs_Line;
}

// Finds tangent and binormal directions from higher derivatives, with the signs that make them
// agree with a nearby frame. n is the order of the first derivative longer than
// Precision::Confusion, k the order that gives the binormal. The signs are answered, not applied.
// On False the vectors are no frame, and Delta tells the caller how far to shift, zero when not
// even a tangent was found.
Standard_Boolean GeomFill_Frenet::DoSingular(const Standard_Real U, const Standard_Integer Index, gp_Vec& Tangent,
                                             gp_Vec& BiNormal, Standard_Integer& n, Standard_Integer& k,
                                             Standard_Integer& TFlag, Standard_Integer& BNFlag,
                                             Standard_Real& Delta)
{
  Delta  = 0.0;
  TFlag  = 1;
  BNFlag = 1;
  // U lies less than one half-width from the centre, so two half-widths either way end outside
  // this neighbourhood and the D0 below does not come back to it.
  Standard_Real h = 2.0 * mySnglLen->Value(Index);
  Standard_Real A, Z;
  GetInterval(A, Z);
  if (U >= 0.5 * (A + Z))
    h = -h;

  const Standard_Real aConf = Precision::Confusion();
  n                         = 0;
  for (Standard_Integer i = 1; i <= 20 && n == 0; ++i)
  {
    Tangent = myTrimmed->DN(U, i);
    if (Tangent.Magnitude() > aConf)
      n = i;
  }
  if (n == 0)
    return Standard_False;
  Tangent.Normalize();

  // For (t^2, t^3, 0) at 0 the first derivative is null, the second, (2, 0, 0), makes n = 2, and
  // the third, (0, 6, 0), gives the product (0, 0, 6), so k = 3 and the binormal is Z. On [-1, 1]
  // the comparison point lies before 0, where the path runs towards -X, so TFlag becomes -1 and
  // BNFlag stays 1.
  k = 0;
  for (Standard_Integer i = n + 1; i <= 20 && k == 0; ++i)
  {
    BiNormal = Tangent.Crossed(myTrimmed->DN(U, i));
    if (BiNormal.Magnitude() > aConf)
    {
      k                = i;
      // The following order is tried too and the longer product wins. k moves along with it,
      // because SingularD1 and SingularD2 take their derivatives from order k on.
      const gp_Vec aNext = Tangent.Crossed(myTrimmed->DN(U, i + 1));
      if (aNext.Magnitude() > BiNormal.Magnitude())
      {
        BiNormal = aNext;
        k        = i + 1;
      }
    }
  }
  if (k == 0)
  {
    Delta = h;
    return Standard_False;
  }
  BiNormal.Normalize();

  gp_Vec aT0, aN0, aB0;
  D0(U + h, aT0, aN0, aB0);
  if (Tangent.Angle(aT0) > M_PI / 2.0)
    TFlag = -1;
  if (BiNormal.Angle(aB0) > M_PI / 2.0)
    BNFlag = -1;
  return Standard_True;
}

Standard_Boolean GeomFill_Frenet::SingularD0(const Standard_Real Param, const Standard_Integer Index,
                                             gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal,
                                             Standard_Real& Delta)
{
  Standard_Integer n, k, aTFlag, aBFlag;
  if (!DoSingular(Param, Index, Tangent, BiNormal, n, k, aTFlag, aBFlag, Delta))
    return Standard_False;
  Tangent *= aTFlag;
  BiNormal *= aBFlag;
  // Formed after the signs are applied; with both at -1 it comes out as if neither had changed.
  Normal = BiNormal.Crossed(Tangent);
  return Standard_True;
}

Standard_Boolean GeomFill_Frenet::SingularD1(const Standard_Real Param, const Standard_Integer Index,
                                             gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal, gp_Vec& DNormal,
                                             gp_Vec& BiNormal, gp_Vec& DBiNormal, Standard_Real& Delta)
{
  Standard_Integer n, k, aTFlag, aBFlag;
  if (!DoSingular(Param, Index, Tangent, BiNormal, n, k, aTFlag, aBFlag, Delta))
    return Standard_False;
  const gp_Vec aDn  = myTrimmed->DN(Param, n);
  const gp_Vec aDn1 = myTrimmed->DN(Param, n + 1);
  const gp_Vec aDk  = myTrimmed->DN(Param, k);
  const gp_Vec aDk1 = myTrimmed->DN(Param, k + 1);
  // Orders n and n + 1 take the places of the first and second derivatives in D1, and k and k + 1
  // those of the second and third.
  DTangent          = DNormalized(aDn, aDn1);
  const gp_Vec F    = Tangent.Crossed(aDk);
  const gp_Vec DF   = Tangent.Crossed(aDk1) + DTangent.Crossed(aDk);
  DBiNormal         = DNormalized(F, DF);
  // The signs wait until F and DF are done, as these are built on the tangent as DoSingular left
  // it, the same one BNFlag was measured with. A vector and its derivative are reversed together,
  // since (-v)' = -v'.
  if (aTFlag < 0)
  {
    Tangent.Reverse();
    DTangent.Reverse();
  }
  if (aBFlag < 0)
  {
    BiNormal.Reverse();
    DBiNormal.Reverse();
  }
  Normal  = BiNormal.Crossed(Tangent);
  DNormal = DBiNormal.Crossed(Tangent) + BiNormal.Crossed(DTangent);
  return Standard_True;
}

Standard_Boolean GeomFill_Frenet::SingularD2(const Standard_Real Param, const Standard_Integer Index,
                                             gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& D2Tangent, gp_Vec& Normal,
                                             gp_Vec& DNormal, gp_Vec& D2Normal, gp_Vec& BiNormal,
                                             gp_Vec& DBiNormal, gp_Vec& D2BiNormal, Standard_Real& Delta)
{
  Standard_Integer n, k, aTFlag, aBFlag;
  if (!DoSingular(Param, Index, Tangent, BiNormal, n, k, aTFlag, aBFlag, Delta))
    return Standard_False;
  const gp_Vec aDn  = myTrimmed->DN(Param, n);
  const gp_Vec aDn1 = myTrimmed->DN(Param, n + 1);
  const gp_Vec aDn2 = myTrimmed->DN(Param, n + 2);
  const gp_Vec aDk  = myTrimmed->DN(Param, k);
  const gp_Vec aDk1 = myTrimmed->DN(Param, k + 1);
  const gp_Vec aDk2 = myTrimmed->DN(Param, k + 2);
  // Same scheme as SingularD1, carried one order further, to n + 2 and k + 2.
  DTangent          = DNormalized(aDn, aDn1);
  D2Tangent         = D2Normalized(aDn, aDn1, aDn2);
  const gp_Vec F    = Tangent.Crossed(aDk);
  const gp_Vec DF   = Tangent.Crossed(aDk1) + DTangent.Crossed(aDk);
  const gp_Vec D2F  = D2Tangent.Crossed(aDk) + 2.0 * DTangent.Crossed(aDk1) + Tangent.Crossed(aDk2);
  DBiNormal         = DNormalized(F, DF);
  D2BiNormal        = D2Normalized(F, DF, D2F);
  if (aTFlag < 0)
  {
    Tangent.Reverse();
    DTangent.Reverse();
    D2Tangent.Reverse();
  }
  if (aBFlag < 0)
  {
    BiNormal.Reverse();
    DBiNormal.Reverse();
    D2BiNormal.Reverse();
  }
  Normal   = BiNormal.Crossed(Tangent);
  DNormal  = DBiNormal.Crossed(Tangent) + BiNormal.Crossed(DTangent);
  D2Normal = D2BiNormal.Crossed(Tangent) + 2.0 * DBiNormal.Crossed(DTangent) + BiNormal.Crossed(D2Tangent);
  return Standard_True;
}

// Turns the three vectors by one matrix, so the angles between them are kept. NewTangent need not
// have unit length.
Standard_Boolean GeomFill_Frenet::RotateTrihedron(gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal,
                                                  const gp_Vec& NewTangent) const
{
  const Standard_Real aCosMin = std::cos(Precision::Angular());
  gp_Vec              anAxis  = Tangent.Crossed(NewTangent);
  if (isTiny(anAxis))
    return Standard_True;
  anAxis.Normalize();
  const Standard_Real x = anAxis.X(), y = anAxis.Y(), z = anAxis.Z();
  const Standard_Real c = CosineOfAngle(Tangent, NewTangent);
  const Standard_Real s = std::sqrt(1.0 - c * c);
  const Standard_Real v = 1.0 - c;
  // Rotation about the axis by +theta (aSign = 1) or -theta (aSign = -1).
  auto rotation = [&](const Standard_Real aSign) {
    const Standard_Real aS = aSign * s;
    return gp_Mat(c + v * x * x, v * x * y - z * aS, v * x * z + y * aS, //
                  v * x * y + z * aS, c + v * y * y, v * y * z - x * aS, //
                  v * x * z - y * aS, v * y * z + x * aS, c + v * z * z);
  };
  // With the tangent on X and NewTangent (0, 2, 0), the axis is Z, c = 0 and s = 1: the plus
  // matrix takes X to Y and the minus one to -Y, so plus is chosen. A tie goes to plus as well.
  const gp_Mat aPlus = rotation(1.0), aMinus = rotation(-1.0);
  const gp_Mat& aChosen = CosineOfAngle(gp_Vec(aMinus * Tangent.XYZ()), NewTangent)
                                  > CosineOfAngle(gp_Vec(aPlus * Tangent.XYZ()), NewTangent)
                                ? aMinus
                                : aPlus;
  Tangent  = gp_Vec(aChosen * Tangent.XYZ());
  Normal   = gp_Vec(aChosen * Normal.XYZ());
  BiNormal = gp_Vec(aChosen * BiNormal.XYZ());
  return CosineOfAngle(Tangent, NewTangent) >= aCosMin;
}
