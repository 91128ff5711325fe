#include <IntCurveSurface_ThePolyhedronOfHInter.hxx>

#include <IntCurveSurface_SurfaceGrid.hxx>

#include <Intf.hxx>
#include <Standard_ArrayStorage.hxx>
#include <gp.hxx>

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>

namespace
{
// Squared distance under which two triangle points are one.
const Standard_Real THE_CONFUSED = 1e-15;

// The null normal a degenerate triangle keeps (a unit normal is never).
Standard_Boolean isNull(const gp_XYZ& theNormal)
{
  return theNormal.X() == 0.0 && theNormal.Y() == 0.0 && theNormal.Z() == 0.0;
}

// The new, void box theBox of a triangle of points P1, P2, P3 given their
// bounds, taken in the points' order as adding them one by one would.
inline void boundTriangle(Bnd_Box& theBox, const gp_XYZ& P1, const gp_XYZ& P2, const gp_XYZ& P3) noexcept
{
  theBox.Update(std::min(std::min(P1.X(), P2.X()), P3.X()), std::min(std::min(P1.Y(), P2.Y()), P3.Y()),
                std::min(std::min(P1.Z(), P2.Z()), P3.Z()), std::max(std::max(P1.X(), P2.X()), P3.X()),
                std::max(std::max(P1.Y(), P2.Y()), P3.Y()), std::max(std::max(P1.Z(), P2.Z()), P3.Z()));
}

#if defined(__SSE2__)
// The boxes of two triangles (P1, P2, P3) side by side, one in each lane,
// as FillBounding bounds them (std::min(a, b) is _mm_min_pd(b, a) to the
// bit, std::max(a, b) _mm_max_pd(b, a)), on new boxes stored whole.  Not
// inlined: with the normals' registers it would spill.
  #if defined(__GNUC__) || defined(__clang__)
__attribute__((noinline))
  #endif
void lanesBoxes(const Intf_TriangleGrid::Lanes& P1, const Intf_TriangleGrid::Lanes& P2,
                const Intf_TriangleGrid::Lanes& P3, Bnd_Box& theFirst, Bnd_Box& theSecond) noexcept
{
  using Lanes     = Intf_TriangleGrid::Lanes;
  const Lanes aLo = {_mm_min_pd(P3.x, _mm_min_pd(P2.x, P1.x)), _mm_min_pd(P3.y, _mm_min_pd(P2.y, P1.y)),
                     _mm_min_pd(P3.z, _mm_min_pd(P2.z, P1.z))};
  const Lanes aHi = {_mm_max_pd(P3.x, _mm_max_pd(P2.x, P1.x)), _mm_max_pd(P3.y, _mm_max_pd(P2.y, P1.y)),
                     _mm_max_pd(P3.z, _mm_max_pd(P2.z, P1.z))};
  const auto  aHigh = [](const __m128d theV) { return _mm_cvtsd_f64(_mm_unpackhi_pd(theV, theV)); };
  Bnd_Box     aFirst, aSecond;
  aFirst.Update(_mm_cvtsd_f64(aLo.x), _mm_cvtsd_f64(aLo.y), _mm_cvtsd_f64(aLo.z), _mm_cvtsd_f64(aHi.x),
                _mm_cvtsd_f64(aHi.y), _mm_cvtsd_f64(aHi.z));
  aSecond.Update(aHigh(aLo.x), aHigh(aLo.y), aHigh(aLo.z), aHigh(aHi.x), aHigh(aHi.y), aHigh(aHi.z));
  theFirst  = aFirst;
  theSecond = aSecond;
}
#endif
} // namespace

IntCurveSurface_ThePolyhedronOfHInter::IntCurveSurface_ThePolyhedronOfHInter(const Standard_Integer theNbU,
                                                                             const Standard_Integer theNbV)
    : nbdeltaU(theNbU),
      nbdeltaV(theNbV),
      TheDeflection(NextAfter(100.0, 200.0) - 100.0),
      C_MyPnts(nullptr),
      C_MyU(nullptr),
      C_MyV(nullptr),
      TheBorderDeflection(0.0),
      C_MyIsOnBounds(nullptr)
{
  Allocate();
}

