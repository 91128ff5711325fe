/*
 * Checks status words and compound kinds against tables of expected answers. The first test packs
 * statuses into an integer and decodes single cases and whole groups from it; the second builds
 * compounds by hand and asks the explorer which kind of shape they hold.
 */
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
#include <ShapeExtend.hxx>
#include <ShapeExtend_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

TEST(ShapeExtend, StatusWordsHoldTheirCasesAndTheGroupsDecodeAnyOfThem)
{
  // One done bit and one failure bit share the word, so both groups must answer true while their
  // unset members DONE2 and FAIL1 stay false, and OK fails because the word is not 0.
  const Standard_Integer aWord = ShapeExtend::EncodeStatus(ShapeExtend_DONE3) | ShapeExtend::EncodeStatus(ShapeExtend_FAIL8);
  struct Case
  {
    ShapeExtend_Status myStatus;
    Standard_Boolean   myHeld;
  };
  const Case aCases[] = {{ShapeExtend_OK, false},   {ShapeExtend_DONE3, true}, {ShapeExtend_DONE2, false},
                         {ShapeExtend_DONE, true},  {ShapeExtend_FAIL8, true}, {ShapeExtend_FAIL1, false},
                         {ShapeExtend_FAIL, true}};
  for (const Case& aCase : aCases)
    EXPECT_EQ(ShapeExtend::DecodeStatus(aWord, aCase.myStatus), aCase.myHeld) << aCase.myStatus;
  // 0 is OK and nothing else; the failure status is value 18.
  EXPECT_TRUE(ShapeExtend::DecodeStatus(0, ShapeExtend_OK));
  EXPECT_FALSE(ShapeExtend::DecodeStatus(0, ShapeExtend_DONE));
  EXPECT_FALSE(ShapeExtend::DecodeStatus(0, ShapeExtend_FAIL));
  EXPECT_TRUE(ShapeExtend::DecodeStatus(ShapeExtend::EncodeStatus(ShapeExtend_FAIL2), 18));
  EXPECT_FALSE(ShapeExtend::DecodeStatus(ShapeExtend::EncodeStatus(ShapeExtend_DONE2), 18));
}

TEST(ShapeExtend_Explorer, CompoundsAnswerTheKindTheyHoldAtAnyDepth)
{
  BRep_Builder  aB;
  TopoDS_Vertex aV;
  aB.MakeVertex(aV, gp_Pnt(0, 0, 0), 1.0e-7);
  const TopoDS_Edge anE = BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0).Edge();

  TopoDS_Compound anEmpty, anEdges, aNested, aMixed;
  // A default compound is a null shape; MakeCompound gives it the body that Add needs, and leaves
  // anEmpty non-null but childless, unlike the null shape in the first case.
  for (TopoDS_Compound* aC : {&anEmpty, &anEdges, &aNested, &aMixed})
    aB.MakeCompound(*aC);
  aB.Add(anEdges, anE);
  aB.Add(anEdges, anE.Reversed());
  TopoDS_Compound anInnerEmpty;
  aB.MakeCompound(anInnerEmpty);
  // The empty compound goes in first and must not affect the answer: aNested still counts as
  // edges.
  aB.Add(aNested, anInnerEmpty);
  aB.Add(aNested, anEdges);
  aB.Add(aMixed, anEdges);
  aB.Add(aMixed, aV);

  const ShapeExtend_Explorer anExp;
  struct Case
  {
    TopoDS_Shape     myShape;
    TopAbs_ShapeEnum myKind;
  };
  const Case aCases[] = {{TopoDS_Shape(), TopAbs_SHAPE}, {anE, TopAbs_EDGE},    {anEmpty, TopAbs_SHAPE},
                         {anEdges, TopAbs_EDGE},         {aNested, TopAbs_EDGE}, {aMixed, TopAbs_COMPOUND}};
  for (std::size_t i = 0; i < sizeof(aCases) / sizeof(aCases[0]); ++i)
    EXPECT_EQ(anExp.ShapeType(aCases[i].myShape, Standard_True), aCases[i].myKind) << i;
  // With the flag off the contents are not consulted, so the same compound that gave EDGE above
  // answers with its own type.
  EXPECT_EQ(anExp.ShapeType(anEdges, Standard_False), TopAbs_COMPOUND);
}
