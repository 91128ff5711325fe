// The plate surface builder: construction and its refusals, accessors,
// the projection, sampling, intersection, verification and joining steps on
// small fixtures whose answers are worked out by hand, and whole builds
// through the boundaries of known surfaces checked by projecting dense
// samples of the constraints onto the result.
#include <GeomPlate_BuildPlateSurface.hxx>

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_RangeError.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

// Reaches the private steps of the builder.
struct GeomPlate_BuildPlateSurfaceTester
{
  explicit GeomPlate_BuildPlateSurfaceTester(GeomPlate_BuildPlateSurface& theB) : b(theB) {}

  void setSurface(const Handle(Geom_Surface)& theS)
  {
    b.initialSurface = theS;
    b.initProjector();
  }
  void setResult(const Handle(GeomPlate_Surface)& theS) { b.resultSurface = theS; }
  void setNbBounds(const int theN) { b.nbBounds = theN; }
  void setGiven(const bool theGiven) { b.initialSurfaceGiven = theGiven; }
  void setSamples(const int theI, const std::initializer_list<double>& theT)
  {
    const int aNC = b.curveConstraints->Length();
    if (b.sampleParameters.IsNull())
      b.sampleParameters = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
    b.sampleParameters->ChangeValue(theI).Clear();
    for (const double t : theT)
      b.sampleParameters->ChangeValue(theI).Append(t);
  }
  const TColStd_SequenceOfReal& samples(const int theI) const { return b.sampleParameters->Value(theI); }
  const TColStd_SequenceOfReal& loaded(const int theI) const { return b.loadedParameters->Value(theI); }
  void identityPositions()
  {
    const int aNC     = b.curveConstraints->Length();
    b.curvePositions = new TColStd_HArray1OfInteger(1, aNC);
    for (int i = 1; i <= aNC; ++i)
      b.curvePositions->SetValue(i, i);
  }
  int  position(const int theI) const { return b.curvePositions->Value(theI); }
  int  sense(const int theI) const { return b.curveSenses->Value(theI); }
  bool joint(const double theTol) { return b.CourbeJointive(theTol); }
  bool verify(const int thePass) { return b.VerifSurface(thePass); }
  void calculNbPts() { b.CalculNbPtsInit(); }
  gp_Pnt2d             projectPoint(const gp_Pnt& theP) { return b.ProjectPoint(theP); }
  Handle(Geom2d_Curve) projectCurve(const Handle(Adaptor3d_HCurve)& theC) { return b.ProjectCurve(theC); }
  void ecart(const int theI, Handle(TColStd_HArray1OfReal)& theD, Handle(TColStd_HArray1OfReal)& theA,
             Handle(TColStd_HArray1OfReal)& theK)
  {
    b.EcartContraintesMil(theI, theD, theA, theK);
  }
  // Intersect on fresh arrays, then (optionally) Discretise with them.
  void intersect(Handle(GeomPlate_HArray1OfSequenceOfReal)& theX, Handle(GeomPlate_HArray1OfSequenceOfReal)& theT)
  {
    const int aNC = b.curveConstraints->Length();
    theX          = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
    theT          = new GeomPlate_HArray1OfSequenceOfReal(1, aNC);
    b.Intersect(theX, theT);
  }
  void discretise(const Handle(GeomPlate_HArray1OfSequenceOfReal)& theX,
                  const Handle(GeomPlate_HArray1OfSequenceOfReal)& theT)
  {
    b.Discretise(theX, theT);
  }

  GeomPlate_BuildPlateSurface& b;
};

namespace
{
const double THE_TOL3D = 1e-4;

template <class E>
std::string failureOf(const std::function<void()>& theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_Failure& e)
  {
    const std::string aText = e.GetMessageString() == nullptr ? "" : e.GetMessageString();
    return dynamic_cast<const E*>(&e) != nullptr ? aText : "<other exception> " + aText;
  }
  return "<no exception>";
}

Handle(Geom_Plane) planeXY()
{
  return new Geom_Plane(gp::XOY());
}

// The plane z = 0 trimmed to the unit square.
Handle(Geom_Surface) unitSquare()
{
  return new Geom_RectangularTrimmedSurface(planeXY(), 0.0, 1.0, 0.0, 1.0);
}

// The segment A -> B, parameterised by arc length.
Handle(Adaptor3d_HCurve) segment(const gp_Pnt& A, const gp_Pnt& B)
{
  Handle(Geom_Line) aLine = new Geom_Line(A, gp_Dir(gp_Vec(A, B)));
  return new GeomAdaptor_HCurve(aLine, 0.0, A.Distance(B));
}

Handle(Geom2d_Curve) line2d(const gp_Pnt2d& A, const gp_Vec2d& theD, const double theLast)
{
  return new Geom2d_TrimmedCurve(new Geom2d_Line(A, gp_Dir2d(theD)), 0.0, theLast);
}

// The curve of S over the 2D segment A -> B (by arc length in the plane).
Handle(Adaptor3d_HCurveOnSurface) onSurface(const Handle(Geom_Surface)& S, const gp_Pnt2d& A, const gp_Pnt2d& B)
{
  Handle(Geom2d_Line)          aLine = new Geom2d_Line(A, gp_Dir2d(gp_Vec2d(A, B)));
  Handle(Geom2dAdaptor_HCurve) aC2d  = new Geom2dAdaptor_HCurve(aLine, 0.0, A.Distance(B));
  Handle(GeomAdaptor_HSurface) aS    = new GeomAdaptor_HSurface(S);
  return new Adaptor3d_HCurveOnSurface(Adaptor3d_CurveOnSurface(aC2d, aS));
}

Handle(GeomPlate_CurveConstraint) bare(const gp_Pnt& A, const gp_Pnt& B, const int theNbPts = 10)
{
  return new GeomPlate_CurveConstraint(segment(A, B), 0, theNbPts);
}

// The four sides of the unit square of z = 0 in the order bottom, top,
// right, left, each running in the direction of increasing x or y.
void addUnitSides(GeomPlate_BuildPlateSurface& theB, const int theNbPts = 10)
{
  theB.Add(bare(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), theNbPts));
  theB.Add(bare(gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0), theNbPts));
  theB.Add(bare(gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), theNbPts));
  theB.Add(bare(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), theNbPts));
}

// A plate surface equal to S (the plate is empty and done).
Handle(GeomPlate_Surface) unchanged(const Handle(Geom_Surface)& S)
{
  Plate_Plate aPlate;
  aPlate.Init();
  return new GeomPlate_Surface(S, aPlate);
}

