/*
 * Meshes two surfaces with triangles, finds the pairs of triangles that meet and links their
 * contact points into lines. The points, edges and triangles of each surface sit in member arrays
 * that refer to one another by index. They are filled in a fixed order: points, common box, edges,
 * triangles, links, refinement, comparison, then chaining. Later steps read what earlier ones
 * left, such as the outside codes on points and the deflections on triangles. Contacts are
 * computed for one edge against one triangle, merged for each couple, and followed from couple to
 * couple across shared edges.
 */
#include <IntPolyh_MaillageAffinage.hxx>

#include <Bnd_BoundSortBox.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>
#include <TColStd_ListIteratorOfListOfInteger.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// Box enlargement and parameter matching of the meshes.
const Standard_Real THE_MESH_TOLERANCE = 1e-6;

// Widens the bounds of an open Bezier or B-spline patch by a hundredth of
// its range at each end, in each direction that is neither closed nor
// periodic and has finite bounds.
void widenPatchDomain(const Handle(Adaptor3d_HSurface)& theS, Standard_Real& u0, Standard_Real& u1,
                      Standard_Real& v0, Standard_Real& v1)
{
  const GeomAbs_SurfaceType aType = theS->GetType();
  if (aType != GeomAbs_BezierSurface && aType != GeomAbs_BSplineSurface)
    return;
  const auto widen = [](Standard_Real& a, Standard_Real& b) {
    // A bound of 1e100 or more in size counts as infinite and leaves both ends as they are. A
    // range of 0 to 2 gives d = 0.02 and becomes -0.02 to 2.02.
    if (std::fabs(a) < 1e100 && std::fabs(b) < 1e100)
    {
      const Standard_Real d = 0.01 * std::fabs(b - a);
      a -= d;
      b += d;
    }
  };
  // The two directions are decided apart, so a patch closed in U can still be widened in V.
  if (!theS->IsUClosed() && !theS->IsUPeriodic())
    widen(u0, u1);
  if (!theS->IsVClosed() && !theS->IsVPeriodic())
    widen(v0, v1);
}

// Whether one boundary of the surface's own domain (1: V first, 2: V last,
// 3: U first, 4: U last) maps to one point, sampled at its two ends and its
// middle; theValue receives the fixed parameter of a collapsed boundary.
Standard_Boolean testCollapsedBoundary(const Handle(Adaptor3d_HSurface)& theS, const Standard_Integer theKind,
                                       const Standard_Real theTol2, Standard_Real& theValue)
{
  const Standard_Real    u0 = theS->FirstUParameter(), u1 = theS->LastUParameter();
  const Standard_Real    v0 = theS->FirstVParameter(), v1 = theS->LastVParameter();
  const Standard_Boolean isVFixed = theKind <= 2;
  const Standard_Real    aFixed = theKind == 1 ? v0 : theKind == 2 ? v1 : theKind == 3 ? u0 : u1;
  const Standard_Real    a = isVFixed ? u0 : v0, b = isVFixed ? u1 : v1;
  const auto             at = [&](const Standard_Real t) {
    return isVFixed ? theS->Value(t, aFixed) : theS->Value(aFixed, t);
  };
  // The middle is needed besides the ends: on a closed boundary such as a full circle the two ends
  // coincide although the boundary is not a point, and the middle shows it.
  const gp_Pnt P1 = at(a), P2 = at(a + (b - a) / 2.0);
  if (P1.SquareDistance(P2) > theTol2)
    return Standard_False;
  if (P2.SquareDistance(at(b)) > theTol2)
    return Standard_False;
  // Written on success alone, so a caller may read the value only after a true answer.
  theValue = aFixed;
  return Standard_True;
}

// Indices in thePars (from 1; 0 for none) of the values on the two
// boundaries of one direction when they are collapsed.
void findCollapsedRows(const TColStd_Array1OfReal& thePars, const Standard_Integer theNb,
                       const Handle(Adaptor3d_HSurface)& theS, const Standard_Boolean isV, Standard_Integer& theIndex1,
                       Standard_Integer& theIndex2)
{
  // Samples are numbered from 1, so an index of 0 matches none of them later.
  theIndex1 = theIndex2 = 0;
  const Standard_Real    aTol2 = THE_MESH_TOLERANCE * THE_MESH_TOLERANCE;
  Standard_Real          aValue1 = 0.0, aValue2 = 0.0;
  const Standard_Boolean isFirst = testCollapsedBoundary(theS, isV ? 1 : 3, aTol2, aValue1);
  const Standard_Boolean isLast  = testCollapsedBoundary(theS, isV ? 2 : 4, aTol2, aValue2);
  if (!isFirst && !isLast)
    return;
  // The scan does not stop at a match: if several values lie within the tolerance, the last index
  // is kept.
  for (Standard_Integer k = 1; k <= theNb; ++k)
  {
    if (isFirst && std::fabs(thePars(k) - aValue1) < THE_MESH_TOLERANCE)
      theIndex1 = k;
    if (isLast && std::fabs(thePars(k) - aValue2) < THE_MESH_TOLERANCE)
      theIndex2 = k;
  }
}

// The box of a triangle's three points, enlarged by theGap.
Bnd_Box triangleBox(const IntPolyh_Triangle& theT, const IntPolyh_ArrayOfPoints& thePoints,
                    const Standard_Real theGap)
{
  // The box starts void, so the first point sets its bounds. The refinement passes the triangle's
  // deflection in theGap, to allow for the distance between triangle and surface, while
  // TriangleCompare() passes the bare tolerance, as it compares the flat triangles.
  Bnd_Box aBox;
  for (const Standard_Integer P : {theT.FirstPoint(), theT.SecondPoint(), theT.ThirdPoint()})
  {
    const IntPolyh_Point& aP = thePoints.Value(P);
    aBox.Update(aP.X(), aP.Y(), aP.Z());
  }
  aBox.Enlarge(theGap);
  return aBox;
}

// The outside code of a point against a box: 1 or 2 below or beyond X,
// 4 or 8 in Y, 16 or 32 in Z; 0 inside (bounds included).
Standard_Integer outsideCode(const IntPolyh_Point& theP, const Standard_Real (&theMin)[3],
                             const Standard_Real (&theMax)[3])
{
  // Each axis owns two bits. A point below the box in X and beyond it in Z gets 1 + 32 = 33. A bit
  // shared by several points therefore means that they all lie beyond the same face.
  const Standard_Real aC[3] = {theP.X(), theP.Y(), theP.Z()};
  Standard_Integer    aCode = 0;
  for (int k = 0; k < 3; ++k)
  {
    if (theMin[k] > aC[k])
      aCode += 1 << (2 * k);
    else if (aC[k] > theMax[k])
      aCode += 2 << (2 * k);
  }
  return aCode;
}

// Squared length of the diagonal of a box.
Standard_Real squareDiagonal(const Bnd_Box& theBox)
{
  Standard_Real x0, y0, z0, x1, y1, z1;
  theBox.Get(x0, y0, z0, x1, y1, z1);
  return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0);
}

// The smallest extent of a box.
Standard_Real smallestExtent(const Bnd_Box& theBox)
{
  Standard_Real x0, y0, z0, x1, y1, z1;
  theBox.Get(x0, y0, z0, x1, y1, z1);
  return std::min(std::fabs(x1 - x0), std::min(std::fabs(y1 - y0), std::fabs(z1 - z0)));
}

// An array of at least theNb void boxes, theBoxes itself when it is long
// enough: the boxes past theNb stay void, so the sorter never lists them.
const Handle(Bnd_HArray1OfBox)& voidBoxes(Handle(Bnd_HArray1OfBox)& theBoxes, const Standard_Integer theNb)
{
  // A longer array from an earlier call is kept and wiped. A new one has at least one box, so that
  // its range 1 .. n stays valid when there are no triangles.
  if (theBoxes.IsNull() || theBoxes->Length() < theNb)
    theBoxes = new Bnd_HArray1OfBox(1, std::max(theNb, 1));
  else
    for (Bnd_Box& aBox : theBoxes->ChangeArray1())
      aBox.SetVoid();
  return theBoxes;
}

// The sample indices 1 .. theNb cut into runs that fall in one span of the
// surface along U (theU) or V: run k is [result[k], result[k + 1]).  Any cut
// gives the same points; this one only spares cache rebuilds.
std::vector<Standard_Integer> sampleBlocks(const Handle(Adaptor3d_HSurface)& theS, const Standard_Boolean theU,
                                           const TColStd_Array1OfReal& thePars, const Standard_Integer theNb)
{
  // The list begins with 1 and ends with theNb + 1, so the runs cover each index once. With breaks
  // 0, 0.5, 1 and the values 0, 0.25, 0.5, 0.75, 1 it is 1, 3, 6: samples 1 to 2, then 3 to 5.
  std::vector<Standard_Integer> aBlocks{1};
  const Standard_Integer aNbSpans = theU ? theS->NbUIntervals(GeomAbs_CN) : theS->NbVIntervals(GeomAbs_CN);
  if (aNbSpans > 1)
  {
    TColStd_Array1OfReal aBreaks(1, aNbSpans + 1);
    if (theU)
      theS->UIntervals(aBreaks, GeomAbs_CN);
    else
      theS->VIntervals(aBreaks, GeomAbs_CN);
    // Breaks 2 to aNbSpans are the inner ones; the last break ends the domain and cuts nothing.
    // The inner loop steps over several breaks when a span holds no sample, and this makes one
    // cut, so no run is empty. The values must not decrease, since k does not go back.
    Standard_Integer k = 2; // the next break
    for (Standard_Integer i = 2; i <= theNb; ++i)
    {
      Standard_Boolean isCut = Standard_False;
      while (k <= aNbSpans && thePars(i) >= aBreaks(k))
      {
        ++k;
        isCut = Standard_True;
      }
      if (isCut)
        aBlocks.push_back(i);
    }
  }
  aBlocks.push_back(theNb + 1);
  return aBlocks;
}

// Triangle k gets box k + 1, so an index listed by the sorter is one more than the triangle's.
// Triangles ruled out by the common box keep a void box and are not listed.
void sortTriangles(const IntPolyh_ArrayOfTriangles& theTris, const IntPolyh_ArrayOfPoints& thePoints,
                   const Standard_Integer theNb, Handle(Bnd_HArray1OfBox)& theBoxes, Bnd_BoundSortBox& theSorter)
{
  const Handle(Bnd_HArray1OfBox)& aBoxes = voidBoxes(theBoxes, theNb);
  for (Standard_Integer k = 0; k < theNb; ++k)
  {
    const IntPolyh_Triangle& aT = theTris.Value(k);
    if (aT.IndiceIntersectionPossible() != 0)
      aBoxes->SetValue(k + 1, triangleBox(aT, thePoints, aT.GetFleche() + THE_MESH_TOLERANCE));
  }
  theSorter.Initialize(aBoxes);
}
} // namespace

// Counts below 2 are raised to 2: the sampling divides by the count minus one, and a grid cell
// needs two rows and two columns.
IntPolyh_MaillageAffinage::IntPolyh_MaillageAffinage(const Handle(Adaptor3d_HSurface)& S1,
                                                     const Standard_Integer NbSU1, const Standard_Integer NbSV1,
                                                     const Handle(Adaptor3d_HSurface)& S2,
                                                     const Standard_Integer NbSU2, const Standard_Integer NbSV2,
                                                     const Standard_Integer)
    : MaSurface1(S1), MaSurface2(S2), NbSamplesU1(std::max(NbSU1, 2)), NbSamplesU2(std::max(NbSU2, 2)),
      NbSamplesV1(std::max(NbSV1, 2)), NbSamplesV2(std::max(NbSV2, 2)), FlecheMax1(0.0), FlecheMax2(0.0),
      FlecheMin1(0.0), FlecheMin2(0.0), TPoints1(256), TPoints2(256), TEdges1(256), TEdges2(256),
      TTriangles1(256), TTriangles2(256), TTrianglesContacts(256), TStartPoints(256), myEnlargeZone(Standard_False)
{
}

// Ten samples in each direction make 9 x 9 cells, that is 162 triangles for each surface before
// refinement.
IntPolyh_MaillageAffinage::IntPolyh_MaillageAffinage(const Handle(Adaptor3d_HSurface)& S1,
                                                     const Handle(Adaptor3d_HSurface)& S2,
                                                     const Standard_Integer            PRINT)
    : IntPolyh_MaillageAffinage(S1, 10, 10, S2, 10, 10, PRINT)
{
}

void IntPolyh_MaillageAffinage::regularParameters(const Standard_Integer SurfID, TColStd_Array1OfReal& Upars,
                                                  TColStd_Array1OfReal& Vpars) const
{
  const Handle(Adaptor3d_HSurface)& aS = SurfID == 1 ? MaSurface1 : MaSurface2;
  const Standard_Integer            NU = Upars.Length(), NV = Vpars.Length();
  Standard_Real u0 = aS->FirstUParameter(), u1 = aS->LastUParameter();
  Standard_Real v0 = aS->FirstVParameter(), v1 = aS->LastVParameter();
  if (myEnlargeZone)
    widenPatchDomain(aS, u0, u1, v0, v1);
  // The divisors are at least 1 because the constructor keeps the counts at 2 or more. A range of
  // 0 to 9 with 10 values has a step of 1.
  const Standard_Real du = (u1 - u0) / (NU - 1), dv = (v1 - v0) / (NV - 1);
  for (Standard_Integer k = 1; k < NU; ++k)
    Upars(k) = u0 + (k - 1) * du;
  // The last value is the bound itself rather than a sum of steps, so rounding cannot leave it
  // beside the boundary or outside the domain.
  Upars(NU) = u1;
  for (Standard_Integer k = 1; k < NV; ++k)
    Vpars(k) = v0 + (k - 1) * dv;
  Vpars(NV) = v1;
}

void IntPolyh_MaillageAffinage::FillArrayOfPnt(const Standard_Integer SurfID)
{
  TColStd_Array1OfReal Upars(1, SurfID == 1 ? NbSamplesU1 : NbSamplesU2);
  TColStd_Array1OfReal Vpars(1, SurfID == 1 ? NbSamplesV1 : NbSamplesV2);
  regularParameters(SurfID, Upars, Vpars);
  fillPoints(SurfID, Standard_False, Standard_False, Upars, Vpars);
}

