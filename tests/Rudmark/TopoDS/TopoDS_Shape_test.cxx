// Shapes as values over shared TShapes: comparisons, locations composed on
// the left, sub-shapes stored relative to their container, typed casts and
// changes made in place seen by every shape that shares them.
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
TopLoc_Location translation(const double theX, const double theY, const double theZ)
{
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(theX, theY, theZ));
  return TopLoc_Location(aT);
}

TopLoc_Location quarterTurnAboutZ()
{
  gp_Trsf aT;
  aT.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2.0);
  return TopLoc_Location(aT);
}

TopoDS_Edge lineEdge(const gp_Pnt& theP, const gp_Pnt& theQ)
{
  BRep_Builder  aB;
  TopoDS_Vertex aV1, aV2;
  aB.MakeVertex(aV1, theP, 1e-7);
  aB.MakeVertex(aV2, theQ, 1e-7);
  TopoDS_Edge anE;
  aB.MakeEdge(anE, new Geom_Line(theP, gp_Dir(gp_Vec(theP, theQ))), 1e-7);
  aB.Range(anE, 0.0, theP.Distance(theQ));
  aB.Add(anE, aV1);
  aB.Add(anE, aV2.Reversed());
  return anE;
}
} // namespace

TEST(TopoDSShape, SamePartnerAndEqual)
{
  const TopoDS_Edge anE = lineEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  const TopoDS_Edge anOther = lineEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  struct Case
  {
    const char*  Name;
    TopoDS_Shape Shape;
    bool         Partner, Same, Equal;
  } const aCases[] = {
    {"copy", anE, true, true, true},
    {"reversed", anE.Reversed(), true, true, false},
    {"moved", anE.Moved(translation(0, 1, 0)), true, false, false},
    {"another TShape on the same geometry", anOther, false, false, false},
  };
  for (const Case& aC : aCases)
  {
    EXPECT_EQ(anE.IsPartner(aC.Shape), aC.Partner) << aC.Name;
    EXPECT_EQ(anE.IsSame(aC.Shape), aC.Same) << aC.Name;
    EXPECT_EQ(anE.IsEqual(aC.Shape), aC.Equal) << aC.Name;
    if (aC.Same)
    {
      EXPECT_EQ(anE.HashCode(997), aC.Shape.HashCode(997)) << aC.Name;
    }
  }
  EXPECT_TRUE(TopoDS_Shape().IsNull());
  EXPECT_THROW(TopoDS_Shape().ShapeType(), Standard_NullObject);
}

TEST(TopoDSShape, MoveComposesOnTheLeftAndLocationReplaces)
{
  BRep_Builder  aB;
  TopoDS_Vertex aV;
  aB.MakeVertex(aV, gp_Pnt(0, 0, 0), 1e-7);
  TopoDS_Shape aS = aV;
  aS.Location(translation(1, 0, 0));
  aS.Move(quarterTurnAboutZ()); // R(T(0)) = R(1, 0, 0) = (0, 1, 0)
  EXPECT_LT(BRep_Tool::Pnt(TopoDS::Vertex(aS)).Distance(gp_Pnt(0, 1, 0)), 1e-15);
  aS.Location(translation(0, 0, 5)); // replaces: (0, 0, 5)
  EXPECT_LT(BRep_Tool::Pnt(TopoDS::Vertex(aS)).Distance(gp_Pnt(0, 0, 5)), 1e-15);

  // A vertex placed inside a moved compound: the iterator composes both.
  TopoDS_Compound aC;
  aB.MakeCompound(aC);
  aB.Add(aC, aV.Moved(translation(1, 0, 0)));
  aC.Move(quarterTurnAboutZ());
  TopoDS_Iterator anIt(aC);
  ASSERT_TRUE(anIt.More());
  EXPECT_LT(BRep_Tool::Pnt(TopoDS::Vertex(anIt.Value())).Distance(gp_Pnt(0, 1, 0)), 1e-15);
}

