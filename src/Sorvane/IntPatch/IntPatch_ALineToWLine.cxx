#include <IntPatch_ALineToWLine.hxx>

#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_IntPoint.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
const Standard_Real THE_PI  = 3.14159265358979323846;
const Standard_Real THE_2PI = 2.0 * THE_PI;
// The spacing of doubles at 10: how close to a pole or a seam a parameter
// must be to stand on it.
const Standard_Real THE_SINGULAR_EPS = std::nextafter(10.0, 20.0) - 10.0;

// U1 and U2 moved by whole turns until each lies within 5 of its reference.
void alignPeriodicU(Standard_Real& theU1, Standard_Real& theU2, const Standard_Real theR1, const Standard_Real theR2)
{
  for (const auto& aPair : {std::make_pair(&theU1, theR1), std::make_pair(&theU2, theR2)})
  {
    Standard_Real& u = *aPair.first;
    while (aPair.second - u > 5.0)
      u += THE_2PI;
    while (u - aPair.second > 5.0)
      u -= THE_2PI;
  }
}

// The arcs are taken as equal when their ranges and a point inside them are.
Standard_Boolean sameArcs(const Handle(Adaptor2d_HCurve2d)& theA, const Handle(Adaptor2d_HCurve2d)& theB)
{
  if (theA.IsNull() || theB.IsNull())
    return theA == theB;
  const Standard_Real f = theA->FirstParameter(), l = theA->LastParameter();
  if (f != theB->FirstParameter() || l != theB->LastParameter())
    return Standard_False;
  const Standard_Real t = 0.3 * f + 0.7 * l;
  return theA->Value(t).IsEqual(theB->Value(t), 0.0);
}

// The same boundary data on one surface: the same arc parameter on the same arc.
Standard_Boolean sameBoundary(const IntPatch_Point& theA, const IntPatch_Point& theB, const Standard_Boolean theOn)
{
  return IntPatch_LineVertices::ArcParameter(theA, theOn) == IntPatch_LineVertices::ArcParameter(theB, theOn)
         && sameArcs(IntPatch_LineVertices::Arc(theA, theOn), IntPatch_LineVertices::Arc(theB, theOn));
}

// theB repeats theA: the same 3D point and the same place on the boundaries.
Standard_Boolean isDuplicate(const IntPatch_Point& theA, const IntPatch_Point& theB, const Standard_Real theTol3D)
{
  if (theA.Point3d().Distance(theB.Point3d()) > theTol3D || theA.IsOnBoundS1() != theB.IsOnBoundS1()
      || theA.IsOnBoundS2() != theB.IsOnBoundS2())
    return Standard_False;
  const Standard_Boolean on1 = theA.IsOnBoundS1(), on2 = theA.IsOnBoundS2();
  if (on1 && on2)
  {
    if (theA.ArcParameterOnS2() != theB.ArcParameterOnS2())
      return Standard_False;
    return sameArcs(theA.GetArcOnS2(), theB.GetArcOnS2()) || sameBoundary(theA, theB, Standard_True);
  }
  if (on1 || on2)
    return sameBoundary(theA, theB, on1);
  return Standard_False;
}

// Periods of the U and V parameters of a quadric (0: not periodic).
void quadricPeriods(const IntSurf_Quadric& theQ, Standard_Real& theU, Standard_Real& theV)
{
  const GeomAbs_SurfaceType aType = theQ.QuadricType();
  theU = (aType == GeomAbs_Cylinder || aType == GeomAbs_Cone || aType == GeomAbs_Sphere || aType == GeomAbs_Torus)
             ? THE_2PI
             : 0.0;
  theV = aType == GeomAbs_Torus ? THE_2PI : 0.0;
}

// The march along one analytic line between two parameters.
class Marcher
{
public:
  Marcher(IntPatch_ALine& theLine, const Standard_Real theFirst, const Standard_Real theLast,
          const Standard_Real theTol3D)
      : myLine(theLine), myFirst(theFirst), myLast(theLast), myTol3D(theTol3D)
  {
  }

