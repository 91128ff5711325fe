// The 3D curve and surface adaptors of geometry: kinds, evaluation against
// closed forms and finite differences, load errors, intervals of a
// continuity on B-splines with repeated knots (also periodic), trimming
// that keeps the parameterisation, resolutions, and the geometry rebuilt
// from an adaptor.
#include <Adaptor3d_CurveOnSurface.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// Checks curve and surface adaptors by loading geometry into them and comparing what they report
// with an independent source: the elementary formulas of ElCLib and ElSLib, central differences,
// knot tables worked out by hand, or the loaded geometry itself. The helpers build B-splines whose
// repeated knots have known continuity, read interval bounds into vectors and test derivatives at
// a parameter. The tests then go from kinds and load errors to intervals, trimming, closedness and
// resolution, and end with geometry rebuilt from an adaptor. They share no mutable state, so their
// order does not matter; this constant frame, tilted against the global axes, keeps a mixed-up
// axis from going unnoticed.
const gp_Ax2 THE_FRAME(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(1.0, 1.0, 1.0), gp_Dir(1.0, -1.0, 0.0));

// A braced list gives the compiler nothing to deduce T from, so callers that pass one name the
// type, as in array<Standard_Real>({0, 1}). A real vector, such as the result of polesOf, lets T
// be deduced.
template <class T> TCollection_Array1<T> array(const std::vector<T>& theV)
{
  TCollection_Array1<T> aA(1, static_cast<Standard_Integer>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    aA(static_cast<Standard_Integer>(i) + 1) = theV[i];
  return aA;
}

// The abscissa of pole i is i itself, so neighbouring poles are at least 1 apart and none
// coincide, while the two waves keep the polygon from being flat. The results are reproducible,
// since nothing here is random.
std::vector<gp_Pnt> polesOf(const int theNb)
{
  std::vector<gp_Pnt> aP;
  for (int i = 0; i < theNb; ++i)
    aP.emplace_back(i, std::sin(0.9 * i), 0.3 * std::cos(1.7 * i));
  return aP;
}

// Cubic on [0, 4]: knot 1 simple (C2), knot 2 double (C1), knot 3 triple
// (C0); 10 poles.
Handle(Geom_BSplineCurve) repeatedKnotsCurve()
{
  // The pole count follows from the multiplicities: 4 + 1 + 2 + 3 + 4 = 14 flat knots, less degree
  // + 1 = 4, leaves 10. Changing a multiplicity means changing the argument of polesOf too, or the
  // constructor refuses the data.
  return new Geom_BSplineCurve(array(polesOf(10)), array<Standard_Real>({0, 1, 2, 3, 4}),
                               array<Standard_Integer>({4, 1, 2, 3, 4}), 3);
}

// Bicubic in U on [0, 3] with knot 1 double and knot 2 simple, biquadratic
// in V on [0, 1] with knot 0.5 double (C0).
Handle(Geom_BSplineSurface) repeatedKnotsSurface()
{
  // For clamped ends the count is degree + 1 plus the interior multiplicities: 4 + 2 + 1 = 7 poles
  // in U and 3 + 2 = 5 in V. These must stay in step with the multiplicity lists passed below.
  const int          aNU = 4 + 2 + 1, aNV = 3 + 2;
  TColgp_Array2OfPnt aP(1, aNU, 1, aNV);
  for (int i = 1; i <= aNU; ++i)
    for (int j = 1; j <= aNV; ++j)
      aP(i, j) = gp_Pnt(i, j, 0.2 * std::sin(1.3 * i + 0.7 * j));
  return new Geom_BSplineSurface(aP, array<Standard_Real>({0, 1, 2, 3}), array<Standard_Real>({0, 0.5, 1}),
                                 array<Standard_Integer>({4, 2, 1, 4}), array<Standard_Integer>({3, 2, 3}), 3, 2);
}

// Returns the bounds of the intervals, both ends of the range included, so one interval gives two
// values and the curve above, asked for C2, gives {0, 2, 3, 4}.
std::vector<Standard_Real> intervalsOf(const Adaptor3d_Curve& theC, const GeomAbs_Shape S)
{
  // N intervals have N + 1 bounds, and Intervals fills an array the caller has sized, so the count
  // must be asked for first and with the same shape.
  TColStd_Array1OfReal aT(1, theC.NbIntervals(S) + 1);
  theC.Intervals(aT, S);
  // The array's elements are contiguous, which lets the address of the first one and the address
  // one past the last serve as a pair of iterators.
  return std::vector<Standard_Real>(&aT(1), &aT(1) + aT.Length());
}

// The surface form of the helper above: theU selects the direction, and the count and the bounds
// must both be taken from that same direction for the array to fit.
std::vector<Standard_Real> intervalsOf(const Adaptor3d_Surface& theS, const Standard_Boolean theU,
                                       const GeomAbs_Shape S)
{
  const Standard_Integer aNb = theU ? theS.NbUIntervals(S) : theS.NbVIntervals(S);
  TColStd_Array1OfReal   aT(1, aNb + 1);
  if (theU)
    theS.UIntervals(aT, S);
  else
    theS.VIntervals(aT, S);
  return std::vector<Standard_Real>(&aT(1), &aT(1) + aT.Length());
}

void expectNear(const std::vector<Standard_Real>& theA, const std::vector<Standard_Real>& theB)
{
  // The sizes are asserted before the loop because it indexes theB with the positions of theA. A
  // failed assertion leaves this helper only; the calling test goes on with its next check.
  ASSERT_EQ(theA.size(), theB.size());
  for (std::size_t i = 0; i < theA.size(); ++i)
    EXPECT_NEAR(theA[i], theB[i], 1e-12) << "index " << i;
}

// D1..D3 of a curve adaptor against central differences of the lower
// order, and DN against D1..D3.
void checkCurveDerivatives(const Adaptor3d_Curve& theC, const Standard_Real U)
{
  // With this step a central difference has a truncation error of the order of h squared, 1e-10,
  // and a rounding error near 1e-16 / 1e-5 = 1e-11, both far below the tolerances used here. U - h
  // and U + h must lie in the same knot span as U, or the difference would mix two polynomials;
  // the callers pass parameters well inside spans.
  const Standard_Real h = 1e-5;
  gp_Pnt              aP, aPm, aPp;
  gp_Vec              aV[3], aVm[3], aVp[3];
  theC.D3(U, aP, aV[0], aV[1], aV[2]);
  theC.D3(U - h, aPm, aVm[0], aVm[1], aVm[2]);
  theC.D3(U + h, aPp, aVp[0], aVp[1], aVp[2]);
  // D3 and Value may compute the point in different ways, so they are held to rounding level and
  // not to equality. The added 1.0 keeps the bound above zero for points close to the origin.
  EXPECT_LT(aP.Distance(theC.Value(U)), 1e-14 * (1.0 + aP.XYZ().Modulus()));
  // The tolerances grow with the size of the derivatives. The leading 1.0 is a floor that keeps
  // them usable where derivatives vanish: a line has D2 = D3 = 0 and a unit tangent, which gives a
  // scale of 2.
  const Standard_Real aScale = 1.0 + aV[0].Magnitude() + aV[1].Magnitude() + aV[2].Magnitude();
  EXPECT_LT(((aPp.XYZ() - aPm.XYZ()) / (2 * h) - aV[0].XYZ()).Modulus(), 1e-6 * aScale) << "D1 at " << U;
  // Differences of the derivative of order k are compared with order k + 1: aV[0] holds D1, so k =
  // 1 checks D2 and k = 2 checks D3. The bound is ten times looser than the one for D1.
  for (int k = 1; k < 3; ++k)
    EXPECT_LT(((aVp[k - 1].XYZ() - aVm[k - 1].XYZ()) / (2 * h) - aV[k].XYZ()).Modulus(), 1e-5 * aScale)
      << "D" << k + 1 << " at " << U;
  // DN counts orders from 1 while the array starts at 0, hence the k - 1. Both sides are analytic
  // here, so the tolerance is far tighter than for the differences.
  for (int k = 1; k <= 3; ++k)
    EXPECT_LT((theC.DN(U, k) - aV[k - 1]).Magnitude(), 1e-12 * aScale);
}

// D1, D2 of a surface adaptor against central differences.
void checkSurfaceDerivatives(const Adaptor3d_Surface& theS, const Standard_Real U, const Standard_Real V)
{
  // The same step and the same precondition as for curves, now in both directions: the four
  // neighbours of (U, V) must stay in the patch that holds the point.
  const Standard_Real h = 1e-5;
  gp_Pnt              aP;
  gp_Vec              aDU, aDV, aDUU, aDVV, aDUV;
  theS.D2(U, V, aP, aDU, aDV, aDUU, aDVV, aDUV);
  const Standard_Real aScale = 1.0 + aDU.Magnitude() + aDV.Magnitude() + aDUU.Magnitude() + aDVV.Magnitude();
  // Divides a symmetric difference by 2h. Despite its name it is used for steps in V as well,
  // since h is common to both directions.
  auto diffU = [&](const gp_XYZ& thePlus, const gp_XYZ& theMinus) { return (thePlus - theMinus) / (2 * h); };
  EXPECT_LT((diffU(theS.Value(U + h, V).XYZ(), theS.Value(U - h, V).XYZ()) - aDU.XYZ()).Modulus(), 1e-6 * aScale);
  EXPECT_LT((diffU(theS.Value(U, V + h).XYZ(), theS.Value(U, V - h).XYZ()) - aDV.XYZ()).Modulus(), 1e-6 * aScale);
  gp_Pnt aQ;
  gp_Vec aUp, aVp, aUm, aVm;
  // One pair of D1 calls at U + h and U - h serves two checks: the change of the U derivative
  // gives DUU, and the change of the V derivative gives the mixed DUV. The point aQ is not used.
  theS.D1(U + h, V, aQ, aUp, aVp);
  theS.D1(U - h, V, aQ, aUm, aVm);
  EXPECT_LT((diffU(aUp.XYZ(), aUm.XYZ()) - aDUU.XYZ()).Modulus(), 1e-5 * aScale);
  EXPECT_LT((diffU(aVp.XYZ(), aVm.XYZ()) - aDUV.XYZ()).Modulus(), 1e-5 * aScale);
  // The same four vectors are overwritten with values at V + h and V - h, so the checks of the U
  // steps have to come before this line. Only the V derivative is compared now, which gives DVV.
  theS.D1(U, V + h, aQ, aUp, aVp);
  theS.D1(U, V - h, aQ, aUm, aVm);
  EXPECT_LT((diffU(aVp.XYZ(), aVm.XYZ()) - aDVV.XYZ()).Modulus(), 1e-5 * aScale);
  // The mixed derivative is asked for once more through DN, as order 1 in each direction, and must
  // match the one from D2 almost to rounding.
  EXPECT_LT((theS.DN(U, V, 1, 1) - aDUV).Magnitude(), 1e-12 * aScale);
}
} // namespace

