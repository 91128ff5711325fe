// Transformation makers: the gce values and their GC / GCE2d object twins.

#include <GCE2d_MakeMirror.hxx>
#include <GCE2d_MakeRotation.hxx>
#include <GCE2d_MakeScale.hxx>
#include <GCE2d_MakeTranslation.hxx>
#include <GC_MakeMirror.hxx>
#include <GC_MakeRotation.hxx>
#include <GC_MakeScale.hxx>
#include <GC_MakeTranslation.hxx>
#include <gce_MakeMirror.hxx>
#include <gce_MakeMirror2d.hxx>
#include <gce_MakeRotation.hxx>
#include <gce_MakeRotation2d.hxx>
#include <gce_MakeScale.hxx>
#include <gce_MakeScale2d.hxx>
#include <gce_MakeTranslation.hxx>
#include <gce_MakeTranslation2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// M_PI / 2 is not exactly a quarter turn, so its cosine comes out near 6e-17 and not 0. The bound
// absorbs this and the rounding of the products.
constexpr double THE_TOL = 1e-12;

// One case: the same transformation from a gce maker and from its object twin,
// with a point and its image worked out by hand.
struct Case3d
{
  // Shown through SCOPED_TRACE when a check fails, since all the cases share the same check lines.
  const char* Name;
  gp_Trsf     Value;
  // Held by value: the transformation is copied out of the object, so the case does not depend on
  // the temporary maker that allocated it.
  gp_Trsf     Object;
  gp_Pnt      From;
  gp_Pnt      To;
};

// The plane counterpart of Case3d, kept apart because the transformation and point types differ.
struct Case2d
{
  const char* Name;
  gp_Trsf2d   Value;
  gp_Trsf2d   Object;
  gp_Pnt2d    From;
  gp_Pnt2d    To;
};

// A plane z = 1 on a left-handed frame.
gp_Pln leftHandedPlane()
{
  // The constructor gives a right-handed frame; the reversal of Y that follows makes it
  // left-handed while the origin and the normal stay, so the plane is still z = 1.
  gp_Ax3 aPos(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  aPos.YReverse();
  return gp_Pln(aPos);
}
} // namespace