// The largest distance from the samples of theC to theS, and the largest
// folded angle between the normal of theS at the foot and theNormal(P).
// The foot is found by Newton's method on (S - P).Su = (S - P).Sv = 0,
// started from the projection of P onto theStart (a surface with the same
// parameters, cheap to project onto).
void measure(const Handle(Geom_Surface)& theS, const Handle(Geom_Surface)& theStart,
             const Handle(Adaptor3d_HCurve)& theC, const std::function<gp_Vec(const gp_Pnt&)>& theNormal,
             double& theDist, double& theAngle)
{
  for (int k = 0; k <= 40; ++k)
  {
    const double t = theC->FirstParameter() + k * (theC->LastParameter() - theC->FirstParameter()) / 40;
    const gp_Pnt P = theC->Value(t);
    GeomAPI_ProjectPointOnSurf aProj(P, theStart);
    ASSERT_GT(aProj.NbPoints(), 0);
    Standard_Real u, v;
    aProj.LowerDistanceParameters(u, v);
    gp_Pnt aQ;
    gp_Vec aDu, aDv, aDuu, aDvv, aDuv;
    for (int it = 0; it < 20; ++it)
    {
      theS->D2(u, v, aQ, aDu, aDv, aDuu, aDvv, aDuv);
      const gp_Vec       r(P, aQ);
      const double       f1 = r.Dot(aDu), f2 = r.Dot(aDv);
      const double       a11 = aDu.Dot(aDu) + r.Dot(aDuu), a12 = aDu.Dot(aDv) + r.Dot(aDuv),
                         a22 = aDv.Dot(aDv) + r.Dot(aDvv);
      const double       det = a11 * a22 - a12 * a12;
      if (std::fabs(det) < 1e-300)
        break;
      u -= (a22 * f1 - a12 * f2) / det;
      v -= (a11 * f2 - a12 * f1) / det;
    }
    theS->D1(u, v, aQ, aDu, aDv);
    theDist = std::max(theDist, P.Distance(aQ));
    if (!theNormal)
      continue;
    const double a = aDu.Crossed(aDv).Angle(theNormal(P));
    theAngle       = std::max(theAngle, std::min(a, M_PI - a));
  }
}
} // namespace

//=================================================================================================

TEST(GeomPlate_BuildPlateSurface, CurveArrayConstructorRefusesBadArguments)
{
  Handle(GeomPlate_HArray1OfHCurveOnSurface) aCurves = new GeomPlate_HArray1OfHCurveOnSurface(1, 1);
  aCurves->SetValue(1, onSurface(unitSquare(), gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)));
  Handle(GeomPlate_HArray1OfHCurveOnSurface) aNone;
  Handle(TColStd_HArray1OfInteger)           aOne    = new TColStd_HArray1OfInteger(1, 1, 1);
  Handle(TColStd_HArray1OfInteger)           aZero   = new TColStd_HArray1OfInteger(1, 1, 0);
  Handle(TColStd_HArray1OfInteger)           anEmpty;
  Handle(TColStd_HArray1OfInteger)           aTwo    = new TColStd_HArray1OfInteger(1, 2, 1);
  struct Case
  {
    Handle(TColStd_HArray1OfInteger)           pts;
    Handle(GeomPlate_HArray1OfHCurveOnSurface) curves;
    Handle(TColStd_HArray1OfInteger)           orders;
    int                                        degree, iterations;
    std::string                                text;
  };
  const Case aCases[] = {
      {aOne, aCurves, aOne, 3, 0, "GeomPlate :  Number of iteration must be >= 1"},
      {aOne, aNone, anEmpty, 3, 1, "GeomPlate : the bounds Array is null"},
      {aOne, aCurves, anEmpty, 3, 1, "GeomPlate : the constraints Array is null"},
      {aZero, aCurves, aOne, 3, 1,
       "GeomPlate : the resolution is impossible if the number of constraints points is 0"},
      {aOne, aCurves, aOne, 1, 1, "GeomPlate ; the degree resolution must be upper of 2"},
  };
  for (const Case& c : aCases)
    EXPECT_EQ(failureOf<Standard_ConstructionError>([&] {
                GeomPlate_BuildPlateSurface aB(c.pts, c.curves, c.orders, c.degree, c.iterations);
              }),
              c.text);
  // Arrays of different lengths are refused before anything is read past
  // the shortest.
  EXPECT_EQ(failureOf<Standard_DimensionMismatch>([&] { GeomPlate_BuildPlateSurface aB(aTwo, aCurves, aOne, 3); }),
            "");
  EXPECT_EQ(failureOf<Standard_DimensionMismatch>([&] { GeomPlate_BuildPlateSurface aB(aOne, aCurves, aTwo, 3); }),
            "");

  for (const auto& aCall : std::vector<std::function<void()>>{
           [] { GeomPlate_BuildPlateSurface aB(unitSquare(), 3, 10, 0); },
           [] { GeomPlate_BuildPlateSurface aB(3, 10, 0); }})
    EXPECT_EQ(failureOf<Standard_ConstructionError>(aCall), "GeomPlate :  Number of iteration must be >= 1");
  for (const auto& aCall : std::vector<std::function<void()>>{
           [] { GeomPlate_BuildPlateSurface aB(unitSquare(), 1); }, [] { GeomPlate_BuildPlateSurface aB(1); }})
    EXPECT_EQ(failureOf<Standard_ConstructionError>(aCall), "GeomPlate : the degree resolution must be upper of 2");
}

TEST(GeomPlate_BuildPlateSurface, CurveArrayConstructorReadsArraysFromTheirOwnBounds)
{
  Handle(GeomPlate_HArray1OfHCurveOnSurface) aCurves = new GeomPlate_HArray1OfHCurveOnSurface(0, 1);
  aCurves->SetValue(0, onSurface(unitSquare(), gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)));
  aCurves->SetValue(1, onSurface(unitSquare(), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1)));
  Handle(TColStd_HArray1OfInteger) aPts    = new TColStd_HArray1OfInteger(5, 6);
  Handle(TColStd_HArray1OfInteger) anOrder = new TColStd_HArray1OfInteger(-1, 0);
  aPts->SetValue(5, 7);
  aPts->SetValue(6, 9);
  anOrder->SetValue(-1, 1);
  anOrder->SetValue(0, 0);
  GeomPlate_BuildPlateSurface aB(aPts, aCurves, anOrder, 3);
  ASSERT_EQ(aB.CurveConstraint(1)->NbPoints(), 7);
  EXPECT_EQ(aB.CurveConstraint(1)->Order(), 1);
  EXPECT_EQ(aB.CurveConstraint(2)->NbPoints(), 9);
  EXPECT_EQ(aB.CurveConstraint(2)->Order(), 0);
  EXPECT_EQ(aB.CurveConstraint(2)->Curve3d().get(), aCurves->Value(1).get());
  EXPECT_EQ(aB.CurveConstraint(1)->G0Criterion(0.0), 0.0001);
  EXPECT_EQ(aB.CurveConstraint(1)->G1Criterion(0.0), 0.01);
  EXPECT_EQ(aB.CurveConstraint(1)->G2Criterion(0.0), 0.1);
}

