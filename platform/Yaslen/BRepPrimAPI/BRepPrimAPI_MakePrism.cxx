/*
 * Supplies what the sweep engine needs to move a profile along a vector: straight edges, extrusion
 * surfaces and the translation at the end.
 */
#include <BRepPrimAPI_MakePrism.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <gp.hxx>

BRepPrimAPI_MakePrism::BRepPrimAPI_MakePrism(const TopoDS_Shape& theS, const gp_Vec& theV, const Standard_Boolean,
                                             const Standard_Boolean)
    : myVec(theV)
{
  // A shorter vector gives no usable direction and gp_Dir would raise on it; skipping Build leaves
  // the maker not done.
  if (theV.Magnitude() > gp::Resolution())
    Build(theS);
}

TopoDS_Edge BRepPrimAPI_MakePrism::SweptEdge(const TopoDS_Vertex& theV, const TopoDS_Vertex& theEnd) const
{
  BRep_Builder aB;
  TopoDS_Edge  anE;
  // The direction has unit length, so the line's parameter is a distance: the vector (0, 0, 5)
  // gives the range 0 to 5.
  aB.MakeEdge(anE, new Geom_Line(BRep_Tool::Pnt(theV), gp_Dir(myVec)), BRep_Tool::Tolerance(theV));
  aB.Range(anE, 0.0, myVec.Magnitude());
  aB.Add(anE, theV.Oriented(TopAbs_FORWARD));
  aB.Add(anE, theEnd.Oriented(TopAbs_REVERSED));
  return anE;
}

Handle(Geom_Surface) BRepPrimAPI_MakePrism::SweptSurface(const Handle(Geom_Curve)& theC) const
{
  return new Geom_SurfaceOfLinearExtrusion(theC, gp_Dir(myVec));
}

gp_Trsf BRepPrimAPI_MakePrism::EndPlacement() const
{
  gp_Trsf aT;
  aT.SetTranslation(myVec);
  return aT;
}
