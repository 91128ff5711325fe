#include <IntPolyh_Triangle.hxx>

#include <Bnd_Box.hxx>

#include <cmath>
#include <cstdio>

namespace
{
// Square modulus of a normal below which a triangle counts as flat.
const Standard_Real THE_NULL_NORMAL = 1e-23;
// Enlargement of a triangle box beyond its deflection.
const Standard_Real THE_MESH_TOLERANCE = 1e-6;

// Symbolic points and new triangles of a split: the ends S1, S2 of the split
// side, the third point C of the split triangle, the new middle M, the point
// D of the neighbour off the split side.
enum
{
  SymS1 = 0,
  SymS2 = 1,
  SymC  = 2,
  SymM  = 3,
  SymD  = 4
};

struct EdgeRecipe
{
  int myP1, myP2; // symbolic points
  int myT1, myT2; // new triangle slots 0..3 (t .. t+3), -1 for none
};

// New edges E, E+1, E+2 (and E+3) by split side, with the neighbour and
// without it.
const EdgeRecipe THE_EDGES_WITH[3][4] = {
    {{SymS1, SymM, 1, 3}, {SymM, SymS2, 0, 2}, {SymM, SymC, 0, 1}, {SymM, SymD, 2, 3}},
    {{SymS1, SymM, 0, 2}, {SymM, SymS2, 1, 3}, {SymM, SymC, 0, 1}, {SymM, SymD, 2, 3}},
    {{SymC, SymM, 0, 1}, {SymM, SymS1, 1, 3}, {SymM, SymD, 3, 2}, {SymM, SymS2, 0, 2}}};
const EdgeRecipe THE_EDGES_WITHOUT[3][3] = {
    {{SymS1, SymM, 1, -1}, {SymM, SymS2, 0, -1}, {SymM, SymC, 0, 1}},
    {{SymS1, SymM, 0, -1}, {SymM, SymS2, 1, -1}, {SymM, SymC, 0, 1}},
    {{SymC, SymM, 0, 1}, {SymM, SymS1, 1, -1}, {SymM, SymS2, 0, -1}}};

// Slots of the children: the split triangle's child holding S1 (A1) and S2
// (A2), the neighbour's child holding S1 (B1) and S2 (B2).
struct ChildSlots
{
  int myA1, myA2, myB1, myB2;
};
const ChildSlots THE_SLOTS[3] = {{1, 0, 3, 2}, {0, 1, 2, 3}, {1, 0, 3, 2}};

// Replaces theOld by theNew among the triangles of an edge: the first when
// it is theOld, otherwise the second.
void relink(IntPolyh_ArrayOfEdges& theEdges, const Standard_Integer theEdge, const Standard_Integer theOld,
            const Standard_Integer theNew)
{
  if (theEdge < 0)
    return;
  IntPolyh_Edge& anEdge = theEdges.ChangeValue(theEdge);
  if (anEdge.FirstTriangle() == theOld)
    anEdge.SetFirstTriangle(theNew);
  else
    anEdge.SetSecondTriangle(theNew);
}

Standard_Boolean joins(const IntPolyh_Edge& theEdge, const Standard_Integer a, const Standard_Integer b)
{
  return (theEdge.FirstPoint() == a && theEdge.SecondPoint() == b)
         || (theEdge.FirstPoint() == b && theEdge.SecondPoint() == a);
}

// Links a new triangle to the three edges that border it, given in any
// order: the one joining its first and second points goes on side 1, and
// so on.
void linkChild(IntPolyh_Triangle& theTri, const IntPolyh_ArrayOfEdges& theEdges, const Standard_Integer (&theCand)[3])
{
  const Standard_Integer aPts[3] = {theTri.FirstPoint(), theTri.SecondPoint(), theTri.ThirdPoint()};
  Standard_Integer       aSide[3] = {-1, -1, -1};
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c)
      if (theCand[c] >= 0 && joins(theEdges.Value(theCand[c]), aPts[k], aPts[(k + 1) % 3]))
      {
        aSide[k] = theCand[c];
        break;
      }
  theTri.LinkEdges2Triangle(theEdges, aSide[0], aSide[1], aSide[2]);
}
} // namespace

