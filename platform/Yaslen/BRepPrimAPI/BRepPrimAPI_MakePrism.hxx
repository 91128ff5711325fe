// The prism of a vertex, edge or wire along a vector: an edge, a face or a
// shell (see BRepPrimAPI_MakeSweep).  The face of an edge lies on the
// extrusion of the edge's curve in the vector's direction, U the curve's
// parameter and V the distance swept, from 0 to the vector's length.  The
// copy and canonical-form flags are accepted; the shape is never copied
// and the extrusion surface is kept as it is.  A null vector is not done.
#ifndef BRepPrimAPI_MakePrism_HeaderFile
#define BRepPrimAPI_MakePrism_HeaderFile

#include <BRepPrimAPI_MakeSweep.hxx>
#include <gp_Vec.hxx>

class BRepPrimAPI_MakePrism : public BRepPrimAPI_MakeSweep
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT BRepPrimAPI_MakePrism(const TopoDS_Shape& theS, const gp_Vec& theV,
                                        const Standard_Boolean theCopy     = Standard_False,
                                        const Standard_Boolean theCanonize = Standard_True);

protected:
  Standard_EXPORT TopoDS_Edge SweptEdge(const TopoDS_Vertex& theV, const TopoDS_Vertex& theEnd) const override;
  Standard_EXPORT Handle(Geom_Surface) SweptSurface(const Handle(Geom_Curve)& theC) const override;
  Standard_Boolean ProfileAlongU() const override { return Standard_True; }
  Standard_Real    SweepLength() const override { return myVec.Magnitude(); }
  Standard_EXPORT gp_Trsf EndPlacement() const override;

private:
  gp_Vec myVec;
};

#endif
