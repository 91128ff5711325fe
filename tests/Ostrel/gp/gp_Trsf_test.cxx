// Similarities and affinities: the model s * M * P + t, composition order,
// changes of frame, mirrors and the forms of the general transformations.
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_GTrsf.hxx>
#include <gp_GTrsf2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
void expectXYZ(const gp_XYZ& theActual, const gp_XYZ& theExpected, const double theTol = 1e-13)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
  EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol);
}

void expectXY(const gp_XY& theActual, const gp_XY& theExpected, const double theTol = 1e-14)
{
  EXPECT_NEAR(theActual.X(), theExpected.X(), theTol);
  EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol);
}

gp_XYZ apply(const gp_Trsf& theT, const gp_XYZ& theP)
{
  gp_XYZ aP = theP;
  theT.Transforms(aP);
  return aP;
}

// The point of theFrame with local coordinates theLocal.
gp_XYZ onFrame(const gp_Ax3& theFrame, const gp_XYZ& theLocal)
{
  return theFrame.Location().XYZ() + theFrame.XDirection().XYZ() * theLocal.X()
         + theFrame.YDirection().XYZ() * theLocal.Y() + theFrame.Direction().XYZ() * theLocal.Z();
}

// A few frames of both handedness.
std::vector<gp_Ax3> someFrames()
{
  std::vector<gp_Ax3> aFrames = {
    gp_Ax3(),
    gp_Ax3(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0)),
    gp_Ax3(gp_Pnt(-5, 0.5, 2), gp_Dir(0, -1, 0.2), gp_Dir(0.3, 0, 1)),
    gp_Ax3(gp_Pnt(10, 20, 30), gp_Dir(-1, 0, 0), gp_Dir(0, 0, 1)),
  };
  const size_t aNb = aFrames.size();
  for (size_t i = 0; i < aNb; ++i)
  {
    gp_Ax3 anIndirect = aFrames[i];
    anIndirect.YReverse();
    aFrames.push_back(anIndirect);
  }
  return aFrames;
}

const gp_XYZ THE_POINTS[] = {gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(0.5, -2, 3), gp_XYZ(-7, 1, 0.25)};
} // namespace

// SetTransformation(From, To) maps coordinates relative to From to
// coordinates relative to To; SetTransformation(A) is absolute -> A.
TEST(gpTrsf, ChangeOfFrameMapsCoordinates)
{
  const gp_Ax3 anAbsolute(gp::XOY());
  for (const gp_Ax3& aFrom : someFrames())
  {
    gp_Trsf aLocalToAbs;
    aLocalToAbs.SetTransformation(aFrom, anAbsolute);
    gp_Trsf anAbsToLocal;
    anAbsToLocal.SetTransformation(aFrom);
    EXPECT_EQ(aLocalToAbs.IsNegative(), !aFrom.Direct());
    EXPECT_EQ(aLocalToAbs.ScaleFactor(), aFrom.Direct() ? 1.0 : -1.0);
    for (const gp_XYZ& aLocal : THE_POINTS)
    {
      const gp_XYZ anAbs = onFrame(aFrom, aLocal);
      expectXYZ(apply(aLocalToAbs, aLocal), anAbs);
      expectXYZ(apply(anAbsToLocal, anAbs), aLocal);
      expectXYZ(apply(anAbsToLocal.Inverted(), aLocal), anAbs);
    }
    for (const gp_Ax3& aTo : someFrames())
    {
      gp_Trsf aT;
      aT.SetTransformation(aFrom, aTo);
      gp_Trsf aBack;
      aBack.SetTransformation(aTo, aFrom);
      EXPECT_EQ(aT.IsNegative(), aFrom.Direct() != aTo.Direct());
      for (const gp_XYZ& aLocal : THE_POINTS)
      {
        // The point with local coordinates aLocal in From, then read in To.
        gp_XYZ aInTo = apply(aT, aLocal);
        expectXYZ(onFrame(aTo, aInTo), onFrame(aFrom, aLocal));
        expectXYZ(apply(aBack, aInTo), aLocal);
      }
    }
  }
  // The absolute frame on itself is exactly the identity.
  gp_Trsf anId;
  anId.SetTransformation(anAbsolute, anAbsolute);
  EXPECT_EQ(anId.Form(), gp_Identity);
  anId.SetTransformation(gp_Ax3(gp_Pnt(1, 2, 3), gp::DZ(), gp::DX()));
  EXPECT_EQ(anId.Form(), gp_Translation);
  expectXYZ(anId.TranslationPart(), gp_XYZ(-1, -2, -3), 0.0);
}

