#include <IntPolyh_MaillageAffinage.hxx>

#include <Bnd_BoundSortBox.hxx>
#include <Bnd_HArray1OfBox.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>
#include <TColStd_ListIteratorOfListOfInteger.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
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
    if (std::fabs(a) < 1e100 && std::fabs(b) < 1e100)
    {
      const Standard_Real d = 0.01 * std::fabs(b - a);
      a -= d;
      b += d;
    }
  };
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
  const gp_Pnt P1 = at(a), P2 = at(a + (b - a) / 2.0);
  if (P1.SquareDistance(P2) > theTol2)
    return Standard_False;
  if (P2.SquareDistance(at(b)) > theTol2)
    return Standard_False;
  theValue = aFixed;
  return Standard_True;
}

// Indices in thePars (from 1; 0 for none) of the values on the two
// boundaries of one direction when they are collapsed.
void findCollapsedRows(const TColStd_Array1OfReal& thePars, const Standard_Integer theNb,
                       const Handle(Adaptor3d_HSurface)& theS, const Standard_Boolean isV, Standard_Integer& theIndex1,
                       Standard_Integer& theIndex2)
{
  theIndex1 = theIndex2 = 0;
  const Standard_Real    aTol2 = THE_MESH_TOLERANCE * THE_MESH_TOLERANCE;
  Standard_Real          aValue1 = 0.0, aValue2 = 0.0;
  const Standard_Boolean isFirst = testCollapsedBoundary(theS, isV ? 1 : 3, aTol2, aValue1);
  const Standard_Boolean isLast  = testCollapsedBoundary(theS, isV ? 2 : 4, aTol2, aValue2);
  if (!isFirst && !isLast)
    return;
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

void sortTriangles(const IntPolyh_ArrayOfTriangles& theTris, const IntPolyh_ArrayOfPoints& thePoints,
                   const Standard_Integer theNb, Bnd_BoundSortBox& theSorter)
{
  Handle(Bnd_HArray1OfBox) aBoxes = new Bnd_HArray1OfBox(1, std::max(theNb, 1));
  for (Standard_Integer k = 0; k < theNb; ++k)
  {
    const IntPolyh_Triangle& aT = theTris.Value(k);
    if (aT.IndiceIntersectionPossible() != 0)
      aBoxes->SetValue(k + 1, triangleBox(aT, thePoints, aT.GetFleche() + THE_MESH_TOLERANCE));
  }
  theSorter.Initialize(aBoxes);
}
} // namespace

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
  const Standard_Real du = (u1 - u0) / (NU - 1), dv = (v1 - v0) / (NV - 1);
  for (Standard_Integer k = 1; k < NU; ++k)
    Upars(k) = u0 + (k - 1) * du;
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

  Standard_Integer iDeg1 = 0, iDeg2 = 0, jDeg1 = 0, jDeg2 = 0;
  findCollapsedRows(Vpars, NV, aS, Standard_True, jDeg1, jDeg2);
  if (jDeg1 == 0 && jDeg2 == 0)
    findCollapsedRows(Upars, NU, aS, Standard_False, iDeg1, iDeg2);

  // The shifted form needs the mesh deflection first.
  Standard_Real d0 = 0.0;
  if (isShifted)
    d0 = IntCurveSurface_ThePolyhedronOfHInter(aS, Upars, Vpars).DeflectionOverEstimation();
  const Standard_Real aShift = 1.5 * d0;

  aBox.SetVoid();
  aPts.Init(NU * NV);
  Standard_Integer aCount = 0;
  for (Standard_Integer i = 1; i <= NU; ++i)
  {
    const Standard_Real u = Upars(i);
    for (Standard_Integer j = 1; j <= NV; ++j)
    {
      const Standard_Real v = Vpars(j);
      gp_Pnt              P;
      if (isShifted)
      {
        gp_Vec D1U, D1V;
        aS->D1(u, v, P, D1U, D1V);
        gp_Vec              aN   = D1U.Crossed(D1V);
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
      IntPolyh_Point& aP = aPts.ChangeValue(aCount);
      aP.Set(P.X(), P.Y(), P.Z(), u, v, 1);
      aP.SetDegenerated(i == iDeg1 || i == iDeg2 || j == jDeg1 || j == jDeg2);
      ++aCount;
      aBox.Add(P);
    }
  }
  aPts.SetNbItems(aCount);

  if (!isShifted)
    d0 = IntCurveSurface_ThePolyhedronOfHInter(aS, Upars, Vpars).DeflectionOverEstimation();
  const Standard_Real d = 1.2 * d0;
  Standard_Real x0, y0, z0, x1, y1, z1;
  aBox.Get(x0, y0, z0, x1, y1, z1);
  aBox.Update(x0 - d, y0 - d, z0 - d, x1 + d, y1 + d, z1 + d);
  aBox.Enlarge(THE_MESH_TOLERANCE);
}

