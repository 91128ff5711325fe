/*
 * Keeps intersection points and segments in arrival order and, beside them, an index of the points
 * sorted by curve parameter, so that an appended point is compared with near neighbours only.
 * Points enter through the filtering Append, except in SetValues, which copies lists and index as
 * they stand. The readers raise until done is set; Append leaves that flag alone, so a deriving
 * class has to set it.
 */
#include <IntCurveSurface_Intersection.hxx>

#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
const Standard_Real THE_PARAM_CONFUSION = 1e-8;
} // namespace

Standard_Integer IntCurveSurface_Intersection::NbPoints() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lpnt.Length();
}

const IntCurveSurface_IntersectionPoint& IntCurveSurface_Intersection::Point(const Standard_Integer Index) const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lpnt.Value(Index);
}

Standard_Integer IntCurveSurface_Intersection::NbSegments() const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lseg.Length();
}

const IntCurveSurface_IntersectionSegment& IntCurveSurface_Intersection::Segment(const Standard_Integer Index) const
{
  if (!done)
    StdFail_NotDone::Raise("");
  return lseg.Value(Index);
}

void IntCurveSurface_Intersection::ResetFields()
{
  if (done)
  {
    // The index must go with the points: a key left behind would make Append drop a new point as
    // the duplicate of one no longer stored.
    lseg.Clear();
    lpnt.Clear();
    myByW.clear();
    done = Standard_False;
  }
}

void IntCurveSurface_Intersection::SetValues(const IntCurveSurface_Intersection& Other)
{
  if (!Other.done)
  {
    done = Standard_False;
    return;
  }
  lpnt.Clear();
  lseg.Clear();
  const Standard_Integer aNbP = Other.lpnt.Length();
  for (Standard_Integer i = 1; i <= aNbP; i++)
    lpnt.Append(Other.lpnt.Value(i));
  // The loop above bypasses Append, so the index is copied whole to match the copied points.
  myByW = Other.myByW;
  const Standard_Integer aNbS = Other.lseg.Length();
  for (Standard_Integer i = 1; i <= aNbS; i++)
    lseg.Append(Other.lseg.Value(i));
  done = Standard_True;
}

void IntCurveSurface_Intersection::Append(const IntCurveSurface_Intersection& Other, const Standard_Real,
                                          const Standard_Real)
{
  if (!Other.done)
    return;
  const Standard_Integer aNbP = Other.lpnt.Length();
  for (Standard_Integer i = 1; i <= aNbP; i++)
    Append(Other.lpnt.Value(i));
  const Standard_Integer aNbS = Other.lseg.Length();
  for (Standard_Integer i = 1; i <= aNbS; i++)
    Append(Other.lseg.Value(i));
}

void IntCurveSurface_Intersection::Append(const IntCurveSurface_IntersectionPoint& Pt)
{
  gp_Pnt                            aP;
  Standard_Real                     u, v, w;
  IntCurveSurface_TransitionOnCurve aTr;
  Pt.Values(aP, u, v, w, aTr);
  // The points whose W may lie within the confusion of w, widened far
  // beyond the rounding of the bounds; the test itself as it stands.
  const auto anIsBelow = [](const Key& theK, const Standard_Real theW) { return theK.W < theW; };
  // For w = 0.5 the scan covers W from 0.49999998 to 0.50000002. With equal U, V and transition, a
  // stored W of 0.500000005 makes the point a duplicate, while 0.500000015 is read but fails the
  // strict test.
  for (auto anIt = std::lower_bound(myByW.begin(), myByW.end(), w - 2.0 * THE_PARAM_CONFUSION, anIsBelow);
       anIt != myByW.end() && anIt->W <= w + 2.0 * THE_PARAM_CONFUSION; ++anIt)
    if (std::abs(u - anIt->U) < THE_PARAM_CONFUSION && std::abs(v - anIt->V) < THE_PARAM_CONFUSION
        && std::abs(w - anIt->W) < THE_PARAM_CONFUSION && Standard_Integer(aTr) == anIt->Transition)
      return;
  // Only stored points count as neighbours: with the rest equal, W values 0, 0.8e-8 and 1.6e-8
  // arriving in that order keep the first and third.
  lpnt.Append(Pt);
  // The point is kept but gets no key: a NaN would break the ordering both binary searches rely
  // on.
  if (!std::isfinite(w))
    return;
  const auto anIsAbove = [](const Standard_Real theW, const Key& theK) { return theW < theK.W; };
  myByW.insert(std::upper_bound(myByW.begin(), myByW.end(), w, anIsAbove), Key{w, u, v, Standard_Integer(aTr)});
}

void IntCurveSurface_Intersection::Append(const IntCurveSurface_IntersectionSegment& Seg)
{
  lseg.Append(Seg);
}

void IntCurveSurface_Intersection::Dump() const
{
  if (!done)
  {
    std::cout << " Intersection NotDone" << std::endl;
    return;
  }
  const Standard_Integer aNbP = lpnt.Length();
  for (Standard_Integer i = 1; i <= aNbP; i++)
    lpnt.Value(i).Dump();
  const Standard_Integer aNbS = lseg.Length();
  for (Standard_Integer i = 1; i <= aNbS; i++)
    lseg.Value(i).Dump();
}