// T1.Multiply(T2): T2 acts first; T1.PreMultiply(T2): T2 acts after.
TEST(gpTrsf, CompositionOrder)
{
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(1, 0, 0));
  gp_Trsf aTurn;
  aTurn.SetRotation(gp::OZ(), M_PI / 2.0);

  gp_Trsf aT = aShift;
  aT.Multiply(aTurn);
  expectXYZ(apply(aT, gp_XYZ(1, 0, 0)), gp_XYZ(1, 1, 0));
  expectXYZ(apply(aShift * aTurn, gp_XYZ(1, 0, 0)), gp_XYZ(1, 1, 0));
  aT = aShift;
  aT.PreMultiply(aTurn);
  expectXYZ(apply(aT, gp_XYZ(1, 0, 0)), gp_XYZ(0, 2, 0));
  EXPECT_EQ(aT.Form(), gp_CompoundTrsf);

  // A product and its inverse.
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(1, 1, 1), -3.0);
  const gp_Trsf aProduct = aScale * aTurn * aShift;
  for (const gp_XYZ& aP : THE_POINTS)
  {
    expectXYZ(apply(aProduct, aP), apply(aScale, apply(aTurn, apply(aShift, aP))));
    expectXYZ(apply(aProduct.Inverted(), apply(aProduct, aP)), aP);
  }
  EXPECT_DOUBLE_EQ(aProduct.ScaleFactor(), -3.0);

  // Translations compose to translations, exactly.
  gp_Trsf aBack;
  aBack.SetTranslation(gp_Vec(-1, 0, 0));
  EXPECT_EQ((aShift * aShift).Form(), gp_Translation);
  EXPECT_EQ((aShift * aBack).Form(), gp_Identity);

  gp_Trsf2d aShift2d;
  aShift2d.SetTranslation(gp_Vec2d(1, 0));
  gp_Trsf2d aTurn2d;
  aTurn2d.SetRotation(gp_Pnt2d(0, 0), M_PI / 2.0);
  gp_Trsf2d aT2d = aShift2d;
  aT2d.Multiply(aTurn2d);
  expectXY(gp_Pnt2d(1, 0).Transformed(aT2d).XY(), gp_XY(1, 1));
  aT2d = aShift2d;
  aT2d.PreMultiply(aTurn2d);
  expectXY(gp_Pnt2d(1, 0).Transformed(aT2d).XY(), gp_XY(0, 2));
}

