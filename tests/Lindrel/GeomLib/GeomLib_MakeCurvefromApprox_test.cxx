// Curves made from the sub-spaces of an approximation result.  The function
// approximated is polynomial (degree 2), so that a done result reproduces it
// and the expected curves are the polynomials themselves.
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <GeomLib_MakeCurvefromApprox.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Sub-spaces: 1D w = 1 + t, 1D a = t^2, 2D (t, 2t^2 - 1), 3D (1 + t) (t, t^2, 1);
// or, wiggly, the same shapes with sin(40 t) added everywhere.
class PolyFunc : public AdvApprox_EvaluatorFunction
{
public:
  explicit PolyFunc(bool theWiggly) : myWiggly(theWiggly) {}
  void Evaluate(int*, double*, double* theT, int* theOrder, double* theR, int* theErr) override
  {
    const double t = *theT;
    double       v[7], d1[7], d2[7];
    v[0] = 1 + t, d1[0] = 1, d2[0] = 0;
    v[1] = t * t, d1[1] = 2 * t, d2[1] = 2;
    v[2] = t, d1[2] = 1, d2[2] = 0;
    v[3] = 2 * t * t - 1, d1[3] = 4 * t, d2[3] = 4;
    v[4] = (1 + t) * t, d1[4] = 1 + 2 * t, d2[4] = 2;
    v[5] = (1 + t) * t * t, d1[5] = 2 * t + 3 * t * t, d2[5] = 2 + 6 * t;
    v[6] = 1 + t, d1[6] = 1, d2[6] = 0;
    for (int i = 0; i < 7; ++i)
    {
      if (myWiggly)
      {
        v[i] += std::sin(40 * t);
        d1[i] += 40 * std::cos(40 * t);
        d2[i] -= 1600 * std::sin(40 * t);
      }
      theR[i] = *theOrder == 0 ? v[i] : (*theOrder == 1 ? d1[i] : d2[i]);
    }
    *theErr = 0;
  }

private:
  bool myWiggly;
};

AdvApprox_ApproxAFunction approx(bool theWiggly)
{
  const Handle(TColStd_HArray1OfReal) t1 = new TColStd_HArray1OfReal(1, 2, 1e-9);
  const Handle(TColStd_HArray1OfReal) t2 = new TColStd_HArray1OfReal(1, 1, 1e-9);
  const Handle(TColStd_HArray1OfReal) t3 = new TColStd_HArray1OfReal(1, 1, 1e-9);
  PolyFunc                            f(theWiggly);
  return AdvApprox_ApproxAFunction(2, 1, 1, t1, t2, t3, 0.0, 1.0, GeomAbs_C1, theWiggly ? 3 : 6,
                                   theWiggly ? 1 : 4, f);
}

template <class F>
std::string textOf(F theF)
{
  try
  {
    theF();
  }
  catch (const Standard_Failure& e)
  {
    return e.GetMessageString() ? e.GetMessageString() : "";
  }
  return "<none>";
}
} // namespace

