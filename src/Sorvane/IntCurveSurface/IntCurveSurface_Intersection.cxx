#include <IntCurveSurface_Intersection.hxx>

#include <StdFail_NotDone.hxx>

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
    lseg.Clear();
    lpnt.Clear();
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
  const Standard_Integer aNb = lpnt.Length();
  for (Standard_Integer i = 1; i <= aNb; i++)
  {
    gp_Pnt                            aPi;
    Standard_Real                     ui, vi, wi;
    IntCurveSurface_TransitionOnCurve aTri;
    lpnt.Value(i).Values(aPi, ui, vi, wi, aTri);
    if (std::abs(u - ui) < THE_PARAM_CONFUSION && std::abs(v - vi) < THE_PARAM_CONFUSION
        && std::abs(w - wi) < THE_PARAM_CONFUSION && aTr == aTri)
      return;
  }
  lpnt.Append(Pt);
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