// P -> s * M * P + t with Value including the scale; vectors and
// directions take the linear part only, so a line stays consistent.
TEST(gpTrsf, ModelScaleRotationTranslation)
{
  gp_Trsf aTurn;
  aTurn.SetRotation(gp_Ax1(gp_Pnt(1, 0, 0), gp::DZ()), M_PI / 2.0);
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 1), 2.0);
  const gp_Trsf aT = aScale * aTurn;
  // (x, y, z) -> turn about (1, 0): (1 - y, x - 1, z) -> scaled about (0, 0, 1).
  const double anExpected[3][4] = {{0, -2, 0, 2}, {2, 0, 0, -2}, {0, 0, 2, -1}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c)
      EXPECT_NEAR(aT.Value(r, c), anExpected[r - 1][c - 1], 1e-15) << r << "," << c;
  EXPECT_THROW(aT.Value(0, 1), Standard_OutOfRange);
  EXPECT_THROW(aT.Value(1, 5), Standard_OutOfRange);
  EXPECT_DOUBLE_EQ(aT.ScaleFactor(), 2.0);
  EXPECT_NEAR(aT.VectorialPart().Determinant(), 8.0, 1e-14);
  EXPECT_NEAR(aT.HVectorialPart().Determinant(), 1.0, 1e-15);

  const gp_Pnt aP(1, 2, 3);
  const gp_Vec aV(0.5, -1, 2);
  const gp_Dir aD(aV);
  const double aU = 1.7;
  const gp_XYZ anImage = aP.Translated(aV * aU).Transformed(aT).XYZ();
  expectXYZ(aP.Transformed(aT).XYZ() + aV.Transformed(aT).XYZ() * aU, anImage);
  expectXYZ(aP.Transformed(aT).XYZ() + aD.Transformed(aT).XYZ() * (aU * aV.Magnitude() * 2.0), anImage);

  // SetScaleFactor keeps the rotation and the translation.
  gp_Trsf aMoved;
  aMoved.SetTranslation(gp_Vec(5, 0, 0));
  aMoved.SetScaleFactor(25.4);
  expectXYZ(apply(aMoved, gp_XYZ(1, 1, 0)), gp_XYZ(30.4, 25.4, 0));
  EXPECT_THROW(aMoved.SetScaleFactor(0.0), Standard_ConstructionError);
  EXPECT_THROW(aMoved.SetScale(gp_Pnt(), 0.0), Standard_ConstructionError);
  aMoved.SetTranslationPart(gp_Vec(0, 0, 1));
  expectXYZ(apply(aMoved, gp_XYZ(1, 1, 0)), gp_XYZ(25.4, 25.4, 1));
}

// Mirrors about a point or a plane reverse orientation (s < 0); the mirror
// about a line is a half-turn (s > 0).
TEST(gpTrsf, MirrorsAndTheirScale)
{
  gp_Trsf aPointMirror;
  aPointMirror.SetMirror(gp_Pnt(1, 2, 3));
  EXPECT_EQ(aPointMirror.Form(), gp_PntMirror);
  EXPECT_EQ(aPointMirror.ScaleFactor(), -1.0);
  EXPECT_TRUE(aPointMirror.IsNegative());
  expectXYZ(aPointMirror.TranslationPart(), gp_XYZ(2, 4, 6), 0.0);
  expectXYZ(apply(aPointMirror, gp_XYZ(0, 0, 0)), gp_XYZ(2, 4, 6), 0.0);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(aPointMirror.HVectorialPart().Value(i, i), 1.0);

  const gp_Ax2 aPlane(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 1));
  gp_Trsf      aPlaneMirror;
  aPlaneMirror.SetMirror(aPlane);
  EXPECT_EQ(aPlaneMirror.Form(), gp_Ax2Mirror);
  EXPECT_LT(aPlaneMirror.ScaleFactor(), 0.0);
  EXPECT_NEAR(aPlaneMirror.VectorialPart().Determinant(), -1.0, 1e-15);
  const gp_XYZ aN = aPlane.Direction().XYZ();
  for (const gp_XYZ& aP : THE_POINTS)
  {
    const double aH = (aP - aPlane.Location().XYZ()).Dot(aN);
    expectXYZ(apply(aPlaneMirror, aP), aP - aN * (2.0 * aH));
    expectXYZ(gp_Pnt(aP).Mirrored(aPlane).XYZ(), aP - aN * (2.0 * aH));
  }

  gp_Trsf anAxisMirror;
  anAxisMirror.SetMirror(gp_Ax1(gp_Pnt(0, 0, 0), gp::DZ()));
  EXPECT_EQ(anAxisMirror.Form(), gp_Ax1Mirror);
  EXPECT_EQ(anAxisMirror.ScaleFactor(), 1.0);
  expectXYZ(apply(anAxisMirror, gp_XYZ(1, 0, 5)), gp_XYZ(-1, 0, 5));
  expectXYZ(gp_Pnt(3, 1, 2).Mirrored(gp_Ax1(gp_Pnt(0, 1, 0), gp::DX())).XYZ(), gp_XYZ(3, 1, -2));

  // Directions follow: reversed by the point mirror, reflected by the plane.
  expectXYZ(gp_Dir(1, 2, 2).Transformed(aPointMirror).XYZ(), gp_XYZ(-1, -2, -2) / 3.0, 1e-15);
  expectXYZ(gp_Dir(0, 1, 1).Mirrored(aPlane).XYZ(), gp_XYZ(0, -1, -1) / std::sqrt(2.0), 1e-15);
  expectXYZ(gp_Vec(1, 1, 0).Mirrored(gp_Vec(0, 2, 0)).XYZ(), gp_XYZ(-1, 1, 0), 1e-15);

  // A mirror composed with a mirror keeps orientation, with any other
  // similarity it reverses it.
  EXPECT_FALSE((aPointMirror * aPlaneMirror).IsNegative());
  EXPECT_TRUE((aPointMirror * anAxisMirror).IsNegative());
}

