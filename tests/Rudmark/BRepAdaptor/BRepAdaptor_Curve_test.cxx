// The curve adaptor of an edge: the placed curve over the edge's range.
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST(BRepAdaptorCurve, TypeRangeAndLocation)
{
  BRep_Builder aB;
  TopoDS_Edge  anE;
  aB.MakeEdge(anE, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1e-6);
  aB.Range(anE, 1.0, 3.0);
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(0, 0, 4));
  anE.Move(TopLoc_Location(aT));

  const BRepAdaptor_Curve aC(anE);
  EXPECT_EQ(aC.GetType(), GeomAbs_Line);
  EXPECT_DOUBLE_EQ(aC.FirstParameter(), 1.0);
  EXPECT_DOUBLE_EQ(aC.LastParameter(), 3.0);
  // The line gives (2, 0, 0) at parameter 2 and the edge's location lifts it by 4 along z, so an
  // adaptor that left the location out would miss by 4.
  EXPECT_LT(aC.Value(2.0).Distance(gp_Pnt(2, 0, 4)), 1e-15);
  EXPECT_DOUBLE_EQ(aC.Tolerance(), 1e-6);

  TopoDS_Edge aCircle;
  aB.MakeEdge(aCircle, new Geom_Circle(gp_Ax2(), 2.0), 1e-7);
  EXPECT_EQ(BRepAdaptor_Curve(aCircle).GetType(), GeomAbs_Circle);

  // An edge made with no curve has nothing to adapt, so the constructor itself must throw, before
  // any query.
  TopoDS_Edge aBare;
  aB.MakeEdge(aBare);
  EXPECT_THROW(BRepAdaptor_Curve{aBare}, Standard_NullObject);
}