// ---------------------------------------------------------------------------
// Curves

TEST(GeomAdaptorCurve, KindsAndElementaryFormsFollowTheGeometry)
{
  // These primitives are the source of truth: each is both wrapped in a Geom curve and evaluated
  // directly by ElCLib. An ellipse needs its major radius to be no less than the minor one, here
  // 3.0 and 1.5; a hyperbola has no such order, so 1.0 and 2.0 are valid.
  const gp_Circ  aCirc(THE_FRAME, 2.0);
  const gp_Elips anElips(THE_FRAME, 3.0, 1.5);
  const gp_Hypr  aHypr(THE_FRAME, 1.0, 2.0);
  const gp_Parab aParab(THE_FRAME, 0.75);
  const gp_Lin   aLin(THE_FRAME.Location(), THE_FRAME.Direction());
  struct Case
  {
    Handle(Geom_Curve)                          curve;
    GeomAbs_CurveType                           type;
    std::function<gp_Pnt(const Standard_Real)> closedForm;
  };
  // The lambdas capture the primitives by reference, so the table may be used only while those
  // locals are alive, as it is within this test.
  const std::vector<Case> aCases = {
    {new Geom_Line(aLin), GeomAbs_Line, [&](const Standard_Real u) { return ElCLib::Value(u, aLin); }},
    {new Geom_Circle(aCirc), GeomAbs_Circle, [&](const Standard_Real u) { return ElCLib::Value(u, aCirc); }},
    {new Geom_Ellipse(anElips), GeomAbs_Ellipse, [&](const Standard_Real u) { return ElCLib::Value(u, anElips); }},
    {new Geom_Hyperbola(aHypr), GeomAbs_Hyperbola, [&](const Standard_Real u) { return ElCLib::Value(u, aHypr); }},
    {new Geom_Parabola(aParab), GeomAbs_Parabola, [&](const Standard_Real u) { return ElCLib::Value(u, aParab); }},
    // A trimmed curve reports its basis's kind.
    {new Geom_TrimmedCurve(new Geom_Circle(aCirc), 1.0, 2.5), GeomAbs_Circle,
     [&](const Standard_Real u) { return ElCLib::Value(u, aCirc); }},
  };
  for (const Case& aCase : aCases)
  {
    const GeomAdaptor_Curve aC(aCase.curve);
    EXPECT_EQ(aC.GetType(), aCase.type);
    // Handles compare by identity, so the adaptor must hand back the very object it was given. For
    // the trimmed case this is the trimmed curve, although GetType has just reported the circle
    // beneath it.
    EXPECT_EQ(aC.Curve(), aCase.curve);
    // The trimmed case covers [1.0, 2.5], so -0.7 and 0.3 fall outside it and must still match the
    // full circle: evaluation extends beyond the adaptor's bounds and is not clamped to them.
    for (const Standard_Real u : {-0.7, 0.3, 1.2, 2.0})
    {
      EXPECT_LT(aC.Value(u).Distance(aCase.closedForm(u)), 1e-12) << aCase.type;
      checkCurveDerivatives(aC, u);
      // The accessor of the kind gives the same curve.
      gp_Pnt aE;
      // The default branch stands for the parabola, the one kind of the table without a label of
      // its own. A new kind added to the table needs its own case, or Parabola would be called on
      // it.
      switch (aCase.type)
      {
        case GeomAbs_Line:
          aE = ElCLib::Value(u, aC.Line());
          break;
        case GeomAbs_Circle:
          aE = ElCLib::Value(u, aC.Circle());
          break;
        case GeomAbs_Ellipse:
          aE = ElCLib::Value(u, aC.Ellipse());
          break;
        case GeomAbs_Hyperbola:
          aE = ElCLib::Value(u, aC.Hyperbola());
          break;
        default:
          aE = ElCLib::Value(u, aC.Parabola());
      }
      EXPECT_LT(aC.Value(u).Distance(aE), 1e-12);
    }
    // Line is the accessor chosen to show that a wrong kind is refused, so the line itself has to
    // be left out of that check.
    if (aCase.type != GeomAbs_Line)
    {
      EXPECT_THROW(aC.Line(), Standard_NoSuchObject);
    }
    // None of the kinds in the table has poles, a trimmed circle included, so the pole accessors
    // must throw for every row.
    EXPECT_THROW(aC.BSpline(), Standard_NoSuchObject);
    EXPECT_THROW(aC.Degree(), Standard_NoSuchObject);
  }

  // Pole curves and the other kinds.
  const Handle(Geom_BSplineCurve) aBS = repeatedKnotsCurve();
  const GeomAdaptor_Curve         aB(aBS);
  EXPECT_EQ(aB.GetType(), GeomAbs_BSplineCurve);
  // Again an identity check: over its full range the adaptor gives back the loaded B-spline and
  // not a copy.
  EXPECT_EQ(aB.BSpline(), aBS);
  EXPECT_EQ(aB.Degree(), 3);
  EXPECT_EQ(aB.NbPoles(), 10);
  // NbKnots counts distinct knots, 0 to 4, and not the 14 obtained with their multiplicities. The
  // parameters that follow take one point from the inside of each of the four spans.
  EXPECT_EQ(aB.NbKnots(), 5);
  EXPECT_FALSE(aB.IsRational());
  for (const Standard_Real u : {0.4, 1.5, 2.6, 3.5})
    checkCurveDerivatives(aB, u);

  const Handle(Geom_BezierCurve) aBz = new Geom_BezierCurve(array(polesOf(4)));
  // The adaptor has to look through the trimmed curve for its kind, poles and Bezier form, yet
  // take its bounds from the trimming. That is why the first parameter below is 0.2 and not the 0
  // at which the basis starts.
  const GeomAdaptor_Curve        aZ(new Geom_TrimmedCurve(aBz, 0.2, 0.9));
  EXPECT_EQ(aZ.GetType(), GeomAbs_BezierCurve);
  // The trimmed curve holds its own copy of the basis.
  EXPECT_EQ(aZ.Bezier(), Handle(Geom_TrimmedCurve)::DownCast(aZ.Curve())->BasisCurve());
  EXPECT_EQ(aZ.NbPoles(), 4);
  EXPECT_DOUBLE_EQ(aZ.FirstParameter(), 0.2);

  // Offsetting a circle within its own plane gives another circle geometrically, but the adaptor
  // reports the kind of the object and does not recognise the shape, so Circle must throw.
  const GeomAdaptor_Curve anOffset(new Geom_OffsetCurve(new Geom_Circle(aCirc), 0.5, THE_FRAME.Direction()));
  EXPECT_EQ(anOffset.GetType(), GeomAbs_OtherCurve);
  EXPECT_THROW(anOffset.Circle(), Standard_NoSuchObject);
}

