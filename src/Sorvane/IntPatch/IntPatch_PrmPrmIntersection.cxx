#include <IntPatch_PrmPrmIntersection.hxx>

#include <Bnd_Box.hxx>
#include <IntPatch_InterferencePolyhedron.hxx>
#include <IntPatch_Point.hxx>
#include <IntPatch_Polyhedron.hxx>
#include <IntPatch_PrmPrmIntersection_LineTools.hxx>
#include <IntPatch_RstInt.hxx>
#include <IntPatch_WLine.hxx>
#include <IntPolyh_Intersection.hxx>
#include <IntSurf_PntOn2S.hxx>
#include <IntSurf_ListIteratorOfListOfPntOn2S.hxx>
#include <IntWalk_PWalking.hxx>
#include <Intf_SectionLine.hxx>
#include <Intf_SectionPoint.hxx>
#include <Intf_TangentZone.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// The samples of the two surfaces of one start-point search, N x N of each
// at most, element (i, j) at j + i N: the reject code of each sample
// against the other surface's box, its voxel (-1 outside the grid, a
// negative marker once used) and its point.
class StartPointGrid
{
public:
  explicit StartPointGrid(const Standard_Integer theSize)
      : mySize(theSize)
  {
    const size_t n = static_cast<size_t>(theSize) * static_cast<size_t>(theSize);
    for (Standard_Integer s = 0; s < 2; ++s)
    {
      myCodes[s].assign(n, 0);
      myVoxels[s].assign(n, 0);
      myPoints[s].assign(n, gp_Pnt(0., 0., 0.));
    }
  }

  std::int8_t&      Code(const Standard_Integer s, const Standard_Integer i, const Standard_Integer j)
  {
    return myCodes[s][at(i, j)];
  }
  Standard_Integer& Voxel(const Standard_Integer s, const Standard_Integer i, const Standard_Integer j)
  {
    return myVoxels[s][at(i, j)];
  }
  gp_Pnt& Point(const Standard_Integer s, const Standard_Integer i, const Standard_Integer j)
  {
    return myPoints[s][at(i, j)];
  }

private:
  size_t at(const Standard_Integer i, const Standard_Integer j) const
  {
    return static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(mySize);
  }

  Standard_Integer            mySize;
  std::vector<std::int8_t>    myCodes[2];
  std::vector<Standard_Integer> myVoxels[2];
  std::vector<gp_Pnt>         myPoints[2];
};

// The regular sampling of one surface.
struct Sampling
{
  Standard_Integer nu = 0, nv = 0;
  Standard_Real    u0 = 0., v0 = 0., du = 0., dv = 0.;
};

// Samples S on nu x nv points into grid side s and theBox; the largest
// jump |dx| + |dy| + |dz| along the cell diagonals in theDeflection.
Sampling SampleSurface(const Handle(Adaptor3d_HSurface)& S, const Standard_Integer nu, const Standard_Integer nv,
                       StartPointGrid& theGrid, const Standard_Integer s, Bnd_Box& theBox,
                       Standard_Real& theDeflection)
{
  Sampling aS;
  aS.nu = nu;
  aS.nv = nv;
  aS.u0 = S->FirstUParameter();
  aS.v0 = S->FirstVParameter();
  aS.du = (S->LastUParameter() - aS.u0) / (nu - 1);
  aS.dv = (S->LastVParameter() - aS.v0) / (nv - 1);
  theDeflection = 0.;
  Standard_Real u = aS.u0;
  for (Standard_Integer i = 0; i < nu; ++i, u += aS.du)
  {
    Standard_Real v = aS.v0;
    for (Standard_Integer j = 0; j < nv; ++j, v += aS.dv)
    {
      gp_Pnt& P = theGrid.Point(s, i, j);
      P         = S->Value(u, v);
      theBox.Add(P);
      if (i > 0 && j > 0)
      {
        const gp_Pnt& Q = theGrid.Point(s, i - 1, j - 1);
        theDeflection =
            std::max(theDeflection, std::abs(P.X() - Q.X()) + std::abs(P.Y() - Q.Y()) + std::abs(P.Z() - Q.Z()));
      }
    }
  }
  theBox.Enlarge(1.e-8);
  return aS;
}

// The voxel coordinate of c on an axis starting at theMin with cells of
// theStep, or -1 when it falls outside the grid (the offset quotient is
// truncated toward zero, so that half a cell below the start still counts).
Standard_Integer VoxelCoordinate(const Standard_Real c, const Standard_Real theMin, const Standard_Real theStep)
{
  const Standard_Real q = (c - theMin + theStep / 2.) / theStep;
  return (q > -1. && q < 128.) ? static_cast<Standard_Integer>(q) : -1;
}

// Three slots of the nearest samples: a squared distance and parameters.
struct Nearest
{
  Standard_Real d[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
  Standard_Real u[3] = {0., 0., 0.};
  Standard_Real v[3] = {0., 0., 0.};

  void Offer(const Standard_Real theD, const Standard_Real theU, const Standard_Real theV)
  {
    // The farthest slot first.
    orderPair(0, 1);
    orderPair(1, 2);
    orderPair(0, 1);
    if (theD < d[0])
    {
      d[0] = theD;
      u[0] = theU;
      v[0] = theV;
    }
  }

private:
  void orderPair(const Standard_Integer a, const Standard_Integer b)
  {
    if (d[b] > d[a])
    {
      std::swap(d[a], d[b]);
      std::swap(u[a], u[b]);
      std::swap(v[a], v[b]);
    }
  }
};

// The mean parameters of the three samples of side s nearest to P.
void NearestParameters(StartPointGrid& theGrid, const Standard_Integer s, const Sampling& theS, const gp_Pnt& P,
                       Nearest& theSlots, Standard_Real& U, Standard_Real& V)
{
  for (Standard_Real& d : theSlots.d)
    d = DBL_MAX;
  Standard_Real u = theS.u0;
  for (Standard_Integer i = 0; i < theS.nu; ++i, u += theS.du)
  {
    Standard_Real v = theS.v0;
    for (Standard_Integer j = 0; j < theS.nv; ++j, v += theS.dv)
      theSlots.Offer(theGrid.Point(s, i, j).SquareDistance(P), u, v);
  }
  U = (theSlots.u[0] + theSlots.u[1] + theSlots.u[2]) / 3.0;
  V = (theSlots.v[0] + theSlots.v[1] + theSlots.v[2]) / 3.0;
}

// The first sample of side s in voxel theIndex, marked as used.
Standard_Boolean TakeSampleIn(StartPointGrid& theGrid, const Standard_Integer s, const Sampling& theS,
                              const Standard_Integer theIndex, const Standard_Integer theMarker,
                              Standard_Integer& i0, Standard_Integer& j0)
{
  for (Standard_Integer i = 0; i < theS.nu; ++i)
    for (Standard_Integer j = 0; j < theS.nv; ++j)
      if (theGrid.Voxel(s, i, j) == theIndex)
      {
        theGrid.Voxel(s, i, j) = theMarker;
        i0                     = i;
        j0                     = j;
        return Standard_True;
      }
  return Standard_False;
}
} // namespace

IntPatch_PrmPrmIntersection::IntPatch_PrmPrmIntersection()
    : done(Standard_False),
      empty(Standard_True)
{
}

