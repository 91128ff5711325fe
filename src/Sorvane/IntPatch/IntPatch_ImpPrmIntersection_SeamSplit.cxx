/*
 * Cuts a walking line where the quadric's U jumps across the seam, so that U runs on without a
 * break along a resulting piece. SplitOnSeam first works on the curve of the given line itself: it
 * brings U into 0 to 2 pi, snaps it to the surface bounds and doubles vertices lying on the seam,
 * until no more need it. It then gathers points up to the next jump and hands them to rebuild,
 * which extends, straightens and thins the piece, makes a walking line of it and may cut that
 * again at interior vertices. The distinct vertices are shared and updated across the pieces.
 */
#include <IntPatch_ImpPrmIntersection_SeamSplit.hxx>

#include <IntPatch_WLine.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Serves both as the U jump that starts a new piece and as the V of a sphere's poles.
const Standard_Real theHalfPi      = 1.5707963267948966;
const Standard_Real the3HalfPi     = 4.71238898038469;
const Standard_Real theTwoPi       = 6.283185307179586;
// This and theConeEnd are the differences in |U| between an end and its neighbour above which the
// end's U counts as arbitrary, at a pole or at the apex.
const Standard_Real theSphereEnd   = 0.19634954084936207;
const Standard_Real theConeEnd     = 0.09817477042468103;
const Standard_Real theSeamTol     = 1.e-9;
// A 3D distance: a seam vertex this close to a line's end, or closer, is not added as a further
// point.
const Standard_Real theDistinct    = 1.5e-7;

// The quadric side of a point is S1, or S2 when the quadric is the second
// surface.
void quadricUV(const IntSurf_PntOn2S& P, const Standard_Boolean Reversed, Standard_Real& U, Standard_Real& V)
{
  if (Reversed)
    P.ParametersOnS2(U, V);
  else
    P.ParametersOnS1(U, V);
}

Standard_Real quadricU(const IntSurf_PntOn2S& P, const Standard_Boolean Reversed)
{
  Standard_Real U, V;
  quadricUV(P, Reversed, U, V);
  return U;
}

// Replaces only the quadric's parameters; the 3D point and the other surface's parameters stay.
void setQuadricUV(IntSurf_PntOn2S& P, const Standard_Boolean Reversed, const Standard_Real U, const Standard_Real V)
{
  P.SetValue(!Reversed, U, V);
}

void parametricUV(const IntSurf_PntOn2S& P, const Standard_Boolean Reversed, Standard_Real& U, Standard_Real& V)
{
  if (Reversed)
    P.ParametersOnS1(U, V);
  else
    P.ParametersOnS2(U, V);
}

Standard_Real NormalizeAngle(Standard_Real x)
{
  if (x < 0.0)
    while (x < 0.0)
      x += theTwoPi;
  else
    while (x > theTwoPi)
      x -= theTwoPi;
  return x;
}

void SnapToBounds(const Standard_Real Umin, const Standard_Real Umax, const Standard_Real Vmin,
                  const Standard_Real Vmax, const Standard_Real Tol, Standard_Real& U, Standard_Real& V)
{
  // The distances are taken before anything is moved. If both bounds of a parameter are within
  // Tol, the upper one wins, being tested last.
  const Standard_Real d[4] = {std::abs(U - Umin), std::abs(U - Umax), std::abs(V - Vmin), std::abs(V - Vmax)};
  auto                near = [&](const Standard_Real theD) { return theD <= Tol && theD > 1.e-16; };
  if (near(d[0]))
    U = Umin;
  if (near(d[1]))
    U = Umax;
  if (near(d[2]))
    V = Vmin;
  if (near(d[3]))
    V = Vmax;
}

// The parameters must agree as well as the 3D points, so the two copies of a seam point, at U = 0
// and U = 2 pi, count as different points. The doubling of seam vertices depends on this.
Standard_Boolean SamePointOn2S(const IntSurf_PntOn2S& P, const IntSurf_PntOn2S& Q)
{
  Standard_Real pu1, pv1, pu2, pv2, qu1, qv1, qu2, qv2;
  P.Parameters(pu1, pv1, pu2, pv2);
  Q.Parameters(qu1, qv1, qu2, qv2);
  return P.Value().Distance(Q.Value()) <= 1.e-8 && std::hypot(pu1 - qu1, pv1 - qv1) <= 1.e-9
         && std::hypot(pu2 - qu2, pv2 - qv2) <= 1.e-9;
}

// Meant for an angle already brought into 0 to 2 pi; a value near -2 pi is not recognised.
Standard_Boolean OnSeam(const Standard_Real a, const Standard_Real t)
{
  return std::abs(a) <= t || std::abs(theTwoPi - a) <= t;
}