TEST(GeomAdaptorCurve, LoadErrorsAndTheEmptyAdaptor)
{
  const Handle(Geom_Curve) aNull;
  // The exception is caught by hand because its message is checked along with its type. FAIL marks
  // the case where the constructor returns normally.
  try
  {
    GeomAdaptor_Curve aC(aNull);
    FAIL() << "no exception";
  }
  catch (const Standard_NullObject& theE)
  {
    ASSERT_NE(theE.GetMessageString(), nullptr);
    EXPECT_STREQ(theE.GetMessageString(), "");
  }
  const Handle(Geom_Curve) aCircle = new Geom_Circle(THE_FRAME, 1.0);
  try
  {
    // The first bound lies above the last, 2.0 against 1.0, which must be refused even on a
    // periodic curve where such a range could be read as crossing the seam.
    GeomAdaptor_Curve aC(aCircle, 2.0, 1.0);
    FAIL() << "no exception";
  }
  catch (const Standard_ConstructionError& theE)
  {
    ASSERT_NE(theE.GetMessageString(), nullptr);
    EXPECT_STREQ(theE.GetMessageString(), "");
  }
  // Equal bounds pass.
  const GeomAdaptor_Curve aPoint(aCircle, 1.0, 1.0);
  // A range of zero length still counts as one interval, so callers that size an array by this
  // number get room for two bounds.
  EXPECT_EQ(aPoint.NbIntervals(GeomAbs_CN), 1);

  // An adaptor without a curve can be asked for its type, but evaluation and interval queries
  // throw. A later Load makes the same object usable, with no need to construct a new one.
  GeomAdaptor_Curve anEmpty;
  EXPECT_EQ(anEmpty.GetType(), GeomAbs_OtherCurve);
  EXPECT_THROW(anEmpty.Value(0.0), Standard_NullObject);
  EXPECT_THROW(anEmpty.NbIntervals(GeomAbs_C1), Standard_NullObject);
  anEmpty.Load(aCircle, 0.5, 1.5);
  EXPECT_EQ(anEmpty.GetType(), GeomAbs_Circle);
}

