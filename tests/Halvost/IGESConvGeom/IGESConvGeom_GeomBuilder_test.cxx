// The point-set and position builder: copious data laid out tuple by tuple,
// and positions checked against the frame they were made from.
#include <IGESConvGeom_GeomBuilder.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>
#include <gp_GTrsf.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Compares component by component within an absolute tolerance. A mismatch doesn't stop the
// calling test, and it is reported at the lines below rather than at the call.
void expectNear(const gp_XYZ& theA, const gp_XYZ& theB, const double theTol = 1e-12)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol);
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol);
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol);
}
} // namespace

TEST(IGESConvGeom_GeomBuilder, CopiousDataLaysOutTuplesByDataType)
{
  IGESConvGeom_GeomBuilder aPlanar;
  aPlanar.AddXY(gp_XY(1, 2));
  aPlanar.AddXY(gp_XY(3, 4));
  aPlanar.AddXY(gp_XY(5, 6));
  // With data type 1 a tuple holds only x and y. The height common to the set is kept apart in
  // ZPlane, and is 0 for points given by AddXY.
  Handle(IGESGeom_CopiousData) aSet = aPlanar.MakeCopiousData(1);
  EXPECT_EQ(aSet->FormNumber(), 1);
  EXPECT_EQ(aSet->NbPoints(), 3);
  EXPECT_EQ(aSet->TupleSize(), 2);
  EXPECT_DOUBLE_EQ(aSet->ZPlane(), 0.0);
  // Both indices start at 1, tuple first and component second, so (3, 1) is the x of the third
  // point.
  EXPECT_DOUBLE_EQ(aSet->Data(3, 1), 5.0);
  EXPECT_DOUBLE_EQ(aSet->Data(3, 2), 6.0);

  // Data type 1 keeps the mean height: (1 + 2 + 3) / 3.
  IGESConvGeom_GeomBuilder aSpace;
  for (int i = 1; i <= 3; ++i)
    aSpace.AddXYZ(gp_XYZ(i, -i, i));
  EXPECT_DOUBLE_EQ(aSpace.MakeCopiousData(1)->ZPlane(), 2.0);

  // The polyline flag adds 10 to the data type, so 2 gives form 12. Making a set leaves the
  // builder's points in place, which is why the same three serve several calls.
  Handle(IGESGeom_CopiousData) aLine = aSpace.MakeCopiousData(2, Standard_True);
  EXPECT_EQ(aLine->FormNumber(), 12);
  EXPECT_TRUE(aLine->IsPolyline());
  expectNear(aLine->Point(2).XYZ(), gp_XYZ(2, -2, 2));

  // Vectors: null unless AddVec followed the point; the last AddVec wins.
  aSpace.AddVec(gp_XYZ(9, 9, 9));
  aSpace.AddVec(gp_XYZ(0, 0, 1));
  // Type 3 tuples have six values, the point's three coordinates and then its vector's. Only the
  // third point, the last before AddVec, has a vector that isn't null.
  Handle(IGESGeom_CopiousData) aWithVec = aSpace.MakeCopiousData(3);
  EXPECT_EQ(aWithVec->FormNumber(), 3);
  EXPECT_EQ(aWithVec->TupleSize(), 6);
  expectNear(aWithVec->Vector(1).XYZ(), gp_XYZ(0, 0, 0));
  expectNear(aWithVec->Vector(3).XYZ(), gp_XYZ(0, 0, 1));
  expectNear(aWithVec->Point(3).XYZ(), gp_XYZ(3, -3, 3));
}

TEST(IGESConvGeom_GeomBuilder, RefusesWhatCopiousDataCannotHold)
{
  IGESConvGeom_GeomBuilder anEmpty;
  anEmpty.AddVec(gp_XYZ(1, 0, 0)); // nothing to attach it to
  EXPECT_EQ(anEmpty.NbPoints(), 0);
  // Type 2 is valid in itself, so it is the lack of points that throws here.
  EXPECT_THROW(anEmpty.MakeCopiousData(2), Standard_DomainError);

  IGESConvGeom_GeomBuilder aBuilder;
  aBuilder.AddXYZ(gp_XYZ(1, 2, 3));
  // One point is present, so these refusals come from the arguments: types run from 1 to 3, and
  // type 3 can't be combined with the polyline flag.
  EXPECT_THROW(aBuilder.MakeCopiousData(0), Standard_DomainError);
  EXPECT_THROW(aBuilder.MakeCopiousData(4), Standard_DomainError);
  EXPECT_THROW(aBuilder.MakeCopiousData(3, Standard_True), Standard_DomainError);
  // Point counts from 1. With one point held, 2 and 0 lie just outside the range on either side.
  EXPECT_THROW(aBuilder.Point(2), Standard_OutOfRange);
  EXPECT_THROW(aBuilder.Point(0), Standard_OutOfRange);

  aBuilder.Clear();
  EXPECT_EQ(aBuilder.NbPoints(), 0);
}