TEST(gce_TransformMakers, SpaceImagesOfValuesAndObjects)
{
  const gp_Pnt anO(0, 0, 0);
  const gp_Dir aZ(0, 0, 1);
  // The line passes through (1, 0, 0) and not the origin, so a maker that dropped the position of
  // the axis would give a wrong image.
  const gp_Lin aLineZ(gp_Pnt(1, 0, 0), aZ);
  const gp_Ax1 anAxisZ(gp_Pnt(1, 0, 0), aZ);
  // The main direction of this frame is X, so a mirror in it is a symmetry about the plane x = 0.
  const gp_Ax2 aPlaneX(anO, gp_Dir(1, 0, 0));
  const gp_Pln aPln = leftHandedPlane();
  // Without a left-handed frame the plane mirror case would not show that handedness is ignored.
  ASSERT_FALSE(aPln.Position().Direct());

  // Some images traced: the axis at x = 1 sends (2, 1) to (2 * 1 - 2, -1) = (0, -1); the plane z =
  // 1 sends z = 3 to 2 * 1 - 3 = -1; the scale by 3 gives 3 * (2, 0, 1) - 2 * (1, 1, 1) = (4, -2,
  // 1); the scale by -2 gives -2 * (2, 1, 1) + 3 * (1, 1, 1) = (-1, 1, 1).
  const std::vector<Case3d> aCases = {
    {"mirror point", gce_MakeMirror(gp_Pnt(1, 2, 3)).Value(), GC_MakeMirror(gp_Pnt(1, 2, 3)).Value()->Trsf(), anO,
     gp_Pnt(2, 4, 6)},
    {"mirror axis", gce_MakeMirror(anAxisZ).Value(), GC_MakeMirror(anAxisZ).Value()->Trsf(), gp_Pnt(2, 1, 5),
     gp_Pnt(0, -1, 5)},
    {"mirror line", gce_MakeMirror(aLineZ).Value(), GC_MakeMirror(aLineZ).Value()->Trsf(), gp_Pnt(2, 1, 5),
     gp_Pnt(0, -1, 5)},
    // A point and a direction give a line symmetry, not a plane symmetry.
    {"mirror point and direction", gce_MakeMirror(anO, aZ).Value(), GC_MakeMirror(anO, aZ).Value()->Trsf(),
     gp_Pnt(1, 0, 5), gp_Pnt(-1, 0, 5)},
    // About the plane z = 1, whatever the handedness of its frame.
    {"mirror plane", gce_MakeMirror(aPln).Value(), GC_MakeMirror(aPln).Value()->Trsf(), gp_Pnt(1, 2, 3),
     gp_Pnt(1, 2, -1)},
    {"mirror frame", gce_MakeMirror(aPlaneX).Value(), GC_MakeMirror(aPlaneX).Value()->Trsf(), gp_Pnt(1, 2, 3),
     gp_Pnt(-1, 2, 3)},
    // A quarter turn about the vertical line through (1, 0, 0).
    {"rotation line", gce_MakeRotation(aLineZ, M_PI / 2).Value(), GC_MakeRotation(aLineZ, M_PI / 2).Value()->Trsf(),
     gp_Pnt(2, 0, 7), gp_Pnt(1, 1, 7)},
    {"rotation axis", gce_MakeRotation(anAxisZ, M_PI / 2).Value(),
     GC_MakeRotation(anAxisZ, M_PI / 2).Value()->Trsf(), gp_Pnt(2, 0, 7), gp_Pnt(1, 1, 7)},
    {"rotation point and direction", gce_MakeRotation(gp_Pnt(1, 0, 0), aZ, -M_PI / 2).Value(),
     GC_MakeRotation(gp_Pnt(1, 0, 0), aZ, -M_PI / 2).Value()->Trsf(), gp_Pnt(2, 0, 7), gp_Pnt(1, -1, 7)},
    // X -> S X + (1 - S) P.
    {"scale", gce_MakeScale(gp_Pnt(1, 1, 1), 3.0).Value(), GC_MakeScale(gp_Pnt(1, 1, 1), 3.0).Value()->Trsf(),
     gp_Pnt(2, 0, 1), gp_Pnt(4, -2, 1)},
    {"negative scale", gce_MakeScale(gp_Pnt(1, 1, 1), -2.0).Value(),
     GC_MakeScale(gp_Pnt(1, 1, 1), -2.0).Value()->Trsf(), gp_Pnt(2, 1, 1), gp_Pnt(-1, 1, 1)},
    {"translation vector", gce_MakeTranslation(gp_Vec(1, 2, 3)).Value(),
     GC_MakeTranslation(gp_Vec(1, 2, 3)).Value()->Trsf(), anO, gp_Pnt(1, 2, 3)},
    {"translation points", gce_MakeTranslation(gp_Pnt(1, 1, 1), gp_Pnt(2, 3, 4)).Value(),
     GC_MakeTranslation(gp_Pnt(1, 1, 1), gp_Pnt(2, 3, 4)).Value()->Trsf(), anO, gp_Pnt(1, 2, 3)},
  };
  for (const Case3d& aCase : aCases)
  {
    // The trace is bound to this scope, so it names the current case and is dropped at the end of
    // the iteration.
    SCOPED_TRACE(aCase.Name);
    // Both makers are held to the same image worked out by hand, so an error shared by the two
    // would still show; comparing them with one another would hide it.
    for (const gp_Trsf& aT : {aCase.Value, aCase.Object})
    {
      // Transformed returns a new point and leaves From as it was, so the second transformation
      // starts from the same place.
      const gp_Pnt anImage = aCase.From.Transformed(aT);
      EXPECT_NEAR(anImage.X(), aCase.To.X(), THE_TOL);
      EXPECT_NEAR(anImage.Y(), aCase.To.Y(), THE_TOL);
      EXPECT_NEAR(anImage.Z(), aCase.To.Z(), THE_TOL);
    }
  }
}