TEST(TopoDSShape, AddStoresTheSubShapeRelativeToItsContainer)
{
  BRep_Builder      aB;
  const TopoDS_Edge anE = lineEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  TopoDS_Wire       aW;
  aB.MakeWire(aW);
  aW.Move(translation(0, 0, 2));
  aW.Reverse();
  const TopoDS_Shape anAdded = anE.Moved(translation(0, 0, 2));
  aB.Add(aW, anAdded);
  // Seen from outside, the edge comes back as it was added ...
  TopoDS_Iterator anIt(aW);
  ASSERT_TRUE(anIt.More());
  EXPECT_TRUE(anIt.Value().IsEqual(anAdded));
  // ... and stored inside it is relative: no location, reversed.
  TopoDS_Iterator aRaw(aW, Standard_False, Standard_False);
  EXPECT_TRUE(aRaw.Value().Location().IsIdentity());
  EXPECT_EQ(aRaw.Value().Orientation(), TopAbs_REVERSED);
  // The wire kept its identity while it gained the edge.
  EXPECT_EQ(aW.NbChildren(), 1);

  TopoDS_Face aF;
  aB.MakeFace(aF);
  EXPECT_THROW(aB.Add(aW, aF), Standard_ConstructionError);
  EXPECT_THROW(aB.Add(aW, TopoDS_Shape()), Standard_NullObject);
  aB.Remove(aW, anAdded);
  EXPECT_EQ(aW.NbChildren(), 0);
}

TEST(TopoDSShape, WireInARotatedFaceIsReadBackTheSame)
{
  // A wire at the identity added to a face placed by a rotation is stored
  // with the inverse rotation; read back it must be the wire itself, and its
  // edge must still find its parameter curve on the face.
  BRep_Builder      aB;
  const TopoDS_Edge anE = lineEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  gp_Trsf           aRot;
  aRot.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 0.7);
  TopoDS_Face aF;
  aB.MakeFace(aF, new Geom_Plane(gp::XOY()), 1e-7);
  aF.Location(TopLoc_Location(aRot));
  aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(0, 0), gp::DX2d()), aF, 1e-7);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, anE);
  aB.Add(aF, aW);
  TopoDS_Iterator anIt(aF);
  ASSERT_TRUE(anIt.More());
  EXPECT_TRUE(anIt.Value().IsEqual(aW));
  EXPECT_TRUE(anIt.Value().Location().IsIdentity());
  double aFirst, aLast;
  EXPECT_FALSE(BRep_Tool::CurveOnSurface(TopoDS::Edge(TopoDS_Iterator(anIt.Value()).Value()), aF, aFirst, aLast)
                 .IsNull());
}

TEST(TopoDSShape, TypedCastsCheckTheKind)
{
  BRep_Builder      aB;
  const TopoDS_Edge anE = lineEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  TopoDS_Wire       aW;
  aB.MakeWire(aW);
  aB.Add(aW, anE);
  const TopoDS_Shape aS = aW;
  try
  {
    TopoDS::Edge(aS); // a wire of one edge is not an edge
    FAIL() << "no exception";
  }
  catch (const Standard_TypeMismatch& theE)
  {
    EXPECT_STREQ(theE.GetMessageString(), "TopoDS::Edge");
  }
  EXPECT_NO_THROW(TopoDS::Wire(aS));
  EXPECT_TRUE(TopoDS::Edge(TopoDS_Shape()).IsNull());
}

TEST(TopoDSShape, ChangesInPlaceAreSharedAndEmptyCopyIsNot)
{
  BRep_Builder      aB;
  const TopoDS_Edge anE    = lineEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  const TopoDS_Edge aMoved = TopoDS::Edge(anE.Moved(translation(0, 5, 0)));
  // New geometry given through one shape is seen, placed, through the other.
  aB.UpdateEdge(anE, new Geom_Line(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 0)), 1e-7);
  double aF = 0, aL = 0;
  EXPECT_LT(BRep_Tool::Curve(aMoved, aF, aL)->Value(0.5).Distance(gp_Pnt(0.5, 5, 1)), 1e-15);

  TopoDS_Shape aCopy = anE.EmptyCopied();
  EXPECT_FALSE(aCopy.IsPartner(anE));
  EXPECT_EQ(aCopy.NbChildren(), 0);
  EXPECT_EQ(anE.NbChildren(), 2);
  EXPECT_LT(BRep_Tool::Curve(TopoDS::Edge(aCopy), aF, aL)->Value(0.5).Distance(gp_Pnt(0.5, 0, 1)), 1e-15);
}
