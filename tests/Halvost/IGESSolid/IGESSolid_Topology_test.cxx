// The boundary-representation entity classes: the array rules of Init, the
// forms and the accessors on which the translators walk a solid.
#include <IGESGeom_Line.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_HArray1OfFace.hxx>
#include <IGESSolid_HArray1OfLoop.hxx>
#include <IGESSolid_HArray1OfShell.hxx>
#include <IGESSolid_HArray1OfVertexList.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds an array that starts at theLower and holds the values in order: ints(0, {0, 0, 0, 0})
// runs from 0 to 3. An empty list would put the upper bound below the lower one, so the callers
// pass at least one value.
Handle(TColStd_HArray1OfInteger) ints(const Standard_Integer theLower, const std::initializer_list<int> theValues)
{
  Handle(TColStd_HArray1OfInteger) aRes =
      new TColStd_HArray1OfInteger(theLower, theLower + static_cast<Standard_Integer>(theValues.size()) - 1);
  Standard_Integer i = theLower;
  for (const int aValue : theValues)
    aRes->SetValue(i++, aValue);
  return aRes;
}

// TheException is named by the caller and TheCall is deduced. An exception of an unrelated class
// passes through to the test framework, and theText must match the whole message, which names the
// class that refused.
template <class TheException, class TheCall> void expectRaise(TheCall&& theCall, const char* theText)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception, expected " << theText;
  }
  catch (const TheException& anExc)
  {
    EXPECT_STREQ(theText, anExc.GetMessageString());
  }
}

// The arrays of an edge list of theNb edges from theLower.
struct EdgeArrays
{
  // The five arrays run in parallel, one entry per edge. They are open to the tests, which replace
  // or nullify one of them before init to try a single fault.
  Handle(IGESData_HArray1OfIGESEntity)  myCurves;
  Handle(IGESSolid_HArray1OfVertexList) myStarts, myEnds;
  Handle(TColStd_HArray1OfInteger)      myStartIndex, myEndIndex;

