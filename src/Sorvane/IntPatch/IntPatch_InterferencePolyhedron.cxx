/*
 * Intersects the triangles of two polyhedra, or of one with itself, and stores section segments
 * and tangent zones in the lists inherited from Intf_Interference. A public entry sets the
 * tolerance and calls Interference, which sorts the boxes of one side and hands the candidate
 * pairs to Intersect. Intersect loads the point numbers, computes both planes, then runs
 * CoupleCharacteristics, whose tables feed the vertex and edge tests. Nearly coplanar pairs go on
 * to TangentZoneValue; the others yield at most one segment. The member arrays are overwritten
 * pair by pair, so these steps must keep their order.
 */
#include <IntPatch_InterferencePolyhedron.hxx>

#include <Bnd_BoundSortBox.hxx>
#include <Intf.hxx>
#include <Intf_SectionPoint.hxx>
#include <TColStd_ListIteratorOfListOfInteger.hxx>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Vertex i of a triangle starts edge i and ends edge previous(i).
constexpr Standard_Integer THE_NEXT[3]     = {1, 2, 0};
// Vertex i bounds two edges, i and THE_PREVIOUS[i]: a point found on vertex 0 concerns edges 0 and
// 2.
constexpr Standard_Integer THE_PREVIOUS[3] = {2, 0, 1};

// The gap of the exact tests of a pair.
constexpr Standard_Real THE_GAP = 1.e-13;

// Bnd_Box::Get raises an exception on a void box. Perform has already returned in that case,
// because IsOut answers true as soon as one of the boxes is void.
Standard_Real BoxVolume(const Bnd_Box& theBox)
{
  Standard_Real x0, y0, z0, x1, y1, z1;
  theBox.Get(x0, y0, z0, x1, y1, z1);
  return (x1 - x0) * (y1 - y0) * (z1 - z0);
}

// The section points of one triangle pair: never more than the cases can
// make (nine of each pairing kind, three of each one-sided kind).
class PairPoints
{
public:
  void Add(const Intf_SectionPoint& theP) { myPoints[static_cast<size_t>(myNb++)] = theP; }
  Standard_Integer         Length() const { return myNb; }
  const Intf_SectionPoint& operator()(const Standard_Integer i) const { return myPoints[static_cast<size_t>(i)]; }

private:
  // Four pairing kinds (vertex or edge against vertex or edge) of nine points and four one-sided
  // kinds of three give 36 + 12 = 48. Add relies on this size, so a new kind of point needs a
  // larger array.
  std::array<Intf_SectionPoint, 48> myPoints;
  Standard_Integer                  myNb = 0;
};

// An edge of a polyhedron as a section point's element: its point numbers,
// smaller first, and the parameter from the smaller one.
struct EdgeOf
{
  // The order makes the edge the same for both triangles that share it: points 7 and 4 give 4, 7
  // whichever triangle is read. The parameter is not held here; the callers reverse it themselves
  // when the triangle runs the edge from 7 to 4.
  Standard_Integer myFirst, mySecond;
  EdgeOf(const Standard_Integer a, const Standard_Integer b) : myFirst(std::min(a, b)), mySecond(std::max(a, b)) {}
};

Standard_Boolean IsOnFace(const Intf_SectionPoint& theP, const Standard_Boolean theFirst)
{
  Intf_PIType      aType;
  Standard_Integer i1, i2;
  Standard_Real    aParam;
  // The flag selects whose element is read. A point on the face of the first polyhedron is one
  // that a vertex or edge of the second brought in, which is how Intersect tells the ends of the
  // two triangles apart.
  if (theFirst)
    theP.InfoFirst(aType, i1, i2, aParam);
  else
    theP.InfoSecond(aType, i1, i2, aParam);
  return aType == Intf_Face;
}
} // namespace

IntPatch_InterferencePolyhedron::IntPatch_InterferencePolyhedron()
    : Intf_Interference(Standard_False),
      PairIncidence(0.)
{
}

IntPatch_InterferencePolyhedron::IntPatch_InterferencePolyhedron(const IntPatch_Polyhedron& FirstPol,
                                                                 const IntPatch_Polyhedron& SeconPol)
    : Intf_Interference(Standard_False),
      PairIncidence(0.)
{
  Perform(FirstPol, SeconPol);
}

IntPatch_InterferencePolyhedron::IntPatch_InterferencePolyhedron(const IntPatch_Polyhedron& Objet)
    : Intf_Interference(Standard_True),
      PairIncidence(0.)
{
  // The one polyhedron stands on both sides, so its deflection counts twice: 0.01 gives a
  // tolerance of 0.02.
  Tolerance = 2. * Objet.DeflectionOverEstimation();
  Interference(Objet, Objet);
}