// Uses the same regular parameters as the form without a shift; fillPoints() then moves the points
// along the normal, to the side isShiftFwd selects.
void IntPolyh_MaillageAffinage::FillArrayOfPnt(const Standard_Integer SurfID, const Standard_Boolean isShiftFwd)
{
  TColStd_Array1OfReal Upars(1, SurfID == 1 ? NbSamplesU1 : NbSamplesU2);
  TColStd_Array1OfReal Vpars(1, SurfID == 1 ? NbSamplesV1 : NbSamplesV2);
  regularParameters(SurfID, Upars, Vpars);
  fillPoints(SurfID, Standard_True, isShiftFwd, Upars, Vpars);
}

void IntPolyh_MaillageAffinage::FillArrayOfPnt(const Standard_Integer SurfID, const TColStd_Array1OfReal& Upars,
                                               const TColStd_Array1OfReal& Vpars)
{
  fillPoints(SurfID, Standard_False, Standard_False, Upars, Vpars);
}

void IntPolyh_MaillageAffinage::FillArrayOfPnt(const Standard_Integer SurfID, const Standard_Boolean isShiftFwd,
                                               const TColStd_Array1OfReal& Upars,
                                               const TColStd_Array1OfReal& Vpars)
{
  fillPoints(SurfID, Standard_True, isShiftFwd, Upars, Vpars);
}

void IntPolyh_MaillageAffinage::fillPoints(const Standard_Integer SurfID, const Standard_Boolean isShifted,
                                           const Standard_Boolean      isShiftFwd,
                                           const TColStd_Array1OfReal& Upars, const TColStd_Array1OfReal& Vpars)
{
  const Handle(Adaptor3d_HSurface)& aS   = SurfID == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfPoints&           aPts = SurfID == 1 ? TPoints1 : TPoints2;
  Bnd_Box&                          aBox = SurfID == 1 ? MyBox1 : MyBox2;
  const Standard_Integer            NU   = SurfID == 1 ? NbSamplesU1 : NbSamplesU2;
  const Standard_Integer            NV   = SurfID == 1 ? NbSamplesV1 : NbSamplesV2;

  // The parameter arrays must cover 1 .. NU and 1 .. NV (they raise
  // otherwise), checked before anything is written.
  (void)Upars(1), (void)Upars(NU), (void)Vpars(1), (void)Vpars(NV);

  // The U boundaries are examined when neither V boundary is collapsed, so the marked points of
  // one mesh all belong to rows of one direction. An index left at 0 marks no point.
  Standard_Integer iDeg1 = 0, iDeg2 = 0, jDeg1 = 0, jDeg2 = 0;
  findCollapsedRows(Vpars, NV, aS, Standard_True, jDeg1, jDeg2);
  if (jDeg1 == 0 && jDeg2 == 0)
    findCollapsedRows(Upars, NU, aS, Standard_False, iDeg1, iDeg2);

  // The shifted form needs the mesh deflection first.
  Standard_Real d0 = 0.0;
  if (isShifted)
    d0 = IntCurveSurface_ThePolyhedronOfHInter(aS, Upars, Vpars).DeflectionOverEstimation();
  // The points move by one and a half times the estimated deflection: an estimate of 0.02 pushes
  // them by 0.03.
  const Standard_Real aShift = 1.5 * d0;

  // The box and the point array start again from nothing, because the same mesher may be filled a
  // second time over a widened domain.
  aBox.SetVoid();
  aPts.Init(NU * NV);
  // The points are stored row by row but computed patch by patch of the
  // surface, so that an evaluator caching one patch builds each cache once.
  const std::vector<Standard_Integer> aUBlocks = sampleBlocks(aS, Standard_True, Upars, NU);
  const std::vector<Standard_Integer> aVBlocks = sampleBlocks(aS, Standard_False, Vpars, NV);
  const auto aFill = [&](const Standard_Integer i, const Standard_Integer j) {
    const Standard_Real u = Upars(i), v = Vpars(j);
    gp_Pnt              P;
    if (isShifted)
    {
      gp_Vec D1U, D1V;
      aS->D1(u, v, P, D1U, D1V);
      gp_Vec              aN   = D1U.Crossed(D1V);
      // Where the two derivatives are parallel or null, as at a pole, there is no normal to
      // follow. The point then stays on the surface instead of being moved by a division by zero.
      const Standard_Real aMod = aN.Magnitude();
      if (aMod > DBL_MIN)
      {
        aN.Multiply(aShift / aMod);
        if (isShiftFwd)
          P.Translate(aN);
        else
          P.Translate(-aN);
      }
    }
    else
      P = aS->Value(u, v);
    // Points are stored with V running fastest: with NV = 10, sample (2, 3) goes to index 12.
    // FillArrayOfEdges() and FillArrayOfTriangles() compute the same index, so this layout cannot
    // be changed here alone.
    IntPolyh_Point& aP = aPts.ChangeValue((i - 1) * NV + j - 1);
    aP.Set(P.X(), P.Y(), P.Z(), u, v, 1);
    aP.SetDegenerated(i == iDeg1 || i == iDeg2 || j == jDeg1 || j == jDeg2);
    aBox.Add(P);
  };
  for (size_t bu = 0; bu + 1 < aUBlocks.size(); ++bu)
    for (size_t bv = 0; bv + 1 < aVBlocks.size(); ++bv)
      for (Standard_Integer i = aUBlocks[bu]; i < aUBlocks[bu + 1]; ++i)
        for (Standard_Integer j = aVBlocks[bv]; j < aVBlocks[bv + 1]; ++j)
          aFill(i, j);
  // The slots were written block by block and not in index order, so the count is set once, when
  // all of them are filled.
  aPts.SetNbItems(NU * NV);

  if (!isShifted)
    d0 = IntCurveSurface_ThePolyhedronOfHInter(aS, Upars, Vpars).DeflectionOverEstimation();
  // The surface can bulge beyond its samples, so the box is grown on each side by 1.2 times the
  // estimated deflection, for example by 0.06 for an estimate of 0.05, and then by the mesh
  // tolerance.
  const Standard_Real d = 1.2 * d0;
  Standard_Real x0, y0, z0, x1, y1, z1;
  aBox.Get(x0, y0, z0, x1, y1, z1);
  aBox.Update(x0 - d, y0 - d, z0 - d, x1 + d, y1 + d, z1 + d);
  aBox.Enlarge(THE_MESH_TOLERANCE);
}

// The two box arguments are not read: the bounds come from MyBox1 and MyBox2, so the points of
// both surfaces must have been filled. Besides answering the common box, the call writes into each
// point its outside code against it, which FillArrayOfTriangles() needs.
void IntPolyh_MaillageAffinage::CommonBox(const Bnd_Box&, const Bnd_Box&, Standard_Real& XMin,
                                          Standard_Real& YMin, Standard_Real& ZMin, Standard_Real& XMax,
                                          Standard_Real& YMax, Standard_Real& ZMax)
{
  Standard_Real aMin[3] = {0.0, 0.0, 0.0}, aMax[3] = {0.0, 0.0, 0.0};
  Standard_Real a1[6], a2[6];
  MyBox1.Get(a1[0], a1[1], a1[2], a1[3], a1[4], a1[5]);
  MyBox2.Get(a2[0], a2[1], a2[2], a2[3], a2[4], a2[5]);
  Standard_Boolean isOverlap = Standard_True;
  // Boxes that just touch count as overlapping. When they are apart in one direction the bounds
  // keep their zero values.
  for (int k = 0; k < 3; ++k)
    if (a1[k] > a2[k + 3] || a2[k] > a1[k + 3])
      isOverlap = Standard_False;
  if (isOverlap)
    for (int k = 0; k < 3; ++k)
    {
      aMin[k] = std::max(a1[k], a2[k]);
      aMax[k] = std::min(a1[k + 3], a2[k + 3]);
    }
  const Standard_Real dx = aMax[0] - aMin[0], dy = aMax[1] - aMin[1], dz = aMax[2] - aMin[2];
  // The box is widened by a tenth of its size in each direction. A flat direction borrows its
  // margin from another one, so that it gets some thickness: sizes 10, 0 and 5 give margins of 1,
  // 0.1 and 0.5.
  const Standard_Real ex = (dx == 0.0 && dy != 0.0) ? dy / 10.0 : (dx == 0.0 && dz != 0.0) ? dz / 10.0 : dx / 10.0;
  const Standard_Real ey = (dy == 0.0 && ex != 0.0) ? ex / 10.0 : (dy == 0.0 && dz != 0.0) ? dz / 10.0 : dy / 10.0;
  const Standard_Real ez = (dz == 0.0 && ex != 0.0) ? ex / 10.0 : (dz == 0.0 && ey != 0.0) ? ey / 10.0 : dz / 10.0;
  const Standard_Real e[3] = {ex, ey, ez};
  for (int k = 0; k < 3; ++k)
  {
    aMin[k] -= e[k];
    aMax[k] += e[k];
  }
  XMin = aMin[0], YMin = aMin[1], ZMin = aMin[2];
  XMax = aMax[0], YMax = aMax[1], ZMax = aMax[2];
  // The codes are taken against the widened bounds, so points slightly outside the strict overlap
  // still count as inside.
  for (IntPolyh_ArrayOfPoints* aPts : {&TPoints1, &TPoints2})
    for (Standard_Integer i = 0; i < aPts->NbItems(); ++i)
    {
      IntPolyh_Point& aP = aPts->ChangeValue(i);
      aP.SetPartOfCommon(outsideCode(aP, aMin, aMax));
    }
}

// Writes the edges of the regular grid together with the triangles on both sides. The triangles
// need not exist yet: their numbers follow from the cell, by the rule FillArrayOfTriangles() uses.
void IntPolyh_MaillageAffinage::FillArrayOfEdges(const Standard_Integer SurfID)
{
  IntPolyh_ArrayOfEdges& anEdges = SurfID == 1 ? TEdges1 : TEdges2;
  const Standard_Integer NU      = SurfID == 1 ? NbSamplesU1 : NbSamplesU2;
  const Standard_Integer NV      = SurfID == 1 ? NbSamplesV1 : NbSamplesV2;
  // Sides along both directions plus one diagonal for each cell. A 3 x 3 grid has 6 + 6 + 4 = 16
  // edges, and the formula gives 27 - 12 + 1 = 16.
  const Standard_Integer aNb     = 3 * NU * NV - 2 * (NU + NV) + 1;
  anEdges.Init(aNb);
  const auto P    = [NV](const Standard_Integer i, const Standard_Integer j) { return i * NV + j; };
  // Cells are numbered like points but with NV - 1 to a row. With NV = 10, cell (1, 2) is number
  // 11 and owns triangles 22 and 23.
  const auto cell = [NV](const Standard_Integer i, const Standard_Integer j) { return i * (NV - 1) + j; };
  Standard_Integer e = 0;
  const auto       add = [&](const Standard_Integer a, const Standard_Integer b, const Standard_Integer t1,
                       const Standard_Integer t2) { anEdges.ChangeValue(e++) = IntPolyh_Edge(a, b, t1, t2); };
  // Each cell adds the three edges that start at its corner A: A B, the diagonal A C, and A D. Its
  // other two sides are added by the next cells or by the border loops below, so no edge is
  // written twice. The -1 marks the side where the grid ends.
  const auto       cellEdges = [&](const Standard_Integer i, const Standard_Integer j) {
    const Standard_Integer c = cell(i, j), A = P(i, j), B = P(i, j + 1), C = P(i + 1, j + 1), D = P(i + 1, j);
    add(A, B, i > 0 ? 2 * cell(i - 1, j) + 1 : -1, 2 * c);
    add(A, C, 2 * c, 2 * c + 1);
    add(A, D, 2 * c + 1, j > 0 ? 2 * cell(i, j - 1) : -1);
  };
  // The corner cell, the first row, the first column and the inside follow one another, and this
  // order fixes the edge numbers.
  cellEdges(0, 0);
  for (Standard_Integer j = 1; j <= NV - 2; ++j)
    cellEdges(0, j);
  for (Standard_Integer i = 1; i <= NU - 2; ++i)
    cellEdges(i, 0);
  for (Standard_Integer i = 1; i <= NU - 2; ++i)
    for (Standard_Integer j = 1; j <= NV - 2; ++j)
      cellEdges(i, j);
  // The last row closes the grid: each edge is the side C D of triangle 2 c + 1 in the cell before
  // it, with nothing beyond.
  for (Standard_Integer j = 0; j <= NV - 2; ++j)
    add(P(NU - 1, j), P(NU - 1, j + 1), 2 * cell(NU - 2, j) + 1, -1);
  // The last column closes the other direction, where each edge is the side B C of triangle 2 c.
  for (Standard_Integer i = 0; i <= NU - 2; ++i)
    add(P(i, NV - 1), P(i + 1, NV - 1), -1, 2 * cell(i, NV - 2));
  anEdges.SetNbItems(e);
}