  // Curves and vertex lists start as null handles and the indices as 0, so a test sets just the
  // entries it looks at.
  explicit EdgeArrays(const Standard_Integer theNb)
      : myCurves(new IGESData_HArray1OfIGESEntity(1, theNb))
      , myStarts(new IGESSolid_HArray1OfVertexList(1, theNb))
      , myEnds(new IGESSolid_HArray1OfVertexList(1, theNb))
      , myStartIndex(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myEndIndex(new TColStd_HArray1OfInteger(1, theNb, 0))
  {}
  void init(const Handle(IGESSolid_EdgeList)& theList) const
  {
    // Each vertex list array is followed by its index array, which is not the order of the fields
    // above.
    theList->Init(myCurves, myStarts, myStartIndex, myEnds, myEndIndex);
  }
};

TEST(IGESSolidTopology, EdgeListInit)
{
  Handle(IGESSolid_VertexList) aVertices = new IGESSolid_VertexList();
  Handle(TColgp_HArray1OfXYZ)  aPoints   = new TColgp_HArray1OfXYZ(1, 3);
  // Point 2 alone is given coordinates, so a lookup that is off by one does not find them.
  aPoints->SetValue(2, gp_XYZ(1.0, 2.0, 3.0));
  aVertices->Init(aPoints);
  EXPECT_EQ(3, aVertices->NbVertices());
  EXPECT_EQ(0.0, aVertices->Vertex(2).Distance(gp_Pnt(1.0, 2.0, 3.0)));
  // The array has three points, as many as the accepted one, and is refused for its lower bound 0.
  expectRaise<Standard_DimensionMismatch>([&] { aVertices->Init(new TColgp_HArray1OfXYZ(0, 2)); },
                                          "IGESSolid_VertexList : Init");
  expectRaise<Standard_DimensionMismatch>([&] { aVertices->Init(Handle(TColgp_HArray1OfXYZ)()); },
                                          "IGESSolid_VertexList : Init");
  // Both refused calls must leave the points of the first Init in place.
  EXPECT_EQ(3, aVertices->NbVertices());

  Handle(IGESSolid_EdgeList) aList = new IGESSolid_EdgeList();
  EdgeArrays                 anArrays(3);
  Handle(IGESGeom_Line)      aLine = new IGESGeom_Line();
  // Only the entries at 2 are filled, and the end vertex list is left null there, so start and end
  // lists cannot be mistaken for each other.
  anArrays.myCurves->SetValue(2, aLine);
  anArrays.myStarts->SetValue(2, aVertices);
  anArrays.myEndIndex->SetValue(2, 3);
  anArrays.init(aList);
  EXPECT_EQ(3, aList->NbEdges());
  EXPECT_EQ(504, aList->TypeNumber());
  EXPECT_EQ(1, aList->FormNumber());
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aLine), aList->Curve(2));
  EXPECT_EQ(aVertices, aList->StartVertexList(2));
  EXPECT_TRUE(aList->EndVertexList(2).IsNull());
  EXPECT_EQ(3, aList->EndVertexIndex(2));
  // The entity keeps the caller's array.
  anArrays.myStartIndex->SetValue(1, 7);
  // The list has three vertices, yet the index 7 is returned as stored: the accessor does not
  // compare it with the vertex list.
  EXPECT_EQ(7, aList->StartVertexIndex(1));
  EXPECT_THROW(aList->Curve(4), Standard_OutOfRange);

  // Refused: no curve, a curve array of another length, an array from 0.
  Handle(IGESSolid_EdgeList) anEmpty = new IGESSolid_EdgeList();
  EdgeArrays                 aBad(3);
  aBad.myCurves.Nullify();
  expectRaise<Standard_DimensionError>([&] { aBad.init(anEmpty); }, "IGESSolid_EdgeList : Init");
  EXPECT_EQ(0, anEmpty->NbEdges());
  // The type number is still 0, so Init tests its arrays before it sets anything on the entity.
  EXPECT_EQ(0, anEmpty->TypeNumber());
  aBad.myCurves = new IGESData_HArray1OfIGESEntity(1, 2);
  expectRaise<Standard_DimensionError>([&] { aBad.init(anEmpty); }, "IGESSolid_EdgeList : Init");
  // The curve array is put right again, so that the lower bound 0 of the next array is the one
  // remaining fault. Its bounds 0 to 2 still give three entries.
  aBad.myCurves   = new IGESData_HArray1OfIGESEntity(1, 3);
  aBad.myEndIndex = new TColStd_HArray1OfInteger(0, 2, 0);
  expectRaise<Standard_DimensionError>([&] { aBad.init(anEmpty); }, "IGESSolid_EdgeList : Init");
  aBad.myEndIndex.Nullify();
  expectRaise<Standard_DimensionError>([&] { aBad.init(anEmpty); }, "IGESSolid_EdgeList : Init");
  EXPECT_EQ(0, anEmpty->NbEdges());
}

