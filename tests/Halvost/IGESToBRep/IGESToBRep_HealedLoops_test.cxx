// Hand-made B-rep files read as a user reads them (the reader with its
// shape processing), and their loops measured against figures worked out
// from the files' own geometry.
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const std::string THE_DIR = QVR_TEST_DATA_DIR "/iges/healing/";

TopoDS_Shape readShape(const std::string& theName)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  if (aReader.ReadFile((THE_DIR + theName).c_str()) != IFSelect_RetDone)
    return TopoDS_Shape();
  aReader.TransferRoots();
  return aReader.OneShape();
}
} // namespace

// A band round a B-spline cylinder of radius 11 and height 7 whose V (the
// angle, over [-pi, pi]) is flagged periodic, its seam used forward and
// reversed in its loop and no parameter curve given: the two circles are
// projected, the seam gets its second curve, and the loop encloses the
// whole band in parameter space, U over [0, 1] by V over a period.
TEST(IGESToBRep_HealedLoops, BandRoundAPeriodicSurfaceClosesOverItsSeam)
{
  const TopoDS_Shape aShape = readShape("seam_band_no_pcurves.igs");
  ASSERT_FALSE(aShape.IsNull());
  TopExp_Explorer aF(aShape, TopAbs_FACE);
  ASSERT_TRUE(aF.More());
  const TopoDS_Face aFace = TopoDS::Face(aF.Current().Oriented(TopAbs_FORWARD));
  int               aNbSeams = 0;
  for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
  {
    const TopoDS_Edge&         anEdge = TopoDS::Edge(anE.Current());
    Standard_Real              aF1 = 0.0, aL1 = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF1, aL1);
    ASSERT_FALSE(aPC.IsNull());
    const double aMidV = aPC->Value(0.5 * (aF1 + aL1)).Y();
    if (BRep_Tool::IsClosed(anEdge, aFace))
    {
      // The two uses of the seam lie on the two ends of the period.
      EXPECT_NEAR(std::abs(aMidV), M_PI, 1e-6);
      ++aNbSeams;
      continue;
    }
    // A circle runs over the period itself, not a period away.
    EXPECT_GE(std::min(aPC->Value(aF1).Y(), aPC->Value(aL1).Y()), -M_PI - 1e-6);
    EXPECT_LE(std::max(aPC->Value(aF1).Y(), aPC->Value(aL1).Y()), M_PI + 1e-6);
  }
  EXPECT_EQ(aNbSeams, 2); // the forward and the reversed use
  const auto aLoops = ShapeAnalysis_ShapeValidity::MeasureLoops(aFace);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_TRUE(aLoops[0].closed);
  EXPECT_NEAR(std::abs(aLoops[0].area), 2.0 * M_PI, 1e-6);
}

// Two planar faces sharing an edge that is straight but for a narrow bump
// off the plane: the bump is the cubic B-spline basis function of a pole
// lifted by H = 1e-3 over uniform knots c -+ 0.004, c halfway between two
// of the measure's samples; its height at c is 2H/3.  The edge's tolerance
// covers the bump and stays within twice its height plus the resolution
// term, the verdict of the measure on it (which finds the bump between its
// samples).
TEST(IGESToBRep_HealedLoops, ToleranceOfAnEdgeBumpedBetweenSamplesIsWhatItsCurvesNeed)
{
  const TopoDS_Shape aShape = readShape("brep_shared_edge_narrow_bump.igs");
  ASSERT_FALSE(aShape.IsNull());
  const double aPeak = 2.0e-3 / 3.0;
  double       aTol  = -1.0;
  for (TopExp_Explorer anE(aShape, TopAbs_EDGE); anE.More(); anE.Next())
  {
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(TopoDS::Edge(anE.Current()), aV1, aV2);
    if (std::abs(BRep_Tool::Pnt(aV1).X() - 10.0) < 1e-6 && std::abs(BRep_Tool::Pnt(aV2).X() - 10.0) < 1e-6)
      aTol = BRep_Tool::Tolerance(TopoDS::Edge(anE.Current()));
  }
  EXPECT_GE(aTol, aPeak);
  EXPECT_LE(aTol, 2.0 * aPeak + 1.0e-5);
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(aShape);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
}