TEST(gpTrsf, PlaneMirrorsAndScaling)
{
  gp_Trsf2d aT;
  aT.SetMirror(gp::OX2d());
  EXPECT_LT(aT.ScaleFactor(), 0.0);
  EXPECT_TRUE(aT.IsNegative());
  expectXY(gp_Pnt2d(2, 3).Transformed(aT).XY(), gp_XY(2, -3));
  aT.SetMirror(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)));
  expectXY(gp_Pnt2d(2, 3).Transformed(aT).XY(), gp_XY(3, 2));
  aT.SetMirror(gp_Ax2d(gp_Pnt2d(4, 7), gp_Dir2d(0, 1)));
  expectXY(gp_Pnt2d(1, 3).Transformed(aT).XY(), gp_XY(7, 3));
  EXPECT_NEAR(aT.Value(1, 1), -1.0, 1e-15);
  EXPECT_NEAR(aT.Value(1, 3), 8.0, 1e-15);
  expectXY(aT.Inverted().TranslationPart(), aT.TranslationPart());

  aT.SetMirror(gp_Pnt2d(1, 2));
  EXPECT_EQ(aT.Form(), gp_PntMirror);
  EXPECT_EQ(aT.ScaleFactor(), -1.0);
  EXPECT_FALSE(aT.IsNegative()); // a half-turn of the plane
  expectXY(aT.TranslationPart(), gp_XY(2, 4), 0.0);

  aT.SetScale(gp_Pnt2d(1, 1), 2.0);
  EXPECT_EQ(aT.Form(), gp_Scale);
  EXPECT_EQ(aT.ScaleFactor(), 2.0);
  expectXY(aT.TranslationPart(), gp_XY(-1, -1), 0.0);
  expectXY(gp_Pnt2d(0, 0).Transformed(aT).XY(), gp_XY(-1, -1), 0.0);

  aT.SetRotation(gp_Pnt2d(0, 0), M_PI / 2.0);
  expectXY(gp_Pnt2d(1, 0).Transformed(aT).XY(), gp_XY(0, 1));
  expectXY(gp_Vec2d(1, 0).Transformed(aT).XY(), gp_XY(0, 1));

  // Changes of frame: absolute -> local and back.
  const gp_Ax2d anAxis(gp_Pnt2d(1, 2), gp_Dir2d(0, 1));
  gp_Trsf2d     aToLocal;
  aToLocal.SetTransformation(gp::OX2d(), anAxis);
  expectXY(gp_Pnt2d(1, 5).Transformed(aToLocal).XY(), gp_XY(3, 0));
  expectXY(gp_Pnt2d(0, 2).Transformed(aToLocal).XY(), gp_XY(0, 1)); // the local y axis is (-1, 0)
  gp_Trsf2d aToLocal2;
  aToLocal2.SetTransformation(anAxis);
  expectXY(gp_Pnt2d(0, 2).Transformed(aToLocal2).XY(), gp_XY(0, 1));
  gp_Trsf2d aToAbs;
  aToAbs.SetTransformation(anAxis, gp::OX2d());
  expectXY(gp_Pnt2d(3, 0).Transformed(aToAbs).XY(), gp_XY(1, 5));
}