// The seven arrays of a loop of theNb members.
struct LoopArrays
{
  // The arrays run in parallel, one entry per member. myCounts gives the number of parameter
  // curves, while the curves and their flags are in the lists of myCurves and myIsos.
  Handle(TColStd_HArray1OfInteger)               myTypes, myIndex, myFlags, myCounts;
  Handle(IGESData_HArray1OfIGESEntity)           myEdges;
  Handle(IGESBasic_HArray1OfHArray1OfInteger)    myIsos;
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) myCurves;

  // The entries of myIsos and myCurves stay null, which stands for a member without parameter
  // curves until a test sets its lists.
  explicit LoopArrays(const Standard_Integer theNb)
      : myTypes(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myIndex(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myFlags(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myCounts(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myEdges(new IGESData_HArray1OfIGESEntity(1, theNb))
      , myIsos(new IGESBasic_HArray1OfHArray1OfInteger(1, theNb))
      , myCurves(new IGESBasic_HArray1OfHArray1OfIGESEntity(1, theNb))
  {}
  void init(const Handle(IGESSolid_Loop)& theLoop) const
  {
    // The edges go second, between the types and the indices. The four integer arrays have the
    // same type, so the compiler does not notice two of them exchanged.
    theLoop->Init(myTypes, myEdges, myIndex, myFlags, myCounts, myIsos, myCurves);
  }
};

TEST(IGESSolidTopology, LoopInitAndMembers)
{
  LoopArrays anArrays(3);
  // A flag other than 1 also counts as true: Orientation(1) is expected to hold for 5, and
  // Orientation(2) to be false for the 0 set by the constructor.
  anArrays.myFlags->SetValue(1, 5);
  anArrays.myCounts->SetValue(2, 2); // more than its lists hold
  Handle(IGESData_HArray1OfIGESEntity) aCurves = new IGESData_HArray1OfIGESEntity(1, 1);
  Handle(IGESGeom_Line)                aLine   = new IGESGeom_Line();
  aCurves->SetValue(1, aLine);
  anArrays.myCurves->SetValue(2, aCurves);
  anArrays.myIsos->SetValue(2, ints(1, {1}));

  Handle(IGESSolid_Loop) aLoop = new IGESSolid_Loop();
  aLoop->SetBound(Standard_False); // as a directory entry of form 0 would
  anArrays.init(aLoop);
  EXPECT_EQ(3, aLoop->NbEdges());
  EXPECT_EQ(508, aLoop->TypeNumber());
  // Init sets form 1 again, whatever SetBound gave before, so a reader has to apply the form of
  // the directory entry after Init.
  EXPECT_EQ(1, aLoop->FormNumber());
  EXPECT_TRUE(aLoop->IsBound());
  aLoop->SetBound(Standard_False);
  EXPECT_EQ(0, aLoop->FormNumber());
  EXPECT_FALSE(aLoop->IsBound());
  aLoop->SetBound(Standard_True);
  EXPECT_EQ(1, aLoop->FormNumber());

  EXPECT_TRUE(aLoop->Orientation(1));
  EXPECT_FALSE(aLoop->Orientation(2));
  // The count comes from myCounts and is not compared with the list. The list of member 2 holds
  // one curve, so asking for the second raises below although the count says 2.
  EXPECT_EQ(2, aLoop->NbParameterCurves(2));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aLine), aLoop->ParametricCurve(2, 1));
  EXPECT_TRUE(aLoop->IsIsoparametric(2, 1));
  EXPECT_THROW(aLoop->ParametricCurve(2, 2), Standard_OutOfRange);
  // A member without lists: no flag, no curve, whatever its count.
  anArrays.myCounts->SetValue(3, 4);
  EXPECT_FALSE(aLoop->IsIsoparametric(3, 1));
  EXPECT_TRUE(aLoop->ParametricCurve(3, 1).IsNull());
  EXPECT_THROW(aLoop->EdgeType(4), Standard_OutOfRange);

  // Refused: curve lists of another length, an array from 0, some arrays
  // null; the loop is unchanged.
  LoopArrays aBad(4);
  aBad.myCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, 3);
  expectRaise<Standard_DimensionError>([&] { aBad.init(aLoop); }, "IGESSolid_Loop : Init");
  aBad.myCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, 4);
  // The curve lists fit again and this array has the right length, so its bounds 0 to 3 are the
  // fault under test.
  aBad.myTypes  = ints(0, {0, 0, 0, 0});
  expectRaise<Standard_DimensionError>([&] { aBad.init(aLoop); }, "IGESSolid_Loop : Init");
  aBad.myTypes = ints(1, {0, 0, 0, 0});
  aBad.myIsos.Nullify();
  expectRaise<Standard_DimensionError>([&] { aBad.init(aLoop); }, "IGESSolid_Loop : Init");
  EXPECT_EQ(3, aLoop->NbEdges());

  // All arrays null: a loop without members.
  Handle(IGESSolid_Loop) anEmpty = new IGESSolid_Loop();
  EXPECT_EQ(0, anEmpty->NbEdges());
  // Seven null arrays are accepted together, whereas one null among the others was refused above.
  // Init then still sets the type, but there is no member to ask for.
  anEmpty->Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(0, anEmpty->NbEdges());
  EXPECT_EQ(508, anEmpty->TypeNumber());
  EXPECT_THROW(anEmpty->EdgeType(1), Standard_OutOfRange);
}