TEST(GeomAdaptorCurve, IntervalsOfAContinuityOnRepeatedKnots)
{
  const Handle(Geom_BSplineCurve) aBS = repeatedKnotsCurve();
  const GeomAdaptor_Curve         aC(aBS);
  // Degree 3: the simple knot 1 is C2, the double knot 2 C1, the triple
  // knot 3 C0.
  struct Case
  {
    // The expected list holds the bounds of the range as well as the cuts, so its length is the
    // number of intervals plus one.
    Standard_Real              first, last;
    GeomAbs_Shape              shape;
    std::vector<Standard_Real> expected;
  };
  // A knot of multiplicity m on this cubic is C(3 - m), and it cuts when that is less than the
  // order asked for. For C2, knot 1 (C2) passes while knots 2 (C1) and 3 (C0) cut, which gives {0,
  // 2, 3, 4}; G1 is expected to cut as C1 does. In the range [1, 3] the knots 1 and 3 are already
  // the bounds and must not appear twice.
  const std::vector<Case> aCases = {
    {0, 4, GeomAbs_C0, {0, 4}},
    {0, 4, GeomAbs_C1, {0, 3, 4}},
    {0, 4, GeomAbs_G1, {0, 3, 4}},
    {0, 4, GeomAbs_C2, {0, 2, 3, 4}},
    {0, 4, GeomAbs_C3, {0, 1, 2, 3, 4}},
    {0, 4, GeomAbs_CN, {0, 1, 2, 3, 4}},
    // Restricted ranges: only the knots strictly inside count.
    {0.5, 2.5, GeomAbs_C2, {0.5, 2, 2.5}},
    {1, 3, GeomAbs_CN, {1, 2, 3}},
    {1.2, 1.8, GeomAbs_CN, {1.2, 1.8}},
  };
  for (const Case& aCase : aCases)
  {
    const GeomAdaptor_Curve aR(aBS, aCase.first, aCase.last);
    expectNear(intervalsOf(aR, aCase.shape), aCase.expected);
  }
  // Continuity is the weakest among the knots strictly inside the adaptor's range, not that of the
  // whole curve. Cutting the range at 2.5 drops the triple knot and leaves C1, cutting at 1.5
  // leaves only the simple knot and C2, and [0.2, 0.8] holds no knot, so CN.
  EXPECT_EQ(aC.Continuity(), GeomAbs_C0);
  EXPECT_EQ(GeomAdaptor_Curve(aBS, 0.0, 2.5).Continuity(), GeomAbs_C1);
  EXPECT_EQ(GeomAdaptor_Curve(aBS, 0.0, 1.5).Continuity(), GeomAbs_C2);
  EXPECT_EQ(GeomAdaptor_Curve(aBS, 0.2, 0.8).Continuity(), GeomAbs_CN);

  // The intervals cut the curve where it really breaks: the derivative
  // jumps at the triple knot and not at the simple one.
  const Standard_Real e = 1e-7;
  // The two parameters are 2e-7 apart, so a continuous derivative can change only slightly between
  // them while a real jump keeps its size. The first derivative is tested at the C0 knot, the
  // second at the C2 knot.
  EXPECT_GT((aC.DN(3.0 - e, 1) - aC.DN(3.0 + e, 1)).Magnitude(), 1e-3);
  EXPECT_LT((aC.DN(1.0 - e, 2) - aC.DN(1.0 + e, 2)).Magnitude(), 1e-4);

  // A periodic cubic with uniform simple knots, over a range across the seam:
  // the knots repeat over every period covered.
  const Handle(Geom_BSplineCurve) aPer =
    new Geom_BSplineCurve(array(polesOf(4)), array<Standard_Real>({0, 1, 2, 3, 4}),
                          array<Standard_Integer>({1, 1, 1, 1, 1}), 3, Standard_True);
  // The period is 4, so the range [3.5, 6.5] holds the seam at 4 and the knots 1 and 2 again at 5
  // and 6. Knot 3 lies below the range and its next repeat, 7, above it.
  const GeomAdaptor_Curve aSeam(aPer, 3.5, 6.5);
  expectNear(intervalsOf(aSeam, GeomAbs_C3), {3.5, 4, 5, 6, 6.5});
  // Simple knots leave a cubic C2, and the seam is no exception when its knot is simple too, so
  // nothing cuts at this order.
  EXPECT_EQ(aSeam.NbIntervals(GeomAbs_C2), 1);
  EXPECT_TRUE(aSeam.IsPeriodic());
  EXPECT_DOUBLE_EQ(aSeam.Period(), 4.0);
  // Across the seam the adaptor evaluates the periodic curve.
  EXPECT_LT(aSeam.Value(5.3).Distance(aPer->Value(1.3)), 1e-12);
}

TEST(GeomAdaptorCurve, OffsetCurveIntervalsNeedOneOrderMoreOfTheBasis)
{
  const Handle(Geom_BSplineCurve) aBS = repeatedKnotsCurve();
  // An offset point is the basis point moved along a direction built from the basis's tangent, so
  // each order of the offset uses up one more derivative of the basis.
  const GeomAdaptor_Curve         anOff(new Geom_OffsetCurve(aBS, 0.1, gp_Dir(0.0, 0.0, 1.0)));
  // C1 of the offset needs C2 of the basis: knots 2 and 3 cut.
  expectNear(intervalsOf(anOff, GeomAbs_C1), {0, 2, 3, 4});
  // Even plain continuity of the offset needs a C1 basis, so the triple knot at 3 cuts here,
  // although the basis itself has a single C0 interval. The double knot at 2 is C1 and does not
  // cut.
  expectNear(intervalsOf(anOff, GeomAbs_C0), {0, 3, 4});
}

TEST(GeomAdaptorCurve, TrimKeepsTheParameterisation)
{
  const Handle(Geom_Curve) aCurves[] = {repeatedKnotsCurve(), new Geom_Circle(THE_FRAME, 2.0),
                                        new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1))};
  for (const Handle(Geom_Curve)& aCurve : aCurves)
  {
    const GeomAdaptor_Curve        aC(aCurve, 0.5, 3.5);
    // The trimmed range [1.25, 2.75] lies strictly inside the adaptor's own [0.5, 3.5], so neither
    // new bound can be confused with an old one.
    const Handle(Adaptor3d_HCurve) aT = aC.Trim(1.25, 2.75, Precision::Confusion());
    // Trim returns a handle to the abstract type; the downcast shows that a geometry adaptor
    // stands behind it.
    ASSERT_FALSE(Handle(GeomAdaptor_HCurve)::DownCast(aT).IsNull());
    EXPECT_DOUBLE_EQ(aT->FirstParameter(), 1.25);
    EXPECT_DOUBLE_EQ(aT->LastParameter(), 2.75);
    EXPECT_EQ(aT->GetType(), aC.GetType());
    // The bound of 1e-15 leaves practically no room: the trimmed adaptor must evaluate the same
    // curve at the same u. A trim that remapped its range to start at 0 would fail at once.
    for (const Standard_Real u : {1.25, 1.9, 2.75})
      EXPECT_LT(aT->Value(u).Distance(aCurve->Value(u)), 1e-15);
    // The adaptor trimmed keeps its bounds; trimming again works the same.
    EXPECT_DOUBLE_EQ(aC.FirstParameter(), 0.5);
    EXPECT_DOUBLE_EQ(aC.LastParameter(), 3.5);
    // The second trim goes through the base handle, as a caller who knows only Adaptor3d_HCurve
    // would do it.
    const Handle(Adaptor3d_HCurve) aTT = aT->Trim(1.5, 2.0, 0.0);
    EXPECT_LT(aTT->Value(1.75).Distance(aCurve->Value(1.75)), 1e-15);
  }
}