void IntPatch_InterferencePolyhedron::Perform(const IntPatch_Polyhedron& FirstPol,
                                              const IntPatch_Polyhedron& SeconPol)
{
  // This also empties the result lists of the base class, so it must come before the early return:
  // polyhedra with disjoint boxes then end with no result instead of the previous one.
  SelfInterference(Standard_False);
  if (FirstPol.Bounding().IsOut(SeconPol.Bounding()))
    return;
  Tolerance = FirstPol.DeflectionOverEstimation() + SeconPol.DeflectionOverEstimation();
  Interference(FirstPol, SeconPol);
}

void IntPatch_InterferencePolyhedron::Perform(const IntPatch_Polyhedron& Objet)
{
  SelfInterference(Standard_True);
  Tolerance = 2. * Objet.DeflectionOverEstimation();
  Interference(Objet, Objet);
}

void IntPatch_InterferencePolyhedron::Interference(const IntPatch_Polyhedron& FirstPol,
                                                   const IntPatch_Polyhedron& SeconPol)
{
  // The second polyhedron is sorted when the first has more than twice its triangles or over eight
  // times its box volume. With 300 against 100 triangles, 300 > 200 sorts the second; with 200
  // against 100 the first stays sorted unless its box is too large.
  const Standard_Integer NA = FirstPol.NbTriangles(), NB = SeconPol.NbTriangles();
  // The boxes of the smaller polyhedron are sorted, the other one's query
  // them; a self-interference sorts its own.
  const Standard_Boolean isFirstSorted =
      SelfIntf || !(NA > 2 * NB || BoxVolume(FirstPol.Bounding()) > 8. * BoxVolume(SeconPol.Bounding()));
  Bnd_BoundSortBox aSorter;
  if (isFirstSorted)
  {
    // Compare returns the indices of the sorted boxes that meet the query box. They are used
    // directly as triangle numbers, so the component boxes must be numbered like the triangles,
    // from 1.
    aSorter.Initialize(FirstPol.Bounding(), FirstPol.ComponentsBounding());
    const Bnd_Array1OfBox& aBoxes = SeconPol.ComponentsBounding()->Array1();
    // In a self-interference the test it.Value() < t2 takes each pair once and never a triangle
    // with itself: triangles 4 and 9 are intersected at t2 = 9 and passed over at t2 = 4.
    for (Standard_Integer t2 = 1; t2 <= NB; ++t2)
      for (TColStd_ListIteratorOfListOfInteger it(aSorter.Compare(aBoxes(t2))); it.More(); it.Next())
        if (!SelfIntf || it.Value() < t2)
          Intersect(it.Value(), FirstPol, t2, SeconPol);
  }
  else
  {
    aSorter.Initialize(SeconPol.Bounding(), SeconPol.ComponentsBounding());
    const Bnd_Array1OfBox& aBoxes = FirstPol.ComponentsBounding()->Array1();
    // The roles of query and sorted boxes are exchanged here, but Intersect still receives the
    // triangle of the first polyhedron first, since the section points depend on that order.
    for (Standard_Integer t1 = 1; t1 <= NA; ++t1)
      for (TColStd_ListIteratorOfListOfInteger it(aSorter.Compare(aBoxes(t1))); it.More(); it.Next())
        if (!SelfIntf || t1 < it.Value())
          Intersect(t1, FirstPol, it.Value(), SeconPol);
  }
}