TEST(gce_TransformMakers, PlaneImagesOfValuesAndObjects)
{
  const gp_Pnt2d anO(0, 0);
  // The axis is off the origin for the same reason as in space: its position has to enter the
  // result.
  const gp_Ax2d  anAxis(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)); // the line y = 1
  const gp_Lin2d aLine(anAxis);

  // Some images traced: the mirror in y = 1 sends (3, 0) to (3, 2 * 1 - 0) = (3, 2); the half turn
  // about (1, 1) sends the origin to 2 * (1, 1) = (2, 2); the scale by 2 gives 2 * (0, 0) - (1, 1)
  // = (-1, -1).
  const std::vector<Case2d> aCases = {
    {"mirror point", gce_MakeMirror2d(gp_Pnt2d(1, 2)).Value(), GCE2d_MakeMirror(gp_Pnt2d(1, 2)).Value()->Trsf2d(),
     anO, gp_Pnt2d(2, 4)},
    {"mirror axis", gce_MakeMirror2d(anAxis).Value(), GCE2d_MakeMirror(anAxis).Value()->Trsf2d(), gp_Pnt2d(3, 0),
     gp_Pnt2d(3, 2)},
    {"mirror line", gce_MakeMirror2d(aLine).Value(), GCE2d_MakeMirror(aLine).Value()->Trsf2d(), gp_Pnt2d(3, 0),
     gp_Pnt2d(3, 2)},
    // The diagonal through the origin swaps the coordinates.
    {"mirror point and direction", gce_MakeMirror2d(anO, gp_Dir2d(1, 1)).Value(),
     GCE2d_MakeMirror(anO, gp_Dir2d(1, 1)).Value()->Trsf2d(), gp_Pnt2d(3, -1), gp_Pnt2d(-1, 3)},
    {"rotation", gce_MakeRotation2d(anO, M_PI / 2).Value(), GCE2d_MakeRotation(anO, M_PI / 2).Value()->Trsf2d(),
     gp_Pnt2d(1, 0), gp_Pnt2d(0, 1)},
    {"half turn", gce_MakeRotation2d(gp_Pnt2d(1, 1), M_PI).Value(),
     GCE2d_MakeRotation(gp_Pnt2d(1, 1), M_PI).Value()->Trsf2d(), anO, gp_Pnt2d(2, 2)},
    {"scale", gce_MakeScale2d(gp_Pnt2d(1, 1), 2.0).Value(), GCE2d_MakeScale(gp_Pnt2d(1, 1), 2.0).Value()->Trsf2d(),
     anO, gp_Pnt2d(-1, -1)},
    {"translation vector", gce_MakeTranslation2d(gp_Vec2d(1, -2)).Value(),
     GCE2d_MakeTranslation(gp_Vec2d(1, -2)).Value()->Trsf2d(), gp_Pnt2d(1, 1), gp_Pnt2d(2, -1)},
    {"translation points", gce_MakeTranslation2d(gp_Pnt2d(1, 1), gp_Pnt2d(4, 5)).Value(),
     GCE2d_MakeTranslation(gp_Pnt2d(1, 1), gp_Pnt2d(4, 5)).Value()->Trsf2d(), anO, gp_Pnt2d(3, 4)},
  };
  for (const Case2d& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    // The first pass takes the gce value and the second the object twin; the trace gives the case
    // but not which of the two failed.
    for (const gp_Trsf2d& aT : {aCase.Value, aCase.Object})
    {
      const gp_Pnt2d anImage = aCase.From.Transformed(aT);
      EXPECT_NEAR(anImage.X(), aCase.To.X(), THE_TOL);
      EXPECT_NEAR(anImage.Y(), aCase.To.Y(), THE_TOL);
    }
  }
}