TEST(GeomAdaptorCurve, ClosednessPeriodsAndResolution)
{
  const Handle(Geom_Curve) aCircle = new Geom_Circle(THE_FRAME, 2.0);
  const GeomAdaptor_Curve  aFull(aCircle);
  // Closedness belongs to the adaptor's range and not only to the curve: the full circle's ends
  // meet, while the same circle over [0.0, 3.0] stops short of 2 pi and is open.
  EXPECT_TRUE(aFull.IsClosed());
  EXPECT_TRUE(aFull.IsPeriodic());
  EXPECT_DOUBLE_EQ(aFull.Period(), 2.0 * M_PI);
  EXPECT_FALSE(GeomAdaptor_Curve(aCircle, 0.0, 3.0).IsClosed());
  const GeomAdaptor_Curve aLine(new Geom_Line(gp::OX()));
  EXPECT_FALSE(aLine.IsClosed());
  // An unbounded line has no finite ends, so its first parameter is compared through Precision and
  // not with a number. Having no period, it throws when asked for one.
  EXPECT_TRUE(Precision::IsInfinite(aLine.FirstParameter()));
  EXPECT_THROW(aLine.Period(), Standard_NoSuchObject);

  // Resolution: a parameter step that moves the point by no more than the
  // 3D length, and not absurdly less (within a factor 10 for these kinds).
  const GeomAdaptor_Curve aCurves[] = {aFull, GeomAdaptor_Curve(repeatedKnotsCurve()), aLine,
                                       GeomAdaptor_Curve(new Geom_Ellipse(THE_FRAME, 3.0, 1.0))};
  for (const GeomAdaptor_Curve& aC : aCurves)
  {
    const Standard_Real aR3d = 1e-3, aRes = aC.Resolution(aR3d);
    // A step of zero would move nothing and pass the upper bound below, so it is ruled out before
    // sampling.
    ASSERT_GT(aRes, 0.0);
    Standard_Real aMove = 0.0;
    // The samples run from 0.1 to 3.9, so that u + aRes stays inside the B-spline's range [0, 4].
    // The largest move is kept because one step has to serve the whole curve, including its
    // fastest stretch.
    for (int i = 0; i < 200; ++i)
    {
      const Standard_Real u = 0.1 + 3.8 * i / 199.0;
      aMove                 = std::max(aMove, aC.Value(u).Distance(aC.Value(u + aRes)));
    }
    // The factor 1 + 1e-9 absorbs rounding only. On the circle of radius 2, for instance, a step
    // of 5e-4 moves the point by about 1e-3, right at the limit; the lower bound rejects steps
    // that are needlessly small.
    EXPECT_LE(aMove, aR3d * (1.0 + 1e-9)) << aC.GetType();
    EXPECT_GE(aMove, aR3d / 10.0) << aC.GetType();
  }
}