TEST(IGESSolidTopology, FaceShellAndSolid)
{
  // Face: the loop array must start at 1; any surface, even none.
  Handle(IGESSolid_Face) aFace = new IGESSolid_Face();
  EXPECT_EQ(0, aFace->NbLoops());
  expectRaise<Standard_DimensionMismatch>(
      [&] { aFace->Init(nullptr, Standard_True, new IGESSolid_HArray1OfLoop(0, 1)); }, "IGESSolid_Face : Init");
  // The refused Init has not given the face its type.
  EXPECT_EQ(0, aFace->TypeNumber());
  Handle(IGESSolid_HArray1OfLoop) aLoops = new IGESSolid_HArray1OfLoop(1, 2);
  // Entry 1 stays null: Init looks at the bounds of the array and accepts a missing loop.
  aLoops->SetValue(2, new IGESSolid_Loop());
  aFace->Init(nullptr, Standard_True, aLoops);
  EXPECT_EQ(2, aFace->NbLoops());
  EXPECT_TRUE(aFace->HasOuterLoop());
  EXPECT_TRUE(aFace->Surface().IsNull());
  EXPECT_EQ(aLoops->Value(2), aFace->Loop(2));
  EXPECT_EQ(510, aFace->TypeNumber());
  EXPECT_EQ(1, aFace->FormNumber());
  EXPECT_THROW(aFace->Loop(3), Standard_OutOfRange);

  // Shell: parallel arrays from 1, or none; form 1 by Init, 2 when open.
  Handle(IGESSolid_Shell) aShell = new IGESSolid_Shell();
  EXPECT_EQ(0, aShell->NbFaces());
  Handle(IGESSolid_HArray1OfFace) aFaces = new IGESSolid_HArray1OfFace(1, 3);
  // Three faces against two flags. The next two calls give one array without the other, which is
  // refused as well.
  expectRaise<Standard_DimensionError>([&] { aShell->Init(aFaces, ints(1, {1, 0})); }, "IGESSolid_Shell : Init");
  expectRaise<Standard_DimensionError>([&] { aShell->Init(aFaces, nullptr); }, "IGESSolid_Shell : Init");
  expectRaise<Standard_DimensionError>([&] { aShell->Init(nullptr, ints(1, {1})); }, "IGESSolid_Shell : Init");
  // Marks the shell as open first, to show that Init puts form 1 back. SetClosed therefore has to
  // follow Init for an open shell.
  aShell->SetClosed(Standard_False);
  aShell->Init(aFaces, ints(1, {5, 0, 1}));
  EXPECT_EQ(514, aShell->TypeNumber());
  EXPECT_EQ(1, aShell->FormNumber());
  EXPECT_TRUE(aShell->IsClosed());
  EXPECT_TRUE(aShell->Orientation(1));
  EXPECT_FALSE(aShell->Orientation(2));
  aShell->SetClosed(Standard_False);
  EXPECT_EQ(2, aShell->FormNumber());
  EXPECT_FALSE(aShell->IsClosed());
  aShell->SetClosed(Standard_True);
  EXPECT_EQ(1, aShell->FormNumber());
  EXPECT_THROW(aShell->Face(0), Standard_OutOfRange);

  // Manifold solid: without void shells the flags are not looked at.
  Handle(IGESSolid_ManifoldSolid) aSolid = new IGESSolid_ManifoldSolid();
  aSolid->Init(nullptr, Standard_False, nullptr, ints(1, {1, 1, 1}));
  EXPECT_EQ(186, aSolid->TypeNumber());
  EXPECT_EQ(0, aSolid->FormNumber());
  EXPECT_EQ(0, aSolid->NbVoidShells());
  // Without an array of void shells the accessor answers null for number 1. Once there is an
  // array, a number past its end raises, as the last check of this test shows.
  EXPECT_TRUE(aSolid->VoidShell(1).IsNull());
  EXPECT_TRUE(aSolid->VoidOrientationFlag(1)); // the flag array is kept
  aSolid->Init(aShell, Standard_True, nullptr, nullptr);
  // The second Init replaced the flag array by null, and without it the flag reads as false.
  EXPECT_FALSE(aSolid->VoidOrientationFlag(1));
  Handle(IGESSolid_HArray1OfShell) aVoids = new IGESSolid_HArray1OfShell(1, 2);
  // Two void shells need two flags, and three are given. The following call gives none and is
  // refused too.
  expectRaise<Standard_DimensionError>(
      [&] {
        aSolid->Init(aShell, Standard_True, aVoids, ints(1, {1, 0, 1}));
      },
      "IGESSolid_ManifoldSolid : Init");
  expectRaise<Standard_DimensionError>([&] { aSolid->Init(aShell, Standard_True, aVoids, nullptr); },
                                       "IGESSolid_ManifoldSolid : Init");
  // The main shell and its flag are still those of the last accepted Init.
  EXPECT_EQ(aShell, aSolid->Shell());
  EXPECT_TRUE(aSolid->OrientationFlag());
  aVoids->SetValue(2, aShell);
  // The flags 0 and 3 read as false and true, again by comparison with zero.
  aSolid->Init(aShell, Standard_False, aVoids, ints(1, {0, 3}));
  EXPECT_EQ(2, aSolid->NbVoidShells());
  EXPECT_EQ(aShell, aSolid->VoidShell(2));
  EXPECT_FALSE(aSolid->VoidOrientationFlag(1));
  EXPECT_TRUE(aSolid->VoidOrientationFlag(2));
  EXPECT_THROW(aSolid->VoidShell(3), Standard_OutOfRange);
}