TEST(GeomPlate_BuildPlateSurface, AccessorsBeforePerformAndMisuse)
{
  GeomPlate_BuildPlateSurface aB(unitSquare());
  EXPECT_FALSE(aB.IsDone());
  EXPECT_TRUE(aB.Surface().IsNull());
  EXPECT_FALSE(aB.SurfInit().IsNull());
  EXPECT_EQ(aB.G0Error(), 0.0);
  EXPECT_EQ(aB.G1Error(), 0.0);
  EXPECT_EQ(aB.G2Error(), 0.0);
  addUnitSides(aB);
  EXPECT_TRUE(aB.Sense().IsNull());
  EXPECT_TRUE(aB.Curves2d().IsNull());
  EXPECT_TRUE(aB.Order().IsNull());
  EXPECT_EQ(aB.G0Error(1), 0.0);
  TColgp_SequenceOfXY aSeq;
  EXPECT_EQ(failureOf<StdFail_NotDone>([&] { aB.Disc2dContour(4, aSeq); }),
            "GeomPlate : the constraints are not sampled yet");
  EXPECT_THROW(aB.CurveConstraint(5), Standard_OutOfRange);
  EXPECT_THROW(aB.PointConstraint(1), Standard_OutOfRange);

  // A number of bounds beyond the curves is refused before anything else.
  aB.SetNbBounds(5);
  EXPECT_EQ(failureOf<Standard_ConstructionError>([&] { aB.Perform(); }),
            "GeomPlate : the number of bounds exceeds the number of curves");
  aB.SetNbBounds(-1);
  EXPECT_THROW(aB.Perform(), Standard_ConstructionError);

  GeomPlate_BuildPlateSurface anEmpty;
  EXPECT_EQ(failureOf<Standard_RangeError>([&] { anEmpty.Perform(); }),
            "GeomPlate : The number of constraints is null.");
}

//=================================================================================================
// Private steps on small fixtures

