/*
 * Grows a caller's box around a shape, keeping what the box already holds. Faces go first: each
 * gives its edges and, where these are not enough, a sampling of its surface, with one map shared
 * by all faces so that a common edge is boxed once. Edges outside faces and vertices outside edges
 * follow. An edge, a sampled surface or a free vertex is gathered in a local box, widened there
 * and then merged.
 */
#include <BRepBndLib.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

namespace
{
const Standard_Integer THE_CURVE_SAMPLES   = 32;
const Standard_Integer THE_SURFACE_SAMPLES = 16;

void addEdge(const TopoDS_Edge& theE, Bnd_Box& theB)
{
  Standard_Real            aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve) aC     = BRep_Tool::Curve(theE, aFirst, aLast);
  if (aC.IsNull())
  {
    // A degenerated edge: its vertices are its points.
    for (TopExp_Explorer anEx(theE, TopAbs_VERTEX); anEx.More(); anEx.Next())
    {
      Bnd_Box aVB;
      aVB.Add(BRep_Tool::Pnt(TopoDS::Vertex(anEx.Current())));
      aVB.Enlarge(BRep_Tool::Tolerance(theE));
      theB.Add(aVB);
    }
    return;
  }
  Bnd_Box                  aBox;
  const Handle(Geom_Line)  aLine = Handle(Geom_Line)::DownCast(aC);
  const Standard_Boolean   isInfFirst = Precision::IsInfinite(aFirst), isInfLast = Precision::IsInfinite(aLast);
  if (isInfFirst || isInfLast)
  {
    if (aLine.IsNull())
    {
      // A curve other than a line gives no fixed direction to open along, so the box becomes the
      // whole space.
      theB.SetWhole();
      return;
    }
    const gp_Dir aD = aLine->Position().Direction();
    // The finite end anchors the box; with both ends infinite the line's origin does, and the two
    // opposite directions added next cover the line. A range from 0 to infinity adds the point at
    // 0, then the forward direction.
    aBox.Add(isInfFirst ? (isInfLast ? aLine->Position().Location() : aC->Value(aLast)) : aC->Value(aFirst));
    if (isInfFirst)
      aBox.Add(aD.Reversed());
    if (isInfLast)
      aBox.Add(aD);
  }
  else if (!aLine.IsNull())
  {
    aBox.Add(aC->Value(aFirst));
    aBox.Add(aC->Value(aLast));
  }
  else
  {
    // Samples, widened by the largest gap between the curve and a chord.
    gp_Pnt        aPrev = aC->Value(aFirst);
    Standard_Real aGap  = 0.0;
    aBox.Add(aPrev);
    for (Standard_Integer i = 1; i <= THE_CURVE_SAMPLES; ++i)
    {
      const Standard_Real aT0 = aFirst + (aLast - aFirst) * (i - 1) / THE_CURVE_SAMPLES;
      const Standard_Real aT1 = aFirst + (aLast - aFirst) * i / THE_CURVE_SAMPLES;
      const gp_Pnt        aP  = aC->Value(aT1);
      const gp_Pnt        aM  = aC->Value(0.5 * (aT0 + aT1));
      // The curve at mid-parameter is compared with the middle of the chord. On a full circle of
      // radius 1 each chord spans 11.25 degrees, the gap is about 0.0048 and the box is widened by
      // about 0.0096.
      aGap = Max(aGap, aM.Distance(gp_Pnt((aPrev.XYZ() + aP.XYZ()) * 0.5)));
      aBox.Add(aP);
      aBox.Add(aM);
      aPrev = aP;
    }
    aBox.Enlarge(2.0 * aGap);
  }
  // The larger of the sampling gap and the tolerance is passed, so a fine tolerance does not
  // replace a wider gap.
  aBox.Enlarge(Max(aBox.GetGap(), BRep_Tool::Tolerance(theE)));
  theB.Add(aBox);
}