TEST(GeomAdaptorCurve, HandleFormsShareTheAdaptor)
{
  const Handle(Geom_Curve)   aCircle = new Geom_Circle(THE_FRAME, 1.0);
  Handle(GeomAdaptor_HCurve) aH      = new GeomAdaptor_HCurve(aCircle, 0.5, 1.5);
  const Handle(Adaptor3d_HCurve) aBase = aH;
  EXPECT_TRUE(aBase->IsKind(STANDARD_TYPE(Adaptor3d_HCurve)));
  EXPECT_DOUBLE_EQ(aBase->FirstParameter(), 0.5);
  EXPECT_EQ(aBase->GetType(), GeomAbs_Circle);
  // Load changes the adaptor inside the handled object, and aBase refers to that same object, so
  // the new last parameter must show through it without any reassignment.
  aH->ChangeCurve().Load(aCircle, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(aBase->LastParameter(), 1.0);
  // Addresses are compared, not values: both accessors must return a reference to one and the same
  // adaptor.
  EXPECT_EQ(&aBase->Curve(), &aBase->GetCurve());
  // Built from a curve or from an adaptor of the same range: the same curve.
  const GeomAdaptor_HCurve aFrom{GeomAdaptor_Curve(aCircle)};
  EXPECT_DOUBLE_EQ(aFrom.LastParameter(), GeomAdaptor_HCurve(aCircle).LastParameter());
}

// ---------------------------------------------------------------------------
// Surfaces

TEST(GeomAdaptorSurface, KindsAndElementaryFormsFollowTheGeometry)
{
  const gp_Ax3      aPos(THE_FRAME);
  // Keeps the origin and X direction of THE_FRAME but turns the main axis round, so the cylinder
  // and the sphere are tested in a frame different from that of the other surfaces.
  const gp_Ax3      anIndirect(THE_FRAME.Location(), THE_FRAME.Direction().Reversed(), THE_FRAME.XDirection());
  const gp_Pln      aPln(aPos);
  const gp_Cylinder aCyl(anIndirect, 2.0);
  // The cone's radius at v is 1.5 + v sin(0.4), which is about 1.34 at the lowest sample, v =
  // -0.4, so the samples stay clear of the apex, where the U derivative vanishes.
  const gp_Cone     aCone(aPos, 0.4, 1.5);
  const gp_Sphere   aSph(anIndirect, 1.5);
  const gp_Torus    aTor(aPos, 3.0, 1.0);
  struct Case
  {
    Handle(Geom_Surface)                                             surface;
    GeomAbs_SurfaceType                                              type;
    std::function<gp_Pnt(const Standard_Real, const Standard_Real)> closedForm;
  };
  // As with the curves, the lambdas refer to the local primitives, which therefore have to outlive
  // the table.
  const std::vector<Case> aCases = {
    {new Geom_Plane(aPln), GeomAbs_Plane,
     [&](const Standard_Real u, const Standard_Real v) { return ElSLib::Value(u, v, aPln); }},
    {new Geom_CylindricalSurface(aCyl), GeomAbs_Cylinder,
     [&](const Standard_Real u, const Standard_Real v) { return ElSLib::Value(u, v, aCyl); }},
    {new Geom_ConicalSurface(aCone), GeomAbs_Cone,
     [&](const Standard_Real u, const Standard_Real v) { return ElSLib::Value(u, v, aCone); }},
    {new Geom_SphericalSurface(aSph), GeomAbs_Sphere,
     [&](const Standard_Real u, const Standard_Real v) { return ElSLib::Value(u, v, aSph); }},
    {new Geom_ToroidalSurface(aTor), GeomAbs_Torus,
     [&](const Standard_Real u, const Standard_Real v) { return ElSLib::Value(u, v, aTor); }},
    // A rectangular trimmed surface reports its basis's kind.
    {new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(aCyl), 0.5, 2.0, -1.0, 1.0), GeomAbs_Cylinder,
     [&](const Standard_Real u, const Standard_Real v) { return ElSLib::Value(u, v, aCyl); }},
  };
  for (const Case& aCase : aCases)
  {
    const GeomAdaptor_Surface aS(aCase.surface);
    EXPECT_EQ(aS.GetType(), aCase.type);
    // The handle returned is the one loaded, so the rectangular trimmed surface comes back as
    // itself even though its type is reported as a cylinder.
    EXPECT_EQ(aS.Surface(), aCase.surface);
    // All four points lie inside the trimmed case's box [0.5, 2.0] x [-1.0, 1.0], and both v
    // values are away from the sphere's poles at plus and minus pi / 2.
    for (const Standard_Real u : {0.6, 1.7})
      for (const Standard_Real v : {-0.4, 0.9})
      {
        EXPECT_LT(aS.Value(u, v).Distance(aCase.closedForm(u, v)), 1e-12) << aCase.type;
        gp_Pnt aE;
        // The torus takes the default branch; a further kind in the table would need a label here,
        // or it would be asked for its torus.
        switch (aCase.type)
        {
          case GeomAbs_Plane:
            aE = ElSLib::Value(u, v, aS.Plane());
            break;
          case GeomAbs_Cylinder:
            aE = ElSLib::Value(u, v, aS.Cylinder());
            break;
          case GeomAbs_Cone:
            aE = ElSLib::Value(u, v, aS.Cone());
            break;
          case GeomAbs_Sphere:
            aE = ElSLib::Value(u, v, aS.Sphere());
            break;
          default:
            aE = ElSLib::Value(u, v, aS.Torus());
        }
        EXPECT_LT(aS.Value(u, v).Distance(aE), 1e-12);
        checkSurfaceDerivatives(aS, u, v);
      }
    if (aCase.type != GeomAbs_Plane)
    {
      EXPECT_THROW(aS.Plane(), Standard_NoSuchObject);
    }
    // No row of the table is a pole or swept surface, so both accessors must throw for each of
    // them, the trimmed cylinder included.
    EXPECT_THROW(aS.BSpline(), Standard_NoSuchObject);
    EXPECT_THROW(aS.BasisCurve(), Standard_NoSuchObject);
  }

  // Pole, swept and offset surfaces.
  const Handle(Geom_BSplineSurface) aBS = repeatedKnotsSurface();
  const GeomAdaptor_Surface         aB(aBS);
  EXPECT_EQ(aB.GetType(), GeomAbs_BSplineSurface);
  EXPECT_EQ(aB.BSpline(), aBS);
  EXPECT_EQ(aB.UDegree(), 3);
  EXPECT_EQ(aB.VDegree(), 2);
  EXPECT_EQ(aB.NbUPoles(), 7);
  EXPECT_EQ(aB.NbVKnots(), 3);
  // One u inside each of the three U spans, with v = 0.3 inside the first V span. A v within 1e-5
  // of 0.5 would let the differences straddle the C0 knot and fail.
  for (const Standard_Real u : {0.3, 1.6, 2.4})
    checkSurfaceDerivatives(aB, u, 0.3);

  // A net of 3 x 2 poles makes a Bezier surface of degrees 2 and 1, and unequal counts reveal U
  // and V being exchanged.
  TColgp_Array2OfPnt aNet(1, 3, 1, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
      aNet(i, j) = gp_Pnt(i, j, i * j);
  const GeomAdaptor_Surface aZ(new Geom_BezierSurface(aNet));
  EXPECT_EQ(aZ.GetType(), GeomAbs_BezierSurface);
  EXPECT_EQ(aZ.NbUPoles(), 3);
  EXPECT_EQ(aZ.Bezier()->NbVPoles(), 2);

  // The meridian lies in the XZ plane at a distance of 2 to 4 from the Z axis, so it does not
  // touch the axis it is revolved about.
  const Handle(Geom_Curve) aMeridian = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, 1, 0)), 1.0);
  const GeomAdaptor_Surface aRev(new Geom_SurfaceOfRevolution(aMeridian, gp::OZ()));
  // The shape is that of a torus, but the kind follows the class of the geometry, and so do the
  // accessors for the axis and the basis curve.
  EXPECT_EQ(aRev.GetType(), GeomAbs_SurfaceOfRevolution);
  EXPECT_TRUE(aRev.AxeOfRevolution().Direction().IsEqual(gp::DZ(), 1e-15));
  EXPECT_EQ(aRev.BasisCurve()->GetType(), GeomAbs_Circle);
  // The U range [0.0, 1.0] is only a part of the circle, so that the basis curve's last parameter
  // below tells the adaptor's range from the circle's own 2 pi.
  const GeomAdaptor_Surface anExt(new Geom_SurfaceOfLinearExtrusion(aMeridian, gp::DZ()), 0.0, 1.0, -2.0, 2.0);
  EXPECT_EQ(anExt.GetType(), GeomAbs_SurfaceOfExtrusion);
  EXPECT_TRUE(anExt.Direction().IsEqual(gp::DZ(), 1e-15));
  // The swept curve comes over the adaptor's range of its parameter.
  EXPECT_DOUBLE_EQ(anExt.BasisCurve()->LastParameter(), 1.0);
  // An offset of a sphere is a sphere of another radius, yet it is reported as an offset surface;
  // the sphere is reached through BasisSurface.
  const GeomAdaptor_Surface anOff(new Geom_OffsetSurface(new Geom_SphericalSurface(aSph), 0.5));
  EXPECT_EQ(anOff.GetType(), GeomAbs_OffsetSurface);
  EXPECT_DOUBLE_EQ(anOff.OffsetValue(), 0.5);
  EXPECT_EQ(anOff.BasisSurface()->GetType(), GeomAbs_Sphere);
}

TEST(GeomAdaptorSurface, LoadErrors)
{
  const Handle(Geom_Surface) aNull;
  const Handle(Geom_Surface) aPlane = new Geom_Plane(gp::XOY());
  // Takes the common base class so that the null and the bad-bounds errors can share it: both
  // carry the same message. An assertion that fails inside the lambda leaves the lambda only.
  auto expectMessage = [](const Standard_Failure& theE) {
    ASSERT_NE(theE.GetMessageString(), nullptr);
    EXPECT_STREQ(theE.GetMessageString(), "GeomAdaptor_Surface::Load");
  };
  try
  {
    GeomAdaptor_Surface aS(aNull);
    FAIL();
  }
  catch (const Standard_NullObject& theE)
  {
    expectMessage(theE);
  }
  // Each box reverses one direction and keeps the other valid: {1, 0, 0, 1} has U from 1 down to
  // 0, {0, 1, 1, 0} does the same in V. A check made in one direction only would let one of them
  // through.
  for (const std::vector<Standard_Real>& aBox : {std::vector<Standard_Real>{1, 0, 0, 1}, {0, 1, 1, 0}})
  {
    try
    {
      GeomAdaptor_Surface aS(aPlane, aBox[0], aBox[1], aBox[2], aBox[3], 0.0, 0.0);
      FAIL();
    }
    catch (const Standard_ConstructionError& theE)
    {
      expectMessage(theE);
    }
  }
  // A default-constructed surface adaptor behaves as the curve one does: it can name its type, but
  // evaluating it throws.
  GeomAdaptor_Surface anEmpty;
  EXPECT_EQ(anEmpty.GetType(), GeomAbs_OtherSurface);
  EXPECT_THROW(anEmpty.Value(0.0, 0.0), Standard_NullObject);
}

