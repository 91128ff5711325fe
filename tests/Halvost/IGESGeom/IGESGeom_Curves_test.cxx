// Circular and conic arcs, copious data, composite and offset curves and
// flashes: reading, writing, checks, corrections, copies, dumps and the
// values derived from the stored ones.
#include "IGESGeom_TestKit.hxx"

#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_ConicArc.hxx>
#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_Flash.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_SpecificModule.hxx>
#include <IGESGeom_ToolConicArc.hxx>
#include <IGESGeom_ToolCopiousData.hxx>
#include <IGESGeom_ToolFlash.hxx>
#include <IGESGeom_ToolOffsetCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

using namespace IGESGeomTest;

namespace {
// The rows of the matrix with its translation, three rows of four: the identity with the last
// column (1, 2, 3), so a point moves by (1, 2, 3) and a direction stays as it is.
const char* const THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";
// The rows are (0, -1, 0 | 5), (1, 0, 0 | 0) and (0, 0, 1 | 0). The point (2, 1, 2) therefore goes
// to (5 - 1, 2, 2) = (4, 2, 2), while the direction X becomes Y without the 5.
const char* const THE_TURN  = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";
const char* const THE_LINE  = "110,0.,0.,0.,1.,0.,0.;";

// Counts the places where thePart starts in theText. The search resumes one character after each
// hit, so overlapping occurrences count too: "aa" is found twice in "aaa". thePart is expected not
// to be empty, since an empty one matches at each position and gives the text length plus one.
std::size_t count(const std::string& theText, const std::string& thePart)
{
  std::size_t aNb = 0;
  for (std::size_t aPos = theText.find(thePart); aPos != std::string::npos; aPos = theText.find(thePart, aPos + 1))
    ++aNb;
  return aNb;
}

// ---------------------------------------------------------------- circular arc

TEST(IGESGeomCircularArc, AngleRadiusClosure)
{
  // The arcs share the centre (0, 0) and the start (1, 0), so the angle expected is that of the
  // end point, counted counter-clockwise from X: an end at (0, -1) gives 3 pi / 2 and not -pi / 2.
  // The last two rows enclose the closure tolerance: a gap of 5e-10 makes a full turn, a gap of
  // 2e-9 makes an arc of 2e-9 radians.
  const struct
  {
    gp_XY         myEnd;
    Standard_Real myAngle;
    bool          myClosed;
  } aCases[] = {{gp_XY(0.0, 1.0), M_PI / 2.0, false},
                {gp_XY(0.0, -1.0), 3.0 * M_PI / 2.0, false},
                {gp_XY(1.0, 0.0), 2.0 * M_PI, true},
                {gp_XY(-3.0, 0.0), M_PI, false},        // radius from the start point only
                {gp_XY(1.0, 5.e-10), 2.0 * M_PI, true}, // within the closure tolerance
                {gp_XY(1.0, 2.e-9), 2.e-9, false}};
  for (const auto& aCase : aCases)
  {
    Handle(IGESGeom_CircularArc) anArc = new IGESGeom_CircularArc();
    anArc->Init(2.0, gp_XY(0.0, 0.0), gp_XY(1.0, 0.0), aCase.myEnd);
    EXPECT_EQ(aCase.myClosed, anArc->IsClosed()) << aCase.myEnd.Y();
    // The bound is absolute and far below 2e-9, so the smallest arc cannot be mistaken for a zero
    // angle or a full turn.
    EXPECT_NEAR(aCase.myAngle, anArc->Angle(), 1e-15) << aCase.myEnd.Y();
    // The radius is the distance from the centre to the start, hence 1 even for the end at (-3,
    // 0), which lies at distance 3.
    EXPECT_DOUBLE_EQ(1.0, anArc->Radius());
  }
  // The start lies on the centre, so the radius is zero and the start has no direction to count an
  // angle from. Init accepts such an arc; it is Angle that throws.
  Handle(IGESGeom_CircularArc) aDegenerate = new IGESGeom_CircularArc();
  aDegenerate->Init(0.0, gp_XY(0.0, 0.0), gp_XY(0.0, 0.0), gp_XY(1.0, 0.0));
  EXPECT_THROW(aDegenerate->Angle(), Standard_ConstructionError);
}

TEST(IGESGeomCircularArc, FileValuesTransformsAndDump)
{
  // The last argument of entity, where given, is the directory number of the transformation.
  // Entity i stands at directory number 2 i - 1, so 1 means the first entity, the turn. The
  // parameters of an arc are its height, centre, start and end, here 2, (1, 1), (2, 1) and (1, 2).
  // Texts such as 1HX are one-character strings put where a real number is due.
  const Handle(IGESData_IGESModel) aModel = Read({entity(124, 0, THE_TURN),
                                                  entity(100, 0, "100,2.,1.,1.,2.,1.,1.,2.;", 1),
                                                  entity(100, 0, "100,2.,1HX,1.,2.,1.,1.,2.;"),
                                                  entity(100, 0, "100,1HZ,1.,1.,2.,1.,1.,2.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_CircularArc) anArc = entityOf<IGESGeom_CircularArc>(aModel, 2);
  ASSERT_FALSE(anArc.IsNull());
  EXPECT_EQ(2.0, anArc->ZPlane());
  EXPECT_NEAR(M_PI / 2.0, anArc->Angle(), 1e-15);
  // The quarter turn about Z and the shift by (5, 0, 0): (x, y, z) goes to
  // (5 - y, x, z).
  expectNear(gp_XYZ(4.0, 1.0, 2.0), anArc->TransformedCenter().XYZ(), "centre");
  expectNear(gp_XYZ(4.0, 2.0, 2.0), anArc->TransformedStartPoint().XYZ(), "start");
  expectNear(gp_XYZ(3.0, 1.0, 2.0), anArc->TransformedEndPoint().XYZ(), "end");
  // A direction takes the rotation but not the translation; turned about Z, the axis Z stays
  // itself.
  expectNear(gp_XYZ(0.0, 0.0, 1.0), anArc->TransformedAxis().XYZ(), "axis");
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());

  // A bad centre coordinate: the centre stays at the origin, and the key
  // is reported; a bad height likewise.
  const Handle(IGESGeom_CircularArc) aBad = entityOf<IGESGeom_CircularArc>(aModel, 3);
  // The Y of the centre, 1, is readable, yet the centre is (0, 0) and not (0, 1): a pair with one
  // bad coordinate is dropped whole.
  EXPECT_EQ(0.0, aBad->Center().Distance(gp_Pnt2d(0.0, 0.0)));
  // The start is still (2, 1), which shows that the bad pair used up both of its parameters. Had
  // the reader stopped at the bad one, the later values would be shifted by one place.
  EXPECT_EQ(0.0, aBad->StartPoint().Distance(gp_Pnt2d(2.0, 1.0)));
  EXPECT_TRUE(Has(ReadKeys(aModel, 3), "XSTEP_76"));
  EXPECT_TRUE(Has(ReadKeys(aModel, 4), "XSTEP_75"));
  // With the height unreadable, the centre that follows it is still read from its own place.
  EXPECT_EQ(0.0, entityOf<IGESGeom_CircularArc>(aModel, 4)->Center().Distance(gp_Pnt2d(1.0, 1.0)));

  const std::string aFive = DumpOf(aModel, anArc, 5);
  // Position 0 is asked for, so nothing may precede the title in the dump.
  EXPECT_EQ(0u, aFive.find("CircularArc from IGESGeom\nZ-Plane Displacement : "));
  EXPECT_EQ(std::string::npos, aFive.find("Transformed"));
  EXPECT_EQ(std::string::npos, aFive.find("Normal Axis"));
  const std::string aSix = DumpOf(aModel, anArc, 6);
  // Level 6 adds the transformed values, four of them for an arc, which level 5 leaves out.
  EXPECT_EQ(4u, count(aSix, "  Transformed :"));
  EXPECT_NE(std::string::npos, aSix.find("  Normal Axis : "));
  // The arc without a transformation shows no transformed values even at level 6.
  EXPECT_EQ(std::string::npos, DumpOf(aModel, aBad, 6).find("Transformed"));
  expectStableRecords(aModel);
}

// ---------------------------------------------------------------- conic arc

// The coefficients of q(x - x0, y - y0) = 0 for q(u, v) = a u^2 + b u v +
// c v^2 + d u + e v + f, all scaled by theScale.
struct Conic
{
  // The coefficients of A x^2 + B xy + C y^2 + D x + E y + F = 0. The tests fill them by position,
  // so their order must stay that of the file and of Init.
  Standard_Real A, B, C, D, E, F;
};
// Expands the moved equation into plain powers of x and y. For the circle of radius 2 about (-1,
// 0.5), a = c = 1 and f = -4 give D = 2, E = -1 and F = 1 + 0.25 - 4 = -2.75. The scale multiplies
// all six coefficients and so leaves the curve unchanged; it must not be zero, which would erase
// the equation.
Conic shifted(const Standard_Real a,
              const Standard_Real b,
              const Standard_Real c,
              const Standard_Real d,
              const Standard_Real e,
              const Standard_Real f,
              const Standard_Real x0,
              const Standard_Real y0,
              const Standard_Real theScale = 1.0)
{
  // The factor 2 belongs to the squared terms alone. The mixed term b (x - x0)(y - y0) adds -b y0
  // to D and -b x0 to E, crosswise, and b x0 y0 to F.
  return {theScale * a,
          theScale * b,
          theScale * c,
          theScale * (d - 2.0 * a * x0 - b * y0),
          theScale * (e - 2.0 * c * y0 - b * x0),
          theScale * (a * x0 * x0 + b * x0 * y0 + c * y0 * y0 - d * x0 - e * y0 + f)};
}

// A new conic arc of that equation, between two points of no concern.
Handle(IGESGeom_ConicArc) conic(const Conic& theC)
{
  // No form is given to Init, so the form number the arc has afterwards comes from the
  // coefficients. The 0.0 is the height of the plane.
  Handle(IGESGeom_ConicArc) anArc = new IGESGeom_ConicArc();
  anArc->Init(theC.A, theC.B, theC.C, theC.D, theC.E, theC.F, 0.0, gp_XY(), gp_XY());
  return anArc;
}

TEST(IGESGeomConicArc, Classification)
{
  // In order: the circle x^2 + y^2 = 1, the hyperbola x^2 - y^2 = 1, the parabola y^2 = x, then
  // three equations that describe none of these. For x^2 + y^2 + 1 = 0 the signs of the squares
  // alone would suggest an ellipse, so the constant term has to be looked at as well.
  const struct
  {
    Conic            myC;
    Standard_Integer myForm;
  } aCases[] = {{{1, 0, 1, 0, 0, -1}, 1},
                {{1, 0, -1, 0, 0, -1}, 2},
                {{0, 0, 1, -1, 0, 0}, 3},
                {{1, 0, 1, 0, 0, 1}, 0},  // no real point
                {{1, 0, -1, 0, 0, 0}, 0}, // two lines
                {{0, 0, 0, 0, 0, 0}, 0}};
  for (const auto& aCase : aCases)
  {
    const Handle(IGESGeom_ConicArc) anArc = conic(aCase.myC);
    EXPECT_EQ(aCase.myForm, anArc->ComputedFormNumber()) << aCase.myForm;
    // The stored form must agree with the computed one after Init. The two can differ for an arc
    // read from a file, as FormsChecksAndCorrection shows.
    EXPECT_EQ(aCase.myForm, anArc->FormNumber());
    // At most one of the three questions is answered with yes, and for form 0 none is.
    EXPECT_EQ(aCase.myForm == 1, anArc->IsFromEllipse());
    EXPECT_EQ(aCase.myForm == 2, anArc->IsFromHyperbola());
    EXPECT_EQ(aCase.myForm == 3, anArc->IsFromParabola());
  }
}

TEST(IGESGeomConicArc, DefinitionOfEllipsesAndHyperbolas)
{
  struct Case
  {
    Conic         myC;
    gp_XY         myCenter, myAxis;
    // For a hyperbola these are not the smaller and the larger value: myRMax is the semi-axis
    // along the main axis, the transverse one, and myRMin the other. In the narrow case myRMax is
    // about 7.07e-5 and myRMin is 1.
    Standard_Real myRMin, myRMax;
  };
  // An ellipse of semi-axes 3 and 1 turned by 30 degrees about (1, 2): in
  // the frame (u, v) of its axes u^2/9 + v^2 = 1.
  const Standard_Real c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
  // With u = c x + s y and v = -s x + c y put into u^2 / 9 + v^2, the squares get c^2 / 9 + s^2
  // and s^2 / 9 + c^2, and xy gets 2 c s (1/9 - 1). For 30 degrees this is about 0.3333, 0.7778
  // and -0.7698. The mixed term is what makes the computation find a turned axis.
  const Conic         aTurned =
      shifted(c * c / 9.0 + s * s, 2.0 * c * s * (1.0 / 9.0 - 1.0), s * s / 9.0 + c * c, 0.0, 0.0, -1.0, 1.0, 2.0);
  // The third row is a circle, whose main axis is not fixed by its shape; X is the one expected.
  const Case aCases[] = {
      {shifted(1.0 / 9.0, 0.0, 1.0, 0.0, 0.0, -1.0, 1.0, 2.0), gp_XY(1.0, 2.0), gp_XY(1.0, 0.0), 1.0, 3.0},
      {aTurned, gp_XY(1.0, 2.0), gp_XY(c, s), 1.0, 3.0},
      {shifted(1.0, 0.0, 1.0, 0.0, 0.0, -4.0, -1.0, 0.5), gp_XY(-1.0, 0.5), gp_XY(1.0, 0.0), 2.0, 2.0},
      // The major axis along Y: the main axis follows it.
      {{1.0, 0.0, 1.0 / 9.0, 0.0, 0.0, -1.0}, gp_XY(0.0, 0.0), gp_XY(0.0, 1.0), 1.0, 3.0},
      // Hyperbolas: transverse semi-axis 3 along X, then along Y.
      {{1.0 / 9.0, 0.0, -1.0, 0.0, 0.0, -1.0}, gp_XY(0.0, 0.0), gp_XY(1.0, 0.0), 1.0, 3.0},
      {{-1.0, 0.0, 1.0 / 9.0, 0.0, 0.0, -1.0}, gp_XY(0.0, 0.0), gp_XY(0.0, 1.0), 1.0, 3.0},
      // A narrow hyperbola: x^2 / 5e-9 - y^2 = 1.
      {{1.0 / 5.e-9, 0.0, -1.0, 0.0, 0.0, -1.0}, gp_XY(0.0, 0.0), gp_XY(1.0, 0.0), 1.0, std::sqrt(5.e-9)}};
  for (const Case& aCase : aCases)
  {
    const Handle(IGESGeom_ConicArc) anArc = conic(aCase.myC);
    Standard_Real                   aX, aY, anAX, anAY, aRMin, aRMax;
    anArc->ComputedDefinition(aX, aY, anAX, anAY, aRMin, aRMax);
    EXPECT_NEAR(aCase.myCenter.X(), aX, 1e-9);
    EXPECT_NEAR(aCase.myCenter.Y(), aY, 1e-9);
    // The main axis up to its sense.
    EXPECT_NEAR(1.0, std::fabs(anAX * aCase.myAxis.X() + anAY * aCase.myAxis.Y()), 1e-9) << anAX << "," << anAY;
    // The comparison before this one would also pass for a longer vector at a slant to the
    // expected axis, so the length is checked on its own.
    EXPECT_NEAR(1.0, anAX * anAX + anAY * anAY, 1e-12);
    // The tolerance is relative. For the narrow hyperbola, an absolute 1e-9 on a semi-axis of
    // 7.07e-5 would accept errors of about one part in 70000.
    EXPECT_NEAR(aCase.myRMin, aRMin, 1e-9 * aCase.myRMin);
    EXPECT_NEAR(aCase.myRMax, aRMax, 1e-9 * aCase.myRMax);
  }
}

TEST(IGESGeomConicArc, DefinitionOfParabolas)
{
  // w^2 = 2 p s in the frame of the axis u (into the opening) and of v =
  // u turned by a quarter, about the vertex.
  struct Case
  {
    // myAngle is the direction in which the parabola opens, and myP is the p of w^2 = 2 p s. With
    // angle 0, p = 1 and the vertex at the origin the equation is y^2 - 2 x = 0.
    Standard_Real myAngle, myP;
    gp_XY         myVertex;
    Standard_Real myScale;
  };
  // The third and fourth rows are the same curve, the fourth with all signs turned and tripled.
  // They must give the same vertex, axis and p, so a result that depends on the sign of the
  // coefficients fails here.
  const Case aCases[] = {{0.0, 1.0, gp_XY(0.0, 0.0), 1.0},
                         {M_PI, 1.0, gp_XY(0.0, 0.0), 1.0},
                         {M_PI / 4.0, 0.5, gp_XY(1.0, 2.0), 1.0},
                         {M_PI / 4.0, 0.5, gp_XY(1.0, 2.0), -3.0},
                         {2.0, 4.0, gp_XY(-3.0, 0.5), 0.25},
                         {M_PI / 2.0, 2.0, gp_XY(0.0, 1.0), -1.0}};
  for (const Case& aCase : aCases)
  {
    // The quadratic part is the square (c v' - s u')^2, so B^2 - 4 A C is zero in exact
    // arithmetic. Cosines and sines are rounded, so the computed value may be slightly off zero,
    // and the curve must still count as a parabola.
    const Standard_Real c = std::cos(aCase.myAngle), s = std::sin(aCase.myAngle);
    // w = -s u' + c v', s' = c u' + s v' for the offsets (u', v') from the
    // vertex: w^2 - 2 p s' = 0.
    const Conic                     aConic = shifted(s * s,
                                 -2.0 * s * c,
                                 c * c,
                                 -2.0 * aCase.myP * c,
                                 -2.0 * aCase.myP * s,
                                 0.0,
                                 aCase.myVertex.X(),
                                 aCase.myVertex.Y(),
                                 aCase.myScale);
    const Handle(IGESGeom_ConicArc) anArc  = conic(aConic);
    // The test stops here if the type is wrong, because the values checked below have their
    // meaning for a parabola alone.
    ASSERT_TRUE(anArc->IsFromParabola()) << aCase.myAngle;
    Standard_Real aX, aY, anAX, anAY, aRMin, aRMax;
    anArc->ComputedDefinition(aX, aY, anAX, anAY, aRMin, aRMax);
    EXPECT_NEAR(aCase.myVertex.X(), aX, 1e-9) << aCase.myAngle;
    EXPECT_NEAR(aCase.myVertex.Y(), aY, 1e-9) << aCase.myAngle;
    // The axis is compared with its sign, unlike that of an ellipse or hyperbola: a parabola opens
    // to one side, and the opposite vector would describe another curve.
    EXPECT_NEAR(c, anAX, 1e-9) << aCase.myAngle;
    EXPECT_NEAR(s, anAY, 1e-9) << aCase.myAngle;
    // A parabola has one size, p, and it is returned in both radii.
    EXPECT_NEAR(aCase.myP, aRMin, 1e-9);
    EXPECT_NEAR(aCase.myP, aRMax, 1e-9);
  }
}

TEST(IGESGeomConicArc, FormsChecksAndCorrection)
{
  // The unit circle stored with form 2 (hyperbola).
  const Handle(IGESData_IGESModel) aModel = Read({entity(104, 2, "104,1.,0.,1.,0.,0.,-1.,0.,1.,0.,-1.,0.;"),
                                                  entity(104, 0, "104,1.,0.,1.,0.,0.,-1.,0.,1.,0.,-1.,0.;"),
                                                  entity(104, 0, "104,1.,0.,-1.,0.,0.,0.,0.,1.,1.,-1.,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  // Reading keeps the form written in the file although the coefficients say ellipse. The kind of
  // the curve is then answered from the stored form, and the check reports the disagreement.
  const Handle(IGESGeom_ConicArc) aWrong = entityOf<IGESGeom_ConicArc>(aModel, 1);
  EXPECT_EQ(2, aWrong->FormNumber());
  EXPECT_TRUE(aWrong->IsFromHyperbola());
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 1)), "XSTEP_71"));
  // The same circle written with form 0 gets its form from the coefficients while it is read. Form
  // 0 thus stands for "not stated", whereas the 2 of the first entity is a statement and is kept.
  EXPECT_EQ(1, entityOf<IGESGeom_ConicArc>(aModel, 2)->FormNumber());
  EXPECT_FALSE(Has(Keys(CheckOf(aModel, 2)), "XSTEP_71"));
  // Form 0 (two lines) is not contradicted.
  EXPECT_FALSE(Has(Keys(CheckOf(aModel, 3)), "XSTEP_71"));

  Handle(IGESGeom_SpecificModule) aModule = new IGESGeom_SpecificModule();
  // 7 is the case number under which the module handles conic arcs. The correction returns whether
  // it changed something: the first call turns form 2 into 1, and the second finds nothing left to
  // do.
  EXPECT_TRUE(aModule->OwnCorrect(7, aWrong));
  EXPECT_EQ(1, aWrong->FormNumber());
  EXPECT_FALSE(aModule->OwnCorrect(7, aWrong));
  // The arc runs from (1, 0) to (-1, 0), half of the circle, so it is not closed although its
  // conic is.
  EXPECT_FALSE(aWrong->IsClosed());
  expectStableRecords(aModel);

  const std::string aFour = DumpOf(aModel, aWrong, 4);
  // The dump names the type by the stored form, so "Ellipse" appears here because the correction
  // above has already run.
  EXPECT_NE(std::string::npos, aFour.find(" --     Ellipse     --"));
  EXPECT_NE(std::string::npos, aFour.find(" -- Computed Definition : ask level > 4"));
  const std::string aFive = DumpOf(aModel, aWrong, 5);
  // Both radii are 1, and the dump then prints one line for the two.
  EXPECT_NE(std::string::npos, aFive.find(" Radius (Major = Minor) : 1"));
  EXPECT_EQ(std::string::npos, aFive.find("  Transformed :"));
  EXPECT_NE(std::string::npos, DumpOf(aModel, entityOf<IGESGeom_ConicArc>(aModel, 3), 5).find("(Undetermined type"));
}

TEST(IGESGeomConicArc, BadCoefficientKeepsThePlaces)
{
  // In each entity one coefficient or coordinate is a string: B in the first, A in the second, the
  // X of the start in the third. What follows the bad parameter has to be read from its own place.
  const Handle(IGESData_IGESModel) aModel = Read({entity(104, 0, "104,1.,1HB,1.,0.,0.,-1.,0.,1.,0.,-1.,0.;"),
                                                  entity(104, 0, "104,1HA,0.,1.,0.,0.,-1.,3.,1.,0.,-1.,0.;"),
                                                  entity(104, 0, "104,1.,0.,1.,0.,0.,-1.,0.,1HX,0.,-1.,0.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_ConicArc) anArc = entityOf<IGESGeom_ConicArc>(aModel, 1);
  Standard_Real                   A, B, C, D, E, F;
  anArc->Equation(A, B, C, D, E, F);
  EXPECT_EQ(1.0, A);
  EXPECT_EQ(0.0, B);
  EXPECT_EQ(1.0, C);
  EXPECT_EQ(-1.0, F);
  EXPECT_EQ(0.0, anArc->ZPlane());
  EXPECT_EQ(0.0, anArc->StartPoint().Distance(gp_Pnt2d(1.0, 0.0)));
  EXPECT_EQ(0.0, anArc->EndPoint().Distance(gp_Pnt2d(-1.0, 0.0)));
  // The whole list is compared, so one bad parameter must give one message and no others caused by
  // it. With the flag set, ReadKeys gives the warnings, of which there are none.
  EXPECT_EQ(std::vector<std::string>{"XSTEP_81"}, ReadKeys(aModel, 1));
  EXPECT_TRUE(ReadKeys(aModel, 1, true).empty());

  const Handle(IGESGeom_ConicArc) aNoA = entityOf<IGESGeom_ConicArc>(aModel, 2);
  aNoA->Equation(A, B, C, D, E, F);
  // The bad A becomes 0, while C, and the height 3 behind all six coefficients, keep their values.
  EXPECT_EQ(0.0, A);
  EXPECT_EQ(1.0, C);
  EXPECT_EQ(3.0, aNoA->ZPlane());

  EXPECT_EQ(std::vector<std::string>{"XSTEP_83"}, ReadKeys(aModel, 3));
  EXPECT_EQ(0.0, entityOf<IGESGeom_ConicArc>(aModel, 3)->StartPoint().Distance(gp_Pnt2d(0.0, 0.0)));
}

TEST(IGESGeomConicArc, TransformedDefinition)
{
  // The ellipse x^2 / 9 + y^2 = 1 at height 2, from (3, 0) to (-3, 0). The turn takes the centre
  // (0, 0, 2) to (5, 0, 2), the start (3, 0, 2) to (5, 3, 2) and the main axis from X to Y.
  const Handle(IGESData_IGESModel) aModel =
      Read({entity(124, 0, THE_TURN), entity(104, 1, "104,0.1111111111111111,0.,1.,0.,0.,-1.,2.,3.,0.,-3.,0.;", 1)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_ConicArc) anArc = entityOf<IGESGeom_ConicArc>(aModel, 2);
  gp_Pnt                          aCenter;
  gp_Dir                          anAxis;
  Standard_Real                   aRMin = 0.0, aRMax = 0.0;
  anArc->TransformedDefinition(aCenter, anAxis, aRMin, aRMax);
  expectNear(gp_XYZ(5.0, 0.0, 2.0), aCenter.XYZ(), "centre");
  // The sense of the axis is left open, since both senses describe the same ellipse.
  EXPECT_NEAR(1.0, std::fabs(anAxis.Y()), 1e-12);
  EXPECT_NEAR(3.0, aRMax, 1e-9);
  expectNear(gp_XYZ(5.0, 3.0, 2.0), anArc->TransformedStartPoint().XYZ(), "start");
  EXPECT_EQ(5u, count(DumpOf(aModel, anArc, 6), "  Transformed :"));
}

// ---------------------------------------------------------------- copious data

TEST(IGESGeomCopiousData, TuplesByDataType)
{
  // The first parameter is the data type, the second the number of tuples. Type 1 has a common
  // height and then pairs, type 2 has triples, type 3 has points each followed by a vector. The
  // first entity is therefore (1, 2) and (3, 4) at height 5.
  const Handle(IGESData_IGESModel) aModel = Read({entity(106, 1, "106,1,2,5.0,1.,2.,3.,4.;"),
                                                  entity(106, 3, "106,3,2,1.,2.,3.,4.,5.,6.,7.,8.,9.,10.,11.,12.;"),
                                                  entity(106, 12, "106,2,2,1.,2.,3.,4.,5.,6.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_CopiousData) aPlane = entityOf<IGESGeom_CopiousData>(aModel, 1);
  ASSERT_FALSE(aPlane.IsNull());
  EXPECT_EQ(1, aPlane->DataType());
  EXPECT_EQ(2, aPlane->NbPoints());
  EXPECT_EQ(5.0, aPlane->ZPlane());
  expectNear(gp_XYZ(3.0, 4.0, 5.0), aPlane->Point(2).XYZ(), "point 2");
  expectNear(gp_XYZ(0.0, 0.0, 0.0), aPlane->Vector(2).XYZ(), "no vector");
  // The values lie in one flat array, and with pairs the value j of tuple i is at 2 (i - 1) + j:
  // tuple 2, value 1 is the third one, 3.
  EXPECT_EQ(3.0, aPlane->Data(2, 1));
  EXPECT_EQ(3.0, aPlane->Data(1, 3)); // the index in the tuple is not checked
  // Tuple 4 would start at place 7 of an array of four values, so the access fails on the bounds
  // of the array.
  EXPECT_THROW(aPlane->Data(4, 1), Standard_OutOfRange);
  EXPECT_TRUE(aPlane->IsPointSet());

  const Handle(IGESGeom_CopiousData) aVectors = entityOf<IGESGeom_CopiousData>(aModel, 2);
  expectNear(gp_XYZ(7.0, 8.0, 9.0), aVectors->Point(2).XYZ(), "point");
  expectNear(gp_XYZ(10.0, 11.0, 12.0), aVectors->Vector(2).XYZ(), "vector");
  EXPECT_EQ(6.0, aVectors->Data(1, 6));
  EXPECT_TRUE(entityOf<IGESGeom_CopiousData>(aModel, 3)->IsPolyline());
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    EXPECT_TRUE(ReadKeys(aModel, i).empty()) << i;
    EXPECT_TRUE(Keys(CheckOf(aModel, i)).empty()) << i;
  }
  expectStableRecords(aModel);

  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_EQ(12, entityOf<IGESGeom_CopiousData>(aCopy, 3)->FormNumber());
  expectNear(gp_XYZ(10.0, 11.0, 12.0), entityOf<IGESGeom_CopiousData>(aCopy, 2)->Vector(2).XYZ(), "copied");
}

TEST(IGESGeomCopiousData, FormsAndPartialTuples)
{
  IGESGeom::Init(); // the model below is written and copied with the package's protocol
  Handle(TColStd_HArray1OfReal) aSeven = new TColStd_HArray1OfReal(1, 7, 1.0);
  Handle(IGESGeom_CopiousData)  aData  = new IGESGeom_CopiousData();
  // Seven values in triples make two full tuples. The seventh value does not count as a point.
  aData->Init(2, 0.0, aSeven);
  EXPECT_EQ(2, aData->NbPoints());
  // The polyline form is the data type plus 10, and switching it off returns to the data type
  // itself. The closed path has the form 63 of its own, and with it the data is neither a point
  // set nor a polyline.
  aData->SetPolyline(Standard_True);
  EXPECT_EQ(12, aData->FormNumber());
  EXPECT_TRUE(aData->IsPolyline());
  aData->SetPolyline(Standard_False);
  EXPECT_EQ(2, aData->FormNumber());
  aData->SetClosedPath2D();
  EXPECT_EQ(63, aData->FormNumber());
  EXPECT_FALSE(aData->IsPointSet());
  EXPECT_FALSE(aData->IsPolyline());
  EXPECT_TRUE(aData->IsClosedPath2D());

  EXPECT_THROW(aData->Init(1, 0.0, Handle(TColStd_HArray1OfReal)()), Standard_NullObject);
  // The array must start at 1, because the place of a value is computed from 1.
  EXPECT_THROW(aData->Init(1, 0.0, new TColStd_HArray1OfReal(0, 3, 0.0)), Standard_DimensionMismatch);
  // The data type is still 2 after the two refused calls with type 1: Init tests its arguments
  // before it changes the object.
  EXPECT_EQ(2, aData->DataType());

  // Seven values of data type 2 are written and copied as two tuples.
  aData->SetPolyline(Standard_False);
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->AddEntity(aData);
  EXPECT_EQ("106,2,2,1.,1.,1.,1.,1.,1.;", WrittenParams(aModel).at(1));
  // Two points of three values each, so the seventh value is left out of the copy as well.
  EXPECT_EQ(6, entityOf<IGESGeom_CopiousData>(CopyOf(aModel), 1)->NbPoints() * 3);
}

TEST(IGESGeomCopiousData, OtherDataTypeReadsAndWritesBack)
{
  // Data type 4 is none of the three known ones. Its tuple is taken with six values, so the entity
  // can be read, copied and written without loss, while the check reports the type.
  const Handle(IGESData_IGESModel) aModel = Read({entity(106, 1, "106,4,1,1.,2.,3.,4.,5.,6.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_CopiousData) aData = entityOf<IGESGeom_CopiousData>(aModel, 1);
  ASSERT_FALSE(aData.IsNull());
  EXPECT_EQ(1, aData->NbPoints());
  EXPECT_EQ(6.0, aData->Data(1, 6));
  // What the values of such a tuple mean is not known, so the point is the origin, although Data
  // still gives the raw numbers.
  expectNear(gp_XYZ(0.0, 0.0, 0.0), aData->Point(1).XYZ(), "no point");
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 1)), "XSTEP_85"));
  Handle(IGESData_IGESModel) aCopy;
  EXPECT_NO_THROW(aCopy = CopyOf(aModel));
  EXPECT_EQ(6.0, entityOf<IGESGeom_CopiousData>(aCopy, 1)->Data(1, 6));
  std::map<int, std::string> aWritten;
  EXPECT_NO_THROW(aWritten = WrittenParams(aModel));
  EXPECT_EQ(0u, aWritten[1].find("106,4,1,1."));
  expectStableRecords(aModel);
}

TEST(IGESGeomCopiousData, BadCountsAndValues)
{
  // The first two counts cannot be used: zero, and a number far beyond the parameters present,
  // whose double for the pairs no longer fits a 32-bit integer. It has to be refused before an
  // array is made from it.
  const Handle(IGESData_IGESModel) aModel = Read({entity(106, 1, "106,1,0,0.;"),
                                                  entity(106, 1, "106,1,2000000000,0.,1.,2.;"),
                                                  entity(106, 2, "106,2,2,1.,2.,1HX,4.,5.,6.;"),
                                                  entity(106, 2, "106,1HT,1,1.,2.,3.;"),
                                                  entity(106, 11, "106,1,1,1HZ,2.,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "XSTEP_86"));
  EXPECT_TRUE(Has(ReadKeys(aModel, 2), "XSTEP_86"));
  EXPECT_TRUE(Has(ReadKeys(aModel, 4), "XSTEP_85"));

  const Handle(IGESGeom_CopiousData) aBadValue = entityOf<IGESGeom_CopiousData>(aModel, 3);
  ASSERT_FALSE(aBadValue.IsNull());
  EXPECT_EQ(std::vector<std::string>{"XSTEP_88"}, ReadKeys(aModel, 3));
  // The third value is the bad one: it becomes 0 in its place, and the second point is still (4,
  // 5, 6).
  expectNear(gp_XYZ(1.0, 2.0, 0.0), aBadValue->Point(1).XYZ(), "bad value");
  expectNear(gp_XYZ(4.0, 5.0, 6.0), aBadValue->Point(2).XYZ(), "after it");

  const Handle(IGESGeom_CopiousData) aBadZ = entityOf<IGESGeom_CopiousData>(aModel, 5);
  ASSERT_FALSE(aBadZ.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 5), "XSTEP_87"));
  // The unreadable height becomes 0, and the pair after it is read as usual.
  expectNear(gp_XYZ(2.0, 3.0, 0.0), aBadZ->Point(1).XYZ(), "bad height");
}

TEST(IGESGeomCopiousData, ChecksOfFormAndDataType)
{
  const struct
  {
    int         myForm;
    std::string myParams;
    // How many times each key is expected, not merely whether it occurs: form 5 is reported twice
    // under XSTEP_71, form 14 once. Form 63 passes with data type 1 and not with 3, and data type
    // 0 is reported under XSTEP_85 alone.
    std::size_t myNb71, myNb85;
  } aCases[] = {{5, "106,1,1,0.,1.,2.;", 2, 0},
                {14, "106,1,1,0.,1.,2.;", 1, 0},
                {12, "106,2,1,1.,2.,3.;", 0, 0},
                {63, "106,1,1,0.,1.,2.;", 0, 0},
                {63, "106,3,1,1.,2.,3.,4.,5.,6.;", 1, 0},
                {1, "106,0,1,1.,2.,3.,4.,5.,6.;", 0, 1}};
  for (const auto& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = Read({entity(106, aCase.myForm, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull());
    Handle(Interface_Check) aCheck = new Interface_Check();
    Interface_ShareTool     aShares(aModel, IGESGeom::Protocol());
    // The tool is called directly, so the counts hold its own messages and nothing added by checks
    // of other parts of the entity.
    IGESGeom_ToolCopiousData().OwnCheck(entityOf<IGESGeom_CopiousData>(aModel, 1), aShares, aCheck);
    const std::vector<std::string> aKeys = Keys(aCheck);
    EXPECT_EQ(aCase.myNb71, static_cast<std::size_t>(std::count(aKeys.begin(), aKeys.end(), "XSTEP_71")))
        << aCase.myForm << " " << aCase.myParams;
    EXPECT_EQ(aCase.myNb85, static_cast<std::size_t>(std::count(aKeys.begin(), aKeys.end(), "XSTEP_85")))
        << aCase.myForm << " " << aCase.myParams;
  }
}

TEST(IGESGeomCopiousData, DumpLevels)
{
  const Handle(IGESData_IGESModel) aModel =
      Read({entity(124, 0, THE_SHIFT), entity(106, 3, "106,3,1,1.,2.,3.,0.,0.,1.;", 1)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_CopiousData) aData = entityOf<IGESGeom_CopiousData>(aModel, 2);
  // The shift adds (1, 2, 3) to the point (1, 2, 3), giving (2, 4, 6). The vector is a direction
  // and stays (0, 0, 1).
  expectNear(gp_XYZ(2.0, 4.0, 6.0), aData->TransformedPoint(1).XYZ(), "moved point");
  expectNear(gp_XYZ(0.0, 0.0, 1.0), aData->TransformedVector(1).XYZ(), "moved vector");
  const std::string aFour = DumpOf(aModel, aData, 4);
  EXPECT_NE(std::string::npos, aFour.find("Point Set  DataType 3  Number of T-uples = 1  (Points 3D + Vectors 3D)"));
  EXPECT_NE(std::string::npos, aFour.find(" [ for content, ask level > 4 ]"));
  const std::string aFive = DumpOf(aModel, aData, 5);
  EXPECT_NE(std::string::npos, aFive.find("[1] (1,2,3)\n   Vector (0,0,1)"));
  EXPECT_EQ(std::string::npos, aFive.find("Transformed"));
  // The single tuple gives two transformed values at level 6, while at level 5 there are none.
  EXPECT_EQ(2u, count(DumpOf(aModel, aData, 6), " Transformed ("));
}

// ---------------------------------------------------------------- composite curve

TEST(IGESGeomCompositeCurve, MembersAndDumps)
{
  // Three members are announced, and the second pointer is 0. Pointers are directory numbers, so 1
  // and 3 are the entities 1 and 2.
  const Handle(IGESData_IGESModel) aModel =
      Read({entity(110, 0, THE_LINE), entity(110, 0, THE_LINE), entity(102, 0, "102,3,1,0,3;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_CompositeCurve) aCurve = entityOf<IGESGeom_CompositeCurve>(aModel, 3);
  // The null member is left out and the next one moves up: Curve(2) is the line behind the pointer
  // 3. Neither a fail nor a warning is given for it.
  ASSERT_EQ(2, aCurve->NbCurves());
  EXPECT_EQ(aModel->Value(2), aCurve->Curve(2));
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  EXPECT_TRUE(ReadKeys(aModel, 3, true).empty());
  // The texts are found by directory number, 5 for the third entity. The count written is that of
  // the members kept, 2 and not 3.
  EXPECT_EQ("102,2,1,3;", WrittenParams(aModel).at(5));
  EXPECT_NE(std::string::npos, DumpOf(aModel, aCurve, 4).find(" (Count : 2) [content : ask level > 4]"));
  EXPECT_NE(std::string::npos, DumpOf(aModel, aCurve, 6).find("\n[  2]:"));
  const Handle(IGESData_IGESModel)      aCopy   = CopyOf(aModel);
  const Handle(IGESGeom_CompositeCurve) aCopied = entityOf<IGESGeom_CompositeCurve>(aCopy, 3);
  // The copied curve must refer to the copied line, not to the line of the model it was copied
  // from.
  EXPECT_EQ(aCopy->Value(1), aCopied->Curve(1));

  Handle(IGESGeom_CompositeCurve) aNew = new IGESGeom_CompositeCurve();
  EXPECT_THROW(aNew->Init(new IGESData_HArray1OfIGESEntity(0, 1)), Standard_DimensionMismatch);
  // A null array is accepted here and means no members, unlike for copious data, where Init
  // throws.
  aNew->Init(Handle(IGESData_HArray1OfIGESEntity)());
  EXPECT_EQ(0, aNew->NbCurves());
}

TEST(IGESGeomCompositeCurve, NoMembers)
{
  // Three ways to have no usable members: a count of 0, a list made of null pointers, and a count
  // that the parameters cannot fill.
  const Handle(IGESData_IGESModel) aModel = Read({entity(102, 0, "102,0;"),
                                                  entity(110, 0, THE_LINE),
                                                  entity(102, 0, "102,2,0,0;"),
                                                  entity(102, 0, "102,2000000000,3;")});
  ASSERT_FALSE(aModel.IsNull());
  for (const Standard_Integer aNum : {1, 3})
  {
    const Handle(IGESGeom_CompositeCurve) aCurve = entityOf<IGESGeom_CompositeCurve>(aModel, aNum);
    ASSERT_FALSE(aCurve.IsNull()) << aNum;
    EXPECT_EQ(0, aCurve->NbCurves()) << aNum;
  }
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "XSTEP_79"));
  // A count beyond the parameters: nothing is made of it, and the entity
  // is kept as erroneous, its end being unknown.
  EXPECT_TRUE(Has(ReadKeys(aModel, 4), "XSTEP_79"));
  EXPECT_TRUE(aModel->IsRedefinedContent(4));
  EXPECT_EQ("102,0;", WrittenParams(aModel).at(1));
  Handle(IGESData_IGESModel) aCopy;
  EXPECT_NO_THROW(aCopy = CopyOf(aModel));
  ASSERT_FALSE(aCopy.IsNull());
  // An entity read with a fail is copied as itself, with its raw content.
  const Handle(IGESGeom_CompositeCurve) aCopied = entityOf<IGESGeom_CompositeCurve>(aCopy, 3);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_EQ(0, aCopied->NbCurves());
  EXPECT_FALSE(entityOf<IGESGeom_CompositeCurve>(aCopy, 4).IsNull());
  EXPECT_TRUE(aCopy->IsRedefinedContent(4));
  EXPECT_NE(std::string::npos, DumpOf(aModel, aModel->Entity(1), 6).find(" (Empty List)"));
}

// ---------------------------------------------------------------- offset curve

TEST(IGESGeomOffsetCurve, ReadCorrectAndCopy)
{
  // The parameters are base curve, offset type, function, its coordinate, taper type, two pairs of
  // distance and position, the normal, and the start and end of the range. The second entity uses
  // the line as base and as function; the third differs from it by its offset type 3 alone.
  const Handle(IGESData_IGESModel) aModel = Read({entity(110, 0, THE_LINE),
                                                  entity(130, 0, "130,1,1,1,2,1,2.5,0.,3.5,1.,0.,0.,1.,0.,1.;"),
                                                  entity(130, 0, "130,1,3,1,2,1,2.5,0.,3.5,1.,0.,0.,1.,0.,1.;"),
                                                  entity(130, 0, "130,0,1,0,0,0,2.5,0.,0.,0.,0.,1HN,1.,0.,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_OffsetCurve) aCurve = entityOf<IGESGeom_OffsetCurve>(aModel, 2);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(aModel->Value(1), aCurve->BaseCurve());
  EXPECT_TRUE(aCurve->HasFunction());
  EXPECT_EQ(2, aCurve->FunctionParameter());
  EXPECT_EQ(2.5, aCurve->FirstOffsetDistance());
  EXPECT_EQ(3.5, aCurve->SecondOffsetDistance());
  EXPECT_EQ(1.0, aCurve->EndParameter());
  expectNear(gp_XYZ(0.0, 0.0, 1.0), aCurve->NormalVector().XYZ(), "normal");
  expectNear(aCurve->NormalVector().XYZ(), aCurve->TransformedNormalVector().XYZ(), "no transformation");
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  expectStableRecords(aModel);

  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // The function is the line that is also the base curve, and in the copy it must be the copied
  // line.
  EXPECT_EQ(aCopy->Value(1), entityOf<IGESGeom_OffsetCurve>(aCopy, 2)->Function());

  IGESGeom_ToolOffsetCurve aTool;
  // Offset type 1 makes no use of a function, so the correction removes the function and its
  // coordinate and leaves the distances alone. A second call finds nothing to change, and the
  // curve of type 3 keeps its function.
  EXPECT_TRUE(aTool.OwnCorrect(aCurve));
  EXPECT_FALSE(aCurve->HasFunction());
  EXPECT_EQ(0, aCurve->FunctionParameter());
  EXPECT_EQ(3.5, aCurve->SecondOffsetDistance());
  EXPECT_FALSE(aTool.OwnCorrect(aCurve));
  EXPECT_FALSE(aTool.OwnCorrect(entityOf<IGESGeom_OffsetCurve>(aModel, 3)));

  // A null base curve, with its reason; a bad normal coordinate.
  const Handle(IGESGeom_OffsetCurve) aBad  = entityOf<IGESGeom_OffsetCurve>(aModel, 4);
  const std::vector<std::string>     aKeys = ReadKeys(aModel, 4);
  EXPECT_TRUE(aBad->BaseCurve().IsNull());
  EXPECT_TRUE(Has(aKeys, "XSTEP_110"));
  // The key alone does not tell why the base curve is missing. The first fail must also carry the
  // reason, which here is a pointer of 0.
  EXPECT_NE(std::string::npos, std::string(aModel->Check(4)->CFail(1)).find("the pointer is null"));
  EXPECT_TRUE(Has(aKeys, "XSTEP_121"));
  EXPECT_FALSE(aBad->HasFunction());
  // The end of the range comes after the bad normal coordinate and still has its value, so the
  // places were kept.
  EXPECT_EQ(1.0, aBad->EndParameter());
}

TEST(IGESGeomOffsetCurve, ChecksAndTransformedNormal)
{
  const struct
  {
    // my111 is expected for an offset type beyond 3. my114 is expected for a taper type of 0 with
    // offset types 2 and 4, but not with type 1, where the taper is not reported.
    Standard_Integer myType, myTapered;
    bool             my111, my114;
  } aCases[] = {
      {1, 0, false, false}, {2, 0, false, true}, {3, 2, false, false}, {4, 0, true, true}, {4, 1, true, false}};
  IGESGeom_ToolOffsetCurve   aTool;
  // The check has to be given a share tool; the curve belongs to no model, so an empty one serves.
  Handle(IGESData_IGESModel) anEmpty = new IGESData_IGESModel();
  Interface_ShareTool        aShares(anEmpty, IGESGeom::Protocol());
  for (const auto& aCase : aCases)
  {
    Handle(IGESGeom_OffsetCurve) aCurve = new IGESGeom_OffsetCurve();
    aCurve->Init(new IGESGeom_Line(),
                 aCase.myType,
                 Handle(IGESData_IGESEntity)(),
                 0,
                 aCase.myTapered,
                 1.0,
                 0.0,
                 1.0,
                 0.0,
                 gp_XYZ(0.0, 0.0, 1.0),
                 0.0,
                 1.0);
    Handle(Interface_Check) aCheck = new Interface_Check();
    aTool.OwnCheck(aCurve, aShares, aCheck);
    EXPECT_EQ(aCase.my111, Has(Keys(aCheck), "XSTEP_111")) << aCase.myType << "/" << aCase.myTapered;
    EXPECT_EQ(aCase.my114, Has(Keys(aCheck), "XSTEP_114")) << aCase.myType << "/" << aCase.myTapered;
  }

  // The pointers 3 and 7 are the directory numbers of the entities 2 and 4, the turn and the
  // shift.
  const Handle(IGESData_IGESModel) aModel = Read({entity(110, 0, THE_LINE),
                                                  entity(124, 0, THE_TURN),
                                                  entity(130, 0, "130,1,1,0,0,0,2.5,0.,0.,0.,1.,0.,0.,0.,1.;", 3),
                                                  entity(124, 0, THE_SHIFT),
                                                  entity(130, 0, "130,1,1,0,0,0,2.5,0.,0.,0.,1.,0.,0.,0.,1.;", 7)});
  ASSERT_FALSE(aModel.IsNull());
  // The normal X becomes Y under the turn and stays X under the shift. If it were moved like a
  // point, the results would be (5, 1, 0) and (2, 2, 3).
  expectNear(
      gp_XYZ(0.0, 1.0, 0.0), entityOf<IGESGeom_OffsetCurve>(aModel, 3)->TransformedNormalVector().XYZ(), "turned");
  expectNear(
      gp_XYZ(1.0, 0.0, 0.0), entityOf<IGESGeom_OffsetCurve>(aModel, 5)->TransformedNormalVector().XYZ(), "shifted");
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  const std::string aDump = DumpOf(aModel, aModel->Entity(3), 6);
  EXPECT_NE(std::string::npos, aDump.find("Normal Vector :  (1,0,0)  Transformed : (0,1,0)"));
}

// ---------------------------------------------------------------- flash

Entity flash(const int theForm, const std::string& theParams, const int theFont = 1)
{
  Entity anEnt = entity(125, theForm, theParams);
  anEnt.myFont = theFont;
  return anEnt;
}

TEST(IGESGeomFlash, ReadingByForm)
{
  // Each form needs other parameters: the rectangle lacks its rotation, the flash of form 0 leaves
  // its sizes blank, the circle ends before its size, and the last has all it needs.
  const Handle(IGESData_IGESModel) aModel = Read({flash(2, "125,1.,2.,3.,4.,;"),
                                                  flash(0, "125,1.,2.,,,,0;"),
                                                  flash(1, "125,1.,2.;"),
                                                  flash(4, "125,1.,2.,3.,4.,0.5;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESGeom_Flash) aRect = entityOf<IGESGeom_Flash>(aModel, 1);
  EXPECT_EQ(2, aRect->FormNumber());
  // A rotation left blank is read as 0 and reported, and the dimensions before it are kept.
  EXPECT_EQ(0.0, aRect->Rotation());
  EXPECT_EQ(4.0, aRect->Dimension2());
  EXPECT_EQ(std::vector<std::string>{"Rotation about ref. point : not defined"}, ReadKeys(aModel, 1));
  // Form 0 takes its shape from a reference entity, so blank sizes are no error in reading. The
  // missing reference is a matter for the check, as in ChecksAndCorrections.
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  EXPECT_EQ(std::vector<std::string>{"Fist Flash sizing parameter : undefined"}, ReadKeys(aModel, 3));
  const Handle(IGESGeom_Flash) aCanoe = entityOf<IGESGeom_Flash>(aModel, 4);
  EXPECT_EQ(0.5, aCanoe->Rotation());
  // The reference point has two coordinates and is placed at height 0.
  EXPECT_EQ(0.0, aCanoe->TransformedReferencePoint().Distance(gp_Pnt(1.0, 2.0, 0.0)));
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  expectStableRecords(aModel);
}

TEST(IGESGeomFlash, ChecksAndCorrections)
{
  // One fault or surplus in each flash: a circle with a second size and a rotation, form 0 without
  // a reference, a rectangle with a reference, and a rectangle with line font 2. The reference 3
  // is a directory number and so means entity 2.
  const Handle(IGESData_IGESModel) aModel = Read({flash(1, "125,0.,0.,1.,3.,0.5;"),
                                                  flash(0, "125,0.,0.,0.,0.,0.;"),
                                                  entity(110, 0, THE_LINE),
                                                  flash(2, "125,0.,0.,1.,1.,0.,3;"),
                                                  flash(2, "125,0.,0.,1.,1.,0.;", 2)});
  ASSERT_FALSE(aModel.IsNull());
  Handle(IGESGeom_SpecificModule) aModule = new IGESGeom_SpecificModule();

  const Handle(IGESGeom_Flash)   aCircle   = entityOf<IGESGeom_Flash>(aModel, 1);
  const std::vector<std::string> aWarnings = Keys(CheckOf(aModel, 1), true);
  // Values present but not used are warnings, and the correction clears them. A missing reference
  // or a wrong line font is a fail.
  EXPECT_TRUE(Has(aWarnings, "Dimension 2 present though useless"));
  EXPECT_TRUE(Has(aWarnings, "Rotation present though useless"));
  // 11 is the case number of flashes in the module. The correction clears the second dimension and
  // the rotation of the circle and keeps its diameter, and a second call has nothing to do.
  EXPECT_TRUE(aModule->OwnCorrect(11, aCircle));
  EXPECT_EQ(0.0, aCircle->Dimension2());
  EXPECT_EQ(0.0, aCircle->Rotation());
  EXPECT_EQ(1.0, aCircle->Dimension1());
  EXPECT_FALSE(aModule->OwnCorrect(11, aCircle));

  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 2)), "Flash defined by a Reference Entity, which is absent"));
  const Handle(IGESGeom_Flash) aRect = entityOf<IGESGeom_Flash>(aModel, 4);
  ASSERT_TRUE(aRect->HasReferenceEntity());
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 4), true), "Reference Entity present though useless"));
  EXPECT_TRUE(aModule->OwnCorrect(11, aRect));
  EXPECT_FALSE(aRect->HasReferenceEntity());

  const Handle(IGESGeom_Flash) aFont = entityOf<IGESGeom_Flash>(aModel, 5);
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 5)), "LineFontPattern : Value != 1"));
  // The correction also sets the line font in the directory part to 1, not only the flash's own
  // parameters.
  EXPECT_TRUE(aModule->OwnCorrect(11, aFont));
  EXPECT_EQ(1, aFont->RankLineFont());
  EXPECT_FALSE(aModule->OwnCorrect(11, aFont));
}

TEST(IGESGeomFlash, CopyKeepsTheShapeAndDump)
{
  const Handle(IGESData_IGESModel) aModel =
      Read({entity(124, 0, THE_SHIFT), flash(1, "125,1.,2.,3.,0.,0.;"), flash(3, "125,1.,2.,3.,1.,0.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // The form tells which of the values are in use, so a copy that lost it would be another shape.
  // With form 0, the check would ask for a reference entity these flashes do not have.
  for (const Standard_Integer aNum : {2, 3})
  {
    const Handle(IGESGeom_Flash) aCopied = entityOf<IGESGeom_Flash>(aCopy, aNum);
    EXPECT_EQ(entityOf<IGESGeom_Flash>(aModel, aNum)->FormNumber(), aCopied->FormNumber());
    EXPECT_TRUE(Keys(CheckOf(aCopy, aNum)).empty()) << aNum;
    // Nothing to correct means that the copy has line font 1 and no value its form does not use.
    EXPECT_FALSE(IGESGeom_ToolFlash().OwnCorrect(aCopied));
    EXPECT_EQ(3.0, aCopied->Dimension1());
  }
  const std::string aDump = DumpOf(aModel, aModel->Entity(2), 5);
  EXPECT_EQ(0u, aDump.find("IGESGeom_Flash\n --    Circular    --  Flash reference point    :  (1,2)"));

  Handle(IGESGeom_Flash) aFlash = new IGESGeom_Flash();
  // The forms end at 4. A refused number throws, and the flash can still be given a valid form
  // afterwards.
  EXPECT_THROW(aFlash->SetFormNumber(5), Standard_OutOfRange);
  aFlash->SetFormNumber(4);
  EXPECT_EQ(4, aFlash->FormNumber());
}
} // namespace