void IntPatch_PrmPrmIntersection::PointDepart(Handle(IntSurf_LineOn2S)& LineOn2S, const Handle(Adaptor3d_HSurface)& S1,
                                              const Standard_Integer SU1, const Standard_Integer SV1,
                                              const Handle(Adaptor3d_HSurface)& S2, const Standard_Integer SU2,
                                              const Standard_Integer SV2) const
{
  const Standard_Integer N = 200;
  StartPointGrid         aGrid(N);
  Bnd_Box                aBox[2];
  Standard_Real          aDefl[2];
  const Sampling         aS[2] = {
      SampleSurface(S1, std::min(15 * SU1, N), std::min(15 * SV1, N), aGrid, 0, aBox[0], aDefl[0]),
      SampleSurface(S2, std::min(15 * SU2, N), std::min(15 * SV2, N), aGrid, 1, aBox[1], aDefl[1])};
  if (aBox[0].IsOut(aBox[1]))
    return;

  // The common box and both boxes, widened by twice the larger jump.
  Standard_Real b[2][6];
  for (Standard_Integer s = 0; s < 2; ++s)
    aBox[s].Get(b[s][0], b[s][1], b[s][2], b[s][3], b[s][4], b[s][5]);
  Standard_Real aMin[3], aMax[3];
  const Standard_Real D = 2. * std::max(aDefl[0], aDefl[1]);
  for (Standard_Integer c = 0; c < 3; ++c)
  {
    aMin[c] = std::max(b[0][c], b[1][c]) - D;
    aMax[c] = std::min(b[0][c + 3], b[1][c + 3]) + D;
    for (Standard_Integer s = 0; s < 2; ++s)
    {
      b[s][c] -= D;
      b[s][c + 3] += D;
    }
  }

  // Cells of the 128^3 grid, none thinner than a hundredth of the thickest.
  Standard_Real aStep[3];
  for (Standard_Integer c = 0; c < 3; ++c)
    aStep[c] = (aMax[c] - aMin[c]) / 128.;
  const Standard_Real m = std::max(aStep[0], std::max(aStep[1], aStep[2]));
  for (Standard_Real& d : aStep)
    d = std::max(d, 0.01 * m);

  IntPatch_PrmPrmIntersection_T3Bits aBits1(128), aBits2(128);
  IntPatch_PrmPrmIntersection_T3Bits* aBits[2] = {&aBits1, &aBits2};
  for (Standard_Integer s = 0; s < 2; ++s)
  {
    const Standard_Real* o = b[1 - s];
    for (Standard_Integer i = 0; i < aS[s].nu; ++i)
      for (Standard_Integer j = 0; j < aS[s].nv; ++j)
      {
        const gp_Pnt& P = aGrid.Point(s, i, j);
        aGrid.Code(s, i, j) =
            static_cast<std::int8_t>(CodeReject(o[0], o[1], o[2], o[3], o[4], o[5], P.X(), P.Y(), P.Z()));
        const Standard_Integer ix = VoxelCoordinate(P.X(), aMin[0], aStep[0]);
        const Standard_Integer iy = VoxelCoordinate(P.Y(), aMin[1], aStep[1]);
        const Standard_Integer iz = VoxelCoordinate(P.Z(), aMin[2], aStep[2]);
        aGrid.Voxel(s, i, j)      = (ix >= 0 && iy >= 0 && iz >= 0) ? VoxelIndex(ix, iy, iz) : -1;
      }
    // Each cell's two triangles, unless a triangle lies beyond one face of
    // the other surface's box.
    for (Standard_Integer i = 0; i + 1 < aS[s].nu; ++i)
      for (Standard_Integer j = 0; j + 1 < aS[s].nv; ++j)
      {
        const Standard_Integer c00 = aGrid.Code(s, i, j), c10 = aGrid.Code(s, i + 1, j);
        const Standard_Integer c11 = aGrid.Code(s, i + 1, j + 1), c01 = aGrid.Code(s, i, j + 1);
        if ((c00 & c10) == 0 && (c00 & c11) == 0)
          Remplit(aGrid.Voxel(s, i, j), aGrid.Voxel(s, i + 1, j), aGrid.Voxel(s, i + 1, j + 1), *aBits[s]);
        if ((c00 & c01) == 0 && (c00 & c11) == 0)
          Remplit(aGrid.Voxel(s, i, j), aGrid.Voxel(s, i, j + 1), aGrid.Voxel(s, i + 1, j + 1), *aBits[s]);
      }
  }
  aBits1.ResetAnd();
  aBits2.ResetAnd();

  Standard_Integer anIndex = 0, aMarker = 0;
  Nearest          aSlots;
  for (;;)
  {
    --aMarker;
    if (aBits1.And(aBits2, anIndex) == 0)
      break;
    Standard_Integer i, j, k;
    VoxelCoordinates(anIndex, i, j, k);

    // Thin out dense clusters of common voxels.
    if (InGrid(i - 1) && InGrid(j - 1) && InGrid(k - 1) && InGrid(i + 1) && InGrid(j + 1) && InGrid(k + 1))
    {
      Standard_Integer aCount = 0;
      for (Standard_Integer di = -1; di <= 1 && aCount < 3; ++di)
        for (Standard_Integer dj = -1; dj <= 1 && aCount < 3; ++dj)
          for (Standard_Integer dk = -1; dk <= 1 && aCount < 3; ++dk)
          {
            const Standard_Integer n = VoxelIndex(i + di, j + dj, k + dk);
            if (aBits1.TestBit(n) && aBits2.TestBit(n))
              ++aCount;
          }
      if (aCount >= 3)
        for (Standard_Integer di = -1; di <= 1; ++di)
          for (Standard_Integer dj = -1; dj <= 1; ++dj)
            for (Standard_Integer dk = -1; dk <= 1; ++dk)
              if (di != 0 || dj != 0 || dk != 0)
                aBits1.ClearBit(VoxelIndex(i + di, j + dj, k + dk));
    }

    const gp_Pnt     P(aMin[0] + i * aStep[0], aMin[1] + j * aStep[1], aMin[2] + k * aStep[2]);
    Standard_Integer i1 = 0, j1 = 0, i2 = 0, j2 = 0;
    Standard_Real    U1, V1, U2, V2;
    const Standard_Boolean isIn1 = TakeSampleIn(aGrid, 0, aS[0], anIndex, aMarker, i1, j1);
    if (isIn1 && TakeSampleIn(aGrid, 1, aS[1], anIndex, aMarker, i2, j2))
    {
      U1 = aS[0].u0 + i1 * aS[0].du;
      V1 = aS[0].v0 + j1 * aS[0].dv;
      U2 = aS[1].u0 + i2 * aS[1].du;
      V2 = aS[1].v0 + j2 * aS[1].dv;
    }
    else
    {
      aSlots = Nearest();
      NearestParameters(aGrid, 0, aS[0], P, aSlots, U1, V1);
      NearestParameters(aGrid, 1, aS[1], P, aSlots, U2, V2);
    }
    IntSurf_PntOn2S aPoint;
    aPoint.SetValue(P, U1, V1, U2, V2);
    LineOn2S->Add(aPoint);
  }
}

void IntPatch_PrmPrmIntersection::Remplit(const Standard_Integer a, const Standard_Integer b,
                                          const Standard_Integer c, IntPatch_PrmPrmIntersection_T3Bits& Map) const
{
  for (const Standard_Integer n : {a, b, c})
    if (n != -1)
      Map.SetBit(n);
  if (a == -1 || b == -1 || c == -1)
    return;
  Standard_Integer ia, ja, ka, ib, jb, kb, ic, jc, kc;
  VoxelCoordinates(a, ia, ja, ka);
  VoxelCoordinates(b, ib, jb, kb);
  VoxelCoordinates(c, ic, jc, kc);
  RemplitTri(ia, ja, ka, ib, jb, kb, ic, jc, kc, Map);
}

void IntPatch_PrmPrmIntersection::RemplitTri(const Standard_Integer x1, const Standard_Integer y1,
                                             const Standard_Integer z1, const Standard_Integer x2,
                                             const Standard_Integer y2, const Standard_Integer z2,
                                             const Standard_Integer x3, const Standard_Integer y3,
                                             const Standard_Integer z3, IntPatch_PrmPrmIntersection_T3Bits& Map) const
{
  auto isSame = [](const Standard_Integer a, const Standard_Integer b, const Standard_Integer c,
                   const Standard_Integer d, const Standard_Integer e, const Standard_Integer f) {
    return a == d && b == e && c == f;
  };
  if (isSame(x1, y1, z1, x2, y2, z2) && isSame(x2, y2, z2, x3, y3, z3))
  {
    if (InGrid(x1) && InGrid(y1) && InGrid(z1))
      Map.SetBit(VoxelIndex(x1, y1, z1));
    return;
  }
  const Standard_Integer xg = (x1 + x2 + x3) / 3, yg = (y1 + y2 + y3) / 3, zg = (z1 + z2 + z3) / 3;
  if (isSame(xg, yg, zg, x1, y1, z1))
  {
    RemplitLin(x1, y1, z1, x2, y2, z2, Map);
    RemplitLin(x1, y1, z1, x3, y3, z3, Map);
  }
  else if (isSame(xg, yg, zg, x2, y2, z2))
  {
    RemplitLin(x2, y2, z2, x1, y1, z1, Map);
    RemplitLin(x2, y2, z2, x3, y3, z3, Map);
  }
  else if (isSame(xg, yg, zg, x3, y3, z3))
  {
    RemplitLin(x3, y3, z3, x2, y2, z2, Map);
    RemplitLin(x3, y3, z3, x1, y1, z1, Map);
  }
  else
  {
    if (InGrid(xg) && InGrid(yg) && InGrid(zg))
      Map.SetBit(VoxelIndex(xg, yg, zg));
    RemplitTri(x1, y1, z1, x2, y2, z2, xg, yg, zg, Map);
    RemplitTri(xg, yg, zg, x2, y2, z2, x3, y3, z3, Map);
    RemplitTri(x1, y1, z1, xg, yg, zg, x3, y3, z3, Map);
  }
}

void IntPatch_PrmPrmIntersection::RemplitLin(const Standard_Integer x1, const Standard_Integer y1,
                                             const Standard_Integer z1, const Standard_Integer x2,
                                             const Standard_Integer y2, const Standard_Integer z2,
                                             IntPatch_PrmPrmIntersection_T3Bits& Map) const
{
  if (InGrid(x1) && InGrid(y1) && InGrid(z1))
    Map.SetBit(VoxelIndex(x1, y1, z1));
  if (std::abs(x1 - x2) > 1 || std::abs(y1 - y2) > 1 || std::abs(z1 - z2) > 1)
  {
    const Standard_Integer xm = (x1 + x2) >> 1, ym = (y1 + y2) >> 1, zm = (z1 + z2) >> 1;
    RemplitLin(x1, y1, z1, xm, ym, zm, Map);
    RemplitLin(x2, y2, z2, xm, ym, zm, Map);
  }
}

