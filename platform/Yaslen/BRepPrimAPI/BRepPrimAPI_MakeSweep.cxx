/*
 * Builds the swept shape from its smallest pieces upwards and caches them by source vertex or
 * edge. Build picks the case by shape type; sweptFace gathers the edges swept by the two ends of
 * an edge, adds the edge at the end of the sweep and hands all four sides to BRepLib_QuadFace.
 * Thanks to the caches, neighbouring faces of a wire share edges and vertices instead of holding
 * coincident copies.
 */
#include <BRepPrimAPI_MakeSweep.hxx>

#include <BRepLib_QuadFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

namespace
{
// The slot of theS in a list kept alongside theMap, grown as needed.
template <class T>
T& slot(TopTools_IndexedMapOfShape& theMap, std::vector<T>& theList, const TopoDS_Shape& theS)
{
  // Add returns the old index for a shape already in the map, whatever its orientation, and
  // indices start at 1, so entry 0 stays unused. One vertex map serves two lists that grow
  // separately, hence the size test even for a known vertex. The returned reference holds only
  // until the same list grows again.
  const std::size_t anIndex = static_cast<std::size_t>(theMap.Add(theS));
  if (theList.size() <= anIndex)
    theList.resize(anIndex + 1);
  return theList[anIndex];
}
} // namespace

BRepPrimAPI_MakeSweep::~BRepPrimAPI_MakeSweep() = default;

const TopoDS_Shape& BRepPrimAPI_MakeSweep::Shape() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("BRepPrimAPI_MakeSweep::Shape");
  return myShape;
}

TopoDS_Vertex BRepPrimAPI_MakeSweep::endVertex(const TopoDS_Vertex& theV)
{
  // A closed sweep ends on the vertex it started from, so the swept edge has that one vertex at
  // both ends.
  if (ClosesUp())
    return TopoDS::Vertex(theV.Oriented(TopAbs_FORWARD));
  TopoDS_Vertex& anEnd = slot(myVertices, myEndVertices, theV);
  if (anEnd.IsNull())
    BRep_Builder().MakeVertex(anEnd, BRep_Tool::Pnt(theV).Transformed(EndPlacement()),
                              BRep_Tool::Tolerance(theV));
  return anEnd;
}

TopoDS_Edge BRepPrimAPI_MakeSweep::sweptEdge(const TopoDS_Vertex& theV)
{
  const TopoDS_Vertex anEnd   = endVertex(theV);
  TopoDS_Edge&        aSwept  = slot(myVertices, mySweptEdges, theV);
  if (aSwept.IsNull())
    aSwept = SweptEdge(TopoDS::Vertex(theV.Oriented(TopAbs_FORWARD)), anEnd);
  return aSwept;
}

TopoDS_Edge BRepPrimAPI_MakeSweep::endEdge(const TopoDS_Edge& theE)
{
  if (ClosesUp())
    return TopoDS::Edge(theE.Oriented(TopAbs_FORWARD));
  TopoDS_Edge& anEnd = slot(myEdges, myEndEdges, theE);
  if (!anEnd.IsNull())
    return anEnd;
  BRep_Builder             aB;
  Standard_Real            aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve) aC     = BRep_Tool::Curve(theE, aFirst, aLast);
  // The placement is a translation or a rotation, so the moved curve keeps its parameterisation
  // and the old range still fits it.
  aB.MakeEdge(anEnd, Handle(Geom_Curve)::DownCast(aC->Transformed(EndPlacement())), BRep_Tool::Tolerance(theE));
  aB.Range(anEnd, aFirst, aLast);
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(theE, aV1, aV2);
  if (!aV1.IsNull())
    aB.Add(anEnd, endVertex(aV1).Oriented(TopAbs_FORWARD));
  if (!aV2.IsNull())
    aB.Add(anEnd, endVertex(aV2).Oriented(TopAbs_REVERSED));
  return anEnd;
}