TEST(GeomPlate_BuildPlateSurface, JoiningOrdersAndOrientsTheBoundary)
{
  GeomPlate_BuildPlateSurface       aB;
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  addUnitSides(aB);
  aT.setNbBounds(4);
  aT.identityPositions();
  Handle(GeomPlate_CurveConstraint) aBottom = aB.CurveConstraint(1), aTop = aB.CurveConstraint(2),
                                    aRight = aB.CurveConstraint(3), aLeft = aB.CurveConstraint(4);
  EXPECT_TRUE(aT.joint(THE_TOL3D));
  EXPECT_EQ(aB.CurveConstraint(1), aBottom);
  EXPECT_EQ(aB.CurveConstraint(2), aRight);
  EXPECT_EQ(aB.CurveConstraint(3), aTop);
  EXPECT_EQ(aB.CurveConstraint(4), aLeft);
  const int aSenses[] = {0, 0, 1, 1}, aPositions[] = {1, 3, 2, 4};
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(aT.sense(i), aSenses[i - 1]);
    EXPECT_EQ(aT.position(i), aPositions[i - 1]);
  }

  // A gap exactly equal to the tolerance does not join; one curve closes
  // only on itself.
  GeomPlate_BuildPlateSurface       aGap;
  GeomPlate_BuildPlateSurfaceTester aG(aGap);
  aGap.Add(bare(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  aGap.Add(bare(gp_Pnt(1, 0.5, 0), gp_Pnt(0, 0, 0)));
  aG.setNbBounds(2);
  aG.identityPositions();
  EXPECT_FALSE(aG.joint(0.5));
  EXPECT_TRUE(aG.joint(0.5 + 1e-9));
  EXPECT_EQ(aG.sense(2), 0);
  aG.setNbBounds(1);
  EXPECT_FALSE(aG.joint(0.5));
  EXPECT_TRUE(aG.joint(1.0 + 1e-9));
}

TEST(GeomPlate_BuildPlateSurface, PointAndCurveProjection)
{
  GeomPlate_BuildPlateSurface       aB(unitSquare());
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aT.setSurface(unitSquare());
  const gp_Pnt2d aUV = aT.projectPoint(gp_Pnt(0.25, 0.75, 3.0));
  EXPECT_NEAR(aUV.X(), 0.25, 1e-12);
  EXPECT_NEAR(aUV.Y(), 0.75, 1e-12);
  // Nothing of the trimmed plane lies below the point.
  EXPECT_EQ(failureOf<Standard_Failure>([&] { aT.projectPoint(gp_Pnt(2, 2, 1)); }),
            "GeomPlate : projection of a point failed");

  // A segment across the square projects onto the same segment of the
  // parameter plane.
  Handle(Geom2d_Curve) aC = aT.projectCurve(segment(gp_Pnt(0.1, 0.2, 1), gp_Pnt(0.7, 1.0, 1)));
  ASSERT_FALSE(aC.IsNull());
  for (const double t : {0.0, 0.3, 1.0})
  {
    const gp_Pnt2d aP = aC->Value(t);
    EXPECT_NEAR(aP.X(), 0.1 + 0.6 * t, 1e-5);
    EXPECT_NEAR(aP.Y(), 0.2 + 0.8 * t, 1e-5);
  }
  // Nothing projects: a null curve, not an exception.
  EXPECT_TRUE(aT.projectCurve(segment(gp_Pnt(2, 2, 0), gp_Pnt(3, 2, 0))).IsNull());
  // Only the middle third projects.
  EXPECT_TRUE(aT.projectCurve(segment(gp_Pnt(-1, 0.5, 0), gp_Pnt(2, 0.5, 0))).IsNull());
}

TEST(GeomPlate_BuildPlateSurface, NumbersOfPointsSharedByLength)
{
  // pointsPerCurve 10, two curves of equal length and orders 0 and 1:
  // 1.2 x 20 / 2 = 12 and 20 / 2 = 10 points; order -1 keeps its own.
  GeomPlate_BuildPlateSurface       aB(unitSquare(), 3, 10);
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aB.Add(bare(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  aB.Add(new GeomPlate_CurveConstraint(onSurface(unitSquare(), gp_Pnt2d(0, 1), gp_Pnt2d(1, 1)), 1, 4));
  aB.Add(new GeomPlate_CurveConstraint(segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)), -1, 2));
  // L = 3, N = 30: 1.2 x 30 / 3 = 12, 30 / 3 = 10, and order -1 is raised to 3.
  aT.calculNbPts();
  EXPECT_EQ(aB.CurveConstraint(1)->NbPoints(), 12);
  EXPECT_EQ(aB.CurveConstraint(2)->NbPoints(), 10);
  EXPECT_EQ(aB.CurveConstraint(3)->NbPoints(), 3);

  // Curves of no length at all share nothing: each gets 3 points.
  GeomPlate_BuildPlateSurface       aZero(unitSquare(), 3, 10);
  GeomPlate_BuildPlateSurfaceTester aZ(aZero);
  aZero.Add(new GeomPlate_CurveConstraint(
      Handle(Adaptor3d_HCurve)(new GeomAdaptor_HCurve(new Geom_Line(gp::OX()), 0.5, 0.5)), 0, 40));
  aZ.calculNbPts();
  EXPECT_EQ(aZero.CurveConstraint(1)->NbPoints(), 3);
}

TEST(GeomPlate_BuildPlateSurface, SamplingSpacesByArcLengthAndKeepsCrossingsOut)
{
  // A 2D curve at constant speed: samples at (1 - cos((k - 1) pi / (n - 1))) / 2
  // of the range.  Crossing intervals drop samples; tangency intervals load
  // positions only (not in the loaded list).
  GeomPlate_BuildPlateSurface       aB(unitSquare());
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aT.setSurface(unitSquare());
  Handle(GeomPlate_CurveConstraint) aC = bare(gp_Pnt(0, 0.5, 0), gp_Pnt(1, 0.5, 0), 5);
  aC->SetCurve2dOnSurf(line2d(gp_Pnt2d(0, 0.5), gp_Vec2d(1, 0), 1.0));
  aB.Add(aC);
  Handle(GeomPlate_HArray1OfSequenceOfReal) aX = new GeomPlate_HArray1OfSequenceOfReal(1, 1);
  Handle(GeomPlate_HArray1OfSequenceOfReal) aTg = new GeomPlate_HArray1OfSequenceOfReal(1, 1);
  aT.discretise(aX, aTg);
  const double anExpected[] = {0.0, (1 - std::sqrt(0.5)) / 2, 0.5, (1 + std::sqrt(0.5)) / 2, 1.0};
  ASSERT_EQ(aT.samples(1).Length(), 5);
  for (int k = 1; k <= 5; ++k)
    EXPECT_NEAR(aT.samples(1)(k), anExpected[k - 1], 1e-9);
  // A given initial surface: the ends are not loaded.
  ASSERT_EQ(aT.loaded(1).Length(), 3);
  EXPECT_NEAR(aT.loaded(1)(1), anExpected[1], 1e-9);

  // A computed surface and a line: both ends loaded; a crossing interval
  // around 0.5 drops that sample; a bound equal to a sample keeps it.
  aT.setGiven(false);
  const double aFourth = aT.samples(1)(4);
  aX->ChangeValue(1).Append(0.4);
  aX->ChangeValue(1).Append(0.6);
  aTg->ChangeValue(1).Append(aFourth);
  aTg->ChangeValue(1).Append(1.5);
  aT.discretise(aX, aTg);
  ASSERT_EQ(aT.loaded(1).Length(), 3);
  EXPECT_NEAR(aT.loaded(1)(1), 0.0, 1e-12);
  EXPECT_NEAR(aT.loaded(1)(2), anExpected[1], 1e-9);
  EXPECT_NEAR(aT.loaded(1)(3), anExpected[3], 1e-9);

  // A circle as 2D curve, on a computed surface: its ends are not loaded.
  Handle(GeomPlate_CurveConstraint) aRound = bare(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), 5);
  aRound->SetCurve2dOnSurf(
      new Geom2d_TrimmedCurve(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0.5, 0.5), gp_Dir2d(1, 0)), 0.25), 0.0, 1.0));
  GeomPlate_BuildPlateSurface       aCircle;
  GeomPlate_BuildPlateSurfaceTester aTc(aCircle);
  aTc.setSurface(unitSquare());
  aCircle.Add(aRound);
  Handle(GeomPlate_HArray1OfSequenceOfReal) aNone = new GeomPlate_HArray1OfSequenceOfReal(1, 1);
  aTc.discretise(aNone, aNone);
  EXPECT_EQ(aTc.samples(1).Length(), 5);
  EXPECT_EQ(aTc.loaded(1).Length(), 3);
}

TEST(GeomPlate_BuildPlateSurface, SamplingWithoutOrWithAPointAs2dCurve)
{
  // No 2D curve (its projection failed): cosine spacing in parameter, and
  // every sample loaded on a computed surface.
  GeomPlate_BuildPlateSurface       aB;
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aT.setSurface(unitSquare());
  aB.Add(bare(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), 3));
  // A constant 2D curve (the projection of a vertical segment): one sample.
  Handle(GeomPlate_CurveConstraint) aVertical = bare(gp_Pnt(0.5, 0.5, 0), gp_Pnt(0.5, 0.5, 1), 6);
  TColgp_Array1OfPnt2d              aPoles(1, 2);
  aPoles.Init(gp_Pnt2d(0.5, 0.5));
  aVertical->SetCurve2dOnSurf(new Geom2d_BezierCurve(aPoles));
  aB.Add(aVertical);
  Handle(GeomPlate_HArray1OfSequenceOfReal) aX, aTg;
  aT.intersect(aX, aTg);
  EXPECT_TRUE(aX->Value(1).IsEmpty());
  aT.discretise(aX, aTg);
  ASSERT_EQ(aT.loaded(1).Length(), 3);
  EXPECT_NEAR(aT.samples(1)(2), 1.0, 1e-12);
  ASSERT_EQ(aT.samples(2).Length(), 1);
  ASSERT_EQ(aT.loaded(2).Length(), 1);
  EXPECT_EQ(aT.loaded(2)(1), 0.0);
}