void addSurface(const Handle(Geom_Surface)& theS, const Standard_Real theU0, const Standard_Real theU1,
                const Standard_Real theV0, const Standard_Real theV1, const Standard_Real theTol, Bnd_Box& theB)
{
  constexpr Standard_Integer aN = THE_SURFACE_SAMPLES;
  const auto aU = [&](const Standard_Integer i) { return theU0 + (theU1 - theU0) * i / aN; };
  const auto aV = [&](const Standard_Integer j) { return theV0 + (theV1 - theV0) * j / aN; };
  // The grid, each node evaluated once.
  gp_Pnt  aGrid[(aN + 1) * (aN + 1)];
  Bnd_Box aBox;
  for (Standard_Integer i = 0; i <= aN; ++i)
    for (Standard_Integer j = 0; j <= aN; ++j)
    {
      gp_Pnt& aP = aGrid[i * (aN + 1) + j];
      theS->D0(aU(i), aV(j), aP);
      aBox.Add(aP);
    }
  // Each cell's centre against the mean of its corners.
  Standard_Real aGap = 0.0;
  for (Standard_Integer i = 0; i < aN; ++i)
    for (Standard_Integer j = 0; j < aN; ++j)
    {
      // Rows follow u and hold aN + 1 nodes, so offset 1 steps in v, aN + 1 in u and aN + 2 in
      // both.
      const gp_Pnt* aCorner = aGrid + i * (aN + 1) + j;
      const gp_XYZ  aMean =
        (aCorner[0].XYZ() + aCorner[aN + 1].XYZ() + aCorner[1].XYZ() + aCorner[aN + 2].XYZ()) * 0.25;
      const gp_Pnt aCentre = theS->Value(0.5 * (aU(i) + aU(i + 1)), 0.5 * (aV(j) + aV(j + 1)));
      aBox.Add(aCentre);
      aGap = Max(aGap, aCentre.Distance(gp_Pnt(aMean)));
    }
  aBox.Enlarge(Max(2.0 * aGap, theTol));
  theB.Add(aBox);
}

// The edges of a face not boxed yet (theDone: those boxed, whatever their
// orientation).
void addFace(const TopoDS_Face& theF, TopTools_MapOfShape& theDone, Bnd_Box& theB)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF);
  if (aS.IsNull())
    return;
  const Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast(aS);
  TopExp_Explorer          anEx(theF, TopAbs_EDGE);
  // Read before the loop, which exhausts the explorer.
  const Standard_Boolean   hasEdges = anEx.More();
  for (; anEx.More(); anEx.Next())
    if (theDone.Add(anEx.Current()))
      addEdge(TopoDS::Edge(anEx.Current()), theB);
  // A bounded plane region lies within the box of its boundary, so the edges suffice. A curved
  // face can bulge past its edges and goes on to the sampling.
  if (hasEdges && !aPlane.IsNull())
    return;
  Standard_Real aU0, aU1, aV0, aV1;
  BRepTools::FaceBounds(theF, aU0, aU1, aV0, aV1);
  if (Precision::IsInfinite(aU0) || Precision::IsInfinite(aU1) || Precision::IsInfinite(aV0)
      || Precision::IsInfinite(aV1))
  {
    if (aPlane.IsNull())
    {
      theB.SetWhole();
      return;
    }
    const gp_Ax3& aPos = aPlane->Position();
    // Only a plane without edges gets here: its origin and four opposed directions open the box
    // across the plane, leaving it thin along the normal when that is a coordinate axis.
    theB.Add(aPos.Location());
    theB.Add(aPos.XDirection());
    theB.Add(aPos.XDirection().Reversed());
    theB.Add(aPos.YDirection());
    theB.Add(aPos.YDirection().Reversed());
    return;
  }
  addSurface(aS, aU0, aU1, aV0, aV1, BRep_Tool::Tolerance(theF), theB);
}
} // namespace

void BRepBndLib::Add(const TopoDS_Shape& theS, Bnd_Box& theB, const Standard_Boolean)
{
  if (theS.IsNull())
    return;
  TopTools_MapOfShape aDone;
  for (TopExp_Explorer anEx(theS, TopAbs_FACE); anEx.More(); anEx.Next())
    addFace(TopoDS::Face(anEx.Current()), aDone, theB);
  // The third argument skips edges found under a face. The map is not consulted: an edge met twice
  // is only merged again, which costs time but does not change the extent.
  for (TopExp_Explorer anEx(theS, TopAbs_EDGE, TopAbs_FACE); anEx.More(); anEx.Next())
    addEdge(TopoDS::Edge(anEx.Current()), theB);
  for (TopExp_Explorer anEx(theS, TopAbs_VERTEX, TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    const TopoDS_Vertex& aV = TopoDS::Vertex(anEx.Current());
    Bnd_Box              aVB;
    aVB.Add(BRep_Tool::Pnt(aV));
    aVB.Enlarge(BRep_Tool::Tolerance(aV));
    theB.Add(aVB);
  }
}