// Cuts each grid cell along its diagonal A C into two triangles, and rules out those that cannot
// reach the common box. CommonBox() must have coded the points before.
void IntPolyh_MaillageAffinage::FillArrayOfTriangles(const Standard_Integer SurfID)
{
  IntPolyh_ArrayOfTriangles&    aTris = SurfID == 1 ? TTriangles1 : TTriangles2;
  const IntPolyh_ArrayOfPoints& aPts  = SurfID == 1 ? TPoints1 : TPoints2;
  const Standard_Integer        NU    = SurfID == 1 ? NbSamplesU1 : NbSamplesU2;
  const Standard_Integer        NV    = SurfID == 1 ? NbSamplesV1 : NbSamplesV2;
  aTris.Init((2 * NU - 2) * (NV - 1));
  Standard_Integer t   = 0;
  // Codes 1, 5 and 1 share the bit of value 1, so that triangle is ruled out; codes 1, 4 and 5
  // share no bit, so that one stays in play.
  const auto       add = [&](const Standard_Integer a, const Standard_Integer b, const Standard_Integer c) {
    IntPolyh_Triangle& aT = aTris.ChangeValue(t++);
    aT                    = IntPolyh_Triangle(a, b, c);
    // Out of play only when its three points lie beyond one same face of
    // the common box: points beyond different faces may still enclose a
    // part of it.
    if ((aPts.Value(a).PartOfCommon() & aPts.Value(b).PartOfCommon() & aPts.Value(c).PartOfCommon()) != 0)
      aT.SetIndiceIntersectionPossible(0);
  };
  for (Standard_Integer i = 0; i <= NU - 2; ++i)
    for (Standard_Integer j = 0; j <= NV - 2; ++j)
    {
      // With NV = 10, cell (1, 2) has A = 12, B = 13, C = 23 and D = 22. The order of the two
      // calls matters: A B C must get the even number and A C D the odd one, because the edges
      // already name them that way.
      const Standard_Integer A = i * NV + j, B = A + 1, C = A + NV + 1, D = A + NV;
      add(A, B, C);
      add(A, C, D);
    }
  aTris.SetNbItems(t);
}

void IntPolyh_MaillageAffinage::LinkEdges2Triangles()
{
  std::vector<Standard_Integer> aSides;
  for (const Standard_Integer aSurf : {1, 2})
  {
    IntPolyh_ArrayOfTriangles&   aTris   = aSurf == 1 ? TTriangles1 : TTriangles2;
    const IntPolyh_ArrayOfEdges& anEdges = aSurf == 1 ? TEdges1 : TEdges2;
    const Standard_Integer       n       = aTris.NbItems();
    // The edges name their triangles: one pass over them finds the edge of
    // each side, the first in edge order as the search by points would.
    aSides.assign(3 * static_cast<size_t>(n), -1);
    // Slot 3 t + k keeps the edge of side k of triangle t, where side k runs from point k to the
    // next point and the third side returns to the first point.
    for (Standard_Integer e = 0; e < anEdges.NbItems(); ++e)
    {
      const IntPolyh_Edge& anE = anEdges.Value(e);
      // An edge whose two points are the same has no direction, so it is not matched here.
      if (anE.FirstPoint() == anE.SecondPoint())
        continue;
      for (const Standard_Integer t : {anE.FirstTriangle(), anE.SecondTriangle()})
      {
        if (t < 0 || t >= n)
          continue;
        const IntPolyh_Triangle& aT     = aTris.Value(t);
        const Standard_Integer   aP[3] = {aT.FirstPoint(), aT.SecondPoint(), aT.ThirdPoint()};
        for (int k = 0; k < 3; ++k)
        {
          const Standard_Integer a = aP[k], b = aP[(k + 1) % 3];
          // The side matches in either direction. A slot already filled is left alone, which keeps
          // the edge with the lowest number.
          if (aSides[3 * t + k] < 0
              && ((anE.FirstPoint() == a && anE.SecondPoint() == b)
                  || (anE.FirstPoint() == b && anE.SecondPoint() == a)))
            aSides[3 * t + k] = e;
        }
      }
    }
    for (Standard_Integer t = 0; t < n; ++t)
    {
      IntPolyh_Triangle& aT = aTris.ChangeValue(t);
      // A triangle that has its first edge is taken as linked and is left as it is.
      if (aT.FirstEdge() != -1)
        continue;
      const Standard_Integer aP[3] = {aT.FirstPoint(), aT.SecondPoint(), aT.ThirdPoint()};
      for (int k = 0; k < 3; ++k)
      {
        const Standard_Integer e = aSides[3 * t + k];
        // A side no edge claimed in the pass above is handed to the triangle's own search over the
        // edge array.
        if (e >= 0)
        {
          aT.SetEdge(k + 1, e);
          // The sign tells whether the side runs along the mesh edge or against it. In triangle A
          // C D the third side goes from D to A while its edge is stored from A to D, so it gets
          // -1. oriented() relies on this sign.
          aT.SetEdgeOrientation(k + 1, anEdges.Value(e).FirstPoint() == aP[k] ? 1 : -1);
        }
        else
          aT.SetEdgeandOrientation(k + 1, anEdges);
      }
    }
  }
}

// Has every triangle that is not left out measure its deflection, and keeps the extremes of the
// surface. The limits start reversed, so when no triangle is measured the minimum stays above the
// maximum, which the caller tests.
void IntPolyh_MaillageAffinage::ComputeDeflections(const Standard_Integer SurfID)
{
  const Handle(Adaptor3d_HSurface)& aS    = SurfID == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aTris = SurfID == 1 ? TTriangles1 : TTriangles2;
  const IntPolyh_ArrayOfPoints&     aPts  = SurfID == 1 ? TPoints1 : TPoints2;
  Standard_Real&                    aMax  = SurfID == 1 ? FlecheMax1 : FlecheMax2;
  Standard_Real&                    aMin  = SurfID == 1 ? FlecheMin1 : FlecheMin2;
  aMax                                    = -DBL_MAX;
  aMin                                    = DBL_MAX;
  const Standard_Integer n                = aTris.NbItems();
  for (Standard_Integer i = 0; i < n; ++i)
  {
    IntPolyh_Triangle& aT = aTris.ChangeValue(i);
    // A negative deflection marks a triangle as out of use; TriangleCompare() passes over such
    // triangles as well.
    if (aT.GetFleche() < 0.0)
      continue;
    aT.TriangleDeflection(aS, aPts);
    const Standard_Real x = aT.GetFleche();
    if (x > aMax)
      aMax = x;
    if (x < aMin)
      aMin = x;
  }
}

// Refines the listed triangles whose deflection exceeds the criterion. Both conditions are read
// again at each call, because one triangle may be listed for several query triangles and its state
// may have changed since.
void IntPolyh_MaillageAffinage::refineListed(const Standard_Integer SurfID, const TColStd_ListOfInteger& theList,
                                             const Standard_Real theCriterion)
{
  const Handle(Adaptor3d_HSurface)& aS      = SurfID == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aTris   = SurfID == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aPts    = SurfID == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            anEdges = SurfID == 1 ? TEdges1 : TEdges2;
  for (TColStd_ListIteratorOfListOfInteger it(theList); it.More(); it.Next())
  {
    // The sorter numbers its boxes from 1 and the triangles are numbered from 0.
    const Standard_Integer k  = it.Value() - 1;
    IntPolyh_Triangle&     aT = aTris.ChangeValue(k);
    if (aT.IndiceIntersectionPossible() != 0 && aT.GetFleche() > theCriterion)
      aT.MiddleRefinement(k, aS, aPts, aTris, anEdges);
  }
}

// Refines both meshes where their boxes come near each other, so that the later comparison works
// on finer triangles there. It needs linked triangles and the boxes of both surfaces.
void IntPolyh_MaillageAffinage::TrianglesDeflectionsRefinementBSB()
{
  // The counts are taken before any refinement, so the loops below visit the original triangles
  // and not those added on the way.
  const Standard_Integer c1 = TTriangles1.NbItems(), c2 = TTriangles2.NbItems();
  ComputeDeflections(1);
  if (FlecheMin1 > FlecheMax1)
    return;
  // The limit lies at four fifths of the way from the smallest to the largest deflection. With 0.1
  // and 0.6 it is 0.02 + 0.48 = 0.5, so the refinement is kept for the least flat triangles.
  const Standard_Real crit1 = 0.2 * FlecheMin1 + 0.8 * FlecheMax1;
  ComputeDeflections(2);
  if (FlecheMin2 > FlecheMax2)
    return;
  const Standard_Real crit2 = 0.2 * FlecheMin2 + 0.8 * FlecheMax2;

  // The squared diagonal shared out among the samples: a box of 10 x 10 x 10 with 100 samples
  // gives 300 / 100 = 3.
  const Standard_Real m1 = squareDiagonal(MyBox1) / (Standard_Real(NbSamplesU1) * Standard_Real(NbSamplesV1));
  const Standard_Real m2 = squareDiagonal(MyBox2) / (Standard_Real(NbSamplesU2) * Standard_Real(NbSamplesV2));

  // The mesh of the surface with the larger boxes per sample is sorted;
  // the other one queries it triangle by triangle (its own triangles far
  // from their surface), or with its whole box (when the sorted mesh is
  // coarse against it).
  const Standard_Boolean isSort2 = m2 > m1;
  // When both measures are equal, mesh 1 is the sorted one and mesh 2 asks the questions.
  const Standard_Integer aSorted = isSort2 ? 2 : 1, aQuery = isSort2 ? 1 : 2;
  const Standard_Real    mQuery = isSort2 ? m1 : m2;
  const Standard_Real    critSorted = isSort2 ? crit2 : crit1, critQuery = isSort2 ? crit1 : crit2;
  const Standard_Integer nSorted = isSort2 ? c2 : c1, nQuery = isSort2 ? c1 : c2;

  // The names below hide which surface is which, so that one body serves both assignments. The
  // points, edges, triangles and surface must all switch together, since their indices belong to
  // one mesh.
  const Handle(Adaptor3d_HSurface)& aSS      = aSorted == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aSTris   = aSorted == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aSPts    = aSorted == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            aSEdges  = aSorted == 1 ? TEdges1 : TEdges2;
  const Handle(Adaptor3d_HSurface)& aQS      = aQuery == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aQTris   = aQuery == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aQPts    = aQuery == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            aQEdges  = aQuery == 1 ? TEdges1 : TEdges2;
  const Bnd_Box&                    aQBox    = aQuery == 1 ? MyBox1 : MyBox2;

  Bnd_BoundSortBox& aSorter = mySorter;
  // The boxes are made once, before the refinement. Triangles added afterwards are unknown to the
  // sorter, and each listed index belongs to the original mesh.
  sortTriangles(aSTris, aSPts, nSorted, mySortedBoxes, aSorter);

  if (mQuery > critSorted)
  {
    // Cases A and C: the query boxes of surface 2 keep the mesh tolerance.
    const Standard_Real aTol = aQuery == 2 ? THE_MESH_TOLERANCE : 0.0;
    for (Standard_Integer j = 0; j < nQuery; ++j)
    {
      IntPolyh_Triangle& aT = aQTris.ChangeValue(j);
      if (aT.IndiceIntersectionPossible() == 0)
        continue;
      // The list belongs to the sorter and is replaced by the next Compare(), so it is used up
      // within this turn.
      const TColStd_ListOfInteger& aList = aSorter.Compare(triangleBox(aT, aQPts, aT.GetFleche() + aTol));
      if (aList.IsEmpty())
        continue;
      // The query triangle is refined when it exceeds the limit of its own mesh, and the triangles
      // it meets are judged by the limit of theirs.
      if (critQuery < aT.GetFleche())
        aT.MiddleRefinement(j, aQS, aQPts, aQTris, aQEdges);
      refineListed(aSorted, aList, critSorted);
    }
    return;
  }

  // Cases B and D.
  const TColStd_ListOfInteger& aList = aSorter.Compare(aQBox);
  if (aList.IsEmpty())
    return;
  // Half the smallest size of the query box: a box of 4 x 6 x 10 gives 2.
  const Standard_Real aCriterion = 0.5 * smallestExtent(aQBox);
  for (TColStd_ListIteratorOfListOfInteger it(aList); it.More(); it.Next())
  {
    const Standard_Integer k  = it.Value() - 1;
    IntPolyh_Triangle&     aT = aSTris.ChangeValue(k);
    if (aT.IndiceIntersectionPossible() == 0)
      continue;
    // A triangle that deviates more than this limit is refined repeatedly against the box; the
    // others listed get a single refinement, whatever their deflection.
    if (aT.GetFleche() > aCriterion)
      aT.MultipleMiddleRefinement2(aCriterion, aQBox, k, aSS, aSPts, aSTris, aSEdges);
    else
      aT.MiddleRefinement(k, aSS, aSPts, aSTris, aSEdges);
  }
}

// Refines both meshes by the common box alone, without comparing deflections or the triangles of
// the other mesh.
void IntPolyh_MaillageAffinage::CommonPartRefinement()
{
  LocalSurfaceRefinement(1);
  LocalSurfaceRefinement(2);
}

void IntPolyh_MaillageAffinage::LocalSurfaceRefinement(const Standard_Integer SurfID)
{
  if (SurfID != 1 && SurfID != 2)
    return;
  const Handle(Adaptor3d_HSurface)& aS      = SurfID == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aTris   = SurfID == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aPts    = SurfID == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            anEdges = SurfID == 1 ? TEdges1 : TEdges2;
  // The count is fixed first, so triangles added by the refinement are not refined in turn.
  const Standard_Integer            n       = aTris.NbItems();
  for (Standard_Integer i = 0; i < n; ++i)
  {
    IntPolyh_Triangle& aT = aTris.ChangeValue(i);
    if (aT.IndiceIntersectionPossible() != 0)
      aT.MiddleRefinement(i, aS, aPts, aTris, anEdges);
  }
}

void IntPolyh_MaillageAffinage::GetBoxDraw(const Standard_Integer SurfID) const
{
  Standard_Real x0, y0, z0, x1, y1, z1;
  (SurfID == 1 ? MyBox1 : MyBox2).Get(x0, y0, z0, x1, y1, z1);
  (void)x0, (void)y0, (void)z0, (void)x1, (void)y1, (void)z1;
}

//=================================================================================================
// Contacts of triangles and start points
//=================================================================================================