void IntPatch_InterferencePolyhedron::CoupleCharacteristics(const IntPatch_Polyhedron& FirstPol,
                                                            const IntPatch_Polyhedron& SeconPol)
{
  // Vertices1 and Vertices2 must already hold the current pair. Edge n runs from vertex n to
  // THE_NEXT[n], whatever their point numbers, hence the later reversals of parameters.
  for (Standard_Integer n = 0; n < 3; ++n)
  {
    Edges1[n] = FirstPol.Point(Vertices1[THE_NEXT[n]]).XYZ() - FirstPol.Point(Vertices1[n]).XYZ();
    Edges2[n] = SeconPol.Point(Vertices2[THE_NEXT[n]]).XYZ() - SeconPol.Point(Vertices2[n]).XYZ();
    Edge1Lengths[n] = Edges1[n].Modulus();
    Edge2Lengths[n] = Edges2[n].Modulus();
  }
  // The edges of a triangle add up to zero, so the three cross products are equal and their sum is
  // a long normal. The longer of R1 and R2 becomes the common reference for signs, so one flat
  // triangle does not spoil them if the other has an area.
  const gp_XYZ R1 = Edges1[0].Crossed(Edges1[1]) + Edges1[1].Crossed(Edges1[2]) + Edges1[2].Crossed(Edges1[0]);
  const gp_XYZ R2 = Edges2[0].Crossed(Edges2[1]) + Edges2[1].Crossed(Edges2[2]) + Edges2[2].Crossed(Edges2[0]);
  const gp_XYZ R  = R2.SquareModulus() > R1.SquareModulus() ? R2 : R1;

  for (Standard_Integer i = 0; i < 3; ++i)
    for (Standard_Integer j = 0; j < 3; ++j)
    {
      const gp_XYZ g          = FirstPol.Point(Vertices1[i]).XYZ() - SeconPol.Point(Vertices2[j]).XYZ();
      VertexDistances[i][j]   = g.Modulus();
      const Standard_Real l2  = Edge2Lengths[j];
      const Standard_Real l1  = Edge1Lengths[i];
      // An edge of almost no length defines no line and would divide by nearly zero; the plain
      // distance to its start vertex takes its place, without a sign.
      if (l2 > 1.e-16)
      {
        const gp_XYZ c              = g.Crossed(Edges2[j]);
        // The distance is to the whole line of the edge, and its sign tells the side. With g = (1,
        // 2, 0), an edge (4, 0, 0) and R along +Z, c is (0, 0, -8) and the entry is -8 / 4 = -2.
        // Two vertices with entries of opposite sign lie on opposite sides of the edge.
        VertexToEdgeDistances[i][j] = (R.Dot(c) > 0. ? 1. : -1.) * c.Modulus() / l2;
      }
      else
        VertexToEdgeDistances[i][j] = VertexDistances[i][j];
      if (l1 > 1.e-16)
      {
        const gp_XYZ c              = g.Crossed(Edges1[i]);
        // The sign is reversed against the table above because g points from the second triangle
        // to the first, while here the offset from the edge to the vertex is -g. Both tables thus
        // follow one convention.
        EdgeToVertexDistances[i][j] = (R.Dot(c) > 0. ? -1. : 1.) * c.Modulus() / l1;
      }
      else
        EdgeToVertexDistances[i][j] = VertexDistances[i][j];
    }
}

// A vertex lies on an edge when it is within the tolerance of the edge's
// line and nearer to both ends than their distance: strictly inside, and
// deterministic where the sum of its distances to the ends equals the
// edge's length.
Standard_Boolean IntPatch_InterferencePolyhedron::VertexOnSecondEdge(const Standard_Integer i,
                                                                     const Standard_Integer j,
                                                                     const Standard_Real    theTol,
                                                                     Standard_Real&         theParam) const
{
  const Standard_Integer k = THE_NEXT[j];
  // Demanding that the edge be longer than both end distances also rejects an edge of zero length,
  // so the division below has a positive sum. On failure theParam is left untouched.
  if (std::abs(VertexToEdgeDistances[i][j]) > theTol
      || Edge2Lengths[j] <= std::max(VertexDistances[i][j], VertexDistances[i][k]))
    return Standard_False;
  // Distances of 1 and 3 to the ends give 1 / 4 = 0.25. If the edge starts at its larger point
  // number, the value becomes 0.75.
  theParam = VertexDistances[i][j] / (VertexDistances[i][j] + VertexDistances[i][k]);
  if (Vertices2[j] > Vertices2[k])
    theParam = 1. - theParam;
  return Standard_True;
}

Standard_Boolean IntPatch_InterferencePolyhedron::VertexOnFirstEdge(const Standard_Integer j,
                                                                    const Standard_Integer i,
                                                                    const Standard_Real    theTol,
                                                                    Standard_Real&         theParam) const
{
  const Standard_Integer k = THE_NEXT[i];
  // The arguments come as second vertex, first edge, but the tables stay indexed by the first
  // triangle, then the second; the far end of the edge is therefore the row k.
  if (std::abs(EdgeToVertexDistances[i][j]) > theTol
      || Edge1Lengths[i] <= std::max(VertexDistances[i][j], VertexDistances[k][j]))
    return Standard_False;
  theParam = VertexDistances[i][j] / (VertexDistances[i][j] + VertexDistances[k][j]);
  if (Vertices1[i] > Vertices1[k])
    theParam = 1. - theParam;
  return Standard_True;
}