TEST(GeomLibMakeCurvefromApprox, CurvesOfEverySubSpaceFollowTheFunction)
{
  const AdvApprox_ApproxAFunction A = approx(false);
  ASSERT_TRUE(A.IsDone());
  const GeomLib_MakeCurvefromApprox M(A);
  EXPECT_TRUE(M.IsDone());
  EXPECT_EQ(M.Nb1DSpaces(), 2);
  EXPECT_EQ(M.Nb2DSpaces(), 1);
  EXPECT_EQ(M.Nb3DSpaces(), 1);

  const Handle(Geom2d_BSplineCurve) c2   = M.Curve2d(1);
  const Handle(Geom2d_BSplineCurve) c11  = M.Curve2dFromTwo1d(1, 2);
  const Handle(Geom2d_BSplineCurve) c11r = M.Curve2dFromTwo1d(2, 1);
  const Handle(Geom2d_BSplineCurve) c2w  = M.Curve2d(1, 1);
  const Handle(Geom_BSplineCurve)   c3   = M.Curve(1);
  const Handle(Geom_BSplineCurve)   c3w  = M.Curve(1, 1);
  for (const Handle(Geom2d_BSplineCurve)& c : {c2, c11, c11r, c2w})
  {
    EXPECT_FALSE(c->IsRational());
    EXPECT_FALSE(c->IsPeriodic());
    EXPECT_EQ(c->Degree(), A.Degree());
    EXPECT_EQ(c->NbPoles(), A.NbPoles());
  }
  EXPECT_FALSE(c3w->IsRational());
  for (double t = 0; t <= 1.0; t += 0.125)
  {
    EXPECT_LT(c2->Value(t).Distance(gp_Pnt2d(t, 2 * t * t - 1)), 1e-9);
    EXPECT_LT(c11->Value(t).Distance(gp_Pnt2d(1 + t, t * t)), 1e-9);
    EXPECT_LT(c11r->Value(t).Distance(gp_Pnt2d(t * t, 1 + t)), 1e-9);
    EXPECT_LT(c3->Value(t).Distance(gp_Pnt((1 + t) * t, (1 + t) * t * t, 1 + t)), 1e-9);
  }
  // Dividing the poles by the poles of w: pole by pole.
  for (int i = 1; i <= A.NbPoles(); ++i)
  {
    const double w = c11->Pole(i).X();
    EXPECT_DOUBLE_EQ(c2w->Pole(i).X(), c2->Pole(i).X() / w);
    EXPECT_DOUBLE_EQ(c3w->Pole(i).Z(), c3->Pole(i).Z() / w);
    EXPECT_DOUBLE_EQ(c3w->Pole(i).Y(), c3->Pole(i).Y() / w);
  }
  // The 3D sub-space is (1 + t) (t, t^2, 1) and w = 1 + t has linear poles:
  // the divided curve's last coordinate is 1 at the ends.
  EXPECT_NEAR(c3w->Value(0).Z(), 1.0, 1e-9);
  EXPECT_NEAR(c3w->Value(1).Z(), 1.0, 1e-9);
}

TEST(GeomLibMakeCurvefromApprox, IndexAndStateErrors)
{
  const AdvApprox_ApproxAFunction A = approx(true);
  ASSERT_TRUE(A.HasResult());
  ASSERT_FALSE(A.IsDone());
  const GeomLib_MakeCurvefromApprox M(A);
  EXPECT_FALSE(M.IsDone());

  const std::string k2 = " GeomLib_MakeCurvefromApprox : Curve2d";
  const std::string k3 = " GeomLib_MakeCurvefromApprox : Curve";
  const std::string kw = " GeomLib_MakeCurvefromApprox : Curve3d";

  // A result that is not done: three operations still build, two refuse.
  EXPECT_FALSE(M.Curve(1).IsNull());
  EXPECT_FALSE(M.Curve2dFromTwo1d(1, 2).IsNull());
  EXPECT_FALSE(M.Curve2d(1, 1).IsNull());
  EXPECT_THROW(M.Curve2d(1), StdFail_NotDone);
  EXPECT_THROW(M.Curve(1, 1), StdFail_NotDone);
  EXPECT_EQ(textOf([&] { M.Curve2d(1); }), k2);
  EXPECT_EQ(textOf([&] { M.Curve(1, 1); }), kw);

  // Indices are checked before the state: out of range, not "not done".
  EXPECT_THROW(M.Curve2d(0), Standard_OutOfRange);
  EXPECT_THROW(M.Curve2d(2), Standard_OutOfRange);
  EXPECT_THROW(M.Curve(3, 1), Standard_OutOfRange);
  EXPECT_THROW(M.Curve(1, 2), Standard_OutOfRange);
  EXPECT_THROW(M.Curve(2), Standard_OutOfRange);
  EXPECT_THROW(M.Curve2dFromTwo1d(1, 3), Standard_OutOfRange); // both indices name 1D sub-spaces
  EXPECT_THROW(M.Curve2d(1, 2), Standard_OutOfRange);
  EXPECT_EQ(textOf([&] { M.Curve(0); }), k3);
  EXPECT_EQ(textOf([&] { M.Curve(1, 0); }), kw);
  EXPECT_EQ(textOf([&] { M.Curve2dFromTwo1d(0, 1); }), k2);
}