TEST(gce_TransformMakers, FormsOfTheSettings)
{
  const gp_Trsf aMirror = gce_MakeMirror(gp_Pnt(1, 2, 3));
  EXPECT_EQ(aMirror.Form(), gp_PntMirror);
  // A symmetry about a point is a scaling by -1. The factor is expected to be exactly -1, so no
  // tolerance is used.
  EXPECT_EQ(aMirror.ScaleFactor(), -1.0);
  const gp_Trsf aShift = gce_MakeTranslation(gp_Pnt(1, 1, 1), gp_Pnt(2, 3, 4));
  EXPECT_EQ(aShift.Form(), gp_Translation);
  EXPECT_EQ(aShift.ScaleFactor(), 1.0);
  const gp_Trsf2d aScale = gce_MakeScale2d(gp_Pnt2d(1, 1), 2.0);
  EXPECT_EQ(aScale.Form(), gp_Scale);
  EXPECT_EQ(aScale.ScaleFactor(), 2.0);
  // The translation part is (1 - S) * P = (1 - 2) * (1, 1) = (-1, -1), the image of the origin.
  EXPECT_NEAR(aScale.TranslationPart().X(), -1.0, THE_TOL);
  EXPECT_NEAR(aScale.TranslationPart().Y(), -1.0, THE_TOL);
}

TEST(gce_TransformMakers, ValueAccessorsAgree)
{
  // A default gp_Ax1 is the Z axis through the origin, and the angle is in radians.
  gce_MakeRotation aMaker(gp_Ax1(), 0.5);
  // Equal addresses show that both accessors refer to the one stored transformation.
  EXPECT_EQ(&aMaker.Value(), &aMaker.Operator());
  const gp_Trsf aCopy = aMaker;
  const gp_Pnt  aP(1, 0, 0);
  // Turning (1, 0, 0) by 0.5 about Z gives (cos 0.5, sin 0.5, 0), so y also fixes the sense of the
  // turn.
  EXPECT_NEAR(aP.Transformed(aCopy).Y(), std::sin(0.5), THE_TOL);
  // The copy has the same coefficients, so the same arithmetic yields the same point and the
  // distance is exactly zero.
  EXPECT_EQ(aP.Transformed(aCopy).Distance(aP.Transformed(aMaker.Value())), 0.0);
}

TEST(gce_TransformMakers, ObjectMakersOwnAndShareTheirObject)
{
  // Declared outside the block so that it still holds the object after both makers are destroyed.
  Handle(Geom_Transformation) aKept;
  {
    GC_MakeScale aMaker(gp_Pnt(0, 0, 0), 2.0);
    ASSERT_FALSE(aMaker.Value().IsNull());
    // Comparing handles compares the objects they point to by address, not the transformations
    // inside them.
    EXPECT_EQ(aMaker.Value(), aMaker.Operator());
    // A copy of the maker shares the object; the conversion hands out a
    // handle to that same object.
    const GC_MakeScale aCopy(aMaker);
    // Sharing means that a change made to the object through one maker would be seen through the
    // other.
    EXPECT_EQ(aCopy.Value(), aMaker.Value());
    aKept = aMaker;
    EXPECT_EQ(aKept, aMaker.Value());
    // Every construction allocates its own object.
    EXPECT_NE(GC_MakeScale(gp_Pnt(0, 0, 0), 2.0).Value(), aMaker.Value());
  }
  // The object outlives the makers.
  EXPECT_EQ(aKept->ScaleFactor(), 2.0);

  // The plane twin follows the same rules of ownership; it is checked here without the inner
  // scope.
  GCE2d_MakeTranslation aMaker2d(gp_Vec2d(1, 0));
  Handle(Geom2d_Transformation) aKept2d = aMaker2d;
  EXPECT_EQ(aKept2d, aMaker2d.Value());
  EXPECT_EQ(aKept2d, aMaker2d.Operator());
  // The two shifts are equal in value, yet the handles differ because they point to separate
  // objects.
  EXPECT_NE(GCE2d_MakeTranslation(gp_Vec2d(1, 0)).Value(), aKept2d);
}