// 0 or 2 pi, the side of 0 or of 2 pi on which Uref lies.
Standard_Real seamValueNear(const Standard_Real Uref)
{
  // For Uref = 1e-10 the result is 0, for 6.2 it is 2 pi; an exact tie at pi goes to 2 pi.
  return std::abs(theTwoPi - Uref) > std::abs(Uref) ? 0.0 : theTwoPi;
}

// Picks the copy of the seam, 0 or 2 pi, on which a belongs, judged by its neighbour b. A value
// strictly between the two is returned unchanged, however close to the seam it is.
Standard_Real SeamSideValue(Standard_Real a, Standard_Real b)
{
  if (0.0 < a && a < theTwoPi)
    return a;
  if (a == 0.0 || std::abs(a) <= theSeamTol || a == theTwoPi || std::abs(theTwoPi - std::abs(a)) <= theSeamTol)
  {
    if (!(0.0 < b && b < theTwoPi))
    {
      if (b > theTwoPi)
        while (b > theTwoPi)
          b -= theTwoPi;
      else
        while (b < 0.0)
          b += theTwoPi;
    }
    // For a = 0 and b = 6.0, 2 pi - b is 0.283, less than b, so the result is 2 pi; for b = 0.2 it
    // would be 0.
    return theTwoPi - b > b ? 0.0 : theTwoPi;
  }
  return NormalizeAngle(a);
}

// Returns the line's vertices as plain points, keeping the first of each group of equal ones in
// vertex order. A vertex is compared only with an unmarked earlier one, so nearness is not chained
// from one marked vertex to the next.
Handle(IntSurf_LineOn2S) CollectDistinctVertices(const Handle(IntPatch_WLine)& W, const Standard_Real Tol3d,
                                                 const Standard_Real TolPar)
{
  const Standard_Integer m = W->VertexCount();
  // One entry more than needed, because vertices are counted from 1.
  std::vector<bool>      aMarked(m + 1, false);
  for (Standard_Integer i = 1; i <= m; ++i)
  {
    if (aMarked[i])
      continue;
    const IntPatch_Point& Vi = W->VertexAt(i);
    Standard_Real         a[4];
    Vi.SurfaceParameters(a[0], a[1], a[2], a[3]);
    for (Standard_Integer j = i + 1; j <= m; ++j)
    {
      if (aMarked[j])
        continue;
      const IntPatch_Point& Vj = W->VertexAt(j);
      Standard_Real         b[4];
      Vj.SurfaceParameters(b[0], b[1], b[2], b[3]);
      aMarked[j] = Vi.Point3d().Distance(Vj.Point3d()) <= Tol3d && std::abs(a[0] - b[0]) <= TolPar
                   && std::abs(a[1] - b[1]) <= TolPar && std::abs(a[2] - b[2]) <= TolPar
                   && std::abs(a[3] - b[3]) <= TolPar;
    }
  }
  Handle(IntSurf_LineOn2S) aList = new IntSurf_LineOn2S();
  for (Standard_Integer i = 1; i <= m; ++i)
  {
    if (aMarked[i])
      continue;
    const IntPatch_Point& Vi = W->VertexAt(i);
    IntSurf_PntOn2S       aP;
    Standard_Real         a[4];
    Vi.SurfaceParameters(a[0], a[1], a[2], a[3]);
    aP.SetValue(Vi.Point3d(), a[0], a[1], a[2], a[3]);
    aList->Add(aP);
  }
  return aList;
}

void NormalizeQuadricParameters(const Handle(IntSurf_LineOn2S)& theList, const Standard_Boolean Reversed,
                                const Handle(Adaptor3d_HSurface)& QSurf, const Standard_Real Tol)
{
  const Standard_Real Umin = QSurf->FirstUParameter(), Umax = QSurf->LastUParameter();
  const Standard_Real Vmin = QSurf->FirstVParameter(), Vmax = QSurf->LastVParameter();
  for (Standard_Integer i = 1; i <= theList->NbPoints(); ++i)
  {
    IntSurf_PntOn2S aP = theList->Value(i);
    Standard_Real   U, V;
    quadricUV(aP, Reversed, U, V);
    // The order matters: on a surface with Umax = 2 pi, a U of -1e-12 first becomes a value just
    // below 2 pi and is then snapped to Umax.
    U = NormalizeAngle(U);
    SnapToBounds(Umin, Umax, Vmin, Vmax, Tol, U, V);
    setQuadricUV(aP, Reversed, U, V);
    theList->Value(i, aP);
  }
}

