/*
 * Collects points, edges, loop members, loops, faces and shells in sequences, and turns them into
 * arrays for an entity's Init when that entity is ended. Data moves upwards: members fill a loop,
 * loops a face, faces a shell, shells the solid. Loops hold the vertex and edge lists by handle,
 * so the lists themselves can be filled last, by EndLists. Null handles and two flags record what
 * is in progress, and the ending steps test them before they change anything.
 */
#include <IGESSolid_TopoBuilder.hxx>

#include <Standard_DomainError.hxx>

namespace {
void refuse(const Standard_CString theOperation)
{
  const TCollection_AsciiString aText = TCollection_AsciiString("IGESSolid_TopoBuilder : ") + theOperation;
  throw Standard_DomainError(aText.ToCString());
}

// A new integer array 1..n with the sequence's values, null when empty.
Handle(TColStd_HArray1OfInteger) integersOf(const TColStd_SequenceOfInteger& theSeq)
{
  if (theSeq.IsEmpty())
    return Handle(TColStd_HArray1OfInteger)();
  Handle(TColStd_HArray1OfInteger) aRes = new TColStd_HArray1OfInteger(1, theSeq.Length(), 0);
  for (Standard_Integer i = 1; i <= theSeq.Length(); ++i)
    aRes->SetValue(i, theSeq.Value(i));
  return aRes;
}

// A new array 1..n of the sequence's entities taken as TheHArray's items,
// null when empty.
template <class TheHArray> Standard_Handle<TheHArray> entitiesOf(const TColStd_SequenceOfTransient& theSeq)
{
  typedef typename TheHArray::value_type anItem; // a handle
  if (theSeq.IsEmpty())
    return Standard_Handle<TheHArray>();
  Standard_Handle<TheHArray> aRes = new TheHArray(1, theSeq.Length());
  for (Standard_Integer i = 1; i <= theSeq.Length(); ++i)
    aRes->SetValue(i, anItem::DownCast(theSeq.Value(i)));
  return aRes;
}
} // namespace

// The main flag and the outer mark are set here because Clear leaves them alone.
IGESSolid_TopoBuilder::IGESSolid_TopoBuilder()
    : myMainFlag(0)
    , myHasMainShell(Standard_False)
    , myOuter(0)
    , myMemberOpen(Standard_False)
{
  Clear();
}

// Old values of the main shell, its orientation, the surface and the outer mark survive but are
// not used: EndSolid needs SetMainShell again, and EndFace needs MakeFace, which sets the last
// two.
void IGESSolid_TopoBuilder::Clear()
{
  mySolid        = new IGESSolid_ManifoldSolid();
  myHasMainShell = Standard_False;
  myVoidShells.Clear();
  myVoidFlags.Clear();
  // A shell is open at once, so the first one needs no MakeShell; face and loop start null and
  // need their Make call.
  myShell = new IGESSolid_Shell();
  myFaces.Clear();
  myFaceFlags.Clear();
  myFace.Nullify();
  myLoops.Clear();
  myLoop.Nullify();
  clearMembers();
  myEdgeList = new IGESSolid_EdgeList();
  myEdgeCurves.Clear();
  myStartVertices.Clear();
  myEndVertices.Clear();
  myVertexList = new IGESSolid_VertexList();
  myPoints.Clear();
}

// Entry i of the five per-member sequences belongs to member i, so they are emptied together.
void IGESSolid_TopoBuilder::clearMembers()
{
  myEdgeTypes.Clear();
  myEdgeNums.Clear();
  myEdgeFlags.Clear();
  myMemberCurves.Clear();
  myMemberIsos.Clear();
  myMemberOpen = Standard_False;
  myCurves.Clear();
  myIsos.Clear();
}

void IGESSolid_TopoBuilder::AddVertex(const gp_XYZ& theVal) { myPoints.Append(theVal); }

const gp_XYZ& IGESSolid_TopoBuilder::Vertex(const Standard_Integer theNum) const { return myPoints.Value(theNum); }

void IGESSolid_TopoBuilder::AddEdge(const Handle(IGESData_IGESEntity)& theCurve,
                                    const Standard_Integer             theVStart,
                                    const Standard_Integer             theVEnd)
{
  // Vertices must be added before the edges that use them: with three vertices, number 4 is
  // refused. Equal start and end numbers are accepted.
  if (theCurve.IsNull() || theVStart < 1 || theVStart > NbVertices() || theVEnd < 1 || theVEnd > NbVertices())
    refuse("AddEdge");
  myEdgeCurves.Append(theCurve);
  myStartVertices.Append(theVStart);
  myEndVertices.Append(theVEnd);
}