namespace
{
// Contact tolerance: positions along edges and in triangles, same points.
const Standard_Real THE_CONTACT_TOLERANCE = 1e-11;
// Square modulus below which a normal or a direction counts as null.
const Standard_Real THE_NULL_SQUARE = 1e-23;

// The fields of one surface (1, or 2 for any other value) of a start point.
void setUV(IntPolyh_StartPoint& theSP, const Standard_Integer theSurf, const IntPolyh_Point& theP)
{
  if (theSurf == 1)
    theSP.SetUV1(theP.U(), theP.V());
  else
    theSP.SetUV2(theP.U(), theP.V());
}

// In the linked variant a number from 0 up is a mesh edge and -1 a vertex. In the unlinked variant
// 1 to 3 are the sides of the triangle and 0 is a vertex. Points of the two variants must not be
// mixed, since the chaining reads the linked meaning.
void setEdge(IntPolyh_StartPoint& theSP, const Standard_Integer theSurf, const Standard_Integer theEdge)
{
  if (theSurf == 1)
    theSP.SetEdge1(theEdge);
  else
    theSP.SetEdge2(theEdge);
}

void setLambda(IntPolyh_StartPoint& theSP, const Standard_Integer theSurf, const Standard_Real theLambda)
{
  if (theSurf == 1)
    theSP.SetLambda1(theLambda);
  else
    theSP.SetLambda2(theLambda);
}

// Position s from the first vertex of side k, read along the mesh edge of
// that side.
Standard_Real oriented(const IntPolyh_Triangle& theT, const Standard_Integer k, const Standard_Real s)
{
  // A position of 0.3 on a side that runs against its edge becomes 0.7. Both triangles on an edge
  // thus give the same number for the same place, whichever way their sides run.
  return theT.GetEdgeOrientation(k) > 0 ? s : 1.0 - s;
}

// The point as a start point position.
void setXYZ(IntPolyh_StartPoint& theSP, const IntPolyh_Point& theP)
{
  theSP.SetXYZ(theP.X(), theP.Y(), theP.Z());
}

// Two points on the same collapsed boundary coincide in space, so callers leave out triangles with
// two or more marked points.
Standard_Integer nbDegenerated(const IntPolyh_Point& P1, const IntPolyh_Point& P2, const IntPolyh_Point& P3)
{
  return (P1.Degenerated() ? 1 : 0) + (P2.Degenerated() ? 1 : 0) + (P3.Degenerated() ? 1 : 0);
}

// The overlap of the edge A B with the collinear side Q R (S = R - Q):
// false when it is empty or a single point (an end touching the line is
// the crossing of the adjacent side).  Otherwise the positions along the
// edge (0 at A) and along the side (0 at Q) of its two ends, the end
// nearer R first.
Standard_Boolean collinearOverlap(const IntPolyh_Point& A, const IntPolyh_Point& B, const IntPolyh_Point& Q,
                                  const IntPolyh_Point& R, const IntPolyh_Point& S, Standard_Real (&theEdgePos)[2],
                                  Standard_Real (&theSidePos)[2])
{
  // Positions are measured by projection on S. Since q - p is the squared length of S, the side
  // runs upwards from p to q, while the edge may run either way.
  const Standard_Real a = S.Dot(A), b = S.Dot(B), p = S.Dot(Q), q = S.Dot(R);
  // For a side from x = 0 to 10 and an edge from x = 5 to 15, p, q, a and b are 0, 100, 50 and
  // 150. The overlap is 50 to 100, which gives the edge positions 0.5 and 0 and the side positions
  // 1 and 0.5.
  const Standard_Real aHi = std::min(std::max(a, b), q), aLo = std::max(std::min(a, b), p);
  if (!(aLo < aHi) || a == b)
    return Standard_False;
  const Standard_Real aVal[2] = {aHi, aLo};
  for (int i = 0; i < 2; ++i)
  {
    // Exact ends where the overlap ends at an end of the edge or the side.
    theEdgePos[i] = aVal[i] == a ? 0.0 : aVal[i] == b ? 1.0 : (aVal[i] - a) / (b - a);
    theSidePos[i] = aVal[i] == p ? 0.0 : aVal[i] == q ? 1.0 : (aVal[i] - p) / (q - p);
  }
  return Standard_True;
}

// Where the line of the edge A B crosses the side Q R in the plane of
// normal N: false when the edge does not reach the line of the side or
// the crossing lies before Q.  theI receives the point (A + lambda D, or
// A or B itself when isSnapped and the crossing is within the tolerance
// of an end) and theS its position along the side.
Standard_Boolean sideCrossing(const IntPolyh_Point& N, const IntPolyh_Point& A, const IntPolyh_Point& B,
                              const IntPolyh_Point& D, const IntPolyh_Point& Q, const IntPolyh_Point& S,
                              const Standard_Boolean isSnapped, IntPolyh_Point& theI, Standard_Real& theS)
{
  IntPolyh_Point W;
  // W lies in the plane, across the side, so its product with a point tells on which side of the
  // line Q R the point is.
  W.Cross(N, S);
  const Standard_Real pA = W.Dot(A), pB = W.Dot(B), p0 = W.Dot(Q);
  // The ends of the edge must lie on opposite sides of the line or on it. Equal values are refused
  // because the next line divides by their difference.
  if (!((pA >= p0 && p0 >= pB) || (p0 >= pA && pB >= p0)) || pA == pB)
    return Standard_False;
  // The fraction of the edge passed before the line is met: values 3 and -1 with the line at 0
  // give 3 / 4 = 0.75.
  const Standard_Real aLambda = (pA - p0) / (pA - pB);
  if (isSnapped && std::fabs(aLambda) < THE_CONTACT_TOLERANCE)
    theI = A;
  else if (isSnapped && std::fabs(aLambda) > 1.0 - THE_CONTACT_TOLERANCE)
    theI = B;
  else
    theI = A + D * aLambda;
  // Projected on the whole side, so that no near-null component decides.
  theS = (theI - Q).Dot(S) / S.SquareModulus();
  return theS >= -THE_CONTACT_TOLERANCE;
}

// One side k (Q to R, vector S) of the triangle of surface theT against the
// coplanar edge A B (local number e in its triangle), for the linked
// variant: edge fields hold mesh edges.
void coplanarSideEdgeContact2(const Standard_Integer theT, const IntPolyh_Point& N, const IntPolyh_Triangle& Tri1,
                              const IntPolyh_Triangle& Tri2, const IntPolyh_Point& A, const IntPolyh_Point& B,
                              const IntPolyh_Point& D, const Standard_Integer e, const IntPolyh_Point& Q,
                              const IntPolyh_Point& R, const IntPolyh_Point& S, const Standard_Integer k,
                              IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2, Standard_Integer& theCount)
{
  // sT is the surface of the triangle and sO that of the edge; 3 - sT turns 1 into 2 and 2 into 1.
  const Standard_Integer   sT = theT == 1 ? 1 : 2, sO = 3 - sT;
  const IntPolyh_Triangle& aTriT = sT == 1 ? Tri1 : Tri2;
  const IntPolyh_Triangle& aTriO = sT == 1 ? Tri2 : Tri1;

  gp_Vec aVD(D.X(), D.Y(), D.Z()), aVS(S.X(), S.Y(), S.Z());
  const Standard_Real aLD = aVD.Magnitude(), aLS = aVS.Magnitude();
  if (aLD <= THE_NULL_SQUARE || aLS <= THE_NULL_SQUARE)
    return; // too short to give a direction
  aVD.Divide(aLD);
  aVS.Divide(aLS);
  // Both directions were brought to unit length first, so the test depends on their angle and not
  // on their sizes. Opposite directions count as parallel too.
  if (!aVD.IsParallel(aVS, THE_CONTACT_TOLERANCE))
  {
    IntPolyh_Point aI;
    Standard_Real  s = 0.0;
    if (!sideCrossing(N, A, B, D, Q, S, Standard_True, aI, s))
      return;
    if (theCount < 2)
    {
      // theCount goes on from one side of the triangle to the next, so the first crossing found
      // fills SP1 and the second fills SP2.
      IntPolyh_StartPoint& aSP = theCount == 0 ? SP1 : SP2;
      setXYZ(aSP, aI);
      setUV(aSP, sO, aI);
      if (s > 1.0 - THE_CONTACT_TOLERANCE)
      {
        setUV(aSP, sT, R);
        setEdge(aSP, sT, -1);
      }
      else
      {
        setUV(aSP, sT, Q + S * s);
        setEdge(aSP, sT, aTriT.GetEdgeNumber(k));
        setLambda(aSP, sT, oriented(aTriT, k, s));
      }
      ++theCount;
    }
  }
  else
  {
    Standard_Real aEdgePos[2], aSidePos[2];
    if (!collinearOverlap(A, B, Q, R, S, aEdgePos, aSidePos))
      return;
    // A side lying along the edge settles the contact by itself: its two ends replace a crossing
    // recorded for an earlier side.
    theCount = 2;
    for (int i = 0; i < 2; ++i)
    {
      const IntPolyh_Point aE = aEdgePos[i] == 0.0 ? A : aEdgePos[i] == 1.0 ? B : A + D * aEdgePos[i];
      if (i == 1)
      {
        const IntPolyh_Point aE0 = aEdgePos[0] == 0.0 ? A : aEdgePos[0] == 1.0 ? B : A + D * aEdgePos[0];
        // Two ends with equal parameters on the surface of the edge are one point. The count drops
        // to 1 and SP2 is not written.
        if (std::fabs(aE.U() - aE0.U()) < THE_CONTACT_TOLERANCE
            && std::fabs(aE.V() - aE0.V()) < THE_CONTACT_TOLERANCE)
        {
          theCount = 1;
          break;
        }
      }
      IntPolyh_StartPoint& aSP = i == 0 ? SP1 : SP2;
      setXYZ(aSP, aE);
      setUV(aSP, sT, Q + S * aSidePos[i]);
      setUV(aSP, sO, aE);
      setEdge(aSP, sT, aTriT.GetEdgeNumber(k));
      setLambda(aSP, sT, oriented(aTriT, k, aSidePos[i]));
      setLambda(aSP, sO, oriented(aTriO, e, aEdgePos[i]));
    }
  }

  // A position at an end of a mesh edge is a vertex of that mesh.
  const auto atVertex = [](const Standard_Real l) {
    return std::fabs(l) < THE_CONTACT_TOLERANCE || std::fabs(l - 1.0) < THE_CONTACT_TOLERANCE;
  };
  for (int i = 0; i < theCount && i < 2; ++i)
  {
    IntPolyh_StartPoint& aSP = i == 0 ? SP1 : SP2;
    if (atVertex(aSP.Lambda1()))
      aSP.SetEdge1(-1);
    if (atVertex(aSP.Lambda2()))
      aSP.SetEdge2(-1);
  }
}

// The same for the unlinked variant: local side numbers, no positions
// along edges.
void coplanarSideEdgeContact(const Standard_Integer theT, const IntPolyh_Point& N, const IntPolyh_Point& A,
                             const IntPolyh_Point& B, const IntPolyh_Point& D, const IntPolyh_Point& Q,
                             const IntPolyh_Point& R, const IntPolyh_Point& S, const Standard_Integer k,
                             IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2, Standard_Integer& theCount)
{
  const Standard_Integer sT = theT == 1 ? 1 : 2, sO = 3 - sT;
  IntPolyh_Point         aDxS;
  aDxS.Cross(D, S);
  // The cross product of the full vectors is used here, so unlike the linked variant the test
  // depends on their lengths as well as on their angle.
  if (std::sqrt(aDxS.SquareModulus()) >= THE_CONTACT_TOLERANCE)
  {
    IntPolyh_Point aI;
    Standard_Real  s = 0.0;
    if (!sideCrossing(N, A, B, D, Q, S, Standard_False, aI, s) || theCount >= 2)
      return;
    IntPolyh_StartPoint& aSP = theCount == 0 ? SP1 : SP2;
    setXYZ(aSP, aI);
    setUV(aSP, sT, Q + S * s);
    setUV(aSP, sO, aI);
    setEdge(aSP, sT, k);
    ++theCount;
    return;
  }
  Standard_Real aEdgePos[2], aSidePos[2];
  if (!collinearOverlap(A, B, Q, R, S, aEdgePos, aSidePos))
    return;
  const IntPolyh_Point aE[2] = {A + D * aEdgePos[0], A + D * aEdgePos[1]};
  // The count is set anew rather than added to, as the collinear side replaces what earlier sides
  // gave. Ends with equal parameters on the surface of the edge count once.
  theCount = std::fabs(aE[0].U() - aE[1].U()) < THE_CONTACT_TOLERANCE
                     && std::fabs(aE[0].V() - aE[1].V()) < THE_CONTACT_TOLERANCE
                 ? 1
                 : 2;
  for (int i = 0; i < theCount; ++i)
  {
    IntPolyh_StartPoint& aSP = i == 0 ? SP1 : SP2;
    setXYZ(aSP, aE[i]);
    setUV(aSP, sT, Q + S * aSidePos[i]);
    setUV(aSP, sO, aE[i]);
    setEdge(aSP, sT, k);
  }
}

// The coplanar case common to both variants: the sides next to each vertex
// cut off by the edge's line, tried while fewer than two points are known;
// two points with the same parameters on surface 1 count once.
template <class SideContact>
Standard_Integer coplanarContacts(const IntPolyh_Point& N, const IntPolyh_Point& A, const IntPolyh_Point& D,
                                  const IntPolyh_Point (&P)[3], const IntPolyh_Point (&S)[3],
                                  const Standard_Boolean isStrict, const Standard_Boolean isFlatRejected,
                                  IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2, const SideContact& theSide)
{
  IntPolyh_Point W;
  // W lies in the plane, across the edge. The whole line of the edge has the one value wA, and
  // comparing it with w tells on which side of that line each vertex is.
  W.Cross(N, D);
  const Standard_Real w[3] = {W.Dot(P[0]), W.Dot(P[1]), W.Dot(P[2])}, wA = W.Dot(A);
  // All three vertices at one height across the edge leave no triangle to cut, so the linked
  // variant finds no contact.
  if (isFlatRejected && std::fabs(w[0] - w[1]) < THE_CONTACT_TOLERANCE
      && std::fabs(w[0] - w[2]) < THE_CONTACT_TOLERANCE)
    return 0;
  Standard_Integer aCount = 0;
  const auto       trySide = [&](const int k) {
    // The count is tested for each side, because the first side of a pair may already have given
    // the second point.
    if (aCount >= 2)
      return;
    theSide(P[k - 1], P[k % 3], S[k - 1], k, aCount);
    if (aCount == 2 && std::fabs(SP1.U1() - SP2.U1()) < THE_CONTACT_TOLERANCE
        && std::fabs(SP1.V1() - SP2.V1()) < THE_CONTACT_TOLERANCE)
      aCount = 1;
  };
  // Sides that meet at each vertex, numbered from 1: vertex 1 has sides 1 and 3, vertex 2 sides 1
  // and 2, vertex 3 sides 3 and 2.
  static const int THE_BLOCKS[3][2] = {{1, 3}, {1, 2}, {3, 2}};
  for (int k = 0; k < 3 && aCount < 2; ++k)
  {
    const Standard_Real wi = w[(k + 1) % 3], wj = w[(k + 2) % 3];
    // With w = 5, -1, -2 and wA = 0, the first vertex is alone on its side of the line, so sides 1
    // and 3 are tried. The strict form wants the vertex off the line, while the other one also
    // takes a vertex lying on it.
    const bool isAbove = isStrict ? w[k] > wA : w[k] >= wA, isBelow = isStrict ? w[k] < wA : w[k] <= wA;
    if ((isAbove && wA >= wi && wA >= wj) || (isBelow && wA <= wi && wA <= wj))
    {
      trySide(THE_BLOCKS[k][0]);
      trySide(THE_BLOCKS[k][1]);
    }
  }
  return aCount;
}

// Triangle coordinates (alpha, beta) of the point P1 + aD in the plane of
// the sides S1, S2, from the first pair of coordinates that resolves them.
// False when none does or alpha is out of [-eps, 1 + eps].
Standard_Boolean triangleCoordinates(const IntPolyh_Point& aD, const IntPolyh_Point& S1, const IntPolyh_Point& S2,
                                     const IntPolyh_Point& P2, const IntPolyh_Point& P3, Standard_Real& alpha,
                                     Standard_Real& beta)
{
  // The point is P1 + alpha S1 + beta S2 with S2 running from P2 to P3. P1 has alpha 0, P2 is (1,
  // 0), P3 is (1, 1), and the inside is where 0 <= beta <= alpha <= 1.
  const Standard_Real eps = THE_CONTACT_TOLERANCE;
  // Each of these is what remains of S1 once S2 has been eliminated from two coordinates: X and Y,
  // X and Z, Y and Z. It is set to 0 when the divisor is too small, which makes the matching
  // branch unusable.
  const Standard_Real k1  = std::fabs(S2.X()) > eps ? S1.Y() - S1.X() * S2.Y() / S2.X() : 0.0;
  const Standard_Real k3  = std::fabs(S2.X()) > eps ? S1.Z() - S1.X() * S2.Z() / S2.X() : 0.0;
  const Standard_Real k4  = std::fabs(S2.Y()) > eps ? S1.Z() - S1.Y() * S2.Z() / S2.Y() : 0.0;
  if (std::fabs(k1) > eps)
  {
    // With S1 = (4, 0, 0), S2 = (-4, 4, 0) and aD = (1, 1, 0), k1 is 4, alpha is (1 + 1) / 4 = 0.5
    // and beta is (1 - 2) / -4 = 0.25.
    alpha = (aD.Y() - aD.X() * S2.Y() / S2.X()) / k1;
    beta  = (aD.X() - alpha * S1.X()) / S2.X();
  }
  else if (std::fabs(S1.X()) > eps && std::fabs(S2.X()) < eps)
  {
    // S2 has no X component here, so X alone gives alpha, and beta comes from another coordinate
    // in which S2 does move.
    alpha = aD.X() / S1.X();
    beta  = std::fabs(S2.Y()) > eps   ? (aD.Y() - alpha * S1.Y()) / S2.Y()
            : std::fabs(S2.Z()) > eps ? (aD.Z() - alpha * S1.Z()) / S2.Z()
                                      : 0.0;
  }
  else if (std::fabs(S2.X()) > eps && std::fabs(k3) > eps)
  {
    alpha = (aD.Z() - aD.X() * S2.Z() / S2.X()) / k3;
    beta  = (aD.X() - alpha * S1.X()) / S2.X();
  }
  else if (std::fabs(S2.Y()) > eps && std::fabs(k4) > eps)
  {
    alpha = (aD.Z() - aD.Y() * S2.Z() / S2.Y()) / k4;
    beta  = (aD.Y() - alpha * S1.Y()) / S2.Y();
  }
  else if (std::fabs(S1.Y()) > eps && std::fabs(S2.Y()) < eps)
  {
    alpha = aD.Y() / S1.Y();
    if (std::fabs(S2.Z()) > eps)
      beta = (aD.Z() - alpha * S1.Z()) / S2.Z();
    else
    {
      beta = 0.0;
      std::printf("\nCote PT2PT3 nul1\n");
      P2.Dump(2004);
      P3.Dump(3004);
    }
  }
  else if (std::fabs(S1.Z()) > eps && std::fabs(S2.Z()) < eps)
  {
    alpha = aD.Z() / S1.Z();
    beta  = std::fabs(S2.X()) > eps ? (aD.X() - alpha * S1.X()) / S2.X() : 0.0;
  }
  else
    return Standard_False; // sides parallel in every projection: no position
  // Beta is left unchecked: callers must still require it to lie between 0 and alpha, within the
  // tolerance.
  return alpha >= -eps && alpha <= 1.0 + eps;
}

// The shorter list of the unlinked variant.
Standard_Boolean triangleCoordinatesShort(const IntPolyh_Point& aD, const IntPolyh_Point& S1,
                                          const IntPolyh_Point& S2, Standard_Real& alpha, Standard_Real& beta)
{
  const Standard_Real eps = THE_CONTACT_TOLERANCE;
  if (std::fabs(S2.X()) > eps)
  {
    const Standard_Real k1 = S1.Y() - S1.X() * S2.Y() / S2.X();
    // An exactly zero divisor gives alpha 0, so the division is not attempted.
    alpha                  = k1 != 0.0 ? (aD.Y() - aD.X() * S2.Y() / S2.X()) / k1 : 0.0;
    beta                   = (aD.X() - alpha * S1.X()) / S2.X();
  }
  else if (std::fabs(S1.X()) > eps)
  {
    alpha = aD.X() / S1.X();
    beta  = std::fabs(S2.Y()) > eps   ? (aD.Y() - alpha * S1.Y()) / S2.Y()
            : std::fabs(S2.Z()) > eps ? (aD.Z() - alpha * S1.Z()) / S2.Z()
                                      : 0.0;
  }
  else if (std::fabs(S2.Y()) > eps)
  {
    const Standard_Real k4 = S1.Z() - S1.Y() * S2.Z() / S2.Y();
    alpha                  = k4 != 0.0 ? (aD.Z() - aD.Y() * S2.Z() / S2.Y()) / k4 : 0.0;
    beta                   = (aD.Y() - alpha * S1.Y()) / S2.Y();
  }
  else if (std::fabs(S1.Y()) > eps)
  {
    alpha = aD.Y() / S1.Y();
    if (std::fabs(alpha) < eps || std::fabs(alpha - 1.0) < eps)
      return Standard_False;
    beta = std::fabs(S2.Z()) > eps ? (aD.Z() - alpha * S1.Z()) / S2.Z() : 0.0;
    return Standard_True;
  }
  else
    return Standard_False;
  return alpha >= -eps && alpha <= 1.0 + eps;
}

// Whether the edge A B of plane heights dA, dB reaches the height d0.
Standard_Boolean reachesPlane(const Standard_Real dA, const Standard_Real dB, const Standard_Real d0)
{
  // Both directions of the edge are accepted, and an end lying exactly on the plane counts as
  // reaching it.
  return (dA >= d0 && d0 >= dB) || (dA <= d0 && d0 <= dB);
}

Standard_Boolean hasNullVector(const IntPolyh_Point& S1, const IntPolyh_Point& S2, const IntPolyh_Point& S3,
                               const IntPolyh_Point& D, const IntPolyh_Point& N)
{
  // The comparison is exact: vectors that are merely tiny pass and are left to the tolerance tests
  // of the callers.
  return N.SquareModulus() == 0.0 || S1.SquareModulus() == 0.0 || S2.SquareModulus() == 0.0
         || S3.SquareModulus() == 0.0 || D.SquareModulus() == 0.0;
}

// Merges the n points X1, X2 of one triangle/edge test into the c points
// SP1, SP2 of the couple; c becomes 3 when a third distinct point appears.
void mergeContactPoints(const Standard_Integer n, Standard_Integer& c, const IntPolyh_StartPoint& X1,
                        const IntPolyh_StartPoint& X2, IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2)
{
  if (n == 1)
  {
    if (c == 0)
    {
      SP1.Equal(X1);
      c = 1;
    }
    else if (c == 1)
    {
      // A vertex of one triangle is found once for each edge that ends there; CheckSameSP() keeps
      // it from being counted twice.
      if (!X1.CheckSameSP(SP1))
      {
        SP2.Equal(X1);
        c = 2;
      }
    }
    else if (c == 2)
    {
      // Three is a final state: no branch handles it, so later points leave the count and the two
      // stored points as they are.
      if (!SP1.CheckSameSP(X1) && !SP2.CheckSameSP(X1))
        c = 3;
    }
  }
  else if (n == 2)
  {
    if (c == 0)
    {
      SP1.Equal(X1);
      SP2.Equal(X2);
      c = 2;
    }
    else if (c == 1)
    {
      // One of the two new points must repeat the known one, and then the other becomes the second
      // point. If neither does, there are three distinct points.
      if (SP1.CheckSameSP(X1))
      {
        SP2.Equal(X2);
        c = 2;
      }
      else if (SP1.CheckSameSP(X2))
      {
        SP2.Equal(X1);
        c = 2;
      }
      else
        c = 3;
    }
    else if (c == 2)
    {
      // Nothing is added when both known points are found again among the new ones, in either
      // order.
      if (!((SP1.CheckSameSP(X1) || SP1.CheckSameSP(X2)) && (SP2.CheckSameSP(X1) || SP2.CheckSameSP(X2))))
        c = 3;
    }
  }
}

// No mesh edge has this number: nothing is skipped.
const Standard_Integer THE_NO_EDGE = INT_MIN;
} // namespace

