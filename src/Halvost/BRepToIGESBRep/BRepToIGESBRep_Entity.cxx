/*
 * Turns topology into IGES solid, shell, face and loop entities, going down from TransferShape
 * through solids, shells, faces and wires to the edges. Loops do not hold points or 3D curves
 * themselves: they refer by index to one vertex list and one edge list shared by the whole result.
 * The entries are gathered in myVertices, myEdges and myCurves while the loops are made, and
 * TransferShape fills the two list entities from them once the walk is over. The indices are
 * therefore fixed as soon as a loop is written, and a face that fails must take its own entries
 * out again. Orientation is kept apart from the geometry, as flags on the edges of a loop, the
 * faces of a shell and the shells of a solid.
 */
#include <BRepToIGESBRep_Entity.hxx>

#include <BRepToIGES_BRWire.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESSolid_HArray1OfFace.hxx>
#include <IGESSolid_HArray1OfLoop.hxx>
#include <IGESSolid_HArray1OfShell.hxx>
#include <IGESSolid_HArray1OfVertexList.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Precision.hxx>
#include <ShapeAlgo.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <string>
#include <vector>

namespace
{
Handle(TColStd_HArray1OfInteger) integers(const std::vector<Standard_Integer>& theValues)
{
  // The vector counts from 0 and the array from 1, so value i goes to place i + 1.
  Handle(TColStd_HArray1OfInteger) anArray =
    new TColStd_HArray1OfInteger(1, static_cast<Standard_Integer>(theValues.size()));
  for (std::size_t i = 0; i < theValues.size(); ++i)
    anArray->SetValue(static_cast<Standard_Integer>(i) + 1, theValues[i]);
  return anArray;
}

// An array 1..n of the items, of the handle-array class TheArray.
template <class TheArray, class TheItem>
Standard_Handle<TheArray> items(const std::vector<TheItem>& theItems)
{
  Standard_Handle<TheArray> anArray = new TheArray(1, static_cast<Standard_Integer>(theItems.size()));
  for (std::size_t i = 0; i < theItems.size(); ++i)
    anArray->SetValue(static_cast<Standard_Integer>(i) + 1, theItems[i]);
  return anArray;
}

// TransferWire asks this first: a wire of unbounded edges has no vertex for a loop to refer to.
Standard_Boolean hasVertex(const TopoDS_Shape& theShape)
{
  TopExp_Explorer anExp(theShape, TopAbs_VERTEX);
  return anExp.More();
}

// Only REVERSED gives 0; INTERNAL and EXTERNAL count as forward, like FORWARD.
Standard_Integer forwardFlag(const TopoDS_Shape& theShape)
{
  return theShape.Orientation() == TopAbs_REVERSED ? 0 : 1;
}

// theShell, written for a shell in the shell's own frame, made the shell
// used reversed: every face the other way, the form kept.  A shell entity
// that no solid holds carries the way the shell is used in its own flags.
void useReversed(const Handle(IGESSolid_Shell)& theShell)
{
  // The entity is changed in place, so whoever already holds its handle sees the new flags. Flags
  // 1, 1, 0 become 0, 0, 1. Calling it twice brings back the first state, so it must run once for
  // each reversed use.
  std::vector<Handle(IGESSolid_Face)> aFaces;
  std::vector<Standard_Integer>       aFlags;
  for (Standard_Integer i = 1; i <= theShell->NbFaces(); ++i)
  {
    aFaces.push_back(theShell->Face(i));
    aFlags.push_back(theShell->Orientation(i) ? 0 : 1);
  }
  // The closed state is read before Init and set again after it, so that a shell marked open for
  // its lost faces stays open whatever Init does to the form.
  const Standard_Boolean isClosed = theShell->IsClosed();
  theShell->Init(items<IGESSolid_HArray1OfFace>(aFaces), integers(aFlags));
  theShell->SetClosed(isClosed);
}

// The edges of theWire in the order a loop is written: the wire's own
// order where each edge starts at the vertex the one before ends at (the
// last one closing on the first), else the order that connects them on
// theFace.  A walk on the face alone may take the wrong one of two edges
// leaving a vertex (a seam and a circle ending on it) where the parameter
// curves lie a period apart, and write a loop broken in space.
std::vector<TopoDS_Edge> loopEdges(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
{
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    if (anIt.Value().ShapeType() == TopAbs_EDGE)
      anEdges.push_back(TopoDS::Edge(anIt.Value()));
  Standard_Boolean isConnected = !anEdges.empty();
  for (std::size_t i = 0; i < anEdges.size() && isConnected; ++i)
  {
    // With the orientation taken into account, the last vertex of a reversed edge is the one its
    // curve starts at, so the test follows the way the wire runs and not the way the curves do.
    const TopoDS_Vertex anEnd  = TopExp::LastVertex(anEdges[i], Standard_True);
    // The modulo closes the chain: of four edges, the one at 3 is compared with the one at 0, and
    // a single edge with itself, which holds for a full circle. IsSame is needed because the
    // shared vertex has opposite orientations in the two edges. One null vertex or one gap is
    // enough to drop the wire's own order.
    const TopoDS_Vertex aStart = TopExp::FirstVertex(anEdges[(i + 1) % anEdges.size()], Standard_True);
    isConnected                = !anEnd.IsNull() && anEnd.IsSame(aStart);
  }
  if (isConnected)
    return anEdges;
  anEdges.clear();
  // The explorer orders by connection and parameter curves on the face. It gives only the edges it
  // can reach from one another, so this list may be shorter than the wire's own.
  for (BRepTools_WireExplorer anExp(theWire, theFace); anExp.More(); anExp.Next())
    anEdges.push_back(anExp.Current());
  return anEdges;
}

// Whether the parameter curve of theEdge on theFace is left out of its loop,
// for the reader's projection of the 3D curve to make again: one that
// outweighs the 3D curve or runs along a side on a B-spline surface, and
// on a surface of revolution of a B-spline one that the projection gives
// again in the same branch, of an edge whose 3D curve the reader keeps
// whole.  (On other surfaces of revolution projections made again have
// been seen to leave the faces they bound.)
Standard_Boolean isLeftToProjection(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  Standard_Integer aWeight2d = 0, aWeight3d = 0;
  // The weights count only where Weights could tell them, hence the order of the two calls.
  if ((BRepToIGES_BRWire::Weights(theEdge, theFace, aWeight2d, aWeight3d)
       && BRepToIGES_BRWire::IsOutweighed(aWeight2d, aWeight3d))
      || BRepToIGES_BRWire::IsNaturalSide(theEdge, theFace))
    return Standard_True;
  // A face without surface, or on any other kind of surface, a trimmed one included, gives a null
  // handle here, and its parameter curve is then written.
  const Handle(Geom_SurfaceOfRevolution) aRevolution =
    Handle(Geom_SurfaceOfRevolution)::DownCast(BRep_Tool::Surface(theFace));
  // The null test has to come first, as the basis curve is read from the handle. The curve is left
  // out only where all the conditions hold.
  return !aRevolution.IsNull() && aRevolution->BasisCurve()->IsKind(STANDARD_TYPE(Geom_BSplineCurve))
      && !BRepToIGES_BRWire::HasCorner(theEdge) && BRepToIGES_BRWire::IsProjectedAgain(theEdge, theFace);
}

// Whether theEdge's 3D curve runs straight from theStart to theEnd (in
// the edge's own direction, placed by its location): a polynomial B-spline
// of degree 1 without knot inside the edge's range, longer than the
// precision (the line entity of two confused points has no direction).
Standard_Boolean isStraightPiece(const TopoDS_Edge& theEdge, gp_Pnt& theStart, gp_Pnt& theEnd)
{
  Handle(Geom_Curve) aBasis;
  Standard_Real      aFirst = 0.0, aLast = 0.0;
  // CurveEnds fills the basis curve, its range and both end points at once; the caller may use
  // theStart and theEnd only when the whole function returns true.
  if (!BRepToIGES_BRWire::CurveEnds(theEdge, aBasis, aFirst, aLast, theStart, theEnd))
    return Standard_False;
  const Handle(Geom_BSplineCurve) aBSpline = Handle(Geom_BSplineCurve)::DownCast(aBasis);
  // A rational curve of degree 1 is straight too, but its parameter does not advance evenly along
  // it, unlike that of the line put in its place.
  if (aBSpline.IsNull() || aBSpline->Degree() != 1 || aBSpline->IsRational() || aBSpline->IsPeriodic())
    return Standard_False;
  const Standard_Real eps = Precision::PConfusion();
  // Knots at the ends of the range do no harm; one inside may be a bend. With knots 0, 1, 2 an
  // edge over 0 to 1 passes, while one over 0 to 1.5 has knot 1 inside and is refused.
  for (Standard_Integer i = 1; i <= aBSpline->NbKnots(); ++i)
    if (aBSpline->Knot(i) > aFirst + eps && aBSpline->Knot(i) < aLast - eps)
      return Standard_False;
  return theStart.Distance(theEnd) > 10.0 * Precision::Confusion();
}

// theMap with its first theNb keys only.
void keepFirst(TopTools_IndexedMapOfShape& theMap, const Standard_Integer theNb)
{
  // Indices are given in the order of adding, so adding the first keys again in that order gives
  // each its old index, and loops already written still point to the right entries. From 12 keys
  // with theNb 8, keys 9 to 12 go and 1 to 8 keep their numbers.
  if (theMap.Extent() <= theNb)
    return;
  TopTools_IndexedMapOfShape aKept;
  for (Standard_Integer i = 1; i <= theNb; ++i)
    aKept.Add(theMap.FindKey(i));
  theMap = aKept;
}

// A faces-mode wire translator with the settings of theTool.
BRepToIGES_BRWire wireTool(const BRepToIGES_BREntity& theTool)
{
  // Each call makes a new translator, so a face range set on one for an edge does not reach the
  // next. The model is handed over as a step of its own.
  BRepToIGES_BRWire aTool(theTool);
  aTool.SetModel(theTool.GetModel());
  return aTool;
}
} // namespace

// Both list entities exist from the start, still empty, because loops must hold handles to them
// long before their content is known.
BRepToIGESBRep_Entity::BRepToIGESBRep_Entity()
    : myEdgeList(new IGESSolid_EdgeList),
      myVertexList(new IGESSolid_VertexList)
{
  Init();
}

BRepToIGESBRep_Entity::~BRepToIGESBRep_Entity() = default;

// The three containers are emptied together, since myCurves runs parallel to myEdges. The list
// entities are not touched.
void BRepToIGESBRep_Entity::Clear()
{
  myVertices.Clear();
  myEdges.Clear();
  myCurves.clear();
}

// Indices start at 1, so 0 stands for both a null vertex and one not in the map.
Standard_Integer BRepToIGESBRep_Entity::IndexVertex(const TopoDS_Vertex& theVertex) const
{
  return theVertex.IsNull() ? 0 : myVertices.FindIndex(theVertex);
}

// A vertex already in the map gives its first index again. The map compares without orientation,
// so a vertex that ends one edge and starts the next is one entry.
Standard_Integer BRepToIGESBRep_Entity::AddVertex(const TopoDS_Vertex& theVertex)
{
  return theVertex.IsNull() ? 0 : myVertices.Add(theVertex);
}

Standard_Integer BRepToIGESBRep_Entity::IndexEdge(const TopoDS_Edge& theEdge) const
{
  return theEdge.IsNull() ? 0 : myEdges.FindIndex(theEdge);
}

// Keeps the rule that myCurves[i - 1] is the curve of key i in myEdges. An edge met again, by a
// neighbouring face or as the second side of a seam, keeps its first index and curve, and theCurve
// is dropped; the two uses differ only by the flag in their loops.
Standard_Integer BRepToIGESBRep_Entity::AddEdge(const TopoDS_Edge& theEdge, const Handle(IGESData_IGESEntity)& theCurve)
{
  if (theEdge.IsNull())
    return 0;
  const Standard_Integer anIndex = myEdges.FindIndex(theEdge);
  if (anIndex != 0)
    return anIndex;
  myCurves.push_back(theCurve);
  return myEdges.Add(theEdge);
}

// Points are placed by the location of their vertex and divided by the unit: with a unit of 10, a
// coordinate of 50 is written as 5. Place i in the list is index i in the map, which is what the
// loops refer to. Without vertices the list stays as it was.
void BRepToIGESBRep_Entity::TransferVertexList()
{
  const Standard_Integer aNb = myVertices.Extent();
  if (aNb == 0)
    return;
  Handle(TColgp_HArray1OfXYZ) aPoints = new TColgp_HArray1OfXYZ(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aPoints->SetValue(i, BRep_Tool::Pnt(TopoDS::Vertex(myVertices.FindKey(i))).XYZ() / GetUnit());
  myVertexList->Init(aPoints);
}

void BRepToIGESBRep_Entity::TransferEdgeList()
{
  const Standard_Integer aNb = myEdges.Extent();
  if (aNb == 0)
    return;
  Handle(IGESData_HArray1OfIGESEntity)  aCurves = new IGESData_HArray1OfIGESEntity(1, aNb);
  Handle(IGESSolid_HArray1OfVertexList) aStartLists = new IGESSolid_HArray1OfVertexList(1, aNb);
  Handle(IGESSolid_HArray1OfVertexList) anEndLists  = new IGESSolid_HArray1OfVertexList(1, aNb);
  Handle(TColStd_HArray1OfInteger)      aStarts     = new TColStd_HArray1OfInteger(1, aNb);
  Handle(TColStd_HArray1OfInteger)      anEnds      = new TColStd_HArray1OfInteger(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    TopoDS_Vertex aV1, aV2;
    // The orientation is not asked for here, so aV1 is the start of the edge's own curve even if
    // the edge was first met reversed. The entry thus agrees with its 3D curve, and the flag in
    // each loop tells the way of use.
    TopExp::Vertices(TopoDS::Edge(myEdges.FindKey(i)), aV1, aV2);
    aCurves->SetValue(i, myCurves[i - 1]);
    aStartLists->SetValue(i, myVertexList);
    anEndLists->SetValue(i, myVertexList);
    // IndexVertex would give 0 for a vertex not in the map; TransferWire adds both ends of each
    // edge it puts in a loop, so that they are found here.
    aStarts->SetValue(i, IndexVertex(aV1));
    anEnds->SetValue(i, IndexVertex(aV2));
  }
  myEdgeList->Init(aCurves, aStartLists, aStarts, anEndLists, anEnds);
}

Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::TransferEdge(const TopoDS_Edge& theEdge)
{
  // A straight piece goes as the line entity between its ends, about half
  // the B-spline entity of two poles; the reader brings the ranges of the
  // parameter curves to the line's.
  gp_Pnt aStart, anEnd;
  // The length test in isStraightPiece also protects the gp_Dir below, which cannot be built from
  // a vector of no length.
  if (theEdge.IsNull() || !isStraightPiece(theEdge, aStart, anEnd))
    return wireTool(*this).TransferEdge(theEdge, Standard_True);
  GeomToIGES_GeomCurve aTool;
  aTool.SetModel(GetModel());
  // The direction has length one, so the line's parameter is the distance from the start: from (0,
  // 0, 0) to (3, 4, 0) the direction is (0.6, 0.8, 0) and the range 0 to 5.
  const Handle(Geom_Curve)    aSegment = new Geom_Line(aStart, gp_Dir(gp_Vec(aStart, anEnd)));
  Handle(IGESData_IGESEntity) aLine    = aTool.TransferCurve(aSegment, 0.0, aStart.Distance(anEnd));
  // This path does not go through the wire translator, so the line is recorded for the edge here.
  SetShapeResult(theEdge, aLine);
  return aLine;
}

// Does two things: it returns the parameter curve for the loop, and it puts the edge with its 3D
// curve in the edge list. A null result is no failure in itself, as a curve left to projection
// gives one too.
Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::TransferEdge(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                                const Standard_Real theLength)
{
  if (theEdge.IsNull())
    return nullptr;
  Handle(IGESData_IGESEntity) aCurve2d;
  if (!isLeftToProjection(theEdge, theFace))
  {
    BRepToIGES_BRWire aTool = wireTool(*this);
    // The range and the shift belong to the face transferFace is working on, and are used only if
    // theFace is that one. IsSame leaves the orientation aside, as the loops are made on the
    // forward face.
    if (myRange.Face().IsSame(theFace))
      aTool.SetFaceRange(myRange, myGeneratrixShift);
    aCurve2d = aTool.TransferEdge(theEdge, theFace, theLength, Standard_True);
  }
  // A degenerated edge has no 3D curve and gets no entry in the edge list; its loop refers to the
  // vertex instead.
  if (!BRep_Tool::Degenerated(theEdge))
  {
    Handle(IGESData_IGESEntity) aCurve3d = TransferEdge(theEdge);
    if (aCurve3d.IsNull())
      AddFail(theEdge, " Transfer Failed : no Curve 3D ");
    // The edge is added even where its curve is null, so that it has an index for the loop and
    // myCurves stays in step with myEdges.
    AddEdge(theEdge, aCurve3d);
  }
  return aCurve2d;
}

Handle(IGESSolid_Loop) BRepToIGESBRep_Entity::TransferWire(const TopoDS_Wire& theWire, const TopoDS_Face& theFace,
                                                           const Standard_Real theLength)
{
  if (theWire.IsNull())
    return nullptr;
  // These vectors run parallel, one place for each member of the loop. Every pass that gets beyond
  // the null test must add to each of them exactly once.
  std::vector<Standard_Integer>            aTypes, anIndices, aFlags, aNbCurves;
  std::vector<Handle(IGESData_IGESEntity)> anEdges;
  std::vector<Handle(TColStd_HArray1OfInteger)>     anIsos;
  std::vector<Handle(IGESData_HArray1OfIGESEntity)> aCurves;
  if (!hasVertex(theWire))
    AddWarning(theWire, " no Vertex associated to the Wire");
  else
    for (const TopoDS_Edge& anEdge : loopEdges(theWire, theFace))
    {
      if (anEdge.IsNull())
      {
        AddWarning(theWire, "an Edge is a null entity");
        continue;
      }
      // This call has to come before IndexEdge below, since it is what puts the edge in the list;
      // asked earlier, a new edge would give 0.
      Handle(IGESData_IGESEntity) aCurve2d = TransferEdge(anEdge, theFace, theLength);
      TopoDS_Vertex               aV1, aV2;
      TopExp::Vertices(anEdge, aV1, aV2);
      if (BRep_Tool::Degenerated(anEdge))
      {
        // Type 1 refers to the vertex list and type 0 to the edge list. At the pole of a sphere,
        // the edge that collapses is written as its one vertex, still with its parameter curve if
        // there is one.
        aTypes.push_back(1);
        anEdges.push_back(myVertexList);
        anIndices.push_back(AddVertex(aV1));
      }
      else
      {
        AddVertex(aV1);
        AddVertex(aV2);
        aTypes.push_back(0);
        anEdges.push_back(myEdgeList);
        anIndices.push_back(IndexEdge(anEdge));
      }
      aFlags.push_back(forwardFlag(anEdge));
      // The array of curves has one place even when there is no curve; this count of 0 tells that
      // the place is empty.
      aNbCurves.push_back(aCurve2d.IsNull() ? 0 : 1);
      anIsos.push_back(new TColStd_HArray1OfInteger(1, 1, 0));
      Handle(IGESData_HArray1OfIGESEntity) aCurveArray = new IGESData_HArray1OfIGESEntity(1, 1);
      aCurveArray->SetValue(1, aCurve2d);
      aCurves.push_back(aCurveArray);
    }
  // A loop without member has no IGES form.
  if (aTypes.empty())
    return nullptr;

  Handle(IGESSolid_Loop) aLoop = new IGESSolid_Loop;
  aLoop->Init(integers(aTypes), items<IGESData_HArray1OfIGESEntity>(anEdges), integers(anIndices), integers(aFlags),
              integers(aNbCurves), items<IGESBasic_HArray1OfHArray1OfInteger>(anIsos),
              items<IGESBasic_HArray1OfHArray1OfIGESEntity>(aCurves));
  SetShapeResult(theWire, aLoop);
  return aLoop;
}

// Adds reuse and undoing round transferFace, which does the writing. The entity does not carry the
// orientation of theFace: the caller must put it in a shell flag, as TransferShell and
// transferFreeFace do.
Handle(IGESSolid_Face) BRepToIGESBRep_Entity::TransferFace(const TopoDS_Face& theFace)
{
  const Handle(Message_ProgressIndicator)& aProgress = GetTransferProcess()->GetProgress();
  if (!aProgress.IsNull())
  {
    // A break by the user gives null, which TransferShell counts as a lost face, so the shell is
    // then written open.
    if (aProgress->UserBreak())
      return nullptr;
    aProgress->Increment();
  }
  if (theFace.IsNull())
    return new IGESSolid_Face;
  // A face met again, either way (in two shells, or a compound holding the
  // faces of its solids too), is the face entity it gave: the entity is the
  // face taken forward, the shells give the way.
  const TopoDS_Shape aKey = theFace.Oriented(TopAbs_FORWARD);
  if (const Handle(IGESSolid_Face) aDone = Handle(IGESSolid_Face)::DownCast(GetShapeResult(aKey)))
    return aDone;
  // A face not written leaves the lists as they were before it.
  const Standard_Integer      aNbVertices = myVertices.Extent(), aNbEdges = myEdges.Extent();
  // A null result means failure, whether transferFace returned it or TransferOrFail did.
  const Handle(IGESSolid_Face) aFaceEntity = TransferOrFail(theFace, [&]() { return transferFace(theFace); });
  if (aFaceEntity.IsNull())
  {
    // Takes back what the loops of the lost face had added. With 12 edges before the face and 15
    // after it, keys 13 to 15 and their curves go, and the next new edge is 13 again. Maps and
    // curves must be cut to the same counts, or later edges would get the curves of others.
    keepFirst(myVertices, aNbVertices);
    keepFirst(myEdges, aNbEdges);
    myCurves.resize(static_cast<std::size_t>(aNbEdges));
  }
  return aFaceEntity;
}

Handle(IGESSolid_Face) BRepToIGESBRep_Entity::transferFace(const TopoDS_Face& theFace)
{
  const TopoDS_Shape          aKey = theFace.Oriented(TopAbs_FORWARD);
  Handle(IGESSolid_Face)      aFaceEntity = new IGESSolid_Face;
  Standard_Real               aLength = 1.0;
  Handle(IGESData_IGESEntity) aSurfaceEntity;
  Handle(Geom_Surface)        aSurface = BRep_Tool::Surface(theFace);
  // Surface range and loops are all taken from the forward face, so that both uses of a shared
  // face give the same entity.
  TopoDS_Face aForward = theFace;
  if (aForward.Orientation() == TopAbs_REVERSED)
    aForward.Reverse();
  // Done before the range and the loops are made, as both read the parameter curves of the face.
  BRepToIGES_BRWire::CompleteSeams(aForward);
  // Reset first, so that a face without surface does not go on with the range and shift of the
  // face before it.
  myRange           = BRepToIGES_FaceRange();
  myGeneratrixShift = 0.0;
  if (!aSurface.IsNull())
  {
    myRange = BRepToIGES_FaceRange(aForward);
    const Standard_Real aUMin = myRange.U0(), aUMax = myRange.U1(), aVMin = myRange.V0(), aVMax = myRange.V1();
    GeomToIGES_GeomSurface aTool;
    aTool.SetBRepMode(Standard_True);
    aTool.SetAnalyticMode(Interface_Static::IVal("write.convertsurface.mode") == 0);
    aTool.SetModel(GetModel());
    // The trimming is dropped because the range passed below already bounds the surface to what
    // the face needs.
    if (Handle(Geom_RectangularTrimmedSurface) aTrimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(aSurface))
      aSurface = aTrimmed->BasisSurface();
    aSurfaceEntity = aTool.TransferSurface(aSurface, aUMin, aUMax, aVMin, aVMax);
    if (aSurfaceEntity.IsNull())
    {
      AddFail(theFace, "the basic surface is a null entity");
      sendNotWritten(theFace, "the basic surface is a null entity");
      return nullptr;
    }
    // Both values are read after the surface has been transferred, and go into the parameter
    // curves of the loops, which must fit the surface as written. The loops therefore cannot be
    // made before this point.
    aLength           = aTool.Length();
    myGeneratrixShift = aTool.GeneratrixShift();
  }

  // A face that is its surface less holes has no outer loop: every loop
  // is an inner one.
  const Standard_Boolean isHolesOnly = myRange.IsHolesOnly();
  const TopoDS_Wire      anOuterWire = ShapeAlgo::AlgoContainer()->OuterWire(aForward);
  Handle(IGESSolid_Loop) anOuter;
  if (!anOuterWire.IsNull() && !isHolesOnly)
    anOuter = TransferWire(anOuterWire, aForward, aLength);
  const Standard_Boolean hasOuter = !anOuter.IsNull();
  // Where no outer loop could be made, an empty one holds the first place, and hasOuter tells that
  // it is not a real boundary.
  if (!hasOuter && !isHolesOnly)
    anOuter = new IGESSolid_Loop;

  std::vector<Handle(IGESSolid_Loop)> aLoops;
  if (!anOuter.IsNull())
    aLoops.push_back(anOuter);
  for (TopExp_Explorer anExp(aForward, TopAbs_WIRE); anExp.More(); anExp.Next())
  {
    const TopoDS_Wire& aWire = TopoDS::Wire(anExp.Current());
    if (aWire.IsNull())
    {
      AddWarning(theFace, " a Wire is a null entity");
      continue;
    }
    // The outer wire has had its turn above, but on a face of holes only it is a hole like the
    // others and is written here. An outer wire with two holes gives outer, hole, hole; a sphere
    // with two holes gives just the two, with hasOuter false.
    if (aWire.IsSame(anOuterWire) && !isHolesOnly)
      continue;
    Handle(IGESSolid_Loop) anInner = TransferWire(aWire, aForward, aLength);
    if (!anInner.IsNull())
      aLoops.push_back(anInner);
  }
  // Looks only at edges that belong to no wire; they are reported, not written.
  for (TopExp_Explorer anExp(aForward, TopAbs_EDGE, TopAbs_WIRE); anExp.More(); anExp.Next())
    AddWarning(anExp.Current(), "An edge alone is not transfer as an IGESBRep Entity");

  aFaceEntity->Init(aSurfaceEntity, hasOuter, items<IGESSolid_HArray1OfLoop>(aLoops));
  SetShapeResult(theFace, aFaceEntity);
  // The forward key is the one TransferFace looks up, so this is what lets the second use of a
  // shared face find the entity.
  SetShapeResult(aKey, aFaceEntity);
  return aFaceEntity;
}

Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::transferFreeFace(const TopoDS_Face& theFace)
{
  const Handle(IGESSolid_Face) aFaceEntity = TransferFace(theFace);
  // A forward face goes as it is. A reversed one needs a place for its flag, which the face entity
  // lacks, so it is wrapped in an open shell of one face with flag 0.
  if (aFaceEntity.IsNull() || forwardFlag(theFace) != 0)
    return aFaceEntity;
  Handle(IGESSolid_Shell) aShell = new IGESSolid_Shell;
  aShell->Init(items<IGESSolid_HArray1OfFace>(std::vector<Handle(IGESSolid_Face)>{aFaceEntity}),
               integers(std::vector<Standard_Integer>{0}));
  aShell->SetClosed(Standard_False);
  return aShell;
}

Handle(IGESSolid_Shell) BRepToIGESBRep_Entity::transferFreeShell(const TopoDS_Shell& theShell)
{
  const Handle(IGESSolid_Shell) aShell = TransferShell(theShell);
  // TransferShell writes the flags in the shell's own frame; without a solid to hold the way of
  // use, it is worked into the face flags here.
  if (!aShell.IsNull() && forwardFlag(theShell) == 0)
    useReversed(aShell);
  return aShell;
}

Handle(IGESSolid_Shell) BRepToIGESBRep_Entity::TransferShell(const TopoDS_Shell& theShell)
{
  if (theShell.IsNull())
    return nullptr;
  std::vector<Handle(IGESSolid_Face)> aFaces;
  std::vector<Standard_Integer>       aFlags;
  Standard_Integer                    aNbLost = 0;
  for (TopExp_Explorer anExp(theShell, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    TopoDS_Face aFace = TopoDS::Face(anExp.Current());
    // The explorer has already combined the shell's orientation with that of the face; reversing
    // once more takes it out. A forward face of a reversed shell arrives REVERSED, turns back to
    // FORWARD and gets flag 1. Otherwise the shell's reversal would count twice, here and in the
    // flag of the solid.
    if (theShell.Orientation() == TopAbs_REVERSED)
      aFace.Reverse();
    if (aFace.IsNull())
    {
      AddWarning(theShell, " a Face is a null entity");
      continue;
    }
    Handle(IGESSolid_Face) aFaceEntity = TransferFace(aFace);
    if (aFaceEntity.IsNull())
    {
      // Only faces that failed are counted; null ones are just reported and do not open the shell.
      ++aNbLost;
      continue;
    }
    aFaces.push_back(aFaceEntity);
    aFlags.push_back(forwardFlag(aFace));
  }
  // A shell without any face has no IGES form.
  if (aFaces.empty())
  {
    AddFail(theShell, " no Face associated to the Shell");
    return nullptr;
  }
  Handle(IGESSolid_Shell) aShell = new IGESSolid_Shell;
  aShell->Init(items<IGESSolid_HArray1OfFace>(aFaces), integers(aFlags));
  if (aNbLost > 0)
    writeOpen(theShell, aShell, aNbLost);
  SetShapeResult(theShell, aShell);
  return aShell;
}

void BRepToIGESBRep_Entity::writeOpen(const TopoDS_Shell& theShell, const Handle(IGESSolid_Shell)& theEntity,
                                      const Standard_Integer theNbLost)
{
  // This mark is what transferSolid reads through IsClosed to decide that the solid cannot be
  // written as one.
  theEntity->SetClosed(Standard_False);
  const std::string aText = std::to_string(theNbLost) + (theNbLost == 1 ? " face" : " faces")
                          + " not written: the shell is written open";
  warnUser(theShell, aText);
}

Handle(IGESSolid_ManifoldSolid) BRepToIGESBRep_Entity::TransferSolid(const TopoDS_Solid& theSolid)
{
  // Null also when the solid was written as a group of shells; that group is still recorded as the
  // result for theSolid.
  return Handle(IGESSolid_ManifoldSolid)::DownCast(transferSolid(theSolid));
}

Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::transferSolid(const TopoDS_Solid& theSolid)
{
  if (theSolid.IsNull())
    return nullptr;
  Handle(IGESSolid_ManifoldSolid)      aSolid = new IGESSolid_ManifoldSolid;
  std::vector<Handle(IGESSolid_Shell)> aShells;
  std::vector<Standard_Integer>        aFlags;
  Standard_Boolean                     isAnyOpen = Standard_False;
  for (TopExp_Explorer anExp(theSolid, TopAbs_SHELL); anExp.More(); anExp.Next())
  {
    const TopoDS_Shell& aShell = TopoDS::Shell(anExp.Current());
    if (aShell.IsNull())
    {
      AddWarning(theSolid, " a Shell is a null entity");
      continue;
    }
    Handle(IGESSolid_Shell) aShellEntity = TransferShell(aShell);
    if (aShellEntity.IsNull())
      continue;
    aShells.push_back(aShellEntity);
    aFlags.push_back(forwardFlag(aShell));
    // One open shell is enough to give up the solid entity for all of its shells.
    isAnyOpen = isAnyOpen || !aShellEntity->IsClosed();
  }
  // A shell that lost a face bounds no solid: the shells go alone.
  if (isAnyOpen)
  {
    // The flags in aFlags would have gone into the solid entity. As there is none, the shells used
    // reversed get their faces turned instead.
    for (std::size_t i = 0; i < aShells.size(); ++i)
      if (aFlags[i] == 0)
        useReversed(aShells[i]);
    warnUser(theSolid, "a shell not written whole: the solid is written as its shells");
    const Handle(IGESData_IGESEntity) aParts =
      group(std::vector<Handle(IGESData_IGESEntity)>(aShells.begin(), aShells.end()), Standard_True);
    SetShapeResult(theSolid, aParts);
    return aParts;
  }
  if (aShells.empty())
    AddWarning(theSolid, " no Result ");
  else if (aShells.size() == 1)
    aSolid->Init(aShells.front(), aFlags.front() != 0, nullptr, nullptr);
  else
  {
    // The first shell met is taken as the outer one and the rest as voids, each with its own flag:
    // three shells give one outer and two voids.
    const std::vector<Handle(IGESSolid_Shell)> aVoids(aShells.begin() + 1, aShells.end());
    const std::vector<Standard_Integer>        aVoidFlags(aFlags.begin() + 1, aFlags.end());
    aSolid->Init(aShells.front(), aFlags.front() != 0, items<IGESSolid_HArray1OfShell>(aVoids), integers(aVoidFlags));
  }
  SetShapeResult(theSolid, aSolid);
  return aSolid;
}

Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::TransferCompSolid(const TopoDS_CompSolid& theCompSolid)
{
  if (theCompSolid.IsNull())
    return nullptr;
  std::vector<Handle(IGESData_IGESEntity)> aSolids;
  for (TopExp_Explorer anExp(theCompSolid, TopAbs_SOLID); anExp.More(); anExp.Next())
  {
    if (anExp.Current().IsNull())
    {
      AddWarning(theCompSolid, " an Solid is a null entity");
      continue;
    }
    Handle(IGESData_IGESEntity) aSolid = transferSolid(TopoDS::Solid(anExp.Current()));
    if (!aSolid.IsNull())
      aSolids.push_back(aSolid);
  }
  Handle(IGESData_IGESEntity) aResult;
  if (!aSolids.empty())
    aResult = group(aSolids, Standard_True);
  // If no solid gave an entity, the result recorded and returned is null.
  SetShapeResult(theCompSolid, aResult);
  return aResult;
}

// Goes from solids down to vertices, and each pass skips what lies inside the next larger kind, so
// a face of a shell is not written again as a free face. Faces come before wires because the free
// wires and edges reuse the curves the faces have put in the edge list.
Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::TransferCompound(const TopoDS_Compound& theCompound)
{
  if (theCompound.IsNull())
    return nullptr;
  std::vector<Handle(IGESData_IGESEntity)> aParts;
  auto aKeep = [&aParts](const Handle(IGESData_IGESEntity)& theEntity) {
    if (!theEntity.IsNull())
      aParts.push_back(theEntity);
  };
  for (TopExp_Explorer anExp(theCompound, TopAbs_SOLID); anExp.More(); anExp.Next())
  {
    if (anExp.Current().IsNull())
      AddWarning(theCompound, " a Solid is a null entity");
    else
      aKeep(transferSolid(TopoDS::Solid(anExp.Current())));
  }
  for (TopExp_Explorer anExp(theCompound, TopAbs_SHELL, TopAbs_SOLID); anExp.More(); anExp.Next())
  {
    if (anExp.Current().IsNull())
      AddWarning(theCompound, " a Shell is a null entity");
    else
      aKeep(transferFreeShell(TopoDS::Shell(anExp.Current())));
  }
  for (TopExp_Explorer anExp(theCompound, TopAbs_FACE, TopAbs_SHELL); anExp.More(); anExp.Next())
  {
    if (anExp.Current().IsNull())
      AddWarning(theCompound, " a Face is a null entity");
    else
      aKeep(transferFreeFace(TopoDS::Face(anExp.Current())));
  }
  // An edge of a wire or an edge alone that a face has put in the edge
  // list, met the way of its curve, is that entry's curve again.
  BRepToIGES_BRWire aWireTool = wireTool(*this);
  // Runs once all faces are done, when myEdges is complete. The key may have been added reversed,
  // while the stored curve runs the edge's own way, hence the forward orientation. Entries whose
  // 3D curve failed have nothing to share.
  for (Standard_Integer i = 1; i <= myEdges.Extent(); ++i)
    if (!myCurves[i - 1].IsNull())
      aWireTool.ShareAlone(myEdges.FindKey(i).Oriented(TopAbs_FORWARD), myCurves[i - 1]);
  for (TopExp_Explorer anExp(theCompound, TopAbs_WIRE, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    AddWarning(anExp.Current(), " a Wire alone is not an IGESBRep entity : no Transfer");
    // Despite the text of the warning, the wire's curves are transferred and kept in the group;
    // only the form of a loop is not available to it. Free edges and vertices below are treated
    // alike.
    aKeep(aWireTool.TransferWire(TopoDS::Wire(anExp.Current())));
  }
  for (TopExp_Explorer anExp(theCompound, TopAbs_EDGE, TopAbs_WIRE); anExp.More(); anExp.Next())
  {
    AddWarning(anExp.Current(), " a Edge alone is not an IGESBRep entity : no Transfer");
    aKeep(aWireTool.TransferWire(anExp.Current()));
  }
  for (TopExp_Explorer anExp(theCompound, TopAbs_VERTEX, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    AddWarning(anExp.Current(), " a Vertex alone is not an IGESBRep entity : no Transfer");
    aKeep(aWireTool.TransferVertex(TopoDS::Vertex(anExp.Current())));
  }
  Handle(IGESData_IGESEntity) aResult;
  if (!aParts.empty())
    aResult = group(aParts, Standard_False);
  SetShapeResult(theCompound, aResult);
  return aResult;
}

Handle(IGESData_IGESEntity) BRepToIGESBRep_Entity::TransferShape(const TopoDS_Shape& theStart)
{
  if (theStart.IsNull())
    return nullptr;
  startShape(theStart);
  Handle(IGESData_IGESEntity) aResult;
  switch (theStart.ShapeType())
  {
    case TopAbs_VERTEX:
      AddWarning(theStart, " A Vertex alone is not a IGESBRep Entity");
      // Vertices, edges and wires alone return at once: the wire translator makes them without the
      // shared lists, so there is nothing to fill afterwards.
      return wireTool(*this).TransferVertex(TopoDS::Vertex(theStart));
    case TopAbs_EDGE:
      AddWarning(theStart, " An Edge alone is not a IGESBRep Entity");
      return wireTool(*this).TransferEdge(TopoDS::Edge(theStart), Standard_False);
    case TopAbs_WIRE:
      AddWarning(theStart, " An Wire alone is not a IGESBRep Entity");
      return wireTool(*this).TransferWire(TopoDS::Wire(theStart));
    case TopAbs_FACE:
      aResult = transferFreeFace(TopoDS::Face(theStart));
      break;
    case TopAbs_SHELL:
      aResult = transferFreeShell(TopoDS::Shell(theStart));
      break;
    case TopAbs_SOLID:
      aResult = transferSolid(TopoDS::Solid(theStart));
      break;
    case TopAbs_COMPSOLID:
      aResult = TransferCompSolid(TopoDS::CompSolid(theStart));
      break;
    case TopAbs_COMPOUND:
      aResult = TransferCompound(TopoDS::Compound(theStart));
      break;
    default:
      break;
  }
  if (!aResult.IsNull())
  {
    // Filled last, when no further entry can come. The loops already hold handles to these two
    // entities, so the content reaches them without any change to the loops. With no result the
    // lists are left as they are.
    TransferVertexList();
    TransferEdgeList();
  }
  return aResult;
}