void IGESSolid_TopoBuilder::Edge(const Standard_Integer       theNum,
                                 Handle(IGESData_IGESEntity)& theCurve,
                                 Standard_Integer&            theVStart,
                                 Standard_Integer&            theVEnd) const
{
  if (theNum < 1 || theNum > NbEdges())
    return;
  theCurve  = Handle(IGESData_IGESEntity)::DownCast(myEdgeCurves.Value(theNum));
  theVStart = myStartVertices.Value(theNum);
  theVEnd   = myEndVertices.Value(theNum);
}

// Needed after SetMainShell or AddVoidShell, which null the shell but keep its faces in the
// sequences; without the clearing the next shell would contain them too.
void IGESSolid_TopoBuilder::MakeShell()
{
  myShell = new IGESSolid_Shell();
  myFaces.Clear();
  myFaceFlags.Clear();
}

void IGESSolid_TopoBuilder::MakeFace(const Handle(IGESData_IGESEntity)& theSurface)
{
  if (theSurface.IsNull())
    refuse("MakeFace");
  mySurface = theSurface;
  // Otherwise a face with inner loops only would inherit the mark of the face before.
  myOuter   = 0;
  myLoops.Clear();
  myFace = new IGESSolid_Face();
}

// A loop not yet ended is dropped with its members, so this must come before the loop's first
// MakeEdge.
void IGESSolid_TopoBuilder::MakeLoop()
{
  myLoop = new IGESSolid_Loop();
  clearMembers();
}

void IGESSolid_TopoBuilder::MakeEdge(const Standard_Integer theEdgeType,
                                     const Standard_Integer theEdge,
                                     const Standard_Integer theOrientation)
{
  // A vertex member names a vertex of the vertex list, any other an edge.
  const Standard_Integer aNb = theEdgeType == 1 ? NbVertices() : NbEdges();
  // With 8 vertices and 12 edges, number 9 is refused for type 1 and accepted for other types. The
  // test precedes EndEdge, so a refusal leaves the open member open.
  if (theEdge < 1 || theEdge > aNb)
    refuse("MakeEdge");
  if (myMemberOpen)
    EndEdge();
  myEdgeTypes.Append(theEdgeType);
  myEdgeNums.Append(theEdge);
  myEdgeFlags.Append(theOrientation);
  myCurves.Clear();
  myIsos.Clear();
  myMemberOpen = Standard_True;
}

void IGESSolid_TopoBuilder::AddCurveUV(const Handle(IGESData_IGESEntity)& theCurve, const Standard_Integer theIso)
{
  if (theCurve.IsNull() || !myMemberOpen)
    refuse("AddCurveUV");
  myCurves.Append(theCurve);
  myIsos.Append(theIso);
}

void IGESSolid_TopoBuilder::EndEdge()
{
  if (!myMemberOpen)
    refuse("EndEdge");
  // A null entry is appended for a member without curves, which keeps both lists in step with the
  // member numbers.
  myMemberCurves.Append(entitiesOf<IGESData_HArray1OfIGESEntity>(myCurves));
  myMemberIsos.Append(integersOf(myIsos));
  myCurves.Clear();
  myIsos.Clear();
  myMemberOpen = Standard_False;
}

void IGESSolid_TopoBuilder::EndLoop(const Standard_CString theOperation)
{
  if (myLoop.IsNull() || myEdgeTypes.IsEmpty())
    refuse(theOperation);
  // Closes the last member, whose entry would otherwise be absent from the curve and flag lists
  // read below.
  if (myMemberOpen)
    EndEdge();
  const Standard_Integer                         aNb     = myEdgeTypes.Length();
  Handle(IGESData_HArray1OfIGESEntity)           anEdges = new IGESData_HArray1OfIGESEntity(1, aNb);
  Handle(TColStd_HArray1OfInteger)               aCounts = new TColStd_HArray1OfInteger(1, aNb, 0);
  Handle(IGESBasic_HArray1OfHArray1OfInteger)    anIsos  = new IGESBasic_HArray1OfHArray1OfInteger(1, aNb);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (myEdgeTypes.Value(i) == 1)
      anEdges->SetValue(i, myVertexList);
    else
      anEdges->SetValue(i, myEdgeList);
    const Handle(IGESData_HArray1OfIGESEntity) aList =
        Handle(IGESData_HArray1OfIGESEntity)::DownCast(myMemberCurves.Value(i));
    if (aList.IsNull())
      continue;
    // Members with 2, 0 and 1 curves give counts 2, 0, 1; the second skips this and keeps null
    // lists.
    aCounts->SetValue(i, aList->Length());
    aCurves->SetValue(i, aList);
    anIsos->SetValue(i, Handle(TColStd_HArray1OfInteger)::DownCast(myMemberIsos.Value(i)));
  }
  myLoop->Init(integersOf(myEdgeTypes), anEdges, integersOf(myEdgeNums), integersOf(myEdgeFlags), aCounts, anIsos,
               aCurves);
}