TEST(GeomPlate_BuildPlateSurface, TangencyIntervalsDoNotDependOnOrientation)
{
  // Two tangency constraints meeting at (0.5, 0, 0) on planes 0.1 rad apart,
  // whose 2D curves cross nearly tangentially: tangents (1, 0) and
  // (-1, -/+ 0.0005).  Both mirror images get the wide interval, 1e5 x tol3d
  // in parameter on each unit-speed line, and one crossing interval of
  // tol3d / |V| around the first curve's parameter.
  const double       a    = 0.1;
  Handle(Geom_Plane) aTilted = new Geom_Plane(gp_Ax3(gp::Origin(), gp_Dir(0, -std::sin(a), std::cos(a)), gp::DX()));
  for (const double s : {-1.0, 1.0})
  {
    GeomPlate_BuildPlateSurface       aB;
    GeomPlate_BuildPlateSurfaceTester aT(aB);
    aT.setSurface(unitSquare());
    const gp_Pnt2d A(1, -s * 0.00025);
    const gp_Pnt2d B(A.X() - 1, A.Y() + s * 0.0005);
    Handle(GeomPlate_CurveConstraint) aFlat =
        new GeomPlate_CurveConstraint(onSurface(planeXY(), gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)), 1);
    Handle(GeomPlate_CurveConstraint) aSteep = new GeomPlate_CurveConstraint(onSurface(aTilted, A, B), 1);
    const double aLen = A.Distance(B);
    aFlat->SetCurve2dOnSurf(line2d(gp_Pnt2d(0, 0), gp_Vec2d(1, 0), 1.0));
    aSteep->SetCurve2dOnSurf(line2d(A, gp_Vec2d(A, B), aLen));
    aB.Add(aFlat);
    aB.Add(aSteep);
    Handle(GeomPlate_HArray1OfSequenceOfReal) aX, aTg;
    aT.intersect(aX, aTg);
    ASSERT_EQ(aX->Value(1).Length(), 2) << s;
    EXPECT_NEAR(aX->Value(1)(1), 0.5 - THE_TOL3D, 1e-7);
    EXPECT_NEAR(aX->Value(1)(2), 0.5 + THE_TOL3D, 1e-7);
    EXPECT_TRUE(aX->Value(2).IsEmpty());
    ASSERT_EQ(aTg->Value(1).Length(), 2) << s;
    ASSERT_EQ(aTg->Value(2).Length(), 2) << s;
    EXPECT_NEAR(aTg->Value(1)(2) - aTg->Value(1)(1), 2 * 1e5 * THE_TOL3D, 1e-6) << s;
    EXPECT_NEAR(aTg->Value(2)(2) - aTg->Value(2)(1), 2 * 1e5 * THE_TOL3D, 1e-6) << s;
  }
}

TEST(GeomPlate_BuildPlateSurface, IntersectionSkipsCurvesWithout2dCurve)
{
  GeomPlate_BuildPlateSurface       aB;
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aT.setSurface(unitSquare());
  // Two crossing segments whose 3D points are 1 apart at the crossing, and
  // a third curve without 2D curve.
  Handle(GeomPlate_CurveConstraint) aLow  = bare(gp_Pnt(0, 0.5, 0), gp_Pnt(1, 0.5, 0));
  Handle(GeomPlate_CurveConstraint) aHigh = bare(gp_Pnt(0.5, 0, 1), gp_Pnt(0.5, 1, 1));
  aLow->SetCurve2dOnSurf(line2d(gp_Pnt2d(0, 0.5), gp_Vec2d(1, 0), 1.0));
  aHigh->SetCurve2dOnSurf(line2d(gp_Pnt2d(0.5, 0), gp_Vec2d(0, 1), 1.0));
  aB.Add(aLow);
  aB.Add(bare(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0)));
  aB.Add(aHigh);
  Handle(GeomPlate_HArray1OfSequenceOfReal) aX, aTg;
  aT.intersect(aX, aTg);
  // Half-width: the resolution of the distance 1 on unit-speed lines.
  for (const int i : {1, 3})
  {
    ASSERT_EQ(aX->Value(i).Length(), 2) << i;
    EXPECT_NEAR(aX->Value(i)(1), -0.5, 1e-7);
    EXPECT_NEAR(aX->Value(i)(2), 1.5, 1e-7);
  }
  EXPECT_TRUE(aX->Value(2).IsEmpty());
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(aTg->Value(i).IsEmpty());
}

TEST(GeomPlate_BuildPlateSurface, ContoursTakeEveryInterval)
{
  // Samples (0, 0.5, 1) of the segment y = 0.25 of the square: its first
  // sample and four points per interval, 0, 0.125, ..., 1.
  GeomPlate_BuildPlateSurface       aB(unitSquare());
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aT.setSurface(unitSquare());
  aB.Add(new GeomPlate_PointConstraint(gp_Pnt(0.3, 0.4, 0), 0));
  aB.PointConstraint(1)->SetPnt2dOnSurf(gp_Pnt2d(0.3, 0.4));
  aB.Add(bare(gp_Pnt(0, 0.25, 0), gp_Pnt(1, 0.25, 0)));
  aT.setSamples(1, {0.0, 0.5, 1.0});
  TColgp_SequenceOfXY aSeq;
  aB.Disc2dContour(4, aSeq);
  ASSERT_EQ(aSeq.Length(), 1 + 9);
  EXPECT_NEAR((aSeq(1) - gp_XY(0.3, 0.4)).Modulus(), 0.0, 1e-12);
  for (int j = 0; j <= 8; ++j)
    EXPECT_NEAR((aSeq(2 + j) - gp_XY(j / 8.0, 0.25)).Modulus(), 0.0, 1e-9) << j;
  // Two samples keep the end of the curve.
  aT.setSamples(1, {0.0, 1.0});
  TColgp_SequenceOfXYZ aSeq3d;
  aB.Disc3dContour(4, 0, aSeq3d);
  ASSERT_EQ(aSeq3d.Length(), 1 + 5);
  EXPECT_NEAR((aSeq3d(6) - gp_XYZ(1, 0.25, 0)).Modulus(), 0.0, 1e-12);
}