void IntPatch_InterferencePolyhedron::Intersect(const Standard_Integer Tri1, const IntPatch_Polyhedron& FirstPol,
                                                const Standard_Integer Tri2, const IntPatch_Polyhedron& SeconPol)
{
  // The section points are gathered from the most special case to the most general: vertex on
  // vertex, vertex on edge, vertex in plane, edge on edge, edge through face. Each case closes the
  // vertices and edges it has used, so that a later one does not count the same place again.
  FirstPol.Triangle(Tri1, Vertices1[0], Vertices1[1], Vertices1[2]);
  SeconPol.Triangle(Tri2, Vertices2[0], Vertices2[1], Vertices2[2]);
  // Shared vertices are recognised by point number, not by position: two points at the same place
  // with different numbers do not stop the pair.
  if (SelfIntf)
    for (Standard_Integer i = 0; i < 3; ++i)
      for (Standard_Integer j = 0; j < 3; ++j)
        if (Vertices1[i] == Vertices2[j])
          return;

  auto P1 = [&](const Standard_Integer i) -> const gp_Pnt& { return FirstPol.Point(Vertices1[i]); };
  auto P2 = [&](const Standard_Integer j) -> const gp_Pnt& { return SeconPol.Point(Vertices2[j]); };

  gp_XYZ        N1, N2;
  Standard_Real d1 = 0., d2 = 0.;
  Intf::PlaneEquation(P1(0), P1(1), P1(2), N1, d1);
  Intf::PlaneEquation(P2(0), P2(1), P2(2), N2, d2);
  // The normals have unit length, so this is the absolute cosine of the angle between the planes:
  // 1 for parallel planes, 0 for perpendicular ones.
  PairIncidence = std::abs(N2.Dot(N1));

  Standard_Real s1[3], s2[3];
  for (Standard_Integer n = 0; n < 3; ++n)
  {
    // These are signed distances, s2 of the second triangle's vertices from the first plane and s1
    // the reverse. Their signs decide the tangent test and the edge crossings.
    s2[n] = N1.Dot(P2(n).XYZ()) - d1;
    s1[n] = N2.Dot(P1(n).XYZ()) - d2;
  }
  // The tables have to be ready before the tangent test, because TangentZoneValue reads them as
  // well.
  CoupleCharacteristics(FirstPol, SeconPol);

  // Nearly coplanar triangles, each with vertices strictly on both sides of
  // the other's plane: a tangent zone.
  Standard_Boolean isNear = Standard_True;
  for (Standard_Integer n = 0; n < 3; ++n)
    isNear = isNear && std::abs(s1[n]) <= Tolerance && std::abs(s2[n]) <= Tolerance;
  // The absolute value of the sum falls short of the sum of absolute values just when the signs
  // are mixed: 0.01, 0.02 and -0.01 give 0.02 against 0.04. With a single sign both sides add the
  // same magnitudes in the same order, so the exact comparison is reliable.
  if (isNear && std::abs(s2[0] + s2[1] + s2[2]) != std::abs(s2[0]) + std::abs(s2[1]) + std::abs(s2[2])
      && std::abs(s1[0] + s1[1] + s1[2]) != std::abs(s1[0]) + std::abs(s1[1]) + std::abs(s1[2]))
  {
    Intf_TangentZone aZone;
    if (TangentZoneValue(aZone, FirstPol, Tri1, SeconPol, Tri2))
    {
      // Insert tries to merge the zone into those already stored; a zone it does not take becomes
      // a new entry.
      if (!Insert(aZone))
        myTZones.Append(aZone);
    }
    // A pair treated as tangent ends here even without a zone, so it never adds a section segment.
    return;
  }

  PairPoints       S;
  // on1 counts the points lying on a vertex or edge of the first triangle, on2 those of the
  // second. A point on the boundary of both counts twice.
  Standard_Integer on1 = 0, on2 = 0;
  // In par, -1 means nothing found yet, 0 marks a touched vertex and another value is the
  // parameter of a point on the edge of that index. In free, 1 means the edge may still receive a
  // point.
  Standard_Real    par1[3] = {-1., -1., -1.}, par2[3] = {-1., -1., -1.};
  Standard_Integer free1[3] = {1, 1, 1}, free2[3] = {1, 1, 1};
  // Both edges that end at the vertex are closed with it, or the same point would come back as a
  // crossing of each.
  auto touch1 = [&](const Standard_Integer i) {
    par1[i]               = 0.;
    free1[i]              = 0;
    free1[THE_PREVIOUS[i]] = 0;
  };
  auto touch2 = [&](const Standard_Integer j) {
    par2[j]               = 0.;
    free2[j]              = 0;
    free2[THE_PREVIOUS[j]] = 0;
  };

  // Vertex on vertex.
  for (Standard_Integer i = 0; i < 3; ++i)
    for (Standard_Integer j = 0; j < 3; ++j)
      if (VertexDistances[i][j] <= THE_GAP)
      {
        S.Add(Intf_SectionPoint(P1(i), Intf_Vertex, Vertices1[i], 0, 0., Intf_Vertex, Vertices2[j], 0, 0.,
                                PairIncidence));
        touch1(i);
        touch2(j);
        ++on1;
        ++on2;
      }

  // Vertex of the first on an edge of the second.
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    if (par1[i] != -1.)
      continue;
    for (Standard_Integer j = 0; j < 3; ++j)
    {
      const Standard_Integer k = THE_NEXT[j];
      Standard_Real          p = 0.;
      if (free2[j] != 1 || !VertexOnSecondEdge(i, j, THE_GAP, p))
        continue;
      par2[j] = p;
      const EdgeOf e(Vertices2[j], Vertices2[k]);
      S.Add(Intf_SectionPoint(P1(i), Intf_Vertex, Vertices1[i], 0, 0., Intf_Edge, e.myFirst, e.mySecond, p,
                              PairIncidence));
      touch1(i);
      // An edge not lying in the other plane meets it once, so it is closed after its first point.
      free2[j] = 0;
      ++on1;
      ++on2;
    }
  }

  // Vertex of the second on an edge of the first.
  for (Standard_Integer j = 0; j < 3; ++j)
  {
    if (par2[j] != -1.)
      continue;
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      const Standard_Integer k = THE_NEXT[i];
      Standard_Real          p = 0.;
      if (free1[i] != 1 || !VertexOnFirstEdge(j, i, THE_GAP, p))
        continue;
      par1[i] = p;
      const EdgeOf e(Vertices1[i], Vertices1[k]);
      S.Add(Intf_SectionPoint(P2(j), Intf_Edge, e.myFirst, e.mySecond, p, Intf_Vertex, Vertices2[j], 0, 0.,
                              PairIncidence));
      touch2(j);
      free1[i] = 0;
      ++on1;
      ++on2;
    }
  }

  // Vertex of the second in the plane of the first.
  for (Standard_Integer j = 0; j < 3; ++j)
    if (par2[j] != 0. && std::abs(s2[j]) <= THE_GAP)
    {
      // Being on the face means here just being in its plane; the point may lie outside the
      // triangle. The comparison along the common line below decides whether the triangles really
      // overlap there.
      S.Add(Intf_SectionPoint(P2(j), Intf_Face, Tri1, 0, 0., Intf_Vertex, Vertices2[j], 0, 0., PairIncidence));
      touch2(j);
      ++on2;
    }

  // Vertex of the first in the plane of the second.
  for (Standard_Integer i = 0; i < 3; ++i)
    if (par1[i] != 0. && std::abs(s1[i]) <= THE_GAP)
    {
      S.Add(Intf_SectionPoint(P1(i), Intf_Vertex, Vertices1[i], 0, 0., Intf_Face, Tri2, 0, 0., PairIncidence));
      touch1(i);
      ++on1;
    }

  // Whether the edge from vertex a to vertex b crosses the other plane
  // strictly inside.
  auto crosses = [](const Standard_Real* s, const Standard_Integer a, const Standard_Integer b) {
    // A product of zero means an end lies in the plane, which the vertex cases deal with.
    // Distances of 1 and -3 give r = 1 / 4. Testing r again excludes a ratio that rounding has
    // carried to an end.
    if (s[a] * s[b] >= 0.)
      return false;
    const Standard_Real r = s[a] / (s[a] - s[b]);
    return r > 0. && r < 1.;
  };

  // Edge on edge.
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    const Standard_Integer k = THE_NEXT[i];
    if (free1[i] != 1 || !crosses(s1, i, k))
      continue;
    for (Standard_Integer j = 0; j < 3; ++j)
    {
      const Standard_Integer l = THE_NEXT[j];
      if (free2[j] != 1 || !crosses(s2, j, l))
        continue;
      gp_XYZ        Q1, Q2;
      Standard_Real delta1, delta2;
      // The parameter is measured from the smaller point number. With 3 at vertex k and -1 at
      // vertex i, delta1 is 4 and the parameter from k is 0.75; the edge vector leads from i to k,
      // so the point is reached by subtracting.
      if (Vertices1[i] > Vertices1[k])
      {
        delta1  = VertexToEdgeDistances[k][j] - VertexToEdgeDistances[i][j];
        par1[i] = VertexToEdgeDistances[k][j] / delta1;
        Q1      = P1(k).XYZ() - par1[i] * Edges1[i];
      }
      else
      {
        delta1  = VertexToEdgeDistances[i][j] - VertexToEdgeDistances[k][j];
        par1[i] = VertexToEdgeDistances[i][j] / delta1;
        Q1      = P1(i).XYZ() + par1[i] * Edges1[i];
      }
      if (Vertices2[j] > Vertices2[l])
      {
        delta2  = EdgeToVertexDistances[i][l] - EdgeToVertexDistances[i][j];
        par2[j] = EdgeToVertexDistances[i][l] / delta2;
        Q2      = P2(l).XYZ() - par2[j] * Edges2[j];
      }
      else
      {
        delta2  = EdgeToVertexDistances[i][j] - EdgeToVertexDistances[i][l];
        par2[j] = EdgeToVertexDistances[i][j] / delta2;
        Q2      = P2(j).XYZ() + par2[j] * Edges2[j];
      }
      // Q1 and Q2 come from two separate computations, one along each edge, and must coincide
      // within the gap. While a rejected edge stays free, the edge and face cases below replace
      // its trial parameter.
      if (std::abs(delta1) <= THE_GAP || std::abs(delta2) <= THE_GAP || (Q2 - Q1).Modulus() > THE_GAP)
        continue;
      const EdgeOf e1(Vertices1[i], Vertices1[k]), e2(Vertices2[j], Vertices2[l]);
      S.Add(Intf_SectionPoint(gp_Pnt(Q1), Intf_Edge, e1.myFirst, e1.mySecond, par1[i], Intf_Edge, e2.myFirst,
                              e2.mySecond, par2[j], PairIncidence));
      free1[i] = 0;
      free2[j] = 0;
      ++on1;
      ++on2;
    }
  }

  // Edge of the first through the face of the second.
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    const Standard_Integer k = THE_NEXT[i];
    if (free1[i] != 1 || !crosses(s1, i, k))
      continue;
    // Distances of 2 and -1 give lambda = 2 / 3 from vertex i, which places the point. The stored
    // parameter becomes 1 / 3 if vertex i has the larger number.
    const Standard_Real lambda = s1[i] / (s1[i] - s1[k]);
    par1[i]                    = Vertices1[i] > Vertices1[k] ? 1. - lambda : lambda;
    const EdgeOf e(Vertices1[i], Vertices1[k]);
    S.Add(Intf_SectionPoint(gp_Pnt(P1(i).XYZ() + lambda * Edges1[i]), Intf_Edge, e.myFirst, e.mySecond, par1[i],
                            Intf_Face, Tri2, 0, 0., PairIncidence));
    ++on1;
  }

  // Edge of the second through the face of the first.
  for (Standard_Integer j = 0; j < 3; ++j)
  {
    const Standard_Integer l = THE_NEXT[j];
    if (free2[j] != 1 || !crosses(s2, j, l))
      continue;
    // As for the first triangle, mu places the point from vertex j, and just the stored parameter
    // is turned to start from the smaller number.
    const Standard_Real mu = s2[j] / (s2[j] - s2[l]);
    par2[j]                = Vertices2[j] > Vertices2[l] ? 1. - mu : mu;
    const EdgeOf e(Vertices2[j], Vertices2[l]);
    S.Add(Intf_SectionPoint(gp_Pnt(P2(j).XYZ() + mu * Edges2[j]), Intf_Face, Tri1, 0, 0., Intf_Edge, e.myFirst,
                            e.mySecond, par2[j], PairIncidence));
    ++on2;
  }

  const Standard_Integer aTotal = S.Length();
  // A triangle crossing the other plane does so at two points of its boundary, which bound a
  // stretch of the common line. With another count on either side there are no two stretches to
  // compare, as when a triangle touches the plane at one vertex.
  if (on1 != 2 || on2 != 2)
    return;

  // The points in order along the common line of the two planes.
  const gp_XYZ                      aLine = N1.Crossed(N2);
  std::array<Standard_Integer, 48>  anOrder;
  std::array<Standard_Real, 48>     aKey;
  for (Standard_Integer n = 0; n < aTotal; ++n)
  {
    anOrder[static_cast<size_t>(n)] = n;
    // The keys serve for ordering alone, so the direction of the line needs no unit length.
    aKey[static_cast<size_t>(n)]    = aLine.Dot(S(n).Pnt().XYZ());
  }
  // This insertion sort moves a point only past a strictly larger key, so points with equal keys
  // keep the order in which they were found. At most four points arrive here, since on1 + on2 is
  // 4.
  for (Standard_Integer n = 1; n < aTotal; ++n)
    for (Standard_Integer m = n; m > 0 && aKey[static_cast<size_t>(anOrder[static_cast<size_t>(m - 1)])]
                                              > aKey[static_cast<size_t>(anOrder[static_cast<size_t>(m)])];
         --m)
      std::swap(anOrder[static_cast<size_t>(m - 1)], anOrder[static_cast<size_t>(m)]);

  // A section along an edge shared by two triangles of one polyhedron is
  // kept for the higher-numbered one only.
  auto isKeptOnEdge = [](const Standard_Real* par, const Standard_Integer* V, const IntPatch_Polyhedron& Pol,
                         const Standard_Integer Tri) {
    Standard_Integer a = -1, b = -1;
    // Two touched vertices mean that the edge between them carries the section: par = {0, -1, 0}
    // gives a = 0 and b = 2. With fewer, the section is not along an edge and is kept.
    if (par[0] == 0.)
    {
      a = 0;
      b = par[1] == 0. ? 1 : (par[2] == 0. ? 2 : -1);
    }
    else if (par[1] == 0. && par[2] == 0.)
    {
      a = 1;
      b = 2;
    }
    if (a < 0 || b < 0)
      return true;
    Standard_Integer aNeighbour = 0, anOther = 0;
    Pol.TriConnex(Tri, V[a], V[b], aNeighbour, anOther);
    // If triangles 9 and 12 share the edge, 9 sees neighbour 12 and drops the section, while 12
    // sees 9 and keeps it. A neighbour number of 0 keeps it too.
    return aNeighbour <= Tri;
  };
  if (!isKeptOnEdge(par1, Vertices1, FirstPol, Tri1) || !isKeptOnEdge(par2, Vertices2, SeconPol, Tri2))
    return;
  if (aTotal < 2)
    return;

  const Intf_SectionPoint& p = S(anOrder[0]);
  const Intf_SectionPoint& q = S(anOrder[1]);
  // The common part starts where the second stretch begins. With ends at 0 and 5 for one triangle
  // and at 3 and 8 for the other, p is at 0, q at 3 and the third point at 5, so the segment runs
  // from 3 to 5.
  auto fromFace = [&](const Standard_Boolean theFirst) {
    if (IsOnFace(q, theFirst))
    {
      // Here p and q bound the same triangle's stretch and the other stretch follows, so they do
      // not overlap; the segment is accepted only if it is shorter than the tolerance.
      if (p.Pnt().Distance(q.Pnt()) < Tolerance)
        Insert(p, q);
    }
    else if (IsOnFace(q, !theFirst) && aTotal >= 3)
      Insert(q, S(anOrder[2]));
  };
  // A first point on neither face lies on the boundary of both triangles. Both stretches then
  // start at p, and the nearer end, q, closes the common part.
  if (IsOnFace(p, Standard_True))
    fromFace(Standard_True);
  else if (IsOnFace(p, Standard_False))
    fromFace(Standard_False);
  else
    Insert(p, q);
}