// Looks for an axis on which the projections of the two triangles are apart, and answers 0 as soon
// as one is found and 1 when none separates them. theAngle is written for meeting triangles whose
// normals are not null and is otherwise left alone, so callers preset it with -2.0.
Standard_Integer IntPolyh_MaillageAffinage::TriContact(const IntPolyh_Point& P1, const IntPolyh_Point& P2,
                                                       const IntPolyh_Point& P3, const IntPolyh_Point& Q1,
                                                       const IntPolyh_Point& Q2, const IntPolyh_Point& Q3,
                                                       Standard_Real& theAngle) const
{
  // Boxes first: touching boxes pass.
  const auto lo = [](const double a, const double b, const double c) { return std::min(a, std::min(b, c)); };
  const auto hi = [](const double a, const double b, const double c) { return std::max(a, std::max(b, c)); };
  if (lo(Q1.X(), Q2.X(), Q3.X()) > hi(P1.X(), P2.X(), P3.X())
      || lo(Q1.Y(), Q2.Y(), Q3.Y()) > hi(P1.Y(), P2.Y(), P3.Y())
      || lo(Q1.Z(), Q2.Z(), Q3.Z()) > hi(P1.Z(), P2.Z(), P3.Z())
      || lo(P1.X(), P2.X(), P3.X()) > hi(Q1.X(), Q2.X(), Q3.X())
      || lo(P1.Y(), P2.Y(), P3.Y()) > hi(Q1.Y(), Q2.Y(), Q3.Y())
      || lo(P1.Z(), P2.Z(), P3.Z()) > hi(Q1.Z(), Q2.Z(), Q3.Z()))
    return 0;

  // Coordinates are taken relative to P1. Its projection is then 0 on every axis, and the products
  // do not grow with the distance of the triangles from the origin.
  const IntPolyh_Point p2 = P2 - P1, p3 = P3 - P1, q1 = Q1 - P1, q2 = Q2 - P1, q3 = Q3 - P1;
  const IntPolyh_Point e1 = p2, e2 = p3 - p2, e3 = IntPolyh_Point() - p3;
  const IntPolyh_Point f1 = q2 - q1, f2 = q3 - q2, f3 = q1 - q3;
  IntPolyh_Point       n, m;
  n.Cross(e1, e2);
  m.Cross(f1, f2);

  // Normals, crossed sides, then in-plane side normals (which separate
  // coplanar triangles).
  IntPolyh_Point       anAxes[17];
  const IntPolyh_Point e[3] = {e1, e2, e3}, f[3] = {f1, f2, f3};
  // Slots 0 and 1 hold the normals, 2 to 10 the nine crossed sides, 11 to 13 the side normals of
  // the first triangle and 14 to 16 those of the second: 17 in all.
  anAxes[0] = n;
  anAxes[1] = m;
  for (int i = 0; i < 3; ++i)
  {
    for (int j = 0; j < 3; ++j)
      anAxes[2 + 3 * i + j].Cross(e[i], f[j]);
    anAxes[11 + i].Cross(e[i], n);
    anAxes[14 + i].Cross(f[i], m);
  }
  // An axis that comes out null, for instance from parallel sides, projects every point to 0 and
  // so separates nothing.
  for (const IntPolyh_Point& a : anAxes)
  {
    const Standard_Real pa2 = p2.Dot(a), pa3 = p3.Dot(a);
    const Standard_Real qa1 = q1.Dot(a), qa2 = q2.Dot(a), qa3 = q3.Dot(a);
    const Standard_Real pMin = lo(0.0, pa2, pa3), pMax = hi(0.0, pa2, pa3);
    const Standard_Real qMin = lo(qa1, qa2, qa3), qMax = hi(qa1, qa2, qa3);
    // The comparisons are strict, so triangles that merely touch are reported as meeting.
    if (pMin > qMax || qMin > pMax)
      return 0;
  }

  // Dividing by both lengths gives a cosine between -1 and 1, up to rounding: 0 for perpendicular
  // triangles, 1 or -1 for parallel ones.
  const Standard_Real sn = n.SquareModulus(), sm = m.SquareModulus();
  if (sn > THE_NULL_SQUARE && sm > THE_NULL_SQUARE)
    theAngle = n.Dot(m) / (std::sqrt(sn) * std::sqrt(sm));
  return 1;
}