namespace
{
using LineTools = IntPatch_PrmPrmIntersection_LineTools;

// Whether P lies on one of theLines.
Standard_Boolean IsOnSomeLine(const IntSurf_PntOn2S& P, const IntPatch_SequenceOfLine& theLines,
                              const Standard_Real theTol)
{
  for (Standard_Integer l = 1; l <= theLines.Length(); ++l)
    if (LineTools::IsOnWalkingLine(P, theLines(l), theTol))
      return Standard_True;
  return Standard_False;
}

// The U and V periods of S1 and S2 in the order U1, V1, U2, V2, 0 where a
// surface is not periodic.
void PeriodsOf(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
               Standard_Real thePeriods[4])
{
  thePeriods[0] = S1->IsUPeriodic() ? S1->UPeriod() : 0.;
  thePeriods[1] = S1->IsVPeriodic() ? S1->VPeriod() : 0.;
  thePeriods[2] = S2->IsUPeriodic() ? S2->UPeriod() : 0.;
  thePeriods[3] = S2->IsVPeriodic() ? S2->VPeriod() : 0.;
}

// How a tie of the crossing test (the tangent at right angles to both
// normals) is decided.
enum TieRule
{
  TieGivesOutOnS1, // code 1 on S1, 0 on S2
  TieGivesInOnS1   // code 0 on S1, 1 on S2
};

// The crossing codes of the marcher's last march: (1, 0) on (S1, S2) when
// the tangent T at the marcher's reference point gives T . (N2 x N1) > 0,
// (0, 1) when it is negative, theTie deciding 0.
void CrossingCodes(const IntWalk_PWalking& theWalk, const Handle(Adaptor3d_HSurface)& S1,
                   const Handle(Adaptor3d_HSurface)& S2, const TieRule theTie, IntSurf_TypeTrans& theTrans1,
                   IntSurf_TypeTrans& theTrans2)
{
  Standard_Integer i = 1;
  const gp_Dir&    T = theWalk.TangentAtStart(i);
  Standard_Real    u1, v1, u2, v2;
  theWalk.Value(i).Parameters(u1, v1, u2, v2);
  gp_Pnt P;
  gp_Vec d1u, d1v, d2u, d2v;
  S1->D1(u1, v1, P, d1u, d1v);
  S2->D1(u2, v2, P, d2u, d2v);
  const gp_Vec           N1 = d1u.Crossed(d1v), N2 = d2u.Crossed(d2v);
  const Standard_Real    t  = gp_Vec(T).Dot(N2.Crossed(N1));
  const Standard_Boolean isOutOnS1 = t > 0. || (t == 0. && theTie == TieGivesOutOnS1);
  theTrans1 = isOutOnS1 ? IntSurf_Out : IntSurf_In;
  theTrans2 = isOutOnS1 ? IntSurf_In : IntSurf_Out;
}

// A vertex at theP, of tolerance theTol and line parameter theParam.
IntPatch_Point EndVertex(const IntSurf_PntOn2S& theP, const Standard_Real theTol, const Standard_Real theParam)
{
  IntPatch_Point aV;
  aV.SetValue(theP.Value(), theTol, Standard_False);
  Standard_Real u1, v1, u2, v2;
  theP.Parameters(u1, v1, u2, v2);
  aV.SetSurfaceParameters(u1, v1, u2, v2);
  aV.SetLineParameter(theParam);
  return aV;
}

// Gives a line without vertex one at each end.
void AddEndVertices(const Handle(IntPatch_WLine)& L, const Standard_Real theTol)
{
  if (L->VertexCount() != 0)
    return;
  const Standard_Integer n = L->PointCount();
  L->AddVertex(EndVertex(L->PointAt(1), theTol, 1.));
  L->AddVertex(EndVertex(L->PointAt(n), theTol, static_cast<Standard_Real>(n)));
}

// The walking line of the marcher's last march with its crossing codes
// (CrossingCodes).  With theRestrict the crossings of the domain
// restrictions become vertices (theAdded goes to the vertex placement); a
// line left without vertex gets one at each end.
Handle(IntPatch_WLine) MakeWalkingLine(const IntWalk_PWalking& theWalk, const Handle(Adaptor3d_HSurface)& S1,
                                       const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_HSurface)& S2,
                                       const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real theTol,
                                       const TieRule theTie, const Standard_Boolean theRestrict,
                                       const Standard_Boolean theAdded)
{
  IntSurf_TypeTrans aTrans1, aTrans2;
  CrossingCodes(theWalk, S1, S2, theTie, aTrans1, aTrans2);
  Handle(IntPatch_WLine) L = new IntPatch_WLine(theWalk.Line(), Standard_False, aTrans1, aTrans2);
  if (theRestrict)
  {
    IntPatch_RstInt::PutVertexOnLine(L, S1, D1, S2, Standard_True, theTol, theAdded);
    IntPatch_RstInt::PutVertexOnLine(L, S2, D2, S1, Standard_False, theTol, theAdded);
  }
  AddEndVertices(L, theTol);
  return L;
}

// How the ends of a march are compared with those of an earlier line.
enum EndRule
{
  BothEnds,     // the last marched point on the line, or both ends within the tolerance
  EitherEnd,    // the last marched point on the line, or one end strictly within it
  EitherEndOnly // one end strictly within the tolerance
};

// The first line of theLines that the march repeats by theRule (its
// number in theIndex); the first and last points are compared with those
// of the line.
Standard_Boolean FindRepeatedLine(const IntWalk_PWalking& theWalk, const IntPatch_SequenceOfLine& theLines,
                                  const Standard_Real theOnLineTol, const Standard_Real theTol,
                                  const EndRule theRule, Standard_Integer& theIndex)
{
  const Standard_Integer n  = theWalk.NbPoints();
  const gp_Pnt&          F  = theWalk.Value(1).Value();
  const gp_Pnt&          E  = theWalk.Value(n).Value();
  for (Standard_Integer l = 1; l <= theLines.Length(); ++l)
  {
    Handle(IntPatch_WLine) aLine = Handle(IntPatch_WLine)::DownCast(theLines(l));
    if (aLine.IsNull() || aLine->PointCount() == 0)
      continue;
    Standard_Boolean isRepeated =
        theRule != EitherEndOnly && LineTools::IsOnWalkingLine(theWalk.Value(n), aLine, theOnLineTol);
    if (!isRepeated)
    {
      const Standard_Real dA = F.Distance(aLine->PointAt(1).Value());
      const Standard_Real dZ = E.Distance(aLine->PointAt(aLine->PointCount()).Value());
      isRepeated = theRule == BothEnds ? (dA <= theTol && dZ <= theTol) : (dA < theTol || dZ < theTol);
    }
    if (isRepeated)
    {
      theIndex = l;
      return Standard_True;
    }
  }
  return Standard_False;
}

// Whether the march repeats a line with the test of the section lines: both
// ends within theTol of the ends of a line of 3 points or more, in either
// direction, and a marched segment whose carrier passes within 2 theEps of
// that line's middle point.
Standard_Boolean FindDuplicateAlong(const IntWalk_PWalking& theWalk, const IntPatch_SequenceOfLine& theLines,
                                    const Standard_Real theTol, const Standard_Real theEps,
                                    Standard_Integer& theIndex)
{
  const Standard_Integer n  = theWalk.NbPoints();
  const gp_Pnt&          P1 = theWalk.Value(1).Value();
  const gp_Pnt&          P2 = theWalk.Value(n).Value();
  for (Standard_Integer l = 1; l <= theLines.Length(); ++l)
  {
    Handle(IntPatch_WLine) aLine = Handle(IntPatch_WLine)::DownCast(theLines(l));
    if (aLine.IsNull() || aLine->PointCount() < 3)
      continue;
    const Standard_Integer k = aLine->PointCount();
    const gp_Pnt&          A = aLine->PointAt(1).Value();
    const gp_Pnt&          B = aLine->PointAt(k).Value();
    const Standard_Boolean isSameEnds = (P1.Distance(A) <= theTol && P2.Distance(B) <= theTol)
                                        || (P1.Distance(B) <= theTol && P2.Distance(A) <= theTol);
    if (!isSameEnds)
      continue;
    const gp_XYZ& M = aLine->PointAt((k + 1) / 2).Value().XYZ();
    for (Standard_Integer i = 1; i < n; ++i)
    {
      const gp_XYZ& Q  = theWalk.Value(i).Value().XYZ();
      const gp_XYZ  QQ = theWalk.Value(i + 1).Value().XYZ() - Q;
      const Standard_Real aLen2 = QQ.SquareModulus();
      if (aLen2 < 1.e-20)
        continue;
      // The distance from M to the carrier of the segment.
      if ((M - Q).Crossed(QQ).Modulus() / std::sqrt(aLen2) <= 2. * theEps)
      {
        theIndex = l;
        return Standard_True;
      }
    }
  }
  return Standard_False;
}