Standard_Boolean IntPatch_InterferencePolyhedron::TangentZoneValue(Intf_TangentZone&          TheTZ,
                                                                   const IntPatch_Polyhedron& FirstPol,
                                                                   const Standard_Integer     Tri1,
                                                                   const IntPatch_Polyhedron& SeconPol,
                                                                   const Standard_Integer     Tri2) const
{
  auto P1 = [&](const Standard_Integer i) -> const gp_Pnt& { return FirstPol.Point(Vertices1[i]); };
  auto P2 = [&](const Standard_Integer j) -> const gp_Pnt& { return SeconPol.Point(Vertices2[j]); };

  // n counts the points found, refused ones included. In found1 and found2, 0 means not located, 1
  // inside the face, 2 on an edge and 3 on a vertex.
  Standard_Integer n = 0, found1[3] = {0, 0, 0}, found2[3] = {0, 0, 0};
  PairPoints       S;

  for (Standard_Integer i = 0; i < 3; ++i)
  {
    for (Standard_Integer j = 0; j < 3 && found1[i] == 0; ++j)
    {
      const Standard_Integer k = THE_NEXT[j];
      Standard_Real          p = 0.;
      if (VertexDistances[i][j] <= Tolerance)
      {
        S.Add(Intf_SectionPoint(P1(i), Intf_Vertex, Vertices1[i], 0, 0., Intf_Vertex, Vertices2[j], 0, 0., 1.));
        // Marking the second triangle's vertex too keeps it from being added again when its own
        // vertices are examined.
        found1[i] = found2[j] = 3;
        ++n;
      }
      else if (VertexOnSecondEdge(i, j, Tolerance, p))
      {
        const EdgeOf e(Vertices2[j], Vertices2[k]);
        S.Add(Intf_SectionPoint(P1(i), Intf_Vertex, Vertices1[i], 0, 0., Intf_Edge, e.myFirst, e.mySecond, p, 1.));
        found1[i] = 2;
        ++n;
      }
    }
    // The face is tried last, so a vertex near the border is recorded on the most precise element.
    if (found1[i] == 0 && Intf::Contain(P2(0), P2(1), P2(2), P1(i)))
    {
      S.Add(Intf_SectionPoint(P1(i), Intf_Vertex, Vertices1[i], 0, 0., Intf_Face, Tri2, 0, 0., 1.));
      found1[i] = 1;
      ++n;
    }
  }

  // Each vertex of the first triangle adds at most one point, so three points mean that all of it
  // lies on the second. Its vertices then outline the zone and nothing more is searched.
  Standard_Boolean isComplete = n >= 3;
  if (!isComplete)
  {
    for (Standard_Integer j = 0; j < 3; ++j)
    {
      if (found2[j] != 0)
        continue;
      for (Standard_Integer i = 0; i < 3 && found2[j] == 0; ++i)
      {
        const Standard_Integer k = THE_NEXT[i];
        Standard_Real          p = 0.;
        if (VertexOnFirstEdge(j, i, Tolerance, p))
        {
          const EdgeOf e(Vertices1[i], Vertices1[k]);
          S.Add(Intf_SectionPoint(P2(j), Intf_Edge, e.myFirst, e.mySecond, p, Intf_Vertex, Vertices2[j], 0, 0., 1.));
          found2[j] = 2;
          ++n;
        }
      }
      if (found2[j] == 0 && Intf::Contain(P1(0), P1(1), P1(2), P2(j)))
      {
        S.Add(Intf_SectionPoint(P2(j), Intf_Face, Tri1, 0, 0., Intf_Vertex, Vertices2[j], 0, 0., 1.));
        found2[j] = 1;
        ++n;
      }
    }
    // The count n mixes points of both triangles, so the second one's inclusion is read from
    // found2 instead.
    isComplete = found2[0] != 0 && found2[1] != 0 && found2[2] != 0;
  }

  // The vertices go in before any crossing, because the zone accepts or refuses a crossing
  // according to the points it already holds.
  for (Standard_Integer m = 0; m < S.Length(); ++m)
    TheTZ.Append(S(m));

  if (!isComplete)
  {
    // The crossings of the two triangles' edges; a point the zone refuses
    // is offered again once the others are in.
    PairPoints aRefused;
    for (Standard_Integer i = 0; i < 3; ++i)
    {
      const Standard_Integer k = THE_NEXT[i];
      // Two triangles in a plane overlap in a polygon of at most six corners, which is where the
      // limit on n comes from.
      for (Standard_Integer j = 0; j < 3 && n < 6; ++j)
      {
        const Standard_Integer l = THE_NEXT[j];
        // The edges cross when each separates the ends of the other, hence the two sign tests.
        // They also keep both divisions below away from zero.
        if (VertexToEdgeDistances[i][j] * VertexToEdgeDistances[k][j] >= 0.
            || EdgeToVertexDistances[i][j] * EdgeToVertexDistances[i][l] >= 0.)
          continue;
        Standard_Real lambda =
            VertexToEdgeDistances[i][j] / (VertexToEdgeDistances[i][j] - VertexToEdgeDistances[k][j]);
        Standard_Real mu = EdgeToVertexDistances[i][j] / (EdgeToVertexDistances[i][j] - EdgeToVertexDistances[i][l]);
        // The point is placed with mu counted from vertex j, so this has to precede the reversal
        // of mu for storage.
        const gp_Pnt  aP(P2(j).XYZ() + mu * Edges2[j]);
        if (Vertices1[i] > Vertices1[k])
          lambda = 1. - lambda;
        if (Vertices2[j] > Vertices2[l])
          mu = 1. - mu;
        const EdgeOf            e1(Vertices1[i], Vertices1[k]), e2(Vertices2[j], Vertices2[l]);
        const Intf_SectionPoint aPoint(aP, Intf_Edge, e1.myFirst, e1.mySecond, lambda, Intf_Edge, e2.myFirst,
                                       e2.mySecond, mu, PairIncidence);
        ++n;
        if (!TheTZ.Insert(aPoint))
          aRefused.Add(aPoint);
      }
    }
    // Retry from the last refused point backwards; an accepted one leaves
    // the list and the pass starts again from its new end.
    std::array<Standard_Boolean, 48> isTaken{};
    // Each successful pass removes one refused point, so the loop ends at the latest when all are
    // taken, or at the first pass in which the zone accepts none.
    for (Standard_Boolean isAccepted = aRefused.Length() > 0; isAccepted;)
    {
      isAccepted = Standard_False;
      for (Standard_Integer m = aRefused.Length() - 1; m >= 0 && !isAccepted; --m)
        if (!isTaken[static_cast<size_t>(m)] && TheTZ.Insert(aRefused(m)))
        {
          isTaken[static_cast<size_t>(m)] = Standard_True;
          isAccepted                      = Standard_True;
        }
    }
    for (Standard_Integer m = aRefused.Length() - 1; m >= 0; --m)
      if (!isTaken[static_cast<size_t>(m)])
        aRefused(m).Dump(4);
  }

  // Fewer than three points enclose no area. The result is then false and Intersect discards the
  // zone, although points may have been appended to it.
  if (n < 3)
    n = 0;
  return n > 0;
}