IntCurveSurface_ThePolyhedronOfHInter::IntCurveSurface_ThePolyhedronOfHInter(
    const Handle(Adaptor3d_HSurface)& S, const Standard_Integer nu, const Standard_Integer nv,
    const Standard_Real theU0, const Standard_Real theV0, const Standard_Real theU1, const Standard_Real theV1)
    : IntCurveSurface_ThePolyhedronOfHInter(Max(nu, 3), Max(nv, 3))
{
  Init(S, theU0, theV0, theU1, theV1);
}

IntCurveSurface_ThePolyhedronOfHInter::IntCurveSurface_ThePolyhedronOfHInter(
    const Handle(Adaptor3d_HSurface)& S, const TColStd_Array1OfReal& theUParams,
    const TColStd_Array1OfReal& theVParams)
    : IntCurveSurface_ThePolyhedronOfHInter(theUParams.Length() - 1, theVParams.Length() - 1)
{
  Init(S, theUParams, theVParams, nullptr);
}

IntCurveSurface_ThePolyhedronOfHInter::IntCurveSurface_ThePolyhedronOfHInter(
    const Handle(Adaptor3d_HSurface)& S, Adaptor3d_TopolTool& theTool, const IntCurveSurface_SurfaceGrid* theGrid)
    : IntCurveSurface_ThePolyhedronOfHInter(theTool.NbSamplesU() - 1, theTool.NbSamplesV() - 1)
{
  TColStd_Array1OfReal aUPars(1, nbdeltaU + 1), aVPars(1, nbdeltaV + 1);
  theTool.UParameters(aUPars);
  theTool.VParameters(aVPars);
  const auto& aPnts = theTool.SamplePoints3d();
  Init(S, aUPars, aVPars, aPnts.size() == size_t(NbPoints()) ? aPnts.data() : nullptr, theGrid);
}

void IntCurveSurface_ThePolyhedronOfHInter::Allocate()
{
  const Standard_Integer aSize = Max(NbPoints(), 0) + 1;
  // From the kernel's pool, which keeps them warm for the next polyhedron.
  try
  {
    C_MyPnts       = Standard_ArrayStorage::Create<gp_Pnt>(size_t(aSize));
    C_MyU          = Standard_ArrayStorage::Create<Standard_Real>(size_t(aSize));
    C_MyV          = Standard_ArrayStorage::Create<Standard_Real>(size_t(aSize));
    C_MyIsOnBounds = Standard_ArrayStorage::Create<Standard_Boolean>(size_t(aSize));
  }
  catch (...)
  {
    Destroy();
    throw;
  }
}

void IntCurveSurface_ThePolyhedronOfHInter::Destroy()
{
  Standard_ArrayStorage::Release(C_MyPnts);
  Standard_ArrayStorage::Release(C_MyU);
  Standard_ArrayStorage::Release(C_MyV);
  Standard_ArrayStorage::Release(C_MyIsOnBounds);
  C_MyPnts       = nullptr;
  C_MyU          = nullptr;
  C_MyV          = nullptr;
  C_MyIsOnBounds = nullptr;
  myNormals.clear();
}

