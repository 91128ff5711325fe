/*
 * Reads the ends of edges and wires from the orientations of their vertices, and collects
 * sub-shapes into indexed maps. FirstVertex, LastVertex and the wire form of Vertices all rest on
 * the edge form of Vertices.
 */
#include <TopExp.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <vector>

void TopExp::Vertices(const TopoDS_Edge& theE, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2,
                      const Standard_Boolean theCumOri)
{
  theV1.Nullify();
  theV2.Nullify();
  // The False keeps the edge's own orientation out of the vertices, so they are read as stored;
  // otherwise a reversed edge would be exchanged here and again below.
  for (TopoDS_Iterator anIt(theE, Standard_False); anIt.More(); anIt.Next())
  {
    const TopoDS_Shape& aV = anIt.Value();
    if (aV.Orientation() == TopAbs_FORWARD)
      theV1 = TopoDS::Vertex(aV);
    else if (aV.Orientation() == TopAbs_REVERSED)
      theV2 = TopoDS::Vertex(aV);
  }
  if (theCumOri && theE.Orientation() == TopAbs_REVERSED)
  {
    TopoDS_Vertex aTmp = theV1;
    theV1              = theV2;
    theV2              = aTmp;
    // Reversing after the exchange makes the first vertex FORWARD and the last REVERSED again.
    if (!theV1.IsNull())
      theV1.Reverse();
    if (!theV2.IsNull())
      theV2.Reverse();
  }
}

TopoDS_Vertex TopExp::FirstVertex(const TopoDS_Edge& theE, const Standard_Boolean theCumOri)
{
  TopoDS_Vertex aV1, aV2;
  Vertices(theE, aV1, aV2, theCumOri);
  return aV1;
}

TopoDS_Vertex TopExp::LastVertex(const TopoDS_Edge& theE, const Standard_Boolean theCumOri)
{
  TopoDS_Vertex aV1, aV2;
  Vertices(theE, aV1, aV2, theCumOri);
  return aV2;
}

void TopExp::Vertices(const TopoDS_Wire& theW, TopoDS_Vertex& theV1, TopoDS_Vertex& theV2)
{
  theV1.Nullify();
  theV2.Nullify();
  std::vector<TopoDS_Vertex> aStarts, anEnds;
  for (TopoDS_Iterator anIt(theW); anIt.More(); anIt.Next())
  {
    if (anIt.Value().ShapeType() != TopAbs_EDGE)
      continue;
    TopoDS_Vertex aF, aL;
    Vertices(TopoDS::Edge(anIt.Value()), aF, aL, Standard_True);
    aStarts.push_back(aF);
    anEnds.push_back(aL);
  }
  const auto isIn = [](const TopoDS_Vertex& theV, const std::vector<TopoDS_Vertex>& theList) {
    for (const TopoDS_Vertex& aV : theList)
      if (!aV.IsNull() && aV.IsSame(theV))
        return Standard_True;
    return Standard_False;
  };
  // The first vertex is a start at which no edge ends. Edges A-B and B-C give starts A, B and ends
  // B, C, so theV1 is A and theV2 is C.
  for (const TopoDS_Vertex& aV : aStarts)
    if (!aV.IsNull() && !isIn(aV, anEnds))
    {
      theV1 = aV;
      break;
    }
  for (const TopoDS_Vertex& aV : anEnds)
    if (!aV.IsNull() && !isIn(aV, aStarts))
    {
      theV2 = aV;
      break;
    }
  if (theV1.IsNull() && theV2.IsNull() && !aStarts.empty())
  {
    // Closed: both ends are the first vertex of the first edge.
    theV1 = aStarts.front();
    theV2 = aStarts.front();
    if (!theV2.IsNull())
      theV2.Reverse();
  }
}

void TopExp::MapShapes(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theT, TopTools_IndexedMapOfShape& theM)
{
  // The explorer may meet a shared shape several times; the map keeps one position for it.
  for (TopExp_Explorer anEx(theS, theT); anEx.More(); anEx.Next())
    theM.Add(anEx.Current());
}

void TopExp::MapShapes(const TopoDS_Shape& theS, TopTools_IndexedMapOfShape& theM)
{
  if (theS.IsNull())
    return;
  theM.Add(theS);
  // A sub-shape already in the map is still descended into, which adds no new entries.
  for (TopoDS_Iterator anIt(theS); anIt.More(); anIt.Next())
    MapShapes(anIt.Value(), theM);
}
