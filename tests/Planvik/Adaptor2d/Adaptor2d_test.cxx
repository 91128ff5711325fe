// The base 2D adaptor answers for what a derived class leaves to it, and
// the handle adaptor forwards to the adaptor it holds.
#include <Adaptor2d_HCurve2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Standard_NotImplemented.hxx>

#include <gtest/gtest.h>

namespace
{
// A derived adaptor that defines the range and the point only.
class Parabolic : public Adaptor2d_Curve2d
{
public:
  Standard_Real FirstParameter() const override { return -1.0; }
  Standard_Real LastParameter() const override { return 2.0; }
  void          D0(const Standard_Real U, gp_Pnt2d& P) const override { P.SetCoord(U, U * U); }
  // Goes through D0, so point and value cannot disagree: U = 1.5 gives (1.5, 2.25) either way.
  gp_Pnt2d      Value(const Standard_Real U) const override
  {
    gp_Pnt2d aP;
    D0(U, aP);
    return aP;
  }
};

// The handle type has to be declared before the class. Together with the two RTTI macros below it
// lets IsKind and DownCast recognise HParabolic.
DEFINE_STANDARD_HANDLE(HParabolic, Adaptor2d_HCurve2d)
class HParabolic : public Adaptor2d_HCurve2d
{
public:
  const Adaptor2d_Curve2d& Curve2d() const override { return myCurve; }
  DEFINE_STANDARD_RTTI(HParabolic)

private:
  Parabolic myCurve;
};
IMPLEMENT_STANDARD_RTTI(HParabolic, Adaptor2d_HCurve2d)
} // namespace

TEST(Adaptor2d_Curve2d, BaseAnswersWhatDerivedClassesLeave)
{
  const Parabolic          aP;
  // The calls go through a reference to the base class, so whatever Parabolic does not override is
  // answered by Adaptor2d_Curve2d itself.
  const Adaptor2d_Curve2d& aC = aP;
  EXPECT_EQ(aC.GetType(), GeomAbs_OtherCurve);
  EXPECT_EQ(aC.NbSamples(), 20);
  EXPECT_THROW(aC.Continuity(), Standard_NotImplemented);
  EXPECT_THROW(aC.IsPeriodic(), Standard_NotImplemented);
  gp_Pnt2d aPnt;
  gp_Vec2d aV1, aV2, aV3;
  EXPECT_THROW(aC.D3(0.0, aPnt, aV1, aV2, aV3), Standard_NotImplemented);
  EXPECT_THROW(aC.Resolution(1.0), Standard_NotImplemented);
  EXPECT_THROW(aC.Degree(), Standard_NotImplemented);
  EXPECT_THROW(aC.BSpline(), Standard_NotImplemented);
  EXPECT_THROW(aC.Trim(0.0, 1.0, 0.0), Standard_NotImplemented);
}

TEST(Adaptor2d_HCurve2d, ForwardsToTheHeldAdaptor)
{
  Handle(Adaptor2d_HCurve2d) aH = new HParabolic();
  EXPECT_EQ(aH->FirstParameter(), -1.0);
  EXPECT_EQ(aH->LastParameter(), 2.0);
  // An exact zero is a fair demand here, since 1.5 and its square 2.25 are both represented
  // exactly in binary.
  EXPECT_EQ(aH->Value(1.5).Distance(gp_Pnt2d(1.5, 2.25)), 0.0);
  EXPECT_EQ(aH->GetType(), GeomAbs_OtherCurve);
  // The held Parabolic has no BSpline of its own, so the base class error must come through the
  // handle adaptor unchanged.
  EXPECT_THROW(aH->BSpline(), Standard_NotImplemented);
  EXPECT_TRUE(aH->IsKind(STANDARD_TYPE(MMgt_TShared)));
  // DownCast yields a null handle on a type mismatch, so equality with aH shows that the same
  // object was recognised.
  EXPECT_TRUE(Handle(HParabolic)::DownCast(aH) == aH);
}