// Entry i receives the index of the first vertex equal to point i, or 0 for none. It is rebuilt
// from the start each time, since an inserted point shifts the indices after it.
void MapPointsToVertices(const Handle(IntSurf_LineOn2S)& theList, const Handle(IntSurf_LineOn2S)& theVertices,
                         std::vector<Standard_Integer>& theMap)
{
  theMap.assign(theList->NbPoints() + 1, 0);
  for (Standard_Integer i = 1; i <= theList->NbPoints(); ++i)
    for (Standard_Integer k = 1; k <= theVertices->NbPoints(); ++k)
      if (SamePointOn2S(theList->Value(i), theVertices->Value(k)))
      {
        theMap[i] = k;
        break;
      }
}

// Gives an interior seam vertex a second copy on the other side of the seam. It inserts at most
// one copy per call and returns true, because theMap no longer fits the list after that; the
// caller maps again and repeats. The end points are never doubled, only moved to the side of their
// neighbour.
Standard_Boolean DoubleSeamVertex(const Handle(IntSurf_LineOn2S)& theList, const Standard_Boolean Reversed,
                                  const Handle(IntSurf_LineOn2S)& theVertices, const std::vector<Standard_Integer>& theMap,
                                  const Standard_Real Tol)
{
  const Standard_Integer n = theList->NbPoints();
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    if (theMap[i] == 0)
      continue;
    IntSurf_PntOn2S aP = theList->Value(i);
    Standard_Real   U, V;
    quadricUV(aP, Reversed, U, V);
    U = NormalizeAngle(U);
    if (!OnSeam(U, Tol))
      continue;
    if (i == 1 || i == n)
    {
      const Standard_Real Uc = quadricU(theList->Value(i == 1 ? 2 : n - 1), Reversed);
      const Standard_Real d  = SeamSideValue(U, Uc);
      // Only a change of side from 0 to 2 pi or back is large enough to pass. For U = 0 and a
      // neighbour at 6.1, d is 2 pi and the end moves there.
      if (std::abs(d - U) >= the3HalfPi)
      {
        setQuadricUV(aP, Reversed, d, V);
        theList->Value(i, aP);
      }
      continue;
    }
    const Standard_Real    Up = NormalizeAngle(quadricU(theList->Value(i - 1), Reversed));
    const Standard_Real    Un = NormalizeAngle(quadricU(theList->Value(i + 1), Reversed));
    const Standard_Boolean p0 = std::abs(theTwoPi - Up) > std::abs(Up);
    const Standard_Boolean c0 = std::abs(theTwoPi - U) > std::abs(U);
    // A neighbour on the seam means that the point already has its copy or that the line runs
    // along the seam. This is also what ends the caller's loop, as a copy just inserted is such a
    // neighbour.
    if (!OnSeam(Un, Tol) && !OnSeam(Up, Tol))
    {
      IntSurf_PntOn2S aCopy = aP;
      setQuadricUV(aCopy, Reversed, c0 ? theTwoPi : 0.0, V);
      // The copy goes next to the neighbour on its own side. With U values 6.1, 0, 0.2, the
      // previous point is on the 2 pi side and the vertex on the 0 side, so 2 pi is inserted
      // before it: 6.1, 2 pi, 0, 0.2.
      if (p0 == c0)
        theList->InsertBefore(i + 1, aCopy);
      else
        theList->InsertBefore(i, aCopy);
      // The copy differs from its twin for SamePointOn2S, so it needs its own entry to be
      // recognised as a vertex.
      theVertices->Add(aCopy);
      return Standard_True;
    }
  }
  return Standard_False;
}

// Checks the middle of the straight segment between P and Q in the parametric surface's (u, v), so
// that a line is not extended to a vertex when that middle lies outside the domain.
Standard_Boolean MidPointInDomain(const IntSurf_PntOn2S& P, const IntSurf_PntOn2S& Q, const Standard_Boolean Reversed,
                                  const Standard_Real Tol, const Handle(Adaptor3d_TopolTool)& theDomain)
{
  Standard_Real pu, pv, qu, qv;
  parametricUV(P, Reversed, pu, pv);
  parametricUV(Q, Reversed, qu, qv);
  const TopAbs_State aState = theDomain->Classify(gp_Pnt2d((pu + qu) / 2.0, (pv + qv) / 2.0), Tol, Standard_True);
  return aState == TopAbs_IN || aState == TopAbs_ON;
}