  // The U of a point of the curve where the quadric's U is not defined (an
  // apex or a pole) or ambiguous (the seam of a sphere), found from the
  // neighbouring points of the curve in the march direction.
  void FixSingularU(const IntSurf_Quadric& theQ, const Standard_Real theT, const Standard_Integer theDir,
                    Standard_Real& theU, const Standard_Real theV)
  {
    const Standard_Real e = 10.0 * myTol3D;
    const Standard_Real s = (theDir > 0 ? 1.0 : -1.0) * 1e-4 * (myLast - myFirst);
    Standard_Real       anIso;
    if (theQ.QuadricType() == GeomAbs_Cone)
    {
      if (myLine.PointAtParameter(theT).Distance(theQ.Cone().Apex()) > e)
        return;
      anIso = theV;
    }
    else if (theQ.QuadricType() == GeomAbs_Sphere)
    {
      if (std::abs(theV - 0.5 * THE_PI) < THE_SINGULAR_EPS)
        anIso = 0.5 * THE_PI;
      else if (std::abs(theV + 0.5 * THE_PI) < THE_SINGULAR_EPS)
        anIso = -0.5 * THE_PI;
      else
      {
        if (std::abs(theU) < THE_SINGULAR_EPS || std::abs(theU - THE_2PI) < THE_SINGULAR_EPS)
        {
          Standard_Real t1;
          if (!StepAlongTangent(theT, theDir, e, t1))
            t1 = theT + s;
          Standard_Real u, v;
          theQ.Parameters(myLine.PointAtParameter(t1), u, v);
          theU = std::abs(u - THE_2PI) < std::abs(u) ? THE_2PI : 0.0;
        }
        return;
      }
    }
    else
      return;

    Standard_Real t1, t2;
    if (!StepAlongTangent(theT, theDir, e, t1) || !StepAlongTangent(t1, theDir, e, t2))
    {
      t1 = theT + s;
      t2 = theT + 2.0 * s;
    }
    Standard_Real u1, v1, u2, v2;
    theQ.Parameters(myLine.PointAtParameter(t1), u1, v1);
    theQ.Parameters(myLine.PointAtParameter(t2), u2, v2);
    const gp_Vec2d aSeg(u2 - u1, v2 - v1);
    if (aSeg.Magnitude() <= THE_SINGULAR_EPS)
      return;
    IntAna2d_AnaIntersection anInter;
    anInter.Perform(gp_Lin2d(gp_Pnt2d(u1, v1), gp_Dir2d(aSeg)), gp_Lin2d(gp_Pnt2d(0.0, anIso), gp_Dir2d(1.0, 0.0)));
    if (anInter.IsDone() && !anInter.IsEmpty() && anInter.NbPoints() > 0 && !anInter.IsParallel())
      theU = anInter.Point(1).Value().X();
  }

  // The refinement of a step until the chords of the curve over it follow
  // the curve within the deflection (a length and an angle in radians).
  void RefineStepByDeflection(const Standard_Real theT, Standard_Real& theStep, const Standard_Real theDefl)
  {
    const gp_Pnt  aP0 = myLine.PointAtParameter(theT);
    Standard_Real h   = 0.5 * theStep;
    for (;;)
    {
      const gp_Pnt aPm = myLine.PointAtParameter(theT + h);
      const gp_Pnt aP1 = myLine.PointAtParameter(theT + theStep);
      if (aP0.Distance(aP1) < theDefl || aP0.Distance(aPm) < theDefl || aPm.Distance(aP1) < theDefl)
        return;
      const gp_Vec aChord(aP0, aP1);
      if (aChord.Angle(gp_Vec(aP0, aPm)) < theDefl && aChord.Angle(gp_Vec(aPm, aP1)) < theDefl)
        return;
      theStep = h;
      h *= 0.5;
    }
  }

private:
  // The curve parameter at theDist along the tangent from the point at theT
  // (backwards for a negative direction).
  Standard_Boolean StepAlongTangent(const Standard_Real theT, const Standard_Integer theDir,
                                    const Standard_Real theDist, Standard_Real& theResult)
  {
    gp_Pnt aP;
    gp_Vec aD;
    if (!myLine.TangentAtParameter(theT, aP, aD))
      return Standard_False;
    const Standard_Real aLen = aD.Magnitude();
    if (!(aLen > 0.0))
      return Standard_False;
    const gp_Pnt aQ = aP.Translated(aD * ((theDir > 0 ? theDist : -theDist) / aLen));
    return myLine.ParameterOfPoint(aQ, theResult);
  }