// Whether a start point is marched: it refines onto the intersection
// (into theFirst), the step marches, and the refined point lies on none of
// theLines.
Standard_Boolean IsNewStart(IntWalk_PWalking& theWalk, const TColStd_Array1OfReal& theStart,
                            IntSurf_PntOn2S& theFirst, const Standard_Boolean isMarching,
                            const IntPatch_SequenceOfLine& theLines, const Standard_Real theTol)
{
  return theWalk.PerformFirstPoint(theStart, theFirst) && isMarching && !IsOnSomeLine(theFirst, theLines, theTol);
}

// Whether a march found to repeat line theIndex stays a repeat:
// KeepLongerLine removes the line instead when the march is longer.
Standard_Boolean StaysRepeated(const Standard_Boolean isRepeated, const IntWalk_PWalking& theWalk,
                               const Standard_Integer theIndex, IntPatch_SequenceOfLine& theLines)
{
  Standard_Boolean isKept = isRepeated;
  if (isKept)
    LineTools::KeepLongerLine(theWalk, theIndex, theLines, isKept);
  return isKept;
}

// Whether the distance theD spans less than 1e-4 in both parameters of theS.
Standard_Boolean isFineOn(const Adaptor3d_HSurface& theS, const Standard_Real theD)
{
  return std::max(theS.UResolution(theD), theS.VResolution(theD)) < 1.e-4;
}

// The vertex of L nearest to a vertex of another walking line of theLines
// (closer than 1e-9 never counts, and only distances below 1e-4 in the
// parameters of both surfaces) is moved onto that vertex: its curve point
// becomes the other line's point, shifted by whole periods next to it,
// and neighbour points more than 10 points from the next vertex are
// dropped.  L is replaced by the merged line.
void MergeVertices(Handle(IntPatch_WLine)& L, const IntPatch_SequenceOfLine& theLines,
                   const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
                   const Standard_Real thePeriods[4], const Standard_Real theTol)
{
  const Standard_Integer V = L->VertexCount();
  std::vector<Standard_Integer> I(static_cast<size_t>(V) + 1);
  // The vertices of the other lines by increasing distance (in line and
  // vertex order among equal ones): the first whose distance is fine on
  // both surfaces is the nearest such one.  The resolutions of a B-spline
  // surface cost a pass over its poles for every distance, and the far
  // vertices need none.
  struct Candidate
  {
    Standard_Real    d;
    Standard_Integer k, j;
  };
  std::vector<Candidate> aCandidates;
  for (Standard_Integer v = 1; v <= V; ++v)
  {
    const gp_Pnt& P = L->VertexAt(v).Point3d();
    aCandidates.clear();
    for (Standard_Integer k = 1; k <= theLines.Length(); ++k)
    {
      if (theLines(k)->Kind() != IntPatch_KindWalking)
        continue;
      const IntPatch_WLine& aLine = static_cast<const IntPatch_WLine&>(*theLines(k));
      for (Standard_Integer j = 1; j <= aLine.VertexCount(); ++j)
      {
        const Standard_Real d = P.Distance(aLine.VertexAt(j).Point3d());
        if (d < 1.e100 && d > 1.e-9)
          aCandidates.push_back({d, k, j});
      }
    }
    std::stable_sort(aCandidates.begin(), aCandidates.end(),
                     [](const Candidate& theA, const Candidate& theB) { return theA.d < theB.d; });
    Handle(IntPatch_WLine) aK;
    Standard_Integer       w = 0;
    for (const Candidate& aC : aCandidates)
      if (isFineOn(*S1, aC.d) && isFineOn(*S2, aC.d))
      {
        aK = Handle(IntPatch_WLine)::DownCast(theLines(aC.k));
        w  = aC.j;
        break;
      }
    if (aK.IsNull())
      continue;

    const Standard_Integer q = static_cast<Standard_Integer>(aK->VertexAt(w).LineParameter());
    const Standard_Integer p = static_cast<Standard_Integer>(L->VertexAt(v).LineParameter());
    for (Standard_Integer j = 1; j <= V; ++j)
      I[j] = static_cast<Standard_Integer>(L->VertexAt(j).LineParameter());
    const Standard_Integer n = L->PointCount();
    if (q < 1 || q > aK->PointCount() || p < 1 || p > n)
      continue; // a vertex off its line's points

    // Neighbours of p far from the next vertex are dropped (a line of one
    // vertex keeps them all); the vertex numbers follow.
    Standard_Boolean isAfterDropped = Standard_False, isBeforeDropped = Standard_False;
    auto shiftFrom = [&](const Standard_Integer j0, const Standard_Integer theBy) {
      for (Standard_Integer j = j0; j <= V; ++j)
        I[j] -= theBy;
    };
    if (V >= 2)
    {
      if (v == 1)
      {
        if (std::abs(I[1] - I[2]) > 10 && p < n)
        {
          isAfterDropped = Standard_True;
          shiftFrom(2, 1);
        }
      }
      else if (v == V)
      {
        if (std::abs(I[V] - I[V - 1]) > 10 && p > 1)
        {
          isBeforeDropped = Standard_True;
          I[V] -= 1;
        }
      }
      else
      {
        const Standard_Integer b = std::abs(I[v] - I[v - 1]), a = std::abs(I[v] - I[v + 1]);
        if (b > 10 && p > 1)
        {
          isBeforeDropped = Standard_True;
          I[v] -= 1;
        }
        if (a > 10 && p < n)
        {
          isAfterDropped = Standard_True;
          shiftFrom(v + 1, isBeforeDropped ? 2 : 1);
        }
        else if (isBeforeDropped)
          shiftFrom(v + 1, 1);
      }
    }

    const IntSurf_PntOn2S&   R = aK->PointAt(q);
    Handle(IntSurf_LineOn2S) aNewCurve = new IntSurf_LineOn2S();
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      if (i == p)
        aNewCurve->Add(LineTools::ShiftByPeriods(R, L->PointAt(i), thePeriods));
      else if ((i == p + 1 && isAfterDropped) || (i == p - 1 && isBeforeDropped))
        continue;
      else
        aNewCurve->Add(L->PointAt(i));
    }

    IntPatch_Point aNewVertex;
    aNewVertex.SetValue(aK->VertexAt(w).Point3d(), theTol, Standard_False);
    Standard_Real u1, v1, u2, v2;
    R.Parameters(u1, v1, u2, v2);
    aNewVertex.SetSurfaceParameters(u1, v1, u2, v2);
    aNewVertex.SetLineParameter(I[v]);

    Handle(IntPatch_WLine) aMerged =
        new IntPatch_WLine(aNewCurve, Standard_False, L->TransitionTypeOnS1(), L->TransitionTypeOnS2());
    for (Standard_Integer j = 1; j <= V; ++j)
    {
      if (j == v)
        aMerged->AddVertex(aNewVertex);
      else
      {
        IntPatch_Point aCopy = L->VertexAt(j);
        aCopy.SetLineParameter(I[j]);
        aMerged->AddVertex(aCopy);
      }
    }
    L = aMerged;
  }
}

// Start parameters of the marcher.
void SetStart(TColStd_Array1OfReal& theStart, const Standard_Real u1, const Standard_Real v1, const Standard_Real u2,
              const Standard_Real v2)
{
  theStart(1) = u1;
  theStart(2) = v1;
  theStart(3) = u2;
  theStart(4) = v2;
}

// The box of parameters (U1, V1, U2, V2) of a set of points: minima in
// [0, 4), maxima in [4, 8).
struct ParameterBox
{
  Standard_Real b[8] = {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};

  void Add(const Standard_Real u1, const Standard_Real v1, const Standard_Real u2, const Standard_Real v2)
  {
    const Standard_Real p[4] = {u1, v1, u2, v2};
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      b[k]     = std::min(b[k], p[k]);
      b[k + 4] = std::max(b[k + 4], p[k]);
    }
  }

  void March(IntWalk_PWalking& theWalk, const TColStd_Array1OfReal& theStart) const
  {
    theWalk.Perform(theStart, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
  }
};

// The positions of a section line of n points tried as start points, in
// order: its middle, then 1, n - 1, 3n/4 and n/4, then while no line has
// come from it the odd positions up to the end; each at most once.
class SectionPositions
{
public:
  explicit SectionPositions(const Standard_Integer n)
      : myN(n),
        myTried(static_cast<size_t>(std::max(n, 1)) + 2, 0)
  {
  }

