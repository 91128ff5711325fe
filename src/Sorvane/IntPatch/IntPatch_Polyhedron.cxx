/*
 * Samples a surface on a regular grid of its parameters and serves the resulting triangles to the
 * intersection code. Both constructors settle the interval counts and hand over to Init, which
 * stores the points, measures the deflection and then builds the triangle boxes, in that order
 * because each step reads the one before. The later queries turn a triangle number into three
 * point numbers and work on the stored arrays, without evaluating the surface again, except for
 * DeflectionOnTriangle.
 */
#include <IntPatch_Polyhedron.hxx>

#include <IntPatch_HInterTool.hxx>
#include <Intf.hxx>
#include <Intf_TriangleGrid.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Squared distance under which two vertices are one.
constexpr Standard_Real THE_CONFUSED = 1.e-14;
} // namespace

IntPatch_Polyhedron::IntPatch_Polyhedron(const Handle(Adaptor3d_HSurface)& S, const Standard_Integer nbdU,
                                         const Standard_Integer nbdV)
    : TheDeflection(0.),
      nbdeltaU(nbdU),
      nbdeltaV(nbdV),
      CMyPnts(nullptr),
      CMyU(nullptr),
      CMyV(nullptr)
{
  // Tested before Init, which divides by both counts and sizes its arrays from them.
  if (nbdU < 1 || nbdV < 1)
    throw Standard_ConstructionError("");
  Init(S);
}

IntPatch_Polyhedron::IntPatch_Polyhedron(const Handle(Adaptor3d_HSurface)& S)
    : TheDeflection(0.),
      nbdeltaU(std::min(IntPatch_HInterTool::NbSamplesU(S, S->FirstUParameter(), S->LastUParameter()), 30)),
      nbdeltaV(std::min(IntPatch_HInterTool::NbSamplesV(S, S->FirstVParameter(), S->LastVParameter()), 30)),
      CMyPnts(nullptr),
      CMyU(nullptr),
      CMyV(nullptr)
{
  // The counts were only capped at 30 above; a count below 1 would make Init divide by zero or
  // walk an empty grid.
  nbdeltaU = std::max(nbdeltaU, 1);
  nbdeltaV = std::max(nbdeltaV, 1);
  Init(S);
}

void IntPatch_Polyhedron::Init(const Handle(Adaptor3d_HSurface)& S)
{
  // Numbering starts at 1, hence the extra slot 0: 2 x 3 intervals give 3 * 4 = 12 points and 13
  // slots.
  const size_t aSize = static_cast<size_t>(NbPoints()) + 1;
  CMyPnts            = new gp_Pnt[aSize];
  CMyU               = new Standard_Real[aSize];
  CMyV               = new Standard_Real[aSize];
  CMyU[0] = CMyV[0] = 0.;

  const Standard_Real U0 = S->FirstUParameter(), U1 = S->LastUParameter();
  const Standard_Real V0 = S->FirstVParameter(), V1 = S->LastVParameter();
  const Standard_Real dU = (U1 - U0) / nbdeltaU, dV = (V1 - V0) / nbdeltaV;
  Standard_Integer    anIndex = 1;
  Standard_Real       U       = U0;
  for (Standard_Integer i = 0; i <= nbdeltaU; ++i, U += dU)
  {
    Standard_Real V = V0;
    // V runs fastest, so sample (i, j) gets number i * (nbdeltaV + 1) + j + 1; with nbdeltaV = 3,
    // sample (1, 2) is point 7. Triangle and TriConnex rely on this order.
    for (Standard_Integer j = 0; j <= nbdeltaV; ++j, V += dV, ++anIndex)
    {
      S->D0(U, V, CMyPnts[anIndex]);
      CMyU[anIndex] = U;
      CMyV[anIndex] = V;
      TheBnd.Add(CMyPnts[anIndex]);
    }
  }

  Standard_Real aMax = 0.;
  for (Standard_Integer t = 1; t <= NbTriangles(); ++t)
  {
    const Standard_Real aFlec = DeflectionOnTriangle(S, t);
    if (aFlec > aMax)
      aMax = aFlec;
  }
  // Must precede FillBounding, which enlarges by the stored value: a largest distance of 0.02 is
  // stored as 0.022, and a flat surface gets the floor of 0.0001.
  DeflectionOverEstimation(aMax * 1.1);
  FillBounding();
}

void IntPatch_Polyhedron::Destroy()
{
  delete[] CMyPnts;
  delete[] CMyU;
  delete[] CMyV;
  // Nulling the pointers lets the destructor run after an explicit call without freeing twice.
  CMyPnts = nullptr;
  CMyU    = nullptr;
  CMyV    = nullptr;
}

void IntPatch_Polyhedron::DeflectionOverEstimation(const Standard_Real flec)
{
  TheDeflection = flec < 0.0001 ? 0.0001 : flec;
  // Only the global box follows; the triangle boxes keep their former enlargement until
  // FillBounding runs again.
  TheBnd.Enlarge(TheDeflection);
}

Standard_Boolean IntPatch_Polyhedron::IsDegenerate(const Standard_Integer Triang, gp_XYZ& Normal) const
{
  Standard_Integer i1, i2, i3;
  Triangle(Triang, i1, i2, i3);
  return Intf_TriangleGrid::IsDegenerate(CMyPnts[i1], CMyPnts[i2], CMyPnts[i3], THE_CONFUSED, Normal);
}