void IntPolyh_Triangle::TriangleDeflection(const Handle(Adaptor3d_HSurface)& theSurface,
                                           const IntPolyh_ArrayOfPoints&     thePoints)
{
  const IntPolyh_Point& P1 = thePoints.Value(p1);
  const IntPolyh_Point& P2 = thePoints.Value(p2);
  const IntPolyh_Point& P3 = thePoints.Value(p3);
  const int aNbDegenerated = (P1.Degenerated() ? 1 : 0) + (P2.Degenerated() ? 1 : 0) + (P3.Degenerated() ? 1 : 0);
  if (aNbDegenerated >= 2)
  {
    Fleche = 0.0;
    return;
  }
  const Standard_Real u = (P1.U() + P2.U() + P3.U()) / 3.0;
  const Standard_Real v = (P1.V() + P2.V() + P3.V()) / 3.0;
  const gp_Pnt        aG = theSurface->Value(u, v);
  IntPolyh_Point      aN;
  aN.Cross(P2.Sub(P1), P3.Sub(P1));
  const Standard_Real aSqMod = aN.SquareModulus();
  if (aSqMod > THE_NULL_NORMAL)
  {
    const Standard_Real aMod = std::sqrt(aSqMod);
    Fleche = std::fabs((aN.X() * (aG.X() - P1.X()) + aN.Y() * (aG.Y() - P1.Y()) + aN.Z() * (aG.Z() - P1.Z())) / aMod);
  }
  else
  {
    // A flat or collapsed triangle: its surface middle of a side lies on
    // the surface, whichever side is taken, so the deflection is 0.
    Fleche = 0.0;
  }
}

Standard_Integer IntPolyh_Triangle::CheckCommonEdge(const Standard_Integer PT1, const Standard_Integer PT2,
                                                    const Standard_Integer PT3, const Standard_Integer theIndex,
                                                    const IntPolyh_ArrayOfTriangles& theTriangles) const
{
  const IntPolyh_Triangle& aT = theTriangles.Value(theIndex);
  const Standard_Integer   A = aT.p1, B = aT.p2, C = aT.p3;
  const auto               isEnd = [PT1, PT2](const Standard_Integer P) { return P == PT1 || P == PT2; };
  if (isEnd(A))
  {
    if ((isEnd(B) && C != PT3) || (isEnd(C) && B != PT3))
      return theIndex;
    return -1;
  }
  if (isEnd(B) && isEnd(C) && A != PT3)
    return theIndex;
  return -1;
}

Standard_Integer IntPolyh_Triangle::GetNextTriangle2(const Standard_Integer numTri, const Standard_Integer k,
                                                     const IntPolyh_ArrayOfEdges& theEdges) const
{
  if (k < 1 || k > 3)
    return -1;
  const IntPolyh_Edge& anEdge = theEdges.Value(GetEdgeNumber(k));
  return anEdge.FirstTriangle() == numTri ? anEdge.SecondTriangle() : anEdge.FirstTriangle();
}