TEST(GeomAdaptorSurface, IntervalsOfAContinuityOnRepeatedKnots)
{
  const Handle(Geom_BSplineSurface) aBS = repeatedKnotsSurface();
  const GeomAdaptor_Surface         aS(aBS);
  // U: cubic, knot 1 double (C1), knot 2 simple (C2).
  expectNear(intervalsOf(aS, Standard_True, GeomAbs_C1), {0, 3});
  // The simple knot 2 is already C2 and does not cut at this order; only the double knot 1 does.
  // Asking for CN brings both in.
  expectNear(intervalsOf(aS, Standard_True, GeomAbs_C2), {0, 1, 3});
  expectNear(intervalsOf(aS, Standard_True, GeomAbs_CN), {0, 1, 2, 3});
  // V: quadratic, knot 0.5 double (C0).
  expectNear(intervalsOf(aS, Standard_False, GeomAbs_C0), {0, 1});
  expectNear(intervalsOf(aS, Standard_False, GeomAbs_C1), {0, 0.5, 1});
  // The weakest interior knot decides in each direction separately: the double knot of the cubic
  // gives C1 in U, the double knot of the quadratic C0 in V.
  EXPECT_EQ(aS.UContinuity(), GeomAbs_C1);
  EXPECT_EQ(aS.VContinuity(), GeomAbs_C0);
  // A box inside one span of each direction.
  const GeomAdaptor_Surface aBox(aBS, 1.2, 1.8, 0.1, 0.4);
  EXPECT_EQ(aBox.NbUIntervals(GeomAbs_CN), 1);
  EXPECT_EQ(aBox.NbVIntervals(GeomAbs_CN), 1);
  // The box [1.2, 1.8] lies between the U knots 1 and 2, so what remains is a single polynomial
  // piece.
  EXPECT_EQ(aBox.UContinuity(), GeomAbs_CN);

  // An extrusion takes its profile's intervals in U.
  const GeomAdaptor_Surface anExt(new Geom_SurfaceOfLinearExtrusion(repeatedKnotsCurve(), gp::DZ()));
  expectNear(intervalsOf(anExt, Standard_True, GeomAbs_C2), {0, 2, 3, 4});
  // V runs along the straight direction of extrusion, where there are no knots to cut at.
  EXPECT_EQ(anExt.NbVIntervals(GeomAbs_CN), 1);
  // An elementary surface has one interval in each direction.
  const GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(gp::XOY(), 1.0), 0.0, 6.0, -1.0, 1.0);
  expectNear(intervalsOf(aCyl, Standard_True, GeomAbs_CN), {0, 6});
}

TEST(GeomAdaptorSurface, TrimInOneDirectionKeepsTheOther)
{
  // Both surfaces contain the trimmed ranges: the B-spline covers [0, 3] x [0, 1], the sphere [0,
  // 2 pi] x [-pi/2, pi/2].
  const Handle(Geom_Surface) aSurfaces[] = {repeatedKnotsSurface(), new Geom_SphericalSurface(gp::XOY(), 2.0)};
  for (const Handle(Geom_Surface)& aSurface : aSurfaces)
  {
    const GeomAdaptor_Surface        aS(aSurface);
    const Handle(Adaptor3d_HSurface) aU = aS.UTrim(0.5, 1.5, 0.0);
    const Handle(Adaptor3d_HSurface) aV = aS.VTrim(0.1, 0.4, 0.0);
    EXPECT_DOUBLE_EQ(aU->FirstUParameter(), 0.5);
    EXPECT_DOUBLE_EQ(aU->LastUParameter(), 1.5);
    // The direction not trimmed must keep the bounds of the source adaptor, whichever surface is
    // loaded.
    EXPECT_DOUBLE_EQ(aU->FirstVParameter(), aS.FirstVParameter());
    EXPECT_DOUBLE_EQ(aU->LastVParameter(), aS.LastVParameter());
    EXPECT_DOUBLE_EQ(aV->FirstUParameter(), aS.FirstUParameter());
    EXPECT_DOUBLE_EQ(aV->FirstVParameter(), 0.1);
    EXPECT_DOUBLE_EQ(aV->LastVParameter(), 0.4);
    // Trimming the trimmed adaptor in the other direction keeps the first
    // restriction.
    const Handle(Adaptor3d_HSurface) aUV = aU->VTrim(0.1, 0.4, 0.0);
    EXPECT_DOUBLE_EQ(aUV->FirstUParameter(), 0.5);
    EXPECT_DOUBLE_EQ(aUV->LastVParameter(), 0.4);
    EXPECT_LT(aUV->Value(1.1, 0.3).Distance(aSurface->Value(1.1, 0.3)), 1e-15);
  }
  // The caller's adaptor keeps its box.
  const GeomAdaptor_Surface aS(new Geom_Plane(gp::XOY()), 0.0, 1.0, 0.0, 1.0);
  // The result is dropped on purpose: the call is made only to show that trimming leaves the
  // adaptor it is called on unchanged.
  aS.UTrim(0.2, 0.3, 0.0);
  EXPECT_DOUBLE_EQ(aS.FirstUParameter(), 0.0);
  EXPECT_DOUBLE_EQ(aS.LastUParameter(), 1.0);
}