  //! The next position to try, or 0 when none is left.
  Standard_Integer Next(const Standard_Boolean theIsFound)
  {
    for (;;)
    {
      Standard_Integer p = 0;
      if (myStage == 0)
        p = myN < 2 ? 1 : myN / 2;
      else if (myN <= 5)
        return 0;
      else if (myStage <= 4)
      {
        const Standard_Integer aFixed[4] = {1, myN - 1, 3 * myN / 4, myN / 4};
        p = aFixed[myStage - 1];
      }
      else
      {
        if (theIsFound || myOddEnded)
          return 0;
        p = 2 * (myStage - 5) + 3;
        if (p + 1 >= myN)
          myOddEnded = Standard_True;
      }
      ++myStage;
      if (p >= 1 && p <= myN && !myTried[static_cast<size_t>(p)])
      {
        myTried[static_cast<size_t>(p)] = 1;
        return p;
      }
    }
  }

private:
  Standard_Integer  myN;
  Standard_Integer  myStage    = 0;
  Standard_Boolean  myOddEnded = Standard_False;
  std::vector<char> myTried;
};
} // namespace

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                          const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                          const Standard_Real TangencyTol, const Standard_Real Epsilon,
                                          const Standard_Real MaxDeflection, const Standard_Real Step,
                                          const Standard_Boolean ClearFlag)
{
  D1->SamplePnts(MaxDeflection, 10, 10);
  D2->SamplePnts(MaxDeflection, 10, 10);
  const Standard_Integer NbU1 = D1->NbSamplesU(), NbV1 = D1->NbSamplesV();
  const Standard_Integer NbU2 = D2->NbSamplesU(), NbV2 = D2->NbSamplesV();
  Standard_Real aPeriods[4];
  PeriodsOf(S1, S2, aPeriods);
  const Standard_Boolean isMarching = 30. * Step * Step > 15. * Step * Step;

  TColStd_Array1OfReal aStart(1, 4);
  IntSurf_PntOn2S      aFirst;

  if (NbU1 * NbV1 > 2500 || NbU2 * NbV2 > 2500)
  {
    // The grid method.
    Handle(IntSurf_LineOn2S) aStarts = new IntSurf_LineOn2S();
    PointDepart(aStarts, S1, NbU1, NbV1, S2, NbU2, NbV2);
    empty = Standard_True;
    done  = Standard_True;
    lines.Clear();
    IntWalk_PWalking aWalk(S1, S2, TangencyTol, Epsilon, MaxDeflection, Step);
    for (Standard_Integer s = 1; s <= aStarts->NbPoints(); ++s)
    {
      Standard_Real u1, v1, u2, v2;
      aStarts->Value(s).Parameters(u1, v1, u2, v2);
      SetStart(aStart, u1, v1, u2, v2);
      if (!IsNewStart(aWalk, aStart, aFirst, isMarching, lines, MaxDeflection))
        continue;
      aWalk.Perform(aStart);
      if (!aWalk.IsDone() || aWalk.NbPoints() <= 2)
        continue;
      Standard_Integer l = 0;
      const Standard_Boolean isRepeated = FindRepeatedLine(aWalk, lines, MaxDeflection, TangencyTol, EitherEnd, l);
      if (StaysRepeated(isRepeated, aWalk, l, lines))
        continue;
      LineTools::AppendWalkingLine(
          lines, MakeWalkingLine(aWalk, S1, D1, S2, D2, TangencyTol, TieGivesInOnS1, Standard_True, Standard_False),
          MaxDeflection);
      empty = Standard_False;
    }
    return;
  }

  // The triangulation method.
  empty = Standard_True;
  if (ClearFlag)
    lines.Clear();
  std::unique_ptr<IntPolyh_Intersection> aPolyh;
  if (D1->IsUniformSampling() || D2->IsUniformSampling())
    aPolyh.reset(new IntPolyh_Intersection(S1, NbU1, NbV1, S2, NbU2, NbV2));
  else
  {
    TColStd_Array1OfReal aU1(1, NbU1), aV1(1, NbV1), aU2(1, NbU2), aV2(1, NbV2);
    D1->UParameters(aU1);
    D1->VParameters(aV1);
    D2->UParameters(aU2);
    D2->VParameters(aV2);
    aPolyh.reset(new IntPolyh_Intersection(S1, aU1, aV1, S2, aU2, aV2));
  }
  done = aPolyh->IsDone();
  if (!done)
    return;
  const Standard_Integer aNbLines = aPolyh->NbSectionLines(), aNbZones = aPolyh->NbTangentZones();
  IntWalk_PWalking       aWalk(S1, S2, TangencyTol, Epsilon, MaxDeflection, Step);

  // Section lines, those of more points first (a stable order).
  std::vector<Standard_Integer> anOrder(static_cast<size_t>(aNbLines));
  for (Standard_Integer i = 0; i < aNbLines; ++i)
    anOrder[static_cast<size_t>(i)] = i + 1;
  for (Standard_Boolean isSwapped = Standard_True; isSwapped;)
  {
    isSwapped = Standard_False;
    for (size_t i = 1; i < anOrder.size(); ++i)
      if (aPolyh->NbPointsInLine(anOrder[i - 1]) < aPolyh->NbPointsInLine(anOrder[i]))
      {
        std::swap(anOrder[i - 1], anOrder[i]);
        isSwapped = Standard_True;
      }
  }

  Standard_Real x, y, z, u1, v1, u2, v2, anIncidence;
  for (const Standard_Integer aSection : anOrder)
  {
    const Standard_Integer n = aPolyh->NbPointsInLine(aSection);
    if (n < 1)
      continue;
    ParameterBox aBox;
    for (Standard_Integer i = 1; i <= n; ++i)
    {
      aPolyh->GetLinePoint(aSection, i, x, y, z, u1, v1, u2, v2, anIncidence);
      aBox.Add(u1, v1, u2, v2);
    }
    SectionPositions aPositions(n);
    Standard_Boolean isFound = Standard_False;
    for (Standard_Integer p = aPositions.Next(isFound); p != 0; p = aPositions.Next(isFound))
    {
      aPolyh->GetLinePoint(aSection, p, x, y, z, u1, v1, u2, v2, anIncidence);
      SetStart(aStart, u1, v1, u2, v2);
      if (!IsNewStart(aWalk, aStart, aFirst, isMarching, lines, MaxDeflection))
        continue;
      aBox.March(aWalk, aStart);
      if (!aWalk.IsDone() || aWalk.NbPoints() <= 2)
        continue;
      const Standard_Integer aNbBefore = aWalk.NbPoints();
      Standard_Boolean       isAdded   = aWalk.PutToBoundary(S1, S2);
      if (aNbBefore < 40)
        isAdded = aWalk.SeekAdditionalPoints(S1, S2, 40) || isAdded;

      Standard_Integer l = 0;
      const Standard_Boolean isRepeated = FindDuplicateAlong(aWalk, lines, TangencyTol, Epsilon, l);
      if (StaysRepeated(isRepeated, aWalk, l, lines))
        continue;

      Handle(IntPatch_WLine) L =
          MakeWalkingLine(aWalk, S1, D1, S2, D2, TangencyTol, TieGivesOutOnS1, Standard_True, isAdded);
      if (lines.Length() > 0)
        MergeVertices(L, lines, S1, S2, aPeriods, TangencyTol);
      LineTools::AppendWalkingLine(lines, L, MaxDeflection);
      empty   = Standard_False;
      isFound = Standard_True;
    }
  }

  LineTools::MoveEndsAcrossSeams(S1, S2, lines);

  // Tangent zones, marched within the box of all of them.
  ParameterBox aZoneBox;
  for (Standard_Integer i = 1; i <= aNbZones; ++i)
  {
    aPolyh->GetTangentZonePoint(i, 1, x, y, z, u1, v1, u2, v2);
    aZoneBox.Add(u1, v1, u2, v2);
  }
  for (Standard_Integer i = 1; i <= aNbZones; ++i)
  {
    aPolyh->GetTangentZonePoint(i, 1, x, y, z, u1, v1, u2, v2);
    SetStart(aStart, u1, v1, u2, v2);
    if (!IsNewStart(aWalk, aStart, aFirst, isMarching, lines, MaxDeflection))
      continue;
    aZoneBox.March(aWalk, aStart);
    if (!aWalk.IsDone() || aWalk.NbPoints() <= 2)
      continue;
    if (aWalk.NbPoints() < 40)
      aWalk.SeekAdditionalPoints(S1, S2, 40);
    Standard_Integer l = 0;
    if (FindRepeatedLine(aWalk, lines, MaxDeflection, TangencyTol, EitherEnd, l))
      continue;
    LineTools::AppendWalkingLine(
        lines, MakeWalkingLine(aWalk, S1, D1, S2, D2, TangencyTol, TieGivesInOnS1, Standard_True, Standard_False),
        MaxDeflection);
    empty = Standard_False;
  }
}