void IntPolyh_MaillageAffinage::CommonBox(const Bnd_Box&, const Bnd_Box&, Standard_Real& XMin,
                                          Standard_Real& YMin, Standard_Real& ZMin, Standard_Real& XMax,
                                          Standard_Real& YMax, Standard_Real& ZMax)
{
  Standard_Real aMin[3] = {0.0, 0.0, 0.0}, aMax[3] = {0.0, 0.0, 0.0};
  Standard_Real a1[6], a2[6];
  MyBox1.Get(a1[0], a1[1], a1[2], a1[3], a1[4], a1[5]);
  MyBox2.Get(a2[0], a2[1], a2[2], a2[3], a2[4], a2[5]);
  Standard_Boolean isOverlap = Standard_True;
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
  for (IntPolyh_ArrayOfPoints* aPts : {&TPoints1, &TPoints2})
    for (Standard_Integer i = 0; i < aPts->NbItems(); ++i)
    {
      IntPolyh_Point& aP = aPts->ChangeValue(i);
      aP.SetPartOfCommon(outsideCode(aP, aMin, aMax));
    }
}

void IntPolyh_MaillageAffinage::FillArrayOfEdges(const Standard_Integer SurfID)
{
  IntPolyh_ArrayOfEdges& anEdges = SurfID == 1 ? TEdges1 : TEdges2;
  const Standard_Integer NU      = SurfID == 1 ? NbSamplesU1 : NbSamplesU2;
  const Standard_Integer NV      = SurfID == 1 ? NbSamplesV1 : NbSamplesV2;
  const Standard_Integer aNb     = 3 * NU * NV - 2 * (NU + NV) + 1;
  anEdges.Init(aNb);
  const auto P    = [NV](const Standard_Integer i, const Standard_Integer j) { return i * NV + j; };
  const auto cell = [NV](const Standard_Integer i, const Standard_Integer j) { return i * (NV - 1) + j; };
  Standard_Integer e = 0;
  const auto       add = [&](const Standard_Integer a, const Standard_Integer b, const Standard_Integer t1,
                       const Standard_Integer t2) { anEdges.ChangeValue(e++) = IntPolyh_Edge(a, b, t1, t2); };
  const auto       cellEdges = [&](const Standard_Integer i, const Standard_Integer j) {
    const Standard_Integer c = cell(i, j), A = P(i, j), B = P(i, j + 1), C = P(i + 1, j + 1), D = P(i + 1, j);
    add(A, B, i > 0 ? 2 * cell(i - 1, j) + 1 : -1, 2 * c);
    add(A, C, 2 * c, 2 * c + 1);
    add(A, D, 2 * c + 1, j > 0 ? 2 * cell(i, j - 1) : -1);
  };
  cellEdges(0, 0);
  for (Standard_Integer j = 1; j <= NV - 2; ++j)
    cellEdges(0, j);
  for (Standard_Integer i = 1; i <= NU - 2; ++i)
    cellEdges(i, 0);
  for (Standard_Integer i = 1; i <= NU - 2; ++i)
    for (Standard_Integer j = 1; j <= NV - 2; ++j)
      cellEdges(i, j);
  for (Standard_Integer j = 0; j <= NV - 2; ++j)
    add(P(NU - 1, j), P(NU - 1, j + 1), 2 * cell(NU - 2, j) + 1, -1);
  for (Standard_Integer i = 0; i <= NU - 2; ++i)
    add(P(i, NV - 1), P(i + 1, NV - 1), -1, 2 * cell(i, NV - 2));
  anEdges.SetNbItems(e);
}

void IntPolyh_MaillageAffinage::FillArrayOfTriangles(const Standard_Integer SurfID)
{
  IntPolyh_ArrayOfTriangles&    aTris = SurfID == 1 ? TTriangles1 : TTriangles2;
  const IntPolyh_ArrayOfPoints& aPts  = SurfID == 1 ? TPoints1 : TPoints2;
  const Standard_Integer        NU    = SurfID == 1 ? NbSamplesU1 : NbSamplesU2;
  const Standard_Integer        NV    = SurfID == 1 ? NbSamplesV1 : NbSamplesV2;
  aTris.Init((2 * NU - 2) * (NV - 1));
  Standard_Integer t   = 0;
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
    for (Standard_Integer e = 0; e < anEdges.NbItems(); ++e)
    {
      const IntPolyh_Edge& anE = anEdges.Value(e);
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
      if (aT.FirstEdge() != -1)
        continue;
      const Standard_Integer aP[3] = {aT.FirstPoint(), aT.SecondPoint(), aT.ThirdPoint()};
      for (int k = 0; k < 3; ++k)
      {
        const Standard_Integer e = aSides[3 * t + k];
        if (e >= 0)
        {
          aT.SetEdge(k + 1, e);
          aT.SetEdgeOrientation(k + 1, anEdges.Value(e).FirstPoint() == aP[k] ? 1 : -1);
        }
        else
          aT.SetEdgeandOrientation(k + 1, anEdges);
      }
    }
  }
}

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

