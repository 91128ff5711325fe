#include <IntPatch_PrmPrmIntersection.hxx>

#include <Bnd_Box.hxx>
#include <IntSurf_PntOn2S.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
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