// The candidate for one end of S (its end point E) on a seam vertex.
Standard_Boolean nearestSeamVertexAt(const IntSurf_PntOn2S& E, const Standard_Boolean Reversed,
                                     const Handle(IntSurf_LineOn2S)& theVertices, const Standard_Real Tol,
                                     const Standard_Real r1, const Handle(Adaptor3d_TopolTool)& theDomain,
                                     IntSurf_PntOn2S& theCandidate)
{
  Standard_Real Ue, Ve;
  quadricUV(E, Reversed, Ue, Ve);
  Standard_Real    best = 1.e100;
  Standard_Integer nearest = 0, shifted = 0, same = 0;
  for (Standard_Integer k = 1; k <= theVertices->NbPoints(); ++k)
  {
    const IntSurf_PntOn2S& aV = theVertices->Value(k);
    // An end that already is a vertex needs no extension, and the search stops with no candidate.
    if (SamePointOn2S(E, aV))
    {
      same = k;
      break;
    }
    Standard_Real Uk, Vk;
    quadricUV(aV, Reversed, Uk, Vk);
    const Standard_Real d = std::hypot(Uk - Ue, Vk - Ve);
    if (d < best)
    {
      best    = d;
      nearest = k;
      shifted = 0;
    }
    // A vertex within Tol of the seam is also tried with U set exactly to 0 or 2 pi; shifted
    // records that this version was the nearer one.
    if (OnSeam(Uk, Tol))
    {
      const Standard_Real ds = std::hypot(seamValueNear(Uk) - Ue, Vk - Ve);
      if (ds < best)
      {
        best    = ds;
        shifted = k;
        nearest = k;
      }
    }
  }
  if (same != 0 || nearest == 0)
    return Standard_False;
  const IntSurf_PntOn2S& aV = theVertices->Value(nearest);
  Standard_Real          U, V;
  quadricUV(aV, Reversed, U, V);
  // The nearest vertex alone is considered: if it lies off the seam, a seam vertex farther away is
  // not tried instead.
  if (!OnSeam(U, Tol) || !MidPointInDomain(E, aV, Reversed, r1, theDomain))
    return Standard_False;
  theCandidate = aV;
  setQuadricUV(theCandidate, Reversed, shifted != 0 ? seamValueNear(U) : U, V);
  // theCandidate is already written here even if the result is false, so it may be used only with
  // the flag.
  return theCandidate.Value().Distance(E.Value()) > theDistinct && best > Tol;
}

void NearestSeamVertex(const Handle(IntSurf_LineOn2S)& S, const Standard_Boolean Reversed,
                       const Handle(IntSurf_LineOn2S)& theVertices, const Standard_Real Tol, const Standard_Real r1,
                       const Handle(Adaptor3d_TopolTool)& theDomain, IntSurf_PntOn2S& Cs, IntSurf_PntOn2S& Ce,
                       Standard_Boolean& fs, Standard_Boolean& fe)
{
  // OnSeam needs angles from 0 to 2 pi. The list is changed in place for the following pieces too,
  // and a repeated pass leaves it as it is.
  for (Standard_Integer k = 1; k <= theVertices->NbPoints(); ++k)
  {
    IntSurf_PntOn2S aV = theVertices->Value(k);
    Standard_Real   U, V;
    quadricUV(aV, Reversed, U, V);
    setQuadricUV(aV, Reversed, NormalizeAngle(U), V);
    theVertices->Value(k, aV);
  }
  fs = nearestSeamVertexAt(S->Value(1), Reversed, theVertices, Tol, r1, theDomain, Cs);
  fe = nearestSeamVertexAt(S->Value(S->NbPoints()), Reversed, theVertices, Tol, r1, theDomain, Ce);
}

Standard_Boolean isVertexPoint(const IntSurf_PntOn2S& P, const Handle(IntSurf_LineOn2S)& theVertices)
{
  for (Standard_Integer k = 1; k <= theVertices->NbPoints(); ++k)
    if (SamePointOn2S(P, theVertices->Value(k)))
      return Standard_True;
  return Standard_False;
}

// Leaves out both end points, which get their vertices in any case.
Standard_Boolean HasInteriorVertex(const Handle(IntSurf_LineOn2S)& S, const Handle(IntSurf_LineOn2S)& theVertices)
{
  for (Standard_Integer i = 2; i < S->NbPoints(); ++i)
    if (isVertexPoint(S->Value(i), theVertices))
      return Standard_True;
  return Standard_False;
}

// The quadric V of the apex of a cone quadric.
Standard_Real apexV(const IntSurf_Quadric& theQuad)
{
  Standard_Real U, V;
  theQuad.Parameters(theQuad.Cone().Apex(), U, V);
  return V;
}

