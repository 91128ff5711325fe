/*
 * Checks that the two context switches hold their values independently, and that an approximation
 * can be deleted through its abstract base. A switch keeps its value until it is set again, so the
 * test that turns them on also turns them off for whatever runs next in the process. The probe
 * answers the interface with fixed values and reports its destruction through a bool that the test
 * owns.
 */
#include <AppBlend.hxx>
#include <AppBlend_Approx.hxx>

#include <gtest/gtest.h>

TEST(AppBlend, ContextFlags)
{
  // Both must be off on entry, so an earlier test in the same process that left one on shows up
  // here.
  EXPECT_FALSE(AppBlend_GetContextSplineApprox());
  EXPECT_FALSE(AppBlend_GetContextApproxWithNoTgt());
  AppBlend_SetContextApproxWithNoTgt(true);
  EXPECT_TRUE(AppBlend_GetContextApproxWithNoTgt());
  EXPECT_FALSE(AppBlend_GetContextSplineApprox());
  AppBlend_SetContextApproxWithNoTgt(false);
  EXPECT_FALSE(AppBlend_GetContextApproxWithNoTgt());
  AppBlend_SetContextSplineApprox(true);
  EXPECT_TRUE(AppBlend_GetContextSplineApprox());
  AppBlend_SetContextSplineApprox(false);
}

namespace
{
struct Probe : AppBlend_Approx
{
  explicit Probe(bool& theDestroyed) : myDestroyed(theDestroyed) {}
  ~Probe() override { myDestroyed = true; }

  Standard_Boolean IsDone() const override { return false; }
  void SurfShape(int&, int&, int&, int&, int&, int&) const override {}
  void Surface(TColgp_Array2OfPnt&, TColStd_Array2OfReal&, TColStd_Array1OfReal&, TColStd_Array1OfReal&,
               TColStd_Array1OfInteger&, TColStd_Array1OfInteger&) const override
  {
  }
  int                            UDegree() const override { return 0; }
  int                            VDegree() const override { return 0; }
  const TColgp_Array2OfPnt&      SurfPoles() const override { return myPoles; }
  const TColStd_Array2OfReal&    SurfWeights() const override { return myWeights; }
  const TColStd_Array1OfReal&    SurfUKnots() const override { return myKnots; }
  const TColStd_Array1OfReal&    SurfVKnots() const override { return myKnots; }
  const TColStd_Array1OfInteger& SurfUMults() const override { return myMults; }
  const TColStd_Array1OfInteger& SurfVMults() const override { return myMults; }
  int                            NbCurves2d() const override { return 0; }
  void                           Curves2dShape(int&, int&, int&) const override {}
  void Curve2d(const int, TColgp_Array1OfPnt2d&, TColStd_Array1OfReal&, TColStd_Array1OfInteger&) const override {}
  int                            Curves2dDegree() const override { return 0; }
  const TColgp_Array1OfPnt2d&    Curve2dPoles(const int) const override { return my2d; }
  const TColStd_Array1OfReal&    Curves2dKnots() const override { return myKnots; }
  const TColStd_Array1OfInteger& Curves2dMults() const override { return myMults; }
  void                           TolReached(double&, double&) const override {}
  double                         TolCurveOnSurf(const int) const override { return 0; }

  // A reference, not a copy: the destructor's write must still be readable once the probe is gone,
  // so the bool has to outlive it.
  bool&                   myDestroyed;
  // The accessors return references and need members to refer to; bounds 1 to 1 give each array a
  // single element.
  TColgp_Array2OfPnt      myPoles{1, 1, 1, 1};
  TColStd_Array2OfReal    myWeights{1, 1, 1, 1};
  TColStd_Array1OfReal    myKnots{1, 1};
  TColStd_Array1OfInteger myMults{1, 1};
  TColgp_Array1OfPnt2d    my2d{1, 1};
};
} // namespace

TEST(AppBlend, DerivedDestructorRunsThroughTheBase)
{
  bool             aDestroyed = false;
  AppBlend_Approx* anApprox   = new Probe(aDestroyed);
  // The pointer has the base type, so ~Probe runs only because the base destructor is virtual.
  delete anApprox;
  EXPECT_TRUE(aDestroyed);
}
