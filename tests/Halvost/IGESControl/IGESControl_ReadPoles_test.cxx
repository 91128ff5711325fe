// Faces whose boundary runs into a point where their surface degenerates
// (the axis of a surface of revolution), read with ReadFile, TransferRoots
// and OneShape from hand-made files under data/iges/healing.
#include "IGESControl_ShapeCheck.hxx"

#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const std::string THE_DIR = QVR_TEST_DATA_DIR "/iges/healing/";
} // namespace

// Half a lid: the trimmed surface y <= 0 of a surface of revolution about
// the axis z of the cubic meridian from (0, 0, 4) on the axis, level there,
// down to (3, 0, 0), bounded in model space only by the meridian at the
// angle pi, the rim's half circle and the meridian at 0.  Both meridians
// meet 4e-4 from the axis on the side of the angle 0, so that the one at pi
// starts across the axis from its own half-plane (the foot of its first
// point has the angle 0) and lies 4e-4 from the surface there.  Its
// parameter curve follows its angle, pi, from the axis to the rim: every
// edge has its parameter curve, within its tolerance, tight (the curve's
// distance with a margin), and the shape passes the whole shape check
// with no warning of the healing.
TEST(IGESControl_ReadPoles, AMeridianFromTheAxisGetsTheParameterCurveOfItsAngle)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile((THE_DIR + "revolution_meridian_from_axis.igs").c_str()), IFSelect_RetDone);
  EXPECT_EQ(aReader.TransferRoots(), 1);
  const TopoDS_Shape aShape = aReader.OneShape();
  ASSERT_FALSE(aShape.IsNull());

  const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aShape);
  EXPECT_EQ(aFig.faces, 1);
  EXPECT_EQ(aFig.usesWithoutPCurve, 0);
  EXPECT_EQ(aFig.usesBeyond, 0);
  EXPECT_EQ(aFig.Failing(), 0u) << IGESControlShapeCheck::Names(aFig.Failing());
  EXPECT_LE(aFig.maxTolerance, 1.0e-3);

  // The meridian at pi: its parameter curve keeps u = pi (up to a period)
  // wherever its point is not within 4e-4 of the axis, and S(pc(t)) stays
  // within 4e-4 (and the edge's tolerance) of C(t).
  int aNbMeridians = 0;
  for (TopExp_Explorer aF(aShape, TopAbs_FACE); aF.More(); aF.Next())
  {
    const TopoDS_Face&         aFace = TopoDS::Face(aF.Current());
    const Handle(Geom_Surface) aS    = BRep_Tool::Surface(aFace);
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    {
      const TopoDS_Edge&         anEdge = TopoDS::Edge(anE.Current());
      Standard_Real              aF3 = 0.0, aL3 = 0.0, aF2 = 0.0, aL2 = 0.0;
      const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(anEdge, aF3, aL3);
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF2, aL2);
      ASSERT_FALSE(aC.IsNull());
      ASSERT_FALSE(aPC.IsNull());
      // The meridian at pi runs in x <= 0 but at its start.
      if (!(aC->Value(0.5 * (aF3 + aL3)).X() < -1.0))
        continue;
      const gp_Pnt aMid = aC->Value(0.5 * (aF3 + aL3));
      if (std::fabs(aMid.Y()) > 1.0e-9)
        continue; // the rim
      ++aNbMeridians;
      for (int i = 0; i <= 200; ++i)
      {
        const double   s  = i / 200.0;
        const gp_Pnt   aP = aC->Value(aF3 + (aL3 - aF3) * s);
        const gp_Pnt2d uv = aPC->Value(aF2 + (aL2 - aF2) * s);
        const double   aDist = aS->Value(uv.X(), uv.Y()).Distance(aP);
        EXPECT_LE(aDist, 4.0e-4 * 1.01) << s;
        EXPECT_LE(aDist, BRep_Tool::Tolerance(anEdge)) << s;
        if (std::hypot(aP.X(), aP.Y()) > 4.0e-4)
        {
          const double du = uv.X() - M_PI;
          EXPECT_LE(std::fabs(du - 2 * M_PI * std::round(du / (2 * M_PI))), 1.0e-6) << s;
        }
      }
    }
  }
  EXPECT_EQ(aNbMeridians, 1);

  // No warning or fail of the healing's check on any entity.
  const Handle(Transfer_TransientProcess) aTP = aReader.WS()->MapReader();
  for (int i = 1; i <= aTP->NbMapped(); ++i)
  {
    const Handle(Interface_Check) aCheck = aTP->Check(aTP->Mapped(i));
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbWarnings(); ++k)
      EXPECT_NE(std::string(aCheck->CWarning(k, Standard_False)).rfind("ShapeProcess_", 0), 0u)
        << aCheck->CWarning(k, Standard_True);
    for (int k = 1; !aCheck.IsNull() && k <= aCheck->NbFails(); ++k)
      ADD_FAILURE() << aCheck->CFail(k, Standard_True);
  }
}
