// Status conventions shared by the value makers: the codes, the refusal to
// hand out a result that was not built, and member-wise copies.
#include <gce_BuildStatus.hxx>
#include <gce_MakeCirc.hxx>
#include <gce_MakeDir.hxx>
#include <gce_MakeLin.hxx>
#include <gce_MakeLin2d.hxx>
#include <gce_MakePln.hxx>

#include <StdFail_NotDone.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace
{
// Runs theCall and checks that it raises StdFail_NotDone with an empty (not
// null) message.
void expectNotDone(const std::function<void()>& theCall)
{
  // An exception of another type is not caught here and leaves the helper, so it cannot pass for
  // the expected refusal.
  try
  {
    theCall();
    // Reached when theCall returns normally. The failure is recorded without throwing, and the
    // calling test goes on.
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& anExc)
  {
    // The null check comes first so that a missing message is reported as such before the text is
    // compared.
    ASSERT_NE(anExc.GetMessageString(), nullptr);
    EXPECT_STREQ(anExc.GetMessageString(), "");
  }
}

void expectXYZ(const gp_XYZ& theActual, const double x, const double y, const double z)
{
  EXPECT_NEAR(theActual.X(), x, 1e-15);
  EXPECT_NEAR(theActual.Y(), y, 1e-15);
  EXPECT_NEAR(theActual.Z(), z, 1e-15);
}
} // namespace

TEST(gce_Status, CodesAreTheSharedIntegers)
{
  // Both assertions act at compile time, so a changed underlying type stops the build of this
  // test.
  static_assert(sizeof(gce_BuildStatus) == sizeof(std::int32_t), "32-bit status");
  static_assert(std::is_signed<std::underlying_type<gce_BuildStatus>::type>::value, "signed status");
  // The position in the array is the expected integer, for example gce_AlignedPoints at index 3,
  // so the entries must not be sorted or regrouped.
  const gce_BuildStatus aCodes[] = {gce_Built,          gce_CoincidentPoints, gce_RadiusBelowZero,
                                    gce_AlignedPoints,  gce_CenterNotFound,   gce_AxisUndefined,
                                    gce_DegenerateCone, gce_DegenerateSemiAngle, gce_AxesOutOfOrder,
                                    gce_SemiAngleOutOfRange, gce_RadiiOutOfOrder, gce_FocalBelowZero,
                                    gce_ZeroVector,     gce_NoPlaneNormal};
  // The bound is the length of the array written out; it has to grow with the array or a new last
  // entry goes unchecked.
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(static_cast<int>(aCodes[i]), i);
}

TEST(gce_Status, FailedMakerRefusesEveryAccessor)
{
  const gp_Pnt aP(1.0, 2.0, 3.0);
  gce_MakeLin  aLin(aP, aP);
  EXPECT_FALSE(aLin.IsDone());
  EXPECT_EQ(aLin.Status(), gce_CoincidentPoints);
  expectNotDone([&] { (void)aLin.Value(); });
  expectNotDone([&] { (void)aLin.Operator(); });
  // The conversion to gp_Lin is the third way to the result and must refuse like the two
  // accessors.
  expectNotDone([&] { gp_Lin aL = aLin; (void)aL; });

  // The first failing test decides: radius first, then the axis points.
  const gce_MakeCirc aCirc(aP, aP, -1.0);
  // Both inputs are bad: the radius is negative and the two points are equal. One code is kept,
  // that of the radius.
  EXPECT_EQ(aCirc.Status(), gce_RadiusBelowZero);
  expectNotDone([&] { (void)aCirc.Value(); });

  // The 2D line has its own by-value accessors; they refuse the same way.
  gce_MakeLin2d aLin2d(0.0, 0.0, 1.0);
  EXPECT_EQ(aLin2d.Status(), gce_AxisUndefined);
  expectNotDone([&] { (void)aLin2d.Value(); });
  expectNotDone([&] { (void)aLin2d.Operator(); });
  expectNotDone([&] { gp_Lin2d aL = aLin2d; (void)aL; });
}

TEST(gce_Status, BuiltMakerHandsOutOneStoredResult)
{
  gce_MakeLin aMaker(gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 5.0));
  ASSERT_TRUE(aMaker.IsDone());
  EXPECT_EQ(aMaker.Status(), gce_Built);
  // Addresses are compared, not lines: repeated calls must return a reference to the same stored
  // line and not build a new one.
  EXPECT_EQ(&aMaker.Value(), &aMaker.Value());
  EXPECT_EQ(&aMaker.Value(), &aMaker.Operator());
  // The conversion yields a separate gp_Lin, so its contents are compared and not its address.
  const gp_Lin aCopy = aMaker;
  expectXYZ(aCopy.Location().XYZ(), 1.0, 0.0, 0.0);
  expectXYZ(aCopy.Direction().XYZ(), 0.0, 0.0, 1.0);
}

TEST(gce_Status, CopyCarriesStatusAndResult)
{
  const gce_MakePln aFailed(0.0, 0.0, 0.0, 1.0);
  const gce_MakePln aFailedCopy(aFailed);
  EXPECT_EQ(aFailedCopy.Status(), gce_NoPlaneNormal);
  // A copy that lost the status would hand out a plane that was never built.
  expectNotDone([&] { (void)aFailedCopy.Value(); });

  const gce_MakeCirc aBuilt(gp_Ax2(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 1.0, 0.0)), 4.0);
  const gce_MakeCirc aBuiltCopy(aBuilt);
  ASSERT_TRUE(aBuiltCopy.IsDone());
  // The copy holds its own circle, so it does not depend on the life of aBuilt.
  EXPECT_NE(&aBuiltCopy.Value(), &aBuilt.Value());
  // Exact equality is fair here, as 4.0 is representable and is expected back unchanged.
  EXPECT_EQ(aBuiltCopy.Value().Radius(), 4.0);
  expectXYZ(aBuiltCopy.Value().Location().XYZ(), 1.0, 2.0, 3.0);
  expectXYZ(aBuiltCopy.Value().Axis().Direction().XYZ(), 0.0, 1.0, 0.0);

  gce_MakeLin2d aLin(gp_Pnt2d(0.0, 0.0), gp_Pnt2d(0.0, 2.0));
  gce_MakeLin2d aLinCopy(aLin);
  EXPECT_EQ(aLinCopy.Status(), gce_Built);
  // The accessors of the 2D maker return by value, so there is no stored address to compare, and
  // the coordinates are checked instead.
  EXPECT_NEAR(aLinCopy.Value().Direction().X(), 0.0, 1e-15);
  EXPECT_NEAR(aLinCopy.Value().Direction().Y(), 1.0, 1e-15);
}