void IGESSolid_TopoBuilder::SetOuter()
{
  EndLoop("SetOuter");
  myOuter = 1;
  // Inner loops may come first: inner A, inner B, then outer C gives the order C, A, B.
  myLoops.Prepend(myLoop);
  myLoop.Nullify();
}

void IGESSolid_TopoBuilder::AddInner()
{
  EndLoop("AddInner");
  myLoops.Append(myLoop);
  myLoop.Nullify();
}

void IGESSolid_TopoBuilder::EndFace(const Standard_Integer theOrientation)
{
  if (myFace.IsNull() || myLoops.IsEmpty())
    refuse("EndFace");
  myFace->Init(mySurface, myOuter != 0, entitiesOf<IGESSolid_HArray1OfLoop>(myLoops));
  myFaces.Append(myFace);
  myFaceFlags.Append(theOrientation);
  myFace.Nullify();
}

void IGESSolid_TopoBuilder::EndShell(const Standard_CString theOperation)
{
  if (myShell.IsNull() || myFaces.IsEmpty())
    refuse(theOperation);
  myShell->Init(entitiesOf<IGESSolid_HArray1OfFace>(myFaces), integersOf(myFaceFlags));
}

void IGESSolid_TopoBuilder::EndSimpleShell()
{
  EndShell("EndSimpleShell");
  EndLists();
}

void IGESSolid_TopoBuilder::SetMainShell(const Standard_Integer theOrientation)
{
  EndShell("SetMainShell");
  myMainShell    = myShell;
  myMainFlag     = theOrientation;
  myHasMainShell = Standard_True;
  myShell.Nullify();
}

void IGESSolid_TopoBuilder::AddVoidShell(const Standard_Integer theOrientation)
{
  EndShell("AddVoidShell");
  myVoidShells.Append(myShell);
  myVoidFlags.Append(theOrientation);
  myShell.Nullify();
}

void IGESSolid_TopoBuilder::EndLists()
{
  Handle(TColgp_HArray1OfXYZ) aPoints;
  if (!myPoints.IsEmpty())
  {
    aPoints = new TColgp_HArray1OfXYZ(1, myPoints.Length());
    for (Standard_Integer i = 1; i <= myPoints.Length(); ++i)
      aPoints->SetValue(i, myPoints.Value(i));
  }
  // Without points the handle is null and Init raises here, before the edge list or the solid is
  // touched.
  myVertexList->Init(aPoints);

  const Standard_Integer                aNb = NbEdges();
  Handle(IGESSolid_HArray1OfVertexList) aStarts, anEnds;
  if (aNb > 0)
  {
    aStarts = new IGESSolid_HArray1OfVertexList(1, aNb);
    anEnds  = new IGESSolid_HArray1OfVertexList(1, aNb);
    // Every edge uses the one vertex list at both ends; an edge from 2 to 5 is told apart by the
    // vertex numbers passed below.
    aStarts->Init(myVertexList);
    anEnds->Init(myVertexList);
  }
  myEdgeList->Init(entitiesOf<IGESData_HArray1OfIGESEntity>(myEdgeCurves), aStarts, integersOf(myStartVertices), anEnds,
                   integersOf(myEndVertices));
}

void IGESSolid_TopoBuilder::EndSolid()
{
  if (!myHasMainShell)
    refuse("EndSolid");
  EndLists();
  // Without voids both arrays are null. The lists are ended first, so an exception there leaves
  // the solid as it was.
  mySolid->Init(myMainShell, myMainFlag != 0, entitiesOf<IGESSolid_HArray1OfShell>(myVoidShells),
                integersOf(myVoidFlags));
}