TEST(IGESConvGeom_GeomBuilder, PositionMapsLocalFrameToAbsolute)
{
  // Frame at (1, 2, 3), axis +X, X direction +Y: local (x, y, z) lands at
  // (1 + z, 2 + x, 3 + y).
  const gp_Ax3             aFrame(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  IGESConvGeom_GeomBuilder aBuilder;
  aBuilder.SetPosition(aFrame);
  EXPECT_FALSE(aBuilder.IsIdentity());
  EXPECT_FALSE(aBuilder.IsTranslation());

  double aX, aY, aZ;
  // EvalXYZ goes from absolute to local. The offset from the origin is (0.5, 4, -2); its parts
  // along the local axes +Y, +Z and +X give (4, -2, 0.5).
  aBuilder.EvalXYZ(gp_XYZ(1 + 0.5, 2 + 4.0, 3 - 2.0), aX, aY, aZ);
  expectNear(gp_XYZ(aX, aY, aZ), gp_XYZ(4.0, -2.0, 0.5));

  // The matrix written with unit 2 maps local file coordinates to
  // absolute file coordinates: the translation is halved.
  Handle(IGESGeom_TransformationMatrix) aMat = aBuilder.MakeTransformation(2.0);
  EXPECT_EQ(aMat->FormNumber(), 0);
  gp_XYZ aLocal(4.0, -2.0, 0.5);
  aMat->Value().Transforms(aLocal);
  // The halved origin (0.5, 1, 1.5) plus the turned but unscaled offset (0.5, 4, -2) gives (1, 5,
  // -0.5).
  expectNear(aLocal, gp_XYZ(0.5 + 0.5, 1.0 + 4.0, 1.5 - 2.0));

  // The absolute frame, and a frame given as an axis at the origin along Z.
  aBuilder.SetPosition(gp_Ax3(gp::XOY()));
  EXPECT_TRUE(aBuilder.IsIdentity());
  aBuilder.EvalXYZ(gp_XYZ(7, 8, 9), aX, aY, aZ);
  expectNear(gp_XYZ(aX, aY, aZ), gp_XYZ(7, 8, 9));
  aBuilder.SetPosition(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  EXPECT_TRUE(aBuilder.IsIdentity());
  aBuilder.SetPosition(gp_Ax2(gp_Pnt(0, 0, 4), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  EXPECT_TRUE(aBuilder.IsZOnly());
  EXPECT_FALSE(aBuilder.IsIdentity());
}

TEST(IGESConvGeom_GeomBuilder, TestsOnPositionUseTheirTolerance)
{
  struct Case
  {
    const char* name;
    gp_Trsf     trsf;
    bool        translation, identity, zOnly;
  };
  gp_Trsf aTinyTurn, aTurn, aShiftZ, aTinyShift, aShiftX, aMirror;
  // The two turns lie on either side of the angular tolerance: 1e-11 counts as no turn, 1e-6 as
  // one. The shifts along x do the same for identity with 1e-11 and 1e-9.
  aTinyTurn.SetRotation(gp::OZ(), 1e-11);
  aTurn.SetRotation(gp::OZ(), 1e-6);
  aShiftZ.SetTranslation(gp_Vec(0, 0, 5));
  aTinyShift.SetTranslation(gp_Vec(1e-11, 0, 0));
  aShiftX.SetTranslation(gp_Vec(1e-9, 0, 0));
  // Mirroring in the plane z = 0 leaves the origin fixed but negates z, so it fails all three
  // tests despite having no translation.
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const Case aCases[] = {
    {"tiny turn", aTinyTurn, true, true, true},     {"turn", aTurn, false, false, false},
    {"shift z", aShiftZ, true, false, true},        {"tiny shift", aTinyShift, true, true, true},
    {"shift x", aShiftX, true, false, false},       {"mirror", aMirror, false, false, false},
  };
  for (const Case& aCase : aCases)
  {
    IGESConvGeom_GeomBuilder aBuilder;
    aBuilder.SetPosition(aCase.trsf);
    EXPECT_EQ(aBuilder.IsTranslation(), aCase.translation) << aCase.name;
    EXPECT_EQ(aBuilder.IsIdentity(), aCase.identity) << aCase.name;
    EXPECT_EQ(aBuilder.IsZOnly(), aCase.zOnly) << aCase.name;
  }
}

TEST(IGESConvGeom_GeomBuilder, TransformationDividesTranslationOnly)
{
  gp_Trsf aTrsf;
  aTrsf.SetRotation(gp::OZ(), 0.5);
  // Must follow SetRotation, which overwrites the translation as well.
  aTrsf.SetTranslationPart(gp_Vec(254, 0, 0));
  IGESConvGeom_GeomBuilder aBuilder;
  aBuilder.SetPosition(aTrsf);
  Handle(IGESGeom_TransformationMatrix) aMat = aBuilder.MakeTransformation(25.4);
  // Column 4 holds the translation: 254 / 25.4 = 10. The cosine and sine in the other columns stay
  // undivided.
  EXPECT_NEAR(aMat->Data(1, 4), 10.0, 1e-12);
  EXPECT_NEAR(aMat->Data(2, 4), 0.0, 1e-12);
  EXPECT_NEAR(aMat->Data(1, 1), std::cos(0.5), 1e-15);
  EXPECT_NEAR(aMat->Data(2, 1), std::sin(0.5), 1e-15);
  EXPECT_NEAR(aMat->Data(3, 3), 1.0, 1e-15);

  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  aBuilder.SetPosition(aMirror);
  Handle(IGESGeom_TransformationMatrix) aMirrorMat = aBuilder.MakeTransformation(1.0);
  // A mirror makes the matrix left-handed (determinant -1), which is written as form 1 instead of
  // 0.
  EXPECT_EQ(aMirrorMat->FormNumber(), 1);
  EXPECT_NEAR(aMirrorMat->Data(3, 3), -1.0, 1e-15);

  // Copies share the points and copy the position.
  IGESConvGeom_GeomBuilder aCopy(aBuilder);
  aCopy.AddXYZ(gp_XYZ(1, 1, 1));
  aCopy.SetPosition(gp_Trsf());
  // The original never received a point itself; it sees the one added through the copy. Its mirror
  // position survives the copy's reset to identity.
  EXPECT_EQ(aBuilder.NbPoints(), 1);
  EXPECT_FALSE(aBuilder.IsIdentity());
}
