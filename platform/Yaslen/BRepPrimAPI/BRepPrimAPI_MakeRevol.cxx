/*
 * Supplies the sweep engine with the circles, the surfaces of revolution and the end rotation of a
 * turn about an axis. The axis and angle are stored before Build runs, because the overrides it
 * calls read both.
 */
#include <BRepPrimAPI_MakeRevol.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>

#include <cmath>

namespace
{
const Standard_Real THE_TWO_PI = 2.0 * M_PI;
}

BRepPrimAPI_MakeRevol::BRepPrimAPI_MakeRevol(const TopoDS_Shape& theS, const gp_Ax1& theAxis,
                                             const Standard_Real theAngle, const Standard_Boolean)
    : myAxis(theAxis), myAngle(theAngle)
{
  // An angle above a full turn by no more than the angular tolerance is still accepted, and
  // ClosesUp then takes it as closed.
  if (theAngle > Precision::Angular() && theAngle <= THE_TWO_PI + Precision::Angular())
    Build(theS);
}

BRepPrimAPI_MakeRevol::BRepPrimAPI_MakeRevol(const TopoDS_Shape& theS, const gp_Ax1& theAxis,
                                             const Standard_Boolean)
    : myAxis(theAxis), myAngle(THE_TWO_PI)
{
  Build(theS);
}

Standard_Boolean BRepPrimAPI_MakeRevol::ClosesUp() const
{
  return Abs(myAngle - THE_TWO_PI) <= Precision::Angular();
}

TopoDS_Edge BRepPrimAPI_MakeRevol::SweptEdge(const TopoDS_Vertex& theV, const TopoDS_Vertex& theEnd) const
{
  BRep_Builder        aB;
  TopoDS_Edge         anE;
  const gp_Pnt        aP      = BRep_Tool::Pnt(theV);
  const gp_XYZ        anAxisD = myAxis.Direction().XYZ();
  const gp_XYZ        aRel    = aP.XYZ() - myAxis.Location().XYZ();
  // The centre is the vertex projected on the axis: for the Z axis through the origin, (3, 0, 2)
  // gives the centre (0, 0, 2) and the radius 3.
  const gp_Pnt        aCentre(myAxis.Location().XYZ() + anAxisD * aRel.Dot(anAxisD));
  const Standard_Real aRadius = aCentre.Distance(aP);
  const Standard_Real aTol    = BRep_Tool::Tolerance(theV);
  aB.MakeEdge(anE);
  // On the axis there is no direction from centre to vertex to serve as the circle's X axis, so no
  // curve is made. Elsewhere that direction puts parameter 0 at the vertex.
  if (aRadius <= Max(aTol, Precision::Confusion()))
    aB.Degenerated(anE, Standard_True);
  else
    aB.UpdateEdge(anE, new Geom_Circle(gp_Ax2(aCentre, myAxis.Direction(), gp_Dir(gp_Vec(aCentre, aP))), aRadius),
                  aTol);
  aB.Range(anE, 0.0, myAngle);
  aB.UpdateEdge(anE, aTol);
  aB.Add(anE, theV.Oriented(TopAbs_FORWARD));
  aB.Add(anE, theEnd.Oriented(TopAbs_REVERSED));
  return anE;
}

Handle(Geom_Surface) BRepPrimAPI_MakeRevol::SweptSurface(const Handle(Geom_Curve)& theC) const
{
  return new Geom_SurfaceOfRevolution(theC, myAxis);
}

gp_Trsf BRepPrimAPI_MakeRevol::EndPlacement() const
{
  gp_Trsf aT;
  aT.SetRotation(myAxis, myAngle);
  return aT;
}