// Returns a measure of the 3D step near one end and, at an apex or pole, gives that end a U that
// continues its neighbours. With 10 points or fewer it changes nothing and returns theStep.
Standard_Real StraightenEndParameter(const Handle(IntSurf_LineOn2S)& S, const Standard_Boolean Reversed,
                                     const IntSurf_Quadric& theQuad, const Standard_Boolean theAtStart,
                                     const Standard_Real theStep)
{
  const Standard_Integer n = S->NbPoints();
  if (n <= 10)
    return theStep;
  // The window starts one point away from the line's end. For n = 40, m is 8 and i runs from 2 to
  // 8 at the start, or from 30 to 36 at the end.
  const Standard_Integer m  = std::max(n / 5, 5);
  const Standard_Integer s0 = theAtStart ? 2 : n - m - 2;
  Standard_Real          sU = 0.0, aStep = 0.0;
  for (Standard_Integer i = s0; i <= s0 + m - 2; ++i)
  {
    sU += std::abs(std::abs(quadricU(S->Value(i), Reversed)) - std::abs(quadricU(S->Value(i + 1), Reversed)));
    if (i > s0)
      aStep += S->Value(i - 1).Value().Distance(S->Value(i).Value());
  }
  sU /= (m + 1);
  aStep /= (m + 1);

  const Standard_Integer i0 = theAtStart ? 1 : n, i1 = theAtStart ? 2 : n - 1, i2 = theAtStart ? 3 : n - 2;
  Standard_Real          U0, V0, U1, V1, U2, V2;
  quadricUV(S->Value(i0), Reversed, U0, V0);
  quadricUV(S->Value(i1), Reversed, U1, V1);
  quadricUV(S->Value(i2), Reversed, U2, V2);
  // Only an end at the apex or a pole has an arbitrary U; anywhere else the
  // end's U is that of its 3D point and is kept, however long the step to
  // its neighbour.
  Standard_Boolean change = Standard_False;
  if (theQuad.TypeQuadric() == GeomAbs_Sphere)
    change = std::abs(std::abs(U0) - std::abs(U1)) > theSphereEnd
             && (std::abs(V0 - theHalfPi) <= theSeamTol || std::abs(V0 + theHalfPi) <= theSeamTol);
  else if (theQuad.TypeQuadric() == GeomAbs_Cone)
    change = std::abs(std::abs(U0) - std::abs(U1)) > theConeEnd && std::abs(V0 - apexV(theQuad)) <= theSeamTol;
  if (change)
  {
    // The new U goes a tiny step beyond U1 in the direction from U2 to U1. With U2 = 1.00, U1 =
    // 1.02 and sU = 0.02 the end gets 1.02 + 5e-8. Its V and its 3D point stay.
    const Standard_Real delta = std::min(sU / 10.0, 5.e-8);
    IntSurf_PntOn2S     aP    = S->Value(i0);
    setQuadricUV(aP, Reversed, U1 > U2 ? U1 + delta : U1 - delta, V0);
    S->Value(i0, aP);
  }
  return aStep;
}

// Adds a candidate only if it lies closer than two steps and farther than theDistinct. A step of
// 0, as rebuild gets for a piece of 10 points or fewer, therefore rules out an extension. The
// result tells rebuild to straighten the new ends again.
Standard_Boolean ExtendLineEnds(const Handle(IntSurf_LineOn2S)& S, const IntSurf_PntOn2S& Cs, const Standard_Boolean fs,
                                const IntSurf_PntOn2S& Ce, const Standard_Boolean fe, const Standard_Real stepS,
                                const Standard_Real stepE)
{
  Standard_Boolean anAdded = Standard_False;
  if (fs)
  {
    const Standard_Real d = S->Value(1).Value().Distance(Cs.Value());
    if (d < 2.0 * stepS && d > theDistinct)
    {
      S->InsertBefore(1, Cs);
      anAdded = Standard_True;
    }
  }
  if (fe)
  {
    const Standard_Real d = S->Value(S->NbPoints()).Value().Distance(Ce.Value());
    if (d < 2.0 * stepE && d > theDistinct)
    {
      S->Add(Ce);
      anAdded = Standard_True;
    }
  }
  return anAdded;
}

// The tolerance is much wider than the one for straightening: it only chooses how many points
// ThinLineEnds may remove.
Standard_Boolean atApexOrPole(const Standard_Real V, const IntSurf_Quadric& theQuad)
{
  if (theQuad.TypeQuadric() == GeomAbs_Cone)
    return std::abs(V - apexV(theQuad)) <= 0.001;
  if (theQuad.TypeQuadric() == GeomAbs_Sphere)
    return std::abs(V - theHalfPi) <= 0.001 || std::abs(V + theHalfPi) <= 0.001;
  return Standard_False;
}

