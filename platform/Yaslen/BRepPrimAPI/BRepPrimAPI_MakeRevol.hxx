// The revolution of a vertex, edge or wire about an axis by an angle in
// (0, 2 pi] (a full turn when none is given): an edge, a face or a shell
// (see BRepPrimAPI_MakeSweep).  The face of an edge lies on the surface of
// revolution of the edge's curve, U the angle from 0 to the sweep's angle
// and V the curve's parameter; over a full turn the edge itself is the
// seam.  A vertex on the axis sweeps a degenerated edge.  The copy flag is
// accepted; the shape is never copied.  An angle outside (0, 2 pi] is not
// done.
#ifndef BRepPrimAPI_MakeRevol_HeaderFile
#define BRepPrimAPI_MakeRevol_HeaderFile

#include <BRepPrimAPI_MakeSweep.hxx>
#include <gp_Ax1.hxx>

class BRepPrimAPI_MakeRevol : public BRepPrimAPI_MakeSweep
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT BRepPrimAPI_MakeRevol(const TopoDS_Shape& theS, const gp_Ax1& theAxis, const Standard_Real theAngle,
                                        const Standard_Boolean theCopy = Standard_False);
  Standard_EXPORT BRepPrimAPI_MakeRevol(const TopoDS_Shape& theS, const gp_Ax1& theAxis,
                                        const Standard_Boolean theCopy = Standard_False);

protected:
  Standard_EXPORT TopoDS_Edge SweptEdge(const TopoDS_Vertex& theV, const TopoDS_Vertex& theEnd) const override;
  Standard_EXPORT Handle(Geom_Surface) SweptSurface(const Handle(Geom_Curve)& theC) const override;
  Standard_Boolean ProfileAlongU() const override { return Standard_False; }
  Standard_Real    SweepLength() const override { return myAngle; }
  Standard_EXPORT gp_Trsf          EndPlacement() const override;
  Standard_EXPORT Standard_Boolean ClosesUp() const override;

private:
  gp_Ax1        myAxis;
  Standard_Real myAngle;
};

#endif