void IntPolyh_Triangle::MiddleRefinement(const Standard_Integer numTri, const Handle(Adaptor3d_HSurface)& theSurface,
                                         IntPolyh_ArrayOfPoints& thePoints, IntPolyh_ArrayOfTriangles& theTriangles,
                                         IntPolyh_ArrayOfEdges& theEdges)
{
  const Standard_Integer p = thePoints.NbItems(), t = theTriangles.NbItems(), E = theEdges.NbItems();
  const Standard_Integer aPts[3]   = {p1, p2, p3};
  const Standard_Integer anEdges[3] = {e1, e2, e3};

  // The longest side; side 3 unless side 1 or 2 is strictly longest.
  const Standard_Real L1 = thePoints.Value(p1).SquareDistance(thePoints.Value(p2));
  const Standard_Real L2 = thePoints.Value(p2).SquareDistance(thePoints.Value(p3));
  const Standard_Real L3 = thePoints.Value(p3).SquareDistance(thePoints.Value(p1));
  const int           s  = (L1 > L2 && L1 > L3) ? 0 : (L2 > L3 && L2 > L1) ? 1 : 2;

  Standard_Integer aSym[5] = {aPts[s], aPts[(s + 1) % 3], aPts[(s + 2) % 3], p, -1};
  thePoints.ChangeValue(p).Middle(theSurface, thePoints.Value(aSym[SymS1]), thePoints.Value(aSym[SymS2]));

  // The neighbour across the split side and its point off that side.
  Standard_Integer N = GetNextTriangle2(numTri, s + 1, theEdges);
  if (N >= 0)
  {
    const IntPolyh_Triangle& aNT = theTriangles.Value(N);
    const Standard_Integer   aNP[3] = {aNT.p1, aNT.p2, aNT.p3};
    for (int i = 0; i < 3 && aSym[SymD] < 0; ++i)
      if (aNP[i] != aSym[SymS1] && aNP[i] != aSym[SymS2])
        aSym[SymD] = aNP[i];
    if (aSym[SymD] < 0)
      N = -1; // a neighbour without a third point cannot be split
  }
  const Standard_Boolean hasN = N >= 0;

  // The children of both triangles: each is its parent with one end of the
  // split side replaced by M, so it keeps its parent's orientation.
  const ChildSlots& aSlots = THE_SLOTS[s];
  const auto        replaced = [&](const IntPolyh_Triangle& theParent, const Standard_Integer theOld) {
    return IntPolyh_Triangle(theParent.p1 == theOld ? p : theParent.p1, theParent.p2 == theOld ? p : theParent.p2,
                             theParent.p3 == theOld ? p : theParent.p3);
  };
  IntPolyh_Triangle aChildren[4];
  aChildren[aSlots.myA1] = IntPolyh_Triangle(aSym[SymC], aSym[SymS1], p);
  aChildren[aSlots.myA2] = IntPolyh_Triangle(aSym[SymS2], aSym[SymC], p);
  if (hasN)
  {
    const IntPolyh_Triangle& aNT = theTriangles.Value(N);
    aChildren[aSlots.myB1]       = replaced(aNT, aSym[SymS2]);
    aChildren[aSlots.myB2]       = replaced(aNT, aSym[SymS1]);
  }
  const int aNbNew = hasN ? 4 : 2;
  for (int i = 0; i < aNbNew; ++i)
  {
    IntPolyh_Triangle& aNew = theTriangles.ChangeValue(t + i);
    aNew                    = aChildren[i];
    aNew.TriangleDeflection(theSurface, thePoints);
    theTriangles.IncrementNbItems();
  }

  // New edges.
  const int aNbNewEdges = hasN ? 4 : 3;
  for (int i = 0; i < aNbNewEdges; ++i)
  {
    const EdgeRecipe& aR = hasN ? THE_EDGES_WITH[s][i] : THE_EDGES_WITHOUT[s][i];
    theEdges.ChangeValue(E + i) = IntPolyh_Edge(aSym[aR.myP1], aSym[aR.myP2], aR.myT1 < 0 ? -1 : t + aR.myT1,
                                                aR.myT2 < 0 ? -1 : t + aR.myT2);
    theEdges.IncrementNbItems();
  }
  const auto newEdge = [&](const int theA, const int theB) {
    for (int i = 0; i < aNbNewEdges; ++i)
      if (joins(theEdges.Value(E + i), aSym[theA], aSym[theB]))
        return E + i;
    return Standard_Integer(-1);
  };

  // Old edges bordering a child: the split triangle's two other sides, and
  // the neighbour's two sides through D.
  const Standard_Integer anOldS2C = anEdges[(s + 1) % 3], anOldCS1 = anEdges[(s + 2) % 3];
  relink(theEdges, anOldCS1, numTri, t + aSlots.myA1);
  relink(theEdges, anOldS2C, numTri, t + aSlots.myA2);
  linkChild(theTriangles.ChangeValue(t + aSlots.myA1), theEdges,
            {anOldCS1, newEdge(SymS1, SymM), newEdge(SymM, SymC)});
  linkChild(theTriangles.ChangeValue(t + aSlots.myA2), theEdges,
            {anOldS2C, newEdge(SymS2, SymM), newEdge(SymM, SymC)});
  if (hasN)
  {
    IntPolyh_Triangle&     aNT = theTriangles.ChangeValue(N);
    const Standard_Integer aNP[3] = {aNT.p1, aNT.p2, aNT.p3};
    Standard_Integer       aNS1D = -1, aNS2D = -1;
    for (int k = 0; k < 3; ++k)
    {
      const Standard_Integer a = aNP[k], b = aNP[(k + 1) % 3], anE = aNT.GetEdgeNumber(k + 1);
      if ((a == aSym[SymS1] && b == aSym[SymD]) || (b == aSym[SymS1] && a == aSym[SymD]))
        aNS1D = anE;
      else if ((a == aSym[SymS2] && b == aSym[SymD]) || (b == aSym[SymS2] && a == aSym[SymD]))
        aNS2D = anE;
    }
    relink(theEdges, aNS1D, N, t + aSlots.myB1);
    relink(theEdges, aNS2D, N, t + aSlots.myB2);
    linkChild(theTriangles.ChangeValue(t + aSlots.myB1), theEdges,
              {aNS1D, newEdge(SymS1, SymM), newEdge(SymM, SymD)});
    linkChild(theTriangles.ChangeValue(t + aSlots.myB2), theEdges,
              {aNS2D, newEdge(SymS2, SymM), newEdge(SymM, SymD)});
    aNT.Fleche = -1.0;
    aNT.IP     = 0;
  }

  Fleche = -1.0;
  IP     = 0;
  thePoints.IncrementNbItems();
}