void IntPolyh_MaillageAffinage::refineListed(const Standard_Integer SurfID, const TColStd_ListOfInteger& theList,
                                             const Standard_Real theCriterion)
{
  const Handle(Adaptor3d_HSurface)& aS      = SurfID == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aTris   = SurfID == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aPts    = SurfID == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            anEdges = SurfID == 1 ? TEdges1 : TEdges2;
  for (TColStd_ListIteratorOfListOfInteger it(theList); it.More(); it.Next())
  {
    const Standard_Integer k  = it.Value() - 1;
    IntPolyh_Triangle&     aT = aTris.ChangeValue(k);
    if (aT.IndiceIntersectionPossible() != 0 && aT.GetFleche() > theCriterion)
      aT.MiddleRefinement(k, aS, aPts, aTris, anEdges);
  }
}

void IntPolyh_MaillageAffinage::TrianglesDeflectionsRefinementBSB()
{
  const Standard_Integer c1 = TTriangles1.NbItems(), c2 = TTriangles2.NbItems();
  ComputeDeflections(1);
  if (FlecheMin1 > FlecheMax1)
    return;
  const Standard_Real crit1 = 0.2 * FlecheMin1 + 0.8 * FlecheMax1;
  ComputeDeflections(2);
  if (FlecheMin2 > FlecheMax2)
    return;
  const Standard_Real crit2 = 0.2 * FlecheMin2 + 0.8 * FlecheMax2;

  const Standard_Real m1 = squareDiagonal(MyBox1) / (Standard_Real(NbSamplesU1) * Standard_Real(NbSamplesV1));
  const Standard_Real m2 = squareDiagonal(MyBox2) / (Standard_Real(NbSamplesU2) * Standard_Real(NbSamplesV2));

  // The mesh of the surface with the larger boxes per sample is sorted;
  // the other one queries it triangle by triangle (its own triangles far
  // from their surface), or with its whole box (when the sorted mesh is
  // coarse against it).
  const Standard_Boolean isSort2 = m2 > m1;
  const Standard_Integer aSorted = isSort2 ? 2 : 1, aQuery = isSort2 ? 1 : 2;
  const Standard_Real    mQuery = isSort2 ? m1 : m2;
  const Standard_Real    critSorted = isSort2 ? crit2 : crit1, critQuery = isSort2 ? crit1 : crit2;
  const Standard_Integer nSorted = isSort2 ? c2 : c1, nQuery = isSort2 ? c1 : c2;

  const Handle(Adaptor3d_HSurface)& aSS      = aSorted == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aSTris   = aSorted == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aSPts    = aSorted == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            aSEdges  = aSorted == 1 ? TEdges1 : TEdges2;
  const Handle(Adaptor3d_HSurface)& aQS      = aQuery == 1 ? MaSurface1 : MaSurface2;
  IntPolyh_ArrayOfTriangles&        aQTris   = aQuery == 1 ? TTriangles1 : TTriangles2;
  IntPolyh_ArrayOfPoints&           aQPts    = aQuery == 1 ? TPoints1 : TPoints2;
  IntPolyh_ArrayOfEdges&            aQEdges  = aQuery == 1 ? TEdges1 : TEdges2;
  const Bnd_Box&                    aQBox    = aQuery == 1 ? MyBox1 : MyBox2;

  Bnd_BoundSortBox aSorter;
  sortTriangles(aSTris, aSPts, nSorted, aSorter);

  if (mQuery > critSorted)
  {
    // Cases A and C: the query boxes of surface 2 keep the mesh tolerance.
    const Standard_Real aTol = aQuery == 2 ? THE_MESH_TOLERANCE : 0.0;
    for (Standard_Integer j = 0; j < nQuery; ++j)
    {
      IntPolyh_Triangle& aT = aQTris.ChangeValue(j);
      if (aT.IndiceIntersectionPossible() == 0)
        continue;
      const TColStd_ListOfInteger& aList = aSorter.Compare(triangleBox(aT, aQPts, aT.GetFleche() + aTol));
      if (aList.IsEmpty())
        continue;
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
  const Standard_Real aCriterion = 0.5 * smallestExtent(aQBox);
  for (TColStd_ListIteratorOfListOfInteger it(aList); it.More(); it.Next())
  {
    const Standard_Integer k  = it.Value() - 1;
    IntPolyh_Triangle&     aT = aSTris.ChangeValue(k);
    if (aT.IndiceIntersectionPossible() == 0)
      continue;
    if (aT.GetFleche() > aCriterion)
      aT.MultipleMiddleRefinement2(aCriterion, aQBox, k, aSS, aSPts, aSTris, aSEdges);
    else
      aT.MiddleRefinement(k, aSS, aSPts, aSTris, aSEdges);
  }
}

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
