// The surface-pair evaluator interface: an implementation answers through
// the base type and is destroyed through it.
#include <ApproxInt_SvSurfaces.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The planes z = 0 (U1, V1 = x, y) and x = 0 (U2, V2 = y, z) meet along the Y
// axis: the point (0, V1, 0), the tangent Y, the 2D tangents (0, 1) and
// (1, 0).
class PlanePair : public ApproxInt_SvSurfaces
{
public:
  explicit PlanePair(bool& theDestroyed)
      : myDestroyed(theDestroyed)
  {
  }
  ~PlanePair() override { myDestroyed = true; }

  Standard_Boolean Compute(Standard_Real&, Standard_Real& V1, Standard_Real&, Standard_Real&, gp_Pnt& P,
                           gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2) override
  {
    P     = gp_Pnt(0, V1, 0);
    Tg    = gp_Vec(0, 1, 0);
    Tguv1 = gp_Vec2d(0, 1);
    Tguv2 = gp_Vec2d(1, 0);
    return Standard_True;
  }
  void Pnt(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2, const Standard_Real V2,
           gp_Pnt& P) override
  {
    gp_Vec   aTg;
    gp_Vec2d aT1, aT2;
    Standard_Real u1 = U1, v1 = V1, u2 = U2, v2 = V2;
    Compute(u1, v1, u2, v2, P, aTg, aT1, aT2);
  }
  Standard_Boolean Tangency(const Standard_Real, const Standard_Real, const Standard_Real, const Standard_Real,
                            gp_Vec& Tg) override
  {
    Tg = gp_Vec(0, 1, 0);
    return Standard_True;
  }
  Standard_Boolean TangencyOnSurf1(const Standard_Real, const Standard_Real, const Standard_Real,
                                   const Standard_Real, gp_Vec2d& Tg) override
  {
    Tg = gp_Vec2d(0, 1);
    return Standard_True;
  }
  Standard_Boolean TangencyOnSurf2(const Standard_Real, const Standard_Real, const Standard_Real,
                                   const Standard_Real, gp_Vec2d& Tg) override
  {
    Tg = gp_Vec2d(1, 0);
    return Standard_True;
  }

private:
  bool& myDestroyed;
};
} // namespace

TEST(ApproxInt_SvSurfacesTest, ImplementationAnswersAndIsDestroyedThroughTheBase)
{
  bool isDestroyed = false;
  {
    std::unique_ptr<ApproxInt_SvSurfaces> anEval(new PlanePair(isDestroyed));
    gp_Pnt                                aP;
    anEval->Pnt(0.0, 2.5, 2.5, 0.0, aP);
    EXPECT_EQ(aP.Y(), 2.5);
    gp_Vec2d aT;
    EXPECT_TRUE(anEval->TangencyOnSurf2(0.0, 2.5, 2.5, 0.0, aT));
    EXPECT_EQ(aT.X(), 1.0);
  }
  EXPECT_TRUE(isDestroyed);
}