namespace
{
// The parameters on one polyhedron of a section point lying on its element
// of kind theType (a vertex, a point of an edge, a point of a triangle
// weighted by the sub-triangle areas); other kinds leave U and V as they
// are.
void ParametersOnPolyhedron(const gp_Pnt& P, const Intf_PIType theType, const Standard_Integer i1,
                            const Standard_Integer i2, const Standard_Real t, const IntPatch_Polyhedron& Poly,
                            Standard_Real& U, Standard_Real& V)
{
  if (theType == Intf_Vertex)
    Poly.Parameters(i1, U, V);
  else if (theType == Intf_Edge)
  {
    Standard_Real u, v;
    Poly.Parameters(i1, U, V);
    Poly.Parameters(i2, u, v);
    U += t * (u - U);
    V += t * (v - V);
  }
  else if (theType == Intf_Face)
  {
    Standard_Integer p[3];
    Poly.Triangle(i1, p[0], p[1], p[2]);
    Standard_Real a[3], b[3];
    gp_XYZ        Q[3];
    for (Standard_Integer k = 0; k < 3; ++k)
      Q[k] = Poly.Point(p[k], a[k], b[k]).XYZ();
    const gp_XYZ  X = P.XYZ();
    const gp_XYZ  N = (Q[1] - Q[0]).Crossed(Q[2] - Q[0]);
    Standard_Real w[3];
    w[0] = (Q[2] - Q[1]).Crossed(X - Q[1]).Dot(N);
    w[1] = (Q[0] - Q[2]).Crossed(X - Q[2]).Dot(N);
    w[2] = (Q[1] - Q[0]).Crossed(X - Q[0]).Dot(N);
    const Standard_Real aSum = w[0] + w[1] + w[2];
    U = V = 0.;
    for (Standard_Integer k = 0; k < 3; ++k)
    {
      U += w[k] / aSum * a[k];
      V += w[k] / aSum * b[k];
    }
  }
}

// The parameters (U1, V1) on Poly1 and (U2, V2) on Poly2 of a section
// point; a point on no element of a polyhedron keeps the values given.
void ParametersOfSectionPoint(const Intf_SectionPoint& SP, const IntPatch_Polyhedron& Poly1,
                              const IntPatch_Polyhedron& Poly2, Standard_Real& U1, Standard_Real& V1,
                              Standard_Real& U2, Standard_Real& V2)
{
  Intf_PIType      aType;
  Standard_Integer i1, i2;
  Standard_Real    t;
  SP.InfoFirst(aType, i1, i2, t);
  ParametersOnPolyhedron(SP.Pnt(), aType, i1, i2, t, Poly1, U1, V1);
  SP.InfoSecond(aType, i1, i2, t);
  ParametersOnPolyhedron(SP.Pnt(), aType, i1, i2, t, Poly2, U2, V2);
}

// The order of the section lines of an interference, lines of more points
// first; lines of as many points keep their order.
std::vector<Standard_Integer> LongestFirst(const Intf_Interference& theInterference)
{
  std::vector<Standard_Integer> anOrder(static_cast<size_t>(theInterference.NbSectionLines()));
  for (size_t i = 0; i < anOrder.size(); ++i)
    anOrder[i] = static_cast<Standard_Integer>(i) + 1;
  for (Standard_Boolean isSwapped = Standard_True; isSwapped;)
  {
    isSwapped = Standard_False;
    for (size_t i = 1; i < anOrder.size(); ++i)
      if (theInterference.LineValue(anOrder[i - 1]).NumberOfPoints()
          < theInterference.LineValue(anOrder[i]).NumberOfPoints())
      {
        std::swap(anOrder[i - 1], anOrder[i]);
        isSwapped = Standard_True;
      }
  }
  return anOrder;
}

// Whether the parameter pair (a, b) lies in the parameter box of the
// first pairs of points j and j + 1 of L, widened by 1e-7.
Standard_Boolean IsInSegmentBox(const Handle(IntPatch_WLine)& L, const Standard_Integer j, const Standard_Real a,
                                const Standard_Real b)
{
  Standard_Real a1, b1, a2, b2;
  L->PointAt(j).ParametersOnS1(a1, b1);
  L->PointAt(j + 1).ParametersOnS1(a2, b2);
  return a >= std::min(a1, a2) - 1.e-7 && a <= std::max(a1, a2) + 1.e-7 && b >= std::min(b1, b2) - 1.e-7
         && b <= std::max(b1, b2) + 1.e-7;
}

// Whether a parameter pair of a point of a self-intersection lies on a
// line found before: inside its three boxes and inside the box of the
// first parameter pairs of one of its segments.
Standard_Boolean IsOnSomeSelfLine(const IntSurf_PntOn2S& P, const IntPatch_SequenceOfLine& theLines)
{
  Standard_Real u1, v1, u2, v2;
  P.Parameters(u1, v1, u2, v2);
  for (Standard_Integer l = 1; l <= theLines.Length(); ++l)
  {
    Handle(IntPatch_WLine) L = Handle(IntPatch_WLine)::DownCast(theLines(l));
    if (L.IsNull() || L->IsOutSurf1Box(gp_Pnt2d(u1, v1)) || L->IsOutSurf2Box(gp_Pnt2d(u2, v2))
        || L->IsOutBox(P.Value()))
      continue;
    for (Standard_Integer j = 1; j < L->PointCount(); ++j)
      if (IsInSegmentBox(L, j, u1, v1) || IsInSegmentBox(L, j, u2, v2))
        return Standard_True;
  }
  return Standard_False;
}

// Whether the two parameter pairs of a point of a self-intersection are
// within theTol of each other.
Standard_Boolean IsTrivial(const IntSurf_PntOn2S& P, const Standard_Real theTol)
{
  Standard_Real u1, v1, u2, v2;
  P.Parameters(u1, v1, u2, v2);
  return std::abs(u1 - u2) <= theTol && std::abs(v1 - v2) <= theTol;
}
} // namespace

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const IntPatch_Polyhedron& Polyhedron1,
                                          const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_HSurface)& S2,
                                          const IntPatch_Polyhedron& Polyhedron2, const Handle(Adaptor3d_TopolTool)& D2,
                                          const Standard_Real TangencyTol, const Standard_Real Epsilon,
                                          const Standard_Real MaxDeflection, const Standard_Real Step)
{
  IntPatch_InterferencePolyhedron anInterference(Polyhedron1, Polyhedron2);
  done  = Standard_True;
  empty = Standard_True;
  lines.Clear();
  IntWalk_PWalking    aWalk(S1, S2, TangencyTol, Epsilon, MaxDeflection, Step);
  const Standard_Real T = 15.0 * Step * Step;

  TColStd_Array1OfReal aStart(1, 4);
  IntSurf_PntOn2S      aFirst;
  Standard_Boolean     isFound = Standard_False;
  // Marches from a section point within theBox unless it lies on a line
  // already found, and keeps the march unless it repeats one.
  auto tryStart = [&](const Intf_SectionPoint& SP, const ParameterBox& theBox, const EndRule theRule) {
    Standard_Real u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
    ParametersOfSectionPoint(SP, Polyhedron1, Polyhedron2, u1, v1, u2, v2);
    SetStart(aStart, u1, v1, u2, v2);
    if (!IsNewStart(aWalk, aStart, aFirst, T > 0., lines, MaxDeflection))
      return;
    theBox.March(aWalk, aStart);
    if (!aWalk.IsDone() || aWalk.NbPoints() <= 2)
      return;
    Standard_Integer k = 0;
    const Standard_Boolean isRepeated = FindRepeatedLine(aWalk, lines, MaxDeflection, TangencyTol, theRule, k);
    if (StaysRepeated(isRepeated, aWalk, k, lines))
      return;
    LineTools::AppendWalkingLine(
        lines, MakeWalkingLine(aWalk, S1, D1, S2, D2, TangencyTol, TieGivesInOnS1, Standard_True, Standard_False),
        MaxDeflection);
    isFound = Standard_True;
    empty   = Standard_False;
  };

  for (const Standard_Integer aSection : LongestFirst(anInterference))
  {
    const Intf_SectionLine& SL = anInterference.LineValue(aSection);
    const Standard_Integer  np = SL.NumberOfPoints();
    ParameterBox            aBox;
    for (Standard_Integer k = 1; k <= np; ++k)
    {
      Standard_Real u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
      ParametersOfSectionPoint(SL.GetPoint(k), Polyhedron1, Polyhedron2, u1, v1, u2, v2);
      aBox.Add(u1, v1, u2, v2);
    }
    std::vector<char> isTried(static_cast<size_t>(np) + 1, 0);
    Standard_Integer  s = np > 3 ? np / 2 : 1, a = 0;
    isFound             = Standard_False;
    for (;;)
    {
      ++a;
      if (a == 1)
      {
        // The point of least incidence around the middle, a later one
        // winning only below 0.9 times the current choice.
        Standard_Real m     = 3.0;
        auto          offer = [&](const Standard_Integer k) {
          const Standard_Real c = SL.GetPoint(k).Incidence();
          if (c < m)
          {
            s = k;
            m = 0.9 * c;
          }
        };
        for (Standard_Integer k = np / 2; k < np - np / 4; ++k)
          offer(k);
        for (Standard_Integer k = np / 2; k > np / 4; --k)
          offer(k);
        if (np < 3)
          a = 3;
      }
      else if (a == 2)
        s = 1;
      else if (a == 3)
        s = np;
      else
      {
        s = a - 3;
        ++a;
      }
      if (s >= 1 && s <= np && !isTried[static_cast<size_t>(s)])
      {
        isTried[static_cast<size_t>(s)] = 1;
        tryStart(SL.GetPoint(s), aBox, BothEnds);
      }
      if (np <= 5 || (a >= 3 && isFound) || (!isFound && a - 3 >= np))
        break;
    }
  }

  // Tangent zones, marched within the box of all their points.
  ParameterBox aZoneBox;
  for (Standard_Integer z = 1; z <= anInterference.NbTangentZones(); ++z)
  {
    const Intf_TangentZone& TZ = anInterference.ZoneValue(z);
    for (Standard_Integer k = 1; k <= TZ.NumberOfPoints(); ++k)
    {
      Standard_Real u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
      ParametersOfSectionPoint(TZ.GetPoint(k), Polyhedron1, Polyhedron2, u1, v1, u2, v2);
      aZoneBox.Add(u1, v1, u2, v2);
    }
  }
  for (Standard_Integer z = 1; z <= anInterference.NbTangentZones(); ++z)
  {
    const Intf_TangentZone& TZ = anInterference.ZoneValue(z);
    for (Standard_Integer k = 1; k <= TZ.NumberOfPoints(); ++k)
      tryStart(TZ.GetPoint(k), aZoneBox, EitherEnd);
  }
}

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const IntPatch_Polyhedron& Polyhedron1,
                                          const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_HSurface)& S2,
                                          const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TangencyTol,
                                          const Standard_Real Epsilon, const Standard_Real MaxDeflection,
                                          const Standard_Real Step)
{
  const IntPatch_Polyhedron aPoly2(S2);
  Perform(S1, Polyhedron1, D1, S2, aPoly2, D2, TangencyTol, Epsilon, MaxDeflection, Step);
}

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                          const Handle(Adaptor3d_HSurface)& S2, const IntPatch_Polyhedron& Polyhedron2,
                                          const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TangencyTol,
                                          const Standard_Real Epsilon, const Standard_Real MaxDeflection,
                                          const Standard_Real Step)
{
  const IntPatch_Polyhedron aPoly1(S1);
  Perform(S1, aPoly1, D1, S2, Polyhedron2, D2, TangencyTol, Epsilon, MaxDeflection, Step);
}

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const IntPatch_Polyhedron& Polyhedron1,
                                          const Handle(Adaptor3d_TopolTool)& D1, const Standard_Real TangencyTol,
                                          const Standard_Real Epsilon, const Standard_Real MaxDeflection,
                                          const Standard_Real Step)
{
  IntPatch_InterferencePolyhedron anInterference(Polyhedron1);
  done  = Standard_True;
  empty = Standard_True;
  lines.Clear();
  IntWalk_PWalking    aWalk(S1, S1, TangencyTol, Epsilon, MaxDeflection, Step);
  const Standard_Real T = 15.0 * Step * Step;

  TColStd_Array1OfReal aStart(1, 4);
  IntSurf_PntOn2S      aFirst;
  auto tryStart = [&](const Intf_SectionPoint& SP) {
    Standard_Real u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
    ParametersOfSectionPoint(SP, Polyhedron1, Polyhedron1, u1, v1, u2, v2);
    SetStart(aStart, u1, v1, u2, v2);
    if (!aWalk.PerformFirstPoint(aStart, aFirst) || IsTrivial(aFirst, 1.e-7) || !(T > 0.)
        || IsOnSomeSelfLine(aFirst, lines))
      return;
    aWalk.Perform(aStart);
    if (!aWalk.IsDone() || aWalk.NbPoints() <= 2)
      return;
    Standard_Integer k = 0;
    const Standard_Boolean isRepeated = FindRepeatedLine(aWalk, lines, MaxDeflection, TangencyTol, EitherEndOnly, k);
    if (StaysRepeated(isRepeated, aWalk, k, lines))
      return;

    // Trim the ends lying on the trivial solution, keeping one such point
    // next to the rest.
    const Standard_Integer w = aWalk.NbPoints();
    Standard_Integer       f = 1;
    while (f < w && IsTrivial(aWalk.Value(f), 1.e-6))
      ++f;
    if (f > 2)
      --f;
    Standard_Integer g = w;
    while (g > 2 && IsTrivial(aWalk.Value(g), 1.e-6))
      --g;
    if (g < w)
      ++g;
    if (f >= g)
      return;

    IntSurf_TypeTrans aTrans1, aTrans2;
    CrossingCodes(aWalk, S1, S1, TieGivesInOnS1, aTrans1, aTrans2);
    Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S();
    for (Standard_Integer j = f; j <= g; ++j)
      aCurve->Add(aWalk.Value(j));
    Handle(IntPatch_WLine) L = new IntPatch_WLine(aCurve, Standard_False, aTrans1, aTrans2);
    const Standard_Integer n = L->PointCount();
    const IntSurf_PntOn2S& P1 = L->PointAt(1);
    if (P1.Value().Distance(L->PointAt(n).Value()) <= TangencyTol)
    {
      // A closed line ends where it starts, with the two pairs exchanged.
      Standard_Real a1, b1, a2, b2;
      P1.Parameters(a1, b1, a2, b2);
      IntPatch_Point aClosing;
      aClosing.SetValue(P1.Value(), TangencyTol, Standard_False);
      aClosing.SetSurfaceParameters(a2, b2, a1, b1);
      aClosing.SetLineParameter(static_cast<Standard_Real>(n));
      L->SetPoint(n, aClosing);
    }
    IntPatch_RstInt::PutVertexOnLine(L, S1, D1, S1, Standard_True, TangencyTol, Standard_False);
    AddEndVertices(L, TangencyTol);
    lines.Append(L);
    empty = Standard_False;
  };

  for (Standard_Integer i = 1; i <= anInterference.NbSectionLines(); ++i)
  {
    const Intf_SectionLine& SL = anInterference.LineValue(i);
    const Standard_Integer  np = SL.NumberOfPoints();
    Standard_Integer        s = np > 3 ? np / 2 : 1, a = 0, i1 = 0, i2 = 0;
    do
    {
      ++a;
      if (a == 1)
      {
        // The section point whose two parameter pairs lie farthest apart.
        Standard_Real aBest = 0.;
        auto          offer = [&](const Standard_Integer k) {
          Standard_Real u1 = 0., v1 = 0., u2 = 0., v2 = 0.;
          ParametersOfSectionPoint(SL.GetPoint(k), Polyhedron1, Polyhedron1, u1, v1, u2, v2);
          const Standard_Real d = std::abs(u1 - u2) + std::abs(v1 - v2);
          if (d > aBest)
          {
            s     = k;
            aBest = d;
          }
        };
        for (Standard_Integer k = np / 2; k >= 1; --k)
          offer(k);
        for (Standard_Integer k = np / 2; k <= np; ++k)
          offer(k);
        if (np < 3)
          a = 3;
        i1 = s;
      }
      else if (a == 2)
      {
        s  = i1 == 1 ? np / 2 : 1;
        i2 = s;
      }
      else if (a == 3)
        s = i1 == np ? (i1 + i2) / 2 : np;
      if (s >= 1 && s <= np)
        tryStart(SL.GetPoint(s));
    } while (np > 5 && a < 3);
  }
  for (Standard_Integer z = 1; z <= anInterference.NbTangentZones(); ++z)
  {
    const Intf_TangentZone& TZ = anInterference.ZoneValue(z);
    for (Standard_Integer k = 1; k <= TZ.NumberOfPoints(); ++k)
      tryStart(TZ.GetPoint(k));
  }
}

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                          const Standard_Real TangencyTol, const Standard_Real Epsilon,
                                          const Standard_Real MaxDeflection, const Standard_Real Step)
{
  const IntPatch_Polyhedron aPoly(S1, D1->NbSamplesU(), D1->NbSamplesV());
  Perform(S1, aPoly, D1, TangencyTol, Epsilon, MaxDeflection, Step);
}

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                          const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                          const Standard_Real TangencyTol, const Standard_Real Epsilon,
                                          const Standard_Real MaxDeflection, const Standard_Real Step,
                                          IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine)
{
  empty = Standard_True;
  lines.Clear();
  if (LOfPnts.IsEmpty())
  {
    // No start point: no line, whatever an earlier call found.
    done = Standard_True;
    return;
  }

  // The parameter ranges of both surfaces and their periods.
  ParameterBox aBox;
  aBox.Add(S1->FirstUParameter(), S1->FirstVParameter(), S2->FirstUParameter(), S2->FirstVParameter());
  aBox.Add(S1->LastUParameter(), S1->LastVParameter(), S2->LastUParameter(), S2->LastVParameter());
  Standard_Real aPeriods[4];
  PeriodsOf(S1, S2, aPeriods);

  // Images across the seams of the closed directions.
  const Standard_Boolean isClosed[4] = {S1->IsUClosed(), S1->IsVClosed(), S2->IsUClosed(), S2->IsVClosed()};
  if (isClosed[0] || isClosed[1] || isClosed[2] || isClosed[3])
  {
    const Standard_Real   tol      = Precision::Parametric(Precision::Confusion());
    const Standard_Real   aFirst[4] = {S1->FirstUParameter(), S1->FirstVParameter(), S2->FirstUParameter(),
                                       S2->FirstVParameter()};
    const Standard_Real   aLast[4] = {S1->LastUParameter(), S1->LastVParameter(), S2->LastUParameter(),
                                      S2->LastVParameter()};
    IntSurf_ListOfPntOn2S anImages;
    for (IntSurf_ListIteratorOfListOfPntOn2S it(LOfPnts); it.More(); it.Next())
    {
      Standard_Real p[4];
      it.Value().Parameters(p[0], p[1], p[2], p[3]);
      for (Standard_Integer k = 0; k < 4; ++k)
      {
        if (!isClosed[k])
          continue;
        Standard_Real q[4] = {p[0], p[1], p[2], p[3]};
        if (std::abs(p[k] - aFirst[k]) <= tol)
          q[k] = aLast[k];
        else if (std::abs(p[k] - aLast[k]) <= tol)
          q[k] = aFirst[k];
        else
          continue;
        IntSurf_PntOn2S anImage;
        anImage.SetValue(it.Value().Value(), q[0], q[1], q[2], q[3]);
        anImages.Append(anImage);
      }
    }
    for (IntSurf_ListIteratorOfListOfPntOn2S it(anImages); it.More();)
    {
      Standard_Real q[4];
      it.Value().Parameters(q[0], q[1], q[2], q[3]);
      Standard_Boolean isListed = Standard_False;
      for (IntSurf_ListIteratorOfListOfPntOn2S jt(LOfPnts); jt.More() && !isListed; jt.Next())
      {
        Standard_Real p[4];
        jt.Value().Parameters(p[0], p[1], p[2], p[3]);
        isListed = std::abs(p[0] - q[0]) <= tol && std::abs(p[1] - q[1]) <= tol && std::abs(p[2] - q[2]) <= tol
                   && std::abs(p[3] - q[3]) <= tol;
      }
      if (isListed)
        anImages.Remove(it);
      else
        it.Next();
    }
    LOfPnts.Append(anImages);
  }
  for (IntSurf_ListIteratorOfListOfPntOn2S it(LOfPnts); it.More(); it.Next())
  {
    Standard_Real u1, v1, u2, v2;
    it.Value().Parameters(u1, v1, u2, v2);
    aBox.Add(u1, v1, u2, v2);
  }

  IntWalk_PWalking     aWalk(S1, S2, TangencyTol, Epsilon, MaxDeflection, Step);
  const Standard_Real  T = 15.0 * Step * Step;
  TColStd_Array1OfReal aStart(1, 4);
  IntSurf_PntOn2S      aFirst;
  for (IntSurf_ListIteratorOfListOfPntOn2S it(LOfPnts); it.More(); it.Next())
  {
    Standard_Real u1, v1, u2, v2;
    it.Value().Parameters(u1, v1, u2, v2);
    SetStart(aStart, u1, v1, u2, v2);
    if (!IsNewStart(aWalk, aStart, aFirst, T > 0., lines, MaxDeflection))
      continue;
    aBox.March(aWalk, aStart);
    if (!aWalk.IsDone() || aWalk.NbPoints() <= 2)
      continue;
    const Standard_Boolean isAdded = aWalk.PutToBoundary(S1, S2);
    Standard_Integer       k       = 0;
    Standard_Boolean isRejected = FindRepeatedLine(aWalk, lines, MaxDeflection, TangencyTol, BothEnds, k);
    if (isRejected)
      LineTools::KeepLongerLine(aWalk, k, lines, isRejected);
    if (isRejected)
      continue;
    Handle(IntPatch_WLine) L =
        MakeWalkingLine(aWalk, S1, D1, S2, D2, TangencyTol, TieGivesOutOnS1, RestrictLine, isAdded);
    if (lines.Length() > 0)
      MergeVertices(L, lines, S1, S2, aPeriods, TangencyTol);
    LineTools::AppendWalkingLine(lines, L, MaxDeflection);
    empty = Standard_False;
  }
  done = Standard_True;
}

