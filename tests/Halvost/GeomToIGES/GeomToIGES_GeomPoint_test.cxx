// Points and vectors written as IGES points and directions.
#include <GeomToIGES_GeomPoint.hxx>
#include <GeomToIGES_GeomVector.hxx>

#include <gtest/gtest.h>

// Converts Geom points and vectors to IGES entities and checks their type numbers and values. The
// point test expects coordinates divided by the unit, while the vector test repeats over three
// units and expects the same unit-length directions. Both pass handles of the concrete types and
// of the base type, so the dispatching overload is held to the same results, and both finish with
// null handles.
TEST(GeomToIGES_GeomPoint, CoordinatesAreDividedByTheUnit)
{
  GeomToIGES_GeomPoint aTool;
  aTool.SetUnit(25.4);
  Handle(Geom_CartesianPoint) aCartesian = new Geom_CartesianPoint(254, 0, 25.4);
  Handle(IGESGeom_Point)      aPoint     = aTool.TransferPoint(aCartesian);
  EXPECT_EQ(aPoint->TypeNumber(), 116);
  EXPECT_EQ(aPoint->FormNumber(), 0);
  EXPECT_TRUE(aPoint->Value().IsEqual(gp_Pnt(10, 0, 1), 1e-15));
  EXPECT_FALSE(aPoint->HasDisplaySymbol());
  // The tolerance of zero asks for identical coordinates from the base-type call.
  EXPECT_TRUE(aTool.TransferPoint(Handle(Geom_Point)(aCartesian))->Value().IsEqual(aPoint->Value(), 0.0));

  // A null point: a new entity whose parameters were never set.
  Handle(IGESGeom_Point) anEmpty = aTool.TransferPoint(Handle(Geom_Point)());
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_EQ(anEmpty->TypeNumber(), 0);
}

TEST(GeomToIGES_GeomVector, DirectionsAreUnitVectorsWhateverTheUnit)
{
  // Directions are not lengths: the unit of the file does not scale them.
  for (const double aUnit : {1.0, 2.0, 25.4})
  {
    GeomToIGES_GeomVector aTool;
    aTool.SetUnit(aUnit);
    // The magnitude is 5, so the direction is (3/5, 0, 4/5).
    Handle(IGESGeom_Direction) aFromVector = aTool.TransferVector(Handle(Geom_VectorWithMagnitude)(new Geom_VectorWithMagnitude(3, 0, 4)));
    EXPECT_TRUE(aFromVector->Value().XYZ().IsEqual(gp_XYZ(0.6, 0, 0.8), 1e-15)) << aUnit;
    EXPECT_EQ(aFromVector->TypeNumber(), 123);
    Handle(IGESGeom_Direction) aFromDir = aTool.TransferVector(Handle(Geom_Direction)(new Geom_Direction(0, 0, 1)));
    EXPECT_TRUE(aFromDir->Value().XYZ().IsEqual(gp_XYZ(0, 0, 1), 1e-15)) << aUnit;
    // Through the dispatcher.
    Handle(Geom_Vector) aVector = new Geom_VectorWithMagnitude(0, -2, 0);
    EXPECT_TRUE(aTool.TransferVector(aVector)->Value().XYZ().IsEqual(gp_XYZ(0, -1, 0), 1e-15));
  }
  GeomToIGES_GeomVector aTool;
  // The static type of the null handle picks the overload: the base type returns a null result,
  // the concrete types an entity still of type 0.
  EXPECT_TRUE(aTool.TransferVector(Handle(Geom_Vector)()).IsNull());
  EXPECT_EQ(aTool.TransferVector(Handle(Geom_Direction)())->TypeNumber(), 0);
  EXPECT_EQ(aTool.TransferVector(Handle(Geom_VectorWithMagnitude)())->TypeNumber(), 0);
}