// Fills the array of couples with every pair of triangles that meet, together with the cosine of
// their normals, and answers their number. It works on the meshes as the refinement left them, and
// StartPointsChain() later uses the couples up.
Standard_Integer IntPolyh_MaillageAffinage::TriangleCompare()
{
  const Standard_Integer c1 = TTriangles1.NbItems(), c2 = TTriangles2.NbItems();
  // Couples are appended as they are found, so no pair is ever dropped; a
  // new run (the widened retry) starts from no couple and no start point.
  TTrianglesContacts.SetNbItems(0);
  // At least 200 slots are asked for, or as many as an earlier run had reached.
  TTrianglesContacts.Init(std::max(TTrianglesContacts.NbAllocated(), 200));
  TStartPoints.SetNbItems(0);

  // Triangles of mesh 2 that may take part in a couple, sorted by their
  // boxes (widened so that touching triangles stay candidates); each
  // triangle of mesh 1 is tested against those whose box meets its own, in
  // the order of mesh 2.
  std::vector<char>        isEligible2(static_cast<size_t>(std::max(c2, 0)), 0);
  const Handle(Bnd_HArray1OfBox)& aBoxes2 = voidBoxes(mySortedBoxes, c2);
  for (Standard_Integer i2 = 0; i2 < c2; ++i2)
  {
    const IntPolyh_Triangle& T2 = TTriangles2[i2];
    // A triangle is left out when the common box ruled it out, when its deflection is negative, or
    // when two of its points lie on a collapsed boundary.
    isEligible2[i2] = T2.IndiceIntersectionPossible() != 0 && T2.GetFleche() >= 0.0
                      && nbDegenerated(TPoints2[T2.FirstPoint()], TPoints2[T2.SecondPoint()],
                                       TPoints2[T2.ThirdPoint()])
                             < 2;
    if (isEligible2[i2])
      aBoxes2->SetValue(i2 + 1, triangleBox(T2, TPoints2, THE_MESH_TOLERANCE));
  }
  Bnd_BoundSortBox& aSorter = mySorter;
  aSorter.Initialize(aBoxes2);
  std::vector<Standard_Integer> aCandidates;
  aCandidates.reserve(64);

  Standard_Integer aCount = 0;
  for (Standard_Integer i1 = 0; i1 < c1; ++i1)
  {
    const IntPolyh_Triangle& T1 = TTriangles1[i1];
    if (T1.IndiceIntersectionPossible() == 0 || T1.GetFleche() < 0.0)
      continue;
    const IntPolyh_Point &P1 = TPoints1[T1.FirstPoint()], &P2 = TPoints1[T1.SecondPoint()],
                         &P3 = TPoints1[T1.ThirdPoint()];
    if (nbDegenerated(P1, P2, P3) >= 2)
      continue;
    aCandidates.clear();
    for (TColStd_ListIteratorOfListOfInteger it(aSorter.Compare(triangleBox(T1, TPoints1, THE_MESH_TOLERANCE)));
         it.More(); it.Next())
      aCandidates.push_back(it.Value() - 1);
    // The sorter's list follows its own order. Sorting restores the order of mesh 2, so the
    // couples come out ordered by first and then second triangle, and the chaining, which follows
    // the couples, depends on that order.
    std::sort(aCandidates.begin(), aCandidates.end());
    for (const Standard_Integer i2 : aCandidates)
    {
      // The box array may be longer than the mesh, so the index is checked before it is used.
      if (i2 < 0 || i2 >= c2 || !isEligible2[i2])
        continue;
      const IntPolyh_Triangle& T2 = TTriangles2[i2];
      // Each pair has its own cosine: -2.0 when it cannot be computed.
      Standard_Real anAngle = -2.0;
      if (!TriContact(P1, P2, P3, TPoints2[T2.FirstPoint()], TPoints2[T2.SecondPoint()],
                      TPoints2[T2.ThirdPoint()], anAngle))
        continue;
      IntPolyh_Couple aCouple(i1, i2);
      aCouple.SetAngleValue(anAngle);
      // The couple goes into the slot just past the last item, and the count is raised after it.
      TTrianglesContacts.ChangeValue(aCount) = aCouple;
      TTrianglesContacts.IncrementNbItems();
      ++aCount;
      // Both triangles remember that they take part in at least one couple.
      TTriangles1.ChangeValue(i1).SetIndiceIntersection(1);
      TTriangles2.ChangeValue(i2).SetIndiceIntersection(1);
    }
  }
  TTrianglesContacts.SetNbItems(aCount);
  return aCount;
}

// Contact of the edge A B of one triangle with the triangle P1 P2 P3 of mesh TriSurfID, in the
// linked variant that records mesh edges. It answers 0, 1 or 2 points; two come from the coplanar
// case alone. Each point gets its place in space, its parameters on both surfaces, the edges it
// lies on and its positions along them.
Standard_Integer IntPolyh_MaillageAffinage::TriangleEdgeContact2(
    const Standard_Integer TriSurfID, const Standard_Integer EdgeIndex, const IntPolyh_Triangle& Tri1,
    const IntPolyh_Triangle& Tri2, const IntPolyh_Point& P1, const IntPolyh_Point& P2, const IntPolyh_Point& P3,
    const IntPolyh_Point& S1, const IntPolyh_Point& S2, const IntPolyh_Point& S3, const IntPolyh_Point& A,
    const IntPolyh_Point& B, const IntPolyh_Point& D, const IntPolyh_Point& N, IntPolyh_StartPoint& SP1,
    IntPolyh_StartPoint& SP2) const
{
  const Standard_Real      eps = THE_CONTACT_TOLERANCE;
  const Standard_Integer   sT = TriSurfID == 1 ? 1 : 2, sO = 3 - sT;
  const IntPolyh_Triangle& aTriT = sT == 1 ? Tri1 : Tri2;
  const IntPolyh_Triangle& aTriO = sT == 1 ? Tri2 : Tri1;
  // Both points are marked with the mesh edge beforehand, as the coplanar case may fill either.
  // The mark becomes -1 later if the contact falls on an end of the edge.
  setEdge(SP1, sO, aTriO.GetEdgeNumber(EdgeIndex));
  setEdge(SP2, sO, aTriO.GetEdgeNumber(EdgeIndex));
  if (hasNullVector(S1, S2, S3, D, N))
    return 0;

  // researchContacts() passes a normal of unit length, so these are distances along the normal and
  // can be compared with the tolerance.
  const Standard_Real dA = N.Dot(A), dB = N.Dot(B), d0 = N.Dot(P1);
  if (std::fabs(dA - d0) < eps && std::fabs(dB - d0) < eps)
  {
    const IntPolyh_Point P[3] = {P1, P2, P3}, S[3] = {S1, S2, S3};
    return coplanarContacts(N, A, D, P, S, Standard_False, Standard_True, SP1, SP2,
                            [&](const IntPolyh_Point& Q, const IntPolyh_Point& R, const IntPolyh_Point& aS,
                                const Standard_Integer k, Standard_Integer& theCount) {
                              coplanarSideEdgeContact2(sT, N, Tri1, Tri2, A, B, D, EdgeIndex, Q, R, aS, k, SP1,
                                                       SP2, theCount);
                            });
  }

  if (!reachesPlane(dA, dB, d0))
    return 0;
  // With heights 3 and -1 and the plane at 1, lambda is 2 / 4 = 0.5. The divisor is not zero:
  // equal heights that reach the plane lie in it and took the coplanar branch.
  const Standard_Real aLambda = (dA - d0) / (dA - dB);
  IntPolyh_Point      aI;
  // The start value means that the crossing lies between the ends. At an end the exact vertex is
  // taken instead of a computed point, and the edge number turns to -1.
  Standard_Integer    aEdgeO = THE_NO_EDGE;
  if (std::fabs(aLambda) < eps)
  {
    aI     = A;
    aEdgeO = -1;
  }
  else if (std::fabs(aLambda - 1.0) < eps)
  {
    aI     = B;
    aEdgeO = -1;
  }
  else
    aI = A + D * aLambda;

  Standard_Real        alpha = 0.0, beta = 0.0;
  const IntPolyh_Point aDelta = aI - P1;
  // The triangle is where beta lies between 0 and alpha and alpha is at most 1, so a point of the
  // plane outside these bounds is no contact.
  if (!triangleCoordinates(aDelta, S1, S2, P2, P3, alpha, beta) || beta < -eps || beta > alpha + eps)
    return 0;

  if (aEdgeO == -1)
    setEdge(SP1, sO, -1);
  else
    setLambda(SP1, sO, oriented(aTriO, EdgeIndex, aLambda));
  setXYZ(SP1, aI);
  setUV(SP1, sO, aI);
  // The same alpha and beta that place the point in space also interpolate the parameters of the
  // triangle's own surface.
  setUV(SP1, sT, P1 + S1 * alpha + S2 * beta);

  const auto atVertex = [&](const IntPolyh_Point& theV) {
    setXYZ(SP1, theV);
    setUV(SP1, sT, theV);
    setEdge(SP1, sT, -1);
  };
  // A point on a side belongs to the mesh edge of that side, which is how the chaining finds the
  // triangle beyond it. The position is turned into the direction of the mesh edge.
  const auto onSide = [&](const Standard_Integer k, const Standard_Real s) {
    setEdge(SP1, sT, aTriT.GetEdgeNumber(k));
    setLambda(SP1, sT, oriented(aTriT, k, s));
  };
  // Vertices are tested before sides because a vertex also satisfies the side tests. Side 1 is
  // where beta is 0 and runs with alpha; side 2 is where alpha is 1 and runs with beta; side 3 is
  // where both are equal and runs from P3 back to P1, hence 1 - alpha. A point inside the triangle
  // matches no test and keeps the edge number it came with.
  if (alpha < eps)
    atVertex(P1);
  else if (beta < eps && std::fabs(1.0 - alpha) < eps)
    atVertex(P2);
  else if (std::fabs(beta - 1.0) < eps && std::fabs(1.0 - alpha) < eps)
    atVertex(P3);
  else if (beta < eps)
    onSide(1, alpha);
  else if (std::fabs(beta - alpha) < eps)
    onSide(3, 1.0 - alpha);
  else if (std::fabs(alpha - 1.0) < eps)
    onSide(2, beta);
  return 1;
}

// The unlinked variant of the same contact: edge fields hold the local side numbers 1 to 3, or 0
// for a vertex, and no mesh edge is needed.
Standard_Integer IntPolyh_MaillageAffinage::TriangleEdgeContact(
    const Standard_Integer TriSurfID, const Standard_Integer EdgeIndex, const IntPolyh_Point& P1,
    const IntPolyh_Point& P2, const IntPolyh_Point& P3, const IntPolyh_Point& S1, const IntPolyh_Point& S2,
    const IntPolyh_Point& S3, const IntPolyh_Point& A, const IntPolyh_Point& B, const IntPolyh_Point& D,
    const IntPolyh_Point& N, IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2) const
{
  const Standard_Real    eps = THE_CONTACT_TOLERANCE;
  const Standard_Integer sT = TriSurfID == 1 ? 1 : 2, sO = 3 - sT;
  setEdge(SP1, sO, EdgeIndex);
  setEdge(SP2, sO, EdgeIndex);
  if (hasNullVector(S1, S2, S3, D, N))
    return 0;

  const Standard_Real dA = N.Dot(A), dB = N.Dot(B), d0 = N.Dot(P1);
  if (std::fabs(dA - dB) < eps && std::fabs(dA - d0) < eps)
  {
    const IntPolyh_Point P[3] = {P1, P2, P3}, S[3] = {S1, S2, S3};
    return coplanarContacts(N, A, D, P, S, Standard_True, Standard_False, SP1, SP2,
                            [&](const IntPolyh_Point& Q, const IntPolyh_Point& R, const IntPolyh_Point& aS,
                                const Standard_Integer k, Standard_Integer& theCount) {
                              coplanarSideEdgeContact(sT, N, A, B, D, Q, R, aS, k, SP1, SP2, theCount);
                            });
  }

  if (!reachesPlane(dA, dB, d0))
    return 0;
  // The divisor is not zero here for the same reason as in the linked variant: equal heights that
  // reach the plane were taken as coplanar.
  const Standard_Real  aLambda = (dA - d0) / (dA - dB);
  const IntPolyh_Point aI      = A + D * aLambda;
  Standard_Real        alpha = 0.0, beta = 0.0;
  if (!triangleCoordinatesShort(aI - P1, S1, S2, alpha, beta) || beta < -eps || beta > alpha + eps)
    return 0;

  // A crossing at either end of the edge is a vertex of its triangle, written as 0 in this
  // variant.
  if (std::fabs(aLambda) < eps || std::fabs(aLambda - 1.0) < eps)
    setEdge(SP1, sO, 0);
  setXYZ(SP1, aI);
  setUV(SP1, sO, aI);
  setUV(SP1, sT, P1 + S1 * alpha + S2 * beta);

  // Later tests override earlier ones.
  if (beta < eps)
  {
    setEdge(SP1, sT, 1);
    if (sT == 1)
      SP1.SetLambda1(alpha);
  }
  if (std::fabs(beta - alpha) < eps)
  {
    setEdge(SP1, sT, 3);
    if (sT == 1)
      SP1.SetLambda1(1.0 - alpha);
  }
  if (std::fabs(alpha - 1.0) < eps)
    setEdge(SP1, sT, 2);
  const auto atVertex = [&](const IntPolyh_Point& theV) {
    setXYZ(SP1, theV);
    setUV(SP1, sT, theV);
    setEdge(SP1, sT, 0);
  };
  if (alpha < eps)
    atVertex(P1);
  if (beta < eps && std::fabs(1.0 - alpha) < eps)
    atVertex(P2);
  if (std::fabs(beta - 1.0) < eps && std::fabs(1.0 - alpha) < eps)
    atVertex(P3);
  return 1;
}