void IntPatch_PrmPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                          const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                          const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                          const Standard_Real V2, const Standard_Real TangencyTol,
                                          const Standard_Real Epsilon, const Standard_Real MaxDeflection,
                                          const Standard_Real Step)
{
  empty = Standard_True;
  done  = Standard_True;
  lines.Clear();
  IntWalk_PWalking     aWalk(S1, S2, TangencyTol, Epsilon, MaxDeflection, Step);
  TColStd_Array1OfReal aStart(1, 4);
  IntSurf_PntOn2S      aFirst;
  SetStart(aStart, U1, V1, U2, V2);
  if (!aWalk.PerformFirstPoint(aStart, aFirst))
    return;
  aWalk.Perform(aStart);
  if (!aWalk.IsDone())
    return;
  lines.Append(MakeWalkingLine(aWalk, S1, D1, S2, D2, TangencyTol, TieGivesInOnS1, Standard_True, Standard_False));
  empty = Standard_False;
}

Handle(IntPatch_Line) IntPatch_PrmPrmIntersection::NewLine(const Handle(Adaptor3d_HSurface)& S1,
                                                           const Handle(Adaptor3d_HSurface)& S2,
                                                           const Standard_Integer NumLine, const Standard_Integer Low,
                                                           const Standard_Integer High,
                                                           const Standard_Integer NbPntsToInsert) const
{
  const Standard_Integer n = NbPntsToInsert + High - Low;
  if (NumLine > NbLines() || NumLine < 1 || Low >= High)
    throw Standard_OutOfRange(" IntPatch_PrmPrmIntersection NewLine ");
  Handle(IntPatch_WLine) L = Handle(IntPatch_WLine)::DownCast(lines.Value(NumLine));
  if (L.IsNull())
    return Handle(IntPatch_Line)();

  // The stretch and its cumulated length in the parameters of S1.
  const size_t               aNb = static_cast<size_t>(High - Low) + 1;
  std::vector<Standard_Real> u1(aNb), v1(aNb), u2(aNb), v2(aNb), s(aNb);
  for (size_t k = 0; k < aNb; ++k)
  {
    L->PointAt(Low + static_cast<Standard_Integer>(k)).Parameters(u1[k], v1[k], u2[k], v2[k]);
    s[k] = k == 0 ? 0. : s[k - 1] + std::sqrt((u1[k] - u1[k - 1]) * (u1[k] - u1[k - 1])
                                              + (v1[k] - v1[k - 1]) * (v1[k] - v1[k - 1]));
  }
  const Standard_Real aLength = s[aNb - 1];

  Handle(IntSurf_LineOn2S) R = new IntSurf_LineOn2S();
  R->Add(L->PointAt(Low));
  // Fewer than two samples, or a stretch of no length: its two ends alone.
  if (n > 1 && aLength > 0.)
  {
    IntWalk_PWalking     aWalk(S1, S2, 1.e-6, 1.e-6, 0.001, 0.001);
    TColStd_Array1OfReal aStart(1, 4);
    IntSurf_PntOn2S      aProjected;
    const Standard_Real  ds = aLength / (n - 1), e = 0.3 * ds;
    size_t               c     = 0;
    Standard_Real        sigma = ds;
    for (Standard_Integer j = 2; j < n && sigma < aLength; ++j, sigma += ds)
    {
      while (sigma >= s[c + 1])
      {
        ++c;
        R->Add(L->PointAt(Low + static_cast<Standard_Integer>(c)));
      }
      const Standard_Real a = sigma - s[c], b = s[c + 1] - sigma, r = 1. / (a + b);
      // The reciprocal of the bracketing segment's length is compared
      // with the step.
      if (r > ds && a > e && b > e)
      {
        SetStart(aStart, (u1[c] * b + u1[c + 1] * a) * r, (v1[c] * b + v1[c + 1] * a) * r,
                 (u2[c] * b + u2[c + 1] * a) * r, (v2[c] * b + v2[c + 1] * a) * r);
        if (aWalk.PerformFirstPoint(aStart, aProjected))
          R->Add(aProjected);
      }
      else
        sigma += e;
    }
    // The points of the stretch beyond the last sample.
    for (++c; c + 1 < aNb; ++c)
      R->Add(L->PointAt(Low + static_cast<Standard_Integer>(c)));
  }
  R->Add(L->PointAt(High));
  return new IntPatch_WLine(R, Standard_False);
}