TEST(GeomPlate_BuildPlateSurface, VerificationRaisesPointsOfFailingCurves)
{
  // The plate surface is the plane z = 0; curves at height h miss it by h.
  // With the criterion 1e-4, h = 1.5e-4 is an excess of 0.5: an order-0
  // curve of 10 points gets floor(10 x 0.6 ln 7.9) = 12, an order-1 curve
  // floor(10 x ln 3.8) = 13.  From pass 2 an excess above 2 gives 16, and
  // the first pass caps the factor at 3.
  struct Case
  {
    int    order, nbPoints, pass;
    double height, tilt;
    int    expected;
  };
  const Case aCases[] = {
      {0, 10, 1, 1.5e-4, 0.0, 12},  {1, 10, 1, 1.5e-4, 0.0, 13}, {0, 10, 2, 3.5e-4, 0.0, 16},
      {0, 10, 1, 1.0, 0.0, 30},     {0, 4, 1, 1.05e-4, 0.0, 8},  {1, 10, 1, 0.0, 0.02, 15},
      {1, 2, 1, 0.0, 0.02, 4},      {1, 3, 1, 0.0, 0.02, 6},     {1, 4, 1, 0.0, 0.02, 6},
      {2, 10, 1, 0.5e-4, 0.3, 10}, {-1, 10, 1, 1.0, 0.0, 10},
  };
  for (const Case& c : aCases)
  {
    GeomPlate_BuildPlateSurface       aB(unitSquare());
    GeomPlate_BuildPlateSurfaceTester aT(aB);
    aT.setResult(unchanged(planeXY()));
    // The line y = 0 of a plane at height h turned by the tilt about it.
    Handle(Geom_Plane) aPlane = new Geom_Plane(
        gp_Ax3(gp_Pnt(0, 0, c.height), gp_Dir(0, -std::sin(c.tilt), std::cos(c.tilt)), gp::DX()));
    Handle(GeomPlate_CurveConstraint) aC =
        c.order <= 0 ? new GeomPlate_CurveConstraint(segment(gp_Pnt(0, 0, c.height), gp_Pnt(1, 0, c.height)),
                                                     c.order, c.nbPoints)
                     : new GeomPlate_CurveConstraint(onSurface(aPlane, gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)), c.order,
                                                     c.nbPoints);
    aC->SetCurve2dOnSurf(line2d(gp_Pnt2d(0, 0), gp_Vec2d(1, 0), 1.0));
    aB.Add(aC);
    std::initializer_list<double> aSamples = {0.0, 0.2, 0.5, 0.9, 1.0};
    aT.setSamples(1, aSamples);
    const bool isFinished = aT.verify(c.pass);
    EXPECT_EQ(aC->NbPoints(), c.expected) << c.order << " " << c.nbPoints << " " << c.height;
    EXPECT_EQ(isFinished, c.expected == c.nbPoints);
    if (c.order >= 0)
    {
      EXPECT_NEAR(aB.G0Error(), c.height, 1e-12);
    }
    if (c.order == 1)
    {
      EXPECT_NEAR(aB.G1Error(), c.tilt, 1e-9);
    }
  }
}

TEST(GeomPlate_BuildPlateSurface, VerificationOfCurvesWithFewSamples)
{
  // Two samples only: measured at the ends and the middle of the curve, on a
  // curve leaving the plane, z = x / 100 from x = 0 to 1.
  GeomPlate_BuildPlateSurface       aB(unitSquare());
  GeomPlate_BuildPlateSurfaceTester aT(aB);
  aT.setResult(unchanged(planeXY()));
  const gp_Pnt A(0, 0, 0), B(1, 0, 0.01);
  Handle(GeomPlate_CurveConstraint) aC = bare(A, B, 2);
  aC->SetCurve2dOnSurf(line2d(gp_Pnt2d(0, 0), gp_Vec2d(1, 0), 1.0));
  aB.Add(aC);
  aT.setSamples(1, {0.0, A.Distance(B)});
  Handle(TColStd_HArray1OfReal) aD = new TColStd_HArray1OfReal(1, 3, -1.0), anA = new TColStd_HArray1OfReal(1, 3),
                                aK = new TColStd_HArray1OfReal(1, 3);
  aT.ecart(1, aD, anA, aK);
  // At arc length s the point is (1, 0, 1/100) s / L, and the plane is
  // evaluated at the 2D point (s, 0).
  const double aLen   = A.Distance(B);
  const auto   aDist  = [&](const double s) { return gp_Pnt(s, 0, 0).Distance(gp_Pnt(s / aLen, 0, 0.01 * s / aLen)); };
  for (int l = 1; l <= 3; ++l)
    EXPECT_NEAR(aD->Value(l), aDist(aLen * (l - 1) / 2), 1e-12) << l;
  // Relative excess r = d / 1e-4 - 1 at the end: 2 x 0.6 ln(r + 7.4) points.
  EXPECT_FALSE(aT.verify(1));
  EXPECT_EQ(aC->NbPoints(), int(2 * 0.6 * std::log(aDist(aLen) / 1e-4 - 1 + 7.4)));
  EXPECT_NEAR(aB.G0Error(), aDist(aLen), 1e-12);
  EXPECT_NEAR(aB.G0Error(1), aDist(aLen), 1e-12);
}

//=================================================================================================
// Whole builds

namespace
{
// The saddle z = x^2 - y^2 over [-1, 1]^2 as a biquadratic Bezier surface:
// x^2 = (-1 + 2s)^2 has the Bernstein coefficients (1, -1, 1).
Handle(Geom_Surface) saddle()
{
  TColgp_Array2OfPnt aPoles(1, 3, 1, 3);
  const double       x[] = {-1, 0, 1}, a[] = {1, -1, 1};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      aPoles(i, j) = gp_Pnt(x[i - 1], x[j - 1], a[i - 1] - a[j - 1]);
  return new Geom_BezierSurface(aPoles);
}

// The four sides of the parameter rectangle [u0, u1] x [v0, v1] of S as
// curves on S of the given order, running round the boundary.
void addBoundary(GeomPlate_BuildPlateSurface& theB, const Handle(Geom_Surface)& S, const double u0,
                 const double u1, const double v0, const double v1, const int theOrder)
{
  const gp_Pnt2d aC[] = {gp_Pnt2d(u0, v0), gp_Pnt2d(u1, v0), gp_Pnt2d(u1, v1), gp_Pnt2d(u0, v1)};
  for (int i = 0; i < 4; ++i)
    theB.Add(new GeomPlate_CurveConstraint(onSurface(S, aC[i], aC[(i + 1) % 4]), theOrder));
}
} // namespace

TEST(GeomPlate_BuildPlateSurface, CylinderPatchThroughItsFourSidesWithTangency)
{
  // The patch u in [0, pi/2], v in [0, 2] of the cylinder of radius 2:
  // the result must meet each side within its criterion, with the radial
  // normal.
  Handle(Geom_Surface)        aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 2.0);
  GeomPlate_BuildPlateSurface aB(3, 10, 5);
  addBoundary(aB, aCyl, 0.0, M_PI / 2, 0.0, 2.0, 1);
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  ASSERT_FALSE(aB.Surface().IsNull());
  const auto aRadial = [](const gp_Pnt& P) { return gp_Vec(P.X(), P.Y(), 0.0); };
  for (int i = 1; i <= 4; ++i)
  {
    double aDist = 0.0, anAngle = 0.0;
    measure(aB.Surface(), aB.SurfInit(), aB.CurveConstraint(i)->Curve3d(), aRadial, aDist, anAngle);
    EXPECT_LT(aDist, 1e-4) << i;
    EXPECT_LT(anAngle, 0.01) << i;
  }
  EXPECT_LE(aB.G0Error(), 1e-4);
  EXPECT_LE(aB.G1Error(), 0.01);
  // A closed chain given in boundary order keeps its order and senses.
  Handle(TColStd_HArray1OfInteger) aSense = aB.Sense(), anOrder = aB.Order();
  ASSERT_FALSE(aSense.IsNull());
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(aSense->Value(i), 0);
    EXPECT_EQ(anOrder->Value(i), i);
  }
}