// SetValues accepts a rotation times a uniform scale, mirrors included, and
// refuses anything else.
TEST(gpTrsf, SetValuesAcceptsOnlySimilarities)
{
  gp_Mat aR;
  aR.SetRotation(gp_XYZ(1, 2, 3), 0.7);
  for (const double aS : {2.0, -0.5, 1.0})
  {
    gp_Trsf aT;
    aT.SetValues(aS * aR(1, 1), aS * aR(1, 2), aS * aR(1, 3), 1, aS * aR(2, 1), aS * aR(2, 2), aS * aR(2, 3), 2,
                 aS * aR(3, 1), aS * aR(3, 2), aS * aR(3, 3), 3);
    EXPECT_NEAR(aT.ScaleFactor(), aS, 1e-14);
    EXPECT_EQ(aT.IsNegative(), aS < 0.0);
    for (int r = 1; r <= 3; ++r)
    {
      for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(aT.Value(r, c), aS * aR(r, c), 1e-14);
      EXPECT_EQ(aT.Value(r, 4), r);
    }
  }
  gp_Trsf aT;
  EXPECT_THROW(aT.SetValues(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0), Standard_ConstructionError);
  EXPECT_THROW(aT.SetValues(1, 0.1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0), Standard_ConstructionError);
  EXPECT_THROW(aT.SetValues(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), Standard_ConstructionError);
  aT.SetValues(1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6);
  EXPECT_EQ(aT.Form(), gp_Translation);
}

// A frame whose Y was reversed gives a change of frame that is a mirror:
// the rows of its matrix are the frame's axes and s < 0.
TEST(gpTrsf, ReversedYGivesAMirrorPosition)
{
  const gp_XYZ r1(1, 0, 0), r2(0, 1, 0), r3(0, 0, -1); // a matrix with its third row negated
  gp_Ax3       aFrame(gp_Pnt(0, 0, 0), gp_Dir(r3), gp_Dir(r1));
  ASSERT_LT(r3.Crossed(r1).Dot(r2), 0.0);
  aFrame.YReverse();
  gp_Trsf aRotation;
  aRotation.SetTransformation(aFrame);
  gp_Trsf aT;
  aT.SetScale(gp_Pnt(0, 0, 0), 2.0);
  aT.SetTranslationPart(gp_Vec(1, 2, 3));
  aT.Multiply(aRotation);
  EXPECT_LT(aT.ScaleFactor(), 0.0);
  const gp_XYZ aRows[3] = {r1, r2, r3};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_NEAR(aT.Value(r, c), 2.0 * aRows[r - 1].Coord(c), 1e-15);
  expectXYZ(apply(aT, gp_XYZ(1, 1, 1)), gp_XYZ(3, 4, 1));
}

TEST(gpTrsf, DefaultTransformationsAreTheIdentity)
{
  EXPECT_EQ(gp_Trsf().Form(), gp_Identity);
  EXPECT_EQ(gp_Trsf2d().Form(), gp_Identity);
  EXPECT_EQ(gp_GTrsf().Form(), gp_Identity);
  EXPECT_EQ(gp_GTrsf2d().Form(), gp_Identity);
  EXPECT_EQ(static_cast<int>(gp_Identity), 0);
  EXPECT_EQ(static_cast<int>(gp_Other), 8);
  expectXYZ(apply(gp_Trsf(), gp_XYZ(1, 2, 3)), gp_XYZ(1, 2, 3), 0.0);
  gp_XYZ aP(1, 2, 3);
  gp_GTrsf().Transforms(aP);
  expectXYZ(aP, gp_XYZ(1, 2, 3), 0.0);
  EXPECT_EQ(gp_Trsf().Value(2, 2), 1.0);
  EXPECT_EQ(gp_GTrsf().Value(3, 3), 1.0);
}