void IntCurveSurface_ThePolyhedronOfHInter::Init(const Handle(Adaptor3d_HSurface)& S, const Standard_Real U0,
                                                 const Standard_Real V0, const Standard_Real U1,
                                                 const Standard_Real V1)
{
  const Standard_Real dU = (U1 - U0) / nbdeltaU;
  const Standard_Real dV = (V1 - V0) / nbdeltaV;
  Standard_Integer    anIndex = 1;
  Standard_Real       U       = U0;
  for (Standard_Integer i = 0; i <= nbdeltaU; ++i, U += dU)
  {
    Standard_Real V = V0;
    for (Standard_Integer j = 0; j <= nbdeltaV; ++j, V += dV, ++anIndex)
    {
      S->D0(U, V, C_MyPnts[anIndex]);
      C_MyU[anIndex]          = U;
      C_MyV[anIndex]          = V;
      C_MyIsOnBounds[anIndex] = i == 0 || i == nbdeltaU || j == 0 || j == nbdeltaV;
      TheBnd.Add(C_MyPnts[anIndex]);
    }
  }
  Finish(S, U0, V0, U1, V1);
}

void IntCurveSurface_ThePolyhedronOfHInter::Init(const Handle(Adaptor3d_HSurface)& S,
                                                 const TColStd_Array1OfReal&       theUParams,
                                                 const TColStd_Array1OfReal&       theVParams,
                                                 const gp_Pnt*                     thePnts,
                                                 const IntCurveSurface_SurfaceGrid* theGrid)
{
  const Standard_Real* aUs     = &theUParams(theUParams.Lower());
  const Standard_Real* aVs     = &theVParams(theVParams.Lower());
  const size_t         aStride = size_t(nbdeltaU + 1);
  Standard_Integer     anIndex = 1;
  for (Standard_Integer i = 0; i <= nbdeltaU; ++i)
  {
    const Standard_Real    U         = aUs[i];
    const Standard_Boolean isBorderU = i == 0 || i == nbdeltaU;
    for (Standard_Integer j = 0; j <= nbdeltaV; ++j, ++anIndex)
    {
      const Standard_Real V = aVs[j];
      if (thePnts != nullptr)
        C_MyPnts[anIndex] = thePnts[size_t(j) * aStride + size_t(i)];
      else
        S->D0(U, V, C_MyPnts[anIndex]);
      C_MyU[anIndex]          = U;
      C_MyV[anIndex]          = V;
      C_MyIsOnBounds[anIndex] = isBorderU;
      TheBnd.Add(C_MyPnts[anIndex]);
    }
    // The ends of the row (if it has points) lie on the V borders.
    if (nbdeltaV >= 0)
    {
      C_MyIsOnBounds[anIndex - nbdeltaV - 1] = Standard_True;
      C_MyIsOnBounds[anIndex - 1]            = Standard_True;
    }
  }
  if (nbdeltaU < 1 || nbdeltaV < 1)
  {
    // No cell: no triangle, no border.
    computeNormals();
    DeflectionOverEstimation(0.0);
    FillBounding();
    return;
  }
  Finish(S, theUParams(theUParams.Lower()), theVParams(theVParams.Lower()), theUParams(theUParams.Upper()),
         theVParams(theVParams.Upper()), theGrid);
}

struct IntCurveSurface_ThePolyhedronOfHInter::BorderBases
{
  IntCurveSurface_SurfaceGrid::Bases Bases;
  Standard_Boolean                   IsMade = Standard_False;
};