TEST(IGESSolidTopology, HandleArrays)
{
  // The upper bound 0 is below the lower bound 1, so a handle array cannot be made empty. Code
  // without elements has to use a null handle, as the Init calls above do.
  EXPECT_THROW(IGESSolid_HArray1OfShell(1, 0), Standard_RangeError);
  try
  {
    IGESSolid_HArray1OfFace aBad(2, 1);
  }
  catch (const Standard_RangeError& anExc)
  {
    // The message comes from the underlying array class and does not name the IGESSolid type.
    EXPECT_STREQ("TCollection_Array1::Create", anExc.GetMessageString());
  }
  // The entries of a new array are null handles until they are set.
  IGESSolid_HArray1OfVertexList aList(1, 2);
  EXPECT_TRUE(aList.Value(1).IsNull());
  EXPECT_THROW(aList.Value(3), Standard_OutOfRange);
  IGESSolid_Array1OfLoop aLoops(1, 2), anOther(1, 3);
  aLoops.Init(new IGESSolid_Loop());
  // Init puts the same handle into both places, so they refer to one loop and not to two equal
  // ones.
  EXPECT_EQ(aLoops.Value(1), aLoops.Value(2));
  // Assign does not resize: two entries cannot be assigned to an array of three.
  EXPECT_THROW(anOther.Assign(aLoops), Standard_DimensionMismatch);
  // The run-time type must carry the name of this handle array and not that of a base class.
  EXPECT_STREQ("IGESSolid_HArray1OfLoop", STANDARD_TYPE(IGESSolid_HArray1OfLoop)->Name());
}
} // namespace
