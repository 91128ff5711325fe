/*
 * Marks the edges where two faces meet smoothly, by comparing the faces' normals along each edge.
 * A first pass over the faces gathers the uses of each distinct edge; a second takes the edges
 * with exactly two uses, probes both normals at common parameters and writes G1 into the edge. The
 * shape is thus changed in place, and what was recorded before is kept.
 */
#include <BRepLib.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <vector>

namespace
{
// Interior points of an edge at which the normals are compared.
const Standard_Integer THE_NB_PROBES = 5;

// On a seam both uses name the same face and differ in the edge's orientation, so the edge is kept
// as explored, not as indexed.
struct EdgeUse
{
  TopoDS_Face Face;
  TopoDS_Edge Edge; // as the face uses it
};

// The unit normal of theF at the point of parameter theT on theE, with the
// face's orientation; false when it is not defined there.
Standard_Boolean normalAt(const TopoDS_Face& theF, const TopoDS_Edge& theE, const Standard_Real theT, gp_Dir& theN)
{
  Standard_Real              aFirst = 0.0, aLast = 0.0;
  const Handle(Geom2d_Curve) aPC    = BRep_Tool::CurveOnSurface(theE, theF, aFirst, aLast);
  if (aPC.IsNull())
    return Standard_False;
  const Handle(Geom_Surface) aS  = BRep_Tool::Surface(theF);
  const gp_Pnt2d             aUV = aPC->Value(theT);
  gp_Pnt                     aP;
  gp_Vec                     aDU, aDV;
  aS->D1(aUV.X(), aUV.Y(), aP, aDU, aDV);
  const gp_Vec aN = aDU.Crossed(aDV);
  // Where a surface collapses, as at the apex of a cone, the derivatives span no plane. One such
  // probe is enough for isRegular() to refuse the edge.
  if (aN.Magnitude() <= gp::Resolution())
    return Standard_False;
  theN = gp_Dir(theF.Orientation() == TopAbs_REVERSED ? -aN : aN);
  return Standard_True;
}

Standard_Boolean isRegular(const EdgeUse& theA, const EdgeUse& theB, const Standard_Real theAngle)
{
  Standard_Real aFirst = 0.0, aLast = 0.0;
  BRep_Tool::Range(theA.Edge, theA.Face, aFirst, aLast);
  for (Standard_Integer i = 1; i <= THE_NB_PROBES; ++i)
  {
    // The ends are left out: a range of [0, 6] is probed at 1, 2, 3, 4 and 5. The same parameter
    // serves both faces, so their parameter curves must run together along the edge.
    const Standard_Real aT = aFirst + (aLast - aFirst) * i / (THE_NB_PROBES + 1);
    gp_Dir              aNA, aNB;
    if (!normalAt(theA.Face, theA.Edge, aT, aNA) || !normalAt(theB.Face, theB.Edge, aT, aNB))
      return Standard_False;
    if (aNA.Angle(aNB) > theAngle)
      return Standard_False;
  }
  return Standard_True;
}
} // namespace

void BRepLib::EncodeRegularity(const TopoDS_Shape& theS, const Standard_Real theAngle)
{
  TopTools_IndexedMapOfShape          anEdges;
  // The map numbers its edges from 1, so entry 0 stays empty.
  std::vector<std::vector<EdgeUse>> aUses(1);
  for (TopExp_Explorer aFaces(theS, TopAbs_FACE); aFaces.More(); aFaces.Next())
  {
    const TopoDS_Face& aF = TopoDS::Face(aFaces.Current());
    for (TopExp_Explorer anEx(aF, TopAbs_EDGE); anEx.More(); anEx.Next())
    {
      const Standard_Integer anIndex = anEdges.Add(anEx.Current());
      if (static_cast<std::size_t>(anIndex) >= aUses.size())
        aUses.resize(static_cast<std::size_t>(anIndex) + 1);
      aUses[static_cast<std::size_t>(anIndex)].push_back({aF, TopoDS::Edge(anEx.Current())});
    }
  }
  BRep_Builder aB;
  for (Standard_Integer i = 1; i <= anEdges.Extent(); ++i)
  {
    const std::vector<EdgeUse>& aList = aUses[static_cast<std::size_t>(i)];
    // A free edge has one use, and an edge where three faces meet has three; neither has a single
    // pair to compare.
    if (aList.size() != 2)
      continue;
    const TopoDS_Edge& anE = TopoDS::Edge(anEdges(i));
    if (BRep_Tool::Degenerated(anE) || BRep_Tool::HasContinuity(anE, aList[0].Face, aList[1].Face))
      continue;
    if (isRegular(aList[0], aList[1], theAngle))
      aB.Continuity(anE, aList[0].Face, aList[1].Face, GeomAbs_G1);
  }
}