// Gathers the contact points of one couple by testing the three edges of each triangle against the
// other triangle and merging equal points. It answers 0 to 3, where 3 means more distinct points
// than SP1 and SP2 can hold. theLastNb receives the result of the last edge test made.
Standard_Integer IntPolyh_MaillageAffinage::researchContacts(
    const Standard_Integer T1, const Standard_Integer T2, const Standard_Boolean isLinked,
    const Standard_Boolean isScratchShared, const Standard_Integer theLimit, const Standard_Integer theSkipE1,
    const Standard_Integer theSkipE2, IntPolyh_StartPoint& SP1, IntPolyh_StartPoint& SP2,
    Standard_Integer& theLastNb) const
{
  const IntPolyh_Triangle& Tri1 = TTriangles1[T1];
  const IntPolyh_Triangle& Tri2 = TTriangles2[T2];
  // The first point is repeated at the end, so that edge k runs from item k - 1 to item k for all
  // three edges.
  const IntPolyh_Point     P[4] = {TPoints1[Tri1.FirstPoint()], TPoints1[Tri1.SecondPoint()],
                                   TPoints1[Tri1.ThirdPoint()], TPoints1[Tri1.FirstPoint()]};
  const IntPolyh_Point     Q[4] = {TPoints2[Tri2.FirstPoint()], TPoints2[Tri2.SecondPoint()],
                                   TPoints2[Tri2.ThirdPoint()], TPoints2[Tri2.FirstPoint()]};
  const IntPolyh_Point     S[3] = {P[1] - P[0], P[2] - P[1], P[0] - P[2]};
  const IntPolyh_Point     R[3] = {Q[1] - Q[0], Q[2] - Q[1], Q[0] - Q[2]};

  Standard_Integer    c = 0;
  IntPolyh_StartPoint X1, X2;
  theLastNb = 0;
  // The edges of one mesh against the triangle of the other (theSurf).
  const auto edgesAgainst = [&](const Standard_Integer theSurf, const IntPolyh_Point (&theP)[4],
                                const IntPolyh_Point (&theS)[3], const IntPolyh_Point (&theA)[4],
                                const IntPolyh_Point (&theD)[3], const IntPolyh_Triangle& theEdgeTri,
                                const Standard_Integer theSkip) {
    IntPolyh_Point aM;
    aM.Cross(theS[0], theS[1]);
    // Sides that give no usable normal make the triangle a segment or a point. Its three tests are
    // then left out, and theLastNb keeps its former value.
    const Standard_Real aL = std::sqrt(aM.SquareModulus());
    if (aL < THE_CONTACT_TOLERANCE)
      return;
    const IntPolyh_Point aN = aM.Divide(aL);
    // Testing stops once theLimit points are known, which also cuts short the second group of
    // edges.
    for (Standard_Integer k = 1; k <= 3 && c < theLimit; ++k)
    {
      // Used by the chaining: the edge the current point lies on would find that same point again.
      if (theEdgeTri.GetEdgeNumber(k) == theSkip)
        continue;
      // Fresh points keep the edge numbers and positions of the previous test from showing through
      // in fields the next one does not write. The shared form leaves them in place.
      if (!isScratchShared)
        X1 = X2 = IntPolyh_StartPoint();
      const Standard_Integer n =
          isLinked ? TriangleEdgeContact2(theSurf, k, Tri1, Tri2, theP[0], theP[1], theP[2], theS[0], theS[1],
                                          theS[2], theA[k - 1], theA[k], theD[k - 1], aN, X1, X2)
                   : TriangleEdgeContact(theSurf, k, theP[0], theP[1], theP[2], theS[0], theS[1], theS[2],
                                         theA[k - 1], theA[k], theD[k - 1], aN, X1, X2);
      theLastNb = n;
      mergeContactPoints(n, c, X1, X2, SP1, SP2);
    }
  };
  // The order is fixed: the edges of mesh 2 against triangle T1, then the edges of mesh 1 against
  // triangle T2. It decides which contact becomes SP1 and which SP2, and so the direction of the
  // line.
  edgesAgainst(1, P, S, Q, R, Tri2, theSkipE2);
  edgesAgainst(2, Q, R, P, S, Tri1, theSkipE1);
  return c;
}

// Finds the contact points of a couple for the chaining, with mesh edges recorded. No edge is
// skipped, since there is no earlier point to come from.
Standard_Integer IntPolyh_MaillageAffinage::StartingPointsResearch2(const Standard_Integer T1,
                                                                    const Standard_Integer T2,
                                                                    IntPolyh_StartPoint&   SP1,
                                                                    IntPolyh_StartPoint&   SP2) const
{
  Standard_Integer       aLast = 0;
  const Standard_Integer c =
      researchContacts(T1, T2, Standard_True, Standard_False, 3, THE_NO_EDGE, THE_NO_EDGE, SP1, SP2, aLast);
  // The couple is written into the points that were found; SP2 gets it when there are exactly two.
  if (c > 0)
    SP1.SetCoupleValue(T1, T2);
  if (c == 2)
    SP2.SetCoupleValue(T1, T2);
  return c;
}

// The unlinked form used by TriangleComparePSP() and StartPointsCalcul(). It stops at two points,
// shares its working points between the tests, and writes the couple into both points whatever the
// count.
Standard_Integer IntPolyh_MaillageAffinage::StartingPointsResearch(const Standard_Integer T1,
                                                                   const Standard_Integer T2,
                                                                   IntPolyh_StartPoint&   SP1,
                                                                   IntPolyh_StartPoint&   SP2) const
{
  Standard_Integer aLast = 0;
  Standard_Integer c =
      researchContacts(T1, T2, Standard_False, Standard_True, 2, THE_NO_EDGE, THE_NO_EDGE, SP1, SP2, aLast);
  if (aLast != 0 && SP1.CheckSameSP(SP2))
    c = 1;
  SP1.SetCoupleValue(T1, T2);
  SP2.SetCoupleValue(T1, T2);
  return c;
}

// Looks for the point where the line leaves the couple (T1, T2) after entering it at SPInit. An
// answer of 1 means a single next point, held in SPNext; any other answer gives the chaining
// nothing to go on with.
Standard_Integer IntPolyh_MaillageAffinage::NextStartingPointsResearch2(const Standard_Integer     T1,
                                                                        const Standard_Integer     T2,
                                                                        const IntPolyh_StartPoint& SPInit,
                                                                        IntPolyh_StartPoint&       SPNext) const
{
  // A negative index comes from crossing a boundary edge, beyond which there is no triangle.
  if (T1 < 0 || T2 < 0)
  {
    SPNext.SetCoupleValue(T1, T2);
    return 0;
  }
  IntPolyh_StartPoint L1, L2;
  Standard_Integer    aLast = 0;
  Standard_Integer    c =
      researchContacts(T1, T2, Standard_True, Standard_False, 3, SPInit.E1(), SPInit.E2(), L1, L2, aLast);
  if (c == 1)
  {
    // Finding the entry point alone means that the line just touches this couple and does not go
    // on through it.
    if (L1.CheckSameSP(SPInit))
      c = 0;
    else
      SPNext = L1;
  }
  else if (c == 2)
  {
    // Of two points, the one that repeats the entry is dropped and the other is the exit. If
    // neither repeats it the answer stays 2 and SPNext receives no point.
    if (L1.CheckSameSP(SPInit))
    {
      c      = 1;
      SPNext = L2;
    }
    else if (L2.CheckSameSP(SPInit))
    {
      c      = 1;
      SPNext = L1;
    }
  }
  SPNext.SetCoupleValue(T1, T2);
  return c;
}

// The unlinked counterpart. It skips no edge, so the entry point is expected among the results: a
// single point is taken for the entry and gives 0, and two points need one that repeats SPInit.
Standard_Integer IntPolyh_MaillageAffinage::NextStartingPointsResearch(const Standard_Integer     T1,
                                                                       const Standard_Integer     T2,
                                                                       const IntPolyh_StartPoint& SPInit,
                                                                       IntPolyh_StartPoint&       SPNext) const
{
  if (T1 < 0 || T2 < 0)
  {
    SPNext.SetCoupleValue(T1, T2);
    return 0;
  }
  IntPolyh_StartPoint L1, L2;
  Standard_Integer    aLast = 0;
  Standard_Integer    c =
      researchContacts(T1, T2, Standard_False, Standard_False, 3, THE_NO_EDGE, THE_NO_EDGE, L1, L2, aLast);
  if (c == 1)
    c = 0;
  else if (c == 2)
  {
    if (L1.CheckSameSP(SPInit))
    {
      c      = 1;
      SPNext = L2;
    }
    else if (L2.CheckSameSP(SPInit))
    {
      c      = 1;
      SPNext = L1;
    }
  }
  SPNext.SetCoupleValue(T1, T2);
  return c;
}

// Compares every triangle of mesh 1 with every one of mesh 2, without sorting boxes, and stores
// contact points instead of couples. The answer is the number of points stored.
Standard_Integer IntPolyh_MaillageAffinage::TriangleComparePSP()
{
  const Standard_Integer c1 = TTriangles1.NbItems(), c2 = TTriangles2.NbItems();
  // The array grows by its increment as points come.
  TStartPoints.SetNbItems(0);
  TStartPoints.Init(std::max(TStartPoints.NbAllocated(), 200));
  Standard_Integer s = 0;
  // The point is written into the first free slot before the count is raised, and s follows that
  // count.
  const auto       store = [&](IntPolyh_StartPoint& theSP, const Standard_Integer i1, const Standard_Integer i2) {
    theSP.SetCoupleValue(i1, i2);
    TStartPoints.ChangeValue(s).Equal(theSP);
    TStartPoints.IncrementNbItems();
    ++s;
  };
  for (Standard_Integer i1 = 0; i1 < c1; ++i1)
  {
    const IntPolyh_Triangle& T1 = TTriangles1[i1];
    if (T1.IndiceIntersectionPossible() == 0 || T1.GetFleche() < 0.0)
      continue;
    const IntPolyh_Point &P1 = TPoints1[T1.FirstPoint()], &P2 = TPoints1[T1.SecondPoint()],
                         &P3 = TPoints1[T1.ThirdPoint()];
    if (nbDegenerated(P1, P2, P3) >= 2)
      continue;
    for (Standard_Integer i2 = 0; i2 < c2; ++i2)
    {
      const IntPolyh_Triangle& T2 = TTriangles2[i2];
      if (T2.IndiceIntersectionPossible() == 0 || T2.GetFleche() < 0.0)
        continue;
      const IntPolyh_Point &Q1 = TPoints2[T2.FirstPoint()], &Q2 = TPoints2[T2.SecondPoint()],
                           &Q3 = TPoints2[T2.ThirdPoint()];
      Standard_Real anAngle = -2.0;
      if (nbDegenerated(Q1, Q2, Q3) >= 2 || !TriContact(P1, P2, P3, Q1, Q2, Q3, anAngle))
        continue;
      TTriangles1.ChangeValue(i1).SetIndiceIntersection(1);
      TTriangles2.ChangeValue(i2).SetIndiceIntersection(1);
      IntPolyh_StartPoint    SP1, SP2;
      const Standard_Integer r = StartingPointsResearch(i1, i2, SP1, SP2);
      // One or two points are stored. A couple with 3 gives none, though its triangles are already
      // marked as meeting.
      if (r > 0 && r < 3)
        store(SP1, i1, i2);
      if (r == 2)
        store(SP2, i1, i2);
    }
  }
  TStartPoints.SetNbItems(s);
  return s;
}

// Prints the contact points of the stored couples, leaving out those with -1 as an edge number;
// nothing is kept.
void IntPolyh_MaillageAffinage::StartPointsCalcul() const
{
  const Standard_Integer aNb = TTrianglesContacts.NbItems();
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const IntPolyh_Couple& aC = TTrianglesContacts[i];
    IntPolyh_StartPoint    SP1, SP2;
    StartingPointsResearch(aC.FirstValue(), aC.SecondValue(), SP1, SP2);
    if (SP1.E1() != -1 && SP1.E2() != -1)
      SP1.Dump(i);
    if (SP2.E1() != -1 && SP2.E2() != -1)
      SP2.Dump(i);
  }
}

//=================================================================================================
// Chaining of start points into section lines
//=================================================================================================

namespace
{
// Finds the first couple, in array order, of two given triangles that is
// not analysed yet.  The sorted form indexes the couples once, so that a
// whole chaining costs about a sort of the couples instead of a scan of
// them per step; the other form scans.  The couples must not be added or
// reordered while a finder is in use (their flags may change).
class CoupleFinder
{
public:
  // The number of couples is read once here, which is why none may be added afterwards. The finder
  // holds a reference, so the array must outlive it.
  CoupleFinder(IntPolyh_ArrayOfCouples& theCouples, const Standard_Boolean isSorted)
      : myCouples(theCouples), myNb(theCouples.NbItems())
  {
    if (!isSorted)
      return;
    myKeys.reserve(static_cast<size_t>(std::max(myNb, 0)));
    for (Standard_Integer i = 0; i < myNb; ++i)
    {
      // The array index is the last part of the key. Equal pairs thus stay in array order, and the
      // sorted form finds the same couple as a scan would.
      const IntPolyh_Couple& aC = myCouples.Value(i);
      myKeys.push_back({aC.FirstValue(), aC.SecondValue(), i});
    }
    std::sort(myKeys.begin(), myKeys.end());
    myIsSorted = Standard_True;
  }

  // The index of the couple, -1 when there is none.
  Standard_Integer Find(const Standard_Integer t1, const Standard_Integer t2) const
  {
    if (!myIsSorted)
    {
      for (Standard_Integer i = 0; i < myNb; ++i)
        if (isFree(myCouples.Value(i), t1, t2))
          return i;
      return -1;
    }
    // INT_MIN is below every real index, so the search stops at the first key of the pair.
    const Key aFirst = {t1, t2, INT_MIN};
    for (auto it = std::lower_bound(myKeys.begin(), myKeys.end(), aFirst);
         it != myKeys.end() && it->t1 == t1 && it->t2 == t2; ++it)
      if (myCouples.Value(it->i).AnalyseFlagValue() != 1)
        return it->i;
    return -1;
  }