// How far the chord [A, B] strays from a line through A, M and B: the
// larger of M's distance to the chord and the sagitta of the chord on the
// circle through the three points.
Standard_Real chordSag(const gp_Pnt& A, const gp_Pnt& M, const gp_Pnt& B)
{
  const gp_Vec        AB(A, B), AM(A, M);
  const Standard_Real L2 = AB.SquareMagnitude();
  // A and B coincide, so there is no chord direction and the distance from A to M is all that can
  // be measured.
  if (L2 == 0.0)
    return AM.Magnitude();
  const Standard_Real t     = std::min(std::max(AM.Dot(AB) / L2, 0.0), 1.0);
  const Standard_Real aDist = AM.Subtracted(AB.Multiplied(t)).Magnitude();
  // R = |AB| |AM| |MB| / (4 area); the sagitta R - sqrt(R^2 - L2/4) written
  // without cancellation.
  const Standard_Real aCross = AM.Crossed(AB).Magnitude();
  // On a straight line the circle has no finite radius, and dividing by aCross would fail.
  if (aCross == 0.0)
    return aDist;
  // aCross is twice the triangle's area. For A = (0, 0), M = (1, 1), B = (2, 0) it is 2, R is 2 *
  // 1.414 * 1.414 / 4 = 1, and the sagitta is 1 / (1 + 0) = 1, equal to the distance of M.
  const Standard_Real R  = std::sqrt(L2) * AM.Magnitude() * M.Distance(B) / (2.0 * aCross);
  const Standard_Real h2 = std::max(R * R - 0.25 * L2, 0.0);
  return std::max(aDist, 0.25 * L2 / (R + std::sqrt(h2)));
}

// Removes up to theCount points next to one end of S, each only while
// the chord that replaces the points removed so far stays within
// theDeflection of them and of the circle through them: the thinning never
// leaves a chord farther from the line than the marching's own steps.
void thinEnd(const Handle(IntSurf_LineOn2S)& S, const Standard_Integer theCount, const Standard_Boolean theAtStart,
             const Standard_Real theDeflection)
{
  // Holds the points taken out so far; the bound of 12 in the loop protects it whatever theCount
  // is.
  gp_Pnt aRemoved[12];
  for (Standard_Integer k = 0; k < theCount && k < 12 && S->NbPoints() > 2; ++k)
  {
    const Standard_Integer n = S->NbPoints();
    const Standard_Integer iEnd = theAtStart ? 1 : n, iNext = theAtStart ? 2 : n - 1, iAfter = theAtStart ? 3 : n - 2;
    const gp_Pnt&          A = S->Value(iEnd).Value();
    const gp_Pnt&          B = S->Value(iAfter).Value();
    aRemoved[k]              = S->Value(iNext).Value();
    // The chord grows with each removal, so the points removed earlier are checked again as well.
    // The return comes before RemovePoint, so a refused point stays in the line.
    for (Standard_Integer j = 0; j <= k; ++j)
      if (chordSag(A, aRemoved[j], B) > theDeflection)
        return;
    S->RemovePoint(iNext);
  }
}

void ThinLineEnds(const Handle(IntSurf_LineOn2S)& S, const Standard_Boolean Reversed, const IntSurf_Quadric& theQuad,
                  const Standard_Real theDeflection)
{
  // With at least 31 points and at most 24 removals, at least 7 remain. The end points themselves
  // are never removed.
  if (S->NbPoints() <= 30)
    return;
  Standard_Real U, V0, Vn;
  quadricUV(S->Value(1), Reversed, U, V0);
  quadricUV(S->Value(S->NbPoints()), Reversed, U, Vn);
  thinEnd(S, atApexOrPole(V0, theQuad) ? 12 : 8, Standard_True, theDeflection);
  thinEnd(S, atApexOrPole(Vn, theQuad) ? 12 : 8, Standard_False, theDeflection);
}

// theParam is the index of the point in its line; SplitAtVertices turns it back into an integer to
// find where to cut.
IntPatch_Point vertexAt(const IntSurf_PntOn2S& P, const Standard_Real r1, const Standard_Real theParam)
{
  IntPatch_Point aV;
  aV.SetValue(P.Value(), r1, Standard_False);
  Standard_Real u1, v1, u2, v2;
  P.Parameters(u1, v1, u2, v2);
  aV.SetSurfaceParameters(u1, v1, u2, v2);
  aV.SetLineParameter(theParam);
  return aV;
}

void AddInteriorVertices(const Handle(IntPatch_WLine)& W, const Handle(IntSurf_LineOn2S)& S,
                         const Handle(IntSurf_LineOn2S)& theVertices, const Standard_Real r1)
{
  if (S->NbPoints() <= 2)
    return;
  // Rising i puts the vertices in the order of the points, which SplitAtVertices needs when it
  // takes neighbouring vertices as the start and end of a piece.
  for (Standard_Integer i = 2; i < S->NbPoints(); ++i)
    for (Standard_Integer k = 1; k <= theVertices->NbPoints(); ++k)
      if (SamePointOn2S(S->Value(i), theVertices->Value(k)))
        W->AddVertex(vertexAt(S->Value(i), r1, i));
}

