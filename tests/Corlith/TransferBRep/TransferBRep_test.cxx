/*
 * Stores shapes as transfer results, reads them back, and uses a shape as the key of a binding.
 * The first test takes one transient process through its cases in order: a single result set and
 * then replaced, a list binder that keeps growing after it is bound, and a start that has no shape
 * to give. The second looks up a binding with newly made mappers, so a hit depends on the shape
 * mapped and not on the mapper object.
 */
#include <BRep_Builder.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

namespace
{
// Two calls with the same x give coincident vertices that are still different shapes, which the
// mapper test needs.
TopoDS_Vertex vertex(const Standard_Real theX)
{
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, gp_Pnt(theX, 0.0, 0.0), 1.0e-7);
  return aVertex;
}
} // namespace

TEST(TransferBRep, ShapeResultsOfSingleAndListBinders)
{
  Handle(Transfer_TransientProcess) aTP = new Transfer_TransientProcess();
  Handle(Standard_Transient) aOne = new TCollection_HAsciiString("one");
  Handle(Standard_Transient) aTwo = new TCollection_HAsciiString("two");
  Handle(Standard_Transient) aNone = new TCollection_HAsciiString("none");
  const TopoDS_Vertex aV1 = vertex(1.0), aV2 = vertex(2.0);

  TransferBRep::SetShapeResult(aTP, aOne, aV1);
  EXPECT_TRUE(TransferBRep::ShapeResult(aTP, aOne).IsEqual(aV1));
  // A second result replaces the first.
  TransferBRep::SetShapeResult(aTP, aOne, aV2);
  EXPECT_TRUE(TransferBRep::ShapeResult(aTP, aOne).IsEqual(aV2));

  Handle(TransferBRep_ShapeListBinder) aList = new TransferBRep_ShapeListBinder();
  aList->AddResult(aV1);
  aTP->Bind(aTwo, aList);
  // A list of one gives back that item itself, not a compound around it.
  EXPECT_TRUE(TransferBRep::ShapeResult(aTP, aTwo).IsEqual(aV1));
  aList->AddResult(aV2);
  const TopoDS_Shape aCompound = TransferBRep::ShapeResult(aTP, aTwo);
  ASSERT_EQ(aCompound.ShapeType(), TopAbs_COMPOUND);
  Standard_Integer aCount = 0;
  for (TopExp_Explorer anExp(aCompound, TopAbs_VERTEX); anExp.More(); anExp.Next())
    ++aCount;
  EXPECT_EQ(aCount, 2);
  // Results are numbered from 1, so with two in the list 3 is the first rank out of range.
  EXPECT_THROW(aList->Shape(3), Standard_OutOfRange);

  EXPECT_TRUE(TransferBRep::ShapeResult(aTP, aNone).IsNull());
  // Being bound is not enough: this binder carries no shape, so the answer stays null.
  aTP->Bind(aNone, new Transfer_SimpleBinderOfTransient());
  EXPECT_TRUE(TransferBRep::ShapeResult(aTP, aNone).IsNull());
  EXPECT_FALSE(Handle(Transfer_Binder)(new TransferBRep_ShapeBinder())->HasResult());
}

TEST(TransferBRep_ShapeMapper, MappersOnTheSameShapeFindOneBinding)
{
  Handle(Transfer_FinderProcess) aFP = new Transfer_FinderProcess();
  const TopoDS_Vertex            aV = vertex(1.0);
  aFP->Bind(new TransferBRep_ShapeMapper(aV), new TransferBRep_ShapeBinder(aV));
  EXPECT_FALSE(aFP->Find(new TransferBRep_ShapeMapper(aV)).IsNull());
  // Another orientation, or another vertex at the same point, is another start.
  EXPECT_TRUE(aFP->Find(new TransferBRep_ShapeMapper(aV.Reversed())).IsNull());
  EXPECT_TRUE(aFP->Find(new TransferBRep_ShapeMapper(vertex(1.0))).IsNull());
  EXPECT_EQ(aFP->NbMapped(), 1);
}