void IntCurveSurface_ThePolyhedronOfHInter::Finish(const Handle(Adaptor3d_HSurface)& S, const Standard_Real U0,
                                                   const Standard_Real V0, const Standard_Real U1,
                                                   const Standard_Real V1,
                                                   const IntCurveSurface_SurfaceGrid* theGrid)
{
  computeNormals();
  Standard_Real aMax = 0.0;
  // The grid evaluator is made here unless given.
  std::optional<IntCurveSurface_SurfaceGrid> aMade;
  if (theGrid == nullptr)
    aMade.emplace(S);
  const IntCurveSurface_SurfaceGrid& aGrid = theGrid != nullptr ? *theGrid : *aMade;
  if (aGrid.IsDone())
    aMax = gridDeflection(aGrid);
  else
  {
    // The triangles patch by patch of a B-spline, so that its patch cache
    // is built once for each: the cells run in blocks of those whose
    // middles lie in one knot span in each direction.
    std::vector<Standard_Integer> aUStarts, aVStarts;
    cellRuns(S, Standard_True, aUStarts);
    cellRuns(S, Standard_False, aVStarts);
    for (size_t a = 0; a + 1 < aUStarts.size(); ++a)
      for (size_t b = 0; b + 1 < aVStarts.size(); ++b)
        for (Standard_Integer i = aUStarts[a]; i < aUStarts[a + 1]; ++i)
          for (Standard_Integer j = aVStarts[b]; j < aVStarts[b + 1]; ++j)
          {
            const Standard_Integer t = 2 * (i * nbdeltaV + j) + 1;
            aMax                     = Max(aMax, DeflectionOnTriangle(S, t));
            aMax                     = Max(aMax, DeflectionOnTriangle(S, t + 1));
          }
  }
  DeflectionOverEstimation(aMax * 1.2);
  // The boxes' gap: their bounds are set with the normals.
  for (Bnd_Box& aBox : TheComponentsBnd->ChangeArray1())
    aBox.SetGap(TheDeflection);

  TheBorderDeflection = -std::numeric_limits<Standard_Real>::max();
  const IntCurveSurface_SurfaceGrid* aBorderGrid = aGrid.IsDone() ? &aGrid : nullptr;
  BorderBases aAlongV, aAlongU;
  TheBorderDeflection =
      Max(TheBorderDeflection, ComputeBorderDeflection(S, U0, V0, V1, Standard_True, aBorderGrid, &aAlongV));
  TheBorderDeflection =
      Max(TheBorderDeflection, ComputeBorderDeflection(S, U1, V0, V1, Standard_True, aBorderGrid, &aAlongV));
  TheBorderDeflection =
      Max(TheBorderDeflection, ComputeBorderDeflection(S, V0, U0, U1, Standard_False, aBorderGrid, &aAlongU));
  TheBorderDeflection =
      Max(TheBorderDeflection, ComputeBorderDeflection(S, V1, U0, U1, Standard_False, aBorderGrid, &aAlongU));
}

void IntCurveSurface_ThePolyhedronOfHInter::computeNormals()
{
  const Standard_Integer aNbTr = NbTriangles();
  myNormals.assign(size_t(std::max(aNbTr, 0)) + 1, gp_XYZ(0.0, 0.0, 0.0));
  // The triangle boxes with the normals, in one pass over the points: new,
  // void boxes (gap 0) that a degenerate triangle keeps, bounded as
  // FillBounding bounds them; their gap is set once the deflection is known.
  TheComponentsBnd       = new Bnd_HArray1OfBox(1, Max(aNbTr, 1));
  Bnd_Box* const aBoxes  = &TheComponentsBnd->ChangeArray1()(1);
  const auto     aBounds = [&](const Standard_Integer t, const gp_XYZ& P1, const gp_XYZ& P2, const gp_XYZ& P3) {
    if (!isNull(myNormals[size_t(t)]))
      boundTriangle(aBoxes[t - 1], P1, P2, P3);
  };
  // Cell (A, B, C, D) of triangles t and t + 1 on its own; each
  // triangle's edges taken once, in the test's order and sense.
  const auto aCell = [&](const Standard_Integer t, const Standard_Integer A, const Standard_Integer B,
                         const Standard_Integer C, const Standard_Integer D) {
    const gp_XYZ& PA = C_MyPnts[A].XYZ();
    const gp_XYZ& PB = C_MyPnts[B].XYZ();
    const gp_XYZ& PC = C_MyPnts[C].XYZ();
    const gp_XYZ& PD = C_MyPnts[D].XYZ();
    // Written in place, put back to null for a degenerate triangle.
    gp_XYZ&          aN1 = myNormals[size_t(t)];
    gp_XYZ&          aN2 = myNormals[size_t(t) + 1];
    Standard_Boolean isDegenerate1, isDegenerate2;
    Intf_TriangleGrid::CellNormals(PA, PB, PC, PD, THE_CONFUSED, aN1, isDegenerate1, aN2, isDegenerate2);
    if (isDegenerate1)
      aN1.SetCoord(0.0, 0.0, 0.0);
    if (isDegenerate2)
      aN2.SetCoord(0.0, 0.0, 0.0);
    aBounds(t, PA, PB, PC);
    aBounds(t + 1, PA, PC, PD);
  };
  const Standard_Integer aStride = nbdeltaV + 1;
  for (Standard_Integer i = 0; i < nbdeltaU; ++i)
  {
    Standard_Integer j = 0;
#if defined(__SSE2__)
    // Two cells next in V side by side, one in each lane, their points
    // loaded once for their four triangles; a pair with a triangle that
    // may be degenerate (or a point not finite) is taken cell by cell.
    for (; j + 1 < nbdeltaV; j += 2)
    {
      const Standard_Integer A = 1 + i * aStride + j, B = A + aStride;
      const Standard_Integer t = 2 * (i * nbdeltaV + j) + 1;
      if (!cellPair(t, A, B, aBoxes))
      {
        aCell(t, A, B, B + 1, A + 1);
        aCell(t + 2, A + 1, B + 1, B + 2, A + 2);
      }
    }
#endif
    for (; j < nbdeltaV; ++j)
    {
      const Standard_Integer A = 1 + i * aStride + j;
      aCell(2 * (i * nbdeltaV + j) + 1, A, A + aStride, A + aStride + 1, A + 1);
    }
  }
}