TEST(GeomPlate_BuildPlateSurface, SaddleThroughItsBoundaryAndApproximated)
{
  Handle(Geom_Surface)        aSaddle = saddle();
  GeomPlate_BuildPlateSurface aB(3, 10, 5);
  addBoundary(aB, aSaddle, 0.0, 1.0, 0.0, 1.0, 1);
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  // The normal of z = x^2 - y^2 is (-2x, 2y, 1).
  const auto aNormal = [](const gp_Pnt& P) { return gp_Vec(-2 * P.X(), 2 * P.Y(), 1.0); };
  for (int i = 1; i <= 4; ++i)
  {
    double aDist = 0.0, anAngle = 0.0;
    measure(aB.Surface(), aB.SurfInit(), aB.CurveConstraint(i)->Curve3d(), aNormal, aDist, anAngle);
    EXPECT_LT(aDist, 1e-4) << i;
    EXPECT_LT(anAngle, 0.01) << i;
  }
  // The B-spline approximation stays within its reported error of the plate
  // surface.
  GeomPlate_MakeApprox anApprox(aB.Surface(), 1e-4, 4, 8, 1e-3, 0);
  ASSERT_FALSE(anApprox.Surface().IsNull());
  Standard_Real u1, u2, v1, v2;
  aB.Surface()->Bounds(u1, u2, v1, v2);
  double aWorst = 0.0;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = u1 + (u2 - u1) * i / 10, v = v1 + (v2 - v1) * j / 10;
      aWorst = std::max(aWorst, aB.Surface()->Value(u, v).Distance(anApprox.Surface()->Value(u, v)));
    }
  EXPECT_LE(aWorst, anApprox.ApproxError() * 1.01 + 1e-9);
}

TEST(GeomPlate_BuildPlateSurface, SaddleThroughItsBoundaryWithCurvature)
{
  // Order 2 along the whole boundary: positions and curvature contacts, on
  // a plate of order 4, smooth enough (C3) for second-derivative contacts to
  // hold between the samples too.  The saddle's own curvature is
  // reproduced, so the curvature gap is small.
  Handle(Geom_Surface)        aSaddle = saddle();
  GeomPlate_BuildPlateSurface aB(4, 10, 3);
  addBoundary(aB, aSaddle, 0.0, 1.0, 0.0, 1.0, 2);
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  const auto aNormal = [](const gp_Pnt& P) { return gp_Vec(-2 * P.X(), 2 * P.Y(), 1.0); };
  for (int i = 1; i <= 4; ++i)
  {
    double aDist = 0.0, anAngle = 0.0;
    measure(aB.Surface(), aB.SurfInit(), aB.CurveConstraint(i)->Curve3d(), aNormal, aDist, anAngle);
    EXPECT_LT(aDist, 1e-4) << i;
    EXPECT_LT(anAngle, 0.01) << i;
  }
  EXPECT_GT(aB.G2Error(), 0.0);
  EXPECT_LT(aB.G2Error(), 0.1);
}

TEST(GeomPlate_BuildPlateSurface, PointsOnlySolveOnceThroughThePoints)
{
  const gp_Pnt aPts[] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0.2), gp_Pnt(1, 1, -0.1), gp_Pnt(0, 1, 0.3),
                         gp_Pnt(0.5, 0.5, 0.5)};
  GeomPlate_BuildPlateSurface aB(3, 10, 4);
  for (const gp_Pnt& P : aPts)
    aB.Add(new GeomPlate_PointConstraint(P, 0));
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  EXPECT_TRUE(aB.Sense().IsNull());
  for (int j = 1; j <= 5; ++j)
  {
    const gp_Pnt2d aUV = aB.PointConstraint(j)->Pnt2dOnSurf();
    EXPECT_NEAR(aB.Surface()->Value(aUV.X(), aUV.Y()).Distance(aPts[j - 1]), 0.0, 1e-9) << j;
  }
  // Init empties the builder and forgets the computed surface.
  aB.Init();
  EXPECT_TRUE(aB.Surface().IsNull());
  EXPECT_TRUE(aB.SurfInit().IsNull());
  EXPECT_FALSE(aB.IsDone() && !aB.Surface().IsNull());
  EXPECT_THROW(aB.PointConstraint(1), Standard_OutOfRange);
}

TEST(GeomPlate_BuildPlateSurface, SidesGivenOutOfOrderOnAGivenPlane)
{
  // Bottom, top, right, left of the unit square on the given plane: the
  // caller's numbering is restored by Sense, Order and Curves2d.
  GeomPlate_BuildPlateSurface aB(unitSquare(), 3, 10, 2);
  addUnitSides(aB);
  Handle(GeomPlate_CurveConstraint) aTop = aB.CurveConstraint(2);
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  EXPECT_EQ(aB.CurveConstraint(3), aTop);
  const int aSense[] = {0, 1, 0, 1}, anOrder[] = {1, 3, 2, 4};
  Handle(TColStd_HArray1OfInteger)  aS = aB.Sense(), anO = aB.Order();
  Handle(TColGeom2d_HArray1OfCurve) aC2d = aB.Curves2d();
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(aS->Value(i), aSense[i - 1]) << i;
    EXPECT_EQ(anO->Value(i), anOrder[i - 1]) << i;
  }
  // The caller's second curve is the top side, y = 1.
  EXPECT_NEAR(aC2d->Value(2)->Value(aC2d->Value(2)->FirstParameter()).Y(), 1.0, 1e-6);
  // The plane itself is the answer.
  for (const double u : {0.1, 0.5, 0.9})
    EXPECT_NEAR(aB.Surface()->Value(u, 1 - u).Z(), 0.0, 1e-6);
}

TEST(GeomPlate_BuildPlateSurface, CurvesWithTwoSamplesAreVerified)
{
  // Two points per side, order 0, degree 2, one iteration.
  Handle(GeomPlate_HArray1OfHCurveOnSurface) aCurves = new GeomPlate_HArray1OfHCurveOnSurface(1, 4);
  const gp_Pnt2d aC[] = {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), gp_Pnt2d(0, 1)};
  for (int i = 0; i < 4; ++i)
    aCurves->SetValue(i + 1, onSurface(planeXY(), aC[i], aC[(i + 1) % 4]));
  Handle(TColStd_HArray1OfInteger) aPts = new TColStd_HArray1OfInteger(1, 4, 2);
  Handle(TColStd_HArray1OfInteger) anOrd = new TColStd_HArray1OfInteger(1, 4, 0);
  GeomPlate_BuildPlateSurface      aB(aPts, aCurves, anOrd, 2, 1);
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  EXPECT_NEAR(aB.G0Error(), 0.0, 1e-6);
}