Handle(IntPatch_WLine) ExtractSubLine(const Handle(IntPatch_WLine)& W, const Standard_Boolean Tang,
                                      const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2, const Standard_Real r1,
                                      const Standard_Integer p, const Standard_Integer q)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S(Handle_NCollection_BaseAllocator());
  // Both limits are included, so two adjoining pieces share a point. The vertex parameters start
  // again from 1: p = 5 and q = 9 give five points with vertices at 1 and 5.
  for (Standard_Integer k = p; k <= q; ++k)
    aL->Add(W->Curve()->Value(k));
  Handle(IntPatch_WLine) aPiece = new IntPatch_WLine(aL, Tang, T1, T2);
  aPiece->AddVertex(vertexAt(aL->Value(1), r1, 1));
  aPiece->SetFirstVertex(1);
  aPiece->AddVertex(vertexAt(aL->Value(aL->NbPoints()), r1, aL->NbPoints()));
  aPiece->SetLastVertex(2);
  return aPiece;
}

Standard_Boolean SplitAtVertices(const Handle(IntPatch_WLine)& W, const Standard_Boolean Tang,
                                 const IntSurf_TypeTrans T1, const IntSurf_TypeTrans T2, const Standard_Real r1,
                                 IntPatch_SequenceOfLine& thePieces)
{
  thePieces.Clear();
  Standard_Boolean aSplit = Standard_False;
  // Two ends with a single interior vertex are not enough for a cut; the line then stays whole.
  if (W->VertexCount() <= 3)
    return aSplit;
  for (Standard_Integer i = 1; i < W->VertexCount(); ++i)
  {
    const Standard_Integer p = static_cast<Standard_Integer>(W->VertexAt(i).LineParameter());
    const Standard_Integer q = static_cast<Standard_Integer>(W->VertexAt(i + 1).LineParameter());
    // Vertices at the same or at neighbouring points, such as parameters 7 and 8, form no piece.
    // If no pair forms one, the result is false and the caller keeps W.
    if (q - p > 1)
    {
      thePieces.Append(ExtractSubLine(W, Tang, T1, T2, r1, p, q));
      aSplit = Standard_True;
    }
  }
  return aSplit;
}

// Rebuilds the sub-line S of theLine into walking lines appended to theResult.
void rebuild(const Handle(IntSurf_LineOn2S)& S, const Handle(IntPatch_WLine)& theLine, const Standard_Boolean Reversed,
             const IntSurf_Quadric& theQuad, const Handle(Adaptor3d_TopolTool)& theDomain,
             const Handle(IntSurf_LineOn2S)& theVertices, const Standard_Real Tol, const Standard_Real r1,
             const Standard_Real theDeflection, IntPatch_SequenceOfLine& theResult)
{
  IntSurf_PntOn2S  Cs, Ce;
  Standard_Boolean fs = Standard_False, fe = Standard_False;
  NearestSeamVertex(S, Reversed, theVertices, Tol, r1, theDomain, Cs, Ce, fs, fe);
  const Standard_Boolean inner = HasInteriorVertex(S, theVertices);
  // Called for the step as much as for the straightening, since ExtendLineEnds needs both steps.
  Standard_Real          stepS = StraightenEndParameter(S, Reversed, theQuad, Standard_True, 0.0);
  Standard_Real          stepE = StraightenEndParameter(S, Reversed, theQuad, Standard_False, 0.0);
  if ((fs || fe) && ExtendLineEnds(S, Cs, fs, Ce, fe, stepS, stepE))
  {
    stepS = StraightenEndParameter(S, Reversed, theQuad, Standard_True, stepS);
    stepE = StraightenEndParameter(S, Reversed, theQuad, Standard_False, stepE);
  }
  // Thinning could remove a point that is an interior vertex, so a line with one is left as dense
  // as it is.
  if (!inner)
    ThinLineEnds(S, Reversed, theQuad, theDeflection);

  const IntSurf_TypeTrans T1 = theLine->TransitionTypeOnS1(), T2 = theLine->TransitionTypeOnS2();
  // Made only after the edits of S are finished, because the vertex parameters are indices into S.
  Handle(IntPatch_WLine)  W  = new IntPatch_WLine(S, Standard_False, T1, T2);
  W->AddVertex(vertexAt(S->Value(1), r1, 1));
  W->SetFirstVertex(1);
  if (inner)
    AddInteriorVertices(W, S, theVertices, r1);
  W->AddVertex(vertexAt(S->Value(S->NbPoints()), r1, S->NbPoints()));
  W->SetLastVertex(W->VertexCount());

  IntPatch_SequenceOfLine aPieces;
  if (SplitAtVertices(W, Standard_False, T1, T2, r1, aPieces))
    theResult.Append(aPieces);
  else
    theResult.Append(W);
}
} // namespace