  IntPolyh_Couple& Couple(const Standard_Integer i) { return myCouples.ChangeValue(i); }

private:
  struct Key
  {
    Standard_Integer t1, t2, i;
    bool             operator<(const Key& theOther) const
    {
      return t1 != theOther.t1 ? t1 < theOther.t1 : t2 != theOther.t2 ? t2 < theOther.t2 : i < theOther.i;
    }
  };

  static Standard_Boolean isFree(const IntPolyh_Couple& theC, const Standard_Integer t1, const Standard_Integer t2)
  {
    return theC.FirstValue() == t1 && theC.SecondValue() == t2 && theC.AnalyseFlagValue() != 1;
  }

  IntPolyh_ArrayOfCouples& myCouples;
  Standard_Integer         myNb;
  // Empty in the scanning form.
  std::vector<Key>         myKeys;
  Standard_Boolean         myIsSorted = Standard_False;
};

// The triangle across the edge e from the triangle t (-1 across a
// boundary edge).
Standard_Integer neighbour(const IntPolyh_ArrayOfEdges& theEdges, const Standard_Integer t, const Standard_Integer e)
{
  // The edge number must be a real one: -1 and -2, which points carry for a vertex or the inside
  // of a triangle, have to be ruled out before the call.
  const IntPolyh_Edge& anE = theEdges.Value(e);
  return anE.FirstTriangle() == t ? anE.SecondTriangle() : anE.FirstTriangle();
}

// Takes the couple (t1, t2) when it is not analysed yet: flags it and gives
// its cosine.
Standard_Boolean takeCouple(CoupleFinder& theFinder, const Standard_Integer t1, const Standard_Integer t2,
                            Standard_Real& theAngle)
{
  // Couples hold real triangle indices, so the -1 from a boundary edge matches none and ends the
  // step here.
  const Standard_Integer i = theFinder.Find(t1, t2);
  if (i < 0)
    return Standard_False;
  IntPolyh_Couple& aC = theFinder.Couple(i);
  aC.SetAnalyseFlag(1);
  theAngle = aC.AngleValue();
  return Standard_True;
}

// Takes the couple (next1, next2) beyond a crossing of an edge of each
// mesh, and finds the two side couples (next1, t2) and (t1, next2) without
// taking them.  The cosine is that of the last of the three found in array
// order.
Standard_Boolean takeCoupleAcrossEdges(CoupleFinder& theFinder, const Standard_Integer next1,
                                       const Standard_Integer next2, const Standard_Integer t1,
                                       const Standard_Integer t2, Standard_Integer& theIndex12,
                                       Standard_Integer& theIndex21, Standard_Real& theAngle)
{
  const Standard_Integer f = theFinder.Find(next1, next2), g = theFinder.Find(next1, t2),
                         h = theFinder.Find(t1, next2);
  // The two indices are written when a couple is found and otherwise keep the caller's values,
  // which are -1.
  if (g >= 0)
    theIndex12 = g;
  if (h >= 0)
    theIndex21 = h;
  const Standard_Integer aLast = std::max(f, std::max(g, h));
  if (aLast >= 0)
    theAngle = theFinder.Couple(aLast).AngleValue();
  // The side couples are reported even when the main one is missing, but the false answer makes
  // the caller leave them alone.
  if (f < 0)
    return Standard_False;
  theFinder.Couple(f).SetAnalyseFlag(1);
  return Standard_True;
}

// Stores a point into the line, at its front or at its end, and answers
// true; a point at a vertex of a mesh goes instead to the tangent zones,
// unless a zone with the same parameters is there already, and the answer
// is false.
Standard_Boolean storeChainPoint(IntPolyh_SectionLine& theLine, IntPolyh_ArrayOfStartPoints& theZones,
                                 IntPolyh_StartPoint& theSP, const Standard_Boolean isPrepend)
{
  if (theSP.E1() == -1 || theSP.E2() == -1)
  {
    const Standard_Real    eps = THE_CONTACT_TOLERANCE;
    const Standard_Integer n   = theZones.NbItems();
    for (Standard_Integer i = 0; i < n; ++i)
    {
      // The four parameters decide, not the position in space, so a place reached at other
      // parameters, as across a seam, makes a zone of its own.
      const IntPolyh_StartPoint& aZ = theZones.Value(i);
      if (std::fabs(aZ.U1() - theSP.U1()) < eps && std::fabs(aZ.V1() - theSP.V1()) < eps
          && std::fabs(aZ.U2() - theSP.U2()) < eps && std::fabs(aZ.V2() - theSP.V2()) < eps)
        return Standard_False;
    }
    // An array never initialised has no slot to write in.
    if (n >= theZones.NbAllocated())
      theZones.Init(n);
    theSP.SetChainList(-1);
    theZones.ChangeValue(n) = theSP;
    theZones.IncrementNbItems();
    return Standard_False;
  }
  if (isPrepend)
    theLine.Prepend(theSP);
  else
  {
    // The slot after the last point is written first and the count follows.
    theLine.ChangeValue(theLine.NbStartPoints()) = theSP;
    theLine.IncrementNbStartPoints();
  }
  return Standard_True;
}

// One step from SP across its edge on mesh theSurf into the couple beyond,
// the triangle of the other mesh staying: the research count (0 without a
// couple to take), SPNext carrying the couple's cosine when it is 1.
Standard_Integer stepAcross(const IntPolyh_MaillageAffinage& theM, CoupleFinder& theFinder,
                            const IntPolyh_StartPoint& SP, const Standard_Integer theSurf,
                            IntPolyh_StartPoint& SPNext)
{
  const Standard_Boolean is1 = theSurf == 1;
  // The point lies on an edge of one mesh and inside the triangle of the other, so the line
  // changes triangle on the first mesh alone.
  const Standard_Integer N   = neighbour(theM.GetArrayOfEdges(theSurf), is1 ? SP.T1() : SP.T2(),
                                         is1 ? SP.E1() : SP.E2());
  const Standard_Integer t1 = is1 ? N : SP.T1(), t2 = is1 ? SP.T2() : N;
  Standard_Real          anAngle = -2.0;
  // Taking the couple before the search uses it up even when no single next point comes out of it,
  // so that no later walk enters it again.
  if (!takeCouple(theFinder, t1, t2, anAngle))
    return 0;
  const Standard_Integer r = theM.NextStartingPointsResearch2(t1, t2, SP, SPNext);
  if (r == 1)
    SPNext.SetAngle(anAngle);
  return std::max(r, 0);
}

Standard_Integer nextChainStartPoint(const IntPolyh_MaillageAffinage& theM, CoupleFinder& theFinder,
                                     const IntPolyh_StartPoint& SP, IntPolyh_StartPoint& SPNext)
{
  const Standard_Integer E1 = SP.E1(), E2 = SP.E2();
  // An edge number of -2 is read as lying inside the triangle. With an edge on one mesh and -2 on
  // the other, the line crosses the edge of the first. A vertex, -1 on either mesh, matches none
  // of the cases and ends the chain.
  if (E1 >= 0 && E2 == -2)
    return stepAcross(theM, theFinder, SP, 1, SPNext);
  if (E1 == -2 && E2 >= 0)
    return stepAcross(theM, theFinder, SP, 2, SPNext);
  if (E1 < 0 || E2 < 0)
    return 0;
  // On an edge of each mesh: the couple of the two neighbours; the two side
  // couples the line passes by are used up with it.
  const Standard_Integer N1 = neighbour(theM.GetArrayOfEdges(1), SP.T1(), E1);
  const Standard_Integer N2 = neighbour(theM.GetArrayOfEdges(2), SP.T2(), E2);
  Standard_Integer       anIndex12 = -1, anIndex21 = -1;
  Standard_Real          anAngle = -2.0;
  if (!takeCoupleAcrossEdges(theFinder, N1, N2, SP.T1(), SP.T2(), anIndex12, anIndex21, anAngle))
    return 0;
  if (theM.NextStartingPointsResearch2(N1, N2, SP, SPNext) != 1)
    return 0;
  SPNext.SetAngle(anAngle);
  // The side couples are flagged only now that the line is known to go on. After a failure they
  // stay free to start or continue another line.
  for (const Standard_Integer i : {anIndex12, anIndex21})
    if (i >= 0)
      theFinder.Couple(i).SetAnalyseFlag(1);
  return 1;
}

// Walks from S, storing each next point into line k (at its front when
// isPrepend), until a step gives no single next point or the point found
// is not stored in the line.  A couple met on the way that holds more than
// one other point ends the walk and leaves no point.
void walk(const IntPolyh_MaillageAffinage& theM, CoupleFinder& theFinder, const IntPolyh_StartPoint& S,
          IntPolyh_SectionLine& theLine, IntPolyh_ArrayOfStartPoints& theZones, const Standard_Integer k,
          const Standard_Boolean isPrepend)
{
  // Every successful step flags a couple that was free before, so the walk ends after at most as
  // many steps as there are couples, on closed lines too.
  IntPolyh_StartPoint aCurrent = S;
  for (;;)
  {
    IntPolyh_StartPoint aNext;
    if (nextChainStartPoint(theM, theFinder, aCurrent, aNext) != 1)
      return;
    aNext.SetChainList(k);
    if (!storeChainPoint(theLine, theZones, aNext, isPrepend))
      return;
    aCurrent = aNext;
  }
}
} // namespace

Standard_Integer IntPolyh_MaillageAffinage::GetNextChainStartPoint(const IntPolyh_StartPoint& SP,
                                                                   IntPolyh_StartPoint&       SPNext,
                                                                   IntPolyh_SectionLine&,
                                                                   IntPolyh_ArrayOfStartPoints&,
                                                                   const Standard_Boolean)
{
  // The scanning finder suits a single step, as sorting all couples would cost more than one
  // search. The line, the zones and the last flag are not used.
  CoupleFinder aFinder(TTrianglesContacts, Standard_False);
  return nextChainStartPoint(*this, aFinder, SP, SPNext);
}

// Starts a line at each couple not yet analysed and follows it both ways, using up the couples it
// passes. It appends to both arrays, so several meshers can fill the same ones, and it needs the
// triangles linked to their edges.
Standard_Integer IntPolyh_MaillageAffinage::StartPointsChain(IntPolyh_ArrayOfSectionLines& TSectionLines,
                                                             IntPolyh_ArrayOfStartPoints&  TTangentZones)
{
  // The finder is sorted once for all lines. The loop changes flags but neither adds nor moves
  // couples, as the finder requires.
  CoupleFinder           aFinder(TTrianglesContacts, Standard_True);
  const Standard_Integer n = TTrianglesContacts.NbItems();
  for (Standard_Integer i = 0; i < n; ++i)
  {
    IntPolyh_Couple& aCouple = TTrianglesContacts.ChangeValue(i);
    if (aCouple.AnalyseFlagValue() == 1)
      continue;

    // A new line, unless the last one is still empty.
    const Standard_Integer m = TSectionLines.NbItems();
    // The last line is taken again when a previous couple gave it no point, for example because
    // its point went to the tangent zones, so empty lines do not pile up.
    Standard_Integer       k = m - 1;
    if (m < 1 || TSectionLines.Value(m - 1).NbStartPoints() != 0)
    {
      TSectionLines.IncrementNbItems();
      k = m;
    }
    IntPolyh_SectionLine& aLine = TSectionLines.ChangeValue(k);
    // A line without storage is prepared here; one taken again has been prepared already.
    if (aLine.GetN() == 0)
      aLine.Init(10000);

    const Standard_Integer T1 = aCouple.FirstValue(), T2 = aCouple.SecondValue();
    IntPolyh_StartPoint    SP1, SP2;
    const Standard_Integer c = StartingPointsResearch2(T1, T2, SP1, SP2);
    // Flagged before any walk, so that a line that closes on itself stops here instead of passing
    // through its first couple again.
    aCouple.SetAnalyseFlag(1);
    const Standard_Real anAngle = aCouple.AngleValue();

    if (c == 1)
    {
      SP1.SetChainList(k);
      SP1.SetAngle(anAngle);
      // The point was at a vertex and was handed to the tangent zones, so this couple starts no
      // line.
      if (!storeChainPoint(aLine, TTangentZones, SP1, Standard_False))
        continue;
      // Across its edge of mesh 1 forward, across its edge of mesh 2
      // backward.
      for (const Standard_Integer aSurf : {1, 2})
      {
        // A number below 0 means the point is not on an edge of this mesh, and there is no
        // neighbour to step to.
        if ((aSurf == 1 ? SP1.E1() : SP1.E2()) < 0)
          continue;
        // The second direction is put at the front, so the points stay in order along the line
        // with the starting point between the two parts.
        const Standard_Boolean isPrepend = aSurf == 2;
        IntPolyh_StartPoint    aNext;
        if (stepAcross(*this, aFinder, SP1, aSurf, aNext) != 1)
          continue;
        aNext.SetChainList(k);
        if (storeChainPoint(aLine, TTangentZones, aNext, isPrepend))
          walk(*this, aFinder, aNext, aLine, TTangentZones, k, isPrepend);
      }
    }
    else if (c == 2)
    {
      // Two points span the couple. SP1 is appended and followed forwards, then SP2 is put at the
      // front and followed backwards, so the line reads: backward walk, SP2, SP1, forward walk.
      // Exchanging the two calls for one point would break that order.
      SP1.SetChainList(k);
      SP1.SetAngle(anAngle);
      if (storeChainPoint(aLine, TTangentZones, SP1, Standard_False))
        walk(*this, aFinder, SP1, aLine, TTangentZones, k, Standard_False);
      // The forward walk has used up its couples by now, so on a closed line this second walk
      // finds little or nothing left.
      SP2.SetChainList(k);
      SP2.SetAngle(anAngle);
      if (storeChainPoint(aLine, TTangentZones, SP2, Standard_True))
        walk(*this, aFinder, SP2, aLine, TTangentZones, k, Standard_True);
    }
    else if (c == 3)
    {
      // With three or more distinct points there is no single direction to follow, so one point is
      // kept and no walk starts.
      SP1.SetChainList(k);
      storeChainPoint(aLine, TTangentZones, SP1, Standard_False);
    }
  }
  return 1;
}