TEST(GeomPlate_BuildPlateSurface, FailedProjectionOnAGivenSurfaceUsesNoNullSurface)
{
  // The fifth curve projects onto its middle third only; there is no first
  // plate to fall back on, so the given plane stays, the curve keeps no 2D
  // curve and its samples are projected one by one, those beyond the
  // square failing cleanly.
  GeomPlate_BuildPlateSurface aB(unitSquare(), 3, 10, 1);
  Handle(Geom_Surface)        aPlane = aB.SurfInit();
  addUnitSides(aB);
  aB.Add(bare(gp_Pnt(-1, 0.5, 0), gp_Pnt(2, 0.5, 0)));
  EXPECT_EQ(failureOf<Standard_Failure>([&] { aB.Perform(); }), "GeomPlate : projection of a point failed");
  EXPECT_EQ(aB.SurfInit(), aPlane);
  EXPECT_TRUE(aB.CurveConstraint(5)->Curve2dOnSurf().IsNull());
}

TEST(GeomPlate_BuildPlateSurface, ClosedCurveOnAComputedPlane)
{
  // A single circle: its 2D curve is a closed B-spline, whose last sample
  // would repeat the first one.
  GeomPlate_BuildPlateSurface aB(3, 10, 2);
  Handle(Adaptor3d_HCurve)    aCircle =
      new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 1.0), 0.0, 2 * M_PI);
  aB.Add(new GeomPlate_CurveConstraint(aCircle, 0));
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  double aDist = 0.0, anAngle = 0.0;
  measure(aB.Surface(), aB.SurfInit(), aCircle, nullptr, aDist, anAngle);
  EXPECT_LT(aDist, 1e-4);
}

TEST(GeomPlate_BuildPlateSurface, TangentPointInsideASquareOnAnUnboundedPlane)
{
  // The sides of the unit square on the whole plane z = 0, and at the
  // centre the point (0.5, 0.5, 0.2) of a plane tilted by 0.3 rad about x,
  // of order 1: the result goes through it with that plane's normal.
  const double       a      = 0.3;
  const gp_Dir       aN(0, -std::sin(a), std::cos(a));
  Handle(Geom_Plane) aTilted = new Geom_Plane(gp_Ax3(gp_Pnt(0.5, 0.5, 0.2), aN, gp::DX()));
  GeomPlate_BuildPlateSurface aB(Handle(Geom_Surface)(planeXY()), 3, 10, 3);
  addUnitSides(aB);
  aB.Add(new GeomPlate_PointConstraint(0.0, 0.0, aTilted, 1));
  aB.Perform();
  ASSERT_TRUE(aB.IsDone());
  const gp_Pnt2d aUV = aB.PointConstraint(1)->Pnt2dOnSurf();
  EXPECT_NEAR(aUV.X(), 0.5, 1e-9);
  EXPECT_NEAR(aUV.Y(), 0.5, 1e-9);
  gp_Pnt aP;
  gp_Vec aDu, aDv;
  aB.Surface()->D1(aUV.X(), aUV.Y(), aP, aDu, aDv);
  EXPECT_NEAR(aP.Distance(gp_Pnt(0.5, 0.5, 0.2)), 0.0, 1e-9);
  EXPECT_NEAR(aDu.Crossed(aDv).Angle(gp_Vec(aN)), 0.0, 1e-6);
  for (int i = 1; i <= 4; ++i)
  {
    double aDist = 0.0, anAngle = 0.0;
    measure(aB.Surface(), aB.SurfInit(), aB.CurveConstraint(i)->Curve3d(), nullptr, aDist, anAngle);
    EXPECT_LT(aDist, 1e-4) << i;
  }
}

TEST(GeomPlate_BuildPlateSurface, SteepBoundaryRejectsThePlane)
{
  // Half a cylinder of radius 1 and height 2: its arcs seen in the fitted
  // plane slow down to nothing at their ends (order 0), and its normals
  // are not seen from one side (order 1), so the plane is replaced by the
  // approximation of a first plate on it; tangency is then loaded as free
  // contact.
  Handle(Geom_Surface) aCyl    = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.0);
  const auto           aRadial = [](const gp_Pnt& P) { return gp_Vec(P.X(), P.Y(), 0.0); };
  for (const int anOrder : {0, 1})
  {
    GeomPlate_BuildPlateSurface aB(3, 10, 4);
    addBoundary(aB, aCyl, 0.0, M_PI, 0.0, 2.0, anOrder);
    aB.Perform();
    ASSERT_TRUE(aB.IsDone());
    EXPECT_FALSE(Handle(Geom_BSplineSurface)::DownCast(aB.SurfInit()).IsNull()) << anOrder;
    for (int i = 1; i <= 4; ++i)
    {
      double aDist = 0.0, anAngle = 0.0;
      measure(aB.Surface(), aB.SurfInit(), aB.CurveConstraint(i)->Curve3d(),
              anOrder == 1 ? std::function<gp_Vec(const gp_Pnt&)>(aRadial) : nullptr, aDist, anAngle);
      EXPECT_LT(aDist, 1e-3) << anOrder << " " << i;
      EXPECT_LT(anAngle, 0.05) << anOrder << " " << i;
    }
    // A second Perform starts from the approximated surface.
    Handle(Geom_Surface) anApprox = aB.SurfInit();
    aB.Perform();
    EXPECT_EQ(aB.SurfInit(), anApprox);
  }
}

TEST(GeomPlate_BuildPlateSurface, DegenerateTolerancesAndCoincidentPointsEndCleanly)
{
  // Zero or negative tolerances, and two point constraints at one place:
  // the build either succeeds or raises a kernel exception, and ends.
  for (const double aTol : {0.0, -1e-4})
  {
    GeomPlate_BuildPlateSurface aB(unitSquare(), 3, 10, 2, aTol, aTol, aTol);
    addUnitSides(aB);
    try
    {
      aB.Perform();
    }
    catch (const Standard_Failure&)
    {
    }
  }
  GeomPlate_BuildPlateSurface aTwice(3, 10, 1);
  for (const gp_Pnt& P : {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 1, 0)})
    aTwice.Add(new GeomPlate_PointConstraint(P, 0));
  // Two equal rows make the plate singular.
  EXPECT_EQ(failureOf<Standard_Failure>([&] { aTwice.Perform(); }), "GeomPlate : abort calcul of Plate.");
}