#if defined(__SSE2__)
Standard_Boolean IntCurveSurface_ThePolyhedronOfHInter::cellPair(const Standard_Integer t, const Standard_Integer A,
                                                                 const Standard_Integer B,
                                                                 Bnd_Box* const         theBoxes)
{
  using Lanes       = Intf_TriangleGrid::Lanes;
  const auto aLanes = [&](const Standard_Integer k) {
    const gp_Pnt& P = C_MyPnts[k];
    const gp_Pnt& Q = C_MyPnts[k + 1];
    return Lanes{_mm_set_pd(Q.X(), P.X()), _mm_set_pd(Q.Y(), P.Y()), _mm_set_pd(Q.Z(), P.Z())};
  };
  const Lanes PA = aLanes(A), PB = aLanes(B), PC = aLanes(B + 1), PD = aLanes(A + 1);
  // Triangles t and t + 2 are (A, B, C) of the cells, t + 1 and t + 3
  // their (A, C, D).
  Lanes N1, N2;
  if (!Intf_TriangleGrid::TriangleNormals2(PA, PB, PC, THE_CONFUSED, N1)
      || !Intf_TriangleGrid::TriangleNormals2(PA, PC, PD, THE_CONFUSED, N2))
    return Standard_False;
  const auto aPut = [](const Lanes& theL, gp_XYZ& theLo, gp_XYZ& theHi) {
    theLo.SetCoord(_mm_cvtsd_f64(theL.x), _mm_cvtsd_f64(theL.y), _mm_cvtsd_f64(theL.z));
    theHi.SetCoord(_mm_cvtsd_f64(_mm_unpackhi_pd(theL.x, theL.x)), _mm_cvtsd_f64(_mm_unpackhi_pd(theL.y, theL.y)),
                   _mm_cvtsd_f64(_mm_unpackhi_pd(theL.z, theL.z)));
  };
  aPut(N1, myNormals[size_t(t)], myNormals[size_t(t) + 2]);
  aPut(N2, myNormals[size_t(t) + 1], myNormals[size_t(t) + 3]);
  // Their boxes, non-degenerate triangles all four.
  lanesBoxes(PA, PB, PC, theBoxes[t - 1], theBoxes[t + 1]);
  lanesBoxes(PA, PC, PD, theBoxes[t], theBoxes[t + 2]);
  return Standard_True;
}
#endif