void IntPolyh_Triangle::MultipleMiddleRefinement(const Standard_Integer            nbAffinages,
                                                 const Standard_Integer            numTri,
                                                 const Handle(Adaptor3d_HSurface)& theSurface,
                                                 IntPolyh_ArrayOfPoints&           thePoints,
                                                 IntPolyh_ArrayOfTriangles&        theTriangles,
                                                 IntPolyh_ArrayOfEdges&            theEdges)
{
  const Standard_Integer t0 = theTriangles.NbItems();
  theTriangles.ChangeValue(numTri).MiddleRefinement(numTri, theSurface, thePoints, theTriangles, theEdges);
  if (nbAffinages <= 1)
    return;
  const Standard_Integer k     = nbAffinages > 5 ? 4 : nbAffinages - 1;
  const Standard_Integer aLast = t0 + (1 << (2 * k));
  for (Standard_Integer i = t0; i < aLast && i < theTriangles.NbItems(); ++i)
  {
    // A triangle split meanwhile as a neighbour is gone: splitting it again
    // would relink edges of live triangles.
    IntPolyh_Triangle& aT = theTriangles.ChangeValue(i);
    if (aT.IP == 0 || aT.Fleche < 0.0)
      continue;
    aT.MiddleRefinement(i, theSurface, thePoints, theTriangles, theEdges);
  }
}