Standard_Real IntPatch_Polyhedron::DeflectionOnTriangle(const Handle(Adaptor3d_HSurface)& S,
                                                        const Standard_Integer            Index) const
{
  gp_XYZ aNormal;
  if (IsDegenerate(Index, aNormal))
    return 0.;
  Standard_Integer i1, i2, i3;
  Triangle(Index, i1, i2, i3);
  const Standard_Real u = (CMyU[i1] + CMyU[i2] + CMyU[i3]) / 3.0;
  const Standard_Real v = (CMyV[i1] + CMyV[i2] + CMyV[i3]) / 3.0;
  const gp_Pnt        P = S->Value(u, v);
  // The normal is a unit vector, so the projection is a distance, and any vertex serves as the
  // plane's origin.
  return std::abs((P.XYZ() - CMyPnts[i1].XYZ()).Dot(aNormal));
}

void IntPatch_Polyhedron::FillBounding()
{
  const Standard_Integer aNbTr = NbTriangles();
  TheComponentsBnd             = new Bnd_HArray1OfBox(1, aNbTr);
  Bnd_Array1OfBox& aBoxes      = TheComponentsBnd->ChangeArray1();
  for (Standard_Integer t = 1; t <= aNbTr; ++t)
  {
    Standard_Integer i1, i2, i3;
    Triangle(t, i1, i2, i3);
    const gp_Pnt &P1 = CMyPnts[i1], &P2 = CMyPnts[i2], &P3 = CMyPnts[i3];
    Bnd_Box       aBox;
    gp_XYZ        aNormal;
    // A degenerate triangle adds no point, and enlarging a void box leaves it void.
    if (!IsDegenerate(t, aNormal))
    {
      aBox.Add(P1);
      aBox.Add(P2);
      aBox.Add(P3);
    }
    aBox.Enlarge(TheDeflection);
    aBoxes(t) = aBox;
  }
}

void IntPatch_Polyhedron::PlaneEquation(const Standard_Integer Triang, gp_XYZ& NormalVector,
                                        Standard_Real& PolarDist) const
{
  gp_XYZ aNormal;
  if (IsDegenerate(Triang, aNormal))
  {
    NormalVector.SetCoord(1., 0., 0.);
    return;
  }
  Standard_Integer i1, i2, i3;
  Triangle(Triang, i1, i2, i3);
  NormalVector = aNormal;
  // Signed: normal (0, 0, 1) through vertex (2, 5, 3) gives 3, the reversed normal -3.
  PolarDist    = aNormal.Dot(CMyPnts[i1].XYZ());
}

Standard_Boolean IntPatch_Polyhedron::Contain(const Standard_Integer Triang, const gp_Pnt& P) const
{
  Standard_Integer i1, i2, i3;
  Triangle(Triang, i1, i2, i3);
  return Intf::Contain(CMyPnts[i1].XYZ(), CMyPnts[i2].XYZ(), CMyPnts[i3].XYZ(), P.XYZ());
}

Standard_Integer IntPatch_Polyhedron::TriConnex(const Standard_Integer Triang, const Standard_Integer Pivot,
                                                const Standard_Integer Pedge, Standard_Integer& TriCon,
                                                Standard_Integer& OtherP) const
{
  // Without an edge point, the edge of Triang at the pivot: on the strip's
  // upper row the diagonal down, else the row edge to the left when Triang
  // is the even triangle of the cell left of the pivot, else the diagonal up.
  Standard_Integer anEdge = Pedge;
  if (Triang != 0 && Pedge == 0)
  {
    // Rows and columns count from 0, L and c from 1. With nbdeltaV = 3, pivot 6 is row 1, column
    // 1; triangle 8 has L = 2, c = 2 and takes edge point 5, while triangle 7 has c = 1 and takes
    // point 11.
    const Standard_Integer rP = (Pivot - 1) / (nbdeltaV + 1), cP = (Pivot - 1) % (nbdeltaV + 1);
    const Standard_Integer L = (Triang - 1) / (2 * nbdeltaV) + 1, c = (Triang - 1) % (2 * nbdeltaV) + 1;
    Standard_Integer       rE = rP + 1, cE = cP + 1;
    if (L == rP)
    {
      rE = rP - 1;
      cE = cP - 1;
    }
    else if (c == 2 * cP)
    {
      rE = rP;
      cE = cP - 1;
    }
    anEdge = rE * (nbdeltaV + 1) + cE + 1;
  }
  Intf_TriangleGrid::TriConnex(nbdeltaU, nbdeltaV, Triang, Pivot, anEdge, TriCon, OtherP);

  const gp_Pnt& aPivot = CMyPnts[Pivot];
  if (aPivot.SquareDistance(CMyPnts[Pedge]) <= THE_CONFUSED)
  {
    OtherP = 0;
    TriCon = Triang;
    return Triang;
  }
  // TriCon and OtherP keep the grid's answer here; only the returned value tells the caller of the
  // coincidence.
  if (aPivot.SquareDistance(CMyPnts[OtherP]) <= THE_CONFUSED)
    return 0;
  return TriCon;
}