TopoDS_Face BRepPrimAPI_MakeSweep::sweptFace(const TopoDS_Edge& theE)
{
  Standard_Real            aFirst = 0.0, aLast = 0.0;
  const Handle(Geom_Curve) aC     = BRep_Tool::Curve(theE, aFirst, aLast);
  TopoDS_Vertex            aV1, aV2;
  // The edge's own orientation is not cumulated here, so aV1 is the vertex at aFirst even when
  // theE is reversed.
  TopExp::Vertices(theE, aV1, aV2);
  // An edge without a 3D curve or without both end vertices cannot give four sides; the null face
  // makes Build stop with the maker not done.
  if (aC.IsNull() || aV1.IsNull() || aV2.IsNull())
    return TopoDS_Face();
  const TopoDS_Edge aForward = TopoDS::Edge(theE.Oriented(TopAbs_FORWARD));
  const TopoDS_Edge aStart = sweptEdge(aV1), anEnd = sweptEdge(aV2), aLastEdge = endEdge(theE);
  const Handle(Geom_Surface) aS = SweptSurface(aC);
  const Standard_Real        aL = SweepLength();
  using Side                    = BRepLib_QuadFace::Side;
  TopoDS_Face aF;
  // In a prism the profile lies on v = 0 and v = aL, in a revolution on u = 0 and u = aL. When the
  // sweep closes up, aForward and aLastEdge are one edge, and for a closed profile edge aStart and
  // anEnd are; Make turns such a pair into a seam.
  if (ProfileAlongU())
    aF = BRepLib_QuadFace::Make(aS, Side{aForward, BRepLib_QuadFace::VLine(0.0)},
                                Side{anEnd, BRepLib_QuadFace::ULine(aLast)},
                                Side{aLastEdge, BRepLib_QuadFace::VLine(aL)},
                                Side{aStart, BRepLib_QuadFace::ULine(aFirst)}, Precision::Confusion());
  else
    aF = BRepLib_QuadFace::Make(aS, Side{aStart, BRepLib_QuadFace::VLine(aFirst)},
                                Side{aLastEdge, BRepLib_QuadFace::ULine(aL)},
                                Side{anEnd, BRepLib_QuadFace::VLine(aLast)},
                                Side{aForward, BRepLib_QuadFace::ULine(0.0)}, Precision::Confusion());
  if (theE.Orientation() == TopAbs_REVERSED)
    aF.Reverse();
  return aF;
}

void BRepPrimAPI_MakeSweep::Build(const TopoDS_Shape& theS)
{
  myIsDone = Standard_False;
  myFirst  = theS;
  if (theS.IsNull())
    return;
  BRep_Builder aB;
  switch (theS.ShapeType())
  {
    case TopAbs_VERTEX: {
      myShape = sweptEdge(TopoDS::Vertex(theS));
      myLast  = endVertex(TopoDS::Vertex(theS));
      break;
    }
    case TopAbs_EDGE: {
      myShape = sweptFace(TopoDS::Edge(theS));
      if (myShape.IsNull())
        return;
      myLast = endEdge(TopoDS::Edge(theS));
      break;
    }
    case TopAbs_WIRE: {
      TopoDS_Shell aShell;
      TopoDS_Wire  anEndWire;
      aB.MakeShell(aShell);
      aB.MakeWire(anEndWire);
      for (TopoDS_Iterator anIt(theS); anIt.More(); anIt.Next())
      {
        if (anIt.Value().ShapeType() != TopAbs_EDGE)
          continue;
        const TopoDS_Edge& anE = TopoDS::Edge(anIt.Value());
        const TopoDS_Face  aF  = sweptFace(anE);
        if (aF.IsNull())
          return;
        aB.Add(aShell, aF);
        // End edges are cached forward, so the source orientation is put back to make the end wire
        // run like the given one.
        aB.Add(anEndWire, endEdge(anE).Oriented(anE.Orientation()));
      }
      myShape = aShell;
      myLast  = anEndWire;
      break;
    }
    default: return;
  }
  myIsDone = Standard_True;
}
