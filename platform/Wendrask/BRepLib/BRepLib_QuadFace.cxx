#include <BRepLib_QuadFace.hxx>

#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>

namespace
{
// Gives the sides theFirst (used as given) and theSecond (used reversed)
// their parameter curves on theF: as a seam pair when they are one edge.
void attach(const BRep_Builder& theB, const TopoDS_Face& theF, const BRepLib_QuadFace::Side& theFirst,
            const BRepLib_QuadFace::Side& theSecond, const Standard_Real theTol)
{
  if (theFirst.Edge.IsSame(theSecond.Edge))
  {
    // The forward use of the edge is the first side when it is given
    // forward, else the second side (used reversed).
    const Standard_Boolean isFirstForward = theFirst.Edge.Orientation() == TopAbs_FORWARD;
    theB.UpdateEdge(theFirst.Edge, isFirstForward ? theFirst.PCurve : theSecond.PCurve,
                    isFirstForward ? theSecond.PCurve : theFirst.PCurve, theF, theTol);
    return;
  }
  theB.UpdateEdge(theFirst.Edge, theFirst.PCurve, theF, theTol);
  theB.UpdateEdge(theSecond.Edge, theSecond.PCurve, theF, theTol);
}
} // namespace

TopoDS_Face BRepLib_QuadFace::Make(const Handle(Geom_Surface)& theS, const Side& theBottom, const Side& theRight,
                                   const Side& theTop, const Side& theLeft, const Standard_Real theTol)
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, theS, theTol);
  attach(aB, aF, theBottom, theTop, theTol);
  attach(aB, aF, theRight, theLeft, theTol);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, theBottom.Edge);
  aB.Add(aW, theRight.Edge);
  aB.Add(aW, theTop.Edge.Reversed());
  aB.Add(aW, theLeft.Edge.Reversed());
  aW.Closed(Standard_True);
  aB.Add(aF, aW);
  return aF;
}

Handle(Geom2d_Curve) BRepLib_QuadFace::ULine(const Standard_Real theU)
{
  return new Geom2d_Line(gp_Pnt2d(theU, 0.0), gp_Dir2d(0.0, 1.0));
}

Handle(Geom2d_Curve) BRepLib_QuadFace::VLine(const Standard_Real theV)
{
  return new Geom2d_Line(gp_Pnt2d(0.0, theV), gp_Dir2d(1.0, 0.0));
}