// Returns true only if a jump in U was met. On false, theResult may still have received the line
// rebuilt as a whole, or several pieces cut at its vertices; it is left untouched for a line that
// is not walking or has at most two points. The curve of theLine is changed in either case once
// those two tests are passed, while its own vertices are not.
Standard_Boolean IntPatch_ImpPrmIntersection_SeamSplit::SplitOnSeam(
    const Handle(IntPatch_Line)& theLine, const Standard_Boolean Reversed, const IntSurf_Quadric& theQuad,
    const Handle(Adaptor3d_TopolTool)& thePDomain, const Handle(Adaptor3d_HSurface)& theQSurf, const Standard_Real r1,
    const Standard_Real theDeflection, IntPatch_SequenceOfLine& theResult)
{
  if (theLine->Kind() != IntPatch_KindWalking)
    return Standard_False;
  const Handle(IntPatch_WLine) aW = Handle(IntPatch_WLine)::DownCast(theLine);
  if (aW->PointCount() <= 2)
    return Standard_False;
  const Standard_Real PT = Precision::Parametric(Precision::Confusion());

  const Handle(IntSurf_LineOn2S) aVertices = CollectDistinctVertices(aW, 1.e-10, PT);
  const Handle(IntSurf_LineOn2S)& aList    = aW->Curve();
  NormalizeQuadricParameters(aList, Reversed, theQSurf, PT);
  std::vector<Standard_Integer> aMap;
  // An insertion shifts the indices, so the map is built again before each new search.
  do
    MapPointsToVertices(aList, aVertices, aMap);
  while (DoubleSeamVertex(aList, Reversed, aVertices, aMap, PT));

  // Counted after the doubling, as the inserted copies belong to the points to be cut.
  const Standard_Integer N = aList->NbPoints();
  Standard_Integer       start = 1;
  Standard_Boolean       split = Standard_False, carried = Standard_False;
  IntSurf_PntOn2S        C;
  for (;;)
  {
    Handle(IntSurf_LineOn2S) S = new IntSurf_LineOn2S(Handle_NCollection_BaseAllocator());
    // A single point left over makes no line.
    if (start >= N)
      return split;
    if (carried)
    {
      S->Add(C);
      carried = Standard_False;
    }
    Standard_Integer next  = 0;
    Standard_Real    Uprev = 0.0;
    for (Standard_Integer i = start; i <= N; ++i)
    {
      const IntSurf_PntOn2S& aP = aList->Value(i);
      Standard_Real          U, V;
      quadricUV(aP, Reversed, U, V);
      // Neighbouring points are taken to be close in U, so a step of more than a quarter turn is a
      // crossing of the seam: from 6.2 to 0.1 it is 6.1. The first point of a piece has no
      // predecessor to compare with.
      if (i > start && std::abs(U - Uprev) > theHalfPi)
      {
        next = i;
        // The point after the jump lies on the seam, so the current piece is closed with a copy of
        // it on the other side. After 6.1 a point at U = 0 is added as 2 pi, and the next piece
        // begins with the point itself.
        if (OnSeam(U, PT))
        {
          IntSurf_PntOn2S aCopy = aP;
          setQuadricUV(aCopy, Reversed, std::abs(U) <= PT ? theTwoPi : 0.0, V);
          S->Add(aCopy);
        }
        else if (OnSeam(Uprev, PT))
        {
          // Here the point before the jump lies on the seam. It ends this piece as it is, and its
          // copy on the other side opens the next one: with U = 0 followed by 6.1, the next piece
          // starts at 2 pi.
          carried = Standard_True;
          Standard_Real Uc, Vc;
          quadricUV(C, Reversed, Uc, Vc);
          setQuadricUV(C, Reversed, std::abs(Uprev) <= PT ? theTwoPi : 0.0, Vc);
        }
        break;
      }
      S->Add(aP);
      // C keeps the last point added, ready to be carried over if the jump follows.
      C     = aP;
      Uprev = U;
    }
    // A piece of one point is no line (two jumps in a row).
    if (S->NbPoints() >= 2)
      rebuild(S, aW, Reversed, theQuad, thePDomain, aVertices, PT, r1, theDeflection, theResult);
    if (next == 0)
      return split;
    // A jump is found only after the first point of a piece, so next is greater than start and the
    // loop always moves on.
    start = next;
    split = Standard_True;
  }
}