  IntPatch_ALine& myLine;
  Standard_Real   myFirst;
  Standard_Real   myLast;
  Standard_Real   myTol3D;
};

// The quadric's V is that of an apex or a pole.
Standard_Boolean isSingularV(const IntSurf_Quadric& theQ, const Standard_Real theV, const Standard_Real theBound)
{
  switch (theQ.QuadricType())
  {
    case GeomAbs_Sphere:
      return std::abs(theV - 0.5 * THE_PI) < THE_SINGULAR_EPS || std::abs(theV + 0.5 * THE_PI) < THE_SINGULAR_EPS;
    case GeomAbs_Cone:
      return theQ.Value(0.0, theV).Distance(theQ.Cone().Apex()) < theBound;
    default:
      return Standard_False;
  }
}

// Moves the U of every point by the whole turns that bring the U of the last
// point nearest to (R1, R2), when that is more than 1 away; the aligned U of
// the last point become the references of the march.
void shiftLineToVertex(IntSurf_LineOn2S& theCurve, const Standard_Real theR1, const Standard_Real theR2,
                       Standard_Real& theLastU1, Standard_Real& theLastU2)
{
  Standard_Real u1, v1, u2, v2;
  theCurve.Value(theCurve.NbPoints()).Parameters(u1, v1, u2, v2);
  Standard_Real a1 = u1, a2 = u2;
  alignPeriodicU(a1, a2, theR1, theR2);
  theLastU1              = a1;
  theLastU2              = a2;
  const Standard_Real d1 = a1 - u1, d2 = a2 - u2;
  if (std::abs(d1) <= 1.0 && std::abs(d2) <= 1.0)
    return;
  for (Standard_Integer i = 1; i <= theCurve.NbPoints(); ++i)
  {
    IntSurf_PntOn2S aP = theCurve.Value(i);
    aP.Parameters(u1, v1, u2, v2);
    aP.SetValue(u1 + d1, v1, u2 + d2, v2);
    theCurve.Value(i, aP);
  }
}
} // namespace

IntPatch_ALineToWLine::IntPatch_ALineToWLine(const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2)
    : IntPatch_ALineToWLine(Quad1, Quad2, 0.01, 0.05, 200)
{
}

IntPatch_ALineToWLine::IntPatch_ALineToWLine(const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2,
                                             const Standard_Real Deflection, const Standard_Real,
                                             const Standard_Integer NbMaxPoints)
    : myQuad1(Quad1), myQuad2(Quad2), myDeflection(Deflection), myNbPointsMax(NbMaxPoints), myTolParam(1e-12),
      myTolOpenDomain(1e-9), myTolTransition(1e-8), myTol3D(Precision::Confusion())
{
  // Fewer than two points leave no step to march with.
  if (NbMaxPoints < 2)
    Standard_ConstructionError::Raise("");
}

Handle(IntPatch_WLine) IntPatch_ALineToWLine::MakeWLine(const Handle(IntPatch_ALine)& aline) const
{
  Standard_Boolean anIncluded;
  Standard_Real    aFirst = aline->StartParameter(anIncluded);
  if (!anIncluded)
    aFirst += myTolOpenDomain;
  Standard_Real aLast = aline->EndParameter(anIncluded);
  if (!anIncluded)
    aLast -= myTolOpenDomain;
  return MakeWLine(aline, aFirst, aLast);
}