TEST(GeomAdaptorSurface, ClosednessPeriodsAndResolutions)
{
  const Handle(Geom_Surface) aTorus = new Geom_ToroidalSurface(gp::XOY(), 3.0, 1.0);
  const GeomAdaptor_Surface  aFull(aTorus);
  EXPECT_TRUE(aFull.IsUClosed());
  EXPECT_TRUE(aFull.IsVClosed());
  EXPECT_TRUE(aFull.IsUPeriodic());
  EXPECT_DOUBLE_EQ(aFull.VPeriod(), 2.0 * M_PI);
  // U covers 2.0 of the 2 pi while V is complete, so closedness must be decided for each direction
  // by its own range.
  const GeomAdaptor_Surface aPart(aTorus, 0.0, 2.0, 0.0, 2.0 * M_PI);
  EXPECT_FALSE(aPart.IsUClosed());
  EXPECT_TRUE(aPart.IsVClosed());
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp::XOY()));
  EXPECT_FALSE(aPlane.IsUClosed());
  EXPECT_TRUE(Precision::IsInfinite(aPlane.LastVParameter()));
  EXPECT_THROW(aPlane.UPeriod(), Standard_NoSuchObject);

  // Resolutions: a step in one parameter moves the point by at most the 3D
  // length, sampled over the box.
  const GeomAdaptor_Surface aSurfaces[] = {aFull, GeomAdaptor_Surface(repeatedKnotsSurface()),
                                           GeomAdaptor_Surface(aTorus, 0.0, 1.0, 0.0, 1.0),
                                           GeomAdaptor_Surface(new Geom_ConicalSurface(gp::XOY(), 0.5, 1.0),
                                                               0.0, 6.0, -1.0, 2.0)};
  for (const GeomAdaptor_Surface& aS : aSurfaces)
  {
    // The cone in the list shows why a resolution depends on the box: its radius grows to 1 + 2
    // sin(0.5), about 1.96, at v = 2, and there a step in U moves the point furthest.
    const Standard_Real aR3d = 1e-3, aResU = aS.UResolution(aR3d), aResV = aS.VResolution(aR3d);
    ASSERT_GT(aResU, 0.0);
    ASSERT_GT(aResV, 0.0);
    Standard_Real aMoveU = 0.0, aMoveV = 0.0;
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 20; ++j)
      {
        // Dividing by 21 while i stops at 20 leaves the last sample one step short of the end, so
        // adding the resolution stays within the box. On the B-spline's U range [0, 3] the last u
        // is about 2.86.
        const Standard_Real u = aS.FirstUParameter() + (aS.LastUParameter() - aS.FirstUParameter()) * i / 21.0;
        const Standard_Real v = aS.FirstVParameter() + (aS.LastVParameter() - aS.FirstVParameter()) * j / 21.0;
        // One parameter is stepped while the other is held, since each resolution is a promise
        // about its own direction only.
        aMoveU = std::max(aMoveU, aS.Value(u, v).Distance(aS.Value(u + aResU, v)));
        aMoveV = std::max(aMoveV, aS.Value(u, v).Distance(aS.Value(u, v + aResV)));
      }
    EXPECT_LE(aMoveU, aR3d * (1.0 + 1e-9)) << aS.GetType();
    EXPECT_LE(aMoveV, aR3d * (1.0 + 1e-9)) << aS.GetType();
    // The lower bounds keep a resolution from passing merely by being tiny: somewhere in the box
    // the step must move the point by at least a tenth of the length.
    EXPECT_GE(aMoveU, aR3d / 10.0) << aS.GetType();
    EXPECT_GE(aMoveV, aR3d / 10.0) << aS.GetType();
  }
}

// ---------------------------------------------------------------------------
// Geometry rebuilt from adaptors

TEST(GeomAdaptorPackage, MakeCurveTracesTheAdaptorOverItsRange)
{
  const Handle(Geom_Curve) aCurves[] = {new Geom_Circle(THE_FRAME, 2.0), repeatedKnotsCurve(),
                                        new Geom_Line(gp::OX()), new Geom_BezierCurve(array(polesOf(5))),
                                        new Geom_OffsetCurve(new Geom_Circle(THE_FRAME, 2.0), 0.3,
                                                             THE_FRAME.Direction())};
  for (const Handle(Geom_Curve)& aCurve : aCurves)
  {
    // The range [0.25, 0.75] lies inside the natural range of every curve in the list; the
    // tightest is the Bezier curve's [0, 1].
    const GeomAdaptor_Curve  aC(aCurve, 0.25, 0.75);
    const Handle(Geom_Curve) aMade = GeomAdaptor::MakeCurve(aC);
    ASSERT_FALSE(aMade.IsNull());
    // The result must be a different object from the loaded curve, whose own range is wider than
    // the adaptor's.
    EXPECT_NE(aMade, aCurve);
    EXPECT_NEAR(aMade->FirstParameter(), 0.25, 1e-12);
    EXPECT_NEAR(aMade->LastParameter(), 0.75, 1e-12);
    for (const Standard_Real u : {0.25, 0.4, 0.75})
      EXPECT_LT(aMade->Value(u).Distance(aCurve->Value(u)), 1e-12);
  }

  // A 2D circle on a plane: a 3D circle with the same parameterisation, also
  // for an indirect 2D frame.
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(THE_FRAME));
  // The flag sets the sense in which the 2D circle is run through, so the rebuilt 3D circle has to
  // reproduce both senses and not only the same set of points.
  for (const Standard_Boolean isDirect : {Standard_True, Standard_False})
  {
    const Handle(Geom2d_Circle) aC2d =
      new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1.0, 2.0), gp_Dir2d(1.0, 1.0)), 1.5, isDirect);
    // The adaptor joins a 2D curve and a surface and holds no 3D curve of its own, so MakeCurve
    // has to build the circle from what the adaptor reports.
    const Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(aC2d), new GeomAdaptor_HSurface(aPlane));
    ASSERT_EQ(aCOS.GetType(), GeomAbs_Circle);
    const Handle(Geom_Curve) aMade = GeomAdaptor::MakeCurve(aCOS);
    ASSERT_FALSE(Handle(Geom_Circle)::DownCast(aMade).IsNull());
    // At t = 0 both senses give the same point, so the values 1.0 and 4.0 are the ones that reveal
    // a circle running the wrong way.
    for (const Standard_Real t : {0.0, 1.0, 4.0})
    {
      // The expected point is found without the adaptor: the 2D circle gives (u, v), and the plane
      // maps it into space.
      const gp_Pnt2d aUV = aC2d->Value(t);
      EXPECT_LT(aMade->Value(t).Distance(aPlane->Value(aUV.X(), aUV.Y())), 1e-12);
    }
  }
}

TEST(GeomAdaptorPackage, MakeSurfaceGivesTheSurfaceOrItsRestriction)
{
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp::XOY(), 1.0);
  const GeomAdaptor_Surface  aS(aCyl, 0.5, 2.0, -1.0, 3.0);
  // Without trimming: the geometric surface itself, wider than the adaptor.
  EXPECT_EQ(GeomAdaptor::MakeSurface(aS, Standard_False), aCyl);
  const Handle(Geom_Surface) aTrimmed = GeomAdaptor::MakeSurface(aS, Standard_True);
  Standard_Real              U1, U2, V1, V2;
  // The restriction is read from the geometry itself, which must carry the adaptor's box on all
  // four sides, the otherwise unbounded V included.
  aTrimmed->Bounds(U1, U2, V1, V2);
  EXPECT_NEAR(U1, 0.5, 1e-12);
  EXPECT_NEAR(U2, 2.0, 1e-12);
  EXPECT_NEAR(V1, -1.0, 1e-12);
  EXPECT_NEAR(V2, 3.0, 1e-12);
  // Trimming must not move the parameters: (1.0, 2.0) lies inside the box and has to give the
  // cylinder's own point.
  EXPECT_LT(aTrimmed->Value(1.0, 2.0).Distance(aCyl->Value(1.0, 2.0)), 1e-15);
  // The natural box needs no restriction.
  const GeomAdaptor_Surface aWhole(aCyl);
  // Trimming is requested here too, and the identity of the handles shows that no trimmed surface
  // is wrapped round the cylinder.
  EXPECT_EQ(GeomAdaptor::MakeSurface(aWhole, Standard_True), aCyl);
}