// SetValue on the matrix makes the form general, even with the values of
// the identity; the scale of a similarity is applied until then.
TEST(gpTrsf, GeneralTransformationForms)
{
  gp_GTrsf aG;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      aG.SetValue(i, j, i == j ? 1.0 : 0.0);
  EXPECT_EQ(aG.Form(), gp_Other);
  EXPECT_THROW(aG.SetValue(0, 1, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aG.SetValue(4, 1, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aG.SetValue(1, 5, 1.0), Standard_OutOfRange);
  EXPECT_THROW(aG.Value(1, 0), Standard_OutOfRange);

  gp_GTrsf aT;
  aT.SetValue(2, 4, 7.0);
  EXPECT_EQ(aT.Form(), gp_Translation);

  // A scaled similarity: the scale is in Value and in Transforms.
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(1, 0, 0), 3.0);
  gp_GTrsf aS(aScale);
  EXPECT_EQ(aS.Form(), gp_Scale);
  EXPECT_EQ(aS.Value(1, 1), 3.0);
  EXPECT_EQ(aS.Value(1, 4), -2.0);
  gp_XYZ aP(2, 1, 0);
  aS.Transforms(aP);
  expectXYZ(aP, gp_XYZ(4, 3, 0), 0.0);
  // Changing one coefficient keeps the others, scale included.
  aS.SetValue(3, 3, -1.0);
  EXPECT_EQ(aS.Form(), gp_Other);
  EXPECT_EQ(aS.Value(1, 1), 3.0);
  aP.SetCoord(2, 1, 1);
  aS.Transforms(aP);
  expectXYZ(aP, gp_XYZ(4, 3, -1), 0.0);
  EXPECT_TRUE(aS.IsNegative());
  EXPECT_THROW(aS.Trsf(), Standard_ConstructionError);

  // A zeroed translation of a translation is the identity.
  gp_GTrsf aVector = aT;
  aVector.SetTranslationPart(gp_XYZ(0, 0, 0));
  EXPECT_EQ(aVector.Form(), gp_Identity);
}

// Parent x own: a translation (1, 0, 0) inside a parent translated by
// (0, 2, 0) gives (1, 2, 0); with a general parent, the own part acts first.
TEST(gpTrsf, GeneralCompositionIsParentTimesOwn)
{
  gp_GTrsf anOwn, aParent;
  anOwn.SetValue(1, 4, 1.0);
  aParent.SetValue(2, 4, 2.0);
  gp_GTrsf anEffective = anOwn;
  anEffective.PreMultiply(aParent);
  expectXYZ(anEffective.TranslationPart(), gp_XYZ(1, 2, 0), 0.0);

  gp_GTrsf aStretch;
  aStretch.SetValue(1, 1, 2.0); // x doubled: not a similarity
  gp_GTrsf aProduct = aStretch;
  aProduct.Multiply(anOwn); // shift first, then stretch
  gp_XYZ aP(1, 5, 0);
  aProduct.Transforms(aP);
  expectXYZ(aP, gp_XYZ(4, 5, 0), 0.0);
  EXPECT_EQ(aProduct.Form(), gp_Other);

  gp_GTrsf2d aStretch2d;
  aStretch2d.SetValue(2, 2, 0.5);
  EXPECT_EQ(aStretch2d.Form(), gp_Other);
  gp_XY aUV(4, 4);
  aStretch2d.Transforms(aUV);
  expectXY(aUV, gp_XY(4, 2), 0.0);
  EXPECT_THROW(aStretch2d.Trsf2d(), Standard_ConstructionError);
  EXPECT_THROW(aStretch2d.SetValue(1, 4, 0.0), Standard_OutOfRange);

  gp_Trsf2d aTurn;
  aTurn.SetRotation(gp_Pnt2d(1, 1), 0.3);
  const gp_GTrsf2d aSimilar(aTurn);
  EXPECT_NE(aSimilar.Form(), gp_Other);
  const gp_Trsf2d aBack = aSimilar.Trsf2d();
  expectXY(gp_Pnt2d(3, -1).Transformed(aBack).XY(), gp_Pnt2d(3, -1).Transformed(aTurn).XY(), 0.0);
}