void IntCurveSurface_ThePolyhedronOfHInter::cellRuns(const Handle(Adaptor3d_HSurface)& S, const Standard_Boolean theU,
                                                     std::vector<Standard_Integer>& theStarts) const
{
  const Standard_Integer aNbCells = theU ? nbdeltaU : nbdeltaV;
  theStarts.assign(1, 0);
  if (S->GetType() == GeomAbs_BSplineSurface)
  {
    const Standard_Integer aNbI = theU ? S->NbUIntervals(GeomAbs_CN) : S->NbVIntervals(GeomAbs_CN);
    if (aNbI > 1)
    {
      TColStd_Array1OfReal aKnots(1, aNbI + 1);
      if (theU)
        S->UIntervals(aKnots, GeomAbs_CN);
      else
        S->VIntervals(aKnots, GeomAbs_CN);
      const Standard_Integer aStride = theU ? nbdeltaV + 1 : 1;
      const Standard_Real*   aPars   = theU ? C_MyU : C_MyV;
      const auto             aSpan   = [&](const Standard_Integer theCell) {
        const Standard_Real aMid = 0.5 * (aPars[1 + theCell * aStride] + aPars[1 + (theCell + 1) * aStride]);
        return std::upper_bound(&aKnots(1), &aKnots(1) + aNbI + 1, aMid) - &aKnots(1);
      };
      auto aPrev = aSpan(0);
      for (Standard_Integer c = 1; c < aNbCells; ++c)
      {
        const auto aCur = aSpan(c);
        if (aCur != aPrev)
          theStarts.push_back(c);
        aPrev = aCur;
      }
    }
  }
  theStarts.push_back(aNbCells);
}

void IntCurveSurface_ThePolyhedronOfHInter::DeflectionOverEstimation(const Standard_Real theFlec)
{
  TheDeflection = theFlec < 0.0001 ? 0.0001 : theFlec;
  TheBnd.Enlarge(TheDeflection);
}

Standard_Real IntCurveSurface_ThePolyhedronOfHInter::DeflectionOnTriangle(const Handle(Adaptor3d_HSurface)& S,
                                                                          const Standard_Integer theTriangle) const
{
  Standard_Real U, V;
  return triangleDeflection(theTriangle, U, V, [&](gp_Pnt& theP) { S->D0(U, V, theP); });
}

template <class Evaluator>
Standard_Real IntCurveSurface_ThePolyhedronOfHInter::triangleDeflection(const Standard_Integer theTriangle,
                                                                        Standard_Real& theU, Standard_Real& theV,
                                                                        Evaluator theValue) const
{
  Standard_Integer i1, i2, i3;
  Triangle(theTriangle, i1, i2, i3);
  const gp_XYZ& aNormal = myNormals[size_t(theTriangle)];
  if (isNull(aNormal))
    return 0.0;
  const gp_Pnt& P1 = C_MyPnts[i1];
  theU = (C_MyU[i1] + C_MyU[i2] + C_MyU[i3]) / 3.0;
  theV = (C_MyV[i1] + C_MyV[i2] + C_MyV[i3]) / 3.0;
  gp_Pnt P;
  theValue(P);
  return Abs((P.XYZ() - P1.XYZ()).Dot(aNormal));
}