void IntPolyh_Triangle::MultipleMiddleRefinement2(const Standard_Real theCriterion, const Bnd_Box& theBox,
                                                  const Standard_Integer            numTri,
                                                  const Handle(Adaptor3d_HSurface)& theSurface,
                                                  IntPolyh_ArrayOfPoints&           thePoints,
                                                  IntPolyh_ArrayOfTriangles&        theTriangles,
                                                  IntPolyh_ArrayOfEdges&            theEdges)
{
  const Standard_Integer t0     = theTriangles.NbItems();
  const Standard_Integer aLimit = t0 + 250;
  MiddleRefinement(numTri, theSurface, thePoints, theTriangles, theEdges);
  // Once more than 250 triangles were added, the scan jumps past those
  // counted before each step and goes on only while splits add more.
  for (Standard_Integer i = t0; i < theTriangles.NbItems(); ++i)
  {
    const Standard_Integer c  = theTriangles.NbItems();
    IntPolyh_Triangle&     aT = theTriangles.ChangeValue(i);
    if (aT.CompareBoxTriangle(theBox, thePoints) == 0)
      aT.IP = 0;
    else if (aT.Fleche > theCriterion)
      aT.MiddleRefinement(i, theSurface, thePoints, theTriangles, theEdges);
    if (c > aLimit)
      i = c;
  }
}

Standard_Integer IntPolyh_Triangle::CompareBoxTriangle(const Bnd_Box&                theBox,
                                                       const IntPolyh_ArrayOfPoints& thePoints) const
{
  Bnd_Box aBox;
  for (const Standard_Integer P : {p1, p2, p3})
  {
    const IntPolyh_Point& aP = thePoints.Value(P);
    aBox.Add(gp_Pnt(aP.X(), aP.Y(), aP.Z()));
  }
  aBox.Enlarge(Fleche + THE_MESH_TOLERANCE);
  return aBox.IsOut(theBox) ? 0 : 1;
}

void IntPolyh_Triangle::LinkEdges2Triangle(const IntPolyh_ArrayOfEdges& theEdges, const Standard_Integer theEdge1,
                                           const Standard_Integer theEdge2, const Standard_Integer theEdge3)
{
  if (theEdge1 < 0 || theEdge2 < 0 || theEdge3 < 0)
    return;
  e1  = theEdge1;
  e2  = theEdge2;
  e3  = theEdge3;
  oe1 = theEdges.Value(e1).FirstPoint() == p1 ? 1 : -1;
  oe2 = theEdges.Value(e2).FirstPoint() == p2 ? 1 : -1;
  oe3 = theEdges.Value(e3).FirstPoint() == p3 ? 1 : -1;
}

void IntPolyh_Triangle::SetEdgeandOrientation(const Standard_Integer k, const IntPolyh_ArrayOfEdges& theEdges)
{
  Standard_Integer S, F;
  if (k == 1)
    S = p1, F = p2;
  else if (k == 2)
    S = p2, F = p3;
  else if (k == 3)
    S = p3, F = p1;
  else
    return;
  const Standard_Integer aNb = theEdges.NbItems();
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const IntPolyh_Edge&   anEdge = theEdges.Value(i);
    const Standard_Integer a = anEdge.FirstPoint(), b = anEdge.SecondPoint();
    if (a == b)
      continue;
    if (a == S && b == F)
    {
      SetEdge(k, i);
      SetEdgeOrientation(k, 1);
      return;
    }
    if (a == F && b == S)
    {
      SetEdge(k, i);
      SetEdgeOrientation(k, -1);
      return;
    }
  }
}

void IntPolyh_Triangle::Dump(const Standard_Integer i) const
{
  std::printf("\nTriangle(%3d) : Points %5d %5d %5d Edges %5d %5d %5d fleche: %8f  intersection possible %8d  "
              "intersection: %5d\n",
              i, p1, p2, p3, e1, e2, e3, Fleche, IP, II);
}

void IntPolyh_Triangle::DumpFleche(const Standard_Integer i) const
{
  std::printf("\nTriangle(%3d) fleche: %5f\n", i, Fleche);
}