Handle(IntPatch_WLine) IntPatch_ALineToWLine::MakeWLine(const Handle(IntPatch_ALine)& aline,
                                                        const Standard_Real paraminf,
                                                        const Standard_Real paramsup) const
{
  IntPatch_ALine& aLine = *aline;
  Standard_Real   first = paraminf, last = paramsup;

  // The vertices of the converted piece, by increasing parameter.  Those of
  // the other pieces of the line would be placed at arbitrary points.
  std::vector<Standard_Integer> ids;
  for (Standard_Integer i = 1; i <= aLine.VertexCount(); ++i)
  {
    const Standard_Real p = aLine.VertexAt(i).LineParameter();
    if (p >= first - myTolOpenDomain && p <= last + myTolOpenDomain)
      ids.push_back(i);
  }
  std::stable_sort(ids.begin(), ids.end(), [&aLine](const Standard_Integer a, const Standard_Integer b) {
    return aLine.VertexAt(a).LineParameter() < aLine.VertexAt(b).LineParameter();
  });
  const size_t n = ids.size();
  auto         vertex = [&aLine, &ids](const size_t i) -> const IntPatch_Point& { return aLine.VertexAt(ids[i]); };

  const Standard_Real dp      = (last - first) / (myNbPointsMax - 1);
  const Standard_Real minStep = 0.1 * dp, maxStep = 10.0 * dp;

  std::vector<Standard_Real> par(n), pos(n, -1.0);
  for (size_t i = 0; i < n; ++i)
  {
    par[i] = vertex(i).LineParameter();
    if (i > 0 && par[i] - par[i - 1] < myTolParam)
      par[i] = par[i - 1];
  }

  Standard_Real p1 = std::numeric_limits<Standard_Real>::max(), ur1 = 0.0, ur2 = 0.0;
  if (n > 0)
  {
    Standard_Real v;
    p1 = vertex(0).LineParameter();
    vertex(0).SurfaceParameters(ur1, v, ur2, v);
  }

  // The mean chord of samples half a nominal step apart.
  Standard_Real aMeanChord = 0.0;
  {
    Standard_Real    aSum  = 0.0;
    Standard_Integer aNb   = 0;
    gp_Pnt           aPrev = aLine.PointAtParameter(first);
    for (Standard_Integer k = 0;; ++k)
    {
      const Standard_Real t = first + (0.1 + 0.5 * k) * dp;
      if (!(t < last))
        break;
      const gp_Pnt aP = aLine.PointAtParameter(t);
      aSum += aPrev.Distance(aP);
      aPrev = aP;
      ++aNb;
    }
    if (aNb > 0)
      aMeanChord = 2.0 * aSum / aNb;
  }

  if (n > 0)
  {
    if (std::abs(par.front() - first) < myTolOpenDomain)
      first = par.front();
    if (std::abs(par.back() - last) < myTolOpenDomain)
      last = par.back();
  }

  Marcher                  aMarcher(aLine, first, last, myTol3D);
  Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S();
  auto                     addPoint = [&aCurve](const gp_Pnt& theP, const Standard_Real u1, const Standard_Real v1,
                                const Standard_Real u2, const Standard_Real v2) {
    IntSurf_PntOn2S aP;
    aP.SetValue(theP, u1, v1, u2, v2);
    aCurve->Add(aP);
  };

  Standard_Real u1, v1, u2, v2;
  gp_Pnt        aP = aLine.PointAtParameter(first);
  myQuad1.Parameters(aP, u1, v1);
  myQuad2.Parameters(aP, u2, v2);
  aMarcher.FixSingularU(myQuad1, first, 1, u1, v1);
  aMarcher.FixSingularU(myQuad2, first, 1, u2, v2);
  addPoint(aP, u1, v1, u2, v2);
  Standard_Integer m      = 1;
  Standard_Real    lastU1 = u1, lastU2 = u2;
  Standard_Real    t = first;

  for (size_t i = 0; i < n; ++i)
  {
    if (pos[i] >= 0.0 || par[i] < t - 2.0 * myTolOpenDomain || par[i] > t + 2.0 * myTolOpenDomain)
      continue;
    if (par[i] - t > myTolParam)
      pos[i] = 1.000001;
    else if (t - par[i] > myTolParam)
      pos[i] = 0.999999;
  }

  Standard_Boolean aShifted = Standard_False;
  Standard_Real    step     = 0.0;
  while (t < last)
  {
    // A step that covers the mean chord at the curve's speed; where the
    // speed is not known, a little further on.
    step = 0.0;
    for (Standard_Integer j = 0; j < 10 && step == 0.0; ++j)
    {
      const Standard_Real tt = t + j * minStep;
      if (tt > last)
        break;
      gp_Pnt aQ;
      gp_Vec aD;
      if (!aLine.TangentAtParameter(tt, aQ, aD) || !(aD.Magnitude() > 1e-16))
        continue;
      step = std::min(std::max(aMeanChord / aD.Magnitude(), minStep), maxStep);
    }
    if (t + step < last)
      aMarcher.RefineStepByDeflection(t, step, myDeflection);
    if (step == 0.0)
      step = 0.5 * (minStep + maxStep);

    // At least ten steps between two vertices.
    Standard_Real lo = first, hi = last;
    for (size_t i = 0; i < n; ++i)
    {
      if (par[i] - t > myTolParam)
        hi = std::min(hi, par[i]);
      if (t - par[i] > myTolParam)
        lo = std::max(lo, par[i]);
    }
    const Standard_Real gap = hi - lo;
    if (gap < 10.0 * step)
      step = gap <= 10.0 * minStep ? minStep : 0.1 * gap;

    // Halfway to a first vertex ahead of the start.
    if (m == 1 && n > 0 && par[0] > t && par[0] < t + step)
      step = (par[0] - first) * 0.5;

    for (size_t i = 0; i < n; ++i)
    {
      if (pos[i] < 0.0 && t <= par[i] && par[i] < t + step && t + step < last)
        pos[i] = m + (par[i] - t) / step;
    }

    if (!aShifted && p1 <= t)
    {
      shiftLineToVertex(*aCurve, ur1, ur2, lastU1, lastU2);
      aShifted = Standard_True;
    }

    // A step too small to move the parameter ends the march.
    if (!(t + step > t))
      break;
    t += step;
    if (t < last)
    {
      ++m;
      aP = aLine.PointAtParameter(t);
      myQuad1.Parameters(aP, u1, v1);
      myQuad2.Parameters(aP, u2, v2);
      alignPeriodicU(u1, u2, lastU1, lastU2);
      lastU1 = u1;
      lastU2 = u2;
      addPoint(aP, u1, v1, u2, v2);
    }
  }

  // The vertices of the last step, between the last inner point and the end.
  t -= step;
  for (size_t i = 0; i < n; ++i)
  {
    if (pos[i] < 0.0 && par[i] <= last + myTolOpenDomain)
      pos[i] = last - t == 0.0 ? m + 1.0 : m + (par[i] - t) / (last - t);
  }

  aP = aLine.PointAtParameter(last);
  myQuad1.Parameters(aP, u1, v1);
  myQuad2.Parameters(aP, u2, v2);
  aMarcher.FixSingularU(myQuad1, last, -1, u1, v1);
  aMarcher.FixSingularU(myQuad2, last, -1, u2, v2);
  alignPeriodicU(u1, u2, lastU1, lastU2);
  addPoint(aP, u1, v1, u2, v2);
  ++m;
  if (!aShifted && p1 - last < Precision::Confusion())
    shiftLineToVertex(*aCurve, ur1, ur2, lastU1, lastU2);

  // The crossing of the two surfaces, read from a chord a third of the way.
  IntSurf_TypeTrans aTrans1 = IntSurf_Undecided, aTrans2 = IntSurf_Undecided;
  {
    const Standard_Integer k  = std::max(m / 3, 2);
    const gp_Pnt&          aA = aCurve->Value(k - 1).Value();
    const gp_Vec           aD(aA, aCurve->Value(k).Value());
    const Standard_Real    s = aD.Dot(myQuad2.Normale(aA).Crossed(myQuad1.Normale(aA)));
    if (s > myTolTransition)
    {
      aTrans1 = IntSurf_Out;
      aTrans2 = IntSurf_In;
    }
    else if (s < -myTolTransition)
    {
      aTrans1 = IntSurf_In;
      aTrans2 = IntSurf_Out;
    }
  }

  Handle(IntPatch_WLine) aW;
  switch (aLine.TransitionTypeOnS1())
  {
    case IntSurf_Touch:
      aW = new IntPatch_WLine(aCurve, aLine.IsTangentLine(), aLine.SituationOnS1(), aLine.SituationOnS2());
      break;
    case IntSurf_Undecided:
      aW = new IntPatch_WLine(aCurve, aLine.IsTangentLine());
      break;
    default:
      aW = new IntPatch_WLine(aCurve, aLine.IsTangentLine(), aTrans1, aTrans2);
      break;
  }

  // One of two vertices at one parameter with the same point and the same
  // boundary data is left out.
  for (Standard_Boolean aMarked = Standard_True; aMarked;)
  {
    aMarked = Standard_False;
    for (size_t i = 0; i < n && !aMarked; ++i)
    {
      if (pos[i] < 0.0)
        continue;
      for (size_t j = 0; j < n && !aMarked; ++j)
      {
        if (j == i || pos[j] < 0.0
            || !(std::abs(vertex(i).LineParameter() - vertex(j).LineParameter()) < myTolParam))
          continue;
        if (isDuplicate(vertex(i), vertex(j), myTol3D))
        {
          pos[i]  = -1.0;
          aMarked = Standard_True;
        }
      }
    }
  }

  // The vertices by increasing position, each on the point before it.
  std::vector<size_t> anOrder(n);
  for (size_t i = 0; i < n; ++i)
    anOrder[i] = i;
  std::stable_sort(anOrder.begin(), anOrder.end(), [&pos](const size_t a, const size_t b) { return pos[a] < pos[b]; });
  Standard_Integer q = 0;
  for (size_t s = 0; s < n; ++s)
  {
    const size_t i = anOrder[s];
    if (pos[i] < 0.0 || pos[i] > m + 1.0)
      continue;
    IntPatch_Point aC  = vertex(i);
    const gp_Pnt   aVP = aC.Point3d();
    myQuad1.Parameters(aVP, u1, v1);
    myQuad2.Parameters(aVP, u2, v2);
    const Standard_Integer k  = pos[i] < 1.0 ? 1 : (pos[i] > m ? m - 1 : Standard_Integer(pos[i]));
    const IntSurf_PntOn2S& aL = aCurve->Value(k);
    Standard_Real          lu1, lv1, lu2, lv2;
    aL.Parameters(lu1, lv1, lu2, lv2);
    const Standard_Boolean aSing1 = isSingularV(myQuad1, v1, myTol3D);
    const Standard_Boolean aSing2 = isSingularV(myQuad2, v2, myTol3D);
    if (aSing1 || aSing2)
    {
      if ((std::abs(par[i] - first) < myTolParam || std::abs(par[i] - last) < myTolParam)
          && aL.Value().Distance(aVP) < 10.0 * myTol3D)
      {
        u1 = lu1;
        v1 = lv1;
        u2 = lu2;
        v2 = lv2;
      }
      else
      {
        if (aSing1)
          u1 = 0.0;
        if (aSing2)
          u2 = 0.0;
      }
    }
    alignPeriodicU(u1, u2, lu1, lu2);
    aC.SetSurfaceParameters(u1, v1, u2, v2);
    if (k == q)
    {
      // A second vertex on the same point gets a point of its own.
      IntSurf_PntOn2S aNew;
      aNew.SetValue(aVP, u1, v1, u2, v2);
      aCurve->InsertBefore(k + 1, aNew);
      ++m;
      aC.SetLineParameter(k + 1);
      aW->AddVertex(aC);
      q = k + 1;
      for (size_t r = s + 1; r < n; ++r)
      {
        if (pos[anOrder[r]] >= 0.0)
          pos[anOrder[r]] += 1.0;
      }
    }
    else
    {
      aC.SetLineParameter(k);
      aW->AddVertex(aC);
      q = k;
    }
  }

  Standard_Real aU1p, aV1p, aU2p, aV2p;
  quadricPeriods(myQuad1, aU1p, aV1p);
  quadricPeriods(myQuad2, aU2p, aV2p);
  aW->SetPeriod(aU1p, aV1p, aU2p, aV2p);
  aW->ComputeVertexParameters(myTol3D, Standard_False);
  return aW;
}