Standard_Real IntCurveSurface_ThePolyhedronOfHInter::gridDeflection(const IntCurveSurface_SurfaceGrid& theGrid) const
{
  // The mean parameters of the triangles of cell (i, j): an odd one
  // (A, B, C) at U(A + B + C) of column i and V(A + B + C) of row j, an even
  // one (A, C, D) likewise, summed in that order as DeflectionOnTriangle
  // sums them; their bases computed once per column and per row.
  const Standard_Integer aStride = nbdeltaV + 1;
  std::vector<Standard_Real> aU(2 * size_t(nbdeltaU)), aV(2 * size_t(nbdeltaV));
  for (Standard_Integer i = 0; i < nbdeltaU; ++i)
  {
    const Standard_Real a = C_MyU[1 + i * aStride], b = C_MyU[1 + (i + 1) * aStride];
    aU[2 * size_t(i)]     = (a + b + b) / 3.0;
    aU[2 * size_t(i) + 1] = (a + b + a) / 3.0;
  }
  for (Standard_Integer j = 0; j < nbdeltaV; ++j)
  {
    const Standard_Real a = C_MyV[1 + j], b = C_MyV[2 + j];
    aV[2 * size_t(j)]     = (a + a + b) / 3.0;
    aV[2 * size_t(j) + 1] = (a + b + b) / 3.0;
  }
  IntCurveSurface_SurfaceGrid::Bases aBU, aBV;
  theGrid.Compute(Standard_True, aU.data(), aU.size(), aBU);
  theGrid.Compute(Standard_False, aV.data(), aV.size(), aBV);
  // Row by row of the mean parameters: the odd triangles of row j, then
  // the even ones; both have the cell's first point A as first point.
  Standard_Real              aMax = 0.0;
  std::vector<Standard_Real> aRow;
  for (Standard_Integer j = 0; j < nbdeltaV; ++j)
    for (Standard_Integer k = 0; k < 2; ++k)
    {
      theGrid.Row(aBV, 2 * size_t(j) + size_t(k), aBU, aRow);
      for (Standard_Integer i = 0; i < nbdeltaU; ++i)
      {
        const Standard_Integer t       = 2 * (i * nbdeltaV + j) + 1 + k;
        const gp_XYZ&          aNormal = myNormals[size_t(t)];
        if (isNull(aNormal))
          continue;
        const gp_Pnt P = theGrid.Value(aRow, aBU, 2 * size_t(i) + size_t(k));
        aMax           = Max(aMax, Abs((P.XYZ() - C_MyPnts[1 + i * aStride + j].XYZ()).Dot(aNormal)));
      }
    }
  return aMax;
}

void IntCurveSurface_ThePolyhedronOfHInter::FillBounding()
{
  const Standard_Integer aNbTr = NbTriangles();
  TheComponentsBnd             = new Bnd_HArray1OfBox(1, Max(aNbTr, 1));
  Bnd_Array1OfBox& aBoxes      = TheComponentsBnd->ChangeArray1();
  // The box of a triangle's points (a new box is void) widened by the
  // deflection; a degenerate triangle's stays void, with that gap.
  // Written in place: the array's boxes are new, void ones.
  const Standard_Real aGap   = TheDeflection;
  Bnd_Box* const      aFirst = &aBoxes(1);
  const auto          aFill  = [&](const Standard_Integer t, const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3) {
    Bnd_Box& aBox = aFirst[t - 1];
    if (!isNull(myNormals[size_t(t)]))
      boundTriangle(aBox, P1.XYZ(), P2.XYZ(), P3.XYZ());
    aBox.SetGap(aGap);
  };
  forEachCell([&](const Standard_Integer t, const Standard_Integer A, const Standard_Integer B,
                  const Standard_Integer C, const Standard_Integer D) {
    aFill(t, C_MyPnts[A], C_MyPnts[B], C_MyPnts[C]);
    aFill(t + 1, C_MyPnts[A], C_MyPnts[C], C_MyPnts[D]);
  });
}

