#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>
#include <iostream>

namespace
{
using IGESControlTest::StaticValue;
using IGESControlTest::TempFile;

TEST(IGESControl_ReadPoleEdges, Scratch)
{
  const gp_Ax3 anAx(gp_Pnt(3, -2, 5), gp_Dir(1, 1, 2), gp_Dir(1, -1, 0));
  Handle(Geom_SphericalSurface) aS = new Geom_SphericalSurface(anAx, 20.0);
  struct Case { double u0, u1, v0, v1; };
  for (const Case c : {Case{0.0, 4.7, -M_PI / 2, M_PI / 2}, Case{0.0, 2 * M_PI, 0.5, M_PI / 2}, Case{1.0, 1.5, -M_PI / 2, M_PI / 2}})
  {
    const TopoDS_Face aF = BRepLib_MakeFace(aS, c.u0, c.u1, c.v0, c.v1, 1e-7).Face();
    for (int aMode : {0, 1})
    {
      StaticValue aSC("write.surfacecurve.mode", "0");
      TempFile aFile;
      IGESControl_Writer aW("MM", aMode);
      aW.AddShape(aF);
      aW.Write(aFile.Name());
      IGESControl_Reader aR;
      aR.ReadFile(aFile.Name());
      aR.TransferRoots();
      const TopoDS_Shape aBack = aR.OneShape();
      GProp_GProps aP; BRepGProp::SurfaceProperties(aBack, aP);
      const double anExp = 400.0 * (c.u1 - c.u0) * (std::sin(c.v1) - std::sin(c.v0));
      Bnd_Box aB0, aB1; BRepBndLib::Add(aF, aB0); BRepBndLib::Add(aBack, aB1);
      double a[6], b[6];
      aB0.Get(a[0], a[1], a[2], a[3], a[4], a[5]); aB1.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
      std::cout << "mode " << aMode << " area " << aP.Mass() << " exp " << anExp << " box0";
      for (double x : a) std::cout << " " << x;
      std::cout << " box1";
      for (double x : b) std::cout << " " << x;
      std::cout << "\n" << IGESControlShapeCheck::Measure(aBack).Line() << "\n";
      for (TopExp_Explorer aE(aBack, TopAbs_FACE); aE.More(); aE.Next())
      {
        const TopoDS_Face aFace = TopoDS::Face(aE.Current());
        for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
        {
          const TopoDS_Edge anEdge = TopoDS::Edge(anE.Current());
          double f, l;
          Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, f, l);
          std::cout << "  edge deg " << BRep_Tool::Degenerated(anEdge) << " or " << anEdge.Orientation() << " pc " << !aPC.IsNull();
          if (!aPC.IsNull())
          {
            gp_Pnt2d p0 = aPC->Value(f), p1 = aPC->Value(l);
            if (anEdge.Orientation() == TopAbs_REVERSED) std::swap(p0, p1);
            std::cout << " (" << p0.X() << "," << p0.Y() << ")->(" << p1.X() << "," << p1.Y() << ")";
          }
          std::cout << "\n";
        }
      }
    }
  }
}
} // namespace