Standard_Real IntCurveSurface_ThePolyhedronOfHInter::ComputeBorderDeflection(const Handle(Adaptor3d_HSurface)& S,
                                                                             const Standard_Real    theParameter,
                                                                             const Standard_Real    thePMin,
                                                                             const Standard_Real    thePMax,
                                                                             const Standard_Boolean isUIso,
                                                                             const IntCurveSurface_SurfaceGrid* theGrid,
                                                                             BorderBases* theAlong) const
{
  const Standard_Integer nbp   = isUIso ? nbdeltaV : nbdeltaU;
  const Standard_Real    delta = (thePMax - thePMin) / nbp;
  // On the grid, the chords' ends and middles in the order they are taken
  // below (the start, then each chord's end and middle), on the iso's poles.
  std::vector<gp_Pnt> aPnts;
  if (theGrid != nullptr && nbp > 0)
  {
    BorderBases aLocal;
    BorderBases& anAlong = theAlong != nullptr ? *theAlong : aLocal;
    if (!anAlong.IsMade)
    {
      std::vector<Standard_Real> aPars(2 * size_t(nbp) + 1);
      Standard_Real              p = thePMin;
      aPars[0]                     = p;
      for (Standard_Integer i = 0; i < nbp; ++i, p += delta)
      {
        aPars[2 * size_t(i) + 1] = p + delta;
        aPars[2 * size_t(i) + 2] = p + delta / 2.0;
      }
      theGrid->Compute(!isUIso, aPars.data(), aPars.size(), anAlong.Bases);
      anAlong.IsMade = Standard_True;
    }
    const IntCurveSurface_SurfaceGrid::Bases& aBases = anAlong.Bases;
    const size_t                              aNb    = 2 * size_t(nbp) + 1;
    IntCurveSurface_SurfaceGrid::Bases        aFixed;
    theGrid->Compute(isUIso, &theParameter, 1, aFixed);
    std::vector<Standard_Real> anIso;
    if (isUIso)
      theGrid->Column(aFixed, 0, aBases, anIso);
    else
      theGrid->Row(aFixed, 0, aBases, anIso);
    aPnts.resize(aNb);
    for (size_t k = 0; k < aNb; ++k)
      aPnts[k] = theGrid->Value(anIso, aBases, k);
  }
  size_t     aNext  = 0;
  const auto aValue = [&](const Standard_Real p) {
    if (!aPnts.empty())
      return aPnts[aNext++];
    return isUIso ? S->Value(theParameter, p) : S->Value(p, theParameter);
  };
  Standard_Real aResult = -std::numeric_limits<Standard_Real>::max();
  Standard_Real p       = thePMin;
  gp_Pnt        A       = aValue(p);
  for (Standard_Integer i = 0; i < nbp; ++i, p += delta)
  {
    const gp_Pnt  B    = aValue(p + delta);
    const gp_Pnt  M    = aValue(p + delta / 2.0);
    const gp_XYZ  aMid = (A.XYZ() + B.XYZ()) / 2.0;
    aResult            = Max(aResult, (M.XYZ() - aMid).Modulus());
    A                  = B;
  }
  return aResult;
}

void IntCurveSurface_ThePolyhedronOfHInter::Point(const gp_Pnt&, const Standard_Integer, const Standard_Integer,
                                                  const Standard_Real, const Standard_Real)
{
  std::cout << "\n IntCurveSurface_Polyhedron::Point : Ne dois pas etre appelle\n";
}

void IntCurveSurface_ThePolyhedronOfHInter::PlaneEquation(const Standard_Integer theTriangle, gp_XYZ& theNormal,
                                                          Standard_Real& theDist) const
{
  Standard_Integer i1, i2, i3;
  Triangle(theTriangle, i1, i2, i3);
  const gp_XYZ& aNormal = myNormals[size_t(theTriangle)];
  if (isNull(aNormal))
  {
    theNormal.SetCoord(1.0, 0.0, 0.0);
    return;
  }
  theNormal = aNormal;
  theDist   = aNormal.Dot(C_MyPnts[i1].XYZ());
}

Standard_Boolean IntCurveSurface_ThePolyhedronOfHInter::Contain(const Standard_Integer theTriangle,
                                                                const gp_Pnt&          P) const
{
  Standard_Integer i1, i2, i3;
  Triangle(theTriangle, i1, i2, i3);
  return Intf::Contain(C_MyPnts[i1].XYZ(), C_MyPnts[i2].XYZ(), C_MyPnts[i3].XYZ(), P.XYZ());
}
